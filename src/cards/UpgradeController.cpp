/*
 * Plays the level-up sequence on the card widget as a chain in which the end of one step starts
 * the next. Init draws the card at its present level, AnimText counts the held cards down by the
 * cost, AnimNavbar shows the new level and refills the bar, and InitParameter works out the gains
 * and hands them to the ability rows. CheckToDeActive cuts the chain short or, once isEnd is set,
 * closes the screen. The steps share countCard and countNeedCard, which change meaning in
 * AnimNavbar from before to after the payment.
 */
#include "cards/UpgradeController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "cards/UnitCard.h"
#include "cards/UpgradeAbilityNode.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/ButtonClickController.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

constexpr float kBarEmptyDuration = 1.5f;
constexpr float kBarDelay = 0.25f;
constexpr float kCounterDelay = 0.25f;
constexpr float kCounterDuration = 1.85f;
constexpr float kLevelScale = 1.25f;
constexpr float kLevelHalf = 0.25f;
constexpr float kArrowDuration = 0.5f;
constexpr float kBarFillDuration = 1.5f;
constexpr float kBarToEmptyDuration = 0.25f;
// Pulses come 2.0, 2.3, 2.6 and 2.9 s after the coroutine starts, and the closing burst follows at
// 3.2 s.
constexpr float kFirstPulseWait = 2.0f;
constexpr int kPulses = 4;
constexpr float kPulseGap = 0.3f;
constexpr float kFrameScale = 1.15f;
constexpr float kGlowAlpha = 0.8f;
// A pulse goes up and back in 0.2 s, inside the 0.3 s gap, so its playing flag is down again
// before the next one is due.
constexpr float kPulseHalf = 0.1f;

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get(); l && l->text() != text) l->SetText(text);
}

// The share of the next level's cards held, 0..1; a cost of 0 counts as full.
float Fill(int32_t card, int32_t need) {
    // Also keeps the division from meeting a zero. 30 cards of 40 give 0.75, and 50 of 40 are
    // clamped to 1.
    if (need <= 0) return 1.0f;
    return std::clamp(static_cast<float>(card) / static_cast<float>(need), 0.0f, 1.0f);
}

}  // namespace

void UpgradeController::Awake() {
    // InitCriticalDmg schedules SetEnd under this name, and Init cancels it by the same name.
    RegisterMethod(kSetEnd, [this] { SetEnd(); });
}

// ---- The sequence ----------------------------------------------------------------------------------

void UpgradeController::Init(UnitName unit) {
    // A sequence still running from before leaves nothing behind to act on this one.
    tweenText.Kill();
    scaleLevel.Kill();
    // A SetEnd left over from the last run would set isEnd in the middle of this one, and
    // CheckToDeActive would then close the screen instead of skipping ahead.
    CancelInvoke(kSetEnd);
    if (startSarticals) StopCoroutine(startSarticals);
    startSarticals = {};
    // A flag left up by an unfinished glow would make PlayReceivePointPartical return at once.
    isPlayingReceivePointPartical = false;

    Hub();
    User();
    Audio();
    isEndText = isForce = inited = isEnd = forceMode = false;
    if (game::UiCtrl* hub = Hub()) hub->SetActiveSafeArea(false, this);
    Clear();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);

    game::UnitCard* card = UnitCard.get();
    if (!card) {
        engine::Log::Warning("UpgradeController: the screen has no card widget; nothing to animate");
        return;
    }
    const profile* user = User();
    const int32_t lvl = user ? user->GetUnitLvl(unit) : UnitDataCTRL::BaseCardLvl(unit);
    card->Init(unit, true, lvl, false, true, true, true, false);
    card->SetNavbar(0.0f, kBarEmptyDuration, kBarDelay);

    // Both counts are read before CardLvl goes up: they are the cost being paid and the cards held
    // before paying. AnimNavbar reads the cost again for the new level.
    countNeedCard = card->GetCountNeedCard(0);
    countCard = card->GetCountCard();
    Write(txtCurrentCard, std::to_string(countCard));
    Write(txtNeedCard, std::to_string(countNeedCard));
    // The level the screen steps to; a level already at the top of the range stays there.
    if (card->CardLvl < std::numeric_limits<int32_t>::max()) card->CardLvl += 1;
    AnimText();
}

