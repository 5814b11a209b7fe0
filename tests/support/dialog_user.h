// The user in front of the default backend's dialogs: plays action words, as the POSIX
// settings have them (VESDOC_REPORT_FORMAT, VESDOC_SUBSTITUTE), on the next dialog of its kind.
// On POSIX the words go into the setting; on Windows a thread finds the dialog when it shows
// and clicks its controls. Scripts for both backends end the dialog (ok, quit, close).
#ifndef VESDOC_TESTS_SUPPORT_DIALOG_USER_H_
#define VESDOC_TESTS_SUPPORT_DIALOG_USER_H_

#include <string>

namespace vesdoc::testing {

enum class DialogKind { kReportFormat, kSubstitute };

class DialogUser {
 public:
  DialogUser(DialogKind kind, const std::string& words);
  ~DialogUser();
  DialogUser(const DialogUser&) = delete;
  DialogUser& operator=(const DialogUser&) = delete;

  // True when standard input is a terminal: the POSIX backend would then prompt there for an
  // empty script instead of ending the dialog.
  static bool terminalAttached();

 private:
  DialogKind kind_;
  [[maybe_unused]] void* player_ = nullptr;  // the Windows thread that plays the words
};

#ifdef _WIN32
// The first visible dialog window (class #32770) of thread, waited for up to 10 seconds; null
// when none shows.
void* waitForDialogOf(unsigned long thread);
#endif

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_DIALOG_USER_H_
