/*
 * Draws one league block: it turns the league's steps into LeagueStep items, then fills the header
 * from the designer record and the step count. Items are kept in leagueStepCollection and filled
 * again on a later Init, so objects are created just for slots still empty. The header icon comes
 * later, through the picture loader.
 */
#include "progression/LeagueContent.h"

#include <string>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/LeagueStep.h"

namespace game {

void LeagueContent::Init(const game::League& league, bool isSmall) {
    League = league;
    const std::vector<NodeLeagueStep>& steps = League.StepDataCollection;
    engine::Transform* parent = parentStep ? &parentStep->transform() : &transform();
    size_t n = 0;
    // Walks the steps backwards while n counts up, so the highest step gets the first item. With
    // three steps, k = 2, 1, 0 fills items 0, 1, 2 with the numbers 3, 2, 1.
    for (size_t k = steps.size(); k-- > 0; ++n) {
        if (leagueStepCollection.size() <= n) leagueStepCollection.resize(n + 1);
        if (!leagueStepCollection[n]) {
            engine::GameObject* made = ref_LeagueStep.valid() ? ref_LeagueStep.Instantiate(parent)
                                                              : gameObject()->scene()->CreateObject("LeagueStep", parent);
            // The slot stays empty and a later Init tries it again; n still moves on, so the step
            // count in the header stays right.
            if (!made) continue;
            LeagueStep* item = made->GetComponent<LeagueStep>();
            leagueStepCollection[n] = item ? item : made->AddComponent<LeagueStep>();
        }
        leagueStepCollection[n]->Init(steps[k], static_cast<int32_t>(k + 1), isSmall);
    }

    // The designer list holds leagues 1, 2, ... in order; a league past its end has no header.
    if (!CoreLeagueData && DataController::instance && DataController::instance->CoreDataUi) {
        const auto& list = DataController::instance->CoreDataUi->CoreLeagueData;
        const int32_t at = League.LeagueData.Index - 1;
        if (at >= 0 && at < static_cast<int32_t>(list.size())) CoreLeagueData = list[static_cast<size_t>(at)];
    }
    if (CoreLeagueData) {
        if (txtName) txtName->SetText(CoreLeagueData->Name);
        if (engine::PictureLoader* loader = engine::PictureLoader::Current(); loader && Icon && !CoreLeagueData->Icon.empty())
            loader->LoadSprite(CoreLeagueData->Icon, [icon = Icon](engine::SpritePtr sprite) {
                // The block may be gone when the picture arrives, so the callback holds a Ref and
                // looks again.
                if (engine::ui::Image* image = icon.get()) image->SetSprite(std::move(sprite));
            });
    }
    if (txtCountStep) txtCountStep->SetText(std::to_string(n) + " پلکان");
    if (txtLeagueIndex) txtLeagueIndex->SetText("لیگ " + std::to_string(League.LeagueData.Index));
}

void LeagueContent::SetButtomSpace(int32_t space) {
    if (!verticalLayoutGroup) verticalLayoutGroup = gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>();
    if (!verticalLayoutGroup) return;
    // Starts from the present padding so that the other sides keep their values.
    engine::ui::RectOffset padding = verticalLayoutGroup->padding();
    padding.bottom = space;
    verticalLayoutGroup->SetPadding(padding);
}

}  // namespace game
