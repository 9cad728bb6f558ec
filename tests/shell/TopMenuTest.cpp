// The wallet of the top bar with amounts at the 32-bit limits: sums stop at the limits, and a
// spend whose result would lie below the lowest integer is refused like any other overdraft.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "shell/TopMenu.h"

using namespace game;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class TopMenuTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
    }
};

TEST_F(TopMenuTest, WalletSumsAtTheIntegerLimitsStopThereOrAreRefused) {
    struct Case {
        const char* what;
        int32_t profile::*field;
        int32_t start;
        std::function<void(TopMenu&)> change;
        int32_t expected;
        bool prompt;  // the not-enough prompt opens
    };
    const Case cases[] = {
        {"AddCoin(1) at the top", &profile::coin, kMax, [](TopMenu& t) { t.AddCoin(1); }, kMax, false},
        {"CoinValue(1) at the top", &profile::coin, kMax, [](TopMenu& t) { t.CoinValue(1); }, kMax, false},
        {"DecCoin(1) at the bottom", &profile::coin, kMin, [](TopMenu& t) { t.DecCoin(1); }, kMin, true},
        {"DecCoin(lowest) of 100", &profile::coin, 100, [](TopMenu& t) { t.DecCoin(kMin); }, kMax, false},
        {"AddCoin(lowest) of 5", &profile::coin, 5, [](TopMenu& t) { t.AddCoin(kMin); }, 5, true},
        {"AddGem(1) at the top", &profile::gem, kMax, [](TopMenu& t) { t.AddGem(1); }, kMax, false},
        {"GemValue(1) at the top", &profile::gem, kMax, [](TopMenu& t) { t.GemValue(1); }, kMax, false},
        {"DecGem(lowest) of 0", &profile::gem, 0, [](TopMenu& t) { t.DecGem(kMin); }, kMax, false},
        {"AddCrystal(highest) at the top", &profile::Crystal, kMax, [](TopMenu& t) { t.AddCrystal(kMax); }, kMax,
         false},
        {"DecCrystal(1) at the bottom", &profile::Crystal, kMin, [](TopMenu& t) { t.DecCrystal(1); }, kMin, true},
        {"DecCrystal(lowest) of 0", &profile::Crystal, 0, [](TopMenu& t) { t.DecCrystal(kMin); }, kMax, false},
        {"XpValue(1) at the top", &profile::xp, kMax, [](TopMenu& t) { t.XpValue(1); }, kMax, false},
    };
    for (const Case& c : cases) {
        msgPanel->SetActive(false);
        user().*c.field = c.start;
        c.change(*top);
        EXPECT_EQ(user().*c.field, c.expected) << c.what;
        EXPECT_EQ(msgPanel->activeSelf(), c.prompt) << c.what;
    }
}

}  // namespace
