/*
 * Fills the result panel from the match's outcome, kill count and prizes. Init closes an open
 * message box, writes the status and kill figures, then shows the panel and gives each prize a
 * line from GetEndItemReward, which grows the pool of lines as needed. Neither method shrinks the
 * pool, so the panel can be filled again with a longer or shorter prize list.
 */
#include "battle/Reward.h"

#include <string>

#include "battle/EndItemReward.h"
#include "battle/WaveCTRL.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/QuestController.h"
#include "progression/QuestVar.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {
using engine::Show;
}  // namespace

void Reward::Init(bool isWin, const std::vector<Prize>& prizeCollection) {
    if (MsgCTRL* box = MsgCTRL::ins) box->Close();
    if (engine::ui::Label* status = txtStatusGame.get()) status->SetText(Language::GetValue(isWin ? kVictoryKey : kDefeatKey));
    if (engine::ui::Image* image = imgStatusGame.get()) image->SetSprite(isWin ? Victory : Defaet);

    const int32_t kills = WaveCTRL::instance ? WaveCTRL::instance->GetCountKill(true) : 0;
    profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    const int32_t record = user ? user->KZD_KillLeaderBoard : 0;
    if (engine::ui::Label* label = txtCurrentKill.get()) label->SetText(std::to_string(record));
    if (engine::ui::Label* label = txtNewKill.get()) label->SetText(std::to_string(kills));
    const bool beaten = kills > record;
    // Runs after the old record went to its label: with record 40 and 55 kills the labels read 40
    // and 55 and the record becomes 55. An equal count does not beat it.
    if (beaten && user) user->KZD_KillLeaderBoard = kills;
    Show(newKill.get(), beaten);

    Show(gameObject(), true);
    QuestController* quests = UiCtrl::ins ? UiCtrl::ins->questController.get() : nullptr;
    Show(parentCountKill.get(), quests && quests->HasQuest(QuestVar::RecordCountKill));

    for (size_t i = 0; i < prizeCollection.size(); ++i)
        if (EndItemReward* line = GetEndItemReward(i)) line->Init(prizeCollection[i]);
    for (size_t i = prizeCollection.size(); i < endItemReward.size(); ++i)
        if (EndItemReward* line = endItemReward[i].get()) line->DeActive();
}

EndItemReward* Reward::GetEndItemReward(size_t i) {
    // Each missing line up to i is made, so a line's index matches its prize's.
    while (endItemReward.size() < i + 1) {
        engine::Transform* parent = PivotReward ? &PivotReward->transform() : &transform();
        engine::GameObject* line = pref_EndItemReward.valid() ? pref_EndItemReward.Instantiate(parent)
                                                              : gameObject()->scene()->CreateObject("EndItemReward", parent);
        if (!line) return nullptr;
        if (!pref_EndItemReward.valid()) line->AddComponent<engine::ui::Label>();
        EndItemReward* item = line->GetComponent<EndItemReward>();
        endItemReward.emplace_back(item ? item : line->AddComponent<EndItemReward>());
    }
    return endItemReward[i].get();
}

}  // namespace game
