// Numeric module functions of ORVEN: the same operation whatever numeric type they are handed.
#include <cmath>

#include "core/bridge.hpp"
#include "core/root_module.hpp"

namespace orven {

namespace {

// Real-valued operations read every argument through to_f, in the order given by each comment. The
// comparisons are the plain IEEE ones, so a NaN operand selects the second alternative.

// Reads max, min, value.
VALUE clamp_real(VALUE, VALUE value, VALUE min, VALUE max) {
  double hi = to_f(max);
  double lo = to_f(min);
  double v = to_f(value);
  double t = v > lo ? v : lo;
  return from_double(t < hi ? t : hi);
}

// Reads b, a.
VALUE min_real(VALUE, VALUE a, VALUE b) {
  double second = to_f(b);
  double first = to_f(a);
  return from_double(first < second ? first : second);
}

// Reads b, a.
VALUE max_real(VALUE, VALUE a, VALUE b) {
  double second = to_f(b);
  double first = to_f(a);
  return from_double(first > second ? first : second);
}

VALUE sign_real(VALUE, VALUE value) { return INT2FIX(to_f(value) < 0 ? -1 : 1); }

// Integer operations read every argument as a 64-bit signed integer.

// Reads max, min, value.
VALUE clamp_int(VALUE, VALUE value, VALUE min, VALUE max) {
  std::int64_t hi = to_i64(max);
  std::int64_t lo = to_i64(min);
  std::int64_t v = to_i64(value);
  std::int64_t t = v < lo ? lo : v;
  return from_i64(hi < t ? hi : t);
}

// Reads b, a.
VALUE min_int(VALUE, VALUE a, VALUE b) {
  std::int64_t second = to_i64(b);
  std::int64_t first = to_i64(a);
  return from_i64(first < second ? first : second);
}

// Reads b, a.
VALUE max_int(VALUE, VALUE a, VALUE b) {
  std::int64_t second = to_i64(b);
  std::int64_t first = to_i64(a);
  return from_i64(first < second ? second : first);
}

VALUE sign_int(VALUE, VALUE value) { return INT2FIX(to_i64(value) < 0 ? -1 : 1); }

// Halves round away from zero on the double nearest to value * 10^precision; the scaling back multiplies
// by the double nearest to 10^-precision.
VALUE round(int argc, const VALUE* argv, VALUE) {
  static constexpr double kScaleUp[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  static constexpr double kScaleDown[] = {1.0, 0.1, 0.01, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};
  static constexpr int kMaxPrecision = 10;
  check_argc(argc, 1, 2);
  int precision = 0;
  if (argc == 2) {
    precision = to_i32(argv[1]);
    if (precision < 0) precision = 0;
    if (precision > kMaxPrecision) precision = kMaxPrecision;
  }
  double x = to_f(argv[0]);
  double scaled = x * kScaleUp[precision];
  double magnitude = std::floor(std::fabs(scaled) + 0.5);
  double sign = scaled > 0 ? 1.0 : scaled < 0 ? -1.0 : 0.0;
  return from_double((magnitude * sign) * kScaleDown[precision]);
}

VALUE is_bool_p(VALUE, VALUE value) { return from_bool(value == Qtrue || value == Qfalse); }

}  // namespace

void init_numeric_utils(VALUE root) {
  define_module_function<clamp_real>(root, "clamp_real");
  define_module_function<min_real>(root, "min_real");
  define_module_function<max_real>(root, "max_real");
  define_module_function<sign_real>(root, "sign_real");
  define_module_function<clamp_int>(root, "clamp_int");
  define_module_function<min_int>(root, "min_int");
  define_module_function<max_int>(root, "max_int");
  define_module_function<sign_int>(root, "sign_int");
  define_module_function<round>(root, "round");
  define_module_function<is_bool_p>(root, "is_bool?");
  define_module_function<is_bool_p>(root, "is_boolean?");
}

}  // namespace orven
