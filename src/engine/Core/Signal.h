#pragma once

#include "engine/Core/Lifetime.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace quillrun {

using Action = std::function<void()>;

/// The half of Signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// Removes every handler of this owner.
    void Unsubscribe(Lifetime owner);
    void Clear();
    bool hasSubscribers() const;

protected:
    using Handler = std::function<void(const void* arguments)>;

    void Add(Lifetime owner, Handler handler);
    void Dispatch(const void* arguments) const;

private:
    struct Subscribers;
    /// Shared with a dispatch under way, since a handler may destroy the signal.
    std::shared_ptr<Subscribers> _subscribers;
};

/// A multicast event. Handlers run at once, in the order of subscription, and each ends with its owner. While
/// the signal is raised, a removed handler is not called any more and a new one waits for the next time.
template <class... Args>
class Signal : public SignalBase {
public:
    /// The handler takes either all of the arguments or none.
    template <class Call>
    void Subscribe(Lifetime owner, Call handler) {
        Add(owner, [handler = std::move(handler)](const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Call&, const Args&...>)
                std::apply(handler, *static_cast<const std::tuple<const Args&...>*>(arguments));
            else
                handler();
        });
    }

    void Raise(const Args&... args) const {
        const std::tuple<const Args&...> arguments(args...);
        Dispatch(&arguments);
    }
};

} // namespace quillrun
