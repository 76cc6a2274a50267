#include "core/bridge.hpp"

#include <climits>
#include <cstdint>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "core/utf16.hpp"

namespace orven {

namespace detail {

namespace {
struct ExceptionRequest {
  VALUE klass;
  const char* message;
  long length;
};

// Messages embed text of Ruby values (a to_s, an inspect) and are joined with the user's text: UTF-8.
VALUE build_exception(VALUE arg) {
  const auto* request = reinterpret_cast<const ExceptionRequest*>(arg);
  return rb_exc_new_str(request->klass, rb_utf8_str_new(request->message, request->length));
}

constexpr char kOutOfMemory[] = "failed to allocate memory";
}  // namespace

void Failure::library_error(RubyError& error) noexcept {
  klass = error.klass();
  owned_ = error.take_message();
  text = owned_.data();
  length = owned_.size();
}

void Failure::out_of_memory() noexcept {
  klass = rb_eNoMemError;
  text = kOutOfMemory;
  length = sizeof kOutOfMemory - 1;
}

void Failure::native_error(const char* what) noexcept {
  try {
    owned_.assign(what);
  } catch (...) {
    out_of_memory();
    return;
  }
  klass = rb_eRuntimeError;
  text = owned_.data();
  length = owned_.size();
}

VALUE new_exception(VALUE klass, const char* message, std::size_t length, int& state) noexcept {
  ExceptionRequest request{klass, message, static_cast<long>(length)};
  return protect_call(build_exception, reinterpret_cast<VALUE>(&request), &state);
}

// AddressSanitizer clears the poisoned guard bytes of the frames that a throw or a longjmp abandons, but
// only on the thread's own stack: a fiber's stack, which the interpreter does not announce to it, keeps
// them, and the interpreter's uninstrumented code that later reuses that memory trips over them in the
// sanitizer's checks of its library calls. So the bridge clears them itself, up to the top of the stack the
// interpreter runs on, as the sanitizer does on the thread's stack; and down into the frames below this one
// that a Ruby exception inside `protect` abandoned (`protect`'s body, under rb_protect's frame), which are
// dead: a window of 64 KiB covers them. It is not instrumented itself, so that its own frame leaves no
// poisoned bytes behind for the sanitizer's runtime, which runs at the same depth right after it.
#if defined(__SANITIZE_ADDRESS__)
__attribute__((noinline, no_sanitize_address))
#endif
void abandon_frames() noexcept {
#if defined(__SANITIZE_ADDRESS__)
  constexpr std::uintptr_t kAbandonedBelow = 64 * 1024;
  if (!ruby_native_thread_p()) return;  // a thread of Windows' own: no interpreter stack to ask about
  VALUE* end = nullptr;
  std::size_t length = ruby_stack_length(&end);
  auto bottom = (reinterpret_cast<std::uintptr_t>(end) - kAbandonedBelow) & ~std::uintptr_t{4095};
  auto top = reinterpret_cast<std::uintptr_t>(end + length);
  if (bottom < top) __asan_unpoison_memory_region(reinterpret_cast<void*>(bottom), top - bottom);
#endif
}

void resume(int state, VALUE exception) {
  abandon_frames();
  if (state != 0) rb_jump_tag(state);
  rb_exc_raise(exception);
}

}  // namespace detail

void check_argc(int argc, int lo, int hi) {
  if (argc < lo || argc > hi) {
    raise_argument_error("Wrong number of arguments! Expected " + std::to_string(lo) + ".." +
                         std::to_string(hi) + " arguments.");
  }
}

std::int32_t to_i32(VALUE value) {
  if (FIXNUM_P(value)) {
    long n = FIX2LONG(value);
    if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<std::int32_t>(n);
  }
  // The interpreter's conversion: Floats truncate, out-of-range values raise RangeError, others TypeError.
  return static_cast<std::int32_t>(protect([&]() -> long { return NUM2INT(value); }));
}

std::uint32_t to_u32(VALUE value) {
  if (FIXNUM_P(value)) {
    long n = FIX2LONG(value);
    if (n >= 0 && static_cast<std::uint64_t>(n) <= UINT32_MAX) return static_cast<std::uint32_t>(n);
  }
  return static_cast<std::uint32_t>(protect([&]() -> unsigned long { return NUM2UINT(value); }));
}

std::int64_t to_i64(VALUE value) {
  if (FIXNUM_P(value)) return FIX2LONG(value);
  return protect([&]() -> long long { return rb_num2ll(value); });
}

std::uint64_t to_u64(VALUE value) {
  if (FIXNUM_P(value) && FIX2LONG(value) >= 0) return static_cast<std::uint64_t>(FIX2LONG(value));
  return protect([&]() -> unsigned long long { return rb_num2ull(value); });
}

bool integer_fits_i64(VALUE integer, std::int64_t& value) noexcept {
  if (FIXNUM_P(integer)) {
    value = FIX2LONG(integer);
    return true;
  }
  // Packing a Bignum into one word reads it without allocating; 2 or -2 report that it did not fit.
  constexpr int kOneNativeWord =
      INTEGER_PACK_LSWORD_FIRST | INTEGER_PACK_NATIVE_BYTE_ORDER | INTEGER_PACK_2COMP;
  int sign = rb_integer_pack(integer, &value, 1, sizeof value, 0, kOneNativeWord);
  return sign >= -1 && sign <= 1;
}

double to_double(VALUE value) {
  if (RB_FLOAT_TYPE_P(value) || FIXNUM_P(value)) return raw::to_double(value);
  return protect([&]() -> double { return rb_num2dbl(value); });
}

double to_f(VALUE value) {
  if (RB_FLOAT_TYPE_P(value)) return rb_float_value(value);
  if (FIXNUM_P(value)) return static_cast<double>(FIX2LONG(value));
  static const ID id_to_f = rb_intern("to_f");
  return to_double(funcall(value, id_to_f));
}

std::uintptr_t to_handle(VALUE value) {
  return static_cast<std::uintptr_t>(to_u64(value));
}

std::uintptr_t to_handle_or_null(VALUE value) {
  return NIL_P(value) ? 0 : to_handle(value);
}

// Where `long` has 32 bits (64-bit Windows) values from 2**30 on need a Bignum, whose allocation may raise.
VALUE from_i32(std::int32_t value) {
  const auto wide = static_cast<std::int64_t>(value);
  if (wide >= FIXNUM_MIN && wide <= FIXNUM_MAX) return LONG2FIX(static_cast<long>(value));
  return protect([&]() { return INT2NUM(value); });
}
VALUE from_u32(std::uint32_t value) {
  if (static_cast<std::int64_t>(value) <= FIXNUM_MAX) return LONG2FIX(static_cast<long>(value));
  return protect([&]() { return UINT2NUM(value); });
}
VALUE from_i64(std::int64_t value) {
  if (value >= FIXNUM_MIN && value <= FIXNUM_MAX) return LONG2FIX(static_cast<long>(value));
  return protect([&]() { return LL2NUM(value); });
}
VALUE from_u64(std::uint64_t value) {
  if (value <= static_cast<std::uint64_t>(FIXNUM_MAX)) return LONG2FIX(static_cast<long>(value));
  return protect([&]() { return ULL2NUM(value); });
}
// Most doubles are immediate values (flonums) where VALUE has 64 bits: those are made without an
// allocation, so without protection; the interpreter's test, on the exponent's top bits.
VALUE from_double(double value) {
#if USE_FLONUM
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const unsigned top = static_cast<unsigned>(bits >> 60) & 7;
  if ((bits != 0x3000000000000000ull && (top == 3 || top == 4)) || bits == 0) return rb_float_new(value);
#endif
  return protect([&]() { return DBL2NUM(value); });
}
VALUE from_handle(std::uintptr_t value) {
  return from_u64(value);
}
VALUE from_handle_or_nil(std::uintptr_t value) {
  return value == 0 ? Qnil : from_handle(value);
}

WideBuffer to_wide_string(VALUE value) {
  std::size_t units = 0;
  return to_wide_string(value, units);
}

WideBuffer to_wide_string(VALUE value, std::size_t& units) {
  VALUE string = protect([&]() { return rb_str_to_str(value); });
  rb_encoding* encoding = rb_enc_get(string);
  int coderange = protect([&]() { return rb_enc_str_coderange(string); });
  if (coderange == ENC_CODERANGE_BROKEN) {
    raise_argument_error(std::string("invalid byte sequence in ") + rb_enc_name(encoding));
  }
  const char* begin = RSTRING_PTR(string);
  const char* end = begin + RSTRING_LEN(string);
  units = protect([&]() -> std::size_t {
    std::size_t count = 0;
    for (const char* p = begin; p < end;) {
      int length = 0;
      count += utf16_length(rb_enc_codepoint_len(p, end, &length, encoding));
      p += length;
    }
    return count;
  });
  WideBuffer buffer(new WCHAR[units + 1]);
  WCHAR* out = buffer.get();
  protect([&]() {
    for (const char* p = begin; p < end;) {
      int length = 0;
      out = put_utf16(rb_enc_codepoint_len(p, end, &length, encoding), out);
      p += length;
    }
  });
  *out = 0;
  RB_GC_GUARD(string);
  return buffer;
}

VALUE from_wide_string(const WCHAR* text) {
  std::size_t count = 0;
  while (text[count] != 0)
    ++count;
  std::string bytes = utf16_to_utf8(text, count);
  return protect([&]() { return rb_utf8_str_new(bytes.data(), static_cast<long>(bytes.size())); });
}

VALUE from_wide_chars(const WCHAR* text, int count) {
  int length = WideCharToMultiByte(CP_UTF8, 0, text, count, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return Qnil;
  std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(length) + 1]);
  int written = WideCharToMultiByte(CP_UTF8, 0, text, count, bytes.get(), length + 1, nullptr, nullptr);
  if (written <= 0) return Qnil;
  const char* data = bytes.get();
  return protect([&]() { return rb_utf8_str_new(data, written); });
}

VALUE remove_from_array(VALUE array, VALUE element) {
  if (!RTEST(rb_obj_is_kind_of(array, rb_cArray))) raise_type_error("Expected an Array object!");
  long length = RARRAY_LEN(array);
  for (long i = 0; i < length; ++i) {
    if (rb_ary_entry(array, i) == element) {
      protect([&]() { return rb_ary_delete_at(array, i); });
      return LONG2NUM(i);
    }
  }
  return Qnil;
}

}  // namespace orven
