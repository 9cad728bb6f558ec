// The reconnection back-off: delays that double with jitter up to the largest, attempts within
// their bounds, and a reset that starts over.
#include "engine/net/ReconnectBackoff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::net::ReconnectBackoff;

TEST(ReconnectBackoff, DelaysDoubleWithJitterAndStopAtTheLargest) {
    struct Case {
        int attempt;
        double rand;
        double expected;
    };
    // First delay 1 s, at most 5 s, jitter 0.5: the tenths digit of the draw picks down (even) or up (odd).
    // (Draws exact in binary, so the milliseconds are exact.)
    const std::vector<Case> cases = {
        {0, 0.0, 1.0},       // no spread at all
        {0, 0.25, 0.875},    // digit 2: down by floor(0.25 * 0.5 * 1000) ms
        {0, 0.375, 1.187},   // digit 3: up by 187 ms
        {0, 0.96875, 1.484},
        {1, 0.25, 1.75},
        {1, 0.125, 2.125},
        {2, 0.0625, 3.875},  // 4 s down by 125 ms
        {2, 0.9375, 5.0},    // 4 s up by 1.875 s, capped
        {3, 0.0, 5.0},
        {40, 0.5, 5.0},      // far attempts stay at the cap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "attempt " << c.attempt << " rand " << c.rand);
        EXPECT_DOUBLE_EQ(ReconnectBackoff::Delay(c.attempt, 1.0, 5.0, 0.5, c.rand), c.expected);
    }
    EXPECT_DOUBLE_EQ(ReconnectBackoff::Delay(2, 1.0, 5.0, 0.0, 0.9375), 4.0);  // no jitter
}

TEST(ReconnectBackoff, SuccessiveAttemptsStayInTheirBoundsAndResetStartsOver) {
    ReconnectBackoff backoff(1.0, 5.0, 0.5, 1234);
    for (int attempt = 0; attempt < 12; ++attempt) {
        const double base = std::ldexp(1.0, attempt);
        const double d = backoff.Next();
        EXPECT_GE(d, std::min(5.0, base * 0.5)) << "attempt " << attempt;
        EXPECT_LE(d, std::min(5.0, base * 1.5)) << "attempt " << attempt;
    }
    EXPECT_EQ(backoff.attempts(), 12);
    backoff.Reset();
    const double first = backoff.Next();
    EXPECT_GE(first, 0.5);
    EXPECT_LE(first, 1.5);
}
