// The window, as small as a window can be: each new frame is converted to RGBA and uploaded
// as one texture, drawn scaled to the window with its proportions kept; the blinking input
// cursor and the error box are drawn over it, never into the program's image. A timer at
// display rate looks for new frames, a new title and the end of the program thread.
#include "platform/window/glut_window.h"

// GLEW must come before any other GL header.
#include <GL/glew.h>

#include <GL/freeglut.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/window/key_translation.h"
#include "platform/window/window_backend.h"

namespace velmor {

namespace {

// A power-of-two texture holds the frame on any OpenGL version.
constexpr int texture_width = 2048;
constexpr int texture_height = 1024;
constexpr int tick_ms = 16;
constexpr int blink_ms = 400;
void* const box_font = GLUT_BITMAP_9_BY_15;
constexpr float box_line_height = 20;
constexpr float box_padding = 16;

// What the window shows; GLUT's callbacks take no user data, so it lives here.
struct WindowState {
  WindowBackend* backend = nullptr;
  int id = 0;
  bool gone = false;
  GLuint texture = 0;
  bool have_frame = false;
  std::vector<uint8_t> pixels;
  std::array<Rgb6, 256> palette{};
  std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t{screen_width} * screen_height * 4);
  float width = screen_width, height = screen_height;
  // What the last display drew, so the timer redraws only on a change.
  bool cursor_shown = false;
  int cursor_row = 0, cursor_column = 0;
  uint64_t question_shown = 0;
};
WindowState state;

struct Placement {
  float x, y, scale;
};

Placement frame_placement() {
  const float scale = std::min(state.width / screen_width, state.height / screen_height);
  return {(state.width - screen_width * scale) / 2, (state.height - screen_height * scale) / 2,
          scale};
}

void upload_new_frame() {
  if (!state.backend->take_frame(state.pixels, state.palette)) return;
  if (state.pixels.size() * 4 != state.rgba.size()) return;
  indexed_to_rgba(state.pixels, state.palette, state.rgba.data());
  glBindTexture(GL_TEXTURE_2D, state.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, screen_width, screen_height, GL_RGBA, GL_UNSIGNED_BYTE,
                  state.rgba.data());
  state.have_frame = true;
}

void draw_frame(const Placement& p) {
  const float u = float{screen_width} / texture_width;
  const float v = float{screen_height} / texture_height;
  const float x1 = p.x + screen_width * p.scale;
  const float y1 = p.y + screen_height * p.scale;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  glColor3f(1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(p.x, p.y);
  glTexCoord2f(u, 0);
  glVertex2f(x1, p.y);
  glTexCoord2f(u, v);
  glVertex2f(x1, y1);
  glTexCoord2f(0, v);
  glVertex2f(p.x, y1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

bool cursor_blink_on() {
  return (glutGet(GLUT_ELAPSED_TIME) / blink_ms) % 2 == 0;
}

// An underline in the bottom two pixel rows of the cell, inverting what lies under it so it
// shows on any colour.
void draw_cursor(const Placement& p, int row, int column) {
  const float x = p.x + float(cell_size * (column - 1)) * p.scale;
  const float y = p.y + float(cell_size * (row - 1) + cell_size - 2) * p.scale;
  glEnable(GL_COLOR_LOGIC_OP);
  glLogicOp(GL_INVERT);
  glRectf(x, y, x + cell_size * p.scale, y + 2 * p.scale);
  glDisable(GL_COLOR_LOGIC_OP);
}

float text_width(const std::string& text) {
  return float(glutBitmapLength(box_font, reinterpret_cast<const unsigned char*>(text.c_str())));
}

// The platform's own error box, centred in the window at its natural size.
void draw_question(const ErrorQuestion& q) {
  const std::array<std::string, 3> lines = {"Error " + std::to_string(q.number), q.text,
                                            "Continue? (Y/N)"};
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, text_width(line));
  const float w = widest + 2 * box_padding;
  const float h = lines.size() * box_line_height + 2 * box_padding;
  const float x = (state.width - w) / 2, y = (state.height - h) / 2;
  glColor3ub(0, 0, 170);
  glRectf(x, y, x + w, y + h);
  glColor3ub(255, 255, 255);
  glBegin(GL_LINE_LOOP);
  glVertex2f(x + 3.5f, y + 3.5f);
  glVertex2f(x + w - 3.5f, y + 3.5f);
  glVertex2f(x + w - 3.5f, y + h - 3.5f);
  glVertex2f(x + 3.5f, y + h - 3.5f);
  glEnd();
  for (size_t i = 0; i < lines.size(); ++i) {
    glRasterPos2f(x + box_padding, y + box_padding + (i + 1) * box_line_height - 5);
    glutBitmapString(box_font, reinterpret_cast<const unsigned char*>(lines[i].c_str()));
  }
}

void on_display() {
  upload_new_frame();
  glViewport(0, 0, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, state.width, state.height, 0, -1, 1);  // y grows downward, as on the screen
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const Placement p = frame_placement();
  const InputCursor cursor = state.backend->input_cursor();
  state.cursor_shown = cursor.visible && cursor_blink_on();
  state.cursor_row = cursor.row, state.cursor_column = cursor.column;
  if (state.have_frame) draw_frame(p);
  if (state.have_frame && state.cursor_shown) draw_cursor(p, cursor.row, cursor.column);
  const auto question = state.backend->open_question();
  state.question_shown = question ? question->serial : 0;
  if (question) draw_question(*question);
  glutSwapBuffers();
}

void on_reshape(int width, int height) {
  state.width = float(std::max(width, 1));
  state.height = float(std::max(height, 1));
  glutPostRedisplay();
}

// While the error box is open, keys answer it and reach nothing else.
void deliver(bool special, int key) {
  if (state.backend->open_question()) {
    if (!special && (key == 'y' || key == 'Y')) state.backend->answer_box(true);
    if (!special && (key == 'n' || key == 'N')) state.backend->answer_box(false);
    return;
  }
  state.backend->key_pressed(program_key(special, key));
}

void on_key(unsigned char key, int, int) {
  deliver(false, key);
}
void on_special_key(int key, int, int) {
  deliver(true, key);
}

void on_close() {
  state.gone = true;
  state.backend->window_closed();
}

bool display_out_of_date() {
  if (state.backend->has_new_frame()) return true;
  const InputCursor cursor = state.backend->input_cursor();
  const bool cursor_shown = cursor.visible && cursor_blink_on();
  if (cursor_shown != state.cursor_shown) return true;
  if (cursor_shown && (cursor.row != state.cursor_row || cursor.column != state.cursor_column)) {
    return true;
  }
  const auto question = state.backend->open_question();
  return (question ? question->serial : 0) != state.question_shown;
}

void on_tick(int) {
  if (state.gone || state.backend->finished()) {
    glutLeaveMainLoop();
    return;
  }
  glutSetWindow(state.id);
  if (const auto title = state.backend->take_title()) glutSetWindowTitle(title->c_str());
  if (display_out_of_date()) glutPostRedisplay();
  glutTimerFunc(tick_ms, on_tick, 0);
}

void create_texture() {
  glGenTextures(1, &state.texture);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  // Exact pixels at the natural size; smoothing only when the window is smaller.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture_width, texture_height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

void open_glut_window(int& argc, char** argv, WindowBackend& backend) {
  state.backend = &backend;
  glutInit(&argc, argv);
  // Closing the window must reach the program thread, not end the process under it.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(screen_width, screen_height);
  // Without a window manager an unplaced window hangs one pixel off the screen's corner.
  glutInitWindowPosition(0, 0);
  state.id = glutCreateWindow("Velmor Zelvo");
  const GLenum glew = glewInit();
  if (glew != GLEW_OK) {
    throw std::runtime_error(std::string("cannot set up OpenGL: ") +
                             reinterpret_cast<const char*>(glewGetErrorString(glew)));
  }
  create_texture();
  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_key);
  glutSpecialFunc(on_special_key);
  glutCloseFunc(on_close);
  glutTimerFunc(tick_ms, on_tick, 0);
}

void run_glut_loop() {
  glutMainLoop();
  // Let GL and the X connection go in order, not at process exit under a running driver.
  if (!state.gone) {
    glDeleteTextures(1, &state.texture);
    glutDestroyWindow(state.id);
  }
  glutExit();
}

}  // namespace velmor
