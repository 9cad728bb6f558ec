/*
 * Reads and writes the player's currencies and experience in the profile held by Authorization,
 * and mirrors them in the bar's labels. The Add and Dec calls end in a setter that turns a
 * negative result into a prompt, while CoinValue, GemValue and XpValue write to the profile
 * directly. Init copies level and experience into lvl and xp, from which the experience text and
 * fill are worked out with the UserLevelsXp list. Without an Authorization instance the amounts
 * read as zero and writes to them are dropped.
 */
#include "shell/TopMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexLeaderBoard.h"
#include "backend/OrvexLeaderBoardResponse.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgCTRL.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ShopCtrl.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    // Unchanged text is not set again, so refreshing repeatedly costs the label nothing.
    if (label && label->text() != text) label->SetText(text);
}

std::string NumberText(float v) {
    // Whole values print without a decimal point, so 150.0 gives "150"; the size limit keeps the
    // cast within range. Others use %g, so 12.5 gives "12.5".
    if (std::floor(v) == v && std::fabs(v) < 2e9f) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void Click() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

void Ask(const std::string& text, MsgCTRL::Callback answer) {
    // Without a message box the answer callback never runs, so nothing that depends on a Yes
    // happens.
    if (!MsgCTRL::ins) {
        engine::Log::Warning("TopMenu: no message box for \"" + text + "\"");
        return;
    }
    MsgCTRL::ins->Init(TopMenu::kNotEnoughTitle, text, MsgType::question, std::move(answer));
}

void OpenShopAt(const char* item) {
    ShopCtrl* shop = UiCtrl::ins ? UiCtrl::ins->shopCtrl.get() : nullptr;
    if (shop)
        shop->SnapToItem(item);
    else
        engine::Log::Warning(std::string("TopMenu: no shop to open at ") + item);
}

void CloseCardDetails() {
    if (UiCtrl::ins) UiCtrl::ins->SetDetailsCard(false);
}

void ShowObject(const engine::Ref<engine::GameObject>& o, bool show) {
    if (o && o->activeSelf() != show) o->SetActive(show);
}

}  // namespace

// The pointer leads into the Authorization instance and is null without one, so callers fetch it
// for each use and test it.
profile* TopMenu::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

