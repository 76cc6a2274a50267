// A spatial hash that finds a stored point within the host's tolerance of a given one without scanning
// every point. Cells are twice as wide as the tolerance, so a match lies in the cell of the query or in the
// neighbour on the nearer side along each axis: at most eight cells. Polygon meshes keep their point
// indices in one, the stand-in's entity collections their vertices (through HostStandIn::PointGrid).
#pragma once

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "geom.hpp"

namespace host_geom {

template <typename Value>
class PointGrid {
 public:
  // The value stored earliest among those within tolerance of `c`, or nullptr.
  const Value* find(const Xyz& c) const {
    Cell cell = cell_of(c);
    // Per axis: the cell's own index first, then the neighbour's when the query lies near that side.
    double range[3][3];
    int count[3];
    for (std::size_t axis = 0; axis < 3; ++axis) {
      double position = c[axis] / tolerance * 0.5;
      double offset = position - cell.at(axis);  // 0..1 across the cell
      // Rounding blurs the offset, the more the larger the coordinate: near the middle, both neighbours.
      double blur = 1e-6 + std::fabs(position) * 1e-15;
      range[axis][0] = cell.at(axis);
      count[axis] = 1;
      if (offset < 0.5 + blur) range[axis][count[axis]++] = cell.at(axis) - 1;
      if (offset > 0.5 - blur) range[axis][count[axis]++] = cell.at(axis) + 1;
    }
    const Entry* best = nullptr;
    for (int i = 0; i < count[0]; ++i) {
      for (int j = 0; j < count[1]; ++j) {
        for (int k = 0; k < count[2]; ++k) {
          auto found = cells_.find(Cell{range[0][i], range[1][j], range[2][k]});
          if (found == cells_.end()) continue;
          for (std::size_t at = found->second; at != none; at = entries_[at].next) {
            const Entry& entry = entries_[at];
            if (same(entry.coords, c) && (best == nullptr || entry.order < best->order)) best = &entry;
          }
        }
      }
    }
    return best == nullptr ? nullptr : &best->value;
  }

  void insert(const Xyz& c, Value value) {
    Cell cell = cell_of(c);
    std::size_t at = entries_.size();
    if (unused_.empty()) {
      entries_.push_back(Entry{c, value, 0, none});
    } else {
      at = unused_.back();
      entries_[at] = Entry{c, value, 0, none};
      unused_.pop_back();
    }
    entries_[at].order = ++count_;
    auto placed = cells_.emplace(cell, at);
    if (!placed.second) {  // the cell's list gets the entry in front: `order` says which came first
      entries_[at].next = placed.first->second;
      placed.first->second = at;
    }
  }

  // Removes the entries at `c` whose value is `value`.
  void remove(const Xyz& c, Value value) {
    auto found = cells_.find(cell_of(c));
    if (found == cells_.end()) return;
    std::size_t* link = &found->second;
    while (*link != none) {
      std::size_t at = *link;
      if (entries_[at].value == value) {
        *link = entries_[at].next;
        unused_.push_back(at);
      } else {
        link = &entries_[at].next;
      }
    }
    if (found->second == none) cells_.erase(found);
  }

  void clear() {
    cells_.clear();
    entries_.clear();
    unused_.clear();
  }

  template <typename F>
  void each_value(F f) const {
    for (const auto& cell : cells_)
      for (std::size_t at = cell.second; at != none; at = entries_[at].next)
        f(entries_[at].value);
  }

 private:
  // Cell coordinates: whole numbers held as doubles, so that points of any finite size have one.
  struct Cell {
    double x, y, z;
    bool operator==(const Cell& other) const { return x == other.x && y == other.y && z == other.z; }
    double at(std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  };
  struct CellHash {
    static std::uint64_t bits(double value) {
      std::uint64_t b;
      memcpy(&b, &value, sizeof b);  // the interpreter defines memcpy as a macro
      return b;
    }
    std::size_t operator()(const Cell& cell) const {
      std::uint64_t h = bits(cell.x) * 0x9E3779B97F4A7C15ull;
      h = (h ^ (h >> 32) ^ bits(cell.y)) * 0xC2B2AE3D27D4EB4Full;
      h = (h ^ (h >> 32) ^ bits(cell.z)) * 0x165667B19E3779F9ull;
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  // Entries live in one vector; each cell holds the position of its first, each entry that of the next.
  static constexpr std::size_t none = static_cast<std::size_t>(-1);
  struct Entry {
    Xyz coords;
    Value value;
    std::uint64_t order;
    std::size_t next;
  };

  // A coordinate that has no whole number of tolerances (NaN, infinite or too large for that) has no cell.
  static double cell_index(double coordinate) {
    double scaled = coordinate / tolerance;
    if (std::isnan(scaled)) orven::raise_error(rb_eFloatDomainError, "NaN");
    if (std::isinf(scaled)) orven::raise_error(rb_eFloatDomainError, scaled > 0 ? "Infinity" : "-Infinity");
    return std::floor(scaled * 0.5) + 0.0;  // + 0.0: -0.0 and 0.0 are one cell
  }
  static Cell cell_of(const Xyz& c) { return Cell{cell_index(c[0]), cell_index(c[1]), cell_index(c[2])}; }

  std::unordered_map<Cell, std::size_t, CellHash> cells_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> unused_;  // positions of removed entries, for reuse
  std::uint64_t count_ = 0;
};

}  // namespace host_geom
