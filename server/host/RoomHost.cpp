/*
 * Runs a room's calls and timer ticks one at a time under mutex_, with AfterChange at the end of
 * both while the lock is still held. AfterChange may call Server::Retire, which takes the server's
 * lock, so the room's lock comes first, and nothing holding the server's lock may call With,
 * Issued or IssuedTokens.
 */
#include "server/host/RoomHost.h"

#include "server/host/Server.h"

namespace ludo::server {

RoomHost::RoomHost(boost::asio::io_context& io, std::unique_ptr<Room> room, Server& server)
    : room_(std::move(room)),
      code_(room_->Code()),
      address_(room_->Address()),
      server_(server),
      journal_(server.Store().JournalOf(code_)),
      timer_(io) {}

// Must not be called from inside a With call, which already holds this non-recursive mutex.
void RoomHost::Issued(const std::string& tokenHash) {
    const std::lock_guard lock(mutex_);
    issued_.push_back(tokenHash);
}

std::vector<std::string> RoomHost::IssuedTokens() const {
    const std::lock_guard lock(mutex_);
    return issued_;
}

void RoomHost::AfterChange() {
    const bool over = room_->Phase() == protocol::RoomPhase::Over;
    const std::vector<std::string> lines = room_->TakeJournal();
    if (!lines.empty() && !retired_)
        if (auto fault = AppendToJournal(journal_, lines))
            server_.Log().Write("room " + code_ + ": " + *fault);
    room_->SendQueued();
    if ((over || room_->IsAbandoned()) && !retired_) {
        retired_ = true;
        const RoomStore& store = server_.Store();
        if (auto fault = over ? store.Finish(*room_) : store.Drop(code_))
            server_.Log().Write("room " + code_ + ": " + *fault);
        server_.Retire(*this, issued_);
    }
    const std::optional<RoomTime> next = room_->NextDeadline();
    if (next == armedFor_) return;
    armedFor_ = next;
    if (!next) {
        timer_.cancel();
        return;
    }
    // A new expiry cancels the earlier wait, whose handler then gets an error and returns. The
    // weak pointer keeps a pending wait from holding the host alive.
    timer_.expires_at(*next);
    timer_.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
        if (error) return;
        if (const auto host = weak.lock()) host->OnTimer();
    });
}

void RoomHost::OnTimer() {
    const std::lock_guard lock(mutex_);
    // This wait is spent; unless it is cleared, an unchanged deadline would look armed and get no
    // new wait.
    armedFor_.reset();
    room_->Tick(RoomClock::now());
    AfterChange();
}

}  // namespace ludo::server
