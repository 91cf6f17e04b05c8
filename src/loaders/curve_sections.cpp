/*
 * Reads the CURVDATA records and turns each one into two arcs of points. read_curve_records fills
 * per-record tables with the point count and the parameters of both arcs. It checks that the count
 * makes an even grid that fits the caller's capacity, then derives the row points and segments of
 * each arc. build_curve_arcs then walks the accepted records through list_index and writes the
 * points of arc 1, then arc 2, from curve_point_cursor + 1 on, into the view and world tables.
 * curve_group_count ties the two steps together: it counts the accepted records and bounds the
 * build loop.
 */
#include "loaders/curve_sections.h"

#include <array>
#include <cmath>

#include "loaders/counted_loop.h"
#include "loaders/model_file_fields.h"
#include "program.h"

namespace velmor {
namespace {

// The ten numbers of one arc, in file order.
struct ArcFields {
  // Each member refers to a store table indexed by record number, so one ArcFields serves every
  // record of its arc.
  Table<400>& start_angle;
  Table<400>& span;
  Table<400>& cos_radius;
  Table<400>& sin_radius;
  Table<400>& centre_x;
  Table<400>& centre_y;
  Table<400>& centre_z;
  Table<400>& sweep_start;
  Table<400>& sweep_step;
  Table<400>& sweep_amplitude;

