#include "macros/decoration_drawers.h"

#include "paint/colour_run.h"
#include "paint/edge_hatch.h"
#include "paint/ruled_lines.h"
#include "program.h"
#include "render/hatch_fill.h"
#include "view/scratch_group.h"

namespace velmor {

namespace {

// The frame of every drawer: records 1 .. section_end - 1 in order, the cursor back at 0 when
// they are done.
template <class DrawRecord>
void for_each_record(Store& s, float& cursor, DrawRecord draw_record) {
  for (;;) {
    cursor = cursor + 1.0f;
    if (cursor >= s.section_end) {
      cursor = 0.0f;
      return;
    }
    draw_record(cursor);
  }
}

// A line count of 0 would make every t a division by zero: such a fill draws nothing. A count
// that does not fit (not finite, or above the largest a fill takes, which keeps one fill quick
// wherever its corners lie) is refused with error 6, which ends the run (the file's counts
// overflow what a fill takes).
bool has_lines(Program& p, float n) {
  if (!line_count_fits(n)) {
    p.raise_error(6);
    return false;
  }
  return n != 0.0f;
}

// The plane fill of four corners in the current colour (both directions, no outline).
void fill_corners(Program& p, float c1, float c2, float c3, float c4, float n) {
  if (!has_lines(p, n)) return;
  hatch_fill(p, c1, c2, c3, c4, n);
}

void draw_spatial_ruled_lines(Program& p, float row) {
  Store& s = p.store;
  const float n = s.ruled_line_count[row];
  if (!fits_scratch_range(n)) {
    // Refused before anything is drawn or written: a count above the limit would write over
    // the reference point and past the point table.
    p.raise_error(9);
    return;
  }
  // The ruled lines of "F" with edge A = p1 to p2 and edge B = q1 to q2; the line k = n is
  // drawn on the screen at once.
  build_ruled_lines(p, s.ruled_edge_p1[row], s.ruled_edge_p2[row], s.ruled_edge_q1[row],
                    s.ruled_edge_q2[row], n, s.decoration_colour[row]);
  // Projected and clipped at the picture plane as the drawing pass does, always drawn.
  draw_scratch_lines(p, n);
}

void draw_colour_run(Program& p, float row) {
  Store& s = p.store;
  s.plane_range_first = s.colour_run_first_plane[row];
  s.plane_range_last = s.colour_run_last_plane[row];
  s.plane_range_step = s.colour_run_plane_step[row];
  s.work_plane = s.plane_range_first - s.plane_range_step;
  s.run_colour = s.colour_run_start_colour[row];
  s.run_colour_step = s.colour_run_colour_step[row];
  ColourRun run(s.run_colour, s.run_colour_step);
  for (bool first = true;; first = false) {
    const float previous = s.work_plane;
    s.work_plane = s.work_plane + s.plane_range_step;
    if (s.work_plane > s.plane_range_last) return;
    // A step of 0 or less, or one too small to move the plane number, would fill the same
    // plane (or planes below the run) for ever: the first plane ends such a run.
    if (!first && !(s.work_plane > previous)) return;
    s.drawer_corner_1 = s.plane_corner_1[s.work_plane];
    s.drawer_corner_2 = s.plane_corner_2[s.work_plane];
    s.drawer_corner_3 = s.plane_corner_3[s.work_plane];
    s.drawer_corner_4 = s.plane_corner_4[s.work_plane];
    run.step(p.screen);
    if (!run.fill_is_new(
            {s.drawer_corner_1, s.drawer_corner_2, s.drawer_corner_3, s.drawer_corner_4})) {
      continue;
    }
    fill_corners(p, s.drawer_corner_1, s.drawer_corner_2, s.drawer_corner_3, s.drawer_corner_4,
                 s.fill_line_count);
  }
}

}  // namespace

void plane_colour_run_drawer(Program& p) {
  for_each_record(p.store, p.store.section_a_cursor, [&](float row) { draw_colour_run(p, row); });
}

void plane_recolour_drawer(Program& p) {
  Store& s = p.store;
  for_each_record(s, s.record_counter, [&](float row) {
    p.screen.set_draw_colour(s.decoration_colour[row]);
    const float plane = s.recolour_plane[row];
    // The two directions of hatch_fill in the opposite order: edges 1-3 and 2-4 first.
    s.drawer_corner_1 = s.plane_corner_1[plane];
    s.drawer_corner_2 = s.plane_corner_3[plane];
    s.drawer_corner_3 = s.plane_corner_2[plane];
    s.drawer_corner_4 = s.plane_corner_4[plane];
    fill_corners(p, s.drawer_corner_1, s.drawer_corner_2, s.drawer_corner_3, s.drawer_corner_4,
                 s.recolour_fill_lines);
    s.drawer_corner_2 = s.plane_corner_2[plane];
    s.drawer_corner_3 = s.plane_corner_3[plane];
  });
}

void screen_ruled_lines_drawer(Program& p) {
  Store& s = p.store;
  for_each_record(s, s.section_c_cursor, [&](float row) {
    p.screen.set_draw_colour(s.decoration_colour[row]);
    // Lines between the points at k/n of the screen edges p1-p2 and q1-q2.
    const float n = s.ruled_line_count[row];
    if (!has_lines(p, n)) return;
    edge_hatch(p,
               EdgePair{s.ruled_edge_p1[row], s.ruled_edge_p2[row], s.ruled_edge_q1[row],
                        s.ruled_edge_q2[row]},
               n);
  });
}

void spatial_ruled_lines_drawer(Program& p) {
  Store& s = p.store;
  for_each_record(s, s.section_d_cursor, [&](float row) { draw_spatial_ruled_lines(p, row); });
}

void point_pair_lines_drawer(Program& p, float& cursor) {
  Store& s = p.store;
  for_each_record(s, cursor, [&](float row) {
    p.screen.set_draw_colour(s.decoration_colour[row]);
    const float a = s.pair_point_a[row];
    const float b = s.pair_point_b[row];
    p.screen.draw_line(s.point_screen_x[a], s.point_screen_y[a], s.point_screen_x[b],
                       s.point_screen_y[b]);
  });
}

}  // namespace velmor