std::string TopMenu::FormatAmount(int64_t amount) {
    if (amount == 0) return "0";
    bool negative = amount < 0;
    std::string digits = std::to_string(negative ? -amount : amount);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the count of digits left is a multiple of three: 1234567 has 6
        // left at i = 1 and 3 left at i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

int32_t TopMenu::Coin() const { return User() ? User()->coin : 0; }
int32_t TopMenu::Gem() const { return User() ? User()->gem : 0; }
int32_t TopMenu::Crystal() const { return User() ? User()->Crystal : 0; }

void TopMenu::SetCoin(int32_t v) {
    // With 30 coins, DecCoin(50) arrives here as -20: the prompt opens and the profile keeps its
    // 30.
    if (v < 0)
        ShowCoinInShop(true);
    else if (profile* u = User())
        u->coin = v;
    RefreshCoin();
}

void TopMenu::SetGem(int32_t v) {
    if (v < 0)
        ShowMsgNotGem();
    else if (profile* u = User())
        u->gem = v;
    RefreshGem();
}

void TopMenu::SetCrystal(int32_t v) {
    if (v < 0)
        ShowCrystalInShop();
    else if (profile* u = User())
        u->Crystal = v;
    RefreshCrystal();
}

int32_t TopMenu::Sum(int32_t amount, int64_t change) {
    // Widening before the addition avoids 32-bit overflow: 2147483647 + 1 stays at 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{amount} + change, INT32_MIN, INT32_MAX));
}

void TopMenu::ChangeCoin(int64_t n) {
    SetCoin(Sum(Coin(), n));
    RefreshCoin();
}

void TopMenu::ChangeGem(int64_t n) {
    SetGem(Sum(Gem(), n));
    RefreshGem();
}

void TopMenu::CoinValue(int32_t n) {
    // The label keeps its old amount until fixedValueCoin or another refresh runs.
    if (profile* u = User()) u->coin = Sum(u->coin, n);
}

void TopMenu::GemValue(int32_t n) {
    if (profile* u = User()) u->gem = Sum(u->gem, n);
}

void TopMenu::XpValue(int32_t n) {
    profile* u = User();
    if (!u) return;
    u->xp = Sum(u->xp, n);
    // The list has to be loaded before SetFill, which does nothing while it is empty. The xp field
    // and the experience text change only with the next SetUserXP.
    LoadUserLevelsXp();
    SetFill(static_cast<float>(u->xp));
}

namespace {
engine::Transform* PosOf(const engine::Ref<engine::ui::Image>& icon) {
    engine::ui::Image* image = icon.get();
    return image ? &image->transform() : nullptr;
}
}  // namespace

engine::Transform* TopMenu::GetPosCoin() const { return PosOf(imgCoin); }
engine::Transform* TopMenu::GetPosGem() const { return PosOf(imgGem); }
engine::Transform* TopMenu::GetPosXp() const { return PosOf(imgXP); }
engine::Transform* TopMenu::GetPosCup() const { return PosOf(imgCup); }
engine::Transform* TopMenu::GetPosCrystal() const { return posCrystal ? &posCrystal->transform() : nullptr; }

void TopMenu::RefreshCoin() { Write(txtCoin, FormatAmount(Coin())); }
void TopMenu::RefreshGem() { Write(txtGem, FormatAmount(Gem())); }
void TopMenu::RefreshCrystal() { Write(TxtCrystal, FormatAmount(Crystal())); }

void TopMenu::SetUserLvl(int32_t level) {
    lvl = level;
    Write(txtLvl, "سطح " + std::to_string(level));
}

void TopMenu::SetUserXP(float value) {
    xp = value;
    SetTxtXP();
}

void TopMenu::SetUserXP() { SetUserXP(User() ? static_cast<float>(User()->xp) : 0.0f); }

void TopMenu::LoadUserLevelsXp() {
    // If the configuration returns an empty list, the next call asks again.
    if (!UserLevelsXp.empty() || !RemoteConfig::ins) return;
    UserLevelsXp = RemoteConfig::ins->FindConfig_intList("UserLevelsXp");
}

// Gives 0 when no list is loaded; SetFill and AnimateXp test for 0 before they divide by it.
int32_t TopMenu::Need(int32_t level) const { return UserLevelsXp.empty() ? 0 : ExtensionMethods::PickIndex(UserLevelsXp, level); }

void TopMenu::SetFill(float xpValue) {
    if (UserLevelsXp.empty()) return;
    int32_t need = Need(lvl);
    // With 150 experience and a need of 200 the fill is 0.75; with 250 it is capped at 1.
    float fill = (xpValue == 0 || need == 0) ? 0.0f : std::min(1.0f, xpValue / static_cast<float>(need));
    if (!xpFillAmountBar && gameObject()->activeInHierarchy()) {
        // The fill image may come from the scene rather than the bar's own field.
        engine::Scene* scene = gameObject()->scene();
        engine::GameObject* bar = scene ? scene->FindWithTag("XPBar") : nullptr;
        if (bar) xpFillAmountBar = bar->GetComponent<engine::ui::Image>();
    }
    if (xpFillAmountBar) xpFillAmountBar->SetFillAmount(fill);
}

float TopMenu::CurrentFill() const { return xpFillAmountBar ? xpFillAmountBar->fillAmount() : 0.0f; }

void TopMenu::WriteXpText(int64_t shown, int32_t need) { Write(txtXP, std::to_string(shown) + "/" + std::to_string(need)); }

void TopMenu::SetTxtXP() {
    LoadUserLevelsXp();
    if (UserLevelsXp.empty()) return;
    Write(txtXP, NumberText(xp) + "/" + std::to_string(Need(lvl)));
    SetFill(xp);
}

void TopMenu::AddXP() {
    LoadUserLevelsXp();
    if (UserLevelsXp.empty()) {
        engine::Log::Warning("TopMenu: no \"UserLevelsXp\" to animate the experience bar with");
        return;
    }
    StartCoroutine(AnimateXp());
}

// Moves the bar from its present fill towards xp / need, one step per frame. isPlay works as a
// lock: a second animation waits until the running one clears it, and clearing it elsewhere ends
// the loop early.
engine::Routine TopMenu::AnimateXp() {
    int32_t level = lvl;
    int32_t need = Need(level);
    while (isPlay) co_await engine::NextFrame();
    isPlay = true;
    // Must be read before SetUserXP, which already puts the bar at its final fill; read
    // afterwards, there would be no distance left to animate.
    float start = CurrentFill();
    constexpr float kDuration = 1.0f;
    SetUserXP();
    float elapsed = 0;
    while (elapsed < kDuration && isPlay) {
        const float t = std::clamp(elapsed / kDuration, 0.0f, 1.0f);
        // Not capped at 1, so that a full level can be noticed: from start 0.5 with xp 300 and
        // need 200 the target is 1.5, and the fill reaches 1 at t = 0.5.
        const float target = need > 0 ? xp / static_cast<float>(need) : 0.0f;
        float fill = start + t * (target - start);
        if (fill >= 1) {
            // Levels count from 1, so a level equal to the list's size is the last entry. The
            // break still reaches the final SetUserXP and the release of isPlay.
            if (level >= static_cast<int32_t>(UserLevelsXp.size())) {
                // The last level of the list has no next need: the bar stays full.
                if (xpFillAmountBar) xpFillAmountBar->SetFillAmount(1);
                WriteXpText(need, need);
                break;
            }
            // The level is full: the bar starts again against the next level's need.
            fill = 0;
            // From here the same xp is measured against the next need; nothing is subtracted for
            // the level just filled.
            start = 0;
            need = Need(++level);
        }
        if (xpFillAmountBar) xpFillAmountBar->SetFillAmount(fill);
        // The number is derived from the fill, so it climbs with the bar: 0.375 of 400 shows as
        // "150/400".
        WriteXpText(static_cast<int64_t>(std::nearbyint(static_cast<double>(fill) * need)), need);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing t = 1, so the exact text and fill are written here.
    SetUserXP();
    isPlay = false;
}

void TopMenu::ShowCoinInShop(bool ask) {
    Click();
    if (!ask) {
        OpenShopAt("coin1");
        return;
    }
    Ask("سکه شما کم است, بریم فروشگاه برای خرید؟", [](bool yes) {
        CloseCardDetails();
        if (yes) OpenShopAt("coin1");
    });
}

void TopMenu::ShowCrystalInShop() {
    Click();
    Ask("کریستال شما کم است, بریم فروشگاه برای خرید؟", [](bool yes) {
        if (!yes) return;
        CloseCardDetails();
        OpenShopAt("Crystal1");
    });
}

void TopMenu::ShowMsgNotGem() {
    Click();
    Ask("یاقوت شما کم است, بریم فروشگاه برای خرید؟", [](bool yes) {
        if (!yes) return;
        if (PopUpOnBackCTRL::Instance) PopUpOnBackCTRL::Instance->ForceActive(false);
        if (PopUpCTRL::Instance) PopUpCTRL::Instance->ForceSetActoveContent(false);
        if (UiCtrl::ins) UiCtrl::ins->SetActiveSafeArea(true);
        OpenShopAt("gem1");
    });
}

void TopMenu::ShowGemInShop() {
    Click();
    OpenShopAt("gem1");
}

// ---- The bar ------------------------------------------------------------------------------------

void TopMenu::Init() {
    SetActive(true);
    const profile* u = User();
    SetUserLvl(u ? u->userLevel : 0);
    SetUserXP();
    RefreshCoin();
    RefreshGem();
    RefreshCrystal();
    const RoadTrophy* road = UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr;
    // A missing road or season counts as no league, so the daily cups are still requested.
    const bool league = road && road->Seasion && road->Seasion->League != 0;
    if (league) return;
    if (!OrvexBackEnd::Ins) {
        SetCupDaily(0);
        return;
    }
    // The answer can arrive after the bar is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<TopMenu> self(this);
    OrvexBackEnd::OrvexLeaderBoard("KZD_AmatureDay").GetPlayerRankInBackground(
        [self](const OrvexBackEnd::OrvexLeaderBoardResponse& answer) {
            if (TopMenu* bar = self.get()) bar->SetCupDaily(answer.AllRank.empty() ? 0 : answer.AllRank.front().score);
        });
}

void TopMenu::SetCupDaily(int32_t n) {
    dailyCup = n;
    Write(txtCup, std::to_string(n));
}

void TopMenu::SetActive(bool show) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

void TopMenu::ShowCrystal(bool show) { ShowObject(ObjCrystal, show); }

}  // namespace game