  // The order must match the file: start angle, span, both radii, centre x, y, z, sweep start,
  // step and amplitude.
  std::array<Table<400>*, 10> in_file_order() const {
    return {&start_angle, &span,     &cos_radius,  &sin_radius, &centre_x,
            &centre_y,    &centre_z, &sweep_start, &sweep_step, &sweep_amplitude};
  }
  Table<400>& centre(Axis axis) const {
    return axis == Axis::x ? centre_x : axis == Axis::y ? centre_y : centre_z;
  }
};

// 1 selects arc 1's tables; any other number gives arc 2's.
ArcFields arc_fields(Store& s, int arc) {
  if (arc == 1) {
    return {s.curve_arc1_start_angle,    s.curve_arc1_span,        s.curve_arc1_cos_radius,
            s.curve_arc1_sin_radius,     s.curve_arc1_centre_x,    s.curve_arc1_centre_y,
            s.curve_arc1_centre_z,       s.curve_arc1_sweep_start, s.curve_arc1_sweep_step,
            s.curve_arc1_sweep_amplitude};
  }
  return {s.curve_arc2_start_angle,    s.curve_arc2_span,        s.curve_arc2_cos_radius,
          s.curve_arc2_sin_radius,     s.curve_arc2_centre_x,    s.curve_arc2_centre_y,
          s.curve_arc2_centre_z,       s.curve_arc2_sweep_start, s.curve_arc2_sweep_step,
          s.curve_arc2_sweep_amplitude};
}

// A record is its point count followed by ten numbers for arc 1 and ten for arc 2, 21 in all; the
// first failed read ends it.
bool read_curve_record(Program& p, float record) {
  Store& s = p.store;
  if (!read_numbers(p, {&s.curve_point_count[record]})) return false;
  for (int arc = 1; arc <= 2; ++arc) {
    for (Table<400>* field : arc_fields(s, arc).in_file_order()) {
      if (!read_numbers(p, {&(*field)[record]})) return false;
    }
  }
  return true;
}

// Two arcs of at least two points each, the same number on both.
bool makes_grid(float points) {
  // 6 makes a grid (3 points per arc); 2, 5 and 4.5 do not, since fmod leaves a non-zero remainder
  // for odd or fractional counts.
  return points >= 4 && std::fmod(static_cast<double>(points), 2.0) == 0.0;
}

double degrees_to_radians(float degrees) {
  // Pi is taken as 3.14159.
  return 3.14159 * degrees / 180;
}

void build_arc(Store& s, const ArcFields& arc, CurveAxes axes) {
  const float j = s.list_index;
  const float seg = s.curve_segments[j];
  s.arc_start_angle = arc.start_angle[j];
  // The end angle is start + span, worked out in degrees before both angles are converted.
  s.arc_end_angle = arc.span[j] + s.arc_start_angle;
  s.arc_start_angle = static_cast<float>(degrees_to_radians(s.arc_start_angle));
  s.arc_end_angle = static_cast<float>(degrees_to_radians(s.arc_end_angle));
  // The sweep angle restarts from the record's sweep start for each arc.
  s.sweep_angle = arc.sweep_start[j];
  float t = 0.0f;
  // The loop makes seg + 1 passes, t = 0..seg, so an arc gets its row points with both ends
  // included.
  counted_loop(t, 0, seg, 1, [&] {
    s.curve_point_cursor = s.curve_point_cursor + 1;
    const float point = s.curve_point_cursor;
    const float q = t / seg;
    const float angle = (s.arc_start_angle - s.arc_end_angle) * q + s.arc_start_angle;
    point_view(s, axes.cosine)[point] = static_cast<float>(
        double{arc.centre(axes.cosine)[j]} + double{arc.cos_radius[j]} * std::cos(double{angle}));
    point_view(s, axes.sine)[point] = static_cast<float>(
        double{arc.centre(axes.sine)[j]} + double{arc.sin_radius[j]} * std::sin(double{angle}));
    float swept = arc.centre(axes.swept)[j];
    // With a zero step the swept coordinate stays at the centre; otherwise the sweep angle drops
    // by the step at each point and the offset is its cosine times the amplitude.
    if (arc.sweep_step[j] != 0) {
      s.sweep_angle = s.sweep_angle - arc.sweep_step[j];
      const float offset = static_cast<float>(std::cos(degrees_to_radians(s.sweep_angle)) *
                                              double{arc.sweep_amplitude[j]});
      swept = swept - offset;
    }
    point_view(s, axes.swept)[point] = swept;
    // The world tables start as copies of the freshly built view coordinates.
    s.point_world_x[point] = s.point_view_x[point];
    s.point_world_y[point] = s.point_view_y[point];
    s.point_world_z[point] = s.point_view_z[point];
    return Pass::next;
  });
}

}  // namespace

bool read_curve_records(Program& p, float& points_taken, float capacity) {
  Store& s = p.store;
  return counted_loop(s.list_index, 1, 400, 1, [&] {
    const float j = s.list_index;
    if (!read_curve_record(p, j)) return Pass::read_failed;
    const float n = s.curve_point_count[j];
    // The end record, point count 999, is neither checked nor counted.
    if (n == 999) return Pass::leave;
    if (!makes_grid(n)) {
      p.raise_error(5);
      return Pass::leave;
    }
    // The sum is taken in double: with 796 points taken, a record of 6 and a capacity of 800, the
    // record is refused.
    if (double{points_taken} + n > capacity) {
      p.raise_error(9);
      return Pass::leave;
    }
    // For n = 6: 3 row points, 2 segments and 6 group points, so points_taken grows by n.
    s.curve_row_points[j] = static_cast<float>(0.5 * n);
    s.curve_segments[j] = s.curve_row_points[j] - 1;
    s.curve_group_points[j] = s.curve_row_points[j] + s.curve_row_points[j];
    points_taken = points_taken + s.curve_group_points[j];
    // Only accepted records are counted, so the build loop never reaches a refused record.
    s.curve_group_count = s.curve_group_count + 1;
    return Pass::next;
  });
}

void build_curve_arcs(Store& s, Axis swept) {
  const CurveAxes axes = curve_axes(swept);
  // build_arc reads the record index from list_index, which this loop sets.
  counted_loop(s.list_index, 1, s.curve_group_count, 1, [&] {
    build_arc(s, arc_fields(s, 1), axes);
    build_arc(s, arc_fields(s, 2), axes);
    return Pass::next;
  });
}

}  // namespace velmor
