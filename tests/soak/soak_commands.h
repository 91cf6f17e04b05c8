// The soak's commands, by the place the program waits at when the next one is drawn: the
// Main menu, the Enhance menu, or anywhere else (a prompt, the view editor, an error message,
// a note). Each command is a name and a generator of the keys a user types for it, in the
// headless driver's key notation; `weight` is how often it is drawn relative to the others of
// its place. Add a command by adding a row. Nothing breaks when a command leaves the program
// somewhere unexpected: the next one is drawn for the place it then waits at, and every key
// sequence is input the program must take.
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velmor::soak {

using Rng = std::mt19937_64;

struct Command {
  const char* name;
  int weight;
  std::string (*keys)(Rng&);
};

inline int pick(Rng& rng, int first, int last) {
  return std::uniform_int_distribution<int>(first, last)(rng);
}

template <class T, size_t N>
const T& pick(Rng& rng, const std::array<T, N>& items) {
  return items[static_cast<size_t>(pick(rng, 0, static_cast<int>(N) - 1))];
}

// A number as it could be typed: small, large, fractional, negative, in exponent form.
inline std::string typed_number(Rng& rng) {
  switch (pick(rng, 0, 5)) {
    case 0:
      return std::to_string(pick(rng, -50, 50));
    case 1:
      return std::to_string(pick(rng, -3000, 3000));
    case 2:
      return std::to_string(pick(rng, -999, 999)) + "." + std::to_string(pick(rng, 0, 99));
    case 3:
      return std::to_string(pick(rng, 1, 9)) + "E" + std::to_string(pick(rng, -40, 40));
    case 4:
      return "0";
    default:
      return "-" + std::to_string(pick(rng, 0, 9)) + "." + std::to_string(pick(rng, 0, 9));
  }
}

// Every shipped sample model, by type and number.
inline const std::array<const char*, 15> samples = {
    "S\n1",  "S\n2",  "S\n3",  "AX\n1", "AY\n1", "AZ\n1", "X8\n1", "Y8\n1",
    "Z8\n1", "CX\n1", "CY\n1", "CZ\n1", "MX\n1", "MY\n1", "MZ\n1",
};

inline const std::array<const char*, 12> stored_views = {"zf", "zz", "xf", "xz", "yf", "yz",
                                                         "1",  "2",  "3",  "4",  "5",  "6"};

inline const std::array<const char*, 13> types = {"S",  "AX", "AY", "AZ", "X8", "Y8", "Z8",
                                                  "CX", "CY", "CZ", "MX", "MY", "MZ"};

// Seven typed view values: eye x, y, z, focal x, y, z and the magnification.
inline std::string typed_view(Rng& rng) {
  std::string keys;
  for (int i = 0; i < 7; ++i) keys += typed_number(rng) + "\n";
  return keys;
}

// Keys of every kind, as a user leaning on the keyboard types them; the Enter at the end and
// the Backspace after it leave any prompt they reach.
inline std::string stray_keys(Rng& rng) {
  static const std::array<const char*, 12> named = {"{up}",  "{down}", "{left}", "{right}",
                                                    "{esc}", "{tab}",  "{home}", "{pgdn}",
                                                    "{f1}",  "{del}",  "{bs}",   "{{"};
  std::string keys;
  for (int n = pick(rng, 1, 12); n > 0; --n) {
    if (pick(rng, 0, 3) == 0) {
      keys += pick(rng, named);
    } else {
      keys += static_cast<char>(pick(rng, 32, 126));
      if (keys.back() == '{') keys += '{';
    }
  }
  return keys + "\n{bs}";
}

inline const std::vector<Command>& view_and_load_commands() {
  static const std::vector<Command> commands = {
      {"load a sample", 8, [](Rng& r) { return "G\n" + std::string(pick(r, samples)) + "\n"; }},
      {"load a sample, lower-case type", 2,
       [](Rng& r) {
         std::string sample = pick(r, samples);
         for (char& c : sample) c = static_cast<char>(std::tolower(c));
         return "g\n" + sample + "\n";
       }},
      {"load a missing model", 2,
       [](Rng& r) {
         return "G\n" + std::string(pick(r, types)) + "\n" + std::to_string(pick(r, 50, 99)) +
                "\n ";
       }},
      {"leave the load prompts", 1,
       [](Rng& r) { return pick(r, 0, 1) == 0 ? std::string("G\nE\n") : "G\nS\ne\n"; }},
      {"stored view", 6, [](Rng& r) { return "FC\n" + std::string(pick(r, stored_views)) + "\n"; }},
      {"view number naming no stored view", 1,
       [](Rng& r) { return "FC\n" + std::to_string(pick(r, 7, 99)) + "\n" + typed_view(r); }},
      {"typed view", 3, [](Rng& r) { return "CV\n" + typed_view(r); }},
      {"shift", 3, [](Rng& r) { return "SH\n" + typed_number(r) + "\n" + typed_number(r) + "\n"; }},
      {"clear", 1, [](Rng&) { return std::string("CLS\n"); }},
      {"fill", 1, [](Rng&) { return std::string("fill\n"); }},
      {"unknown keyword", 1, [](Rng&) { return std::string("Cls\n"); }},
      {"stray keys", 2, stray_keys},
  };
  return commands;
}

// A number for a prompt that expects a point, a plane or a colour: mostly in range, sometimes
// anything at all.
inline std::string index_number(Rng& rng, int last) {
  return pick(rng, 0, 4) == 0 ? typed_number(rng) : std::to_string(pick(rng, 1, last));
}

inline std::string index_numbers(Rng& rng, int count, int last) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += index_number(rng, last) + "\n";
  return keys;
}

