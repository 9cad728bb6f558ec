/*
 * Runs one side's morale bar and the skill it pays for. Both Init versions choose a record, level
 * and morale need, then hand over to StartFilling, whose routine adds morale once a second. A full
 * bar waits for Click, which runs the skill for the record's kind and resets the bar through
 * SetDefult, and that also switches filling on again. Glow and lit portrait on a full bar belong
 * to the player's side alone, since ActiveClick returns at once for the opponent.
 */
#include "battle/actors/Hero.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/HeroArash.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/HeroHadi.h"
#include "battle/actors/TrapCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "shell/Authorization.h"

namespace game {

namespace {
constexpr float kGlowFrom = 0.8f;
constexpr float kGlowDuration = 1.2f;

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// The player's selected hero and that hero's level in the player's profile (Trainer at level 1
// without a profile).
HeroType SelectedHero() { return Authorization::Instance ? Authorization::Instance->user.selectHero : HeroType::Trainer; }
int32_t PlayerLevelOf(HeroType hero) { return Authorization::Instance ? Authorization::Instance->user.GetHeroLvl(hero) : 1; }
}  // namespace

EnemyCollectionHandler* Hero::SideEnemies(bool isPlayer) {
    if (isPlayer) return GameCTRL::ins ? GameCTRL::ins->EnemyCollectionHandler.get() : nullptr;
    return OppCTRL::ins ? OppCTRL::ins->EnemyCollectionHandler.get() : nullptr;
}

HeroDataCTRL* Hero::Table() {
    // Looked up again whenever the reference is empty, so a hero initialised before the table
    // exists can still find it later.
    if (!_HeroDataCTRL) _HeroDataCTRL = HeroDataCTRL::ins;
    return _HeroDataCTRL.get();
}

// ---- Initialisation ---------------------------------------------------------------------------------

void Hero::Init(bool side, float moralePerSecond) {
    isPlayer = side;
    CountUse = 0;
    const HeroType kind = SelectedHero();
    heroLvl = PlayerLevelOf(kind);
    const HeroData* record = Table() ? Table()->GetData(kind) : nullptr;
    heroData.reset();
    // A copy of its own, level list included, so later changes to the table do not reach this
    // hero.
    if (record) heroData.emplace().Clone(*record);
    needMorale = heroData ? static_cast<float>(heroData->morale) : kDefaultNeedMorale;
    StartFilling(moralePerSecond);
}

void Hero::Init(bool side, float moralePerSecond, const HeroData* record) {
    isPlayer = side;
    CountUse = 0;
    heroData.reset();
    if (record) heroData = *record;
    // Must follow the assignment of heroData, because Kind() reads it and falls back to Trainer
    // without a record.
    heroLvl = PlayerLevelOf(Kind());
    needMorale = record ? static_cast<float>(record->morale) : kDefaultNeedMorale;
    StartFilling(moralePerSecond);
}

void Hero::StartFilling(float moralePerSecond) {
    SetMorale(0.0f);
    valueIncMorale = moralePerSecond;
    isAdd = true;
    // The earlier routine has to end first; two running together would add morale twice a second.
    StopCoroutine(fillRoutine_);
    fillRoutine_ = StartCoroutine(FillMorale());
}

engine::Routine Hero::FillMorale() {
    SetDefult();
    TimerCheck = Now();
    while (true) {
        co_await engine::WaitForSeconds(1);
        // A pause skips the addition but keeps the routine alive, so setting isAdd again is enough
        // to resume.
        if (!isAdd) continue;
        // With a need of 800 and 10 per second, the 80th addition reaches 800 and SetMorale lights
        // the bar; the 81st wake-up lands here and stops the filling.
        if (currentMorale >= needMorale) {
            engine::Log::Debug("Time Full Hero: " + std::to_string(static_cast<int>(Now() - TimerCheck)));
            SetFull();
            ActiveClick();
            isAdd = false;
        } else {
            currentMorale += valueIncMorale;
            SetMorale(1.0f);
        }
    }
}

// ---- The bar ----------------------------------------------------------------------------------------

void Hero::SetMorale(float duration) {
    // Handled before the division below: a need of 0 with morale 0 counts as full and never
    // becomes a divisor.
    if (currentMorale >= needMorale) {
        SetFull();
        ActiveClick();
        return;
    }
    engine::ui::Image* bar = imgFil.get();
    if (!bar) return;
    try {
        // A fill animation still running would keep writing its old goal over the new value.
        engine::Tweens::Kill(bar);
        const float ratio = std::clamp(currentMorale / needMorale, 0.0f, 1.0f);
        if (duration <= 0)
            bar->SetFillAmount(ratio);
        else
            engine::Tweens::ToMember(bar, &engine::ui::Image::fillAmount, &engine::ui::Image::SetFillAmount, ratio,
                                     duration);
    } catch (const std::exception&) {
        engine::Log::Debug("CM: " + std::to_string(currentMorale) + " And NM: " + std::to_string(needMorale));
    }
}

void Hero::SetMorale(float morale, float duration) {
    currentMorale = morale;
    SetMorale(duration);
}

void Hero::AddMorale(float morale) {
    currentMorale += morale;
    SetMorale(1.0f);
}

void Hero::SetFull() {
    // Cuts off any surplus: adding 100 to 750 of 800 gives 850, which is stored as 800.
    currentMorale = needMorale;
    if (engine::ui::Image* bar = imgFil.get()) {
        engine::Tweens::Kill(bar);
        bar->SetFillAmount(1);
    }
}

void Hero::Active() {
    SetFull();
    ActiveClick();
}

void Hero::ActiveClick() {
    if (!isPlayer) return;
    // A need of 0 shows as a full bar instead of being divided by.
    if (engine::ui::Image* bar = imgFil.get())
        bar->SetFillAmount(needMorale > 0 ? std::clamp(currentMorale / needMorale, 0.0f, 1.0f) : 1.0f);
    if (engine::GameObject* glow = fire.get()) {
        glow->SetActive(true);
        engine::Tweens::Kill(glow->transform());
        // The glow grows from 0.8 to full size; the previous tween was stopped above so that two
        // do not fight over the scale.
        engine::DOScale(glow->transform(), 1.0f, kGlowDuration).From(engine::Vector3{kGlowFrom, kGlowFrom, kGlowFrom});
    }
    if (engine::ui::Image* portrait = imgHero.get())
        if (HeroDataCTRL* table = Table()) portrait->SetSprite(table->heroData->GetGamePlayImage(Kind(), true));
}

void Hero::SetDefult() {
    currentMorale = 0;
    if (engine::ui::Image* bar = imgFil.get()) {
        engine::Tweens::Kill(bar);
        bar->SetFillAmount(0);
    }
    if (engine::GameObject* glow = fire.get()) {
        engine::Tweens::Kill(glow->transform());
        glow->SetActive(false);
    }
    isAdd = true;
    if (engine::ui::Image* portrait = imgHero.get())
        if (HeroDataCTRL* table = Table()) portrait->SetSprite(table->heroData->GetGamePlayImage(Kind(), !isPlayer));
}

// ---- The skill --------------------------------------------------------------------------------------

void Hero::Click() {
    // The reset at the end puts morale back to 0, so with a positive need a quick second click
    // stops here and is not counted.
    if (currentMorale < needMorale) return;
    ++CountUse;
    TimerCheck = Now();
    switch (Kind()) {
        case HeroType::Arash: ArashSkill(); break;
        case HeroType::Hadi: HadiSkill(); break;
        // Every kind without a case of its own, None included, lays the trap.
        default: TrainerSkill(); break;
    }
    SetDefult();
    isAdd = true;
}

void Hero::TrainerSkill() {
    float duration = kDefaultTrapDuration;
    // The default of 4 seconds stays when there is no record or the record has no levels.
    if (const LevelData* level = heroData ? heroData->LevelAt(heroLvl) : nullptr) duration = level->TrapDur().ToFloat();
    if (TrapCTRL* t = trap.get()) t->Init(isPlayer, duration);
}

void Hero::HadiSkill() {
    // An exception is held here so that Click still goes on to empty the bar; otherwise the full
    // bar could be used again.
    try {
        if (HeroHadi* skill = heroHadi.get()) skill->Init(*this);
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("Hadi skill: ") + e.what());
    }
}

void Hero::ArashSkill() {
    try {
        if (HeroArash* skill = heroArash.get()) skill->Init(*this);
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("Arash skill: ") + e.what());
    }
}

}  // namespace game
