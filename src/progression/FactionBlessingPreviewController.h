#pragma once
// The faction booster's preview, and the one holder of the current booster for the whole client:
// it reads "FactionBooster" from the remote configuration, tells whether the feature is unlocked,
// whether the booster still runs on the server clock and whether its window is due, draws the
// lock or unlocked view with the booster's name, pictures and countdown, and opens the window
// once per booster end time on this device ("LastFactionBoosterPreview").
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/SaveLastFactionBooster.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
class LocalizeStringEvent;
}  // namespace engine::ui

namespace game {

class ClockController;
class FactionBlessingWindowController;

class FactionBlessingPreviewController : public engine::Behaviour {
public:
    static constexpr const char* CONFIG_FACTIONBOOSTER = "FactionBooster";
    static constexpr const char* KEY_LASTFACTIONBOOSTER = "LastFactionBoosterPreview";
    static constexpr const char* kEndedText = "تمام شده";

    // ---- State --------------------------------------------------------------------------------
    // The arena road has reached the first arena that unlocks the booster.
    bool IsUnlock() const;
    // A well-formed booster was read and has not ended.
    bool IsActive() const { return hasBooster && !isEnd; }
    game::Grouping Grouping() const { return saveLastFactionBooster.Grouping; }
    game::FactionBooster FactionBooster() const { return saveLastFactionBooster.FactionBooster; }

    // ---- Refresh ------------------------------------------------------------------------------
    // Locked: the lock view, nothing read. Unlocked: reads the booster, checks its end, opens the
    // window when `isShow` and it is due, and draws the unlocked view once per `isShow` refresh
    // (again after the end). Without a well-formed booster the preview hides itself.
    void Init(bool isShow);
    // Reads "FactionBooster"; a missing or malformed one leaves no booster (one error line).
    void SetData();
    void Load() { SetData(); }
    // Once the server clock has reached the end: ended, and the view drawn again at the next
    // refresh. Nothing before that.
    void CheckEndTime();
    // Reads the booster again; true when its window has not been shown for its end time.
    bool HasPopup();
    // When `isShow` and the booster runs: opens the window and stores the end time as shown.
    void ShowPopUp();
    // When `isShow` and the view is not drawn yet: draws the unlocked view.
    void FirstInit();
    // The lock view with "میدان نبرد {0}" (the arena that unlocks the booster).
    void InitLock();
    // The unlocked view: ended (lock icons, no countdown, "تمام شده") or running (pictures and the
    // detailed countdown), with the booster kind's name from the table "UI".
    void InitUnlock();
    // The faction and booster pictures, loaded by address while the unlocked icons are shown.
    void SetIcon();

    SaveLastFactionBooster saveLastFactionBooster;
    bool hasBooster = false;  // the last read found a well-formed booster
    bool isShow = false;
    bool isEnd = false;
    bool isFirstInit = false;

    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objLockIcons;
    engine::Ref<engine::ui::Label> lock_txtInfoUnlock;
    engine::Ref<engine::GameObject> objUnlock;
    engine::Ref<engine::GameObject> objUnlockIcons;
    engine::Ref<engine::ui::LocalizeStringEvent> unlock_NameBooster;
    engine::Ref<engine::ui::Image> imgGrouping;
    engine::Ref<engine::ui::Image> imgBooster;
    engine::Ref<ClockController> clockController;
    // The window it opens; the screen hub's when not set.
    engine::Ref<FactionBlessingWindowController> window;

private:
    void SetPreviewShown(bool shown);
    std::string lastReadError_;  // the read fault already logged
};

}  // namespace game
