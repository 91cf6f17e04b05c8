// The window, as small as a window can be: each new frame is converted to RGBA and uploaded
// as one texture, drawn scaled to the window with its proportions kept; the blinking input
// cursor and the error box are drawn over it, never into the program's image. Nothing polls:
// the program thread wakes the window with an expose event sent on a connection of its own
// when it has published something, and while the input cursor shows, one timer per blink
// phase redraws just the cursor's cell and copies it to the screen. At rest the window thus
// costs two small redraws a second and the program thread nothing.
#include "platform/window/glut_window.h"

// GLEW must come before any other GL header.
#include <GL/glew.h>

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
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
  // What the last display drew, so the blink timer redraws only on a change.
  bool cursor_shown = false;
  int cursor_row = 0, cursor_column = 0;
  uint64_t question_shown = 0;
  bool blink_timer_pending = false;
  // Copies a rectangle of the back buffer to the window (GLX_MESA_copy_sub_buffer); without
  // it a blink redraws the whole window.
  PFNGLXCOPYSUBBUFFERMESAPROC copy_sub_buffer = nullptr;
};
WindowState state;

// The program thread's way to wake the window thread out of its wait for X events: an expose
// event sent on a connection of its own (Xlib connections are not shared between threads),
// at most one outstanding until the window has looked at what changed.
struct Waker {
  std::mutex mutex;
  Display* display = nullptr;
  Window window = 0;
  bool pending = false;

  void wake() {
    std::lock_guard lock(mutex);
    if (display == nullptr || window == 0 || pending) return;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xexpose.type = Expose;
    event.xexpose.display = display;
    event.xexpose.window = window;
    XSendEvent(display, window, False, ExposureMask, &event);
    XFlush(display);
    pending = true;
  }
  // Called by the window thread before it reads the shared state, so that a change made after
  // that read wakes it again.
  void taken() {
    std::lock_guard lock(mutex);
    pending = false;
  }
  // No event may go to a window that is about to be destroyed.
  void stop() {
    std::lock_guard lock(mutex);
    window = 0;
    if (display != nullptr) XCloseDisplay(display);
    display = nullptr;
  }
};
Waker waker;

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

void on_blink(int);

// One timer at a time, due when the blink changes phase; none while no cursor shows.
void arm_blink_timer() {
  if (state.blink_timer_pending || !state.backend->input_cursor().visible) return;
  state.blink_timer_pending = true;
  glutTimerFunc(static_cast<unsigned>(blink_ms - glutGet(GLUT_ELAPSED_TIME) % blink_ms), on_blink,
                0);
}

void set_projection() {
  glViewport(0, 0, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, state.width, state.height, 0, -1, 1);  // y grows downward, as on the screen
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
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

// Everything the program thread may have changed is looked at here: a wake, a real expose, a
// reshape and an answered box all come through the display callback.
void on_display() {
  waker.taken();
  if (state.backend->finished()) {
    glutLeaveMainLoop();
    return;
  }
  if (const auto title = state.backend->take_title()) glutSetWindowTitle(title->c_str());
  upload_new_frame();
  set_projection();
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
  arm_blink_timer();
}

// The cursor's cell (with a pixel of margin against rounding) in GL window coordinates,
// which count rows from the bottom.
struct CellRect {
  int x, y, width, height;
};

CellRect cursor_cell(const Placement& p, int row, int column) {
  const float left = p.x + float(cell_size * (column - 1)) * p.scale;
  const float top = p.y + float(cell_size * (row - 1)) * p.scale;
  const float size = cell_size * p.scale;
  const int x = int(std::floor(left)) - 1;
  const int y = int(std::floor(state.height - (top + size))) - 1;
  return {x, y, int(std::ceil(size)) + 3, int(std::ceil(size)) + 3};
}

// A blink: only the cursor's cell is drawn (the frame under it, then the cursor if it shows)
// and copied to the window; the rest of the window keeps what the last display put there.
void redraw_cursor_cell(const InputCursor& cursor, bool shown) {
  const Placement p = frame_placement();
  const CellRect r = cursor_cell(p, cursor.row, cursor.column);
  set_projection();
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x, r.y, r.width, r.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  draw_frame(p);
  if (shown) draw_cursor(p, cursor.row, cursor.column);
  glDisable(GL_SCISSOR_TEST);
  state.copy_sub_buffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), r.x, r.y, r.width,
                        r.height);
  state.cursor_shown = shown;
}

void on_blink(int) {
  state.blink_timer_pending = false;
  if (state.gone) return;
  glutSetWindow(state.id);
  const InputCursor cursor = state.backend->input_cursor();
  if (!cursor.visible) return;
  const bool shown = cursor_blink_on();
  const bool only_the_blink = state.have_frame && !state.backend->has_new_frame() &&
                              !state.backend->open_question() && state.question_shown == 0 &&
                              cursor.row == state.cursor_row &&
                              cursor.column == state.cursor_column;
  if (shown != state.cursor_shown) {
    if (only_the_blink && state.copy_sub_buffer != nullptr) {
      redraw_cursor_cell(cursor, shown);
    } else {
      glutPostRedisplay();
    }
  }
  arm_blink_timer();
}

void on_reshape(int width, int height) {
  state.width = float(std::max(width, 1));
  state.height = float(std::max(height, 1));
  glutPostRedisplay();
}

// While the error box is open, keys answer it and reach nothing else.
void deliver(bool special, int key) {
  if (state.backend->open_question()) {
    bool answered = false;
    if (!special && (key == 'y' || key == 'Y')) answered = state.backend->answer_box(true);
    if (!special && (key == 'n' || key == 'N')) answered = state.backend->answer_box(false);
    if (answered) glutPostRedisplay();  // the box goes at once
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
  waker.stop();
  state.gone = true;
  state.backend->window_closed();
}

// The program thread's connection for waking this one, aimed at the window just created.
void start_waker() {
  const char* name = DisplayString(glXGetCurrentDisplay());
  waker.display = XOpenDisplay(name);
  if (waker.display == nullptr) throw std::runtime_error("cannot open a second X connection");
  waker.window = glXGetCurrentDrawable();
  state.backend->set_waker([] { waker.wake(); });
}

void find_copy_sub_buffer() {
  Display* display = glXGetCurrentDisplay();
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr) {
    return;
  }
  state.copy_sub_buffer = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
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
  find_copy_sub_buffer();
  start_waker();
}

void run_glut_loop() {
  glutMainLoop();
  waker.stop();
  // Let GL and the X connection go in order, not at process exit under a running driver.
  if (!state.gone) {
    glDeleteTextures(1, &state.texture);
    glutDestroyWindow(state.id);
  }
  glutExit();
}

}  // namespace velmor
