# frozen_string_literal: true

# Arrays of two or three numbers stand for points and vectors throughout the
# host's API, so the host gives Array the coordinate accessors of its points.
class Array
  def x
    self[0]
  end

  def y
    self[1]
  end

  def z
    self[2]
  end

  def x=(value)
    self[0] = HostStandIn::Coords.real(value, "x")
  end

  def y=(value)
    self[1] = HostStandIn::Coords.real(value, "y")
  end

  def z=(value)
    self[2] = HostStandIn::Coords.real(value, "z")
  end
end
