// HostStandIn::BoxIndex: Ruby values kept with a box each ([min x, min y, min z, max x, max y, max z]),
// answering which boxes hold a given one without looking at every box: the stand-in's entity collections
// find the faces around a new face through it. A box is filed in a grid whose cells are at least as wide
// as the box, so it lies in at most two cells along each axis; a box that holds another holds that box's
// lowest corner, so the cell of that corner in each grid in use names every candidate.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "geom.hpp"
#include "value_holder.hpp"

namespace host_geom {

namespace {

using Box = std::array<double, 6>;

// Neither infinite nor NaN (the interpreter's headers may define isfinite as a macro).
bool finite(double value) {
  return !std::isnan(value) && !std::isinf(value);
}

class BoxIndex {
 public:
  void insert(VALUE value, const Box& box) {
    remove(value);
    std::size_t at = entries_.size();
    entries_.push_back(Entry{box, value, ++count_});
    positions_[value] = at;
    int level = 0;
    if (!level_of(box, level)) {
      unfiled_.push_back(at);
      return;
    }
    double size = cell_size(level);
    Cell low = cell_of(Xyz{box[0], box[1], box[2]}, size);
    Cell high = cell_of(Xyz{box[3], box[4], box[5]}, size);
    // Far from the origin a cell number plus one may round back to itself: such a box is not filed.
    Cell span{high.x - low.x, high.y - low.y, high.z - low.z};
    if (span.x > 2 || span.y > 2 || span.z > 2 || low.x + span.x != high.x || low.y + span.y != high.y ||
        low.z + span.z != high.z) {
      unfiled_.push_back(at);
      return;
    }
    Grid& grid = grids_[level];
    for (int i = 0; i <= static_cast<int>(span.x); ++i)
      for (int j = 0; j <= static_cast<int>(span.y); ++j)
        for (int k = 0; k <= static_cast<int>(span.z); ++k)
          grid[Cell{low.x + i, low.y + j, low.z + k}].push_back(at);
  }

  // Forgets the value. Its entry stays behind, marked empty, in the cells that list it.
  void remove(VALUE value) {
    auto found = positions_.find(value);
    if (found == positions_.end()) return;
    entries_[found->second].value = Qundef;
    positions_.erase(found);
  }

  // The values whose boxes hold [lo, hi], oldest first.
  std::vector<VALUE> holding(const Xyz& lo, const Xyz& hi) const {
    std::vector<const Entry*> found;
    auto consider = [&](std::size_t at) {
      const Entry& entry = entries_[at];
      if (entry.value == Qundef) return;
      const Box& box = entry.box;
      if (lo[0] >= box[0] && lo[1] >= box[1] && lo[2] >= box[2] && hi[0] <= box[3] && hi[1] <= box[4] &&
          hi[2] <= box[5])
        found.push_back(&entry);
    };
    for (std::size_t at : unfiled_)
      consider(at);
    if (finite(lo[0]) && finite(lo[1]) && finite(lo[2])) {
      for (const auto& [level, grid] : grids_) {
        auto cell = grid.find(cell_of(lo, cell_size(level)));
        if (cell == grid.end()) continue;
        for (std::size_t at : cell->second)
          consider(at);
      }
    }
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<VALUE> values;
    for (const Entry* entry : found)
      values.push_back(entry->value);
    return values;
  }

  template <typename F>
  void each_value(F f) const {
    for (const auto& entry : positions_)
      f(entry.first);
  }

 private:
  struct Entry {
    Box box;
    VALUE value;  // Qundef once removed
    std::uint64_t order;
  };
  struct Cell {
    double x, y, z;  // whole numbers of cells
    bool operator==(const Cell& other) const { return x == other.x && y == other.y && z == other.z; }
  };
  struct CellHash {
    std::size_t operator()(const Cell& cell) const {
      std::uint64_t h = 0;
      for (double c : {cell.x, cell.y, cell.z}) {
        std::uint64_t bits;
        memcpy(&bits, &c, sizeof bits);  // the interpreter defines memcpy as a macro
        h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
      }
      return static_cast<std::size_t>(h);
    }
  };
  using Grid = std::unordered_map<Cell, std::vector<std::size_t>, CellHash>;

  static double cell_size(int level) { return std::ldexp(1.0, level); }
  static Cell cell_of(const Xyz& c, double size) {
    // + 0.0: -0.0 and 0.0 are one cell
    return Cell{std::floor(c[0] / size) + 0.0, std::floor(c[1] / size) + 0.0, std::floor(c[2] / size) + 0.0};
  }
  // The grid for the box: the smallest whose cells are at least as wide as the box along every axis. A box
  // that is not finite, or too large for any grid, has none.
  static bool level_of(const Box& box, int& level) {
    double extent = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      if (!finite(box[axis]) || !finite(box[axis + 3])) return false;
      extent = std::max(extent, box[axis + 3] - box[axis]);
    }
    if (!(extent <= 1e300)) return false;
    level = extent <= 1.0 ? 0 : std::ilogb(extent) + 1;
    return true;
  }

  std::vector<Entry> entries_;
  std::unordered_map<VALUE, std::size_t> positions_;  // value -> its entry; the values are pinned by mark
  std::map<int, Grid> grids_;                         // by level: cells 2**level wide
  std::vector<std::size_t> unfiled_;                  // entries of boxes that no grid holds
  std::uint64_t count_ = 0;
};

using Indexes = ValueHolder<BoxIndex>;

BoxIndex& index(VALUE self) {
  return Indexes::of(self);
}

Box read_box(VALUE box) {
  if (!RB_TYPE_P(box, T_ARRAY) || RARRAY_LEN(box) != 6)
    orven::raise_argument_error("expected a box of 6 numbers, got " + bounded_inspect(box));
  Box b;
  for (long i = 0; i < 6; ++i)
    b[static_cast<std::size_t>(i)] = real(rb_ary_entry(box, i), "box coordinate");
  return b;
}

VALUE index_insert(VALUE self, VALUE value, VALUE box) {
  index(self).insert(value, read_box(box));
  return value;
}

VALUE index_delete(VALUE self, VALUE value) {
  index(self).remove(value);
  return Qnil;
}

// The values whose boxes hold the given box, oldest first.
VALUE index_holding(VALUE self, VALUE box) {
  Box b = read_box(box);
  std::vector<VALUE> values = index(self).holding(Xyz{b[0], b[1], b[2]}, Xyz{b[3], b[4], b[5]});
  return orven::protect(
      [&]() { return rb_ary_new_from_values(static_cast<long>(values.size()), values.data()); });
}

}  // namespace

void init_box_index(VALUE stand_in) {
  VALUE klass = Indexes::define(stand_in, "BoxIndex", "HostStandIn::BoxIndex");
  orven::define_method<index_insert>(klass, "insert");
  orven::define_method<index_delete>(klass, "delete");
  orven::define_method<index_holding>(klass, "holding");
}

}  // namespace host_geom
