#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace platform {

class Scheduler;

// A timed sequence: a coroutine that waits in game seconds with `co_await Wait(s)`.
//
//   Sequence GameLogic::ChangeTurn() {
//       co_await Wait(WAITTIME_FOR_TURNCHANGE);
//       ...
//   }
//   scheduler.Start(matchScope, ChangeTurn());
//
// A Sequence does nothing until a scheduler starts it; Start runs it at once up to its first
// wait. From then on the scheduler owns the frame: it resumes it when due and destroys it
// when it ends or when its scope is cancelled. Frames come from a free list, so starting
// sequences in steady state does not touch the heap.
class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint32_t scope = 0;
        std::uint64_t order = 0;  // start order, breaks ties between equal due times

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();  // never started
    }

private:
    friend class Scheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

// `co_await Wait(seconds)`: resume once that much game time has passed, counted from the
// moment the sequence was resumed (its due time), so long waits do not drift.
struct Wait {
    explicit Wait(double seconds) : seconds(seconds) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