void UpgradeController::SetNextPage(std::function<void()> action) {
    if (action) NextPage.push_back(std::move(action));
}

void UpgradeController::CheckToDeActive() {
    // The first call during the sequence jumps ahead, and a call after isEnd is set closes the
    // screen.
    if (isEnd) {
        DeActive();
        return;
    }
    isForce = forceMode = true;
    SetEndText();
    if (scaleLevel.IsPlaying()) scaleLevel.Complete();
    if (game::UnitCard* card = UnitCard.get()) card->SetNavbar(countCard, countNeedCard);
    if (tweenText.IsPlaying()) tweenText.Complete();
    if (!inited) {
        // Stops the effects before InitParameter, which starts the closing burst; the other way
        // round the burst would be cut off.
        StopAndKill();
        InitParameter();
        return;
    }
    // The rows are already set up here, so they only need to jump to their end.
    for (const engine::Ref<UpgradeAbilityNode>& row : upgradeAbilityNodeCollection)
        if (UpgradeAbilityNode* r = row.get()) r->Complete();
    if (UpgradeAbilityNode* critical = CriticalDmgAbility.get()) critical->Complete();
    isEnd = true;
}

void UpgradeController::DeActive() {
    inited = forceMode = false;
    StopParticles(true);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    game::UiCtrl* hub = Hub();
    if (hub && hub->TabCardDetail) hub->TabCardDetail->InitCountOnTabCard();
    if (!NextPage.empty()) {
        // The next page takes the safe area over; an action may queue another for later.
        std::vector<std::function<void()>> actions;
        // The loop runs over the swapped-out list, so an action that calls SetNextPage cannot grow
        // the vector being walked.
        actions.swap(NextPage);
        for (auto& action : actions) action();
        return;
    }
    // With no page queued, the safe area that Init switched off is given back and the detail card
    // closes too.
    if (hub) {
        hub->SetActiveSafeArea(true, this);
        hub->SetDetailsCard(false);
    }
}

// ---- Steps -----------------------------------------------------------------------------------------

void UpgradeController::Clear() {
    StopParticles(true);
    // Tweens are killed before the rows are hidden, since a pop-in still waiting out its delay
    // would show its row again.
    KillRows();
    HideRowsFrom(0);
    if (UpgradeAbilityNode* critical = CriticalDmgAbility.get()) critical->Hide();
}

void UpgradeController::StopAndKill() {
    // Only emission stops here, so particles already in the air live out their time; Clear removes
    // them as well.
    StopParticles(false);
    KillRows();
}

void UpgradeController::AnimText() {
    engine::ui::Label* label = txtCurrentCard.get();
    // Without the count label the chain does not start, and CheckToDeActive is left to bring up
    // the results.
    if (!label) return;
    engine::Ref<UpgradeController> self(this);
    // With 50 cards held and a cost of 40 the text runs from 50 to 10.
    tweenText = engine::Tweens::TextMember(label, &engine::ui::Label::text, &engine::ui::Label::SetText,
                                           std::to_string(countCard - countNeedCard), kCounterDuration, true,
                                           engine::ScrambleMode::Numerals)
                    .SetDelay(kCounterDelay)
                    .OnStart([self] {
                        UpgradeController* s = self.get();
                        if (!s) return;
                        s->startSarticals = s->StartCoroutine(s->IEParticalsPlay());
                        if (s->CardParticleLeft) s->CardParticleLeft->Play();
                        if (s->CardParticleRight) s->CardParticleRight->Play();
                        if (s->UnitCard) s->UnitCard->SetArrowImageUp(false);
                    })
                    .OnComplete([self] {
                        UpgradeController* s = self.get();
                        if (!s) return;
                        s->SetEndText();
                        s->AnimNavbar();
                    });
}

void UpgradeController::SetEndText() {
    // The flag keeps the cost from being taken off twice. Once AnimNavbar has turned 50 cards into
    // 10 and loaded a new cost of 60, a second subtraction would show -50.
    if (isEndText) {
        Write(txtCurrentCard, std::to_string(countCard));
        return;
    }
    Write(txtCurrentCard, std::to_string(countCard - countNeedCard));
    isEndText = true;
}

