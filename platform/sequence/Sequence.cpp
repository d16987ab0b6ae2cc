#include "platform/sequence/Sequence.h"

#include <array>
#include <cstdio>
#include <exception>
#include <new>

#include "platform/sequence/Scheduler.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LUDO_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define LUDO_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define LUDO_POISON(block, size) ((void)(block), (void)(size))
#define LUDO_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace platform {

namespace {

// Frames are recycled in size classes of FRAME_GRANULE bytes, up to FRAME_CLASSES classes;
// bigger frames (none of ours) go straight to the heap.
constexpr std::size_t FRAME_GRANULE = 64;
constexpr std::size_t FRAME_CLASSES = 32;

// One free list per size class and per thread, since every thread runs its own scheduler.
// Blocks on a list are poisoned under AddressSanitizer, so a destroyed frame that is touched
// again is still reported.
class FramePool {
public:
    ~FramePool() {
        for (std::size_t c = 0; c < FRAME_CLASSES; ++c) {
            while (FreeBlock* block = Pop(c)) ::operator delete(block);
        }
        gone = true;
    }

    void* Take(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (c >= FRAME_CLASSES) return ::operator new(size);
        if (FreeBlock* block = Pop(c)) return block;
        return ::operator new(BlockSize(c));
    }

    void Give(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c >= FRAME_CLASSES) {
            ::operator delete(frame);
            return;
        }
        heads_[c] = ::new (frame) FreeBlock{heads_[c]};
        LUDO_POISON(frame, BlockSize(c));
    }

    // Set once this thread's pool is destroyed; frames freed later (by a scheduler that
    // outlives it) go back to the heap.
    static thread_local bool gone;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / FRAME_GRANULE; }
    static std::size_t BlockSize(std::size_t c) { return (c + 1) * FRAME_GRANULE; }

    FreeBlock* Pop(std::size_t c) {
        FreeBlock* block = heads_[c];
        if (block == nullptr) return nullptr;
        LUDO_UNPOISON(block, BlockSize(c));
        heads_[c] = block->next;
        return block;
    }

    std::array<FreeBlock*, FRAME_CLASSES> heads_{};
};

thread_local bool FramePool::gone = false;
thread_local FramePool pool;

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    return FramePool::gone ? ::operator new(size) : pool.Take(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (FramePool::gone) {
        ::operator delete(frame);
    } else {
        pool.Give(frame, size);
    }
}

// A sequence runs game rules on the main loop; nothing can handle its exception there, so
// it ends the program with the reason.
void Sequence::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "A timed sequence threw: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "A timed sequence threw an exception that is not a std::exception\n");
    }
    std::terminate();
}

bool Wait::await_suspend(Sequence::Handle handle) const {
    return handle.promise().scheduler->Schedule(handle, seconds);
}

}  // namespace platform
