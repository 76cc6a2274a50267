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

// Clamps to [lo, hi]; a NaN becomes lo, so that a NaN never reaches an integer conversion or acos.
constexpr double clamp(double value, double lo, double hi) {
  return value > lo ? (value < hi ? value : hi) : lo;
}

}  // namespace orven::geometry
