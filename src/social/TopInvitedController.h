#pragma once
// The top reward panel of the invitations window: the reward's unit card, its name and rarity,
// the condition icon, how many invited friends meet the condition out of the number needed, and
// the claim button, shown once enough friends meet it and the reward is not claimed.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Http.h"
#include "engine/Object.h"
#include "social/InvitationCollectionHasReward.h"
#include "social/InvitedFriend.h"
#include "social/UserInvited.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemPrizeController;

class TopInvitedController : public engine::Behaviour {
public:
    // The reward: its first prize on the tile, the card's name and rarity, the condition icon
    // (league or arena icon of the first condition's value), then the claim button.
    void Init(const game::InvitationCollectionHasReward& reward);
    // countEnded = the friends who meet the first condition; "{0}/{1}" and the bar toward NeedCount.
    void Init(const std::vector<game::UserInvited>& friends);
    // The "total" record.
    void Init(const game::InvitedFriend& record);
    // Enough friends meet the condition and the total record holds no claimed index.
    bool CanTakedPrize() const;
    // Shows the claim button exactly when the reward can be claimed and no claim is waiting.
    void ButtonTakePrize();
    void SetCase();
    void SetRarity();
    // The claim button: sends the tile's prize.
    void TakedPrize();
    // Sends "InvitationTakePrize" {"friend": "total", "index": 0, "prizes"} behind the loading
    // overlay, the button off until the answer. Success shows the prize summary, takes the
    // answer's "invitationPrizes" as the profile's records and builds the window again.
    void TakedPrize(const std::vector<Prize>& prizes);

    // The rarity caption of a unit name's rarity ("-" when the unit table has none).
    static std::string RarityText(const std::string& unitName);

    engine::Ref<ItemPrizeController> itemPrize;
    engine::Ref<engine::ui::Button> takedPrize;
    engine::Ref<engine::ui::Image> iconCase;
    engine::Ref<engine::ui::Image> navar;
    engine::Ref<engine::ui::Label> txtCountsProgres;
    engine::Ref<engine::ui::Label> txtNameCard;
    engine::Ref<engine::ui::Label> txtRarityCard;
    float countEnded = 0;
    game::InvitationCollectionHasReward InvitationCollectionHasReward;
    game::InvitedFriend InvitedFriend{"total"};
    // A claim is waiting for its answer.
    bool isSending = false;

private:
    void Answer(const std::vector<Prize>& prizes, const engine::HttpResponse& response);
};

}  // namespace game
