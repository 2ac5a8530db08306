/*
 * Builds the pooled word banners and plays them. The combo template makes one hidden child for
 * each entry of kWords, and SetTextAni shows one of them by index and later returns the whole
 * banner to the pool. The bonus template holds a single word and leaves its return to BaseRestore.
 */
#include "screens/hud/Text_Ani.h"

#include <utility>

#include "core/ObjectPool.h"
#include "engine/Port.h"
#include "engine/animation/Animator.h"
#include "match/effects/BaseRestore.h"
#include "screens/hud/BonusOffers.h"
#include "screens/kit/Kit.h"

namespace snackvolt {
namespace {

// Longer than the 1.2 seconds that a combo word is on screen, so the banner goes back to the pool
// only after its word has faded.
constexpr float kLifeSeconds = 2;

struct Word {
    int textRow;
    Color syrup;
    Color rim;
    float scale;  ///< Higher praise is larger.
};

// The order is the index that SetTextAni takes: praise for rising combos at 0 to 5, then the
// shuffle word at kShuffleWord, which is 6.
constexpr Word kWords[] = {
    {1410, Color::Hex(0x7fe63c), Color::Hex(0x14600f), 1},
    {1411, Color::Hex(0x45c4ff), Color::Hex(0x0a3f8f), 1.05f},
    {1412, Color::Hex(0xffa526), Color::Hex(0x8a3a00), 1.1f},
    {1413, Color::Hex(0xff7ab8), Color::Hex(0x8f1050), 1.15f},
    {1414, Color::Hex(0xc970ff), Color::Hex(0x47107a), 1.2f},
    {1415, Color::Hex(0xff4d62), Color::Hex(0x7c0a22), 1.3f},
    {1416, Color::Hex(0x3fe0d8), Color::Hex(0x033f45), 1},
};
constexpr Word kBonusWord{1417, Color::Hex(0xffa526), Color::Hex(0x7c0a22), 1.3f};

/// A word on a splash of syrup. Each time it is shown it springs up, and is gone after `seconds`.
GameObject& AddWord(GameObject& parent, const Word& word, float seconds) {
    GameObject& banner = parent.AddChild("Word");
    Kit::AddRays(banner, {}, 560);
    Kit::AddStarBurst(banner, {}).settings.playOnEnable = true;
    SpriteRenderer& splash = AddSprite(banner, "hud_splash");
    splash.color = word.syrup;
    GameObject& letters =
        Kit::AddText(banner, word.textRow, Kit::Outlined(72, word.rim), {0, 4}, {360, 100}).Object();

    // The exit fills the last quarter second: a word of 1.2 seconds starts to rise and fade at
    // 0.95.
    const float leaving = seconds - 0.25f;
    banner.Add<Animator>().AddState("Show", AnimationClip{seconds}
                                                .Scale(banner, {{0, 0}, {0.25f, word.scale, Ease::OutBack}})
                                                .Scale(letters, {{0.08f, 0}, {0.36f, 1, Ease::OutBack}})
                                                .Rotation(letters, {{0.08f, -12}, {0.36f, 4, Ease::OutBack}})
                                                .Y(banner, {{leaving, 0}, {seconds, 70, Ease::InQuad}})
                                                .Opacity(banner, {{leaving, 1}, {seconds, 0}}));
    return banner;
}

void BuildCombo(GameObject& object) {
    Text_Ani& banner = object.Add<Text_Ani>();
    for (const Word& word : kWords) {
        banner.text_spr.push_back(&AddWord(object, word, 1.2f));
        // Hidden until chosen, because all the words lie on the same spot.
        banner.text_spr.back()->SetActive(false);
    }
    object.localPosition.z = -3;
}

void BuildBonus(GameObject& object) {
    object.Add<BaseRestore>();
    AddWord(object, kBonusWord, 1.1f);
    object.localPosition.z = -4;
}

}  // namespace

const Template Text_Ani::PF_TextCombo{"TextCombo", BuildCombo};
const Template Text_Ani::PF_TextBonus{"TextBonus", BuildBonus};

void Text_Ani::SetTextAni(int index) {
    // A pooled banner still has the word of its last use switched on. Hiding it first also lets
    // the same word spring up again when it is chosen twice in a row.
    if (sel_spr != nullptr) sel_spr->SetActive(false);
    if (index >= 0 && std::cmp_less(index, text_spr.size())) {
        sel_spr = text_spr[index];
        sel_spr->SetActive(true);
    }
    if (BonusOffers* offers = Port<BonusOffers>::Find()) offers->setPaypalBonus();
    After(kLifeSeconds, [this] { Restore(); });
}

void Text_Ani::Restore() {
    ObjectPool::Instance().Restore(Object());
}

}  // namespace snackvolt
