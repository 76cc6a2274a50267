// The Ruby bridge: the one boundary between Ruby's non-local exits and C++ frames.
//
// A Ruby exception is a longjmp, so it must never cross a C++ frame that owns an object with a
// destructor. Every method registered with Ruby goes through `guarded` (via `Method<Fn>::call`), every
// call into Ruby that may raise goes through `protect`, which turns a pending Ruby exception into a
// `RubyJump`, and the library's own errors are thrown as `RubyError`. `guarded` catches both after every
// destructor has run and only then raises in Ruby.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/handler_chain.hpp"
#include "core/ruby.hpp"
#include "platform.hpp"

namespace orven {

namespace detail {
// Called before a throw or a longjmp leaves C++ frames behind (see bridge.cpp).
void abandon_frames() noexcept;
}  // namespace detail

// An error of the library's own, raised in Ruby as `klass` with `message`.
class RubyError {
 public:
  // Made only to be thrown: it clears the sanitizer's record of the frames the throw abandons, last, after
  // everything else the throw expression calls.
  RubyError(VALUE klass, std::string&& message) : klass_(klass), message_(std::move(message)) {
    detail::abandon_frames();
  }
  VALUE klass() const { return klass_; }
  const std::string& message() const { return message_; }
  std::string take_message() noexcept { return std::move(message_); }

 private:
  VALUE klass_;
  std::string message_;
};

// A Ruby exception (or another non-local exit of Ruby) caught by `protect`, carried through C++ frames
// and resumed with rb_jump_tag once they are gone.
struct RubyJump {
  int state;
};

[[noreturn]] inline void raise_error(VALUE klass, std::string message) {
  throw RubyError(klass, std::move(message));
}
[[noreturn]] inline void raise_type_error(std::string message) {
  raise_error(rb_eTypeError, std::move(message));
}
[[noreturn]] inline void raise_argument_error(std::string message) {
  raise_error(rb_eArgError, std::move(message));
}
[[noreturn]] inline void raise_range_error(std::string message) {
  raise_error(rb_eRangeError, std::move(message));
}

namespace detail {

template <typename F>
VALUE protect_thunk(VALUE arg) {
  return (*reinterpret_cast<F*>(arg))();
}

// rb_protect with the bridge's record off the thread's handler chain while Ruby runs (handler_chain.hpp).
inline VALUE protect_call(VALUE (*function)(VALUE), VALUE argument, int* state) {
  ChainGap gap = open_gap();
  VALUE result = rb_protect(function, argument, state);
  close_gap(gap);
  return result;
}

// What a guarded body threw, kept until the C++ frames are gone: the non-local exit `state`, or else the
// class and message of the exception to raise. Filling it never throws.
class Failure {
 public:
  int state = 0;
  VALUE klass = Qnil;
  const char* text = "";
  std::size_t length = 0;

  void library_error(RubyError& error) noexcept;
  void out_of_memory() noexcept;
  void native_error(const char* what) noexcept;

