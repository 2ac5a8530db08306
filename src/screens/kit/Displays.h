#pragma once

#include "core/kit/Caption.h"
#include "core/kit/Theme.h"
#include "core/save/CashItem.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt::Kit {

Sprite BoosterSprite(CashItem kind);

/// A cocoa box with an icon on its left end. Returns its number, whose parent is the whole counter.
Label& AddCounter(GameObject& parent, Sprite icon, Vec2 position, float width = 200);
/// A red disc with a count. Returns the count, whose parent is the whole badge.
Label& AddBadge(GameObject& parent, Vec2 position);
/// A small red label, such as "Best value". Returns its lettering, whose parent is the whole tag.
Label& AddTag(GameObject& parent, Caption caption, Vec2 position, float width);
/// A red starburst sticker. Returns its lettering, whose parent is the whole seal.
Label& AddSeal(GameObject& parent, Caption caption, Vec2 position, float side);
/// An amount that no longer holds, crossed out by a red stroke of that width.
Label& AddStruckText(GameObject& parent, const TextStyle& style, Vec2 position, float width);
/// A progress bar in green, orange or teal. Returns the filling: set its `fillAmount`.
SpriteRenderer& AddBar(GameObject& parent, Tone tone, Vec2 position, float width);

struct Prize {
    GameObject* object = nullptr;
    SpriteRenderer* picture = nullptr;
    Label* amount = nullptr;
};

/// Something won: a picture in turning rays, with an amount across its foot.
Prize AddPrize(GameObject& parent, Sprite picture, Vec2 position, float side = 170);

enum class Mood { Happy, Cheering, Sad };

/// The chef, swaying gently. He stands on `feet` and is 396 tall at scale 1.
GameObject& AddChef(GameObject& parent, Mood mood, Vec2 feet, float scale = 1);

}  // namespace snackvolt::Kit
