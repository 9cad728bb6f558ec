/*
 * Turns match events into stickers on the opponent's display. An event rolls its own chance and,
 * if that fails, a shared fallback chance; a success gathers the packs' stickers for the event's
 * use types, keeps those in the deck and draws one. The draw then has to pass a time gate before a
 * coroutine shows it after a random delay. Init has to come first, since the controller starts
 * inactive and each reaction returns early until then.
 */
#include "ai/AIStickerController.h"

#include <algorithm>

#include "backend/RemoteConfig.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/StickerShowerController.h"
#include "data/ChanceV2.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

namespace {
using T = StickerUseType;

// Real time, to match the realtime wait in ShowSticker; the gate and the delay would drift apart
// if only one of them followed game time.
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// The use types that answer a sticker of the given use type.
std::vector<StickerUseType> AnswerTypes(StickerUseType shown) {
    switch (shown) {
        case T::Happy: return {T::Angry};
        case T::Sad:
        case T::Angry: return {T::Happy};
        case T::StartGame: return {T::StartGame};
        // Also reached for None, when no pack holds the sticker. Happy is listed twice so that its
        // stickers enter the draw twice: with one deck sticker for each of the three types, Happy
        // comes up 2 times in 4.
        default: return {T::Happy, T::Angry, T::Happy, T::StartGame};
    }
}

game::StickerShowerController* OpponentDisplay() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    for (game::StickerShowerController* display : scene->FindObjectsOfType<game::StickerShowerController>(true))
        if (display && !display->isPlayer) return display;
    return nullptr;
}
}  // namespace

AIStickerController* AIStickerController::OfBot() {
    OppCTRL* opp = OppCTRL::ins;
    return opp && opp->gameObject() ? opp->gameObject()->GetComponent<AIStickerController>() : nullptr;
}

// ---- The match ----------------------------------------------------------------------------------------

void AIStickerController::Init(game::StickerShowerController* display, const StikerUsePersonality& person,
                               std::vector<StickerName> mystiker) {
    StickerShowerController = display ? display : OpponentDisplay();
    if (game::StickerShowerController* d = StickerShowerController.get()) d->DeActive();
    CurrentSelectedPerson = person;
    mySticker = std::move(mystiker);
    // Without a remote config the emotes stay on.
    IsActive = RemoteConfig::ins ? RemoteConfig::ins->FindConfigBool("ActiveAISticker", true) : true;
}

void AIStickerController::Stop() {
    // Cleared first, so that a ShowSticker that still resumes finds the controller inactive and
    // shows nothing.
    IsActive = false;
    if (game::StickerShowerController* d = StickerShowerController.get()) d->Refresh();
    StopCoroutine(pending_);
    pending_ = {};
}

// ---- Reactions ----------------------------------------------------------------------------------------

void AIStickerController::OnStartGame() { React(CurrentSelectedPerson.StartGame, {T::StartGame}); }
void AIStickerController::Happy() { React(CurrentSelectedPerson.Happy, {T::Happy}); }
void AIStickerController::Win() { React(CurrentSelectedPerson.Win, {T::Happy}); }
void AIStickerController::Sad() { React(CurrentSelectedPerson.Sad, {T::Sad}); }
void AIStickerController::Loss() { React(CurrentSelectedPerson.Loss, {T::Sad, T::Angry}); }

void AIStickerController::Feedback(StickerName sender) {
    // React checks this as well; returning here spares the pack lookup.
    if (!IsActive) return;
    React(CurrentSelectedPerson.Feedback, AnswerTypes(GetStickerUseType(sender)));
}

// The two rolls are separate, so the fallback raises the overall rate: if the event succeeds half
// the time and the fallback one time in five, a sticker is tried in 0.5 + 0.5 * 0.2 = 60% of
// cases.
void AIStickerController::React(float chance, const std::vector<StickerUseType>& types) {
    if (!IsActive) return;
    if (CanShowSticker(chance))
        SendOneOf(types);
    else
        Radnome(types);
}

void AIStickerController::Radnome(const std::vector<StickerUseType>& types) {
    if (CanShowSticker(CurrentSelectedPerson.Randome)) SendOneOf(types);
}

// ---- Choosing -----------------------------------------------------------------------------------------

bool AIStickerController::CanShowSticker(float value) const { return value != 0 && ChanceV2::Dice(value); }

const std::vector<game::StickerUsePack>& AIStickerController::Packs() {
    // Retried on each call while the list is empty, so a call made before the match data exists
    // just gets an empty list and does not block a later fill.
    if (StickerUsePack.empty() && GameCTRL::ins && GameCTRL::ins->CoreGamePlayData)
        StickerUsePack = GameCTRL::ins->CoreGamePlayData->StickerUsePack;
    return StickerUsePack;
}

std::vector<StickerName> AIStickerController::GetStickerNames(StickerUseType type) {
    // The first pack of the type wins; further packs of the same type are not merged in.
    for (const game::StickerUsePack& pack : Packs())
        if (pack.IsUseType(type)) return pack.StickerNameCollection;
    return {};
}

StickerUseType AIStickerController::GetStickerUseType(StickerName sticker) {
    for (const game::StickerUsePack& pack : Packs())
        if (pack.HasSticker(sticker)) return pack.StickerUseType;
    return T::None;
}

bool AIStickerController::HasInDeck(StickerName sticker) const {
    return std::find(mySticker.begin(), mySticker.end(), sticker) != mySticker.end();
}

std::vector<StickerName> AIStickerController::FilterSticker(const std::vector<StickerName>& stickers) const {
    std::vector<StickerName> kept;
    for (StickerName s : stickers)
        if (HasInDeck(s)) kept.push_back(s);
    return kept;
}

// Duplicates are kept on purpose of the weighting: a sticker gathered twice is twice as likely.
// The draw relies on Range leaving out its upper bound, and the empty check keeps it from being
// called with no candidates.
void AIStickerController::SendOneOf(const std::vector<StickerUseType>& types) {
    std::vector<StickerName> candidates;
    for (StickerUseType type : types) {
        const std::vector<StickerName> names = GetStickerNames(type);
        candidates.insert(candidates.end(), names.begin(), names.end());
    }
    candidates = FilterSticker(candidates);
    if (candidates.empty()) return;
    SundSticker(candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

// ---- Sending ------------------------------------------------------------------------------------------

void AIStickerController::SundSticker(StickerName stickerName) {
    if (!IsActive) return;
    const float t = Now();
    if (t <= LsatSend) return;
    const float delay = engine::Random::Range(CurrentSelectedPerson.Min, CurrentSelectedPerson.Max);
    // The gate covers the delay plus the pause after it. At t = 100 with a delay of 1.5 and the
    // default pause of 2, the sticker shows at 101.5 and new ones are dropped up to and including
    // 103.5.
    LsatSend = t + DelaySendSticker + delay;
    StopCoroutine(pending_);
    pending_ = StartCoroutine(ShowSticker(stickerName, delay));
}

engine::Routine AIStickerController::ShowSticker(StickerName stickerName, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (!IsActive) co_return;
    if (game::StickerShowerController* d = StickerShowerController.get()) d->Init(stickerName);
}

}  // namespace game
