#pragma once
// The invitations window: the friends who joined with the player's code, each with the reward
// road of "InvitedSystem" and the steps claimed in the profile, the top reward for enough friends
// meeting a common condition, and the enter-code button for a new player. Also loaded without
// opening to tell the menu icon whether anything can be claimed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Http.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "social/AwardedProgresController.h"
#include "social/InvitationCollectionHasReward.h"
#include "social/InvitedFriend.h"
#include "social/UserInvited.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

class ForceUpdateContentSize;
class IconInvitedController;
class InvitedContentForFriend;
class TopInvitedController;

class InvitedController : public engine::Behaviour {
public:
    static inline InvitedController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // ---- Opening --------------------------------------------------------------------------------
    // Reads "InvitedSystem", asks "InvitationCheck" behind the loading overlay and builds the
    // window from the answer; `canActive` also hides the safe area and opens the window.
    void Init(bool canActive);
    void Init() { Init(true); }
    // The close control: click sound, window hidden, safe area shown, the icon's badge refreshed.
    void DeActive();
    void InitContent() { InitTopReward(); }
    // Builds the top reward panel and a row per invited friend (the last in the answer first,
    // every listed friend given a record in the profile), then the end row with the next road.
    void InitTopReward();

    // ---- Claims ---------------------------------------------------------------------------------
    // Claims step `indexPrize` of a friend's road (the step added to the record at once; taken back
    // when the server refuses it as not valid or cannot be reached).
    void TakedPrize(const std::string& userId, int32_t indexPrize);
    // True when the top reward or any friend row can be claimed.
    bool HasPrize();
    // Shows the message of a failed claim answer (network problem, "notvalid", "taken"); false
    // for a success, which shows nothing.
    static bool ShowRefusal(const engine::HttpResponse& response);

    // ---- Lookups --------------------------------------------------------------------------------
    const game::UserInvited* GetUserInvited(const std::string& userId) const;
    bool HasInvitedFrend(const std::string& userId) const { return GetInvitedFrend(userId) != nullptr; }
    // The profile's record of the friend; nullptr when there is none (or no profile).
    game::InvitedFriend* GetInvitedFrend(const std::string& userId) const;
    // The row of a friend; nullptr when none shows the friend.
    game::InvitedContentForFriend* GetContentInvated(const std::string& userId) const;
    // The profile's list of claimed-step records (InvitedFriendCollection); nullptr without a profile.
    static std::vector<game::InvitedFriend>* InvitedFriendCollection();
    // The first record of the user id in that list; nullptr when there is none.
    static game::InvitedFriend* FindRecord(const std::string& userId);

    game::InvitationCollectionHasReward InvitationCollectionHasReward;
    game::AwardedProgresController AwardedProgresController;
    std::vector<game::UserInvited> UserInvitedCollection;

    engine::Ref<game::TopInvitedController> TopInvitedController;
    std::vector<engine::Ref<game::InvitedContentForFriend>> InvitedContentForFriend;
    std::string prf_InvitedContentForFriend = "InvitedContentForFriend";  // the row template
    engine::Ref<engine::ui::RectTransform> pivot_InvitedContent;
    engine::Ref<game::InvitedContentForFriend> EndInvitedContentForFriend;
    engine::Ref<engine::GameObject> objBtnEnterCodeFriend;
    engine::Ref<game::ForceUpdateContentSize> ForceUpdateContentSize;
    // Run once after the next "InvitationCheck" answer.
    std::function<void()> res;
    engine::Ref<game::IconInvitedController> IconInvitedController;

    static constexpr const char* KEY_ISENTERCODEFRIEND = "EnterCodeFriend";

private:
    void Answer(bool canActive, const engine::HttpResponse& response);
    void Refresh(game::InvitedContentForFriend& row, const std::string& userId);
    size_t PositionOf(const std::string& userId) const;
};

}  // namespace game
