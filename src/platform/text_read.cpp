// Reading a text input file whole, within a bound on its size.
#include "platform/text_read.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velmor {

int read_all_within(int fd, size_t limit, std::string& text) {
  text.clear();
  char buffer[65536];
  for (;;) {
    // One byte more than the bound allows tells a file that is too long from one that fits.
    const size_t room = limit - text.size() + 1;
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return 75;
    if (n == 0) return 0;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > limit) {
      text.clear();
      text.shrink_to_fit();
      return 75;
    }
  }
}

}  // namespace velmor
