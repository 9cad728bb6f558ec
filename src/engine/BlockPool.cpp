/*
 * Keeps released blocks in per-thread lists, one for each size class, and hands them out again
 * last in, first out. Allocate takes from the list of the rounded-up size and turns to the heap
 * when it is empty; Release puts the block back under the class computed from the size it is
 * given, so both calls need sizes of the same class.
 */
#include "engine/BlockPool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MD_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define MD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define MD_POISON(p, n) ((void)(p), (void)(n))
#define MD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::BlockPool {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargestBlock / kGrain;

// The link lies in the free block's own first bytes, so a list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

// The free lists of one thread. Gives its blocks back when the thread ends; blocks released after
// that go straight to the heap.
struct Lists {
    std::array<FreeBlock*, kClasses> heads{};
    ~Lists() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            FreeBlock* b = heads[c];
            while (b) {
                // Poisoned blocks must be opened before the link in them is read.
                MD_UNPOISON(b, (c + 1) * kGrain);
                FreeBlock* next = b->next;
                ::operator delete(b);
                b = next;
            }
            heads[c] = nullptr;
        }
        gone = true;
    }
    // Kept outside the lists' own storage, so it can still be read after they are destroyed.
    static inline thread_local bool gone = false;
};

Lists& Mine() {
    static thread_local Lists lists;
    return lists;
}

// 0 for 1..16 bytes, 1 for 17..32, ...
std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Allocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (bytes > kLargestBlock || Lists::gone) return ::operator new(bytes);
    const std::size_t c = ClassOf(bytes);
    Lists& lists = Mine();
    if (FreeBlock* b = lists.heads[c]) {
        MD_UNPOISON(b, (c + 1) * kGrain);
        lists.heads[c] = b->next;
        return b;
    }
    // The full class size is requested, so the block can later serve any size of its class: 20
    // bytes fall in class 1 and get 32.
    return ::operator new((c + 1) * kGrain);
}

void Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (bytes > kLargestBlock || Lists::gone) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(bytes);
    Lists& lists = Mine();
    auto* b = static_cast<FreeBlock*>(block);
    b->next = lists.heads[c];
    lists.heads[c] = b;
    MD_POISON(b, (c + 1) * kGrain);
}

}  // namespace engine::BlockPool
