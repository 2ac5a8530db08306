/*
 * Notes when its Start ran and marks the start-up as interrupted at a pause.
 */
#include "core/time/Timechk.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace snackvolt {

void Timechk::Start() {
    LogoTime = Time::RealNow();
    Engine::Current().onApplicationPause.Subscribe(*this, [this](bool paused) {
        // Resuming changes nothing, so the flag stays false after one pause.
        if (!paused) return;
        Log::Debug("TimeChk_Pause");
        isLoadingChek = false;
    });
}

void Timechk::Destroy() {
    Object().Destroy();
}

}  // namespace snackvolt
