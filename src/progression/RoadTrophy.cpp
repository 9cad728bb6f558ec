/*
 * Builds the trophy road page from the arena and league tables and keeps the player's season
 * record. Init binds the blocks first, then places the flags, badges and scroll position, because
 * those steps search the finished blocks. The season record comes in through SetSeasion and the
 * two season-pass setters, which update it in place. The league place last shown is kept in
 * PlayerPrefs: ShowLeagueStep compares it with the season and, on a difference, starts the
 * coroutine that walks the league flag to the new step.
 */
#include "progression/RoadTrophy.h"

#include <algorithm>
#include <cstdint>

#include "backend/OrvexBackEnd.h"
#include "battle/actors/AUDGanerate.h"
#include "data/ParametrGeneric.h"
#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "progression/ArenaLeagueStep.h"
#include "progression/LeagueContent.h"
#include "progression/LeagueStep.h"
#include "progression/RoadTrophyPreview.h"
#include "progression/StepRewardArena.h"
#include "progression/WelcomeLeague.h"
#include "shell/Page.h"
#include "shell/ScrollToTarget.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaStep.h"
#include "progression/LeagueStatus.h"
#include "progression/NodeArenaData.h"
#include "progression/RemoteLeague.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {
// The arena league step count of a player who has walked the whole arena road.
constexpr int32_t kLastArenaLeagueStep = 63;
}  // namespace

// These three build a fresh RemoteLeague on each call, so a changed configuration counts from the
// next call on. Without a configuration all three give 0.
int64_t RoadTrophy::GetTimeStartSeasion() { return RemoteLeague::FromConfig().StartUnix; }
int64_t RoadTrophy::GetEndTimeSeasion() { return RemoteLeague::FromConfig().EndUnix(); }
int64_t RoadTrophy::GetTimeNextSeasion() { return RemoteLeague::FromConfig().NextSeasionUnix; }

// With the key gone, the next ShowLeagueStep finds no saved place, so it stores the current one
// and starts no walk.
void RoadTrophy::ResetLeague() { engine::PlayerPrefs::DeleteKey(KEY_ENDSHOWLEAGUESTATE); }

bool RoadTrophy::Visible() const { return gameObject() && gameObject()->activeInHierarchy(); }

// The fitter is switched off and on between two forced canvas updates: the first settles the
// blocks, the toggle makes the fitter measure them again, and the second applies the new size.
// Scrolling relies on the positions this leaves behind.
void RoadTrophy::LayoutPass() {
    engine::ui::Canvas::ForceUpdateCanvases();
    if (engine::ui::ContentSizeFitter* fitter = ContentSizeFitter.get()) {
        fitter->setEnabled(false);
        fitter->setEnabled(true);
    }
    engine::ui::Canvas::ForceUpdateCanvases();
}

// The reset covers the time before the start as well as the gap after the end. With start 1000, a
// length of one day (end 87400) and next season 90000, a clock of 500 or 88000 resets the place,
// while 50000 (in season) and 90001 (past the next start) leave it alone.
void RoadTrophy::HandelOutTimeSeasion() {
    const int64_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    const bool inSeason = GetTimeStartSeasion() <= now && now <= GetEndTimeSeasion();
    if (!inSeason && now <= GetTimeNextSeasion() && CanOpen() && Seasion) Seasion->SetStepDefult();
}

