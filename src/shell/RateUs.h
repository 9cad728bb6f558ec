#pragma once
// The rating prompt (the hub's rateUs): after wins, with rising thresholds, it asks the player to
// rate the game on the store's comment page; it shows at most six times and never again once the
// player went to rate. Prepared when the menu first shows, checked on every return from a match.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "shell/LikeSystem.h"
#include "shell/Page.h"

namespace engine::ui {
class Label;
}

namespace game {

class RateUs : public Page {
public:
    using LikeSystem = game::LikeSystem;

    // A new LikeSystem loaded from preferences; the remote "RateUsText" (-1 when absent) read into
    // rateTextIndex; at 1 the prompt shows rateUsCustomText1, otherwise its own text.
    void init();
    // Shows the prompt when it is due ("RateUs" Show events); returns whether it did. It is never
    // due before init.
    bool CheckForLike();
    // The rate button: the Click events, "LikeSystem_IsLike2" = 1 (saved), the comment page (an
    // error there goes to game analytics), the prompt hidden.
    void ShowLike();
    // The close button: the Close events, the prompt hidden.
    void Close() override;
    void changeRateWindowStatus(bool show);
    void open_giftserver() {}

    // Counts a won match into the prompt's counters: the hub's prompt's, or the saved ones when
    // the scene has no prepared prompt.
    static void AddWin(int32_t n = 1);

    std::unique_ptr<LikeSystem> likeSystem;
    engine::Ref<engine::ui::Label> txtRateUs;
    int32_t rateTextIndex = -1;
    std::string rateUsCustomText1 = "لطفا با ثبت نظر خود از زیلوران حمایت کنید";

private:
    // The design event "RateUs:<state>:<Level>" and the analytics event "RateUs" {State, Level}.
    void SendEvents(const char* state) const;
};

}  // namespace game
