#include "screens/title/IntroAnimation.h"

#include <utility>

#include "engine/Screen.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "screens/title/TitlePicture.h"

namespace snackvolt {
namespace {

// The times follow the jingle: three notes, then a chord.
constexpr float kNoteInterval = 0.15f;
constexpr float kStrikeTime = 0.84f;
constexpr float kBoltFallSeconds = 0.14f;

constexpr int kMatchLength = 3;
constexpr float kMatchPitch = 150;
constexpr float kAboveScreen = kViewUnit + 200;

/// Makes an object spring up from nothing to the size it has now.
Tween PopIn(GameObject& object, float seconds) {
    const Vec2 scale = std::exchange(object.localScale, Vec2{});
    return ScaleTo(object, scale, seconds).SetEase(Ease::OutBack);
}

/// Makes an object travel from `start` to where it is now.
Tween ArriveFrom(GameObject& object, Vec2 start, float seconds) {
    const Vec3 place = std::exchange(object.localPosition, Vec3{start, object.localPosition.z});
    return LocalMoveTo(object, place, seconds).SetEase(Ease::OutCubic);
}

/// Three of a kind land on the white curtain, which then fades like a flash.
void AddMatch(const Sequence& intro, GameObject& stage, float rowHeight) {
    GameObject& curtain = AddShade(stage, kWhite).Object();
    for (int index = 0; index < kMatchLength; ++index) {
        const Vec2 place = GridPosition(index, kMatchLength, kMatchLength, {kMatchPitch, 0});
        GameObject& snack = AddIcon(curtain, "title_strawberry", {place.x, rowHeight}, kMatchPitch).Object();
        const float note = index * kNoteInterval;
        intro.Insert(note, PopIn(snack, 0.25f));
        intro.Insert(note, ArriveFrom(snack, {place.x, rowHeight + 160}, 0.45f).SetEase(Ease::OutBounce));
        intro.Insert(kStrikeTime, ScaleTo(snack, 0, 0.1f));
    }
    intro.Insert(kStrikeTime, FadeTo(curtain, 0, 0.3f));
}

void AddStrike(const Sequence& intro, GameObject& stage, const TitlePicture& picture) {
    // The name's own bolt waits behind the curtain while this one falls in front of it.
    GameObject& bolt = AddSprite(stage, "title_bolt", Vec2{picture.bolt->Position()}).Object();
    bolt.localScale = picture.bolt->localScale * picture.Top_Anchor->localScale;
    bolt.localRotation = picture.bolt->localRotation;
    const Vec2 start{bolt.localPosition.x + 180, kAboveScreen};
    intro.Insert(kStrikeTime - kBoltFallSeconds,
                 ArriveFrom(bolt, start, kBoltFallSeconds).SetEase(Ease::InQuad));
    intro.Insert(kStrikeTime + 0.3f, FadeTo(bolt, 0, 0.05f));
}

void AddName(const Sequence& intro, const TitlePicture& picture) {
    intro.Insert(kStrikeTime, PopIn(*picture.rays, 0.6f));
    intro.Insert(kStrikeTime, PopIn(*picture.snackWord, 0.4f));
    intro.Insert(kStrikeTime + 0.08f, PopIn(*picture.voltWord, 0.4f));

    const Vec2 burstCentre{picture.bolt->localPosition};
    for (float time = kStrikeTime; GameObject * snack : picture.snacks) {
        intro.Insert(time, PopIn(*snack, 0.45f));
        intro.Insert(time, ArriveFrom(*snack, burstCentre, 0.55f));
        time += 0.03f;
    }
}

void AddTruck(const Sequence& intro, const TitlePicture& picture) {
    constexpr float kDriveSeconds = 0.7f;
    const Vec2 offScreen{-kDesignSize.x, picture.truck->localPosition.y};
    intro.Insert(kStrikeTime, ArriveFrom(*picture.truck, offScreen, kDriveSeconds));
    for (GameObject* wheel : picture.wheels)
        intro.Insert(kStrikeTime, RotateTo(*wheel, -720, kDriveSeconds).SetEase(Ease::OutCubic));

    // The body dips as the truck brakes.
    const Tween dip = RotateTo(*picture.truckBody, -2.5f, 0.16f).SetLoops(2, LoopType::Yoyo);
    intro.Insert(kStrikeTime + 0.45f, dip);
    intro.Insert(kStrikeTime + 0.5f, PopIn(*picture.chef, 0.35f));
}

}  // namespace

void PlayIntroAnimation(GameObject& stage) {
    const TitlePicture picture = TitlePicture::AddTo(stage);
    const Sequence intro{stage};
    AddMatch(intro, stage, picture.bolt->Position().y - 150);
    AddStrike(intro, stage, picture);
    AddName(intro, picture);
    AddTruck(intro, picture);
}

}  // namespace snackvolt
