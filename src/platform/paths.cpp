// Paths as the program writes them ("DATA\MX-12.txt") mapped onto a file system that tells
// upper from lower case and separates with "/". A name may never leave the working directory:
// absolute names and ".." components are refused (the caller reports error 64).
#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

std::string lower_ascii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The components between separators; nullopt for a name that is absolute, climbs with "..",
// holds a NUL byte or names no file at all.
std::optional<std::vector<std::string>> components(std::string_view path) {
  std::string name(path);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    std::string part = name.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    start = end + 1;
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

// The entry of `dir` named `part`: the exact name when it exists, else the first (in byte
// order, so the choice is stable) entry whose name differs only in case, else `part` as given.
std::string match_entry(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  if (fs::exists(dir / part, ec)) return part;
  const std::string wanted = lower_ascii(part);
  std::string best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (lower_ascii(name) == wanted && (best.empty() || name < best)) best = std::move(name);
  }
  return best.empty() ? part : best;
}

}  // namespace

fs::path resolve_path(const fs::path& root, std::string_view path) {
  const auto parts = components(path);
  if (!parts) return {};
  fs::path resolved = root;
  for (const std::string& part : *parts) resolved /= match_entry(resolved, part);
  return resolved;
}

}  // namespace velmor
