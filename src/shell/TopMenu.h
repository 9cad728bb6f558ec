#pragma once
// The menu's top bar and the client-side wallet: the one place through which screens read and
// change the in-memory coins, gems, crystals and experience of the player profile. A spend that
// would leave a currency below zero is refused and asks whether to go to the shop.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class profile;

class TopMenu : public engine::Behaviour {
public:
    // The wallet. A write below zero opens the matching not-enough prompt and keeps the amount;
    // every write refreshes its label. Sums stop at the 32-bit limits (amounts come from the
    // server), so a spend below the lowest integer is refused like any other overdraft.
    int32_t Coin() const;
    void SetCoin(int32_t v);
    int32_t Gem() const;
    void SetGem(int32_t v);
    int32_t Crystal() const;
    void SetCrystal(int32_t v);
    void AddCoin(int32_t n) { ChangeCoin(n); }
    void DecCoin(int32_t n) { ChangeCoin(-int64_t{n}); }
    void AddGem(int32_t n) { ChangeGem(n); }
    void DecGem(int32_t n) { ChangeGem(-int64_t{n}); }
    void AddCrystal(int32_t n) { SetCrystal(Sum(Crystal(), n)); }
    void DecCrystal(int32_t n) { SetCrystal(Sum(Crystal(), -int64_t{n})); }
    // Coins + n / gems + n, refreshed once.
    void AddValueCoin(int32_t n) { SetCoin(Sum(Coin(), n)); }
    void AddValueGem(int32_t n) { SetGem(Sum(Gem(), n)); }
    bool CheckGem(int32_t n) const { return Gem() >= n; }
    // Fly-in landings: the amount is credited without refreshing the label.
    void CoinValue(int32_t n);
    void GemValue(int32_t n);
    void fixedValueCoin() { RefreshCoin(); }
    void fixedValueGem() { RefreshGem(); }
    // Adds to the profile's experience and sets the fill bar from it.
    void XpValue(int32_t n);

    // Shows the bar and refreshes level, experience, coins, gems and crystals from the profile;
    // before the player enters a league (league 0) the daily cups come from the player's own row
    // of "KZD_AmatureDay" (0 without one).
    void Init();
    // The cups of the day, shown as "{0}".
    void SetCupDaily(int32_t n);
    // Shows or hides the bar; the crystal counter (only on the shop tab).
    void SetActive(bool show);
    void ShowCrystal(bool show);

    // `lvl` and the level label "سطح {0}".
    void SetUserLvl(int32_t level);
    // `xp`, then the experience text "{xp}/{need}" and the fill bar.
    void SetUserXP(float value);
    void SetUserXP();
    void SetCup(int32_t value) { cup = value; }
    void SetCup(float value) { cup = static_cast<int32_t>(value); }
    void addCup() {}
    // Loads "UserLevelsXp" when needed and animates the experience bar towards the profile's
    // experience over one second; a bar that fills starts again at 0 against the next level's
    // need, and at the last level of the list it stops full.
    void AddXP();

    // Reward fly-in targets: the transforms of the coin, gem, experience and cup icons; null when
    // the bar has no such icon.
    engine::Transform* GetPosCoin() const;
    engine::Transform* GetPosGem() const;
    engine::Transform* GetPosXp() const;
    engine::Transform* GetPosCup() const;
    engine::Transform* GetPosCrystal() const;

    // Not-enough prompts (question boxes; each plays the click). ShowCoinInShop(false) opens the
    // shop at coin1 at once; with true it asks first, closes the card details on any answer and
    // opens the shop on Yes. The crystal prompt closes the card details and opens the shop at
    // Crystal1 on Yes. The gem prompt, on Yes, re-opens the back layer's remembered popups, hides
    // the front layer's windows, shows the safe-area frame and opens the shop at gem1.
    void ShowCoinInShop(bool ask);
    void ShowCrystalInShop();
    void ShowMsgNotGem();
    // The shop at gem1 at once.
    void ShowGemInShop();

    static constexpr const char* kNotEnoughTitle = "مقدار ناکافی";

    int32_t cup = 0;
    int32_t dailyCup = 0;
    int32_t lvl = 0;
    float xp = 0;
    std::vector<int32_t> UserLevelsXp;  // read once from "UserLevelsXp"
    // An experience-bar animation is running.
    bool isPlay = false;

    engine::Ref<engine::ui::Label> txtLvl, txtXP, txtCoin, txtGem, TxtCrystal, txtCup;
    engine::Ref<engine::ui::Image> xpFillAmountBar;
    // The icons the reward fly-ins land on; posCrystal is the crystal counter's landing point.
    engine::Ref<engine::ui::Image> imgCoin, imgGem, imgXP, imgCup;
    engine::Ref<engine::GameObject> posCrystal;
    // The crystal counter.
    engine::Ref<engine::GameObject> ObjCrystal;

    // "###,###,###" with invariant separators, "0" for 0.
    static std::string FormatAmount(int64_t amount);

private:
    // amount + change, kept within 32 bits.
    static int32_t Sum(int32_t amount, int64_t change);
    void ChangeCoin(int64_t n);
    void ChangeGem(int64_t n);
    profile* User() const;
    void LoadUserLevelsXp();
    // The experience needed at that level: entry `level` counted from 1, clamped to the list.
    int32_t Need(int32_t level) const;
    float CurrentFill() const;
    void WriteXpText(int64_t shown, int32_t need);
    engine::Routine AnimateXp();
    void SetTxtXP();
    void SetFill(float xpValue);
    void RefreshCoin();
    void RefreshGem();
    void RefreshCrystal();
};

}  // namespace game
