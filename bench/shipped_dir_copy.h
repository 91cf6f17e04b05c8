// A copy of the shipped working directory (data/ and pals/) in a fresh temporary folder,
// removed again when the copy goes: benchmarks that add or change files work on one.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmor {

class ShippedDirCopy {
 public:
  // `name` goes into the folder's name, /tmp/velmor_<name>_XXXXXX.
  explicit ShippedDirCopy(const std::string& name) {
    std::string pattern = "/tmp/velmor_" + name + "_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
    const std::filesystem::path source(VELMOR_SOURCE_DIR);
    for (const char* folder : {"data", "pals"}) {
      std::filesystem::copy(source / folder, path_ / folder,
                            std::filesystem::copy_options::recursive);
    }
  }
  ~ShippedDirCopy() { std::filesystem::remove_all(path_); }
  ShippedDirCopy(const ShippedDirCopy&) = delete;
  ShippedDirCopy& operator=(const ShippedDirCopy&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace velmor
