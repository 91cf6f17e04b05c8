// A program on the shared test back end (no keys, error boxes answered Yes), a temporary
// working directory with a data/ folder, and a way to run one loader entry on a model file
// written by the test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "entry.h"
#include "support/test_program.h"

namespace velmor::test {

struct LoadResult {
  Entry next = Entry::start_up;  // the loader's hand-over (not set when it raised)
  std::optional<int> error;      // the run-time error that left the loader, if any
};

class LoaderRig : public TestProgram {
 public:
  LoaderRig() { std::filesystem::create_directories(dir.path() / "data"); }

  void write_model(const std::string& file_name, std::string_view text) {
    dir.write(std::filesystem::path("data") / file_name, text);
  }

  // Runs the loader on DATA\<type>-<number>.txt. An armed error path leaves it by RunTimeError;
  // the main cycle would then take the path, here the test looks at what the load kept.
  LoadResult load(Entry (*loader)(Program&), std::string type, std::string number = "1") {
    program->store.data_type = std::move(type);
    program->store.model_number = std::move(number);
    LoadResult result;
    try {
      result.next = loader(*program);
    } catch (const RunTimeError& e) {
      result.error = e.number;
    }
    return result;
  }
};

}  // namespace velmor::test