void RoadTrophy::Init(bool isScroll) {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    // The page has to be active before the build, because Visible() near the end decides whether
    // the scroll and the flag walk may run at all.
    if (isScroll) {
        gameObject()->SetActive(true);
        if (UiCtrl::ins) UiCtrl::ins->SetActiveSafeArea(false, this);
    }
    // Runs before ShowLeagueStep below, so that a reset place is the one compared with the saved
    // place and then stored.
    HandelOutTimeSeasion();

    const DataController* hub = DataController::instance;
    const ArenaData* road = hub && hub->ArenaData ? hub->ArenaData->Data.get() : nullptr;
    engine::Scene* scene = gameObject()->scene();

    // Arena road: each block takes the next run of arena league steps, as many as its reward steps.
    if (road) {
        engine::Transform* parent = parentArenaStep ? &parentArenaStep->transform() : &transform();
        const std::vector<ArenaStepData>& arenas = road->ArenaStepCollection;
        const std::vector<NodeArenaLeagueStep>& leagueSteps = road->NodeArenaLeagueStep;
        if (arenaStepCollection.size() < arenas.size()) arenaStepCollection.resize(arenas.size());
        // This index runs on across all blocks and is not reset per arena. If two blocks have 3
        // and 4 reward steps, the first takes league steps 0 to 2 and the second 3 to 6.
        size_t next = 0;
        for (size_t i = 0; i < arenas.size(); ++i) {
            if (!arenaStepCollection[i]) {
                engine::GameObject* block = ref_ArenaStep.valid() ? ref_ArenaStep.Instantiate(parent)
                                                                  : scene->CreateObject("ArenaStep", parent);
                if (!block) continue;
                ArenaStep* step = block->GetComponent<ArenaStep>();
                arenaStepCollection[i] = step ? step : block->AddComponent<ArenaStep>();
            }
            ArenaStep& block = *arenaStepCollection[i];
            // The block is bound to its arena first, since the step count asked for next belongs
            // to that arena; the second Init then hands over the league steps.
            block.Init(arenas[i]);
            // A negative count is raised to 0 before the cast, because as a size_t it would become
            // a huge vector length.
            const size_t n = static_cast<size_t>(std::max(0, block.GetCountStep()));
            // The share has one slot for each reward step even when the league steps run out. With
            // 5 league steps left for a block of 7, its last two slots stay empty.
            std::vector<std::optional<NodeArenaLeagueStep>> share(n);
            for (size_t k = 0; k < n; ++k, ++next)
                if (next < leagueSteps.size()) share[k] = leagueSteps[next];
            block.Init(share);
        }
    }
    LayoutPass();

    // League road.
    const LeagueData* leagues = hub && hub->LeagueData ? hub->LeagueData->Data.get() : nullptr;
    const size_t leagueCount = leagues ? leagues->NodeLeagueData.size() : 0;
    engine::Transform* leagueParent = parentLeague ? &parentLeague->transform() : &transform();
    if (leagueStepCollection.size() < leagueCount) leagueStepCollection.resize(leagueCount);
    for (size_t p = 0; p < leagueCount; ++p) {
        if (!leagueStepCollection[p]) {
            engine::GameObject* block = ref_LeagueContent.valid() ? ref_LeagueContent.Instantiate(leagueParent)
                                                                  : scene->CreateObject("LeagueContent", leagueParent);
            if (!block) continue;
            LeagueContent* content = block->GetComponent<LeagueContent>();
            leagueStepCollection[p] = content ? content : block->AddComponent<LeagueContent>();
        }
        // Leagues are numbered from 1 while the blocks are stored from 0, so block 0 shows league
        // 1. GetLeagueStep(league, step) depends on the same offset.
        leagueStepCollection[p]->Init(GetLeague(static_cast<int32_t>(p) + 1), false);
    }
    // The first active step takes the flag, and league blocks are searched before arena blocks.
    // The inner break leaves only one block, so `placed` is what keeps later blocks, and the whole
    // arena search, from moving the flag again. Without an active step the flag is hidden.
    if (engine::GameObject* flag = flagLeague.get()) {
        flag->SetActive(true);
        bool placed = false;
        for (const engine::Ref<LeagueContent>& block : leagueStepCollection) {
            if (!block || placed) continue;
            for (const engine::Ref<LeagueStep>& step : block->leagueStepCollection)
                if (step && step->IsActive) {
                    step->SetFlag(*flag, 0.8f);
                    placed = true;
                    break;
                }
        }
        for (const engine::Ref<ArenaStep>& block : arenaStepCollection) {
            if (!block || placed) continue;
            for (const engine::Ref<ArenaLeagueStep>& step : block->ArenaLeagueStepCollection)
                if (step && step->IsActive) {
                    step->SetFlag(*flag, 0.8f);
                    placed = true;
                    break;
                }
        }
        if (!placed) flag->SetActive(false);
    }

    if (LeagueStatus) LeagueStatus->Init(Seasion ? Seasion->Point : 0);
    // The league blocks and the status item were filled after the first pass, so the layout is
    // settled again before anything scrolls to them.
    LayoutPass();

    // Badges.
    bool leagueClaim = false, arenaClaim = false;
    for (const engine::Ref<LeagueContent>& block : leagueStepCollection)
        if (block)
            for (const engine::Ref<LeagueStep>& step : block->leagueStepCollection) leagueClaim |= step && step->CanTake();
    // The arena badge depends on the reward steps of the blocks; the arena league steps in the
    // same blocks are not asked.
    for (const engine::Ref<ArenaStep>& block : arenaStepCollection)
        if (block)
            for (const engine::Ref<StepRewardArena>& step : block->stepRewardArenaCollection)
                arenaClaim |= step && step->CanTake();
    if (AlarmLeague) AlarmLeague->SetActive(leagueClaim);
    if (AlarmArena) AlarmArena->SetActive(arenaClaim);

    // Cup flag.
    if (engine::GameObject* item = GetCurrentItem(); item && flagCup) {
        if (txtFlagCup) txtFlagCup->SetText(std::to_string(TopBarCups()));
        // GetCurrentItem returns the object of either a whole arena block or a single reward step,
        // so the component found on it decides which SetFlag is called.
        if (ArenaStep* block = item->GetComponent<ArenaStep>()) block->SetFlag(*flagCup);
        else if (StepRewardArena* step = item->GetComponent<StepRewardArena>()) step->SetFlag(*flagCup);
    }

    // A hidden page is still fully built, which lets RoadTrophyPreview ask its blocks for
    // claimable prizes. Since isFirst is untouched here, the delayed first scroll is kept for the
    // first build that is visible.
    if (!Visible()) return;
    if (isFirst) {
        isFirst = false;
        StartCoroutine(Delay());
        return;
    }
    // ShowLeagueStep stands first in the condition so that a plain refresh can start the flag walk
    // too. The arena scroll runs only when no walk began, because the walk does its own scrolling.
    if (!ShowLeagueStep() && isScroll) Scroll(true);
}

