// Reading a text input file whole, within a bound on its size.
#pragma once

#include <cstddef>
#include <string>

namespace velmor {

// The largest text input file the program reads: 64 MiB. The shipped files are under 100 KiB
// and a model of 50 MB still loads in about a second; one field may be as long as its file,
// so only a bound keeps the memory and time of a read small. A larger file is refused at its
// opening as error 75, as a directory is.
inline constexpr size_t largest_text_file = size_t{64} << 20;

// Reads what the open descriptor `fd` holds, up to its end, into `text` (emptied first; its
// capacity is kept). Returns 0, or 75 after a failed read or as soon as more than `limit`
// bytes came (a file that grew past the bound while it was read): `text` is then emptied, and
// no more than limit + 1 bytes were read or held.
int read_all_within(int fd, size_t limit, std::string& text);

}  // namespace velmor
