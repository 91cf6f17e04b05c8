// A scratch working directory, and a program on the shared test back end whose files live in
// one. Shared by every test that reads or writes files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "program.h"
#include "support/test_backend.h"

namespace velmor::test {

// A fresh directory under the system's temporary folder, named after the running test and
// removed again at the end.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() /
            ("velmor_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void write(const std::filesystem::path& relative, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream out(path_ / relative, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

// A program whose error boxes are answered `answer_yes` and whose files live in a scratch
// directory.
struct TestProgram {
  explicit TestProgram(bool answer_yes = true) : program(std::make_unique<Program>(backend)) {
    backend.answer_yes = answer_yes;
    program->files.set_root(dir.path());
  }
  Program& p() { return *program; }
  Store& store() { return program->store; }

  ScratchDir dir;
  TestBackend backend;
  std::unique_ptr<Program> program;
};

}  // namespace velmor::test