 private:
  std::string owned_;
};

// Creates the exception object for a library error, its message a UTF-8 String; a failure to do so is
// reported through `state`.
VALUE new_exception(VALUE klass, const char* message, std::size_t length, int& state) noexcept;

// Raises `exception`, or resumes the non-local exit `state` when it is set.
[[noreturn]] void resume(int state, VALUE exception);

}  // namespace detail

// Runs `body`, which may call into Ruby, under rb_protect. Its value is returned; a Ruby exception comes
// back as a thrown RubyJump. The body itself must own nothing with a destructor: only Ruby C calls and
// plain values belong inside it.
template <typename F>
auto protect(F&& body) {
  using Body = std::remove_reference_t<F>;
  using Result = std::invoke_result_t<Body&>;
  if constexpr (std::is_void_v<Result>) {
    auto wrapped = [&body]() -> VALUE {
      body();
      return Qnil;
    };
    protect(wrapped);
  } else if constexpr (std::is_same_v<Result, VALUE>) {
    int state = 0;
    VALUE argument = reinterpret_cast<VALUE>(const_cast<void*>(static_cast<const void*>(&body)));
    VALUE result = detail::protect_call(&detail::protect_thunk<Body>, argument, &state);
    if (state != 0) {
      detail::abandon_frames();
      throw RubyJump{state};
    }
    return result;
  } else {
    Result result{};
    auto wrapped = [&body, &result]() -> VALUE {
      result = body();
      return Qnil;
    };
    protect(wrapped);
    return result;
  }
}

// Calls a method on a Ruby object, under protection.
template <typename... Args>
VALUE funcall(VALUE receiver, ID method, Args... args) {
  const VALUE argv[sizeof...(Args) + 1] = {args..., Qnil};
  return protect([&]() { return rb_funcallv(receiver, method, static_cast<int>(sizeof...(Args)), argv); });
}

// The boundary of every Ruby-callable function: runs `body` and turns whatever it throws into the Ruby
// exception to raise, which is raised only after the C++ frames of the call are gone. Ruby is not called
// inside the catch block: a fiber switch there would interleave the C++ runtime's per-thread record of
// the exceptions being handled with the other fiber's.
template <typename F>
VALUE guarded(F&& body) {
  detail::ChainFront front;
  detail::link_front(front);
  int state = 0;
  VALUE exception = Qnil;
  {
    detail::Failure failure;
    try {
      VALUE result = body();
      detail::unlink_front(front);
      return result;
    } catch (const RubyJump& jump) {
      failure.state = jump.state;
    } catch (RubyError& error) {
      failure.library_error(error);
    } catch (const std::bad_alloc&) {
      failure.out_of_memory();
    } catch (const std::exception& error) {
      failure.native_error(error.what());
    } catch (...) {
      failure.native_error("unexpected native error");
    }
    state = failure.state;
    if (state == 0) exception = detail::new_exception(failure.klass, failure.text, failure.length, state);
  }
  detail::unlink_front(front);
  detail::resume(state, exception);
}

// Method<&fn>::call is what Ruby calls for a native function `fn`. Functions take (VALUE self, VALUE...)
// for a fixed arity, or (int argc, const VALUE* argv, VALUE self) for a variable one.
template <auto Fn>
struct Method;

template <typename... Args, VALUE (*Fn)(Args...)>
struct Method<Fn> {
  static VALUE call(Args... args) {
    return guarded([&]() -> VALUE { return Fn(args...); });
  }
  static constexpr int arity() {
    if constexpr (sizeof...(Args) == 3 && std::is_same_v<std::tuple_element_t<0, std::tuple<Args...>>, int>) {
      return -1;
    } else {
      return static_cast<int>(sizeof...(Args)) - 1;
    }
  }
};

template <auto Fn>
void define_module_function(VALUE module, const char* name) {
  // Defining raises for a frozen module: under protect, so that a caller's temporaries are destroyed.
  protect([&]() {
    rb_define_module_function(module, name, reinterpret_cast<VALUE (*)(ANYARGS)>(&Method<Fn>::call),
                              Method<Fn>::arity());
  });
}

template <auto Fn>
void define_method(VALUE klass, const char* name) {
  protect([&]() {
    rb_define_method(klass, name, reinterpret_cast<VALUE (*)(ANYARGS)>(&Method<Fn>::call),
                     Method<Fn>::arity());
  });
}

// Conversions for use inside a `protect` body, where a run of interpreter calls shares one protection:
// they read Floats and fixed Integers directly and leave everything else to the interpreter's own
// conversion, whose exception the enclosing `protect` catches. They throw nothing and own nothing.
namespace raw {
inline double to_double(VALUE value) {
  if (RB_FLOAT_TYPE_P(value)) return rb_float_value(value);
  if (FIXNUM_P(value)) return static_cast<double>(FIX2LONG(value));
  return rb_num2dbl(value);
}
}  // namespace raw

// Raises ArgumentError "Wrong number of arguments! Expected lo..hi arguments." unless lo <= argc <= hi.
void check_argc(int argc, int lo, int hi);

// Value conversions. Each raises the interpreter's own exception (as a RubyJump) for an unconvertible
// value.
std::int32_t to_i32(VALUE value);
std::uint32_t to_u32(VALUE value);
std::int64_t to_i64(VALUE value);
std::uint64_t to_u64(VALUE value);
double to_double(VALUE value);  // numeric to double
double to_f(VALUE value);       // through the value's own to_f (nil and numeric Strings accepted)
inline bool to_bool(VALUE value) {
  return RTEST(value);
}
// An Integer's value when it fits in 64 signed bits, whether the interpreter holds it as an immediate
// value or not (their range differs between platforms); false for a larger one. `integer` must be an
// Integer. Never raises.
bool integer_fits_i64(VALUE integer, std::int64_t& value) noexcept;

// Handles cross as non-negative Integers; nil stands for the null handle where a method allows it.
std::uintptr_t to_handle(VALUE value);
std::uintptr_t to_handle_or_null(VALUE value);

VALUE from_i32(std::int32_t value);
VALUE from_u32(std::uint32_t value);
VALUE from_i64(std::int64_t value);
VALUE from_u64(std::uint64_t value);
VALUE from_double(double value);
inline VALUE from_bool(bool value) {
  return value ? Qtrue : Qfalse;
}
VALUE from_handle(std::uintptr_t value);         // always an Integer
VALUE from_handle_or_nil(std::uintptr_t value);  // nil for the null handle

template <typename Handle>
VALUE from_handle(Handle handle) {
  return from_handle(reinterpret_cast<std::uintptr_t>(handle));
}
template <typename Handle>
VALUE from_handle_or_nil(Handle handle) {
  return from_handle_or_nil(reinterpret_cast<std::uintptr_t>(handle));
}

// Window and menu handle arguments: nil is the null handle; any other value is converted as a handle, and
// one that Windows does not know as a window (IsWindow) or a menu (IsMenu) raises TypeError "Given handle
// does not reference a valid window!" or "... a valid menu!".
HWND to_window(VALUE value);
HMENU to_menu(VALUE value);

// Owned, zero-terminated UTF-16 text, as handed to Windows.
using WideBuffer = std::unique_ptr<WCHAR[]>;

// A String (or an object with to_str) as UTF-16, one unit per character of the String's own encoding
// (characters beyond the Basic Multilingual Plane become surrogate pairs). Invalid bytes raise
// ArgumentError before anything is allocated.
WideBuffer to_wide_string(VALUE value);
// The same, with the count of UTF-16 units before the terminator: the text may hold NULs of its own.
WideBuffer to_wide_string(VALUE value, std::size_t& units);
// Zero-terminated UTF-16 text as a new UTF-8 String ("" for an empty text).
VALUE from_wide_string(const WCHAR* text);
// `count` UTF-16 units converted by Windows into a new UTF-8 String; nil for no text or a failure.
VALUE from_wide_chars(const WCHAR* text, int count);

// Removes the first entry of `array` that is `element` itself; its index, or nil when absent.
VALUE remove_from_array(VALUE array, VALUE element);

}  // namespace orven
