// Counts every heap allocation of the benchmark program that includes it (once, in its one source
// file): warm-frame figures read `allocations` before and after their frames. The replacements pair
// malloc with free, which the compiler cannot see once it inlines them. With BENCH_TRACE_ALLOCATIONS
// set, each allocation made while TraceAllocations(true) is in force prints its call stack on stderr
// (addresses for addr2line), to find where a warm frame still allocates.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace {
std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> tracingAllocations{false};

[[maybe_unused]] void TraceAllocations(bool on) {
    static const bool wanted = std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
    tracingAllocations = on && wanted;
}

void TraceAllocation() {
    if (!tracingAllocations.exchange(false)) return;
    void* frames[40];
    const int depth = backtrace(frames, 40);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    [[maybe_unused]] const auto written = write(STDERR_FILENO, "--\n", 3);
    tracingAllocations = true;
}
} // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    TraceAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
