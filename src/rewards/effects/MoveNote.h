#pragma once

#include "engine/Component.h"

namespace snackvolt {

class NoteSpawnner;

/// One note of a burst. It hangs in the air for a moment, flies to its target and destroys itself there.
class MoveNote final : public Component {
public:
    MoveNote(NoteSpawnner& maker, const GameObject& destination) : spawner(maker), target(destination) {}

    NoteSpawnner& spawner;
    const GameObject& target;
    bool isMov = false;

private:
    void OnEnable() override;
    void Update() override;
};

}  // namespace snackvolt
