// The soak's commands: each is a name and a generator of the keys a user types for it, in the
// headless driver's key notation, from the Main menu back to a menu. Add a command by adding a
// row; `weight` is how often it is drawn relative to the others. A command that leaves the
// program elsewhere than it started (an Enhance command ending at the Enhance menu) should end
// with the keys that lead back, but nothing breaks when a run loses its place: every key
// sequence is input the program must take.
#pragma once

#include <array>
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

inline const std::vector<Command>& main_menu_commands() {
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

}  // namespace velmor::soak
