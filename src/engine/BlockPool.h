#pragma once
// Recycles the small heap blocks of objects a frame makes and drops by the dozen (tweens and their
// drivers, routine frames, index nodes), so a steady frame does not go to the heap. Blocks come in
// size classes of 16 bytes up to kLargestBlock; larger ones go to the heap as usual. The lists are
// per thread (a block freed on another thread joins that thread's list). Blocks on a list are
// poisoned under the address sanitizer, so a use after release is still reported.
#include <cstddef>
#include <new>

namespace engine {

namespace BlockPool {

inline constexpr std::size_t kLargestBlock = 1024;

void* Allocate(std::size_t bytes);
void Release(void* block, std::size_t bytes) noexcept;

}  // namespace BlockPool

// A standard allocator over the pool, for the containers and shared blocks of such objects.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > kMaxCount) throw std::bad_array_new_length();
        return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t kMaxCount = static_cast<std::size_t>(-1) / sizeof(T);
};

// Derive from this to give a class (and every class derived from it) pooled `new` and `delete`.
// The class needs a virtual destructor when objects are deleted through a base pointer, so the
// sized delete sees the whole object's size.
struct PooledNew {
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { BlockPool::Release(block, bytes); }
};

}  // namespace engine
