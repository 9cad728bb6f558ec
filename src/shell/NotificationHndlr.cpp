/*
 * Clears the scheduled local notifications at start and schedules a new set at quit, with delays
 * counted from that moment. The come-back, quest and season notices share their title and icon
 * through Send, while the custom one is filled in separately. The quest and season notices are
 * left out when their condition does not hold or their source is absent.
 */
#include "shell/NotificationHndlr.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/LocalNotification.h"
#include "engine/platform/Platform.h"
#include "progression/QuestController.h"
#include "progression/SeasonPassDataCTRL.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {
constexpr int32_t kDay = 86400;
// The C++ remainder takes the sign of the value: -1 % 86400 is -1, and adding 86400 turns it into
// 86399.
int32_t FloorMod(int64_t value, int32_t by) { return static_cast<int32_t>(((value % by) + by) % by); }
}  // namespace

void NotificationHndlr::Start() {
    auto service = engine::Platform::Notifications();
    service->RequestPermission();
    service->CancelAll();
}

void NotificationHndlr::OnApplicationQuit() {
    ScheduleComeBack();
    Hndl_NewQuest();
    ScheduleSeason();
    ScheduleCustom();
}

void NotificationHndlr::Send(double delaySeconds, const std::string& message) {
    engine::LocalNotification n;
    n.title = kTitle;
    n.text = message;
    n.delaySeconds = delaySeconds;
    n.smallIcon = kSmallIcon;
    n.smallIconColor = {myColor.r, myColor.g, myColor.b, myColor.a};
    engine::Platform::Notifications()->Schedule(n);
}

void NotificationHndlr::ScheduleComeBack() {
    for (const ComeBack& c : kComeBack) Send(c.delaySeconds, c.message);
}

// At 02:00 the delay is 10800 - 7200 = 3600 s; at 05:00 it is 97200 - 18000 = 79200 s, 22 hours on
// to 03:00 of the next day. The hour comes from nowUnix but the subtracted seconds from nowSecond,
// so both must describe the same moment.
int32_t NotificationHndlr::NewQuestDelay(int32_t nowUnix, int32_t nowSecond) {
    const int32_t hour = FloorMod(nowUnix, kDay) / 3600;
    // The clock's seconds of the day keep counting past midnight in a long run: the day's
    // seconds are what is left of a whole day.
    return (hour < 3 ? 10800 : 97200) - FloorMod(nowSecond, kDay);
}

void NotificationHndlr::Hndl_NewQuest() {
    if (QuestController::IsFirstQuest()) return;
    const UnixTimeCtrl* clock = UnixTimeCtrl::ins;
    if (!clock) {
        engine::Log::Warning("NotificationHndlr: no server clock for the new-quest notice");
        return;
    }
    // The index has to stay 0 or 1, as there are two messages.
    const char* message = kQuestMessages[engine::Random::Range(0, 2)];
    Send(NewQuestDelay(clock->Now_unix, clock->Now_second), message);
}

void NotificationHndlr::ScheduleSeason() {
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    if (!pass || !pass->IsWillStart()) return;
    // The start is widened before subtracting, so the difference is not limited to 32 bits.
    Send(static_cast<double>(int64_t{pass->Data().startUnix} - SeasonPassDataCTRL::Now()), kSeasonMessage);
}

void NotificationHndlr::ScheduleCustom() {
    engine::LocalNotification n;
    n.title = "is Title";
    n.text = "is Message";
    n.ticker = "Ticker";
    n.delaySeconds = 3;
    n.smallIconColor = {myColor.r, myColor.g, myColor.b, myColor.a};
    n.largeIcon = "app_icon";
    engine::Platform::Notifications()->Schedule(n);
}

}  // namespace game
