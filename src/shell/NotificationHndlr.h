#pragma once
// Calls the player back with local notifications: at start it asks for the permission and cancels
// whatever is still scheduled; when the app quits it schedules the come-back series, the notice of
// the next daily quests, the notice of a season about to start and the custom notice. The next
// start cancels them all, so only the notices of the last quit stay. The scene's one instance is
// NotificationHndlr::ins.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Math.h"

namespace game {

class NotificationHndlr : public engine::Behaviour {
public:
    static inline NotificationHndlr* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }
    // The permission asked for and every scheduled notification cancelled.
    void Start() override;
    // The come-back series, Hndl_NewQuest, the season notice and the custom notice.
    void OnApplicationQuit() override;

    // The seven come-back notices, 1 to 20 days after now.
    void ScheduleComeBack();
    // Outside the newcomer quests: the new-quest notice at the next 03:00 UTC of the server clock.
    void Hndl_NewQuest();
    // When the season pass reports a season that has not started: the notice at its start.
    void ScheduleSeason();
    // The custom notice 3 s after the quit.
    void ScheduleCustom();

    // Seconds from the server clock's now to the next 03:00 UTC: 10 800 (or 97 200 from 03:00 on)
    // minus the seconds of the server day, counted modulo a day.
    static int32_t NewQuestDelay(int32_t nowUnix, int32_t nowSecond);

    // The small icon's colour of every notice.
    engine::Color myColor{0, 0.6f, 1, 1};

    static constexpr const char* kTitle = "ورنتاک";
    static constexpr const char* kSmallIcon = "icon_message";
    static constexpr const char* kSeasonMessage = "فصل جدید با کلی جایزه در انتظارته همین الان وارد بازی شو";
    static constexpr const char* kQuestMessages[2] = {"فرمانده برای اتمام ماموریت ها به کمکت نیاز داریم",
                                                      "فرمانده ماموریت جدید امروز و از دست نده"};
    struct ComeBack {
        int32_t delaySeconds;
        const char* message;
    };
    static constexpr ComeBack kComeBack[7] = {
        {86400, "لطفا من و به تیمت اظافه کن"},
        {172800, "فرمانده نیروها در انتظار دستور شما هستند"},
        {259200, "ارتش نور بهت نیاز داره , همین الان به بازی"},
        {432000, "استراحت بسه قهرمان, همین الان به بازی برگرد"},
        {604800, "تاریکی داره به جهان غلبه میکنه به بازی برگرد و دنیا رو نجات بده"},
        {1209600, "چشم دنیا به دستان توست..بیا و دنیا رو نجات بده"},
        {1728000, "روحیه رو به ارتشت برگردون و الهام بخش جهان شو"},
    };

private:
    // A notice with the title, the message icon and myColor.
    void Send(double delaySeconds, const std::string& message);
};

}  // namespace game
