#include "geometry/mat4.hpp"

#include <cmath>

namespace orven::geometry {

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k)
        sum += b.m[4 * i + k] * a.m[4 * k + j];
      out.m[4 * i + j] = sum;
    }
  }
  return out;
}

Mat4 inverse(const Mat4& matrix) {
  const std::array<double, 16>& m = matrix.m;
  // 2x2 minors of rows 0-1 (s) and rows 2-3 (c).
  double s0 = m[0] * m[5] - m[4] * m[1];
  double s1 = m[0] * m[6] - m[4] * m[2];
  double s2 = m[0] * m[7] - m[4] * m[3];
  double s3 = m[1] * m[6] - m[5] * m[2];
  double s4 = m[1] * m[7] - m[5] * m[3];
  double s5 = m[2] * m[7] - m[6] * m[3];
  double c0 = m[8] * m[13] - m[12] * m[9];
  double c1 = m[8] * m[14] - m[12] * m[10];
  double c2 = m[8] * m[15] - m[12] * m[11];
  double c3 = m[9] * m[14] - m[13] * m[10];
  double c4 = m[9] * m[15] - m[13] * m[11];
  double c5 = m[10] * m[15] - m[14] * m[11];

  Mat4 adj;
  std::array<double, 16>& a = adj.m;
  a[0] = m[5] * c5 - m[6] * c4 + m[7] * c3;
  a[1] = -m[1] * c5 + m[2] * c4 - m[3] * c3;
  a[2] = m[13] * s5 - m[14] * s4 + m[15] * s3;
  a[3] = -m[9] * s5 + m[10] * s4 - m[11] * s3;
  a[4] = -m[4] * c5 + m[6] * c2 - m[7] * c1;
  a[5] = m[0] * c5 - m[2] * c2 + m[3] * c1;
  a[6] = -m[12] * s5 + m[14] * s2 - m[15] * s1;
  a[7] = m[8] * s5 - m[10] * s2 + m[11] * s1;
  a[8] = m[4] * c4 - m[5] * c2 + m[7] * c0;
  a[9] = -m[0] * c4 + m[1] * c2 - m[3] * c0;
  a[10] = m[12] * s4 - m[13] * s2 + m[15] * s0;
  a[11] = -m[8] * s4 + m[9] * s2 - m[11] * s0;
  a[12] = -m[4] * c3 + m[5] * c1 - m[6] * c0;
  a[13] = m[0] * c3 - m[1] * c1 + m[2] * c0;
  a[14] = -m[12] * s3 + m[13] * s1 - m[14] * s0;
  a[15] = m[8] * s3 - m[9] * s1 + m[10] * s0;

  // Expansion along row 0.
  double det = m[0] * a[0] + m[1] * a[4] + m[2] * a[8] + m[3] * a[12];
  double factor = std::fabs(det) > kEpsilon ? 1.0 / det : 0.0;
  for (double& element : a)
    element *= factor;
  return adj;
}

Vec3 axis_lengths(const Mat4& m) {
  Vec3 lengths{length(m.row(0)), length(m.row(1)), length(m.row(2))};
  return std::fabs(m.w()) > kEpsilon ? lengths / m.w() : lengths;
}

Vec3 origin(const Mat4& m) {
  Vec3 o = m.row(3);
  return std::fabs(m.w()) > kEpsilon ? o / m.w() : o;
}

bool axes_orthogonal(const Mat4& m) {
  Vec3 x = m.row(0);
  Vec3 y = m.row(1);
  Vec3 z = m.row(2);
  return std::fabs(dot(x, y)) < kOrthogonalityTolerance && std::fabs(dot(x, z)) < kOrthogonalityTolerance &&
         std::fabs(dot(y, z)) < kOrthogonalityTolerance;
}

bool is_flipped(const Mat4& m) {
  return dot(cross(m.row(0), m.row(1)), m.row(2)) < 0.0;
}

bool reverses_orientation(const Mat4& m) {
  double determinant = dot(cross(m.row(0), m.row(1)), m.row(2));
  // The determinant of the axes divided by w is determinant / w^3, of the sign of determinant * w.
  if (std::fabs(m.w()) > kEpsilon && m.w() < 0.0) determinant = -determinant;
  return determinant < 0.0;
}

