// Shared by the model store tests: a scratch working directory and a program whose files live
// in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "program.h"
#include "support/test_backend.h"

namespace velmor::testing {

// A fresh directory under the system's temporary folder, removed again at the end.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (std::string("velmor_store_") + info->test_suite_name() + "_" + info->name());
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
  test::TestBackend backend;
  std::unique_ptr<Program> program;
};

// A palette file record: blue, green and red as little-endian 16-bit values at bytes 2, 4, 6.
inline std::string pal_record(int blue, int green, int red, uint8_t filler = 0) {
  std::string record(12, static_cast<char>(filler));
  const int values[] = {blue, green, red};
  for (int i = 0; i < 3; ++i) {
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(values[i]));
    record[static_cast<size_t>(2 + 2 * i)] = static_cast<char>(v & 0xff);
    record[static_cast<size_t>(3 + 2 * i)] = static_cast<char>(v >> 8);
  }
  return record;
}

}  // namespace velmor::testing
