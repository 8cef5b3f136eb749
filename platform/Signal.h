#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vizlume {

/// Keeps a listener, timer, tween or request alive: destroying or replacing it cancels the call. Held as a member, it
/// guarantees that no callback reaches its owner after the owner has gone. It may outlive its source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> active) : _active(std::move(active)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription other) {
        std::swap(_active, other._active);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (_active) *std::exchange(_active, nullptr) = false;
    }

    /// False once cancelled, and from the moment a one-time call is made.
    bool active() const { return _active && *_active; }

private:
    std::shared_ptr<bool> _active;
};

/// Any number of subscriptions with one owner. Those that have ended are dropped as new ones come.
class Subscriptions {
public:
    void operator+=(Subscription subscription) {
        std::erase_if(_all, [](const Subscription& each) { return !each.active(); });
        _all.push_back(std::move(subscription));
    }
    void cancel() { _all.clear(); }

private:
    std::vector<Subscription> _all;
};

/// The source's end of a `Subscription`: a function that is only called while it is still wanted.
template <class... Arguments>
class Callback {
public:
    using Function = std::function<void(Arguments...)>;

    Callback() = default;
    explicit Callback(Function function) : _state(std::make_shared<State>(State{true, std::move(function)})) {}

    Subscription subscription() const { return Subscription({_state, &_state->active}); }
    bool active() const { return _state && _state->active; }

    void operator()(Arguments... arguments) const {
        if (const auto keepAlive = _state; active()) keepAlive->function(arguments...);
    }

    /// Makes the last call and lets go of what the function holds, which may be a whole photo.
    void finish(Arguments... arguments) const {
        if (!active()) return;
        _state->active = false;
        std::exchange(_state->function, nullptr)(arguments...);
    }

    void cancel() const {
        if (_state) _state->active = false;
    }

private:
    struct State {
        bool active;
        Function function;
    };
    std::shared_ptr<State> _state;
};

/// Calls its listeners in the order in which they came. While it does, a listener may add listeners (they wait for the
/// next time), remove any, emit again or destroy the signal.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& listener : _listeners) listener.cancel();
    }

    /// Listens until the subscription ends.
    Subscription connect(Listener listener) {
        listen(std::move(listener));
        return _listeners.back().subscription();
    }

    /// Listens for as long as the signal lives: for the signal's owner, and the owners of that.
    void listen(Listener listener) {
        std::erase_if(_listeners, [](const auto& each) { return !each.active(); });
        _listeners.emplace_back(std::move(listener));
    }

    void emit(Arguments... arguments) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) listener(arguments...);
    }

private:
    std::vector<Callback<Arguments...>> _listeners;
};

}  // namespace vizlume
