/*
 * Fills one quest row from its own copy of a quest and handles the claim. Init writes the
 * description, then sets the progress, the claimed or collect state and the prizes, and shows the
 * row last, once it is filled. The claimed flag is checked first in the value text, the marker
 * state and the prizes, so it wins over progress. A claim goes through the player's profile, and
 * its callback refreshes the enclosing tab and the season-pass tile.
 */
#include "progression/ItemQuest.h"

#include <algorithm>
#include <sstream>

#include "backend/profile.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Show.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/QuestDailyContent.h"
#include "progression/QuestSeasonContent.h"
#include "progression/SeasonPassDataCTRL.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/UiCtrl.h"
#include "shop/ItemCard.h"

namespace game {
namespace {

using engine::Show;

// Null until the authorization object exists, so callers check it before use.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

}  // namespace

// ---- Texts ---------------------------------------------------------------------------------------

std::string ItemQuest::Description(const Quest& quest) {
    const std::string goal = EnumText::Name(quest.var);
    const std::string key = "Quest_Description_" + goal;
    std::string text = Language::GetValue(key);
    // The table answers a key it does not hold with the key itself: that is no description.
    if (text == key) text.clear();
    if (text.find("NameCard") != std::string::npos) {
        std::vector<std::string> words;
        std::string word;
        std::istringstream split(text);
        while (std::getline(split, word, ' ')) words.push_back(word);
        // The whole word is replaced, along with any punctuation joined to it, and only the first
        // match counts. With data "7", the text "Use NameCard twice" becomes "Use ", the text of
        // "NameUnit7", then " twice " with a space at the end.
        for (std::string& w : words)
            if (w.find("NameCard") != std::string::npos) {
                w = Language::GetValue("NameUnit" + quest.data);
                break;
            }
        text.clear();
        for (const std::string& w : words) text += w + " ";
    }
    return text.empty() ? goal : text;
}

std::string ItemQuest::ValueText(const Quest& quest, int32_t bestKills) {
    // The order decides the text: a claimed quest has usually reached its target too, so it must
    // be caught first. The kill record shows the best count only while unfinished. A quest at 3 of
    // 10 gives "3/10", and at 10 of 10 the complete text.
    if (quest.isTake) return kClaimed;
    if (quest.value >= quest.max) return kComplete;
    if (quest.var == QuestVar::RecordCountKill) return std::to_string(bestKills);
    return std::to_string(quest.value) + "/" + std::to_string(quest.max);
}

// ---- The row -------------------------------------------------------------------------------------

void ItemQuest::Init(const Quest& _quest) {
    // The row keeps its own copy, so later steps and the claim do not depend on the caller's quest
    // staying alive.
    quest.Clone(_quest);
    if (engine::ui::Label* label = rtlDescription.get()) label->SetText(Description(quest));
    AnimChangeNavbar(0.5f);
    CheckFull();
    ShowReward();
    Show(gameObject(), true);
}

void ItemQuest::AnimChangeNavbar(float duration) {
    const profile* user = User();
    if (engine::ui::Label* label = rtlValue.get()) label->SetText(ValueText(quest, user ? user->KZD_KillLeaderBoard : 0));
    engine::ui::Image* bar = imgNavbar.get();
    if (!bar) return;
    // No progress empties the bar at once instead of running it down from an earlier fill.
    if (quest.value == 0) {
        bar->SetFillAmount(0);
        return;
    }
    // A value of 1 with a target of 4 gives 0.25, and progress beyond the target stays at 1. A
    // target of zero or less counts as full, which also avoids the division.
    const float target = quest.max > 0 ? std::clamp(static_cast<float>(quest.value) / quest.max, 0.0f, 1.0f) : 1.0f;
    if (bar->fillAmount() == target) return;
    // The earlier tween is paused first, so two of them do not write the same fill.
    engine::Tweens::Pause(bar);
    engine::Tweens::ToMember(bar, &engine::ui::Image::fillAmount, &engine::ui::Image::SetFillAmount, target, duration);
}

void ItemQuest::CheckFull() {
    if (quest.isTake) {
        for (const auto& view : itemRewardCollection)
            if (view) Show(view->gameObject(), false);
        Show(taked.get(), true);
        Show(objCollect.get(), false);
        // Moves the row behind its siblings, so claimed quests gather at the end of the list.
        gameObject()->transform().SetAsLastSibling();
        return;
    }
    Show(taked.get(), false);
    Show(objCollect.get(), quest.value >= quest.max);
}

void ItemQuest::ShowReward() {
    // CheckFull has already hidden the prize views of a claimed quest, so they must not be filled
    // and shown again.
    if (quest.isTake) return;
    const std::vector<Prize>& prizes = quest.prizeCollection;
    engine::Transform* root = rootReward ? &rootReward->transform() : &gameObject()->transform();
    // Views are reused between quests and only the shortfall is made: going from two prizes to
    // three makes one, and going back to two hides the third. If a view cannot be made, the loop
    // ends and the prizes that have views are still shown.
    while (itemRewardCollection.size() < prizes.size()) {
        engine::GameObject* made = itemReward.valid() ? itemReward.Instantiate(root) : nullptr;
        ItemCard* view = made ? made->GetComponent<ItemCard>() : nullptr;
        if (!view) {
            engine::Log::Error("ItemQuest: no prize view template; quest " + std::to_string(quest.id) + " shows " +
                               std::to_string(itemRewardCollection.size()) + " prizes");
            break;
        }
        itemRewardCollection.emplace_back(view);
    }
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    const bool seasonStarted = pass && pass->IsStarted();
    for (size_t i = 0; i < itemRewardCollection.size(); ++i) {
        ItemCard* view = itemRewardCollection[i].get();
        if (!view) continue;
        if (i >= prizes.size()) {
            Show(view->gameObject(), false);
            continue;
        }
        // Calc runs on a copy, which leaves the prize stored in the quest as it was.
        Prize prize = prizes[i];
        prize.Calc();
        view->init(prize);
        // Season-pass points stay hidden until the season has started, and also while no
        // season-pass controller exists.
        if (prize.Type() == PrizeType::BattlePassPoint && !seasonStarted) Show(view->gameObject(), false);
    }
}

void ItemQuest::SetBackGround(const engine::SpritePtr& sprite) {
    if (engine::ui::Image* back = imgBack.get(); back && back->sprite() != sprite) back->SetSprite(sprite);
}

void ItemQuest::TakedPrize() {
    profile* user = User();
    if (!user) return;
    // The claim may answer after the row is gone, so the callback holds a Ref and gives up when it
    // is empty.
    engine::Ref<ItemQuest> self(this);
    user->QuestTakenPrize(quest, [self] {
        ItemQuest* row = self.get();
        if (!row) return;
        // The row may sit in either tab, so the daily one is tried first and the season one after
        // it. Nothing after the refresh uses the row, since refreshing may rebuild it.
        if (auto* daily = row->gameObject()->GetComponentInParent<QuestDailyContent>()) daily->Refresh();
        else if (auto* season = row->gameObject()->GetComponentInParent<QuestSeasonContent>()) season->Refresh();
        if (UiCtrl::ins)
            if (PreviewSeasonPassController* tile = UiCtrl::ins->PreviewSeasonPassController.get()) tile->Init();
    });
}

}  // namespace game
