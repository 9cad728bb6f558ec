/*
 * Fills the compact progress bar of the trophy road. SetBaseData decides between league and arena
 * mode and collects the steps, then ShowLeague or ShowArena sizes the segments and sets the label,
 * icon and cup picture. Both finish by rebuilding the full page with RoadTrophy::Init(false), and
 * CheckAlarm has to follow that, because it looks for claimable prizes in the page's blocks rather
 * than in the tables.
 */
#include "progression/RoadTrophyPreview.h"

#include <optional>
#include <string>

#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/ParametrGeneric.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PictureLoader.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaStep.h"
#include "progression/ArenaStepPreview.h"
#include "progression/LeagueContent.h"
#include "progression/LeagueStep.h"
#include "progression/NodeArenaData.h"
#include "progression/RoadTrophy.h"
#include "progression/StepRewardArena.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/PrizeHandler.h"

namespace game {

namespace {

RoadTrophy* Road() { return UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr; }

const ArenaData* ArenaRoad() {
    const DataController* hub = DataController::instance;
    return hub && hub->ArenaData ? hub->ArenaData->Data.get() : nullptr;
}

const DSOUi* Designer() {
    const DataController* hub = DataController::instance;
    return hub ? hub->CoreDataUi.get() : nullptr;
}

}  // namespace

RoadTrophyPreview::RoadTrophyPreview() = default;
// Defined here, where PrizeHandler is a complete type, as deleting the object held by prizeHandler
// requires.
RoadTrophyPreview::~RoadTrophyPreview() = default;

void RoadTrophyPreview::Init() {
    SetBaseData();
    if (isLeague)
        ShowLeague();
    else
        ShowArena();
    CheckAlarm();
}

void RoadTrophyPreview::SetBaseData() {
    const ArenaData* road = ArenaRoad();
    if (!road || road->ArenaStepCollection.empty()) return;
    const std::vector<ArenaStepData>& arenas = road->ArenaStepCollection;

    const ArenaStepData& last = arenas.back();
    // The road ends at the last step of the last arena, or at that arena's own cup threshold when
    // it has no steps.
    const int32_t roadEnd = last.Step.empty() ? last.NeedCup : last.Step.back().NeedCup;
    const int32_t best = Authorization::Instance ? Authorization::Instance->user.Arena.MaxCup : 0;
    const int64_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    // League mode depends on the best cup count ever reached, not the current one, so losing cups
    // afterwards does not bring the arena bar back. Once the season's end is reached the arena bar
    // returns.
    isLeague = best == roadEnd && now < RoadTrophy::GetEndTimeSeasion();
    if (isLeague) {
        const RoadTrophy* trophy = Road();
        const int32_t league = trophy && trophy->Seasion && trophy->Seasion->League >= 2 ? trophy->Seasion->League : 1;
        baseDataLeague = RoadTrophy::GetLeague(league).StepDataCollection;
        CurrentLeague = league;
    }

    const int32_t cups = TopBarCups();
    size_t current = 0;
    // Searches from the last arena down for the first one the player's cups reach. With thresholds
    // 0, 300 and 600 and 450 cups it picks the second, and TotalNeedCup becomes 600. If none is
    // reached, the first arena is used.
    for (size_t i = arenas.size(); i-- > 0;)
        if (arenas[i].NeedCup <= cups) {
            current = i;
            break;
        }
    baseData = arenas[current];
    CurrentArena = baseData.Index;
    if (current + 1 < arenas.size())
        TotalNeedCup = static_cast<float>(arenas[current + 1].NeedCup);
    else
        TotalNeedCup = static_cast<float>(baseData.Step.empty() ? baseData.NeedCup : baseData.Step.back().NeedCup);
}

float RoadTrophyPreview::BarWidth() const { return navbar ? navbar->rect().width : 0.0f; }

// Leaves exactly `count` entries, which lets the callers index by position. Too many segments
// means all are destroyed and made anew; too few means the missing ones are appended.
void RoadTrophyPreview::Segments(size_t count) {
    if (count < arenaStepPreviewCollection.size()) {
        for (const engine::Ref<ArenaStepPreview>& segment : arenaStepPreviewCollection)
            if (segment) engine::Destroy(segment->gameObject());
        arenaStepPreviewCollection.clear();
    }
    engine::Transform* parent = navbar ? &navbar->transform() : &transform();
    while (arenaStepPreviewCollection.size() < count) {
        engine::GameObject* made = arenaStepPreview.valid() ? arenaStepPreview.Instantiate(parent)
                                                            : gameObject()->scene()->CreateObject("ArenaStepPreview", parent);
        ArenaStepPreview* segment = nullptr;
        if (made) segment = made->GetComponent<ArenaStepPreview>() ? made->GetComponent<ArenaStepPreview>()
                                                                   : made->AddComponent<ArenaStepPreview>();
        // A failed creation is stored as an empty entry: the size still grows, so the loop ends,
        // and callers test each entry before using it.
        arenaStepPreviewCollection.emplace_back(segment);
    }
}

void RoadTrophyPreview::SetLabel(const char* entry, const std::string& iconPath) {
    if (engine::ui::LocalizeStringEvent* label = txtNameArena.get())
        label->SetEntry("UI", entry, {std::to_string(CurrentArena)});
    if (!icon) return;
    if (iconPath.empty()) {
        icon->SetSprite(nullptr);
    } else if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
        // The picture can arrive after the bar is gone, so the callback holds a reference and
        // checks it again instead of keeping a raw pointer.
        loader->LoadSprite(iconPath, [target = icon](engine::SpritePtr sprite) {
            if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
        });
    }
}

