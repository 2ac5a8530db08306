#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Label;

/// Shows a row of the text table on a label, in the language of the moment at which it is enabled.
class TextLocalization final : public Component {
public:
    /// The label must live as long as this component.
    TextLocalization(Label& label, int row) : Text(&label), TextIndex(row) {}

    Label* Text;
    int TextIndex;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

}  // namespace snackvolt
