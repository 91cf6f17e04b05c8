// The section search shared by every text reader.
#include "model_store/keyword_search.h"

#include "program.h"

namespace velmor {

bool skip_to_keyword(Program& p, int file_number, std::string_view keyword) {
  std::string& line = p.store.file_line;
  // The test comes first: a keyword the previous search stopped on is found without a read.
  while (line != keyword) {
    if (!p.files.read_string(file_number, line)) return false;
  }
  return true;
}

bool skip_to_keyword_from_start(Program& p, int file_number, std::string_view keyword) {
  p.store.file_line.clear();
  return skip_to_keyword(p, file_number, keyword);
}

}  // namespace velmor