inline std::string any_sample(Rng& rng) {
  return std::string(pick(rng, samples)) + "\n";
}

// A visit to the view editor from the Main menu: one of its modes, a step, some arrow keys,
// and the E keys that lead back out.
inline std::string editor_visit(Rng& rng) {
  static const std::array<const char*, 4> entries = {"A\n", "SA\n", "CA\n", "mpa\n"};
  static const std::array<const char*, 3> axes = {"X", "Y", "Z"};
  std::string keys = pick(rng, entries);
  std::string arrows;
  for (int n = pick(rng, 1, 4); n > 0; --n) arrows += pick(rng, 0, 2) == 0 ? "{down}" : "{up}";
  switch (pick(rng, 0, 3)) {
    case 0:  // eye point: axis, step, arrows, back to the axis choice, the menu, the Main menu
      return keys + "P" + pick(rng, axes) + typed_number(rng) + "\n" + arrows + "EEE";
    case 1:
      return keys + "F" + pick(rng, axes) + typed_number(rng) + "\n" + arrows + "EEE";
    case 2:  // magnification: back to the editor menu, then out
      return keys + "M" + std::to_string(pick(rng, -3, 3)) + "\n" + arrows + "EE";
    default:  // rotation: back to the axis choice, which leaves the editor
      return keys + "R" + pick(rng, axes) + typed_number(rng) + "\n" + arrows + "EE";
  }
}

inline const std::vector<Command>& main_menu_commands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> all = view_and_load_commands();
    all.push_back({"open the Enhance menu", 6, [](Rng&) { return std::string("EN\n"); }});
    all.push_back({"view editor visit", 4, editor_visit});
    all.push_back({"palette from the Main menu", 1, [](Rng& r) {
                     return std::string(pick(r, 0, 5) == 0 ? "GP\nnone\n" : "GP\nvelmor\n");
                   }});
    return all;
  }();
  return commands;
}

