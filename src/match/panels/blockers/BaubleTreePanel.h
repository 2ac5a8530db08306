#pragma once

#include <array>

#include "core/stage/Stage.h"
#include "match/panels/Panel.h"

namespace snackvolt {

class Item;

/// A 2 x 2 tree that never breaks. Each hit grows a bauble, and the fourth has it throw the stage's four
/// BaubleTreeItem pieces onto the board. One panel lies on the stack of all four cells, and belongs to the
/// top left one.
class BaubleTreePanel final : public Panel {
public:
    using Panel::Panel;

    void Build() override;
    void Init(Board* board, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, PanelHitAction Complete) override;

private:
    using Fruit = std::array<Item*, Stage::kBaubleCount>;

    /// Bares the tree.
    void Bauble_Init();
    bool IsResting() const;
    Routine Co_Bauble(PanelHitAction Complete);
    Fruit RipenBaubles();
    Routine Co_Throw(Fruit fruit);

    std::array<GameObject*, Stage::kBaubleCount> m_ListBauble{};
    int BaubleCnt = 0;
    bool isCo_Bauble = false;  ///< It is growing or throwing, and ignores hits.
    bool m_ThrewInBonusTime = false;
};

}  // namespace snackvolt
