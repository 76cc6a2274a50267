# Small models for the Group tests.
module GroupFixtures
  G = ORVEN::Group

  # A closed box with outward faces, from `min` with edge length `size`.
  def add_box(entities, min = [0, 0, 0], size = 1)
    x0, y0, z0 = min
    x1, y1, z1 = min.map { |c| c + size }
    [
      [[x0, y0, z0], [x0, y1, z0], [x1, y1, z0], [x1, y0, z0]], [[x0, y0, z1], [x1, y0, z1], [x1, y1, z1], [x0, y1, z1]],
      [[x0, y0, z0], [x1, y0, z0], [x1, y0, z1], [x0, y0, z1]], [[x1, y0, z0], [x1, y1, z0], [x1, y1, z1], [x1, y0, z1]],
      [[x1, y1, z0], [x0, y1, z0], [x0, y1, z1], [x1, y1, z1]], [[x0, y1, z0], [x0, y0, z0], [x0, y0, z1], [x0, y1, z1]]
    ].map { |corners| entities.add_face(corners) }
  end

  def model
    Sketchup.active_model
  end

  def coords(points)
    points.map { |point| point.to_a.map { |c| c.round(9) + 0.0 } }
  end

  def translation(x, y, z)
    Geom::Transformation.translation([x, y, z])
  end
end
