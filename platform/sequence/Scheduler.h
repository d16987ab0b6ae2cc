#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sequence/Sequence.h"

namespace platform {

// Owns every pending sequence and the game clock.
//
// Sequences belong to a scope (a match, say). Cancelling a scope destroys the frames of all
// its sequences, so nothing pending from one match acts on the next. Due sequences resume in
// (due time, start order) order.
//
// The clock counts whole microseconds, so waits that add up to the same time are equal (three
// waits of 0.1 s end together with one of 0.3 s) and a 0.3 s wait is due after eighteen
// frames of 1/60 s, whatever the rounding of the seconds given: a float 0.3f is 12 ns more
// than 0.3 s, which a nanosecond clock would carry into a nineteenth frame.
class Scheduler {
public:
    using Scope = std::uint32_t;
    static constexpr Scope DEFAULT_SCOPE = 0;

    Scheduler();
    ~Scheduler();  // destroys every pending frame
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A fresh scope id.
    Scope NewScope();
    // Runs the sequence at once up to its first wait (or its end).
    void Start(Scope scope, Sequence sequence);
    void Start(Sequence sequence) { Start(DEFAULT_SCOPE, std::move(sequence)); }
    // Destroys the frames of the scope's sequences. A sequence of the scope that is running
    // at the time (the caller itself, or one that started the caller) runs on to its next
    // wait and is destroyed there.
    void CancelScope(Scope scope);
    void CancelAll();

    double Now() const { return static_cast<double>(now_) / TICKS_PER_SECOND; }
    // Advances the clock by dt and resumes every sequence due by then, in order; while one
    // runs, Now() is its due time. A sequence resumed here that waits again is resumed again
    // within the same call if due.
    void Advance(double dt);
    // Manual clock: jumps to each next due time and resumes, until nothing is pending or
    // `maxSeconds` of game time have passed. Returns the game time consumed.
    double RunUntilIdle(double maxSeconds = 1e9);

    std::size_t PendingCount() const { return pending_.size(); }
    std::size_t PendingCount(Scope scope) const;
    // The scope of the sequence currently running, for helpers that start more of the same.
    Scope CurrentScope() const { return currentScope_; }

private:
    friend struct Wait;
    using Ticks = std::int64_t;
    static constexpr double TICKS_PER_SECOND = 1e6;

    struct Entry {
        Ticks due;
        std::uint64_t order;
        Scope scope;
        Sequence::Handle handle;
    };
    // One per sequence being resumed, innermost first; lives on the stack of Resume.
    struct Running {
        Sequence::Handle handle;
        bool cancelled;
        bool byClock;  // resumed by ResumeDue itself, not started by another sequence
        Running* outer;
    };

    static Ticks ToTicks(double seconds);
    static bool DueAfter(const Entry& a, const Entry& b);
    // Queues the sequence's next resume; false when the wait is over at once (see Schedule).
    bool Schedule(Sequence::Handle handle, double seconds);
    void Resume(Sequence::Handle handle, bool byClock);
    // Resumes everything due by `until`, each at its due time; the clock stays at the last.
    void ResumeDue(Ticks until);
    template <class Matches>
    void CancelWhere(Matches matches);

    std::vector<Entry> pending_;  // binary heap on (due, order)
    std::vector<Entry> doomed_;   // kept for its capacity: frames being cancelled
    Running* running_ = nullptr;
    Ticks now_ = 0;
    Ticks resumingUntil_ = -1;  // the limit of the running ResumeDue; -1 outside it
    std::uint64_t nextOrder_ = 1;
    Scope nextScope_ = 1;
    Scope currentScope_ = DEFAULT_SCOPE;
};

}  // namespace platform
