// The settings file "data\start256.txt": the default view, the palette name, the background
// colour and the twelve stored views, read once at start-up.
#pragma once

namespace velmor {

struct Program;

// Reads the settings as file number 2 and leaves it closed. Every failure shows the error box;
// with Yes: a missing file is read no further, a keyword not found ends the reading at the end
// of the file, and a value that fails to read (0 stored) ends only its own section.
void read_settings_file(Program& p);

}  // namespace velmor
