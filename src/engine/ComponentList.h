#pragma once

#include <vector>

#include "engine/Component.h"

namespace snackvolt {

/// The components that want one per-frame call, in the order they joined. They may join and leave while the
/// list is being run; one that joins is first called the next time.
class ComponentList {
public:
    using Call = void (Component::*)();
    using Slot = int Component::*;

    /// `slot` is the member in which a component keeps its place in this list.
    ComponentList(Call call, Slot slot) : m_Call(call), m_Slot(slot) {}

    void SetMember(Component& component, bool member);
    void Run();

private:
    void CloseGaps();

    Call m_Call;
    Slot m_Slot;
    std::vector<Component*> m_Members;  ///< Null where one has left.
    bool m_HasGaps = false;
};

}  // namespace snackvolt
