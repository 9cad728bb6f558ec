#pragma once
// The page of another player's public profile: asks the server for the profile of a user id and
// shows it (name, level, kill count).
#include <functional>
#include <string>

#include "engine/Http.h"
#include "engine/Object.h"
#include "shell/Page.h"
#include "social/BaseProfile.h"

namespace engine::ui {
class Label;
}

namespace game {

class ProfileController : public Page {
public:
    // Shows the loading overlay, remembers the id and asks the server; a failed answer is asked
    // again at once, up to kAttempts in all, then the network message shows.
    void Init(const std::string& _userId);
    // Sends "GetOtherUserProfile" {"id"} and hands the raw answer to the callback.
    static void GetProfile(const std::string& _userId, std::function<void(const engine::HttpResponse&)> callback);
    // Opens the page and fills it from the profile.
    void SetProfile(const BaseProfile& profile);

    static constexpr int kAttempts = 3;

    engine::Ref<engine::ui::Label> txtNam;
    engine::Ref<engine::ui::Label> txtLvl;
    engine::Ref<engine::ui::Label> txtCountKill;
    std::string userId;
    // Run with true after a profile has been shown; kept until replaced.
    std::function<void(bool)> action;

private:
    void Ask(int attempt);
};

}  // namespace game
