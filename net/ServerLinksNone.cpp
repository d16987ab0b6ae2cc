// Builds with no backend for the link (the desktop builds without Boost): every connection
// fails at once, saying why.

#include "net/ServerLinks.h"

namespace ludo::net {

namespace {

class NoServerLink final : public ServerLink {
public:
    void Open(double) override {
        arrived_.push_back({Arrival::Kind::Closed, "this build of the game has no online client"});
    }
    void Send(std::string) override {}
    void Close() override { arrived_.clear(); }
    void Take(std::vector<Arrival>& arrivals) override {
        arrivals.clear();
        arrivals.swap(arrived_);
    }
    bool WaitForArrival(double) override { return !arrived_.empty(); }

private:
    std::vector<Arrival> arrived_;
};

}  // namespace

std::unique_ptr<ServerLink> MakeServerLink(const ServerAddress&) {
    return std::make_unique<NoServerLink>();
}

bool ServerLinksCanWait() { return true; }

}  // namespace ludo::net
