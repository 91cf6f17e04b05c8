// Painter's order for the renderers: every plane slot of a renderer's range gets a depth key
// from the distances of its four corners to the eye, one selection sort places the planes into
// the entries of `draw_order`, and the renderer paints the entries farthest plane first.
//
// Entries are addressed by slot number: the sort fills exactly the entries whose own slot holds
// a plane (in key order), and the drawing loop visits exactly those entries again. Nothing is
// reset between renders: distances, keys and tie keys of slots a render does not compute keep
// the values of the last render that wrote them, and the tie-break reads the tie key of slot
// c - 1 whatever that slot holds.
#pragma once

#include <vector>

#include "model_store/store.h"

namespace velmor {

// How a plane's four corner distances make its key.
enum class DepthKey {
  nearest,   // the smallest distance
  farthest,  // the largest distance
  mean,      // (((d1 + d3) + d2) + d4) / 4
};

// Which copy tables hold the tie key (the largest corner distance) of a tie-break sort.
enum class TieKey {
  none,       // no tie-break
  near_copy,  // near_sort_distance_1..4 and near_sort_tie_key
  far_copy,   // far_sort_distance_1..4 and far_sort_tie_key
};

// Ascending sorts put the nearest plane in the lowest entry and are painted from the top of the
// range down; descending sorts put the farthest plane first and are painted upward.
enum class SortDirection { ascending, descending };

struct DepthSort {
  int first_slot;
  int last_slot;
  DepthKey key;
  TieKey tie;
  SortDirection direction;
  float start_value;  // the bar each entry starts from; keys beyond it are never placed
};

// The parameters of the nine renderers (MP1 sorts its two ranges one after the other).
namespace depth_sorts {
inline constexpr DepthSort h1{
    1, 798, DepthKey::nearest, TieKey::near_copy, SortDirection::ascending, 1000000.0f};
inline constexpr DepthSort h2{
    1, 798, DepthKey::farthest, TieKey::far_copy, SortDirection::descending, 1.0f};
inline constexpr DepthSort h3{1,   798, DepthKey::mean, TieKey::none, SortDirection::descending,
                              1.0f};
inline constexpr DepthSort sp1{
    1, 798, DepthKey::nearest, TieKey::near_copy, SortDirection::ascending, 1000000.0f};
inline constexpr DepthSort cp1{
    1, 798, DepthKey::nearest, TieKey::none, SortDirection::ascending, 1000000.0f};
inline constexpr DepthSort mp1_boxes{
    1, 598, DepthKey::nearest, TieKey::none, SortDirection::ascending, 1000000.0f};
inline constexpr DepthSort mp1_strips{
    601, 798, DepthKey::nearest, TieKey::none, SortDirection::ascending, 1000000.0f};
inline constexpr DepthSort p1{
    1, 798, DepthKey::nearest, TieKey::near_copy, SortDirection::ascending, 1000000.0f};
inline constexpr DepthSort p2{
    1, 798, DepthKey::farthest, TieKey::far_copy, SortDirection::descending, 0.1f};
inline constexpr DepthSort p3{1,   798, DepthKey::mean, TieKey::none, SortDirection::descending,
                              1.0f};
}  // namespace depth_sorts

// The outcome of one sort: the entries that received a plane, in painting order.
struct DepthOrder {
  // Entries of the range, farthest plane first; draw plane draw_order[entry] at each. An entry
  // whose slot holds a plane but that no plane passed (a NaN key, a plane too near or too far
  // for the start value) is left out: it draws nothing and wrote no taken mark.
  std::vector<int> entries;
  // False when a corner named a point outside the point table and the error box let the
  // program go on: the render does not go on either.
  bool complete = true;
};

// Computes the corner distances, keys and tie keys of every slot of the range that holds a
// plane, then places the planes into draw_order by one selection sort. A corner outside the
// point table raises error 9 (once) and ends the sort.
DepthOrder sort_planes_by_depth(Store& s, const DepthSort& sort);

// True when any of the slot's four corners is not 0.
bool slot_holds_plane(Store& s, int slot);

}  // namespace velmor
