#pragma once
// The result panel: won or lost, the match's kills against the player's record (raising the
// record when beaten), and one line per prize; lines are made on demand and reused.
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class EndItemReward;

class Reward : public engine::Behaviour {
public:
    static constexpr const char* kVictoryKey = "endGamePlay_Victory";
    static constexpr const char* kDefeatKey = "endGamePlay_Defaet";

    void Init(bool isWin, const std::vector<Prize>& prizeCollection);
    // Line i, made from the template under PivotReward when missing.
    EndItemReward* GetEndItemReward(size_t i);

    engine::SpritePtr Victory, Defaet;
    engine::Ref<engine::ui::Label> txtStatusGame;
    engine::Ref<engine::ui::Image> imgStatusGame;
    engine::Ref<engine::GameObject> PivotReward;
    engine::Prefab pref_EndItemReward;
    std::vector<engine::Ref<EndItemReward>> endItemReward;
    engine::Ref<engine::ui::Label> txtCurrentKill, txtNewKill;
    engine::Ref<engine::GameObject> newKill;
    engine::Ref<engine::GameObject> parentCountKill;
};

}  // namespace game
