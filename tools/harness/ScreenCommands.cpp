/*
 * Holds the drive commands that act on the screen, the clock and the window without asking for a
 * stage, and lists them in a table for FindCommand to search. Each reads its arguments, acts
 * through Player or Engine, and writes to the answer only when it has something to tell. Bad
 * arguments end in a PlayError, which RunDriveCommand turns into an error answer.
 */
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/LabelAudit.h"
#include "harness/DriveCommand.h"
#include "harness/Player.h"
#include "platform/Clock.h"
#include "platform/Devices.h"

namespace snackvolt {
namespace {

using Answer = nlohmann::ordered_json;

constexpr double kSecondsInDay = 86400;
// A hundred years of 365 days, which is 3,153,600,000 seconds.
constexpr double kLongestClockChange = 100 * 365 * kSecondsInDay;

// Reads two words in a row, so "drag 10 20 30 40" takes (10, 20) from index 0 and (30, 40) from
// index 2.
Vec2 PointAt(const DriveArguments& arguments, std::size_t index) {
    return {arguments.Integer(index), arguments.Integer(index + 1)};
}

void Wait(const DriveArguments& arguments, Answer&) {
    const double seconds = arguments.Number(0);
    if (seconds < 0 || seconds > kSecondsInDay) throw PlayError("A wait lasts from 0 seconds to a day");
    Player::Wait(seconds);
}

void MoveClock(const DriveArguments& arguments, Answer&) {
    const double seconds = arguments.Number(0);
    // The size alone is limited, so the clock may also be moved back. Unlike Wait, this command
    // runs no frames itself.
    if (std::abs(seconds) > kLongestClockChange) throw PlayError("The clock moves by a century at most");
    Engine::Current().GetDevices().clock->Advance(seconds);
}

void Drag(const DriveArguments& arguments, Answer&) {
    constexpr int kFrames = 10;
    Player::Drag(PointAt(arguments, 0), PointAt(arguments, 2), kFrames);
}

void ResizeWindow(const DriveArguments& arguments, Answer&) {
    constexpr Rect kSizes{{1, 1}, {8193, 8193}};
    const Vec2 size = PointAt(arguments, 0);
    if (!kSizes.Contains(size)) throw PlayError("A window's sides are from 1 to 8192 pixels");
    // Shoot reads the same field, so after "window 800 600" a shot is captured at 800 by 600.
    Engine::Current().GetScreen().windowSize = size;
}

void Shoot(const DriveArguments& arguments, Answer&) {
    CaptureScreen(Engine::Current().GetScreen().windowSize).SavePng(arguments.Rest());
}

constexpr DriveCommand kCommands[] = {
    {"buttons", [](const DriveArguments&, Answer& answer) { answer["buttons"] = Player::Buttons(); }},
    {"texts", [](const DriveArguments&, Answer& answer) { answer["texts"] = Player::Texts(); }},
    {"tap", [](const DriveArguments& arguments, Answer&) { Player::Tap(arguments.Rest()); }},
    {"back", [](const DriveArguments&, Answer&) { Player::PressKey(Key::Back); }},
    {"type", [](const DriveArguments& arguments, Answer&) { Player::Type(arguments.Rest()); }},
    {"drag", Drag},
    {"wait", Wait},
    {"clock", MoveClock},
    {"window", ResizeWindow},
    {"shot", Shoot},
    {"labels", [](const DriveArguments&, Answer& answer) { answer["faults"] = AuditLabels(); }},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run.
std::span<const DriveCommand> ScreenCommands() {
    return kCommands;
}

}  // namespace snackvolt
