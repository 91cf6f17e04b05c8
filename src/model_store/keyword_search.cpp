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

}  // namespace velmor