namespace {

// The homogeneous image of p: its three coordinates and the divisor.
struct Homogeneous {
  Vec3 v;
  double divisor;
};

Homogeneous map_homogeneous(const Mat4& m, Vec3 p) {
  Vec3 v = m.row(0) * p.x + m.row(1) * p.y + m.row(2) * p.z + m.row(3);
  double divisor = m.m[3] * p.x + m.m[7] * p.y + m.m[11] * p.z + m.m[15];
  return {v, divisor};
}

}  // namespace

Vec3 local_plane_normal(const Mat4& m, Vec3 local_point, Vec3 normal) {
  // The mapped plane is n . (x_h M)_xyz - (n . P) (x_h M)_w = 0 for homogeneous local points x_h, with
  // P the image of local_point, whose homogeneous image is (v, d): P = v / d. Its gradient at
  // local_point is that plane's own normal divided by d; multiplied by d^2 > 0 it keeps its side and
  // needs no division.
  Homogeneous image = map_homogeneous(m, local_point);
  double offset = dot(normal, image.v);
  Vec3 projective = m.column(3);
  Vec3 carried{dot(m.row(0), normal), dot(m.row(1), normal), dot(m.row(2), normal)};
  return carried * image.divisor - projective * offset;
}

Vec3 carried_normal(const Mat4& m, Vec3 normal) {
  Vec3 x = m.row(0);
  Vec3 y = m.row(1);
  Vec3 z = m.row(2);
  // The adjugate of the axes, which is their inverse times the determinant: the sign of the
  // determinant (and of w) is put back by hand.
  Vec3 carried = cross(y, z) * normal.x + cross(z, x) * normal.y + cross(x, y) * normal.z;
  return reverses_orientation(m) ? -carried : carried;
}

Mat4 scaled_axes(const Mat4& m, Vec3 s) {
  Mat4 out = m;
  out.set_row(0, m.row(0) * s.x);
  out.set_row(1, m.row(1) * s.y);
  out.set_row(2, m.row(2) * s.z);
  return out;
}

Mat4 with_axis_lengths(const Mat4& m, Vec3 s) {
  Mat4 out = m;
  out.set_row(0, with_length(m.row(0), s.x));
  out.set_row(1, with_length(m.row(1), s.y));
  out.set_row(2, with_length(m.row(2), s.z));
  out.set_row(3, origin(m));
  out.m[15] = 1.0;
  return out;
}

Mat4 without_scale(const Mat4& m) {
  Mat4 out = with_axis_lengths(m, {1.0, 1.0, 1.0});
  out.m[3] = out.m[7] = out.m[11] = 0.0;
  return out;
}

Mat4 without_w_factor(const Mat4& m) {
  if (!(std::fabs(m.w()) > kEpsilon)) return m;
  double inverse_w = 1.0 / m.w();
  Mat4 out = m;
  for (int r = 0; r < 4; ++r)
    out.set_row(r, m.row(r) * inverse_w);
  out.m[15] = 1.0;
  return out;
}

namespace {

// The rotation frame: rows a, normalize(n x a), n and the unit fourth row.
Mat4 frame(Vec3 a, Vec3 n) {
  Mat4 f;
  f.set_row(0, a);
  f.set_row(1, normalized(cross(n, a)));
  f.set_row(2, n);
  return f;
}

}  // namespace

Mat4 rotate_axis_to(const Mat4& m, Axis axis, Vec3 direction) {
  int row = static_cast<int>(axis);
  Vec3 a = normalized(m.row(row));
  Vec3 target = normalized(direction);
  double c = dot(a, target);
  if (c > kParallelCosine) return m;
  Vec3 n = c < -kParallelCosine ? m.row((row + 1) % 3) : cross(a, target);
  n = normalized(n);

  Mat4 rotation = frame(target, n) * inverse(frame(a, n));
  Mat4 out = rotation * m;
  for (int k = 12; k < 16; ++k)
    out.m[k] = m.m[k];
  return out;
}

}  // namespace orven::geometry
