#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"

namespace snackvolt {

/// The banner that praises a combo or announces a shuffle. Pooled; it returns by itself.
class Text_Ani final : public Component {
public:
    static const Template PF_TextCombo;
    /// Bonus time's banner, which is one word and has a BaseRestore in place of this component.
    static const Template PF_TextBonus;

    /// The combo words come before it.
    static constexpr int kShuffleWord = 6;

    std::vector<GameObject*> text_spr;
    GameObject* sel_spr = nullptr;  ///< The word shown last.

    /// An index without a word shows nothing.
    void SetTextAni(int index);
    void Restore();
};

}  // namespace snackvolt
