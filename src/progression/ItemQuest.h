#pragma once
// One row of the quest page: the quest's description, a progress bar with its value text, the
// prizes and the collect button that claims them; a claimed row shows its marker and moves last.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "progression/Quest.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemCard;

class ItemQuest : public engine::Behaviour {
public:
    // Copies the quest, writes the description, runs the bar over 0.5 s, sets the claimed and
    // collect state, shows the prizes and shows the row.
    void Init(const Quest& _quest);
    // The collect button: claims the quest through the profile; a success rebuilds the tab that
    // holds the row and the season-pass tile.
    void TakedPrize();
    // Claimed: prizes hidden, the marker shown, no collect button and the row moved last.
    // Unclaimed: no marker, the collect button exactly when the target is reached.
    void CheckFull();
    // Sets the background picture when it differs.
    void SetBackGround(const engine::SpritePtr& sprite);
    // Writes the value text, then moves the fill to progress / target over `duration`.
    void AnimChangeNavbar(float duration);

    // "Quest_Description_{goal}" from the client's text table, its first word holding "NameCard"
    // replaced by the text of "NameUnit{data}" and every word followed by one space; the goal's
    // name when the table has no text for it.
    static std::string Description(const Quest& quest);
    // "دریافت شده" claimed, "تکمیل شده" complete, the best kill count for the kill record, else
    // "{value}/{target}".
    static std::string ValueText(const Quest& quest, int32_t bestKills);

    static constexpr const char* kClaimed = "دریافت شده";
    static constexpr const char* kComplete = "تکمیل شده";

    Quest quest;
    bool IsGold = false;
    engine::Ref<engine::ui::Image> imgNavbar;
    engine::Ref<engine::ui::Label> rtlValue, rtlDescription;
    engine::Ref<engine::ui::Image> imgBack;
    engine::SpritePtr backGold, backDefult;
    engine::Ref<engine::GameObject> objCollect, taked;
    // The prize view template and the container its views are made under.
    engine::Prefab itemReward;
    engine::Ref<engine::GameObject> rootReward;
    std::vector<engine::Ref<ItemCard>> itemRewardCollection;

private:
    void ShowReward();
};

}  // namespace game
