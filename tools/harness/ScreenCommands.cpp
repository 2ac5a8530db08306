#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "harness/DriveCommand.h"
#include "harness/Player.h"
#include "platform/Clock.h"
#include "platform/Devices.h"

namespace snackvolt {
namespace {

using Answer = nlohmann::ordered_json;

constexpr double kSecondsInDay = 86400;
constexpr double kLongestClockChange = 100 * 365 * kSecondsInDay;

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
    if (std::abs(seconds) > kLongestClockChange) throw PlayError("The clock moves by a century at most");
    Engine::Current().GetDevices().clock->Advance(seconds);
}

void Drag(const DriveArguments& arguments, Answer&) {
    constexpr int kFrames = 10;
    Player::Drag(PointAt(arguments, 0), PointAt(arguments, 2), kFrames);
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
};

}  // namespace

std::span<const DriveCommand> ScreenCommands() {
    return kCommands;
}

}  // namespace snackvolt
