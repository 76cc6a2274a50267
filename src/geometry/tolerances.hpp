// The tolerances that every geometric test of the library shares. No other thresholds are used.
#pragma once

namespace orven::geometry {

// A vector is normalised or re-scaled only when its squared length exceeds this.
inline constexpr double kMinLengthSquared = 1e-12;
// Lengths, determinants, the w factor, coordinate equality, parallelism of a ray and a plane.
inline constexpr double kEpsilon = 1e-6;
// Unit vectors whose dot product exceeds this are parallel (below its negation, anti-parallel).
inline constexpr double kParallelCosine = 0.9999995;
// Largest dot product of two matrix axes that still counts as perpendicular.
inline constexpr double kOrthogonalityTolerance = 0.001;

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// Clamps to [lo, hi]. A NaN stays NaN: an angle computed from a NaN is NaN, never a finite answer.
constexpr double clamp(double value, double lo, double hi) {
  return value < lo ? lo : (value > hi ? hi : value);
}

// A fraction clamped to [0, 1], a NaN counting as 0: for fractions whose result must stay a valid value
// (a colour channel, an entry of a gradient, a camera), where a NaN must never reach an integer
// conversion or a host object.
constexpr double clamp_fraction(double t) {
  return t > 0.0 ? (t < 1.0 ? t : 1.0) : 0.0;
}

}  // namespace orven::geometry
