/*
 * Runs a timed cycle for a kind's units: a press starts a coroutine that blocks the button,
 * switches the power on, waits, switches it off and hands over to the recharge. IsActive stays
 * false from the start of that cycle until the recharge ends, which keeps OnClick from starting a
 * second one. IsPower holds the state that SetPower passes to units.
 */
#include "battle/UnitManaPower.h"

#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/actors/AUDGanerate.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "data/UnitData.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr int32_t kFirstSpawnPrice = 10;  // the spawn price before the side's first spawn
}

void UnitManaPower::Init(bool isPlayer, game::UnitName kind, int32_t startLvl) {
    UnitMana::Init(isPlayer, kind, startLvl);
    currentLvl = 0;
    if (engine::ui::Image* image = OnUnit.get()) {
        if (NodeUnitData)
            if (std::optional<std::string> picture = NodeUnitData->GetImg(kind))
                image->SetSprite(engine::SpriteLibrary::Resolve(*picture));
        image->SetFillAmount(0);
    }
}

bool UnitManaPower::CanClick() { return IsActive && UnitCreator && UnitCreator->NeedManaSpawnUnit != kFirstSpawnPrice; }

void UnitManaPower::OnClick() {
    if (CanClick()) PowerHandler();
}

void UnitManaPower::PowerHandler() {
    if (IsPlayer)
        if (AUDGanerate* audio = AUDGanerate::ins) audio->SoundUpgradeMana();
    if (Kind() == UnitName::Monk) PowerMonk();
}

void UnitManaPower::PowerMonk() {
    const NodeUnitData::Record record = NodeUnitData ? NodeUnitData->GetData(UnitName::Monk) : nullptr;
    // Leaving before the coroutine starts keeps the button ready when there is no Monk record.
    if (!record) return;
    const LevelData& first = record->GetLevelData(UnitDataCTRL::BaseCardLvl(UnitName::Monk));
    StartCoroutine(BufHandler(first.BuffDuration().ToFloat(), first.Recharge().ToFloat()));
}

// With duration 5 and recharge 20, the power ends after 5 seconds and the button is ready after
// 25. The arguments are taken by value because the coroutine outlives the call.
engine::Routine UnitManaPower::BufHandler(float duration, float recharge) {
    IsActive = false;
    SetDisplayMode();
    SetActivePower(true);
    co_await engine::WaitForSeconds(duration);
    SetActivePower(false);
    Recharge(recharge);
}

void UnitManaPower::SetActivePower(bool on) {
    // Set before the walk, because SetPower reads it.
    IsPower = on;
    if (!UnitCollection) return;
    for (Unit* u : LiveUnits(*UnitCollection))
        if (u->UnitName() == Kind()) SetPower(u, true);
}

void UnitManaPower::SetPower(Unit* unit, bool animate) {
    if (unit && unit->UnitName() == game::UnitName::Monk) unit->ManaPower(IsPower, animate);
}

void UnitManaPower::Recharge(float seconds) {
    // Holds a weak reference, since the button may be destroyed before the wait ends; the pulse's
    // callback checks again for the same reason.
    auto ready = [self = engine::Ref<UnitManaPower>(this)] {
        UnitManaPower* button = self.get();
        if (!button) return;
        button->IsActive = true;
        engine::Transform& t = button->transform();
        engine::DOScale(t, 1.1f, 0.25f).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (UnitManaPower* b = self.get()) engine::DOScale(b->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
        });
        // Comes after IsActive is set, or CanClick() would still grey the button.
        button->SetDisplayMode();
        if (engine::ui::Image* image = button->OnUnit.get()) image->SetFillAmount(0);
    };
    engine::ui::Image* image = OnUnit.get();
    if (!image) {
        // No picture to fill: the recharge still takes its time.
        StartCoroutine([](float wait, std::function<void()> done) -> engine::Routine {
            // This lambda captures nothing: both values are parameters, kept in the coroutine's
            // frame, so they outlast the temporary closure.
            co_await engine::WaitForSeconds(wait);
            done();
        }(seconds, ready));
        return;
    }
    // Linear easing makes the fill a clock: starting from 0, half of `seconds` shows 0.5.
    engine::Tweens::ToMember(image, &engine::ui::Image::fillAmount, &engine::ui::Image::SetFillAmount, 1.0f, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(ready);
}

}  // namespace game
