#pragma once

#include <vector>

#include "match/effects/BaseRestore.h"
#include "platform/Geometry.h"

namespace snackvolt {

class ParticleSystem;

/// Particle systems that play as one effect, and go back to the pool when their last particle has died.
/// They may share a sheet that holds a group of frames for each colour or variant.
class ParticleManager final : public BaseRestore {
public:
    /// On this object or under it.
    std::vector<ParticleSystem*> m_ListParticle;
    bool m_One_MatSystem = true;  ///< Play chooses the systems' frames.
    int m_ImageTotalCnt = 0;      ///< Frames in the sheet.
    int m_ImageBundleCnt = 0;     ///< Frames in a group.
    /// Each particle takes any of the group's first m_ImageRandomCnt frames. Otherwise the systems take the
    /// group's frames in turn.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;
    /// Seconds from the last Play to the return.
    float DestroyItem = 0;

    /// Plays at the world position `pos`, with `z` added to its depth, showing frame group `tex_index`.
    void Play(Vec3 pos, int tex_index, float z);
    /// The same in one colour, with each sheet's first frame.
    void Play(Vec3 pos, Color color, float z);
    /// Plays, and stays until Play_Loop_Stop.
    void Play_Loop_Start(Vec3 pos, float add_z);
    void Play_Loop_Stop(float delay) { SetRestoreTime(delay); }
    /// Starts every system again where the object is, and leaves the return as it was.
    void PlayAll();

private:
    void ChooseFrames(int tex_index);
    void PlayOnce(Vec3 pos, float z);
    void LogNotSetUp() const;
};

}  // namespace snackvolt
