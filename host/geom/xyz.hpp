// Coordinates as three doubles and the arithmetic on them, in the order of operations of HostStandIn::Coords.
// No interpreter here: the triangulation uses it too.
#pragma once

#include <array>
#include <cmath>

namespace host_geom {

using Xyz = std::array<double, 3>;

inline Xyz add(const Xyz& a, const Xyz& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
inline Xyz sub(const Xyz& a, const Xyz& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Xyz scale(const Xyz& a, double s) {
  return {a[0] * s, a[1] * s, a[2] * s};
}
inline double dot(const Xyz& a, const Xyz& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline Xyz cross(const Xyz& a, const Xyz& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double length(const Xyz& a) {
  return std::sqrt(dot(a, a));
}
inline double distance(const Xyz& a, const Xyz& b) {
  return length(sub(a, b));
}
// The unit vector in `out`; false for a vector too short to have a direction.
inline bool unit(const Xyz& a, Xyz& out) {
  double len = length(a);
  if (!(len > 1e-12)) return false;
  out = scale(a, 1.0 / len);
  return true;
}
// A sum of Floats as Enumerable#sum adds them: compensated (Kahan-Babuska), from 0.
class FloatSum {
 public:
  void add(double x) {
    if (std::isnan(f_)) return;
    if (std::isnan(x) || std::isinf(x)) {
      f_ = std::isinf(x) && std::isinf(f_) && std::signbit(x) != std::signbit(f_) ? NAN : x;
      return;
    }
    if (std::isinf(f_)) return;
    double t = f_ + x;
    if (std::fabs(f_) >= std::fabs(x))
      c_ += (f_ - t) + x;
    else
      c_ += (x - t) + f_;
    f_ = t;
  }
  double value() const { return f_ + c_; }

 private:
  double f_ = 0.0;
  double c_ = 0.0;
};

}  // namespace host_geom
