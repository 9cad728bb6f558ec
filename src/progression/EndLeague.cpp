/*
 * Fills the end-of-season popup from one finished season's record. Init shows the object, resets
 * the league road, writes the texts and requests the league icon, then picks the prize object by
 * rank and starts the countdown from the remote league's start time. A widget that is not set is
 * skipped.
 */
#include "progression/EndLeague.h"

#include <algorithm>
#include <string>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/RemoteLeague.h"
#include "progression/RoadTrophy.h"
#include "shell/ClockController.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Ranks of 0 and below also land in tier 0.
int32_t EndLeague::PrizeTier(int32_t rank) {
    if (rank < 2) return 0;
    if (rank == 2) return 1;
    if (rank == 3) return 2;
    if (rank <= 20) return 3;
    if (rank <= 50) return 4;
    return -1;
}

void EndLeague::Init(const SeasionProfile& lastSeasion) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    RoadTrophy::ResetLeague();

    Write(txtLeague, "لیگ " + std::to_string(lastSeasion.League));
    if (!DSOUi && DataController::instance) DSOUi = DataController::instance->CoreDataUi;
    if (DSOUi && !DSOUi->CoreLeagueData.empty()) {
        const CoreLeagueData& data = DSOUi->GetLeagueData(lastSeasion.League);
        Write(txtNameLeague, data.Name);
        // The callback holds a Ref and resolves it when the sprite arrives, so an image that is
        // gone by then is skipped.
        if (engine::PictureLoader* loader = engine::PictureLoader::Current(); loader && iconLeague && !data.Icon.empty())
            loader->LoadSprite(data.Icon, [icon = iconLeague](engine::SpritePtr sprite) {
                if (engine::ui::Image* image = icon.get()) image->SetSprite(std::move(sprite));
            });
    }
    Write(txtSeasionID, "پایان فصل " + std::to_string(lastSeasion.SeasionId));
    Write(txtFactor, "*" + std::to_string(lastSeasion.factor));
    Write(txtRank, "#" + std::to_string(lastSeasion.Rank));
    Write(txtPoint, std::to_string(lastSeasion.Point));

    // Rank 15 gives tier 3 and shows only prizeCollection[3]. Rank 51 gives -1, which matches no
    // index, so every prize object is hidden and the line image is enabled.
    const int32_t tier = PrizeTier(lastSeasion.Rank);
    for (size_t i = 0; i < prizeCollection.size(); ++i)
        if (engine::GameObject* object = prizeCollection[i].get())
            if (object->activeSelf() != (static_cast<int32_t>(i) == tier)) object->SetActive(static_cast<int32_t>(i) == tier);
    if (imgLinePrize) imgLinePrize->setEnabled(tier < 0);

    // Clamped before narrowing to 32 bits, so a larger start time cannot wrap.
    if (clockController)
        clockController->Init(static_cast<int32_t>(std::clamp<int64_t>(RemoteLeague::FromConfig().StartUnix, 0, INT32_MAX)), true);
}

}  // namespace game
