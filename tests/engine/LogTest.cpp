// The log: the debug switch, the replaceable sink, lines from many threads and masked secrets.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/LogCapture.h"

using engine::Log::Level;

TEST(Log, DebugLinesFollowTheSwitchWhileWarningsAndErrorsAlwaysPass) {
    // The capture starts with debug lines off, which is why "hidden" leaves no trace.
    test::LogCapture capture(false);
    engine::Log::Debug("hidden");
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    engine::Log::SetDebugEnabled(true);
    engine::Log::Debug("shown");

    // Lines come back in the order logged, so the indices below also check that order.
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u) << capture.Text();
    EXPECT_EQ(lines[0], std::make_pair(Level::Warning, std::string("careful")));
    EXPECT_EQ(lines[1], std::make_pair(Level::Error, std::string("broken")));
    EXPECT_EQ(lines[2], std::make_pair(Level::Debug, std::string("shown")));
}

TEST(Log, EmptySinkRestoresStderr) {
    {
        // The inner scope matters: the capture must be gone before stderr is examined, or the
        // second error would still land in it.
        test::LogCapture capture;
        engine::Log::Error("to the capture");
        EXPECT_TRUE(capture.Contains("to the capture"));
    }
    // Must start before the line is logged; GetCapturedStderr then ends the capture and returns
    // what was written.
    testing::internal::CaptureStderr();
    engine::Log::Error("to stderr");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("to stderr"), std::string::npos);
    // The message "to stderr" does not contain "error", so this match has to come from the level
    // written beside it.
    EXPECT_NE(err.find("error"), std::string::npos);
}

TEST(Log, LinesFromManyThreadsArriveWhole) {
    test::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) engine::Log::Warning("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    // Joining first guarantees that the 4 x 200 = 800 lines have been logged before they are
    // counted.
    for (auto& th : threads) th.join();
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 800u);
    // rfind with position 0 is a prefix test. A line cut or mixed with another would break the
    // count or this prefix.
    for (const auto& [level, line] : lines) EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
}

TEST(Log, MaskKeepsAtMostTwoCharacters) {
    // The limit lies between five and six characters: "abcde" shows nothing, "abcdef" shows "ab".
    // Characters are counted, not bytes: the Persian word has 12 bytes, and its first two letters
    // take four of them, so a cut after two bytes would keep just one letter.
    struct Case {
        std::string secret;
        std::string masked;
    };
    const std::vector<Case> cases = {
        {"", "***"},
        {"a", "***"},
        {"abcde", "***"},          // too short to show any of it
        {"abcdef", "ab***"},
        {"eyJhbGciOiJIUzI1NiJ9.payload.sig", "ey***"},
        {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\xAF\xD9\x86", "\xD8\xB3\xD9\x84***"},  // six Persian letters
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Log::Mask(c.secret), c.masked) << c.secret;
}