// The page is hidden before the bar is refreshed: the bar's Init can call this page's Init(false),
// which then stops at its visibility check and neither scrolls nor starts a walk.
void RoadTrophy::DeActive() {
    gameObject()->SetActive(false);
    if (UiCtrl::ins) {
        UiCtrl::ins->SetActiveSafeArea(true, this);
        if (game::RoadTrophyPreview* bar = UiCtrl::ins->RoadTrophyPreview.get()) bar->Init();
    }
}

// Replaces the immediate scroll on the first visible build. The page can be closed during the
// waits, so visibility is checked again before the info page opens, and the stored key keeps that
// page from opening a second time.
engine::Routine RoadTrophy::Delay() {
    co_await engine::WaitForSeconds(0.5f);
    if (!ShowLeagueStep()) Scroll(true);
    co_await engine::WaitForSeconds(0.8f);
    if (Visible() && engine::PlayerPrefs::GetInt(KEY_ISSHOWLEAGUE, 0) != 1) {
        if (Page* page = infoLeague ? infoLeague->GetComponent<Page>() : nullptr) page->Init();
        engine::PlayerPrefs::SetInt(KEY_ISSHOWLEAGUE, 1);
        engine::PlayerPrefs::Save();
    }
}

// Both tables are flat lists that are scanned on each call. The first entry with a matching index
// is taken, while steps are collected from the whole step list. A number without an entry still
// gets its steps, and without a table the result is a default League.
League RoadTrophy::GetLeague(int32_t league) {
    League result;
    const DataController* hub = DataController::instance;
    const LeagueData* table = hub && hub->LeagueData ? hub->LeagueData->Data.get() : nullptr;
    if (!table) return result;
    for (const NodeLeagueData& entry : table->NodeLeagueData)
        if (entry.Index == league) {
            result.SetLeagueData(entry);
            break;
        }
    for (const NodeLeagueStep& step : table->NodeLeagueStep)
        if (step.League == league) result.AddToStepData(step);
    return result;
}

// Goes through the road in order and asks each block before its own reward steps, so the first
// match wins.
engine::GameObject* RoadTrophy::GetCurrentItem() const {
    for (const engine::Ref<ArenaStep>& block : arenaStepCollection) {
        if (!block) continue;
        if (block->IsCurrentStep()) return block->gameObject();
        for (const engine::Ref<StepRewardArena>& step : block->stepRewardArenaCollection)
            if (step && step->IsCurrentStep()) return step->gameObject();
    }
    return nullptr;
}

