#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A deferred call that carries its owner and is dropped once the owner is gone.
///
///     Callback<const std::string&> reply{this, &Logo::getJson};
///     Callback<> tap{this, [this, index] { pick(index); }};
///
/// The method or lambda takes either all the arguments or none. Calling an empty callback does nothing, and a
/// failure inside one is reported as the owner's fault and does not reach the caller.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        auto target = std::make_shared<Target>();
        target->owner = owner;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof target->method);
            target->isMethod = true;
            std::memcpy(target->method.data(), &function, sizeof function);
            target->call = [owner, function](Args... args) { pass(function, std::forward<Args>(args)..., owner); };
        } else {
            target->call = [function = std::move(function)](Args... args) mutable {
                pass(function, std::forward<Args>(args)...);
            };
        }
        target_ = std::move(target);
    }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may well overwrite this very callback.
        const auto target = target_;
        guarded(*target->owner, [&] { target->call(std::forward<Args>(args)...); });
    }

    /// Whether there is something to call and its owner still lives.
    explicit operator bool() const { return target_ && target_->owner; }

    /// Equal when owner and method are. A lambda's callback equals only its own copies.
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.target_ == b.target_) return true;
        return a && b && a.target_->isMethod && b.target_->isMethod && a.target_->owner == b.target_->owner &&
               a.target_->method == b.target_->method;
    }

private:
    struct Target {
        Ref<const Trackable> owner;
        std::function<void(Args...)> call;
        bool isMethod = false;
        std::array<char, 2 * sizeof(void*)> method{};
    };

    template <class Function, class... Owner>
    static void pass(Function& function, Args... args, Owner*... owner) {
        if constexpr (std::is_invocable_v<Function&, Owner*..., Args...>) {
            static_assert(std::is_void_v<std::invoke_result_t<Function&, Owner*..., Args...>>);
            std::invoke(function, owner..., std::forward<Args>(args)...);
        } else {
            static_assert(std::is_void_v<std::invoke_result_t<Function&, Owner*...>>);
            std::invoke(function, owner...);
        }
    }

    std::shared_ptr<const Target> target_;
};

/// The listeners of one occurrence, such as a button's click. They are called in the order they were added.
template <class... Args>
class Signal {
public:
    void add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& known) { return !known; });
        if (listener) listeners_.push_back(std::move(listener));
    }
    void remove(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
    void clear() { listeners_.clear(); }
    bool empty() const {
        return std::none_of(listeners_.begin(), listeners_.end(), [](const auto& known) { return bool(known); });
    }

    /// A listener added or removed meanwhile counts from the next time on.
    void emit(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace engine
