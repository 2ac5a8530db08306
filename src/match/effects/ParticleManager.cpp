/*
 * Sets the look of a group of particle systems, starts them together and times their return. Both
 * forms of Play end in PlayOnce, which starts the effect as a loop and then gives it an end. A
 * looped start sets no timer, so it lasts until someone else does.
 */
#include "match/effects/ParticleManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "platform/Log.h"

namespace snackvolt {

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
    if (m_One_MatSystem) ChooseFrames(tex_index);
    PlayOnce(pos, z);
}

void ParticleManager::Play(Vec3 pos, Color color, float z) {
    if (m_ListParticle.empty()) LogNotSetUp();
    for (ParticleSystem* system : m_ListParticle) {
        system->SetFrameRange(0, 0);
        system->color = color;
    }
    PlayOnce(pos, z);
}

void ParticleManager::Play_Loop_Start(Vec3 pos, float add_z) {
    CancelRestore();
    Object().SetPosition(pos + Vec3{0, 0, add_z});
    PlayAll();
}

void ParticleManager::PlayAll() {
    for (ParticleSystem* system : m_ListParticle)
        system->Play();
}

void ParticleManager::PlayOnce(Vec3 pos, float z) {
    Play_Loop_Start(pos, z);
    // The return is set after Play_Loop_Start, since that call cancels any pending one. The
    // longest system decides: with lengths of 0.5 and 1.2 seconds the object stays for 1.2.
    DestroyItem = 0;
    for (const ParticleSystem* system : m_ListParticle)
        DestroyItem = std::max(DestroyItem, system->TotalSeconds());
    SetRestoreTime(DestroyItem);
}

void ParticleManager::ChooseFrames(int tex_index) {
    if (m_ListParticle.empty() || m_ImageTotalCnt <= 0 || m_ImageBundleCnt <= 0) return LogNotSetUp();

    // Ranges are fractions of the sheet. With 12 frames in groups of 3, index 2 begins at frame 6,
    // and a random count of 3 gives 0.5 to 0.75.
    const float total = static_cast<float>(m_ImageTotalCnt);
    int frame = tex_index * m_ImageBundleCnt;
    if (m_ImageRandom) {
        const bool fits = frame + m_ImageRandomCnt <= m_ImageTotalCnt;
        if (!fits) Log::Error("이펙트 이미지의 갯수를 벗어난 범위가 입력됨.{}", Object().name);
        // A group that would run past the sheet shrinks to its first frame.
        const int end = fits ? frame + m_ImageRandomCnt : frame;
        for (ParticleSystem* system : m_ListParticle)
            system->SetFrameRange(frame / total, end / total);
        return;
    }
    for (ParticleSystem* system : m_ListParticle) {
        if (frame > m_ImageTotalCnt) Log::Error("이펙트 index보다 이미지가 적다!{}", Object().name);
        system->SetFrameRange(frame / total, frame / total);
        ++frame;
    }
}

void ParticleManager::LogNotSetUp() const {
    Log::Error("EffectManager가 세팅되지 않았습니다. : {}", Object().name);
}

}  // namespace snackvolt
