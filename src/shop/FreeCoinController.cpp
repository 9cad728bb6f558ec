/*
 * Runs the two ways of earning coins on one page. Init loads the stored end of the cooldown, draws
 * the social buttons from the player's profile and starts the countdown. A finished video goes
 * through EndShowAdds to RequestServer, and a social button through ShowSocialNetwork to
 * JoinAnswer; both paths claim with PrizeClaim, fly the coins on success and offer a retry through
 * NetworkProblem. Loading, saving and the countdown share unitTimeNext. Answers reach the page
 * through a Ref that is checked first, since the page may be gone by then.
 */
#include "shop/FreeCoinController.h"

#include <functional>
#include <optional>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/ColorCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/Collecting.h"
#include "shop/CollectionController.h"
#include "shop/NodeInstantiateCollecting.h"

namespace game {
namespace {

int32_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

void Loading(bool show) { PrizeClaim::Loading(show); }

// A coin fly-in into the top bar, from `from` when given.
void FlyCoins(int32_t coins, const engine::GameObject* from) {
    CollectionController* flyIn = CollectionController::instance;
    if (!flyIn) return engine::Log::Error("Free coins: no fly-in layer in the scene; the coins are not shown");
    std::optional<engine::Vector3> start;
    // The position is copied out now, so the queued task does not need the start object later.
    // Without `from` the start stays empty and the fly-in layer gets no position.
    if (from) start = Collecting::PositionOf(from->transform());
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, coins, start));
}

// The network-problem box; its OK runs `again`.
void NetworkProblem(std::function<void()> again) {
    if (!MsgCTRL::ins) return engine::Log::Error("Free coins: no message box in the scene for the network problem");
    MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info,
                       [again = std::move(again)](bool) { again(); });
}

}  // namespace

// Null while no Authorization exists, so callers check the result or fall back to a default.
profile* FreeCoinController::User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

// ---- Opening ------------------------------------------------------------------------------------

