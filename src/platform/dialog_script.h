// Dialog sessions played from action words, for the backends that have no windows: the words
// come from a setting (VESDOC_REPORT_FORMAT, VESDOC_SUBSTITUTE), from the terminal or from a
// test's script, and act on the dialog as the user's clicks would.
#ifndef VESDOC_PLATFORM_DIALOG_SCRIPT_H_
#define VESDOC_PLATFORM_DIALOG_SCRIPT_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace vesdoc::platform {

// The words of a setting, separated by blanks, tabs or line ends.
std::vector<std::string> splitActionWords(std::string_view text);

// The report-format dialog: choice1 choice2 choice3 check that choice (clearing the others),
// cover clicks the check box, ok quit close end the dialog.
class ReportFormatSession {
 public:
  explicit ReportFormatSession(const ReportFormatState& shown) { answer_.state = shown; }
  // Applies one word; false (and nothing changes) for a word that is no action here or comes
  // after the dialog has ended.
  bool play(std::string_view word);
  bool ended() const { return ended_; }
  // With the dialog not ended yet, its end is kClose: that is how a session without a user
  // leaves it.
  const ReportFormatAnswer& answer() const { return answer_; }

 private:
  ReportFormatAnswer answer_;
  bool ended_ = false;
};

// The substitute-material dialog: pick:NAME picks the list entry NAME, ok clicks the button,
// close tries the close box. The core's events decide whether the dialog closes.
class SubstituteSession {
 public:
  SubstituteSession(const std::vector<std::string>& items, SubstituteDialogEvents& events)
      : items_(items), events_(events) {}
  // Applies one word; false for a word that is no action, a NAME that is not in the list, or a
  // word after the dialog has closed.
  bool play(std::string_view word);
  bool closed() const { return closed_; }
  const std::string& text() const { return text_; }

 private:
  void tryClose();

  const std::vector<std::string>& items_;
  SubstituteDialogEvents& events_;
  std::string text_;
  bool closed_ = false;
};

inline constexpr std::string_view kPickPrefix = "pick:";

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_DIALOG_SCRIPT_H_
