#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vizlume {

/// An expected failure, such as a missing file. A broken contract is an assert instead.
struct Failure {
    std::string message;
};

/// A value or the reason why there is none. `Result<>` carries no value; `{}` is its success.
template <class Value = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(Value value) : _state(std::move(value)) {}
    Result(Failure failure) : _state(std::move(failure)) {}

    explicit operator bool() const { return _state.index() == 0; }
    Value& operator*() { return std::get<Value>(_state); }
    const Value& operator*() const { return std::get<Value>(_state); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }
    const Failure& failure() const { return std::get<Failure>(_state); }
    const std::string& error() const { return failure().message; }

private:
    std::variant<Value, Failure> _state;
};

}  // namespace vizlume
