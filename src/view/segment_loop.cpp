#include "view/segment_loop.h"

#include <optional>

#include "platform/rounding.h"
#include "program.h"
#include "view/model_walk.h"
#include "view/projection.h"
#include "view/scratch_group.h"

namespace velmor {

namespace {

constexpr float clip_steps = 299.0f;

// Picks the next end of current_segment by endpoint_toggle (1: the first end is done) and
// makes it project_point_index.
float select_end(Store& s) {
  float point;
  if (s.endpoint_toggle == 1.0f) {
    s.endpoint_toggle = 0.0f;
    point = s.segment_to_point[s.current_segment];
  } else {
    point = s.segment_from_point[s.current_segment];
    s.endpoint_toggle = 1.0f;
  }
  s.project_point_index = point;
  return point;
}

// Puts back the working coordinates of an end that clipping may have moved. Model points
// return to world minus focal point. Scratch points have no world coordinates of their own:
// their position is the unclipped copy their command made, and the other end of a scratch
// segment is pulled toward it, so it must survive the restore.
void restore_end(Store& s, float point) {
  if (is_scratch_point(point)) {
    s.point_view_x[point] = s.point_unclipped_x[point];
    s.point_view_y[point] = s.point_unclipped_y[point];
    s.point_view_z[point] = s.point_unclipped_z[point];
    return;
  }
  s.point_view_x[point] = s.point_world_x[point] - s.focal_point_x;
  s.point_view_y[point] = s.point_world_y[point] - s.focal_point_y;
  s.point_view_z[point] = s.point_world_z[point] - s.focal_point_z;
}

void drop_segment(Store& s, float point) {
  s.clip_step_counter = clip_steps;
  s.endpoint_toggle = 0.0f;
  restore_end(s, point);
  s.point_screen_y[point] = dropped_end_mark;
}

// segment_clip_pull_in: tries the positions J + k/299 (I0 - J), k = 298 .. 1, of a hidden end
// I (I0 its unclipped position, J the segment's other end) until one is visible. The step
// counter runs on across both ends of a segment. False when the segment is dropped.
bool pull_in_until_visible(Store& s, float point) {
  while (end_is_hidden(s, point)) {
    s.clip_step_counter = s.clip_step_counter - 1.0f;
    if (s.clip_step_counter <= 0.0f) {
      drop_segment(s, point);
      return false;
    }
    const float other = s.endpoint_toggle == 1.0f ? s.segment_to_point[s.current_segment]
                                                  : s.segment_from_point[s.current_segment];
    const float t = s.clip_step_counter / clip_steps;
    s.point_view_x[point] =
        s.point_view_x[other] + t * (s.point_unclipped_x[point] - s.point_view_x[other]);
    s.point_view_y[point] =
        s.point_view_y[other] + t * (s.point_unclipped_y[point] - s.point_view_y[other]);
    s.point_view_z[point] =
        s.point_view_z[other] + t * (s.point_unclipped_z[point] - s.point_view_z[other]);
  }
  return true;
}

// Both ends done: screen positions, then the line unless the pass runs hidden.
void finish_segment(Program& p, LoopRules rules, LineSink* sink) {
  Store& s = p.store;
  const ScreenPosition first = map_to_screen(s, s.segment_from_point[s.current_segment]);
  const ScreenPosition second = map_to_screen(s, s.segment_to_point[s.current_segment]);
  if (rules == LoopRules::drawing_pass && s.ruled_lines_pending != Flag::on) {
    if (s.hide_show_string == "Hide") s.draw_mode = DrawMode::hidden;
    if (s.hide_show_string == "Show") {
      s.draw_mode = DrawMode::shown;
      s.show_return_flag = Flag::on;
    }
    if (s.draw_mode == DrawMode::hidden) return;
  }
  if (sink != nullptr) {
    sink->take_line(first.x, first.y, second.x, second.y, p.screen.draw_colour());
    return;
  }
  p.screen.draw_line(first.x, first.y, second.x, second.y);
}

// One segment, both ends; a hand-over when the drawing pass's rules call for one.
std::optional<LoopEnd> run_segment(Program& p, LoopRules rules, bool resume_at_projection,
                                   LineSink* sink) {
  Store& s = p.store;
  for (bool resume = resume_at_projection;; resume = false) {
    if (!resume) {
      const float end = select_end(s);
      if (!check_point_index(s, end)) {
        s.endpoint_toggle = 0.0f;  // the segment is given up; the next starts at its first end
        return std::nullopt;
      }
      if (!pull_in_until_visible(s, end)) return std::nullopt;
    }
    project_point(s);
    if (rules == LoopRules::drawing_pass) {
      if (s.reference_point_projected == 0.0f) {
        s.reference_point_projected = 1.0f;
        return LoopEnd::reference_projected;
      }
      if (s.point_entry_pending == Flag::on) return LoopEnd::point_entry;
    }
    restore_end(s, s.project_point_index);
    if (s.endpoint_toggle == 1.0f) continue;  // the first end is done: now the second
    finish_segment(p, rules, sink);
    return std::nullopt;
  }
}

}  // namespace

bool end_is_hidden(Store& s, float point) {
  const float qx = s.picture_plane_centre_x, qy = s.picture_plane_centre_y,
              qz = s.picture_plane_centre_z;
  const float vq =
      (s.point_view_x[point] * qx + qy * s.point_view_y[point]) + qz * s.point_view_z[point];
  const float qq = (qx * qx + qy * qy) + qz * qz;
  return vq > qq;
}

ScreenPosition map_to_screen(Store& s, float point) {
  const double magnification = s.magnification;
  const double u = s.point_picture_u[point];
  const double v = s.point_picture_v[point];
  const ScreenPosition at{static_cast<float>(static_cast<double>(s.screen_pan_x) +
                                             ((magnification * 15.2) * u + 680.0)),
                          static_cast<float>((510.0 + (magnification * -15.2) * v) -
                                             static_cast<double>(s.screen_pan_y))};
  s.point_screen_x[point] = at.x;
  s.point_screen_y[point] = at.y;
  return at;
}

LoopEnd run_segment_loop(Program& p, LoopRules rules, bool resume_at_projection, LineSink* sink) {
  Store& s = p.store;
  if (resume_at_projection) {
    if (auto end = run_segment(p, rules, true, sink)) return *end;
    s.current_segment = s.current_segment + 1.0f;
  } else {
    s.current_segment = s.group_first_segment[s.current_line_group];
  }
  const float last = s.group_last_segment[s.current_line_group];
  for (; s.current_segment <= last; s.current_segment = s.current_segment + 1.0f) {
    s.clip_step_counter = clip_steps;
    // A segment number past the table fails again for every later one: stop at the first.
    if (!round_to_int(s.current_segment, 0, 2000)) {
      p.raise_error(9);
      break;
    }
    if (auto end = run_segment(p, rules, false, sink)) return *end;
  }
  return LoopEnd::group_done;
}

}  // namespace velmor
