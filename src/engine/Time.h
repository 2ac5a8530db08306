#pragma once

#include <cstdint>

namespace snackvolt {

/// The game's clock. Every frame is one fixed step, so a game runs the same at any speed.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;
    /// Times this close count as equal, so that 0.1 s is six frames however it was rounded.
    static constexpr float kTolerance = 1e-4f;

    /// Seconds of game time since the launch.
    static double Now() { return s_Now; }
    /// The game time that this frame covers.
    static float Delta() { return s_Delta; }
    /// Seconds since the launch, whatever the time scale.
    static double RealNow() { return static_cast<double>(s_Frame) / kFramesPerSecond; }
    static std::int64_t Frame() { return s_Frame; }

    static float Scale() { return s_Scale; }
    /// Takes effect from the next frame. 0 stops game time; frames still run.
    static void SetScale(float scale) { s_Scale = scale; }

private:
    friend class Engine;

    static void Reset() {
        s_Now = 0;
        s_Delta = kStep;
        s_Scale = 1;
        s_Frame = 0;
    }
    static void Tick() {
        ++s_Frame;
        s_Delta = kStep * s_Scale;
        s_Now += static_cast<double>(s_Scale) / kFramesPerSecond;
    }

    static inline double s_Now = 0;
    static inline float s_Delta = kStep;
    static inline float s_Scale = 1;
    static inline std::int64_t s_Frame = 0;
};

}  // namespace snackvolt
