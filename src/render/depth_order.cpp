#include "render/depth_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/rounding.h"

namespace velmor {

namespace {

constexpr int slot_count = 802;  // plane slots 0..801

// The four corner members of a plane, in the order the distances are computed.
struct CornerTables {
  Table<801>& corner;
  Table<801>& distance;
};

// Distance from the eye to point `corner`: differences in single precision, squares, sum and
// root in extended precision, stored as single. nullopt when the point is outside the table
// (error 9 raised and answered Yes).
std::optional<float> corner_distance(Store& s, float corner) {
  const auto point = round_to_int(corner, 0, 1001);
  if (!point) {
    s.errors->raise(9);
    return std::nullopt;
  }
  const auto i = static_cast<double>(*point);
  const float dx = s.perspective_point_x - s.point_view_x[i];
  const float dy = s.perspective_point_y - s.point_view_y[i];
  const float dz = s.perspective_point_z - s.point_view_z[i];
  const long double sum = static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy +
                          static_cast<long double>(dz) * dz;
  return static_cast<float>(std::sqrt(sum));
}

// The four distances of plane slot `p` into d1..d4, corners taken 1, 3, 2, 4. False when a
// corner is outside the point table.
bool corner_distances(Store& s, int p, Table<801>& d1, Table<801>& d2, Table<801>& d3,
                      Table<801>& d4) {
  const double slot = p;
  const std::array<CornerTables, 4> corners = {{{s.plane_corner_1, d1},
                                                {s.plane_corner_3, d3},
                                                {s.plane_corner_2, d2},
                                                {s.plane_corner_4, d4}}};
  for (const CornerTables& c : corners) {
    const auto d = corner_distance(s, c.corner[slot]);
    if (!d) return false;
    c.distance[slot] = *d;
  }
  return true;
}

// Corner 1, then 3, 2, 4: a later distance replaces the key when strictly smaller (nearest) or
// strictly larger (farthest). NaN never replaces.
float extreme_key(float d1, float d2, float d3, float d4, bool nearest) {
  float key = d1;
  for (float d : {d3, d2, d4}) {
    if (nearest ? d < key : d > key) key = d;
  }
  return key;
}

float plane_key(const Store& s, int p, DepthKey kind) {
  const float d1 = s.plane_distance_1.raw(p), d2 = s.plane_distance_2.raw(p),
              d3 = s.plane_distance_3.raw(p), d4 = s.plane_distance_4.raw(p);
  switch (kind) {
    case DepthKey::nearest:
      return extreme_key(d1, d2, d3, d4, true);
    case DepthKey::farthest:
      return extreme_key(d1, d2, d3, d4, false);
    case DepthKey::mean:
      break;
  }
  return (((d1 + d3) + d2) + d4) / 4.0f;
}

struct TieTables {
  Table<801>& d1;
  Table<801>& d2;
  Table<801>& d3;
  Table<801>& d4;
  Table<801>& tie_key;
};

TieTables tie_tables(Store& s, TieKey tie) {
  if (tie == TieKey::far_copy) {
    return {s.far_sort_distance_1, s.far_sort_distance_2, s.far_sort_distance_3,
            s.far_sort_distance_4, s.far_sort_tie_key};
  }
  return {s.near_sort_distance_1, s.near_sort_distance_2, s.near_sort_distance_3,
          s.near_sort_distance_4, s.near_sort_tie_key};
}

// The bar moved 0.1 beyond a tied key: the step in double precision, stored as single.
float beyond(float key, SortDirection direction) {
  const double step = direction == SortDirection::ascending ? -0.1 : 0.1;
  return static_cast<float>(static_cast<double>(key) + step);
}

}  // namespace

bool slot_holds_plane(Store& s, int slot) {
  const double p = slot;
  return s.plane_corner_1[p] != 0.0f || s.plane_corner_2[p] != 0.0f ||
         s.plane_corner_3[p] != 0.0f || s.plane_corner_4[p] != 0.0f;
}

DepthOrder sort_planes_by_depth(Store& s, const DepthSort& sort) {
  DepthOrder order;
  const bool ascending = sort.direction == SortDirection::ascending;
  const bool tie_break = sort.tie != TieKey::none;

  // The slots of the range that hold a plane: the entries filled and the candidates tested.
  std::vector<int> planes;
  for (int p = sort.first_slot; p <= sort.last_slot; ++p) {
    if (slot_holds_plane(s, p)) planes.push_back(p);
  }

  for (int p : planes) {
    if (!corner_distances(s, p, s.plane_distance_1, s.plane_distance_2, s.plane_distance_3,
                          s.plane_distance_4)) {
      order.complete = false;
      return order;
    }
    s.depth_key[p] = plane_key(s, p, sort.key);
    if (tie_break) {
      const TieTables t = tie_tables(s, sort.tie);
      if (!corner_distances(s, p, t.d1, t.d2, t.d3, t.d4)) {
        order.complete = false;
        return order;
      }
      t.tie_key[p] = extreme_key(t.d1.raw(p), t.d2.raw(p), t.d3.raw(p), t.d4.raw(p), false);
    }
  }
  if (planes.empty()) return order;

  // The sort runs on copies of the keys and tie keys; the taken marks and the bar go back to
  // the store at the end. Tie keys of slots outside `planes` (slot 0, empty slots) are read as
  // the store holds them.
  std::array<float, slot_count> key{};
  std::array<float, slot_count> tie{};
  const Table<801>* tie_table = tie_break ? &tie_tables(s, sort.tie).tie_key : nullptr;
  for (int c = 0; c < slot_count; ++c) {
    key[c] = s.depth_key.raw(c);
    if (tie_table != nullptr) tie[c] = tie_table->raw(c);
  }
  const float taken_mark = ascending ? 2000000.0f : 0.0f;

  float bar = sort.start_value;
  std::vector<int> placed;
  placed.reserve(planes.size());
  for (int k : planes) {
    bar = sort.start_value;
    int chosen = 0;
    for (int c : planes) {
      if (tie_break && key[c] == bar && tie[c] > tie[c - 1]) {
        bar = beyond(key[c], sort.direction);
        chosen = c;
      }
      if (ascending ? key[c] < bar : key[c] > bar) {
        bar = key[c];
        chosen = c;
      }
    }
    if (chosen == 0) continue;  // no plane passed: the entry stays as it was and draws nothing
    s.draw_order[k] = static_cast<float>(chosen);
    key[chosen] = taken_mark;
    s.depth_key[chosen] = taken_mark;
    placed.push_back(k);
  }
  (ascending ? s.best_min_key : s.best_max_key) = bar;

  order.entries.assign(placed.begin(), placed.end());
  if (ascending) std::reverse(order.entries.begin(), order.entries.end());
  return order;
}

}  // namespace velmor
