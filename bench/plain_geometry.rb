# The geometry of the benchmarks written in plain Ruby on Arrays of Floats, as fast as a script could
# have it: points and vectors are [x, y, z] Arrays, transformations Arrays of 16 Floats.
module PlainRuby
  module_function

  def intersect_ray_triangle(o, d, a, b, c)
    e1x = b[0] - a[0]; e1y = b[1] - a[1]; e1z = b[2] - a[2]
    e2x = c[0] - a[0]; e2y = c[1] - a[1]; e2z = c[2] - a[2]
    px = d[1] * e2z - d[2] * e2y; py = d[2] * e2x - d[0] * e2z; pz = d[0] * e2y - d[1] * e2x
    det = e1x * px + e1y * py + e1z * pz
    return nil if det.abs < 1e-6

    tx = o[0] - a[0]; ty = o[1] - a[1]; tz = o[2] - a[2]
    u = (tx * px + ty * py + tz * pz) / det
    return nil if u < 0.0 || u > 1.0

    qx = ty * e1z - tz * e1y; qy = tz * e1x - tx * e1z; qz = tx * e1y - ty * e1x
    v = (d[0] * qx + d[1] * qy + d[2] * qz) / det
    return nil if v < 0.0 || u + v > 1.0

    t = (e2x * qx + e2y * qy + e2z * qz) / det
    return nil if t <= 0.0

    [o[0] + t * d[0], o[1] + t * d[1], o[2] + t * d[2]]
  end

  def normalize(v)
    s = v[0] * v[0] + v[1] * v[1] + v[2] * v[2]
    return v unless s > 1e-12

    k = 1.0 / Math.sqrt(s)
    [v[0] * k, v[1] * k, v[2] * k]
  end

  def set_length(v, len)
    s = v[0] * v[0] + v[1] * v[1] + v[2] * v[2]
    return v unless s > 1e-12

    k = len / Math.sqrt(s)
    [v[0] * k, v[1] * k, v[2] * k]
  end

  def cross(a, b)
    [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
  end

  def dot(a, b)
    a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
  end

  def rotate(v, k, angle)
    c = Math.cos(angle)
    s = Math.sin(angle)
    kv = dot(k, v) * (1.0 - c)
    kx = cross(k, v)
    [v[0] * c + kx[0] * s + k[0] * kv, v[1] * c + kx[1] * s + k[1] * kv, v[2] * c + kx[2] * s + k[2] * kv]
  end

  def clamp1(x)
    x < -1.0 ? -1.0 : (x > 1.0 ? 1.0 : x)
  end

  def polar(a, b, r)
    angle = Math.acos(clamp1(a / r))
    b < 0.0 ? -angle : angle
  end

  def angle_between_vectors(p, q, n)
    n = normalize(n)
    u = n[2].abs < 0.9999995 ? normalize([-n[1], n[0], 0.0]) : normalize([n[2], 0.0, -n[0]])
    v = normalize(cross(n, u))
    a1 = dot(p, u); b1 = dot(p, v); r1 = Math.sqrt(a1 * a1 + b1 * b1)
    return 0.0 if r1 < 1e-6

    a2 = dot(q, u); b2 = dot(q, v); r2 = Math.sqrt(a2 * a2 + b2 * b2)
    return 0.0 if r2 < 1e-6

    d = polar(a2, b2, r2) - polar(a1, b1, r1)
    d > Math::PI ? d - 2 * Math::PI : (d < -Math::PI ? d + 2 * Math::PI : d)
  end

  def inverse(m)
    s0 = m[0] * m[5] - m[4] * m[1]; s1 = m[0] * m[6] - m[4] * m[2]; s2 = m[0] * m[7] - m[4] * m[3]
    s3 = m[1] * m[6] - m[5] * m[2]; s4 = m[1] * m[7] - m[5] * m[3]; s5 = m[2] * m[7] - m[6] * m[3]
    c0 = m[8] * m[13] - m[12] * m[9]; c1 = m[8] * m[14] - m[12] * m[10]; c2 = m[8] * m[15] - m[12] * m[11]
    c3 = m[9] * m[14] - m[13] * m[10]; c4 = m[9] * m[15] - m[13] * m[11]; c5 = m[10] * m[15] - m[14] * m[11]
    a = [m[5] * c5 - m[6] * c4 + m[7] * c3, -m[1] * c5 + m[2] * c4 - m[3] * c3,
         m[13] * s5 - m[14] * s4 + m[15] * s3, -m[9] * s5 + m[10] * s4 - m[11] * s3,
         -m[4] * c5 + m[6] * c2 - m[7] * c1, m[0] * c5 - m[2] * c2 + m[3] * c1,
         -m[12] * s5 + m[14] * s2 - m[15] * s1, m[8] * s5 - m[10] * s2 + m[11] * s1,
         m[4] * c4 - m[5] * c2 + m[7] * c0, -m[0] * c4 + m[1] * c2 - m[3] * c0,
         m[12] * s4 - m[13] * s2 + m[15] * s0, -m[8] * s4 + m[9] * s2 - m[11] * s0,
         -m[4] * c3 + m[5] * c1 - m[6] * c0, m[0] * c3 - m[1] * c1 + m[2] * c0,
         -m[12] * s3 + m[13] * s1 - m[14] * s0, m[8] * s3 - m[9] * s1 + m[10] * s0]
    det = m[0] * a[0] + m[1] * a[4] + m[2] * a[8] + m[3] * a[12]
    f = det.abs > 1e-6 ? 1.0 / det : 0.0
    a.map! { |e| e * f }
  end

  def axis_lengths(m)
    l = [Math.sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), Math.sqrt(m[4] * m[4] + m[5] * m[5] + m[6] * m[6]),
         Math.sqrt(m[8] * m[8] + m[9] * m[9] + m[10] * m[10])]
    w = m[15]
    w.abs > 1e-6 ? l.map! { |e| e / w } : l
  end

  def transition_transformation(a, b, t)
    bi = inverse(b)
    sa = axis_lengths(a)
    sb = axis_lengths(b)
    wa = a[15].abs > 1e-6 ? a[15] : 1.0
    wb = b[15].abs > 1e-6 ? b[15] : 1.0
    za = a[8, 3]
    za = za.map { |e| e / sa[2] } if sa[2].abs > 1e-6
    zb = b[8, 3]
    zb = zb.map { |e| e / sb[2] } if sb[2].abs > 1e-6
    xa = a[0, 3]
    c = dot(za, zb)
    k = normalize(c.abs < 0.9999995 ? cross(za, zb) : xa)
    theta = Math.acos(clamp1(c))
    x1 = rotate(xa, k, theta)
    p = dot(x1, [bi[0], bi[4], bi[8]])
    q = dot(x1, [bi[1], bi[5], bi[9]])
    p /= sb[0] unless sb[0].zero?
    q /= sb[1] unless sb[1].zero?
    r = Math.sqrt(p * p + q * q)
    phi = r > 1e-6 ? polar(p, q, r) : 0.0
    z = rotate(za, k, theta * t)
    x = rotate(rotate(xa, k, theta * t), z, -phi * t)
    y = cross(z, x)
    x = set_length(x, sa[0] + (sb[0] - sa[0]) * t)
    y = set_length(y, sa[1] + (sb[1] - sa[1]) * t)
    z = set_length(z, sa[2] + (sb[2] - sa[2]) * t)
    o = (0..2).map { |i| a[12 + i] / wa + (b[12 + i] / wb - a[12 + i] / wa) * t }
    x + [0.0] + y + [0.0] + z + [0.0] + o + [1.0]
  end

  # Merges the points (see merged), then scans.
  def points_coplanar?(points)
    distinct = merged(points)
    n = distinct.length
    return true if n <= 3

    q1 = distinct[0]
    d = normalize([distinct[1][0] - q1[0], distinct[1][1] - q1[1], distinct[1][2] - q1[2]])
    i = 2
    u = nil
    while i < n
      pt = distinct[i]
      u = normalize([pt[0] - q1[0], pt[1] - q1[1], pt[2] - q1[2]])
      same = (u[0] - d[0]).abs < 1e-6 && (u[1] - d[1]).abs < 1e-6 && (u[2] - d[2]).abs < 1e-6
      opposite = (u[0] + d[0]).abs < 1e-6 && (u[1] + d[1]).abs < 1e-6 && (u[2] + d[2]).abs < 1e-6
      break unless same || opposite

      i += 1
    end
    return true if i == n

    normal = normalize(cross(d, u))
    (i...n).all? do |j|
      pt = distinct[j]
      ((pt[0] - q1[0]) * normal[0] + (pt[1] - q1[1]) * normal[1] + (pt[2] - q1[2]) * normal[2]).abs <= 1e-6
    end
  end

  # The distinct points (merged closer than 0.001, as a polygon mesh merges them) in angular order about
  # their centroid, in the plane through the first three distinct points off one line.
  def sort_polygon_points(points)
    distinct = merged(points)
    return distinct if distinct.length <= 3

    q1 = distinct[0]
    d = normalize(sub(distinct[1], q1))
    off = distinct.find { |pt| (u = normalize(sub(pt, q1))) && cross(u, d).map(&:abs).max > 1e-6 }
    return distinct unless off

    n = normalize(cross(d, normalize(sub(off, q1))))
    c = [0.0, 0.0, 0.0]
    distinct.each { |pt| c[0] += pt[0]; c[1] += pt[1]; c[2] += pt[2] }
    c.map! { |e| e / distinct.length }
    u = normalize(sub(distinct[0], c))
    v = cross(n, u)
    distinct.sort_by { |pt| w = sub(pt, c); Math.atan2(dot(w, v), dot(w, u)) }
  end

  def sub(a, b)
    [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
  end

  # Points closer than 0.001 merged (a hash of 0.001 cells, searching the neighbouring cells).
  def merged(points)
    cells = {}
    distinct = []
    points.each do |pt|
      key = pt.map { |e| (e * 1000.0).floor }
      near = false
      (-1..1).each do |dx|
        (-1..1).each do |dy|
          (-1..1).each do |dz|
            list = cells[[key[0] + dx, key[1] + dy, key[2] + dz]] or next
            near ||= list.any? { |q| (q[0] - pt[0])**2 + (q[1] - pt[1])**2 + (q[2] - pt[2])**2 < 1e-6 }
          end
        end
      end
      next if near

      (cells[key] ||= []) << pt
      distinct << pt
    end
    distinct
  end

  def points_on_circle3d(c, n, r, count)
    n = normalize(n)
    u = n[2].abs < 0.9999995 ? normalize([-n[1], n[0], 0.0]) : normalize([n[2], 0.0, -n[0]])
    v = cross(n, u)
    step = 2 * Math::PI / count
    Array.new(count) do |i|
      a = i * step
      ca = r * Math.cos(a)
      sa = r * Math.sin(a)
      [c[0] + ca * u[0] + sa * v[0], c[1] + ca * u[1] + sa * v[1], c[2] + ca * u[2] + sa * v[2]]
    end
  end
end
