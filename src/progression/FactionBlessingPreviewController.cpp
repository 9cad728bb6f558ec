/*
 * Decides whether the faction booster preview appears locked, hidden, running or ended. Init is
 * the entry point: it checks the arena unlock, reads the booster from the remote configuration,
 * compares its end with the clock, offers the popup and then draws the unlocked view. SetData has
 * to come first, since the later steps read saveLastFactionBooster. The isFirstInit flag keeps the
 * drawing from repeating, and the end time saved in PlayerPrefs does the same for the popup.
 */
#include "progression/FactionBlessingPreviewController.h"

#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/PlayerPrefs.h"
#include "engine/Show.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "progression/ArenaController.h"
#include "progression/FactionBlessingWindowController.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {

using engine::Show;

// The image is resolved again when the sprite arrives, so one that is gone by then is skipped.
void LoadInto(const engine::Ref<engine::ui::Image>& image, std::string address) {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!image || !loader) return;
    loader->LoadSprite(std::move(address), [target = image](engine::SpritePtr sprite) {
        if (engine::ui::Image* i = target.get()) i->SetSprite(std::move(sprite));
    });
}

}  // namespace

// ---- State ----------------------------------------------------------------------------------------

bool FactionBlessingPreviewController::IsUnlock() const {
    // Without an ArenaController the feature counts as locked.
    return ArenaController::Instance && ArenaController::Instance->IsUnlockFeature(UnlockFeature::FactionBooster);
}

// ---- Refresh --------------------------------------------------------------------------------------

void FactionBlessingPreviewController::Init(bool show) {
    isShow = show;
    if (!IsUnlock()) {
        InitLock();
        return;
    }
    SetData();
    if (!hasBooster) {
        // No booster to show: no countdown, no pictures, no window.
        isFirstInit = false;
        if (clockController) clockController->KillCoroutine();
        SetPreviewShown(false);
        return;
    }
    SetPreviewShown(true);
    // Comes before FirstInit because an ended booster clears isFirstInit, which lets FirstInit
    // redraw the preview in its ended form.
    CheckEndTime();
    if (isShow && HasPopup()) ShowPopUp();
    FirstInit();
}

void FactionBlessingPreviewController::SetData() {
    JsonNode node = RemoteConfig::ins ? RemoteConfig::ins->FindConfigJson(CONFIG_FACTIONBOOSTER) : JsonNode();
    std::string error;
    std::optional<SaveLastFactionBooster> read;
    if (node.IsNull())
        error = "no \"FactionBooster\" in the remote configuration";
    else
        read = SaveLastFactionBooster::Read(node, &error);
    hasBooster = read.has_value();
    // A failed read replaces the previous booster with a default one, so old data does not linger.
    saveLastFactionBooster = read.value_or(SaveLastFactionBooster());
    if (hasBooster) {
        // Forgetting the last fault lets the same one be logged again after a good read.
        lastReadError_.clear();
    } else if (error != lastReadError_) {
        // The battle refreshes the booster on every unit that leaves a board: one line per fault.
        lastReadError_ = error;
        engine::Log::Error("FactionBlessingPreviewController: no booster: " + error);
    }
}

void FactionBlessingPreviewController::CheckEndTime() {
    // The end second itself already counts as ended; without a clock the state stays as it was.
    if (!UnixTimeCtrl::ins || UnixTimeCtrl::ins->Now_unix < saveLastFactionBooster.EndUnix) return;
    isEnd = true;
    isFirstInit = false;
}

// Reads the configuration again, so the answer does not depend on an earlier SetData. The end time
// stands for the booster here: one with a different EndUnix gets its own popup.
bool FactionBlessingPreviewController::HasPopup() {
    SetData();
    return hasBooster && engine::PlayerPrefs::GetInt(KEY_LASTFACTIONBOOSTER, 0) != saveLastFactionBooster.EndUnix;
}

void FactionBlessingPreviewController::ShowPopUp() {
    // Leaves before the end time is saved, so a preview that is not shown does not use up the
    // popup.
    if (!isShow || !IsActive()) return;
    if (!window && UiCtrl::ins) window = UiCtrl::ins->FactionBlessingWindowController;
    if (FactionBlessingWindowController* w = window.get()) w->Init();
    engine::PlayerPrefs::SetInt(KEY_LASTFACTIONBOOSTER, saveLastFactionBooster.EndUnix);
    engine::PlayerPrefs::Save();
}

// A refresh with show false leaves the flag unset, so the drawing waits for the first shown one.
void FactionBlessingPreviewController::FirstInit() {
    if (!isShow || isFirstInit) return;
    isFirstInit = true;
    InitUnlock();
}

void FactionBlessingPreviewController::InitLock() {
    SetPreviewShown(true);
    Show(objLock.get(), true);
    Show(objLockIcons.get(), true);
    Show(objUnlock.get(), false);
    Show(objUnlockIcons.get(), false);
    const int32_t arena = ArenaController::Instance
                              ? ArenaController::Instance->GetArenaUnlockFeature(UnlockFeature::FactionBooster)
                              : 1;
    if (lock_txtInfoUnlock) lock_txtInfoUnlock->SetText("میدان نبرد " + std::to_string(arena));
}

void FactionBlessingPreviewController::InitUnlock() {
    Show(objLock.get(), false);
    Show(objUnlock.get(), true);
    if (isEnd) {
        // An ended booster keeps the unlocked panel but with the lock icons. The countdown is
        // stopped before the ended text is written to the same clock's label.
        Show(objLockIcons.get(), true);
        Show(objUnlockIcons.get(), false);
        if (ClockController* clock = clockController.get()) {
            clock->KillCoroutine();
            if (clock->txtTime) clock->txtTime->SetText(kEndedText);
        }
    } else {
        Show(objLockIcons.get(), false);
        Show(objUnlockIcons.get(), true);
        if (clockController) clockController->Init(saveLastFactionBooster.EndUnix, true);
    }
    const DSOUi* designer = DataController::instance ? DataController::instance->CoreDataUi.get() : nullptr;
    const game::FactionBooster kind = saveLastFactionBooster.FactionBooster;
    // A booster kind without a name key leaves the label as it was.
    if (unlock_NameBooster && designer && designer->CoreBoosterData.NameKey.IsCheck(kind))
        unlock_NameBooster->SetEntry("UI", designer->CoreBoosterData.NameKey.GetData(kind));
    // Has to follow the Show calls, since SetIcon checks whether the unlock icons are active and
    // loads no pictures for an ended booster.
    SetIcon();
}

void FactionBlessingPreviewController::SetIcon() {
    if (!objUnlockIcons || !objUnlockIcons->activeSelf()) return;
    LoadInto(imgGrouping, "Detail_Unit_" + EnumText::Name(saveLastFactionBooster.Grouping));
    LoadInto(imgBooster, "FactionBooster[" + EnumText::Name(saveLastFactionBooster.FactionBooster) + "]");
}

void FactionBlessingPreviewController::SetPreviewShown(bool shown) { Show(gameObject(), shown); }

}  // namespace game
