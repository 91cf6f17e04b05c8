// What every fuzz target shares: a scratch working directory holding a copy of the shipped
// files, and one run of the real program cycle from start-up on a list of keys, with a fresh
// program each time. Error boxes are answered Yes so that a run goes as far as it can; every
// error box and every error message a run shows is recorded (once per text, in the file named
// by VELMOR_FUZZ_MESSAGES when set) to show which error paths the inputs reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace velmor::fuzz {

// The working directory, made at the first call with a copy of the named files of the
// repository (relative paths such as "data/start256.txt"; "data" copies the whole folder) and
// removed at exit. Later calls return the same directory.
const std::filesystem::path& work_dir(std::initializer_list<std::string_view> shipped);

// Writes `size` bytes as the file `relative` of the working directory.
void put_file(std::string_view relative, const uint8_t* data, size_t size);

// Keys as the window delivers them, from fuzz input: the key-script notation of the headless
// driver ("G\nS\n1\n", "{up}"), or, when the input is no valid script, every byte a key of
// its own (a newline is Enter, byte 0 is dropped).
ScriptKeys keys_from_input(const uint8_t* data, size_t size);

// Runs a fresh program from start-up on the keys until it waits with none left or ends, then
// removes every file the run created in the working directory.
void run_program(ScriptKeys keys);

// The same for a key script written in the driver's notation.
void run_program(std::string_view key_script);

}  // namespace velmor::fuzz