void UpgradeController::AnimNavbar() {
    game::UnitCard* card = UnitCard.get();
    if (!card) return;
    // Init has already raised CardLvl, so this only draws the new level.
    card->SetLvl(card->CardLvl);
    PulseLevelLabel();

    // The old cost must come off before countNeedCard is replaced by the cost at the new level.
    countCard -= countNeedCard;
    countNeedCard = card->GetCountNeedCard(0);
    Write(txtCurrentCard, std::to_string(countCard));
    Write(txtNeedCard, std::to_string(countNeedCard));
    card->SetArrowImageUp(countCard >= countNeedCard);
    if (engine::ui::Image* arrow = card->imgUp.get())
        engine::DOScale(arrow->transform(), 1.0f, kArrowDuration).From(0.0f).SetEase(engine::Ease::OutBack);

    engine::Ref<UpgradeController> self(this);
    auto rows = [self] {
        if (UpgradeController* s = self.get()) s->InitParameter();
    };
    // With no cards left the bar just settles at empty in 0.25 s. Otherwise it fills to the share
    // held, so 15 cards of 60 stop at 0.25. InitParameter follows in both cases.
    if (countCard == 0)
        card->SetNavbar(0.0f, kBarToEmptyDuration, 0.0f, rows);
    else
        card->SetNavbar(Fill(countCard, countNeedCard), kBarFillDuration, kBarDelay, rows);
}

void UpgradeController::PulseLevelLabel() {
    engine::ui::Label* label = UnitCard ? UnitCard->txtLvl.get() : nullptr;
    if (!label) return;
    engine::Ref<UpgradeController> self(this);
    engine::Ref<engine::ui::Label> level(label);
    scaleLevel = engine::DOScale(label->transform(), kLevelScale, kLevelHalf).OnComplete([self, level] {
        UpgradeController* s = self.get();
        engine::ui::Label* l = level.get();
        // The way back takes over the same member, so Init can kill whichever half is running.
        if (s && l) s->scaleLevel = engine::DOScale(l->transform(), 1.0f, kLevelHalf);
    });
}

engine::Routine UpgradeController::IEParticalsPlay() {
    co_await engine::WaitForSeconds(kFirstPulseWait);
    for (int i = 0; i < kPulses; ++i) {
        PlayReceivePointPartical();
        co_await engine::WaitForSeconds(kPulseGap);
    }
    PlayLastPartical();
}

void UpgradeController::PlayReceivePointPartical() {
    if (isPlayingReceivePointPartical) return;
    isPlayingReceivePointPartical = true;
    if (AUDGanerate* audio = Audio()) audio->SoundUpgradeUnitPoint();
    if (engine::ui::Image* frame = imgFrame.get())
        engine::DOScale(frame->transform(), kFrameScale, kPulseHalf).SetLoops(2, engine::LoopType::Yoyo);
    engine::ui::Image* glow = imgPowerupEffect.get();
    if (!glow) {
        // No glow means no tween callback to lower the flag, so it is lowered here.
        isPlayingReceivePointPartical = false;
        return;
    }
    engine::Ref<UpgradeController> self(this);
    engine::Tweens::FadeMember(glow, &engine::ui::Image::color, &engine::ui::Image::SetColor, kGlowAlpha, kPulseHalf)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (UpgradeController* s = self.get()) s->isPlayingReceivePointPartical = false;
        })
        .OnKill([self] {
            if (UpgradeController* s = self.get()) s->isPlayingReceivePointPartical = false;
        });
}

void UpgradeController::PlayLastPartical() {
    // When the bar settles at empty, InitParameter arrives about 2.1 s after the counter starts,
    // with pulses still to come; stopping the coroutine keeps them from following the burst.
    if (startSarticals) {
        StopCoroutine(startSarticals);
        startSarticals = {};
    }
    PlayReceivePointPartical();
    if (MagicalCardPartical) MagicalCardPartical->Play();
    if (powerupPartical) powerupPartical->Play();
}

