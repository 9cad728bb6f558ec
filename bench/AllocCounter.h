#pragma once
// Counts heap allocations made by this process (the benchmark binary replaces the global
// operator new), so a benchmark can report how many a frame makes.
#include <cstdint>

namespace bench {

// Allocations since the process started.
uint64_t AllocationCount();

// Counts the allocations made while it lives.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t count() const { return AllocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace bench
