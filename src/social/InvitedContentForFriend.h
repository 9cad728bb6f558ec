#pragma once
// One row of the invitations window: an invited friend's name and level, the friend's road of
// reward steps as prize tiles, the progress bar over the steps the friend has met and the claim
// button under the next step to claim. The fixed end row shows the next friend's road alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "social/InvitedAwardedProgres.h"
#include "social/InvitedFriend.h"
#include "social/UserInvited.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ItemPrizeController;

class InvitedContentForFriend : public engine::Behaviour {
public:
    // The whole row: road, record and friend, then the progress, the bar and the claim button.
    void Init(const game::InvitedAwardedProgres& road, const game::InvitedFriend& record,
              const game::UserInvited& friendInvited);
    // One tile per step (made from `itemPrize` when missing, later tiles hidden), each drawn with
    // its step's prizes in turn and described by the step's condition; no tile is marked taken.
    void Init(const game::InvitedAwardedProgres& road);
    // Marks the tile of every claimed index as taken.
    void Init(const game::InvitedFriend& record);
    // The friend's name (as plain text) and level; the row can open the friend's profile.
    void Init(const game::UserInvited& friendInvited);
    // The end row: the road without friend or record; it opens no profile.
    void InitEnd(const game::InvitedAwardedProgres& road);

    // countProgress = the number of leading steps the friend meets (0 without a friend).
    void CheckProgress();
    // Bar fill (countProgress - 1) / (steps - 1), clamped to 0..1; a one-step road is full once met.
    void SetNavar();
    void CheckEnd() { SetNavar(); }
    // True when the next step in order (endIndex, the number of claimed steps) is reached.
    bool CanTakedPrize();
    // Hides the claim button, then shows it under the tile of endIndex when the row can claim.
    void SetButtonTakedPrize();
    // The number of claimed steps; 0 without a record.
    int32_t GetEndIndex() const;
    // The claim button: claims the next step through the invitations window.
    void Click_TakedPrize();
    // The row: opens the friend's profile when the row may and has a friend.
    void ShowProfile();

    // The condition text of a step for its tile: the key and its argument; no key for None.
    static std::pair<std::string, std::vector<std::string>> DescriptionOf(const AwardedProgres& step,
                                                                          const Prize* lastPrize);

    engine::Ref<engine::ui::Label> rtlNam;
    engine::Ref<engine::ui::Label> rtlLvl;
    std::string itemPrize = "ItemPrizeInvited";  // the tile template
    std::vector<engine::Ref<ItemPrizeController>> itemPrizeCollection;
    engine::Ref<engine::ui::RectTransform> pivot_Prize;
    engine::Ref<engine::ui::Image> imgNavar;
    engine::Ref<engine::ui::Button> btnTakedPrize;

    game::InvitedAwardedProgres InvitedAwardedProgres;
    std::optional<game::InvitedFriend> InvitedFriend;
    std::optional<game::UserInvited> UserInvited;
    bool CanShowProfile = true;
    int32_t endIndex = 0;
    int32_t countProgress = 0;

private:
    size_t ShownTiles() const { return InvitedAwardedProgres.AwardedProgresCollection.size(); }
};

}  // namespace game