void UpgradeController::InitParameter() {
    // A skip and the bar's own completion can both lead here. Letting the second through would
    // raise indexLvl again and compare the wrong levels.
    if (inited) return;
    if (AUDGanerate* audio = Audio()) audio->SoundUpgradeUnitFinish();
    PlayLastPartical();
    game::UnitCard* card = UnitCard.get();
    if (!card) {
        inited = true;
        return;
    }
    // The level data is read on both sides of the indexLvl step, which gives the old and new
    // values to compare.
    const LevelData current = card->GetLevelData();
    card->indexLvl += 1;
    const LevelData next = card->GetLevelData();
    try {
        // Turns a fraction into whole percent, so 0.05 becomes 5. If the conversion throws, the
        // gain is shown as 0.
        CriticalDamage = (next.Sword() * Decimal(100)).ToInt32();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UpgradeController: the critical damage gain does not fit: ") + e.what());
        CriticalDamage = 0;
    }
    SetAbilityData(current, next);
    inited = true;
}

void UpgradeController::InitCriticalDmg(int index) {
    UpgradeAbilityNode* critical = CriticalDmgAbility.get();
    const float duration = RowDuration();
    if (critical) {
        const profile* user = User();
        critical->Init(static_cast<float>(index), "", std::to_string(user ? user->CritDmg : 0) + "%", "", duration);
        critical->PlusToDescription("+" + std::to_string(CriticalDamage) + "%");
    }
    // A zero duration puts the row in place at once, so there is nothing to wait for and the next
    // CheckToDeActive closes the screen.
    if (duration == 0) {
        isEnd = true;
        return;
    }
    // The integer division adds whole seconds only: index 4 and index 5 both wait 2 s beyond
    // kRowDuration.
    Invoke(kSetEnd, kRowDuration + static_cast<float>(index / 2));
}

void UpgradeController::SetEnd() { isEnd = true; }

// ---- Helpers -----------------------------------------------------------------------------------------

UpgradeAbilityNode* UpgradeController::Row(int index) {
    // Fills the list up to the index, so asking for row 3 with one row present makes rows 1 to 3.
    // The result can be null, because a failed row still takes its slot to keep the indices
    // aligned and let the loop end.
    while (index >= static_cast<int>(upgradeAbilityNodeCollection.size())) {
        engine::GameObject* root = RootAbility.get();
        engine::GameObject* made = AbilityNode.Instantiate(root ? &root->transform() : &transform());
        UpgradeAbilityNode* row = made ? made->GetComponent<UpgradeAbilityNode>() : nullptr;
        if (!row) {
            // Without a row template the statistics are still worked out; nothing is drawn.
            upgradeAbilityNodeCollection.emplace_back();
            continue;
        }
        // Kept inactive so that it is not seen before its pop-in starts.
        if (made->activeSelf()) made->SetActive(false);
        upgradeAbilityNodeCollection.emplace_back(row);
        // The critical-damage row stays below the statistic rows it shares the root with.
        if (UpgradeAbilityNode* critical = CriticalDmgAbility.get();
            critical && root && critical->transform().parent() == &root->transform())
            critical->transform().SetAsLastSibling();
    }
    return upgradeAbilityNodeCollection[static_cast<size_t>(index)].get();
}

void UpgradeController::HideRowsFrom(int index) {
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < upgradeAbilityNodeCollection.size(); ++i)
        if (UpgradeAbilityNode* r = upgradeAbilityNodeCollection[i].get()) r->Hide();
}

void UpgradeController::StopParticles(bool clear) {
    for (const engine::Ref<engine::ParticleSystem>& ps : {CardParticleLeft, CardParticleRight, MagicalCardPartical,
                                                           powerupPartical})
        if (engine::ParticleSystem* p = ps.get())
            p->Stop(true, clear ? engine::ParticleSystem::StopBehavior::StopEmittingAndClear
                                : engine::ParticleSystem::StopBehavior::StopEmitting);
}

void UpgradeController::KillRows() {
    for (const engine::Ref<UpgradeAbilityNode>& row : upgradeAbilityNodeCollection)
        if (UpgradeAbilityNode* r = row.get()) r->Kill();
    if (UpgradeAbilityNode* critical = CriticalDmgAbility.get()) critical->Kill();
}

profile* UpgradeController::User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

game::UiCtrl* UpgradeController::Hub() {
    // Looked up again while the reference is empty, so a hub that appears after this screen is
    // still found.
    if (!uiCtrl_) uiCtrl_ = game::UiCtrl::ins;
    return uiCtrl_.get();
}

AUDGanerate* UpgradeController::Audio() {
    if (!audio_) audio_ = AUDGanerate::ins;
    return audio_.get();
}

}  // namespace game