void RoadTrophyPreview::ShowLeague() {
    const size_t n = baseDataLeague.size();
    const float width = BarWidth();
    const RoadTrophy* trophy = Road();
    const int32_t step = trophy && trophy->Seasion ? trophy->Seasion->Step : 0;
    const int32_t first = n > 0 ? baseDataLeague.front().Index : 0;
    Segments(n);
    // A segment is filled when its step has been reached. If the league's first step is 11 and the
    // player stands on 13, the difference is 2 and segments 0, 1 and 2 are filled. Without a
    // season the step is 0, which fills none here.
    for (size_t i = 0; i < n; ++i)
        if (ArenaStepPreview* segment = arenaStepPreviewCollection[i].get())
            segment->Init(step - first >= static_cast<int32_t>(i), static_cast<int32_t>(n), width);

    std::string iconPath;
    if (const DSOUi* dso = Designer())
        for (const CoreLeagueData& record : dso->CoreLeagueData)
            if (record.Index == CurrentLeague) {
                iconPath = record.Icon;
                break;
            }
    SetLabel("LeagueArguments", iconPath);
    if (imgCup && imgCup->sprite() != cupLeague) imgCup->SetSprite(cupLeague);
    // The icon was looked up with the number from SetBaseData, where a league below 2 counts as 1;
    // from here on the season's own number is kept.
    CurrentLeague = trophy && trophy->Seasion ? trophy->Seasion->League : CurrentLeague;
    if (RoadTrophy* road = Road()) road->Init(false);
}