void FreeCoinController::Init() {
    Page::Init();
    LoadDataVideo();
    SetStateTakePrize();
    ShowTimeNextVideoAdds(true);
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

// Before the first Init countdownOn_ is still false, so an early enable starts nothing.
void FreeCoinController::OnEnable() {
    // Shown again (or, through the page stack, at the end of the frame it was opened in): the
    // countdown runs again from the stored time.
    if (countdownOn_) ShowTimeNextVideoAdds(true);
}

// With nothing stored the end time is 0, which lies in the past for a running server clock, so no
// countdown is shown.
void FreeCoinController::LoadDataVideo() { unitTimeNext = engine::PlayerPrefs::GetInt(kTimeNextVideoAdds, 0); }

void FreeCoinController::SaveDataVideo() {
    int32_t wait = RemoteConfig::ins ? RemoteConfig::ins->FindConfigInt("VideoAddsTime", 0) : 0;
    if (!RemoteConfig::ins) engine::Log::Warning("Free coins: no remote configuration; the video has no cooldown");
    // The sum is made in 64 bits because adding two large int32_t values could overflow. With now
    // 1714910400 and a wait of 3600 the stored end is 1714914000.
    unitTimeNext = static_cast<int32_t>(int64_t{Now()} + wait);
    engine::PlayerPrefs::SetInt(kTimeNextVideoAdds, unitTimeNext);
    engine::PlayerPrefs::Save();
}

// ---- Social buttons -----------------------------------------------------------------------------

void FreeCoinController::SetStateTakePrize() {
    profile* user = User();
    SetStateDiscord(user && user->Social.IsJoin(SocialNetwork::Discord));
    SetStateInstagram(user && user->Social.IsJoin(SocialNetwork::Instagram));
}

void FreeCoinController::SetStateDiscord(bool taked) { SetState(BackColorDiscord.get(), txtPrizeSocialDiscord.get(), taked); }

void FreeCoinController::SetStateInstagram(bool taked) {
    SetState(BackColorInstagram.get(), txtPrizeSocialInstagram.get(), taked);
}

void FreeCoinController::SetState(engine::ui::Image* back, engine::GameObject* hint, bool taked) {
    // Picks one of two theme colours, "Taked_SocialNetwork_True" or "Taked_SocialNetwork_False";
    // both keys have to exist in the colour data. Without ColorCtrl the background turns white.
    const std::string key = std::string("Taked_SocialNetwork_") + (taked ? "True" : "False");
    if (back) back->SetColor(ColorCtrl::Instance ? ColorCtrl::Instance->GetColor(key).ToColor() : engine::Color::white());
    if (hint) hint->SetActive(!taked);
}

// ---- Countdown ----------------------------------------------------------------------------------

void FreeCoinController::ShowTimeNextVideoAdds(bool isActive) {
    // A running countdown is stopped first, otherwise two of them would write to the same label in
    // turn. The handle is cleared so that a later call does not stop an old one again.
    StopCoroutine(countdown_);
    countdown_ = {};
    countdownOn_ = isActive;
    if (!isActive) {
        if (txtTimerVideoAdds) txtTimerVideoAdds->gameObject()->SetActive(false);
        return;
    }
    // An inactive page starts no coroutine here. countdownOn_ is already set by then, so OnEnable
    // calls this method again once the page is shown.
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(Countdown());
}

engine::Routine FreeCoinController::Countdown() {
    // The clock is read once, and from then on the loop counts its own one-second waits. An end
    // time 3 seconds ahead shows 3, 2 and 1, then hides the label. A new unitTimeNext therefore
    // takes effect only when the countdown is restarted. An end time in the past skips the loop,
    // and the label is hidden again before any wait.
    int32_t remaining = static_cast<int32_t>(int64_t{unitTimeNext} - Now());
    engine::GameObject* label = txtTimerVideoAdds ? txtTimerVideoAdds->gameObject() : nullptr;
    if (label) label->SetActive(true);
    while (remaining > 0) {
        SetTextTimer(remaining);
        --remaining;
        co_await engine::WaitForSeconds(1.0f);
    }
    // The label is fetched again instead of using the pointer from the start, because it may have
    // been destroyed during the waits.
    if (txtTimerVideoAdds) txtTimerVideoAdds->gameObject()->SetActive(false);
}

void FreeCoinController::SetTextTimer(int32_t time) {
    if (txtTimerVideoAdds) txtTimerVideoAdds->SetText(ExtensionMethods::ShortTimeClock(time));
}

// ---- Video reward -------------------------------------------------------------------------------

void FreeCoinController::SetRefrence() {
    if (rewardsRead_) return;
    if (!RemoteConfig::ins) return engine::Log::Error("Free coins: no remote configuration for \"VideoAddsCoinReward\"");
    coinAddCollection = RemoteConfig::ins->FindConfig_intList("VideoAddsCoinReward");
    // Set only after the configuration was found, so a call made too early is tried again next
    // time. A list that was read but is empty counts as read and is not asked for again.
    rewardsRead_ = true;
}

int32_t FreeCoinController::GetTakeRewardVideoAdds() {
    if (coinAddCollection.empty()) return 0;
    profile* user = User();
    return ExtensionMethods::PickIndex(coinAddCollection, user ? user->userLevel : 1);
}

bool FreeCoinController::TakeRewardVideoAdds() {
    SetRefrence();
    // Without a reward list nothing is sent and no cooldown begins.
    if (coinAddCollection.empty()) {
        engine::Log::Error("Free coins: \"VideoAddsCoinReward\" is empty; the video reward is not claimed");
        return true;
    }
    profile* user = User();
    RequestServer(GetTakeRewardVideoAdds(), user ? user->userLevel : 0);
    SaveDataVideo();
    return true;
}

void FreeCoinController::EndShowAdds() { TakeRewardVideoAdds(); }

void FreeCoinController::RequestServer(int32_t coin, int32_t lvl) {
    // The loading display stays up until the answer arrives. The callback takes it down before it
    // checks the page, so it also goes away when the page was destroyed meanwhile.
    Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("coin", coin);
    body.Set("level", lvl);
    engine::Ref<FreeCoinController> self(this);
    PrizeClaim::Send("VideoAddsReward", std::move(body), [self, coin, lvl](const engine::HttpResponse& response) {
        Loading(false);
        FreeCoinController* page = self.get();
        if (!page) return;
        if (response.status == 200) return FlyCoins(coin, nullptr);
        // The retry repeats the request with the same coins and level, even if the player's level
        // has changed since. It calls RequestServer directly, so the cooldown is not started a
        // second time.
        NetworkProblem([self, coin, lvl] {
            if (FreeCoinController* again = self.get()) again->RequestServer(coin, lvl);
        });
    });
}

// ---- Social reward ------------------------------------------------------------------------------

void FreeCoinController::OpenLink(const std::string& settingKey) {
    const std::string link = engine::Settings::GetString(settingKey);
    if (link.empty()) return engine::Log::Warning("Free coins: the setting \"" + settingKey + "\" is empty; no link opened");
    std::string error;
    auto intents = engine::Platform::StoreIntents();
    if (!intents || !intents->OpenUrl(link, &error))
        engine::Log::Warning("Free coins: the link of \"" + settingKey + "\" could not be opened: " + error);
}

void FreeCoinController::ShowSocialNetwork(int index) {
    // Must come before the network is chosen, because the line below would treat any index other
    // than 1 as Instagram.
    if (index != 0 && index != 1) return;
    const SocialNetwork network = index == 1 ? SocialNetwork::Discord : SocialNetwork::Instagram;
    profile* user = User();
    // The profile is needed to tell whether the network was joined before, so nothing is sent
    // without one.
    if (!user) return engine::Log::Error("Free coins: no player profile in the scene");
    if (user->Social.IsJoin(network)) return OpenLink(index == 1 ? kDiscordLinkSetting : kInstagramLinkSetting);
    engine::Json body = engine::Json::MakeObject();
    body.Set("socialMedia", EnumText::Name(network));
    engine::Ref<FreeCoinController> self(this);
    PrizeClaim::Send("JoinToSocialMedia", std::move(body), [self, index, network](const engine::HttpResponse& response) {
        if (FreeCoinController* page = self.get()) page->JoinAnswer(index, network, response.status, response.body);
    });
}

void FreeCoinController::JoinAnswer(int index, SocialNetwork network, long status, const std::string& body) {
    engine::Ref<FreeCoinController> self(this);
    if (status != 200) {
        // The retry starts again at ShowSocialNetwork, which checks the profile once more: if the
        // network has been recorded as joined by then, only its link opens.
        return NetworkProblem([self, index] {
            if (FreeCoinController* page = self.get()) page->ShowSocialNetwork(index);
        });
    }
    const bool discord = network == SocialNetwork::Discord;
    if (engine::GameObject* hint = (discord ? txtPrizeSocialDiscord : txtPrizeSocialInstagram).get()) hint->SetActive(false);
    OpenLink(discord ? kDiscordLinkSetting : kInstagramLinkSetting);
    // The plain text "taken" brings no coins, but the network is still recorded as joined below.
    // Any other body is read as JSON: {"prize": 50} flies 50 coins from the button, and a body
    // that does not parse or has no "prize" gives 0.
    if (body != "taken") {
        std::optional<engine::Json> answer = engine::Json::Parse(body);
        const int32_t prize = answer ? ExtensionMethods::GetJsonValue(JsonNode(*answer)["prize"], 0) : 0;
        FlyCoins(prize, (discord ? positionDiscord : posotionInstagram).get());
    }
    // Recording the join makes the next press of this button open the link without a new claim.
    if (profile* user = User()) user->Social.AddJoin(network);
    if (discord)
        SetStateDiscord(true);
    else
        SetStateInstagram(true);
}

}  // namespace game
