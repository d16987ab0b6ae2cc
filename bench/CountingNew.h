#pragma once

// Replaces global operator new with one that counts, per thread, so a benchmark can show any
// heap allocation made where none should be. Include it in the one source of a benchmark
// program: a program has one operator new.

#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchsupport {
inline thread_local std::uint64_t heapAllocations = 0;
}  // namespace benchsupport

// Kept out of line, so the compiler pairs every delete with its new rather than with malloc.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++benchsupport::heapAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
