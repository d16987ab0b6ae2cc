#include "platform/sequence/Scheduler.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Longest wait or step of the clock, about 31 years: keeps every sum of ticks in range.
constexpr double MAX_SECONDS = 1e9;
// Pending entries before the heap first grows.
constexpr std::size_t INITIAL_CAPACITY = 64;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    return b > most - a ? most : a + b;
}

}  // namespace

Scheduler::Scheduler() {
    pending_.reserve(INITIAL_CAPACITY);
    doomed_.reserve(INITIAL_CAPACITY);
}

Scheduler::~Scheduler() { CancelAll(); }

Scheduler::Scope Scheduler::NewScope() {
    if (nextScope_ == DEFAULT_SCOPE) ++nextScope_;
    return nextScope_++;
}

Scheduler::Ticks Scheduler::ToTicks(double seconds) {
    if (!(seconds > 0.0)) return 0;  // negative and NaN waits are no wait
    // Rounded half away from zero, as std::llround does, without a library call per wait.
    // The fraction is exact: a positive double minus its whole part loses nothing.
    const double ticks = std::min(seconds, MAX_SECONDS) * TICKS_PER_SECOND;
    const auto whole = static_cast<Ticks>(ticks);
    return ticks - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

bool Scheduler::DueAfter(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void Scheduler::Start(Scope scope, Sequence sequence) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) return;
    Sequence::promise_type& promise = handle.promise();
    promise.scheduler = this;
    promise.scope = scope;
    promise.order = nextOrder_++;
    Resume(handle, false);
}

bool Scheduler::Schedule(Sequence::Handle handle, double seconds) {
    // Only the innermost running sequence can wait. Once cancelled it is not queued again:
    // Resume destroys it as soon as it has suspended.
    if (running_ != nullptr && running_->cancelled) return true;
    const Sequence::promise_type& promise = handle.promise();
    const Entry entry{SaturatingAdd(now_, ToTicks(seconds)), promise.order, promise.scope, handle};
    // A sequence the clock resumed, whose wait ends within this run of the clock before
    // anything else is due, would be taken out next: the clock jumps and it goes on, which
    // spares the round trip through the queue.
    if (running_ != nullptr && running_->byClock && entry.due <= resumingUntil_ &&
        (pending_.empty() || DueAfter(pending_.front(), entry))) {
        now_ = entry.due;
        return false;
    }
    pending_.push_back(entry);
    std::push_heap(pending_.begin(), pending_.end(), DueAfter);
    return true;
}

void Scheduler::Resume(Sequence::Handle handle, bool byClock) {
    Running self{handle, false, byClock, running_};
    running_ = &self;
    const Scope outerScope = currentScope_;
    currentScope_ = handle.promise().scope;
    handle.resume();
    currentScope_ = outerScope;
    running_ = self.outer;
    if (self.cancelled || handle.done()) handle.destroy();
}

void Scheduler::ResumeDue(Ticks until) {
    const Ticks outerUntil = resumingUntil_;
    resumingUntil_ = until;
    while (!pending_.empty() && pending_.front().due <= until) {
        std::pop_heap(pending_.begin(), pending_.end(), DueAfter);
        const Entry entry = pending_.back();
        pending_.pop_back();
        now_ = std::max(now_, entry.due);
        Resume(entry.handle, true);
    }
    resumingUntil_ = outerUntil;
}

void Scheduler::Advance(double dt) {
    const Ticks until = SaturatingAdd(now_, ToTicks(dt));
    ResumeDue(until);
    now_ = std::max(now_, until);
}

double Scheduler::RunUntilIdle(double maxSeconds) {
    const Ticks start = now_;
    const Ticks limit = SaturatingAdd(now_, ToTicks(maxSeconds));
    ResumeDue(limit);  // leaves the clock at the last due time
    if (!pending_.empty()) now_ = limit;
    return static_cast<double>(now_ - start) / TICKS_PER_SECOND;
}

std::size_t Scheduler::PendingCount(Scope scope) const {
    return static_cast<std::size_t>(std::count_if(
        pending_.begin(), pending_.end(), [scope](const Entry& e) { return e.scope == scope; }));
}

void Scheduler::CancelScope(Scope scope) {
    CancelWhere([scope](Scope s) { return s == scope; });
}

void Scheduler::CancelAll() {
    CancelWhere([](Scope) { return true; });
}

template <class Matches>
void Scheduler::CancelWhere(Matches matches) {
    for (Running* r = running_; r != nullptr; r = r->outer) {
        if (matches(r->handle.promise().scope)) r->cancelled = true;
    }
    // The heap is whole again before any frame is destroyed, since a frame's locals may
    // reach back into the scheduler as they go; `doomed_` is taken, not shared, for the same
    // reason.
    std::vector<Entry> doomed = std::move(doomed_);
    doomed.clear();
    const auto live = std::partition(pending_.begin(), pending_.end(),
                                     [&](const Entry& e) { return !matches(e.scope); });
    doomed.assign(live, pending_.end());
    pending_.erase(live, pending_.end());
    std::make_heap(pending_.begin(), pending_.end(), DueAfter);
    for (Entry& e : doomed) e.handle.destroy();
    doomed.clear();
    doomed_ = std::move(doomed);
}

}  // namespace platform
