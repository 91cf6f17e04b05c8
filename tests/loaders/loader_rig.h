// A program on the shared test back end (no keys, error boxes answered Yes), a temporary
// working directory with a data/ folder, and a way to run one loader entry on a model file
// written by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "entry.h"
#include "program.h"
#include "support/test_backend.h"

namespace velmor::test {

struct LoadResult {
  Entry next = Entry::start_up;  // the loader's hand-over (not set when it raised)
  std::optional<int> error;      // the run-time error that left the loader, if any
};

class LoaderRig {
 public:
  LoaderRig() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() / ("velmor_loaders_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
    program = std::make_unique<Program>(backend);
    program->files.set_root(dir_);
  }
  ~LoaderRig() {
    program.reset();
    std::filesystem::remove_all(dir_);
  }
  LoaderRig(const LoaderRig&) = delete;
  LoaderRig& operator=(const LoaderRig&) = delete;

  void write_model(const std::string& file_name, std::string_view text) {
    std::ofstream(dir_ / "data" / file_name, std::ios::binary) << text;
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

  Store& store() { return program->store; }

  TestBackend backend;
  std::unique_ptr<Program> program;

 private:
  std::filesystem::path dir_;
};

}  // namespace velmor::test
