// The macro runner: a state machine over macro_state. It reads its file (kept open as file 1)
// group by group and hands control to the loaders, the Enhance entry and the renderers, which
// come back to it through the main cycle; every entry resumes where macro_state says.
#include <optional>

#include "entry_functions.h"
#include "macros/decoration_sections.h"
#include "macros/macro_file.h"
#include "program.h"
#include "shell/type_dispatch.h"

namespace velmor {

namespace {

constexpr int runner_error_path = 8;
constexpr int bad_file_name = 64;

// The run is over: file 1 closed, the Enhance entry shows the menu.
Entry end_of_run(Program& p) {
  p.files.close(macro_file_number);
  return Entry::enhance_entry;
}

// The loader of the group's type. A type that is none of the keys would load nothing and
// leave the run drawing on whatever model is there: the run ends on error 64 instead.
std::optional<Entry> group_loader(Program& p) {
  Store& s = p.store;
  if (auto loader = loader_for_type(s.group_type_line)) return loader;
  s.macro_state = MacroState::idle;
  p.raise_error(bad_file_name);
  return std::nullopt;
}

void name_group_object(Store& s) {
  s.data_type = s.group_type_line;
  s.model_number = s.group_number_line;
}

// The object is reloaded hidden over the picture; the drawing pass ends at the Enhance entry,
// which enters the runner again in the section's reload state.
Entry reload_for_section(Program& p, const DecorationSectionRow& section) {
  Store& s = p.store;
  const std::optional<Entry> loader = group_loader(p);
  if (!loader) return end_of_run(p);
  s.macro_state = section.reload_state;
  name_group_object(s);
  section.take_line_count(s);
  s.reload_kind = ReloadKind::hidden;
  s.draw_mode = DrawMode::hidden;
  return *loader;
}

// The object reloaded and drawn as a wire-frame in its group colours over the picture.
Entry redisplay(Program& p) {
  Store& s = p.store;
  const std::optional<Entry> loader = group_loader(p);
  if (!loader) return end_of_run(p);
  s.macro_state = MacroState::redisplay_running;
  name_group_object(s);
  s.reload_kind = ReloadKind::hidden;
  s.draw_mode = DrawMode::hidden;
  s.hide_show_string = "Show";
  // The redraw takes its ordinary road, the perspective point is already relative to the
  // focal point, and the pass starts with a segment's first end.
  s.editor_exit_flag = Flag::off;
  s.point_entry_pending = Flag::off;
  s.ruled_lines_pending = Flag::off;
  s.perspective_relative_flag = Flag::on;
  s.endpoint_toggle = 0.0f;
  return *loader;
}

// The Enhance entry loads the object hidden and runs the render; the renderer's end enters
// the runner with render_running.
Entry render_request(Program& p) {
  Store& s = p.store;
  if (!group_loader(p)) return end_of_run(p);
  s.render_mode = s.group_render_mode;
  s.macro_state = MacroState::reload_pending;
  name_group_object(s);
  return Entry::enhance_entry;
}

// Reads on from `step` until something has to be handed over: a reload, a render, the end.
Entry read_from(Program& p, MacroStep step) {
  Store& s = p.store;
  for (;;) {
    switch (step.kind) {
      case MacroStep::Kind::group:
        // Header, type and number are one block of three fields; the header is tested after.
        p.files.read_string(macro_file_number, s.macro_line);
        p.files.read_string(macro_file_number, s.group_type_line);
        p.files.read_string(macro_file_number, s.group_number_line);
        if (s.macro_line == "GROUPEND") return end_of_run(p);
        s.hide_show_string = "Hide";
        p.files.read_string(macro_file_number, s.macro_line);
        p.files.read_number(macro_file_number, s.group_render_mode);
        if (s.group_render_mode != RenderMode::none) return render_request(p);
        step = MacroStep::at(DecorationSection::a);
        break;
      case MacroStep::Kind::show_fields:
        s.hide_show_string = "Hide";
        p.files.read_string(macro_file_number, s.macro_line);
        p.files.read_number(macro_file_number, s.group_show_flag);
        if (s.group_show_flag != 0.0f) return redisplay(p);
        step = MacroStep::at(DecorationSection::e);
        break;
      case MacroStep::Kind::section: {
        const DecorationSectionRow& section = section_row(step.section);
        s.hide_show_string = "Hide";
        if (read_decoration_section(p, section.section)) return reload_for_section(p, section);
        step = section.next;
        break;
      }
    }
  }
}

// A new run: the file opened and searched from its start, its two line counts read.
Entry start_run(Program& p) {
  Store& s = p.store;
  s.macro_state = MacroState::idle;
  // The typed id names a file of the data folder and nothing beside or below it.
  if (!is_plain_macro_id(s.macro_id)) {
    p.raise_error(bad_file_name);
    return end_of_run(p);
  }
  open_macro_file(p, macro_file_path(s.macro_id));
  search_from_start(p, "MACROGROUPS:");
  read_fill_line_counts(p);
  return read_from(p, MacroStep::group());
}

}  // namespace

Entry macro_runner(Program& p) {
  Store& s = p.store;
  s.section_a_cursor = 0.0f;
  s.section_c_cursor = 0.0f;
  s.section_d_cursor = 0.0f;
  s.section_e_cursor = 0.0f;
  s.record_counter = 0.0f;
  p.errors.error_handler_index = runner_error_path;

  const float state = s.macro_state;
  if (state == MacroState::render_running) {
    s.macro_state = MacroState::idle;
    return read_from(p, MacroStep::at(DecorationSection::a));
  }
  if (state == MacroState::redisplay_running) {
    s.macro_state = MacroState::idle;
    return read_from(p, MacroStep::at(DecorationSection::e));
  }
  if (const DecorationSectionRow* section = section_reloading_in(state)) {
    s.macro_state = MacroState::idle;
    section->draw(p, SectionReader::macro_runner);
    return read_from(p, section->next);
  }
  return start_run(p);
}

}  // namespace velmor
