/*
 * Runs the season pass page: it fills a list with day and step rows, keeps two countdowns, picks
 * the premium prize to put forward and sends prize claims. Init opens the page in a fixed order:
 * the object is shown, Refresh builds the rows through SetDays, and only then are the special
 * prizes collected from those rows. The season's definition and the player's record are fetched
 * from SeasonPassDataCTRL when needed, and the methods check for their absence. DeActive closes
 * the page and leaves the layout group off until the next Refresh turns it back on after a short
 * delay.
 */
#include "progression/SeasonPassCTRL.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "battle/actors/AUDGanerate.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Prefab.h"
#include "engine/Show.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/BattelePassUser.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/PrizeClaim.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassProgress.h"
#include "progression/SeasonPassSpecial.h"
#include "progression/SeasonPrizeUI.h"
#include "progression/SeasonStepUI.h"
#include "shell/ClockController.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/RecurceDownloadController.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/NodeChestData.h"

namespace game {
namespace {

using engine::Show;

// Null while the data controller or its season is absent, so callers have to test it. The pointer
// is borrowed from the controller.
const SeasonPassData* Definition() {
    return SeasonPassDataCTRL::Instance ? SeasonPassDataCTRL::Instance->data.get() : nullptr;
}

// A missing record counts as step 0, which Init treats as the start of the list.
int32_t CurrentStepOfRecord() {
    const BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    return user ? user->currentStep : 0;
}

engine::Transform* Content(engine::ui::ScrollRect* scroll) {
    engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? &content->transform() : nullptr;
}

// Copies the named template under parent and returns its Row component. A failure is logged and
// gives null, so a loop that fills a list with rows has to stop on null.
template <class Row>
Row* MakeRow(const std::string& name, engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Prefab::Find(name);
    if (!prefab || !parent) {
        engine::Log::Error("SeasonPassCTRL: no season-pass template \"" + name + "\"");
        return nullptr;
    }
    engine::GameObject* object = prefab->Instantiate(parent);
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    if (!row) engine::Log::Error("SeasonPassCTRL: the template \"" + name + "\" makes no row");
    return row;
}

}  // namespace

// ---- Opening and closing --------------------------------------------------------------------------

void SeasonPassCTRL::Init() {
    UiCtrl* hub = UiCtrl::ins;
    // Refresh sets firstShowed, so the safe area is hidden right here only if the rows have been
    // built before. On the first opening that is left to SetDays, which does it after filling the
    // rows.
    if (firstShowed && hub) hub->SetActiveSafeArea(false);
    // This has to come before Refresh, which returns at once while the object is inactive.
    Show(gameObject(), true);
    SetTimer();
    SetBaner();
    if (const SeasonPassData* season = Definition()) {
        if (TitleName) TitleName->SetText(season->NameSeason);
        if (TitleIndex) TitleIndex->SetText("فصل " + std::to_string(season->IndexSeason));
    }
    Refresh();
    // Each object is moved to the end in turn, so the last entry of FirstObject ends up as the
    // very last sibling.
    for (const auto& object : FirstObject)
        if (engine::GameObject* o = object.get()) o->transform().SetAsLastSibling();
    if (ClockController* clock = clockController.get()) {
        // The countdown may end after the page is gone, so the callback keeps a Ref and tests it.
        clock->SetEndMethod([self = engine::Ref<SeasonPassCTRL>(this)](bool) {
            if (SeasonPassCTRL* s = self.get()) s->Refresh();
        });
    }
    CheckMaxPoint();
    // These two depend on the rows made by Refresh: the first collects the open premium cells, the
    // second chooses one of them by scroll position.
    GetSpecialPrizes();
    SpecialPrizesRefresh();
    engine::ui::ScrollRect* scroll = scrollRect.get();
    // DeActive hides the content, so each opening has to show it again.
    if (engine::Transform* content = Content(scroll)) Show(content->gameObject(), true);

    if (!scroll) return;
    currentPos = scroll->verticalNormalizedPosition();
    const int32_t max = GetMaxSteps();
    const int32_t step = CurrentStepOfRecord();
    // The target is 1 at step 0 and falls to 0 at the last step: step 15 of 60 gives t = 0.25 and
    // a target of 0.75. Testing max avoids a division by zero when no season is loaded.
    const float t = step == 0 || max == 0 ? 0.0f : static_cast<float>(step) / static_cast<float>(max);
    const float target = 1 - t;
    const float d = std::fabs(currentPos - target);
    // The flag is set by the first pass through here, so this branch serves the later openings and
    // scrolls at once. The first pass waits in ScrollLater, and moves only if the list is at least
    // 0.04 away: from 1 to a target of 0.97 it stays put.
    if (isFirstShow) {
        ScrollTo(target);
    } else {
        isFirstShow = true;
        if (d >= 0.04f) StartCoroutine(ScrollLater(target));
    }
}

void SeasonPassCTRL::ScrollTo(float target) {
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    // The tween reads its start from the scroll view itself, so it runs from wherever the list
    // stands to the target in 1.5 seconds.
    engine::Tweens::To(
        engine::TweenTarget(scroll), [scroll] { return scroll->verticalNormalizedPosition(); },
        [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, target, 1.5f)
        .SetEase(engine::Ease::InOutCubic);
}

engine::Routine SeasonPassCTRL::ScrollLater(float target) {
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (!scroll || scroll->verticalNormalizedPosition() == target) co_return;
    // This wait is longer than the 0.05 seconds in EnableLayoutLater, which Refresh started
    // earlier, so the layout group is on again before the list begins to move. ScrollTo then looks
    // the scroll view up anew.
    co_await engine::WaitForSeconds(0.2f);
    ScrollTo(target);
}

void SeasonPassCTRL::DeActive() {
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(false);
    if (engine::Transform* content = Content(scrollRect.get())) Show(content->gameObject(), false);
    UiCtrl* hub = UiCtrl::ins;
    if (hub) hub->SetActiveSafeArea(true);
    if (hub && hub->PreviewSeasonPassController) hub->PreviewSeasonPassController->Init();
    if (hub) hub->SetActiveAnyObject(0.02f, false, gameObject());
    // Back to 1, the position of step 0, from where the next opening scrolls to the player's step.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

// ---- Rebuilding -----------------------------------------------------------------------------------

void SeasonPassCTRL::Refresh() {
    // The season clock can call this while the page is closed. Nothing is rebuilt then and
    // firstShowed keeps its value; Init calls it again on opening.
    if (!gameObject()->activeInHierarchy()) return;
    firstShowed = true;
    SetDays();
    StartCoroutine(EnableLayoutLater());
    if (SeasonPassProgress* progress = SeasonProgressCTRL.get()) progress->Init();
}

engine::Routine SeasonPassCTRL::EnableLayoutLater() {
    co_await engine::WaitForSeconds(0.05f);
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(true);
}

// Gives each day a row, last day first: with 3 days, row 0 shows days[2] and row 2 shows days[0].
// Rows are kept between calls, and only when there are too few are they adopted from the content
// or made.
void SeasonPassCTRL::SetDays() {
    if (SeasonStepUI* start = StartStep.get()) start->Init(nullptr, nullptr);
    const SeasonPassData* season = Definition();
    const size_t n = season ? season->days.size() : 0;
    engine::Transform* content = Content(scrollRect.get());
    if (SeasonDayUIList.size() < n && content) {
        // The child at index 0 is not searched, and new rows go in from index 1 on, so it keeps
        // its place. The find stops a row that is already listed from being added again.
        for (int i = 1; i < content->childCount(); ++i) {
            SeasonDayUI* row = content->GetChild(i)->gameObject()->GetComponent<SeasonDayUI>();
            if (row && std::find(SeasonDayUIList.begin(), SeasonDayUIList.end(), engine::Ref<SeasonDayUI>(row)) ==
                           SeasonDayUIList.end())
                SeasonDayUIList.emplace_back(row);
        }
        while (SeasonDayUIList.size() < n) {
            SeasonDayUI* row = SetDayUI(content);
            // Null means the template could not be copied; without this break the list would never
            // grow and the loop would not end.
            if (!row) break;
            // New rows stand after the rows already there and before what closes the list.
            row->transform().SetSiblingIndex(static_cast<int>(SeasonDayUIList.size()) + 1);
            SeasonDayUIList.emplace_back(row);
        }
    }
    // The list can be shorter than the season when a template failed, or longer after a season
    // with more days, so the smaller count sets the limit.
    for (size_t k = 0; k < std::min(n, SeasonDayUIList.size()); ++k)
        if (SeasonDayUI* row = SeasonDayUIList[k].get()) row->Init(season->days[n - 1 - k]);
    if (UiCtrl* hub = UiCtrl::ins) hub->SetActiveAnyObject(0.3f, false, hub->safeArea.get());
}

void SeasonPassCTRL::Clear() {
    engine::Transform* content = Content(scrollRect.get());
    if (!content) return;
    // Goes from the last child down, so a child that leaves does not shift those still to be
    // visited.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->gameObject());
}

SeasonDayUI* SeasonPassCTRL::SetDayUI(engine::Transform* parent) {
    const DataController* hub = DataController::instance;
    return MakeRow<SeasonDayUI>(hub && hub->CoreDataUi ? hub->CoreDataUi->CoreSeasonPass.SeasonDayUI : "", parent);
}

// SeasonDayUI::Refresh calls this for each step row it lacks and ends its loop on null.
SeasonStepUI* SeasonPassCTRL::SetStepUI(engine::Transform* parent) {
    const DataController* hub = DataController::instance;
    return MakeRow<SeasonStepUI>(hub && hub->CoreDataUi ? hub->CoreDataUi->CoreSeasonPass.SeasonStepUI : "", parent);
}

// ---- Clocks and banner ----------------------------------------------------------------------------

void SeasonPassCTRL::SetPicture(engine::ui::Image* image, const std::string& name) {
    // From the image host through the picture cache; without one, the shipped picture or its
    // placeholder.
    if (RecurceDownloadController* cache = RecurceDownloadController::instance; cache && image && !name.empty()) {
        cache->SetSprite(name, image);
        return;
    }
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!image || !loader || name.empty()) {
        engine::Log::Debug("Not Find");
        return;
    }
    // The name appears twice in the key: "spring" asks for "SeasonPass/spring[spring]". The image
    // may be gone when the sprite arrives, hence the Ref, and a null sprite leaves the current
    // picture in place.
    loader->LoadSprite("SeasonPass/" + name + "[" + name + "]",
                       [target = engine::Ref<engine::ui::Image>(image)](engine::SpritePtr sprite) {
                           if (engine::ui::Image* i = target.get(); i && sprite) i->SetSprite(std::move(sprite));
                       });
}

// Counts down to the start before the season and to the end while it runs, with a title to match.
void SeasonPassCTRL::SetTimer() {
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    if (!pass) return;
    const SeasonPassData& season = pass->Data();
    ClockController* clock = clockController.get();
    if (pass->IsWillStart()) {
        if (TitleTimer) TitleTimer->SetText(kWillStart);
        if (clock) clock->Init(season.startUnix, true);
    } else if (pass->IsStarted()) {
        if (TitleTimer) TitleTimer->SetText(kEnding);
        if (clock) clock->Init(season.endUnix, true);
    } else {
        if (TitleTimer) TitleTimer->SetText(kEnded);
        if (clock) {
            // The countdown is stopped before its text is emptied, so that no later tick can fill
            // it again.
            clock->KillCoroutine();
            if (clock->txtTime) clock->txtTime->SetText("");
        }
    }
}

void SeasonPassCTRL::SetBaner() {
    if (const SeasonPassData* season = Definition()) SetPicture(baner.get(), season->SeasonBaner);
}

void SeasonPassCTRL::CheckMaxPoint() {
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    ClockController* clock = clockNextStep.get();
    const SeasonStepUIData* next = pass ? pass->GetNextStep() : nullptr;
    // Cleared first, so it stays 0 on both early returns, where there is nothing to count down to.
    nextStepEndUnix = 0;
    if (!next) {
        if (clock) Show(clock->gameObject(), false);
        if (SeasonProgressCTRL) Show(SeasonProgressCTRL->gameObject(), false);
        return;
    }
    // Here only the clock is hidden, whereas without a next step the progress display goes as
    // well.
    if (pass->IsDayOver(next->Index)) {
        if (clock) Show(clock->gameObject(), false);
        return;
    }
    const int32_t b = pass->GetIndexDayStep(next->Index);
    const int32_t c = pass->SeasonDay();
    // A gap of 0 or 1 day between the next step's day and the current one adds nothing, and each
    // further day adds 86400 seconds: b = 5 and c = 3 give 86400, b = 5 and c = 2 give 172800.
    const int64_t e = b - c >= 2 ? int64_t{b - c - 1} * 86400 : 0;
    const UnixTimeCtrl* now = UnixTimeCtrl::ins;
    // The sum is formed in 64 bits and clamped before it is narrowed, so an extreme value stops at
    // the limit of int32_t instead of wrapping. Without a UnixTimeCtrl the base is 0.
    const int64_t end = (now ? int64_t{now->Now_unix} - now->Now_second : 0) + kStepOpenSecond + e;
    nextStepEndUnix = static_cast<int32_t>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
    if (clock) {
        Show(clock->gameObject(), true);
        clock->Init(nextStepEndUnix, true);
    }
}

bool SeasonPassCTRL::IsDayOver(int32_t _step) const {
    return SeasonPassDataCTRL::Instance && SeasonPassDataCTRL::Instance->IsDayOver(_step);
}

// Counts from the definition and not from the rows, so the result does not depend on which rows
// could be made.
int32_t SeasonPassCTRL::GetMaxSteps() const {
    const SeasonPassData* season = Definition();
    if (!season) return 0;
    int32_t n = 0;
    for (const SeasonDayUIData& day : season->days) n += static_cast<int32_t>(day.steps.size());
    return n;
}

SeasonStepUI* SeasonPassCTRL::GetCurrentStep() const {
    const int32_t step = CurrentStepOfRecord();
    for (const auto& dayRef : SeasonDayUIList)
        if (const SeasonDayUI* day = dayRef.get())
            for (const auto& rowRef : day->stepUIList)
                if (SeasonStepUI* row = rowRef.get(); row && row->data && row->data->Index == step) return row;
    // No row carries the player's step. The fallback is the first row of the first day, which
    // holds the last step of the last day, or null when there are no rows.
    const SeasonDayUI* first = SeasonDayUIList.empty() ? nullptr : SeasonDayUIList.front().get();
    return first && !first->stepUIList.empty() ? first->stepUIList.front().get() : nullptr;
}

// ---- Special prizes -------------------------------------------------------------------------------

void SeasonPassCTRL::GetSpecialPrizes() {
    // The list is rebuilt from nothing, so prizes taken since the last call drop out. A premium
    // cell counts when havePartical is set and it is not yet taken.
    SpecialPrizes.clear();
    for (const auto& dayRef : SeasonDayUIList) {
        const SeasonDayUI* day = dayRef.get();
        if (!day) continue;
        for (const auto& rowRef : day->stepUIList) {
            const SeasonStepUI* row = rowRef.get();
            SeasonPrizeUI* cell = row ? row->parentpremium.get() : nullptr;
            if (cell && cell->data.havePartical && !cell->isTaked()) SpecialPrizes.emplace_back(cell);
        }
    }
    // The rows were walked from the last step to the first; reversed, the earliest step's prize
    // stands at index 0, the order that the look-ups by position and by next index rely on.
    std::reverse(SpecialPrizes.begin(), SpecialPrizes.end());
}

// Returns the first prize whose row position is not above the scroll position: with rows at 0.8,
// 0.5 and 0.2 and the list at 0.6, that is index 1. If none qualifies it is the last prize, and -1
// stands for an empty list.
int32_t SeasonPassCTRL::GetCurrentSpecialPrize() const {
    if (SpecialPrizes.empty()) return -1;
    engine::ui::ScrollRect* scroll = scrollRect.get();
    const float p = scroll ? scroll->verticalNormalizedPosition() : 1;
    for (size_t i = 0; i < SpecialPrizes.size(); ++i) {
        const SeasonPrizeUI* cell = SpecialPrizes[i].get();
        const SeasonStepUI* row = cell ? cell->parentStep.get() : nullptr;
        if (row && row->verticalNormalize <= p) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(SpecialPrizes.size()) - 1;
}

// Stops at the last prize: of 3, index 0 leads to 1 and index 2 stays 2. For an empty list -1
// remains, since 0 < 0 fails.
int32_t SeasonPassCTRL::GetNextSpecialPrize() const {
    const int32_t current = GetCurrentSpecialPrize();
    return current + 1 < static_cast<int32_t>(SpecialPrizes.size()) ? current + 1 : current;
}

void SeasonPassCTRL::ShowSpecial(int32_t position) {
    SeasonPassSpecial* panel = specialCTRL.get();
    if (!panel) return;
    if (SpecialPrizes.empty()) {
        Show(panel->gameObject(), false);
        return;
    }
    // A negative position is raised to 0. The position has to be below the list's size, which both
    // getters keep to.
    const SeasonPrizeUI* cell = SpecialPrizes[static_cast<size_t>(std::max(position, 0))].get();
    if (!cell) return;
    const SeasonStepUI* row = cell->parentStep.get();
    panel->Init(cell->data.prize, row && row->data ? row->data->specialTitle : std::string());
}

void SeasonPassCTRL::SpecialPrizesRefresh() { ShowSpecial(GetCurrentSpecialPrize()); }

void SeasonPassCTRL::CheckNextSpecialPrize() {
    // The list is moved before the look-up, so GetNextSpecialPrize already works from the new
    // position.
    if (engine::ui::ScrollRect* scroll = scrollRect.get())
        scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() - 0.0001f);
    ShowSpecial(GetNextSpecialPrize());
}

// ---- Claims ---------------------------------------------------------------------------------------

void SeasonPassCTRL::TakePrize(int32_t value, SeasonPassPrizeType type) {
    // Records the step in the local user data only; no request is sent here. The list is created
    // on first use, and a step already in it is not added again.
    BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    if (!user) return;
    auto& list = type == SeasonPassPrizeType::Free ? user->userTakenFree : user->userTakenPremium;
    if (!list) list = std::make_shared<std::vector<int32_t>>();
    if (std::find(list->begin(), list->end(), value) == list->end()) list->push_back(value);
}

void SeasonPassCTRL::RequestTakedPrize(int32_t _step, bool _isFree, const Prize& _prize, std::function<void()> _res) {
    // From here on the loading state is on, and both the failed roll and the response have to turn
    // it off.
    PrizeClaim::Loading(true);
    const ChestType chestType = ExtensionMethods::ToEnum(_prize.Data(), ChestType::None, false);
    std::vector<Prize> lines;
    // A prize that stands for a chest is replaced by the prize lines of that chest, while any
    // other prize is rolled as a single line.
    if (chestType == ChestType::None) lines.push_back(_prize);
    else if (DataController::instance) lines = DataController::instance->ChestData->GetChestPrize(chestType);
    // The roll comes before the request, so the prizes that are sent are the same ones the chest
    // opening shows afterwards.
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(lines, chestType);
    if (!rolled) {
        PrizeClaim::Loading(false);
        engine::Log::Error("battlePassTakePrize: the prize of step " + std::to_string(_step) +
                           " cannot be rolled; not sent");
        return;
    }
    engine::Json body = engine::Json::MakeObject();
    body.Set("prizes", PrizeClaim::ToJson(*rolled));
    body.Set("step", _step);
    body.Set("isFree", _isFree);
    body.Set("version", 1);
    engine::Ref<SeasonPassCTRL> self(this);
    // The body was filled from the rolled lines before they are moved into the callback here. The
    // callback copies _prize, because the reference may no longer hold when the response arrives.
    PrizeClaim::Send("battlePassTakePrize", std::move(body),
                     [self, _step, _isFree, _prize, chestType, lines = std::move(*rolled),
                      res = std::move(_res)](const engine::HttpResponse& response) {
                         PrizeClaim::Loading(false);
                         UiCtrl* hub = UiCtrl::ins;
                         // This answer also has status 200, so it is tested before the general
                         // success branch; otherwise the opening would play and res would run for
                         // it too.
                         if (response.status == 200 && response.body == "exists") {
                             if (hub && hub->MsgInfoController) hub->MsgInfoController->Init(kTakedToast);
                             return;
                         }
                         if (response.status == 200) {
                             if (hub && hub->AnimOpenChestController) hub->AnimOpenChestController->Init(chestType, lines);
                             else engine::Log::Error("battlePassTakePrize: no chest opening in the scene");
                             // The caller's callback runs on this path alone, and it does so even
                             // when no chest opening could be shown.
                             if (res) res();
                             return;
                         }
                         MsgCTRL* box = hub ? hub->msgCTRL.get() : nullptr;
                         if (!box) return;
                         // The retry passes through the whole method again, so the prize is rolled
                         // anew, and res is carried along to run once an attempt succeeds.
                         box->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info,
                                   [self, _step, _isFree, _prize, res](bool) {
                                       if (SeasonPassCTRL* s = self.get()) s->RequestTakedPrize(_step, _isFree, _prize, res);
                                   });
                     });
}

}  // namespace game
