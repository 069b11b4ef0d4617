#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace engine::graph {

/// A value that a graph's actions share: every copy of a variable names the same value.
///
/// `action.i = row` binds an action's field to the variable `row`, `action.i = 3` gives it a value of its own, and
/// `*row = 3` changes the value for all who share it.
template <class T>
class Variable {
public:
    Variable() : value_(std::make_shared<T>()) {}

    template <class From>
    requires(!std::same_as<std::remove_cvref_t<From>, Variable> && std::convertible_to<From, T>) Variable(From&& value)
        : value_(std::make_shared<T>(std::forward<From>(value))) {}

    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<T> value_;
};

template <class T>
using Array = Variable<std::vector<T>>;

}  // namespace engine::graph
