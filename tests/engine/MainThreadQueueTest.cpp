// The queue that hands work to the main thread: order, late posts, throwing actions, many threads.
#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/LogCapture.h"

TEST(MainThreadQueue, DrainsInOrderAndLeavesLatePostsForTheNextDrain) {
    engine::MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] { ran.push_back("a"); });
    // An action may post to the queue that is running it. The new action waits for the next Drain,
    // so work that posts more work cannot keep one Drain going forever.
    queue.Post([&] {
        ran.push_back("b");
        queue.Post([&] { ran.push_back("late"); });
    });
    EXPECT_EQ(queue.Pending(), 2u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    // Both waiting actions were taken; the one left is "late", posted during the drain.
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(ran.back(), "late");
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(MainThreadQueue, AThrowingActionIsLoggedAndTheRestStillRun) {
    test::LogCapture capture;
    engine::MainThreadQueue queue;
    int after = 0;
    queue.Post([] { throw std::runtime_error("bad answer"); });
    // An int is not a std::exception, so a handler for that type alone would let it escape from
    // Drain. It is logged as an error too, hence the count of 2.
    queue.Post([] { throw 7; });
    queue.Post([&] { ++after; });
    queue.Drain();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(capture.Contains("bad answer"));
    EXPECT_EQ(capture.Count(engine::Log::Level::Error), 2u);
}

TEST(MainThreadQueue, PostsFromManyThreadsAllArrive) {
    engine::MainThreadQueue queue;
    // A plain int is enough: the workers post the increments, but they run inside Drain on this
    // thread.
    int total = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) queue.Post([&] { ++total; });
            // Raised after the worker's last post, so once it reads 4 no further posts can come.
            ++finished;
        });
    }
    // Drain while the workers post: nothing is lost or run twice.
    while (finished < 4) queue.Drain();
    for (auto& w : workers) w.join();
    // Picks up posts that arrived between the last Drain in the loop and finished reaching 4.
    // Without it the total could fall short of 4 x 250 = 1000.
    queue.Drain();
    EXPECT_EQ(total, 1000);
}
