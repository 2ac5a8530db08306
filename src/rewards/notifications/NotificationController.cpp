/*
 * Counts the days on which the game is started and plans one reminder for the next day when the
 * player leaves. Start counts the day and subscribes to the focus and pause events. Losing focus
 * begins a short wait that ends in setNotification, a pause cuts that wait short, and gaining
 * focus drops both the wait and the pending notification. The handlers share m_Replanning, which
 * tells the pause handler whether a plan is still owed.
 */
#include "rewards/notifications/NotificationController.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DayStamp.h"
#include "core/time/TimeManager.h"
#include "core/util/Strings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "services/GlobalDataHandler.h"
#include "services/Services.h"
#include "services/outside/NotificationService.h"
#include "services/outside/RemoteSettings.h"

namespace snackvolt {
namespace {

constexpr DayStamp kCountedDay{"DailyNotification"};
constexpr int kDefaultHour = 20;
constexpr std::string_view kDefaultBody = "Get you daily reward!";
/// After the game has gone to the background.
constexpr float kReplanDelay = 0.5f;

}  // namespace

NotificationController& NotificationController::AddTo(GameObject& parent) {
    return parent.AddChild("NotificationController").Add<NotificationController>();
}

void NotificationController::Start() {
    CountNotificationDay();
    Input& input = Engine::Current().GetInput();
    input.onFocusGained.Subscribe(*this, [this] { OnFocusGained(); });
    input.onFocusLost.Subscribe(*this, [this] { OnFocusLost(); });
    Engine::Current().onApplicationPause.Subscribe(*this,
                                                   [this](bool paused) { OnApplicationPause(paused); });
}

// A stored date that can't be read counts as absent.
void NotificationController::CountNotificationDay() {
    // The check has to come before NoteToday. Once today is noted, a second start on the same day
    // leaves the counter alone.
    if (kCountedDay.IsEarlierDay()) {
        auto& day = GlobalDataHandler::Instance().notificationDay;
        day.Set(day.Get() + 1);
    }
    kCountedDay.NoteToday();
}

// A player who is back needs no reminder, and one planned but not yet sent mustn't follow them in.
void NotificationController::OnFocusGained() {
    if (!GlobalDataHandler::isPayPalActive()) return;
    m_Replanning.Stop();
    Services::Instance().notifications.CancelPending();
}

void NotificationController::OnFocusLost() {
    if (!GlobalDataHandler::isPayPalActive()) return;
    // A repeated loss of focus restarts the wait, so two timers can't both plan.
    m_Replanning.Stop();
    m_Replanning = After(kReplanDelay, [this] { setNotification(); });
}

// A minimised game sleeps before its wait is over, so it plans at once.
void NotificationController::OnApplicationPause(bool paused) {
    // Resuming lands here too, with paused false. With no wait running, there is no plan left to
    // bring forward.
    if (!paused || !m_Replanning.IsRunning()) return;
    m_Replanning.Stop();
    setNotification();
}

void NotificationController::setNotification() {
    if (!GlobalDataHandler::isPayPalActive()) return;
    const std::string setting = Services::Instance().remoteSettings.GetString("notification");
    // A setting without a bar plans nothing, even if it reads like one good entry.
    if (setting.find('|') == std::string::npos) return;

    const std::vector<std::string_view> entries = Strings::Split(setting, '|');
    const int day = GlobalDataHandler::Instance().notificationDay.Get();
    // The day is an index from 0: with three entries, day 2 takes the last, and day 3 quietly
    // plans nothing.
    if (day < 0 || day >= std::ssize(entries) || entries[day].empty()) return;

    std::vector<std::string_view> parts = Strings::Split(entries[day], ';');
    // The parts are views, so this string needs a name to outlive them. For the same reason
    // `setting` must stay unchanged until Schedule has its copies.
    const std::string defaultHour = std::to_string(kDefaultHour);
    // An entry without a semicolon gets the default hour, title and text, whatever it says.
    if (parts.size() == 1) parts = {defaultHour, kProductName, kDefaultBody};
    if (parts.size() < 3) {
        Log::Error("The notification of day {} has no text", day);
        return;
    }

    const std::optional<int> hour = Strings::ParseExactNumber<int>(parts[0]);
    if (!hour) {
        Log::Error("The notification of day {} has no hour: {}", day, parts[0]);
        return;
    }
    const DateTime now = TimeManager::Now();
    // The hour isn't held to 0..23. At 21:30, hour 20 is due in 1350 minutes, 25 means 01:00 the
    // day after tomorrow, and -3 means 21:00 today, which is past and refused below.
    const DateTime due = now.Date().AddDays(1).AddHours(*hour);
    // An hour so far ahead that the calendar stops short of it is no time to plan for.
    const double delayMinutes = std::floor(due.SecondsSince(now) / 60);
    if (delayMinutes < 0 || delayMinutes > std::numeric_limits<int>::max()) {
        Log::Error("The notification of day {} is due at no time there is: {}", day, parts[0]);
        return;
    }
    Services::Instance().notifications.Schedule({.title = std::string(parts[1]),
                                                 .body = std::string(parts[2]),
                                                 .delayMinutes = static_cast<int>(delayMinutes)});
}

}  // namespace snackvolt
