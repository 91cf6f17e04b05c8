// The settings file "data\start256.txt": the default view, the palette name, the background
// colour and the twelve stored views, read once at start-up.
#pragma once

namespace velmor {

struct Program;

// Reads the settings as file number 2 and leaves it closed. A missing file or a failed read
// shows one error box; with Yes the program goes on with the values read so far.
void read_settings_file(Program& p);

}  // namespace velmor
