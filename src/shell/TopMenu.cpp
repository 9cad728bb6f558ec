#include "shell/TopMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/OrvexLeaderBoard.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "progression/RoadTrophy.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

std::string NumberText(float v) {
    if (std::floor(v) == v && std::fabs(v) < 2e9f) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void AskShop(const std::string& text) {
    if (!MsgCTRL::ins) return;
    // Opening the shop at the item is the shop page's; until it is in the scene the answer only closes.
    MsgCTRL::ins->Init("مقدار ناکافی", text, MsgType::question, [](bool) {});
}

}  // namespace

profile* TopMenu::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

std::string TopMenu::FormatAmount(int64_t amount) {
    if (amount == 0) return "0";
    bool negative = amount < 0;
    std::string digits = std::to_string(negative ? -amount : amount);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

int32_t TopMenu::Coin() const { return User() ? User()->coin : 0; }
int32_t TopMenu::Gem() const { return User() ? User()->gem : 0; }
int32_t TopMenu::Crystal() const { return User() ? User()->Crystal : 0; }

void TopMenu::SetCoin(int32_t v) {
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
    if (profile* u = User()) u->coin = Sum(u->coin, n);
}

void TopMenu::GemValue(int32_t n) {
    if (profile* u = User()) u->gem = Sum(u->gem, n);
}

void TopMenu::XpValue(int32_t n) {
    profile* u = User();
    if (!u) return;
    u->xp = Sum(u->xp, n);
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
    if (!UserLevelsXp.empty() || !RemoteConfig::ins) return;
    UserLevelsXp = RemoteConfig::ins->FindConfig_intList("UserLevelsXp");
}

void TopMenu::SetFill(float xpValue) {
    if (!xpFillAmountBar || UserLevelsXp.empty()) return;
    int32_t need = ExtensionMethods::PickIndex(UserLevelsXp, lvl);
    float fill = (xpValue == 0 || need == 0) ? 0.0f : std::min(1.0f, xpValue / static_cast<float>(need));
    xpFillAmountBar->SetFillAmount(fill);
}

void TopMenu::SetTxtXP() {
    LoadUserLevelsXp();
    if (UserLevelsXp.empty()) return;
    int32_t need = ExtensionMethods::PickIndex(UserLevelsXp, lvl);
    Write(txtXP, NumberText(xp) + "/" + std::to_string(need));
    SetFill(xp);
}

void TopMenu::ShowCoinInShop(bool ask) {
    if (ask) AskShop("سکه شما کم است, بریم فروشگاه برای خرید؟");
}

void TopMenu::ShowCrystalInShop() { AskShop("کریستال شما کم است, بریم فروشگاه برای خرید؟"); }

void TopMenu::ShowMsgNotGem() { AskShop("یاقوت شما کم است, بریم فروشگاه برای خرید؟"); }

}  // namespace game

namespace game {

void TopMenu::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (profile* user = User()) SetUserLvl(user->userLevel);
    SetUserXP();
    RefreshCoin();
    RefreshGem();
    RefreshCrystal();
    const RoadTrophy* road = UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr;
    const int32_t league = road && road->Seasion ? road->Seasion->League : 0;
    if (league != 0 || !OrvexBackEnd::Ins) return;
    auto board = std::make_shared<OrvexBackEnd::OrvexLeaderBoard>("KZD_AmatureDay");
    board->GetPlayerRankInBackground([board, self = engine::Ref<TopMenu>(this)](const auto& rows) {
        if (TopMenu* bar = self.get()) bar->SetCupDaily(rows.AllRank.empty() ? 0 : rows.AllRank.front().score);
    });
}

void TopMenu::SetCupDaily(int32_t n) {
    dailyCup = n;
    Write(txtCup, std::to_string(n));
}

}  // namespace game