LeagueStep* RoadTrophy::GetLeagueStep(int32_t league, int32_t step) const {
    // For league 0 the subtraction gives -1 and the cast a huge number, so the range check on the
    // next line has to come before any use of it. The step itself is matched by its Index, not by
    // its position in the block.
    const size_t at = static_cast<size_t>(league - 1);
    if (league < 1 || at >= leagueStepCollection.size() || !leagueStepCollection[at]) return nullptr;
    for (const engine::Ref<LeagueStep>& item : leagueStepCollection[at]->leagueStepCollection)
        if (item && item->nodeLeagueStep.Index == step) return item.get();
    return nullptr;
}

// Searches all leagues in order and returns the first step with this Index. AnimationCupLeague
// moves from league to league by step number alone, so it relies on a number naming one step
// across the whole road.
LeagueStep* RoadTrophy::GetLeagueStep(int32_t step) const {
    for (const engine::Ref<LeagueContent>& block : leagueStepCollection)
        if (block)
            for (const engine::Ref<LeagueStep>& item : block->leagueStepCollection)
                if (item && item->nodeLeagueStep.Index == step) return item.get();
    return nullptr;
}

ArenaLeagueStep* RoadTrophy::GetArenaLeagueStep(int32_t step) const {
    for (const engine::Ref<ArenaStep>& block : arenaStepCollection)
        if (block)
            for (const engine::Ref<ArenaLeagueStep>& item : block->ArenaLeagueStepCollection)
                if (item && item->nodeLeagueStep.Index == step) return item.get();
    return nullptr;
}

// The item's height is turned into a share of the camera view, and it counts as visible from the
// top of the bottom bar up to the top edge. In a view of 2000 starting at 0 with a bar of 200, the
// limit is 0.1: an item at 1000 (0.5) is visible, one at 100 (0.05) is not. An empty view is
// rejected before the division.
bool RoadTrophy::IsVisibleToUI(const engine::Transform& item) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Rect view = camera->ViewRect();
    if (view.height <= 0) return false;
    if (!IncValueBottom) IncValueBottom = DownPage ? DownPage->rect().height / view.height : 0.0f;
    const float y = (item.position().y - view.y) / view.height;
    return *IncValueBottom <= y && y <= 1.0f;
}

bool RoadTrophy::ShowLeagueStep() {
    if (!engine::PlayerPrefs::HasKey(KEY_ENDSHOWLEAGUESTATE)) {
        SaveStepLeague();
        return false;
    }
    ParametrGeneric<int32_t, int32_t> saved;
    if (std::optional<engine::Json> tree = engine::Json::Parse(engine::PlayerPrefs::GetString(KEY_ENDSHOWLEAGUESTATE)))
        saved.FromStored(JsonNode(*tree));
    // A stored 0 counts as 1 for both parts, so a saved (0, 0) is looked up as league 1, step 1.
    const int32_t league = saved.GetKey() == 0 ? 1 : saved.GetKey();
    const int32_t step = saved.GetData() == 0 ? 1 : saved.GetData();
    // Init may already have put the flag on the active step; this moves it back to the saved
    // place, where the walk has to begin.
    if (LeagueStep* item = GetLeagueStep(league, step); item && flagLeague) item->SetFlag(*flagLeague, 0.8f);
    const int32_t currentLeague = Seasion ? Seasion->League : 1;
    const int32_t currentStep = Seasion ? Seasion->Step : 1;
    if (league == currentLeague && step == currentStep) return false;
    // A walk still running is stopped first, otherwise two coroutines would move the same flag.
    if (animtionCup) StopCoroutine(animtionCup);
    animtionCup = StartCoroutine(AnimationCupLeague(step));
    // The new place is saved when the walk starts, not when it ends. The coroutine already has the
    // old step as its argument, and a refresh during the walk finds equal places and does not
    // start it again. From saved (1, 4) to season (1, 6), the walk starts at 4 while (1, 6) is
    // stored.
    SaveStepLeague();
    return true;
}

void RoadTrophy::SaveStepLeague() {
    if (!CanOpen()) return;
    const ParametrGeneric<int32_t, int32_t> place(Seasion ? Seasion->League : 1, Seasion ? Seasion->Step : 1);
    // The league is the key and the step the data. ShowLeagueStep and RoadTrophyPreview::CanAnim
    // read the pair back in this order, so all three must change together.
    engine::PlayerPrefs::SetString(KEY_ENDSHOWLEAGUESTATE, place.ToStored().Dump());
    engine::PlayerPrefs::Save();
}

