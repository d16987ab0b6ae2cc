#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ludo::admob {

class Ad;

struct AdEventArgs {};
struct AdFailedToLoadEventArgs {
    std::string message;
};

using Subscription = std::uint64_t;

// One event of an ad object: handlers take the sender and the event data. A handler may
// destroy the sender, and this event with it: the handlers of one Raise are called from a
// copy made before the first, like a multicast delegate.
template <class Args>
class AdEvent {
public:
    using Handler = std::function<void(Ad& sender, const Args& args)>;

    Subscription Subscribe(Handler handler) {
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Unsubscribe(Subscription subscription) {
        std::erase_if(handlers_, [&](const auto& entry) { return entry.first == subscription; });
    }
    std::size_t SubscriberCount() const { return handlers_.size(); }

    void Raise(Ad& sender, const Args& args) const {
        const std::vector<std::pair<Subscription, Handler>> handlers = handlers_;
        for (const auto& entry : handlers) entry.second(sender, args);
    }

private:
    std::vector<std::pair<Subscription, Handler>> handlers_;
    Subscription next_ = 1;
};

// The five events every AdMob ad object raises.
struct AdEvents {
    AdEvent<AdEventArgs> loaded;
    AdEvent<AdFailedToLoadEventArgs> failedToLoad;
    AdEvent<AdEventArgs> opening;
    AdEvent<AdEventArgs> closed;
    AdEvent<AdEventArgs> leavingApplication;
};

}  // namespace ludo::admob
