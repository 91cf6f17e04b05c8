// The named values of the store's state scalars. The scalars stay floats, as every number of
// the store; these are the values they take, compared and assigned by name.
#pragma once

namespace velmor {

// `load_mode`: which point ranges hold the current model.
struct LoadMode {
  static constexpr float builtin = 1.0f;  // blocks 1, 3 and 4 (the built-in model)
  static constexpr float boxes = 2.0f;    // blocks 1 to 4 (box and standard loaders)
  static constexpr float curves = 3.0f;   // points 1..curve_points_used (curve loaders)
};

// `draw_mode`: what the next drawing pass does with the picture.
struct DrawMode {
  static constexpr float plain = 0.0f;   // picture cleared, view selected
  static constexpr float hidden = 1.0f;  // segments projected, not drawn
  static constexpr float shown = 2.0f;   // drawn over the old picture
};

// `reload_kind`: the pending Enhance reload.
struct ReloadKind {
  static constexpr float none = 0.0f;
  static constexpr float hidden = 1.0f;      // "G", a render keyword or a macro reload
  static constexpr float typed_view = 2.0f;  // "CV": every pass ends at the Main menu
};

// `render_mode`: the render requested and not yet run; one value per renderer of
// src/renderers.def (RenderMode::p1 is 1, RenderMode::mp1 is 23).
struct RenderMode {
  static constexpr float none = 0.0f;
#define VELMOR_RENDERER(name, mode, keyword) static constexpr float name = mode;
#include "renderers.def"
#undef VELMOR_RENDERER
};

// `macro_state`: what the macro runner waits for between its returns to the main cycle.
struct MacroState {
  static constexpr float idle = 0.0f;
  static constexpr float reload_pending = 1.0f;
  static constexpr float render_pending = 2.0f;
  static constexpr float render_running = 3.0f;
  static constexpr float redisplay_running = 4.0f;
  static constexpr float draw_section_a = 5.0f;
  static constexpr float draw_section_b = 6.0f;
  static constexpr float draw_section_c = 7.0f;
  static constexpr float draw_section_d = 8.0f;
  static constexpr float draw_section_e = 9.0f;
};

// Every 0/1 flag of the store (the editor's pass flags, the redraw's short cuts, the
// relative perspective point, the preset view mode ...).
struct Flag {
  static constexpr float off = 0.0f;
  static constexpr float on = 1.0f;
};

}  // namespace velmor
