#include "view/projection.h"

#include <cmath>

#include "model_store/store.h"
#include "view/model_walk.h"
#include "view/segment_loop.h"

namespace velmor {

namespace {

// Beyond these the picture point lies straight above or below the centre: u is 0.
constexpr float cosine_limit = 0.999999f;

// The numerator of the picture point's coordinate on axis a (b and c the other two axes in
// x, y, z order), single precision, term by term from the left.
float picture_numerator(float pa, float da, float va, float pb, float db, float vb, float pc,
                        float dc, float vc) {
  const float w = pa - va;
  float n = (pa * da) * w;
  n = n + va * (pb * pb);
  n = n + va * (pc * pc);
  n = n - vb * (pb * va);
  n = n - vc * (pc * va);
  n = n + w * (pb * db);
  n = n + w * (pc * dc);
  n = n - w * (pb * vb);
  n = n - (pc * vc) * w;
  return n;
}

// Length of a single-precision difference vector: squares, sum and root in extended precision.
long double extended_length(float x, float y, float z) {
  const long double lx = x, ly = y, lz = z;
  return std::sqrt((lx * lx + ly * ly) + lz * lz);
}

struct Vec {
  float x, y, z;
};

}  // namespace

void project_point(Store& s) {
  const float i = s.project_point_index;
  if (!check_point_index(s, i)) return;
  const Vec P{s.perspective_point_x, s.perspective_point_y, s.perspective_point_z};
  const Vec D{s.picture_plane_anchor_x, s.picture_plane_anchor_y, s.picture_plane_anchor_z};
  const Vec Q{s.picture_plane_centre_x, s.picture_plane_centre_y, s.picture_plane_centre_z};
  const Vec V{s.point_view_x[i], s.point_view_y[i], s.point_view_z[i]};

  const float den = ((((P.x * P.x + P.y * P.y) + P.z * P.z) - V.x * P.x) - V.y * P.y) - P.z * V.z;
  s.projection_denominator = den;
  const Vec pic{picture_numerator(P.x, D.x, V.x, P.y, D.y, V.y, P.z, D.z, V.z) / den,
                picture_numerator(P.y, D.y, V.y, P.x, D.x, V.x, P.z, D.z, V.z) / den,
                picture_numerator(P.z, D.z, V.z, P.x, D.x, V.x, P.y, D.y, V.y) / den};
  s.point_picture_x[i] = pic.x;
  s.point_picture_y[i] = pic.y;
  s.point_picture_z[i] = pic.z;

  const Vec off{pic.x - Q.x, pic.y - Q.y, pic.z - Q.z};
  const float r = static_cast<float>(extended_length(off.x, off.y, off.z));
  s.point_picture_radius[i] = r;

  // The reference point's picture point gives the upward direction of the picture.
  const Vec up{s.point_picture_x[reference_point] - Q.x, s.point_picture_y[reference_point] - Q.y,
               s.point_picture_z[reference_point] - Q.z};
  const long double r1 = extended_length(up.x, up.y, up.z);
  if (r1 * r == 0.0L) {
    // A point on the view axis, or a view axis along z (no upward direction): the centre.
    s.point_picture_cosine[i] = 1.0f;
    s.point_picture_v[i] = 0.0f;
    s.point_picture_u[i] = 0.0f;
    return;
  }
  const float d = (off.x * up.x + up.y * off.y) + up.z * off.z;
  const float c = static_cast<float>(static_cast<long double>(d) / (r1 * r));
  s.point_picture_cosine[i] = c;
  s.point_picture_v[i] = c * r;
  if (c > cosine_limit || c < -cosine_limit) {
    s.point_picture_u[i] = 0.0f;
    return;
  }
  const long double lc = c;
  const float u = static_cast<float>(r * std::sqrt(1.0L - lc * lc));
  s.point_picture_u[i] = Q.x * pic.y - pic.x * Q.y < 0.0f ? -u : u;
}

}  // namespace velmor
