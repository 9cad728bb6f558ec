/*
 * Checks the block pool at three levels: raw Allocate and Release calls, classes that inherit
 * PooledNew, and standard containers given a PoolAllocator. Reuse is detected by comparing
 * addresses, so a released block has to be the next one handed out for its size class. Release
 * takes the size again, and the tests pass one from the same class as the request.
 */
#include "engine/BlockPool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using engine::BlockPool::Allocate;
using engine::BlockPool::Release;

TEST(BlockPoolTest, AReleasedBlockServesTheNextRequestOfItsSizeClass) {
    void* a = Allocate(40);
    Release(a, 40);
    // 33..48 bytes share one class.
    void* b = Allocate(48);
    EXPECT_EQ(a, b);
    // Another class does not take it.
    Release(b, 48);
    void* c = Allocate(16);
    EXPECT_NE(c, b);
    EXPECT_EQ(Allocate(33), b);
    Release(c, 16);
    Release(b, 33);
}

TEST(BlockPoolTest, BlocksAboveTheLargestClassAndEmptyRequestsStillWork) {
    void* big = Allocate(engine::BlockPool::kLargestBlock + 1);
    ASSERT_NE(big, nullptr);
    static_cast<char*>(big)[engine::BlockPool::kLargestBlock] = 1;
    Release(big, engine::BlockPool::kLargestBlock + 1);
    void* none = Allocate(0);
    EXPECT_NE(none, nullptr);
    Release(none, 0);
    Release(nullptr, 24);  // nothing to give back
}

struct Base : engine::PooledNew {
    virtual ~Base() = default;
    int value = 1;
};
struct Larger : Base {
    char payload[200] = {};
};

TEST(BlockPoolTest, PooledClassesGiveBackTheWholeDerivedBlock) {
    Base* first = new Larger;
    void* at = first;
    delete first;  // through the base: the sized delete sees the derived size
    // The block went to the derived size's class, not the base's.
    auto* again = new Larger;
    EXPECT_EQ(static_cast<void*>(again), at);
    delete again;
    auto* small = new Base;
    // The freed block still waits in Larger's size class, so a block for the smaller Base must
    // come from elsewhere.
    EXPECT_NE(static_cast<void*>(small), at);
    delete small;
}

TEST(BlockPoolTest, ContainersAndSharedBlocksRunOnThePoolAllocator) {
    std::map<int, std::vector<int, engine::PoolAllocator<int>>, std::less<int>,
             engine::PoolAllocator<std::pair<const int, std::vector<int, engine::PoolAllocator<int>>>>>
        lists;
    for (int i = 0; i < 200; ++i) lists[i % 7].push_back(i);
    EXPECT_EQ(lists.size(), 7u);
    // 200 is 28 * 7 + 4, so keys 0 to 3 get 29 values and keys 4 to 6 get 28.
    EXPECT_EQ(lists[3].size(), 29u);
    EXPECT_EQ(lists[3].back(), 199);  // 199 % 7 == 3

    // allocate_shared puts the vector object and its reference counts in one block; watch keeps
    // that block allocated after the reset, although the vector is already destroyed.
    auto shared = std::allocate_shared<std::vector<int>>(engine::PoolAllocator<std::vector<int>>{}, 5, 9);
    std::weak_ptr<std::vector<int>> watch = shared;
    EXPECT_EQ((*shared)[4], 9);
    shared.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
