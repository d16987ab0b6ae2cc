/*
 * Runs coroutine sequences on a Scheduler whose clock the tests move by hand, and checks when they
 * resume, in what order, and when their frames are destroyed. Start runs a coroutine to its first
 * wait, and Advance or RunUntilIdle resumes it once the wait is over. Coroutines append labelled,
 * timed lines to a shared Trace, which the tests compare with exact lists. The cancelling tests
 * also count live frames, to tell a sequence that finished from one destroyed at a wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sequence/Scheduler.h"
#include "platform/sequence/Sequence.h"

namespace {

using platform::Scheduler;
using platform::Sequence;
using platform::Wait;

constexpr double FRAME = 1.0 / 60.0;

// What ran, and the game time it ran at.
struct Trace {
    // The clock is read through this reference, so the scheduler is built before the trace and has
    // to outlive it.
    Scheduler& scheduler;
    std::vector<std::string> lines;
    void Mark(const std::string& what) {
        // Rounding to whole milliseconds hides binary fractions: a resume at 0.1 + 0.2 still
        // prints as 300. While a sequence runs, the clock reads its due time, not the end of the
        // step being advanced.
        lines.push_back(what + "@" + std::to_string(std::lround(scheduler.Now() * 1000)));
    }
};

// Marks `name` with a step count before the first wait and after every wait.
Sequence Steps(Trace& trace, std::string name, std::vector<double> waits) {
    // Name and waits are taken by value, so the suspended frame keeps its own copies; the trace is
    // a reference and must outlive the sequence.
    trace.Mark(name + "0");
    for (std::size_t i = 0; i < waits.size(); ++i) {
        co_await Wait(waits[i]);
        trace.Mark(name + std::to_string(i + 1));
    }
}

// Counts the frames alive; a destroyed frame runs this destructor.
struct FrameGuard {
    explicit FrameGuard(int& alive) : alive(alive) { ++alive; }
    ~FrameGuard() { --alive; }
    // A copy would lower the count on destruction without having raised it.
    FrameGuard(const FrameGuard&) = delete;
    int& alive;
};

// A frame destroyed at the wait lowers `alive` but leaves `finished` false, while one that runs to
// its end does both. That is how the tests tell cancelling from finishing.
Sequence Guarded(int& alive, double seconds, bool& finished) {
    FrameGuard guard(alive);
    co_await Wait(seconds);
    finished = true;
}

TEST(Sequence, StartRunsToTheFirstWaitAndEachWaitCountsFromItsDueTime) {
    Scheduler scheduler;
    Trace trace{scheduler, {}};
    scheduler.Start(Steps(trace, "a", {0.5, 0.5}));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a0@0"}));
    EXPECT_EQ(scheduler.PendingCount(), 1u);

    scheduler.Advance(0.4);
    EXPECT_EQ(trace.lines.size(), 1u);
    scheduler.Advance(0.7);  // both waits fall in this step: the second runs from 0.5, not 1.1
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a0@0", "a1@500", "a2@1000"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    // The clock ends on the whole step, 0.4 + 0.7, although the last resume saw 1.0.
    EXPECT_DOUBLE_EQ(scheduler.Now(), 1.1);

    // Without waits the coroutine finishes inside Start, so nothing is left pending.
    scheduler.Start(Steps(trace, "none", {}));
    EXPECT_EQ(trace.lines.back(), "none0@1100");
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(Sequence, DueSequencesResumeByDueTimeThenStartOrder) {
    Scheduler scheduler;
    Trace trace{scheduler, {}};
    scheduler.Start(Steps(trace, "a", {0.3}));
    scheduler.Start(Steps(trace, "b", {0.1, 0.2}));  // due again at 0.1 + 0.2, equal to 0.3
    scheduler.Start(Steps(trace, "c", {0.3}));
    scheduler.Start(Steps(trace, "d", {0.2}));
    // Drops the four lines written by Start at time 0, so the list below holds resumes alone.
    trace.lines.clear();
    scheduler.Advance(1.0);
    // In doubles 0.1 + 0.2 lands just above 0.3, so an exact comparison would put b2 after c1. The
    // expected order needs such near-equal due times to tie, and the start order then decides: a,
    // b, c.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"b1@100", "d1@200", "a1@300", "b2@300", "c1@300"}));
}

TEST(Sequence, WaitsEndOnTheFrameThatReachesThem) {
    Scheduler scheduler;
    Trace trace{scheduler, {}};
    scheduler.Start(Steps(trace, "step", {0.3}));
    // Each hop is three frames long, so hop 6 falls on frame 18 and hop 20 on frame 60.
    scheduler.Start(Steps(trace, "hops", std::vector<double>(20, 0.05)));
    // The game's timing values are floats, a little off their decimal values.
    scheduler.Start(Steps(trace, "float-step", {0.3f}));
    // 0.05f is slightly more than 0.05, so twenty hops end just after 1.0. Without some tolerance
    // the last would slip to frame 61.
    scheduler.Start(Steps(trace, "float-hops", std::vector<double>(20, 0.05f)));
    // Runs parallel to the trace lines. The lines written by Start belong to frame 0, and each
    // later resize numbers just the newly added lines, leaving earlier entries alone.
    std::vector<int> frameOfLine(trace.lines.size(), 0);
    // The frame limit ends the loop even if a sequence stays pending.
    for (int frame = 1; scheduler.PendingCount() > 0 && frame <= 1000; ++frame) {
        scheduler.Advance(FRAME);
        frameOfLine.resize(trace.lines.size(), frame);
    }
    // A line that was not marked gives -1, which matches no expected frame.
    const auto frameOf = [&](const std::string& line) {
        for (std::size_t i = 0; i < trace.lines.size(); ++i) {
            if (trace.lines[i] == line) return frameOfLine[i];
        }
        return -1;
    };
    EXPECT_EQ(frameOf("step1@300"), 18);
    EXPECT_EQ(frameOf("hops6@300"), 18);
    EXPECT_EQ(frameOf("hops20@1000"), 60);
    EXPECT_EQ(frameOf("float-step1@300"), 18);
    EXPECT_EQ(frameOf("float-hops6@300"), 18);
    EXPECT_EQ(frameOf("float-hops20@1000"), 60);
}

// A capture starting several walks back at once: they run side by side, meeting only at
// their waits, and their waits count from the time of the sequence that started them.
Sequence Capture(Scheduler& scheduler, Trace& trace) {
    co_await Wait(0.25);
    // Using the capture's own scope makes the walks count as pending in the match after the
    // capture itself has ended.
    scheduler.Start(scheduler.CurrentScope(), Steps(trace, "first", {0.05, 0.05, 0.05}));
    scheduler.Start(scheduler.CurrentScope(), Steps(trace, "second", {0.05, 0.05}));
    // Comes after both zero steps, because each Start returns once its walk has reached its first
    // wait.
    trace.Mark("capture done");
}

TEST(Sequence, SequencesStartedTogetherRunSideBySide) {
    Scheduler scheduler;
    const Scheduler::Scope match = scheduler.NewScope();
    Trace trace{scheduler, {}};
    scheduler.Start(match, Capture(scheduler, trace));
    // At 0.25 the capture resumes and ends; its two walks are next due at 0.30, so two sequences
    // remain.
    scheduler.Advance(0.26);
    EXPECT_EQ(scheduler.PendingCount(match), 2u);
    // The result is the time that passed: the longer walk ends at 0.25 + 3 * 0.05 = 0.40, which is
    // 0.14 after 0.26.
    EXPECT_DOUBLE_EQ(scheduler.RunUntilIdle(), 0.14);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "first0@250", "second0@250", "capture done@250", "first1@300",
                               "second1@300", "first2@350", "second2@350", "first3@400"}));
}

TEST(Sequence, NegativeAndNanWaitsAreNoWaitAndEndlessOnesStayPending) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double seconds : {-1.0, nan, 0.0}) {
        Scheduler scheduler;
        Trace trace{scheduler, {}};
        // Starting from 2.0 exposes a negative wait taken literally: -1 would be due at 1.0 and
        // could mark a time other than 2000.
        scheduler.Advance(2.0);
        scheduler.Start(Steps(trace, "w", {seconds}));
        // A step of zero length gives the sequence a chance to resume without moving the clock.
        scheduler.Advance(0.0);
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"w0@2000", "w1@2000"})) << seconds;
    }
    Scheduler scheduler;
    Trace trace{scheduler, {}};
    scheduler.Start(Steps(trace, "w", {inf}));
    // An infinite wait does not come due, so the limit ends the run and the sequence stays
    // pending.
    EXPECT_EQ(scheduler.RunUntilIdle(5.0), 5.0);
    EXPECT_EQ(scheduler.PendingCount(), 1u);
}

Sequence Endless(Trace& trace) {
    for (;;) {
        co_await Wait(1.5);
        trace.Mark("tick");
    }
}

TEST(Sequence, RunUntilIdleStopsWhenNothingIsPendingOrAtItsLimit) {
    Scheduler scheduler;
    Trace trace{scheduler, {}};
    scheduler.Start(Steps(trace, "a", {1.5, 2.0}));
    EXPECT_EQ(scheduler.RunUntilIdle(), 3.5);
    EXPECT_EQ(scheduler.RunUntilIdle(), 0.0);

    scheduler.Start(Endless(trace));
    trace.lines.clear();
    // From 3.5 the limit is 7.5. Ticks fall at 5.0 and 6.5; the next, at 8.0, lies beyond it, yet
    // the clock still moves on to the limit.
    EXPECT_EQ(scheduler.RunUntilIdle(4.0), 4.0);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick@5000", "tick@6500"}));
    EXPECT_DOUBLE_EQ(scheduler.Now(), 7.5);
}

Sequence AddressOfFrame(const void*& where) {
    int local = 0;
    where = &local;
    co_return;
}

TEST(Sequence, FinishedFramesAreReusedByTheNextStart) {
    Scheduler scheduler;
    const void* first = nullptr;
    const void* second = nullptr;
    // With no wait the coroutine ends inside Start, so its memory is free again before the second
    // one is created. The addresses are compared but not dereferenced.
    scheduler.Start(AddressOfFrame(first));
    scheduler.Start(AddressOfFrame(second));
    EXPECT_EQ(first, second);
}

Sequence Throwing() {
    // Waiting first makes the exception rise inside Advance rather than inside Start.
    co_await Wait(1.0);
    throw std::runtime_error("boom");
}

TEST(SequenceDeathTest, ThrowingSequenceEndsTheProgramNamingTheReason) {
    // GoogleTest runs this block in a child process and matches the text against its error output,
    // so the test program itself survives.
    EXPECT_DEATH(
        {
            Scheduler scheduler;
            scheduler.Start(Throwing());
            scheduler.Advance(1.0);
        },
        "A timed sequence threw: boom");
}

// --- cancelling ---

struct CancelFixture : ::testing::Test {
    Scheduler scheduler;
    Trace trace{scheduler, {}};
    int alive = 0;
};

TEST_F(CancelFixture, CancellingAScopeDestroysItsFramesAndNoOthers) {
    const Scheduler::Scope left = scheduler.NewScope();
    const Scheduler::Scope next = scheduler.NewScope();
    bool leftFinished[2] = {false, false};
    bool nextFinished = false;
    scheduler.Start(left, Guarded(alive, 1.0, leftFinished[0]));
    scheduler.Start(left, Guarded(alive, 2.0, leftFinished[1]));
    scheduler.Start(next, Guarded(alive, 1.0, nextFinished));
    scheduler.Advance(0.5);

    // The two suspended frames of this scope are destroyed during the call, which takes the count
    // from 3 to 1 before any time passes.
    scheduler.CancelScope(left);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(scheduler.PendingCount(left), 0u);
    EXPECT_EQ(scheduler.PendingCount(next), 1u);
    scheduler.RunUntilIdle();
    EXPECT_FALSE(leftFinished[0] || leftFinished[1]);
    EXPECT_TRUE(nextFinished);
    EXPECT_EQ(alive, 0);
}

// Home pressed inside a sequence of the match: it leaves the match it runs in.
Sequence LeaveOwnScope(Scheduler& scheduler, Trace& trace, int& alive) {
    FrameGuard guard(alive);
    co_await Wait(1.0);
    trace.Mark("leaving");
    // The running frame cannot be destroyed under its own feet, so it goes on to its next wait,
    // while the other frame of the scope can go.
    scheduler.CancelScope(scheduler.CurrentScope());
    trace.Mark("still running");
    // Even a zero wait is a point where a cancelled sequence ends.
    co_await Wait(0.0);
    trace.Mark("never");
}

TEST_F(CancelFixture, SequenceCancellingItsOwnScopeRunsOnlyToItsNextWait) {
    const Scheduler::Scope match = scheduler.NewScope();
    bool otherFinished = false;
    scheduler.Start(match, LeaveOwnScope(scheduler, trace, alive));
    scheduler.Start(match, Guarded(alive, 5.0, otherFinished));
    EXPECT_EQ(alive, 2);

    scheduler.Advance(1.0);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"leaving@1000", "still running@1000"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_EQ(scheduler.RunUntilIdle(), 0.0);
    EXPECT_FALSE(otherFinished);
}

// `outer` (one scope) starts `inner` (another), which cancels the outer scope while `outer`
// is still inside Start.
Sequence CancelOuter(Scheduler& scheduler, Trace& trace, Scheduler::Scope outer) {
    trace.Mark("inner cancels");
    scheduler.CancelScope(outer);
    co_await Wait(0.5);
    trace.Mark("inner resumed");
}

Sequence StartCanceller(Scheduler& scheduler, Trace& trace, int& alive,
                        Scheduler::Scope innerScope) {
    FrameGuard guard(alive);
    // Kept to check that the nested Start, which switches to the inner scope, puts this one back.
    const Scheduler::Scope mine = scheduler.CurrentScope();
    scheduler.Start(innerScope, CancelOuter(scheduler, trace, mine));
    trace.Mark(scheduler.CurrentScope() == mine ? "outer back in its scope" : "scope lost");
    co_await Wait(0.1);
    trace.Mark("outer never resumed");
}

TEST_F(CancelFixture, CancellingTheScopeOfASequenceThatStartedTheCaller) {
    const Scheduler::Scope outer = scheduler.NewScope();
    const Scheduler::Scope inner = scheduler.NewScope();
    scheduler.Start(outer, StartCanceller(scheduler, trace, alive, inner));
    // The outer frame was destroyed at its first wait, before Start returned; the inner one, in
    // its own scope, is still waiting for 0.5.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler.PendingCount(outer), 0u);
    EXPECT_EQ(scheduler.PendingCount(inner), 1u);
    scheduler.RunUntilIdle();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"inner cancels@0", "outer back in its scope@0",
                                                     "inner resumed@500"}));
}

// A frame whose locals start a sequence as they are destroyed.
struct StartsOnDestruction {
    Scheduler& scheduler;
    Trace& trace;
    Scheduler::Scope scope;
    // Runs in the middle of CancelScope, so the scheduler must accept a new sequence while it is
    // removing others.
    ~StartsOnDestruction() { scheduler.Start(scope, Steps(trace, "late", {0.2})); }
};

Sequence StartOnCancel(Scheduler& scheduler, Trace& trace, Scheduler::Scope scope) {
    StartsOnDestruction starter{scheduler, trace, scope};
    co_await Wait(10.0);
}

TEST_F(CancelFixture, FrameDestroyedByCancelMayStartAnotherSequence) {
    const Scheduler::Scope match = scheduler.NewScope();
    const Scheduler::Scope menu = scheduler.NewScope();
    bool finished[3] = {false, false, false};
    // Menu and match sequences are started alternately, so the ones to remove sit between ones
    // that must stay.
    scheduler.Start(menu, Guarded(alive, 0.1, finished[0]));
    scheduler.Start(match, StartOnCancel(scheduler, trace, menu));
    scheduler.Start(menu, Guarded(alive, 0.3, finished[1]));
    scheduler.Start(match, Guarded(alive, 0.1, finished[2]));
    scheduler.CancelScope(match);
    EXPECT_EQ(scheduler.PendingCount(match), 0u);
    // Two guarded sequences plus the one started by the destructor.
    EXPECT_EQ(scheduler.PendingCount(menu), 3u);
    scheduler.Advance(0.1);
    EXPECT_TRUE(finished[0]);
    scheduler.RunUntilIdle();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"late0@0", "late1@200"}));
    EXPECT_TRUE(finished[1]);
    EXPECT_FALSE(finished[2]);
    EXPECT_EQ(alive, 0);
}

TEST_F(CancelFixture, CancelAllAndTheSchedulersEndDestroyEveryFrame) {
    bool finished = false;
    scheduler.Start(scheduler.NewScope(), Guarded(alive, 1.0, finished));
    // Started without naming a scope; CancelAll must reach it as well as the scoped one.
    scheduler.Start(Guarded(alive, 1.0, finished));
    scheduler.CancelAll();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    {
        // Leaving this block destroys the scheduler with both sequences still waiting, and their
        // frames must go with it.
        Scheduler local;
        local.Start(local.NewScope(), Guarded(alive, 1.0, finished));
        local.Start(Guarded(alive, 2.0, finished));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(finished);
}

}  // namespace
