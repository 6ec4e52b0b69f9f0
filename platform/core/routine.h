#pragma once
// Routines: work spread over several frames, written as C++20 coroutines.
//
//   Routine Blink(SpriteView* s) {
//       co_await WaitSeconds{0.5f};
//       s->color.a = 0;
//       co_await WaitFor{[&] { return done; }};
//   }
//
// A routine is started by Component::StartRoutine, runs at once up to its first wait,
// and is resumed by the world once per frame after the delayed calls.
//
// GCC 12 may destroy a temporary awaitable twice when it holds a lambda with captures and is
// written inside the co_await expression; bind such a WaitFor to a named local first:
//     WaitFor ready{[request] { return request->isDone(); }};
//     co_await ready;
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest request;
        bool newRequest = false;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().request = std::move(request);
        h.promise().newRequest = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0, {}}}; }
};
// Resume once this many seconds of scaled time have passed (never while the time scale is 0).
struct WaitSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{WaitKind::ScaledSeconds, seconds, {}}};
    }
};
// Resume once this many seconds of real time have passed, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds, {}}}; }
};
// Resume on the first frame on which the condition holds.
struct WaitFor {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::Until, 0, condition}}; }
};

}  // namespace engine
