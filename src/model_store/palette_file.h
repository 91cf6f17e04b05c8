// Palette files "pals\<name>.pal": 255 records of 12 bytes giving entries 1..255.
#pragma once

namespace velmor {

struct Program;

// Loads the palette named by palette_name into the palette tables and the screen (start-up
// and the palette command). A missing file is created empty and gives black; entry 0 ends
// as dark grey. A record with a component outside 0..63 raises error 5 once and its entry
// keeps its previous colour.
void load_palette_file(Program& p);

}  // namespace velmor
