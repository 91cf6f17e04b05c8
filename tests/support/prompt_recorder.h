// The one record of what the text panel showed while the program waited for keys: at every
// wait, the text cursor's place and every row's panel text. Tests read the questions a command
// asked (a question stands with the cursor right behind its "? ") and the messages beside
// them. Its own namespace keeps its names apart from any fixture's: two different classes of
// one name in one test program break the one-definition rule without a word from the linker.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/panel.h"
#include "platform/screen.h"
#include "support/test_backend.h"

namespace velmor::test::prompt_record {

// A question the program asked: its row and its text up to the "? " behind which the answer
// goes, as it stood before the answer's first key.
struct Ask {
  int row;
  std::string prompt;
  bool operator==(const Ask&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Ask& a) {
  return out << a.row << ":\"" << a.prompt << '"';
}

// The panel at one wait for a key.
struct PanelWait {
  int row;  // the text cursor's
  int column;
  std::vector<std::string> panel;  // every text row from column 172 on; panel[0] is row 1

  // A row's panel text up to its last non-blank ("" for a blank row).
  std::string shown(int text_row) const {
    const std::string& text = panel[static_cast<size_t>(text_row - 1)];
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // The cursor row's: the prompt as the user sees it, with what is typed so far.
  std::string shown() const { return shown(row); }
  // The cursor row from column 172 up to the cursor.
  std::string before_cursor() const {
    if (column <= panel_column) return "";
    return panel[static_cast<size_t>(row - 1)].substr(0,
                                                      static_cast<size_t>(column - panel_column));
  }
  // The line editor waits once per key: a question waits for its first key right behind "? ".
  bool is_ask() const { return before_cursor().ends_with("? "); }
};

class PromptRecorder {
 public:
  // Records at every wait of `backend` from now on (it takes the backend's on_wait).
  explicit PromptRecorder(TestBackend& backend) {
    backend.on_wait = [this](const Screen& screen) { waits.push_back(capture(screen)); };
  }
  PromptRecorder(const PromptRecorder&) = delete;
  PromptRecorder& operator=(const PromptRecorder&) = delete;

  // Every question, in order: a question asked again appears again.
  std::vector<Ask> asks() const {
    std::vector<Ask> out;
    for (const PanelWait& w : waits) {
      if (w.is_ask()) out.push_back({w.row, w.before_cursor()});
    }
    return out;
  }
  // The questions asked on one row, in order.
  std::vector<std::string> asked_at(int row) const {
    std::vector<std::string> out;
    for (const Ask& a : asks()) {
      if (a.row == row) out.push_back(a.prompt);
    }
    return out;
  }
  // Whether the program waited with the cursor on `row` showing `shown` there.
  bool waited_at(int row, std::string_view shown) const {
    return std::any_of(waits.begin(), waits.end(),
                       [&](const PanelWait& w) { return w.row == row && w.shown() == shown; });
  }
  void clear() { waits.clear(); }

  std::vector<PanelWait> waits;

 private:
  static PanelWait capture(const Screen& screen) {
    PanelWait wait{screen.cursor_row(), screen.cursor_column(), {}};
    wait.panel.reserve(text_rows);
    for (int row = 1; row <= text_rows; ++row) {
      wait.panel.push_back(screen.text_row(row).substr(panel_column - 1));
    }
    return wait;
  }
};

}  // namespace velmor::test::prompt_record
