// The one place where window keys become the program's codes: characters as themselves (GLUT
// already gives Enter 13, Backspace 8, Tab 9, Escape 27), the extended keys as 0 and their PC
// scan letter.
#include "platform/window/key_translation.h"

#include <GL/freeglut.h>

#include "platform/keyboard.h"

namespace velmor {

std::string program_key(bool special, int key) {
  if (!special) {
    if (key == 127) return keys::del;      // X11 delivers Delete as the ASCII DEL character
    if (key <= 0 || key > 255) return {};  // 0 alone would read as a broken extended key
    return std::string(1, static_cast<char>(key));
  }
  if (key >= GLUT_KEY_F1 && key <= GLUT_KEY_F10) return keys::function_key(key - GLUT_KEY_F1 + 1);
  switch (key) {
    case GLUT_KEY_UP:
      return keys::up;
    case GLUT_KEY_DOWN:
      return keys::down;
    case GLUT_KEY_LEFT:
      return keys::left;
    case GLUT_KEY_RIGHT:
      return keys::right;
    case GLUT_KEY_HOME:
      return keys::home;
    case GLUT_KEY_END:
      return keys::end;
    case GLUT_KEY_PAGE_UP:
      return keys::page_up;
    case GLUT_KEY_PAGE_DOWN:
      return keys::page_down;
    case GLUT_KEY_INSERT:
      return keys::insert;
    case GLUT_KEY_DELETE:
      return keys::del;
    default:
      return {};
  }
}

}  // namespace velmor