inline const std::vector<Command>& enhance_menu_commands() {
  static const std::array renders = {
#define VELMOR_RENDERER(name, mode, keyword) keyword,
#include "renderers.def"
#undef VELMOR_RENDERER
  };
  static const std::array<const char*, 6> plane_hatches = {"K", "K1", "K2", "J", "J1", "J2"};
  static const std::array<const char*, 3> captures = {"one", "two", "missing"};
  static const std::vector<Command> commands = {
      {"render", 8,
       [](Rng& r) { return std::string(pick(r, renders)) + "\n" + any_sample(r) + "\n"; }},
      {"reload hidden", 2, [](Rng& r) { return "G\n" + any_sample(r) + "\n"; }},
      {"reload drawn, back to the Main menu", 4,
       [](Rng& r) { return "CV\n" + any_sample(r) + "\n"; }},
      {"hide or show", 1, [](Rng& r) { return std::string(pick(r, 0, 1) == 0 ? "H\n" : "S\n"); }},
      {"clear or fill", 1,
       [](Rng& r) { return std::string(pick(r, 0, 1) == 0 ? "CLS\n" : "FILL\n"); }},
      {"paint a quadrilateral", 2,
       [](Rng& r) { return "P\n" + index_numbers(r, 4, 800) + index_numbers(r, 1, 255); }},
      {"ruled lines", 2,
       [](Rng& r) {
         return "F\n" + index_numbers(r, 4, 800) + index_numbers(r, 1, 100) +
                index_numbers(r, 1, 255);
       }},
      {"line between points", 1, [](Rng& r) { return "L\n" + index_numbers(r, 3, 255); }},
      {"typed point", 1,
       [](Rng& r) {
         return "A\n" + index_numbers(r, 1, 800) + typed_number(r) + "\n" + typed_number(r) + "\n" +
                typed_number(r) + "\n" + index_numbers(r, 1, 15);
       }},
      {"hatch a plane", 2,
       [](Rng& r) {
         return std::string(pick(r, plane_hatches)) + "\n" + index_numbers(r, 2, 255);
       }},
      {"hatch a quadrilateral", 1,
       [](Rng& r) { return "C\n" + index_numbers(r, 4, 800) + index_numbers(r, 2, 255); }},
      {"hatch a range of planes", 1,
       [](Rng& r) {
         return std::string(pick(r, 0, 1) == 0 ? "SK\n" : "sj\n") + index_numbers(r, 2, 800) +
                index_numbers(r, 3, 20);
       }},
      {"fill or show one plane", 2,
       [](Rng& r) {
         return std::string(pick(r, 0, 1) == 0 ? "HP\n" : "PP\n") + index_numbers(r, 1, 800);
       }},
      {"save a capture", 1, [](Rng& r) { return "SC\n" + std::string(pick(r, captures)) + "\n"; }},
      {"show a capture", 1, [](Rng& r) { return "SS\n" + std::string(pick(r, captures)) + "\n"; }},
      {"palette", 1,
       [](Rng& r) { return std::string(pick(r, 0, 5) == 0 ? "GP\nnone\n" : "gp\nvelmor\n"); }},
      {"macro", 2,
       [](Rng& r) {
         static const std::array<const char*, 3> macros = {"1", "2", "9"};
         return "MA\n" + std::string(pick(r, macros)) + "\n";
       }},
      {"decoration file", 2, [](Rng&) { return std::string("MG\n"); }},
      {"capture note, stay", 1, [](Rng&) { return std::string("QT\ns"); }},
      {"unknown Enhance keyword", 1, [](Rng&) { return std::string("hn1\n"); }},
      {"stray keys at the Enhance menu", 1, stray_keys},
  };
  return commands;
}

// Wherever else the program waits: a prompt (numbers, names), an error message, the view
// editor's single keys, the capture note. A few keys at a time, with the ways out (E, Enter)
// among them.
inline const std::vector<Command>& elsewhere_commands() {
  static const std::array<const char*, 16> keys = {"E", "e", "X",    "Y",      "Z",      "P",
                                                   "F", "M", "R",    "{up}",   "{down}", " ",
                                                   "S", "7", "{bs}", "{right}"};
  static const std::vector<Command> commands = {
      {"an answer", 4, [](Rng& r) { return std::to_string(pick(r, 1, 9)) + "\n"; }},
      {"Enter", 2, [](Rng&) { return std::string("\n"); }},
      {"single keys", 4,
       [](Rng& r) {
         std::string out;
         for (int n = pick(r, 1, 3); n > 0; --n) out += pick(r, keys);
         return out;
       }},
  };
  return commands;
}

}  // namespace velmor::soak
