#pragma once

#include <string>

#include "engine/Component.h"

namespace snackvolt {

class Label;
class ScrollView;

/// Fills a scrolling list of paragraphs. Each time it is shown it goes back to the top and adds the text with
/// which its label began.
class AddUITextList final : public Component {
public:
    /// The label lies in the list's content, and both must live as long as this component.
    AddUITextList(ScrollView& list, Label& label) : m_UITextList(list), m_Label(label) {}

    std::string m_Text;

private:
    void Awake() override;
    void OnEnable() override;

    ScrollView& m_UITextList;
    Label& m_Label;
};

}  // namespace snackvolt
