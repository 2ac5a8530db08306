/*
 * Spawns confetti along the top edge of an area centred on the object and lets it fall and spin
 * until it is below the bottom edge. Each frame moves the pieces first, then removes those that
 * have left, then spawns new ones. confettiList holds plain pointers, so a piece has to leave the
 * list when its object is destroyed.
 */
#include "rewards/effects/Window_Confetti.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt {
namespace {

constexpr Color colorArray[] = {Color::Hex(0xff5a6e), Color::Hex(0xffe14d), Color::Hex(0x7be03c),
                                Color::Hex(0x4cc3ff), Color::Hex(0xcf78ff), kWhite};
constexpr float kPieceSide = 28;
constexpr float kSizeSpread = 0.2f;
constexpr float kSlowestSpin = 100, kFastestSpin = 200;
constexpr float kSlowestFall = 100, kFastestFall = 200;
constexpr int kLargestBatch = 3;

}  // namespace

Window_Confetti& Window_Confetti::AddTo(GameObject& parent) {
    return parent.AddChild("Confetti").Add<Window_Confetti>(kDesignSize);
}

void Window_Confetti::SpawnConfetti() {
    Random& random = Random::Looks();
    const Vec2 position{random.Range(-m_Size.x / 2, m_Size.x / 2), m_Size.y / 2};
    const float side = kPieceSide * random.Range(1 - kSizeSpread, 1 + kSizeSpread);
    SpriteRenderer& piece = AddIcon(Object(), "ui_confetti", position, side);
    piece.color = random.Pick(colorArray);
    piece.Object().localRotation = random.Range(0.0f, 360.0f);
    const float spin = random.Range(kSlowestSpin, kFastestSpin);
    // The random sign picks the direction of the spin, and the negative y makes the piece fall, at
    // 100 to 200 units a second.
    confettiList.push_back(
        {&piece.Object(), spin * random.Sign(), {0, -random.Range(kSlowestFall, kFastestFall)}});
}

void Window_Confetti::Update() {
    for (const Confetti& piece : confettiList) {
        piece.object->localPosition += Vec3{piece.moveAmount * Time::Delta(), 0};
        piece.object->localRotation += piece.eulerSpeed * Time::Delta();
    }
    std::erase_if(confettiList, [minimumY = -m_Size.y / 2](const Confetti& piece) {
        if (piece.object->localPosition.y >= minimumY) return false;
        piece.object->Destroy();
        return true;
    });

    spawnTimer -= Time::Delta();
    if (spawnTimer > 0) return;
    // Adding the interval instead of assigning it carries the overshoot on: a timer at -0.02
    // becomes 0.28, so small delays don't add up.
    spawnTimer += SPAWN_TIMER_MAX;
    for (int left = Random::Looks().Range(1, kLargestBatch + 1); left > 0; --left)
        SpawnConfetti();
}

}  // namespace snackvolt
