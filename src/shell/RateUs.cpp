/*
 * Runs the rating prompt on top of Page's show and hide, leaving the decision of when it is due to
 * a LikeSystem. init must come first, because CheckForLike answers false without a LikeSystem.
 * Each outcome, shown, clicked or closed, is reported with the current level.
 */
#include "shell/RateUs.h"

#include "backend/ABTestHndlr.h"
#include "backend/RemoteConfig.h"
#include "backend/initFlurry.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/platform/IGameAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/IntentCtrl.h"
#include "shell/UiCtrl.h"

namespace game {

void RateUs::init() {
    likeSystem = std::make_unique<LikeSystem>();
    likeSystem->Init();
    rateTextIndex = RemoteConfig::ins ? RemoteConfig::ins->FindConfigInt("RateUsText", -1) : -1;
    if (rateTextIndex == 1)
        if (engine::ui::Label* label = txtRateUs.get()) label->SetText(rateUsCustomText1);
}

bool RateUs::CheckForLike() {
    if (!likeSystem || !likeSystem->shouldShowLike()) return false;
    engine::Log::Debug("can show like window now");
    changeRateWindowStatus(true);
    SendEvents("Show");
    return true;
}

void RateUs::ShowLike() {
    SendEvents("Click");
    // Stored before the store page is tried, so the click counts even when the page cannot be
    // opened.
    engine::PlayerPrefs::SetInt(LikeSystem::KEYISLIKE, 1);
    engine::PlayerPrefs::Save();
    // This text is what gets reported when there is no IntentCtrl to ask.
    std::string error = "no store links in the scene";
    if (!IntentCtrl::ins || !IntentCtrl::ins->Like(&error))
        engine::Platform::GameAnalytics()->ErrorEvent(engine::AnalyticsSeverity::Error, "ClickRateUsIntentError:" + error);
    changeRateWindowStatus(false);
}

void RateUs::Close() {
    SendEvents("Close");
    changeRateWindowStatus(false);
}

void RateUs::changeRateWindowStatus(bool show) {
    // The calls name Page explicitly to bypass virtual dispatch: a plain Close() would re-enter
    // RateUs::Close, which sends its event and calls this method again without end.
    if (show) Page::Init();
    else Page::Close();
}

void RateUs::AddWin(int32_t n) {
    // A prepared prompt must count through its own LikeSystem, or its counters in memory would
    // fall behind.
    if (RateUs* prompt = UiCtrl::ins ? UiCtrl::ins->rateUs.get() : nullptr; prompt && prompt->likeSystem) {
        prompt->likeSystem->AddLevel(n);
        return;
    }
    LikeSystem saved;
    saved.Init();
    saved.AddLevel(n);
}

void RateUs::SendEvents(const char* state) const {
    // Before init the level is reported as 0, for example "RateUs:Close:0".
    const std::string level = std::to_string(likeSystem ? likeSystem->Level : 0);
    if (ABTestHndlr::ins) ABTestHndlr::ins->SendAllTest_DesignEvent(std::string("RateUs:") + state + ":" + level);
    if (initFlurry::Instance) initFlurry::Instance->SendLog("RateUs", {{"State", state}, {"Level", level}});
}

}  // namespace game
