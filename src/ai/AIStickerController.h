#pragma once
// The bot's emotes: in each bot match it shows stickers of the opponent's sticker deck on the
// opponent's display as a person would, at the start, when either side loses hearts and in answer
// to the player's stickers, each by a chance of the match's personality and after a delay drawn
// from the personality's range. After a sticker is accepted every other one is dropped until 2 s
// after it has shown.
#include <vector>

#include "ai/StikerUsePersonality.h"
#include "cards/StickerName.h"
#include "data/StickerUsePack.h"
#include "data/StickerUseType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class StickerShowerController;

class AIStickerController : public engine::Behaviour {
public:
    // ---- The match (the bot controller) --------------------------------------------------------
    // Takes the opponent's display (hiding all its stickers; the scene's opponent display when
    // none is given), the personality and the sticker deck; emotes run this match unless the
    // remote value "ActiveAISticker" (default true) is false.
    void Init(game::StickerShowerController* display, const StikerUsePersonality& person,
              std::vector<StickerName> mystiker);
    // Emotes off: the last sticker is hidden and a sticker still waiting is dropped.
    void Stop();

    // ---- Reactions (nothing while inactive) ---------------------------------------------------
    // The bot begins to play.
    void OnStartGame();
    // The player lost hearts: Happy, then Win.
    void Happy();
    void Win();
    // The bot lost hearts: Sad, then Loss.
    void Sad();
    void Loss();
    // The player showed `sender`.
    void Feedback(StickerName sender);

    // The emote controller on the opponent side's bot, or null.
    static AIStickerController* OfBot();

    StikerUsePersonality CurrentSelectedPerson;
    std::vector<StickerName> mySticker;
    // The sticker packs, taken from the match controller's battle data on first use.
    std::vector<game::StickerUsePack> StickerUsePack;
    engine::Ref<game::StickerShowerController> StickerShowerController;
    bool IsActive = false;
    // Real time up to which a new sticker is dropped.
    float LsatSend = -1e30f;
    float DelaySendSticker = 2;

private:
    bool CanShowSticker(float value) const;
    std::vector<StickerName> GetStickerNames(StickerUseType type);
    StickerUseType GetStickerUseType(StickerName sticker);
    std::vector<StickerName> FilterSticker(const std::vector<StickerName>& stickers) const;
    bool HasInDeck(StickerName sticker) const;
    // The event's own chance, else the fallback chance, over the same use types.
    void React(float chance, const std::vector<StickerUseType>& types);
    void Radnome(const std::vector<StickerUseType>& types);
    // One candidate of the use types in the deck, drawn uniformly and sent; nothing without one.
    void SendOneOf(const std::vector<StickerUseType>& types);
    void SundSticker(StickerName stickerName);
    engine::Routine ShowSticker(StickerName stickerName, float delay);
    const std::vector<game::StickerUsePack>& Packs();

    engine::Coroutine pending_;
};

}  // namespace game
