#pragma once
// Timed routines: C++20 coroutines owned by a component. A routine runs at once up to its first
// wait, then the scene resumes it when the wait is over:
//
//   engine::Routine Blink(float seconds) {         // parameters by value
//       co_await engine::WaitForSeconds(seconds);   // game time
//       co_await engine::NextFrame();
//       co_await Other();                           // waits for another routine to finish
//   }
//   StartCoroutine(Blink(0.5f));
//
// All routines of an object stop when it is deactivated or destroyed. A routine that throws is
// logged and ended. (GCC 12: keep capturing lambdas out of the expression of a co_await.)
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/BlockPool.h"

namespace engine {

enum class WaitKind { None, NextFrame, GameTime, RealTime, FixedStep, EndOfFrame, Condition, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        int startFrame = 0;
        std::function<bool()> condition;
        bool conditionWhile = false;  // WaitWhile: resume when the condition turns false
        uint64_t child = 0;
        std::exception_ptr error;

        // Frames from the block pool: routines are started every frame (effects, attacks).
        static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Release(frame, bytes); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine starts it under the same owner and waits until it finishes.
    struct ChildAwaiter {
        Routine* routine;
        uint64_t id = 0;
        bool await_ready() noexcept { return false; }
        bool await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{this}; }

private:
    Handle h_;
};

// A handle to a started routine, for stopping it.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool whileMode = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}, false}; }
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::GameTime, seconds, {}, false}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::RealTime, seconds, {}, false}; }
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitKind::FixedStep, 0, {}, false}; }
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}, false}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition), false};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition), true};
}

}  // namespace engine