// Moves the flag one step per turn, up or down, scrolling along with it. From step 4 to 6 it stops
// on 4, 5 and 6 with a wait after each. A step that cannot be found ends the walk after one more
// wait.
engine::Routine RoadTrophy::AnimationCupLeague(int32_t step) {
    int32_t s = step;
    engine::GameObject* flag = flagLeague.get();
    if (!flag) co_return;
    if (LeagueStep* first = GetLeagueStep(s)) first->SetFlag(*flag, 0.0f);
    co_await engine::WaitForEndOfFrame();
    // The float literal matters: 0.0f selects the overload with a duration, while a plain 0 would
    // select the one with a distance.
    Scroll(flagLeague.get(), 0.0f);
    const float d = DataController::instance && DataController::instance->CoreDataUi
                        ? DataController::instance->CoreDataUi->DurationScroll
                        : 0.5f;
    bool ended = false;
    while (true) {
        if (LeagueStep* item = GetLeagueStep(s); item && flagLeague) {
            item->SetFlag(*flagLeague, 0.8f);
            Scroll(item->gameObject());
        } else {
            ended = true;
        }
        co_await engine::WaitForSeconds(d);
        if (ended) break;
        // The target is read again on each turn, so a season answer that arrives during the walk
        // changes where it ends.
        const int32_t target = Seasion ? Seasion->Step : 1;
        if (s == target) break;
        s += s < target ? 1 : -1;
    }
}

void RoadTrophy::ClickLeague() {
    for (const engine::Ref<ArenaStep>& block : arenaStepCollection)
        if (block)
            for (const engine::Ref<ArenaLeagueStep>& item : block->ArenaLeagueStepCollection)
                if (item && item->CanTake()) return Scroll(item->gameObject());
    for (const engine::Ref<LeagueContent>& block : leagueStepCollection)
        if (block)
            for (const engine::Ref<LeagueStep>& item : block->leagueStepCollection)
                if (item && item->CanTake()) return Scroll(item->gameObject());
    // A true result means a walk has started, and it scrolls by itself.
    if (ShowLeagueStep()) return;
    if (!Seasion || Seasion->Step == 0) {
        if (LeagueStatus) ScrollInTop(LeagueStatus->gameObject());
    } else {
        ScrollOnLeague();
    }
}

void RoadTrophy::ScrollOnArena() {
    if (engine::GameObject* flag = flagCup.get()) Scroll(flag);
}

void RoadTrophy::ScrollOnLeague() {
    for (const engine::Ref<LeagueContent>& block : leagueStepCollection)
        if (block)
            for (const engine::Ref<LeagueStep>& item : block->leagueStepCollection)
                if (item && item->IsActive) return Scroll(item->gameObject());
}

// Calls the button's own handlers, so code and a tap take the same path. A pointer to a type other
// than GameObject converts to bool and would end up in this overload.
void RoadTrophy::Scroll(bool isScrollOnArena) {
    const engine::ui::Button* button = isScrollOnArena ? btnScrollArena.get() : btnScrollLeague.get();
    if (button) button->onClick.Invoke();
}

void RoadTrophy::Scroll(engine::GameObject* obj) { Scroll(obj, 0); }

void RoadTrophy::Scroll(engine::GameObject* obj, int incDistance) {
    if (obj && ScrollToTarget) ScrollToTarget->Init(obj, incDistance);
}

void RoadTrophy::Scroll(engine::GameObject* obj, float duration) {
    if (obj && ScrollToTarget) ScrollToTarget->Init(obj, duration);
}

void RoadTrophy::ScrollInTop(engine::GameObject* obj) {
    if (obj && ScrollToTarget) ScrollToTarget->ScrollInTop(obj, 0);
}

