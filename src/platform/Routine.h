// Timed routines as C++20 coroutines. A component starts a routine and owns
// it; the engine resumes it when what it awaits has come:
//
//   Routine Car::Dead() {
//     co_await WaitSeconds(3);
//     if (isDead) ...
//   }
//
// Routines must be member functions or free functions taking their state as
// parameters: a lambda's captures die with the lambda object.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Compat.h"

namespace bb {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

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
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a routine can await.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
  void await_resume() const noexcept {}
};

// t seconds of game time (stops while the game speed is 0).
inline WaitAwaiter WaitSeconds(double t) { return {{WaitKind::GameSeconds, t, {}}}; }
// t seconds of real time (runs on while the game is paused or frozen).
inline WaitAwaiter WaitRealSeconds(double t) { return {{WaitKind::RealSeconds, t, {}}}; }
// Until the next frame.
inline WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
// Until the end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
// Until the condition holds (checked once a frame).
inline WaitAwaiter WaitUntil(std::function<bool()> condition) { return {{WaitKind::Until, 0, std::move(condition)}}; }

// A started routine as its owner keeps it.
struct RoutineState {
  Routine::Handle handle;
  std::int64_t resumeTick = 0;     // for timed waits, in the clock of the wait
  std::int64_t suspendFrame = -1;  // frame and pass in which it last suspended:
  int suspendPass = -1;            // it is never resumed in that same pass
  bool running = false;
  bool cancelled = false;
  int id = 0;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() {
    if (handle) handle.destroy();
  }
  bool Done() const { return !handle || handle.done(); }
  const WaitRequest& Wait() const { return handle.promise().wait; }
};

}  // namespace bb
