#pragma once
// The free-coins page: coins for a watched rewarded video, with a cooldown between videos shown as
// a countdown, and coins for joining the game's community on Discord and on Instagram, once each.
// The coins are claimed from the server and fly into the top bar. The links of both networks are
// settings ("discordInviteLink", "instagramPageLink").
#include <cstdint>
#include <string>
#include <vector>

#include "backend/SocialNetwork.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/Page.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class profile;

class FreeCoinController : public Page {
public:
    static constexpr const char* kTimeNextVideoAdds = "TimeNextVideoAdds";
    static constexpr const char* kDiscordLinkSetting = "discordInviteLink";
    static constexpr const char* kInstagramLinkSetting = "instagramPageLink";

    // Shows the page, loads the cooldown, draws both social buttons, restarts the countdown and
    // plays the button sound.
    void Init() override;
    void Close() override { Page::Close(); }
    // The watch-video button: no video source is wired, so it does nothing.
    void ShowAdds() {}
    // A watched video: the reward for the player's level is claimed ("VideoAddsReward") and the
    // cooldown starts at once, before the answer.
    void EndShowAdds();
    // A social button: 1 Discord, 0 Instagram, anything else nothing. A joined network only opens
    // its link; otherwise "JoinToSocialMedia", and on success its link, its coins and its button
    // drawn as taken.
    void ShowSocialNetwork(int index);

    bool TakeRewardVideoAdds();
    void RequestServer(int32_t coin, int32_t lvl);
    // "TimeNextVideoAdds" = "VideoAddsTime" + the server clock's now, saved.
    void SaveDataVideo();
    void LoadDataVideo();
    // Reads the video rewards by level ("VideoAddsCoinReward") once.
    void SetRefrence();
    void SetStateTakePrize();
    void SetStateDiscord(bool taked);
    void SetStateInstagram(bool taked);
    // Starts the countdown to unitTimeNext (stopping a running one), now or once the page is
    // shown, and again each time it is shown; false stops it and hides the label.
    void ShowTimeNextVideoAdds(bool isActive);
    void SetTextTimer(int32_t time);
    // The video reward for the player's level, the list read 1-based and clamped (0 without a list).
    int32_t GetTakeRewardVideoAdds();

    void OnEnable() override;

    engine::Ref<engine::ui::Label> txtTimerVideoAdds;
    int32_t unitTimeNext = 0;
    std::vector<int32_t> coinAddCollection;
    engine::Ref<engine::GameObject> txtPrizeSocialDiscord, txtPrizeSocialInstagram;
    engine::Ref<engine::ui::Image> BackColorDiscord, BackColorInstagram;
    engine::Ref<engine::GameObject> positionDiscord, posotionInstagram;

private:
    engine::Routine Countdown();
    void SetState(engine::ui::Image* back, engine::GameObject* hint, bool taked);
    void JoinAnswer(int index, SocialNetwork network, long status, const std::string& body);
    static void OpenLink(const std::string& settingKey);
    profile* User();

    bool rewardsRead_ = false;
    bool countdownOn_ = false;  // runs whenever the page is shown
    engine::Coroutine countdown_;
};

}  // namespace game