void RoadTrophy::SetSeasion(const JsonNode& json) {
    // The order of these checks matters: the null test protects the dereference of Raw() on the
    // next line.
    if (json.IsNull()) return;
    if (json.Raw()->IsString() && (json.Text().empty() || json.Text() == "notRegister")) return;
    if (json.IsObject() && json.Count() == 0) return;
    // An existing record is refilled rather than replaced, so those who share the pointer see the
    // new season.
    if (!Seasion) Seasion = std::make_shared<SeasionProfile>();
    Seasion->InitWithJson(json);
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (user && user->Arena.CurrentLeagueSteps == kLastArenaLeagueStep && Seasion->Step == 0) Seasion->SetStepDefult();
    if (UiCtrl::ins && UiCtrl::ins->welcomeLeague) UiCtrl::ins->welcomeLeague->Init();
}

bool RoadTrophy::IsStartSeasion() {
    const int32_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    return now >= GetTimeStartSeasion();
}

bool RoadTrophy::CanOpen() { return Authorization::Instance && Authorization::Instance->user.Arena.IsEndLeagueSteps; }

void RoadTrophy::OpenLeague() {
    if (!IsStartSeasion() || !CanOpen()) return;
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) return;
    UiCtrl* ui = UiCtrl::ins;
    // The loading state begins before the request, and the callback ends it before looking at the
    // answer, so failed and refused requests clear it too.
    if (ui) ui->StartLoading();
    engine::Json body = engine::Json::MakeObject();
    body.Set("arenaType", 1);
    backend->RunPublicFunctinBackground(
        "openLeagueV2", std::move(body), [self = engine::Ref<RoadTrophy>(this)](const engine::HttpResponse& answer) {
            if (UiCtrl::ins) UiCtrl::ins->EndLoading();
            RoadTrophy* road = self.get();
            if (!road || answer.status != 200) return;
            // The two refusals come as bare words instead of JSON, so they are compared before the
            // body is parsed.
            if (answer.body == "isLeagueStarted") {
                engine::Log::Debug("قبلا شروع شده");
                return;
            }
            if (answer.body == "notYet") {
                engine::Log::Debug("هنوز شرایط ثبت نام در لیگ را ندارید");
                return;
            }
            std::optional<engine::Json> tree = engine::Json::Parse(answer.body);
            if (!tree) {
                engine::Log::Warning("RoadTrophy: the league answer is not JSON");
                return;
            }
            // SetSeasion ends with the welcome page check.
            road->SetSeasion(JsonNode(*tree)["dataSeasion"]);
        });
}

void RoadTrophy::ChangeScroll() {
    engine::ui::RectTransform* item = statusLeague.get();
    engine::GameObject* docked = statuLeagueOnDownPage.get();
    if (!item || !docked) return;
    if (!valueLeague) valueLeague = item->rect().height;
    const float h = *valueLeague;
    const float y = item->transform().position().y;
    const float b = DownPage ? DownPage->rect().height : 0.0f;
    // With an item height of 200 and a bar of 300 this is y - 100 - 100 < 0, so the docked copy
    // shows once the item's position falls below 200. Without a bar the last term becomes +50 and
    // the limit is 50.
    const bool show = y - h * 0.5f + (b - 100.0f) * -0.5f < 0;
    if (show == docked->activeSelf()) return;
    docked->SetActive(show);
    if (show && LeagueStatusOnDownPage) LeagueStatusOnDownPage->Init(Seasion ? Seasion->Point : 0);
}

void RoadTrophy::SetBattlePassPoint(const JsonNode& json) {
    if (!Seasion) Seasion = std::make_shared<SeasionProfile>();
    auto pass = std::make_shared<BattelePassUser>(json);
    // An existing pass record keeps its identity and its other fields; only the two values are
    // taken from the parsed one.
    if (Seasion->BattelePass) {
        Seasion->BattelePass->point = pass->point;
        Seasion->BattelePass->currentStep = pass->currentStep;
    } else {
        Seasion->BattelePass = std::move(pass);
    }
}

void RoadTrophy::SetBattlePass(const JsonNode& json) {
    // Checked before anything is created, so a text answer cannot leave an empty season or pass
    // record behind.
    if (!json.IsObject()) {
        engine::Log::Warning("RoadTrophy: the season-pass answer is no record; the record is kept");
        return;
    }
    if (!Seasion) Seasion = std::make_shared<SeasionProfile>();
    if (!Seasion->BattelePass) Seasion->BattelePass = std::make_shared<BattelePassUser>();
    Seasion->BattelePass->Clone(BattelePassUser(json));
}

}  // namespace game
