// GLUT keys as the program's key codes.
#pragma once

#include <string>

namespace velmor {

// `key` is what GLUT's keyboard callback gives (special false) or its special callback gives
// (special true). Returns the program's code, or "" for a key the program has no code for.
std::string program_key(bool special, int key);

}  // namespace velmor