void RoadTrophyPreview::ShowArena() {
    const std::vector<NodeArenaStep>& steps = baseData.Step;
    const size_t m = steps.size();
    const float width = BarWidth();
    const int32_t total = static_cast<int32_t>(TotalNeedCup) - baseData.NeedCup;
    // The steps split the arena into one more segment than there are steps. An arena from 300 to
    // 600 with steps at 400 and 500 gives three segments of 100 out of 300. In the last arena
    // TotalNeedCup equals the last step, so the final segment covers 0 cups.
    Segments(m + 1);
    for (size_t i = 0; i <= m; ++i) {
        const int32_t start = i == 0 ? baseData.NeedCup : steps[i - 1].NeedCup;
        const int32_t end = i < m ? steps[i].NeedCup : static_cast<int32_t>(TotalNeedCup);
        if (ArenaStepPreview* segment = arenaStepPreviewCollection[i].get())
            segment->Init(end - start, end, static_cast<float>(total), width);
    }

    std::string iconPath;
    if (const DSOUi* dso = Designer())
        for (const CoreArenaData& record : dso->CoreArenaData)
            if (record.Index == CurrentArena) {
                iconPath = record.Icon;
                break;
            }
    SetLabel("ArenaArguments", iconPath);
    if (imgCup && imgCup->sprite() != cupArena) imgCup->SetSprite(cupArena);
    ShowPrize();
    if (RoadTrophy* road = Road()) road->Init(false);
    CheckAlarm();
}

void RoadTrophyPreview::ShowPrize() {
    engine::GameObject* pivot = prizePivot.get();
    if (!pivot) return;
    engine::Transform& parent = pivot->transform();
    // Old prize objects go first, counting down so that a removal cannot shift the children still
    // to be visited.
    for (int i = parent.childCount(); i-- > 0;)
        if (engine::Transform* child = parent.GetChild(i)) engine::Destroy(child->gameObject());
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    for (const NodeArenaStep& step : baseData.Step)
        for (const Prize& prize : step.PrizeCollection) {
            if (prize.Type() != PrizeType::card) continue;
            const UnitName unit = EnumText::FindMember<UnitName>(prize.Data()).value_or(UnitName::None);
            // Cards the player already owns are passed over, and the first one left is the single
            // prize shown. Without a user record the first card is taken.
            if (user && user->CheckMyUnits(unit)) continue;
            prizeHandler = std::make_unique<PrizeHandler>();
            prizeHandler->InitPrize({prize}, &parent);
            return;
        }
}

// Asks the blocks of the road page, so the answer is false until that page has been built once.
bool RoadTrophyPreview::HasPrizeLeague() const {
    const RoadTrophy* road = Road();
    if (!road) return false;
    for (const engine::Ref<LeagueContent>& block : road->leagueStepCollection)
        if (block)
            for (const engine::Ref<LeagueStep>& step : block->leagueStepCollection)
                if (step && step->CanTake()) return true;
    return false;
}

bool RoadTrophyPreview::HasPrizeArena() const {
    const RoadTrophy* road = Road();
    if (!road) return false;
    for (const engine::Ref<ArenaStep>& block : road->arenaStepCollection)
        if (block)
            for (const engine::Ref<StepRewardArena>& step : block->stepRewardArenaCollection)
                if (step && step->CanTake()) return true;
    return false;
}

// Tells whether a flag walk is waiting: a saved step of 4 and a season step of 6 give true, until
// ShowLeagueStep stores the new place. Only the step is compared, not the league, and a missing or
// unreadable saved place gives false.
bool RoadTrophyPreview::CanAnim() const {
    const RoadTrophy* road = Road();
    if (!road || !road->Seasion || !engine::PlayerPrefs::HasKey(KEY_ENDSHOWLEAGUESTATE)) return false;
    ParametrGeneric<int32_t, int32_t> saved;
    std::optional<engine::Json> tree = engine::Json::Parse(engine::PlayerPrefs::GetString(KEY_ENDSHOWLEAGUESTATE));
    if (!tree) return false;
    saved.FromStored(JsonNode(*tree));
    return road->Seasion->Step != saved.GetData();
}

void RoadTrophyPreview::CheckAlarm() {
    engine::GameObject* alarm = alarmNewPeize.get();
    if (!alarm) return;
    // A claimable league step, a claimable arena reward or a waiting flag walk is enough to light
    // the badge.
    const bool show = HasPrizeLeague() || HasPrizeArena() || CanAnim();
    if (alarm->activeSelf() != show) alarm->SetActive(show);
}

}  // namespace game
