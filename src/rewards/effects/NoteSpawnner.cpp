/*
 * Builds a spawner that releases a burst of notes around itself on each activation, after which
 * the notes travel to a balance icon on their own. The template made in the constructor gives a
 * note its tilted picture and its MoveNote, which calls back into playCollect on arrival. The
 * spawner therefore has to outlive its notes.
 */
#include "rewards/effects/NoteSpawnner.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "rewards/common/Balances.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/effects/MoveNote.h"
#include "screens/kit/Flourishes.h"

namespace snackvolt {
namespace {

constexpr float kNoteInterval = 0.05f;
constexpr float kScatter = 150;
constexpr float kRestSeconds = 2;
constexpr float kNoteSide = 76;
constexpr float kLargestTilt = 25;

}  // namespace

GameObject& NoteSpawnner::AddTo(GameObject& parent, Currency currency, Vec2 origin, Balances& balances) {
    GameObject& notes = parent.AddChild("Notes");
    notes.Add<Layer>(RewardDepth::kNotes);
    GameObject& spawner = notes.AddInactiveChild("NoteSpawnner", origin);
    spawner.Add<NoteSpawnner>(currency, *balances.icon[currency]);
    return spawner;
}

PerCurrency<GameObject*> NoteSpawnner::AddBoth(GameObject& parent, Vec2 origin, Balances& balances) {
    return {&AddTo(parent, Currency::Coins, origin, balances),
            &AddTo(parent, Currency::Dollars, origin, balances)};
}

NoteSpawnner::NoteSpawnner(Currency currency, GameObject& destination) : target(destination) {
    m_Note = {"Note", [this, currency](GameObject& note) {
                  GameObject& picture = AddIcon(note, IconOf(currency), {}, kNoteSide).Object();
                  picture.localRotation = Random::Looks().Range(-kLargestTilt, kLargestTilt);
                  Kit::PopIn(picture);
                  note.Add<MoveNote>(*this, target);
              }};
}

void NoteSpawnner::playCollect() {
    SoundManager::Instance().PlayEffect("note_collect");
}

Routine NoteSpawnner::Co_Burst() {
    Random& random = Random::Looks();
    // The test comes after the body and reads count before lowering it, so a count of 7 gives
    // eight notes, 0.05 seconds apart, and leaves count at -1.
    do {
        co_await Seconds{kNoteInterval};
        playCollect();
        Vibrate(Haptic::Light);
        const Vec3 offset{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter), 0};
        // The note becomes a sibling of the spawner, so their local positions share one space, and
        // deactivating the spawner doesn't hide notes in flight.
        m_Note.Instantiate(*Object().Parent()).localPosition = Object().localPosition + offset;
    } while (count-- > 0);
    count = kCount;
    co_await Seconds{kRestSeconds};
    Object().SetActive(false);
}

}  // namespace snackvolt
