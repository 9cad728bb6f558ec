#pragma once
// The full-screen card level-up sequence. The card widget shows the unit at its old level while a
// counter runs from the cards held down to the cards left; then the new level pops, the card bar
// refills towards the next level, side bursts and pulses with the point sound lead to a final
// burst, and one row per statistic the new level changes pops in, then the critical-damage row.
// A tap skips to the end; the next tap closes. Actions queued while it is shown (the player
// level-up notice) run when it closes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class AUDGanerate;
class UiCtrl;
class UnitCard;
class UpgradeAbilityNode;
class profile;

class UpgradeController : public engine::Behaviour {
public:
    static constexpr const char* SHORT_CUT_TIME = "<size=80%> s<size=100%>";
    static constexpr const char* kSetEnd = "SetEnd";
    static constexpr float kRowDuration = 0.4f;

    void Awake() override;

    // ---- The sequence ------------------------------------------------------------------------------
    // Starts a new sequence for the unit from any state: the safe area hidden, the screen shown,
    // the card at the profile's level of the unit with the bar running empty, then the counter.
    void Init(UnitName unit);
    // Appends an action to run when the screen closes.
    void SetNextPage(std::function<void()> action);
    // The tap: the first one skips to the end of the sequence, the one after the end closes.
    void CheckToDeActive();
    // Closes: particles stopped, screen hidden, the cards tab badge recounted; then the queued
    // actions in order, or, with none, the safe area back and the card detail popup hidden.
    void DeActive();

    // ---- Steps -------------------------------------------------------------------------------------
    // Stops and clears the four particle systems, kills every row's tweens, hides every row.
    void Clear();
    // Stops the particle systems and kills every row's tweens.
    void StopAndKill();
    // The counter: the cards-held text runs to the cards left with scrambled numerals.
    void AnimText();
    void SetEndText();
    // The new level: the level label pulses, the counts move on, the arrow pops, the bar fills.
    void AnimNavbar();
    // One pulse of the frame and the glow with the point sound (none while one plays).
    void PlayReceivePointPartical();
    // Stops the pulse routine, one more pulse and the two big bursts.
    void PlayLastPartical();
    // Once per sequence: the finish sound, the final burst and the rows.
    void InitParameter();
    // One row per statistic that differs between the two records, then the critical-damage row.
    void SetAbilityData(const LevelData& current, const LevelData& next);
    void InitCriticalDmg(int index);
    void SetEnd();

    // ---- Scene parts ---------------------------------------------------------------------------------
    engine::Ref<game::UnitCard> UnitCard;
    std::vector<engine::Ref<UpgradeAbilityNode>> upgradeAbilityNodeCollection;
    engine::Prefab AbilityNode;  // the row template
    engine::Ref<engine::GameObject> RootAbility;
    engine::Ref<UpgradeAbilityNode> CriticalDmgAbility;
    engine::Ref<engine::ui::Label> txtCurrentCard, txtNeedCard;
    engine::Ref<engine::ParticleSystem> CardParticleLeft, CardParticleRight, MagicalCardPartical, powerupPartical;
    engine::Ref<engine::ui::Image> imgFrame, imgPowerupEffect;

    // ---- State ----------------------------------------------------------------------------------------
    int32_t countCard = 0;
    int32_t countNeedCard = 0;
    int32_t CriticalDamage = 0;
    engine::Coroutine startSarticals;
    bool isPlayingReceivePointPartical = false;
    engine::Tween tweenText, scaleLevel;
    bool isEndText = false;
    bool inited = false;
    bool isEnd = false;
    bool isForce = false;
    bool forceMode = false;
    std::vector<std::function<void()>> NextPage;

private:
    engine::Routine IEParticalsPlay();
    float RowDuration() const { return forceMode || isForce ? 0.0f : kRowDuration; }
    UpgradeAbilityNode* Row(int index);
    void HideRowsFrom(int index);
    void StopParticles(bool clear);
    void KillRows();
    void PulseLevelLabel();
    profile* User();
    game::UiCtrl* Hub();
    AUDGanerate* Audio();

    engine::Ref<game::UiCtrl> uiCtrl_;
    engine::Ref<AUDGanerate> audio_;
};

}  // namespace game
