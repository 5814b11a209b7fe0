// The POSIX backend's dialogs, answered from their settings. Linux only: the Windows build has
// real dialogs.
#ifndef _WIN32
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/fixture.h"
#include "support/gbk.h"

namespace vesdoc::testing {
namespace {

using platform::DialogEnd;

// Holds an environment variable for the length of a scope. A null value unsets it at once. The
// destructor unsets the variable and does not bring back an earlier value, so a setting made
// outside the test run is gone afterwards.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const char* value) : name_(name) {
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedSetting() { ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
};

const platform::ReportFormatTexts kReportTexts = {"frame", {"1", "2", "3"}, "cover", "ok", "quit"};
const platform::SubstituteDialogTexts kSubstituteTexts = {"caption", "why", "pick", "ok"};

// The words are played in order until ok, quit or close ends the dialog, and words after that have
// no effect. Running out of words counts as closing. In the third case cover comes twice and
// toggles back to false; in the fifth "OK" is unknown because case counts, so the cover after it
// still takes effect.
TEST(PosixReportFormatDialog, PlaysTheSettingsWords) {
  struct Case {
    const char* actions;
    int checked;
    bool cover;
    DialogEnd end;
  };
  const Case cases[] = {
      {"ok", 1, false, DialogEnd::kOk},
      {"choice2 cover ok", 2, true, DialogEnd::kOk},
      {"  choice3\tcover\ncover quit", 3, false, DialogEnd::kQuit},
      {"choice2 close choice3 ok", 2, false, DialogEnd::kClose},
      {"choice2 typo OK cover", 2, true, DialogEnd::kClose},  // unknown words are ignored
      {"", 1, false, DialogEnd::kClose},  // empty is unset: stdin is no terminal in a test run
  };
  if (::isatty(STDIN_FILENO)) GTEST_SKIP() << "the unset setting would prompt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    ScopedSetting setting("VESDOC_REPORT_FORMAT", c.actions);
    platform::ReportFormatState shown;
    // The dialog starts from this state, which is why the cases without a choice word expect 1.
    shown.checked = 1;
    platform::ReportFormatAnswer answer =
        platform::Platform::Default()->RunReportFormatDialog(kReportTexts, shown);
    EXPECT_EQ(answer.state.checked, c.checked);
    EXPECT_EQ(answer.state.cover, c.cover);
    EXPECT_EQ(answer.end, c.end);
  }
}

// Lets the dialog close once something was picked, as the core does.
class RecordingEvents : public platform::SubstituteDialogEvents {
 public:
  void Picked(const std::string& text) override { log.push_back("picked " + text); }
  bool ButtonClicked(const std::string& text) override {
    log.push_back("button " + text);
    // False keeps the dialog open and CloseRequested is not called; true leads on to
    // CloseRequested, whose own answer then decides.
    return !text.empty();
  }
  bool CloseRequested(const std::string& text) override {
    log.push_back("close " + text);
    return !text.empty();
  }
  std::vector<std::string> log;
};

TEST(PosixSubstituteDialog, PlaysTheSettingsWords) {
  struct Case {
    const char* actions;
    bool closed;
    std::vector<std::string> log;
  };
  const std::string chinese = gbk("钛");
  // In the second case both ok and close are refused because nothing is picked yet, and the close
  // after the pick succeeds. The setting holds UTF-8 while the list entry and the logged texts are
  // GBK, so the fifth case also checks the conversion; its last pick comes after the dialog has
  // closed and is not logged.
  const Case cases[] = {
      {"pick:Q345R ok", true, {"picked Q345R", "button Q345R", "close Q345R"}},
      {"ok close pick:S30408 close", true, {"button ", "close ", "picked S30408", "close S30408"}},
      {"pick:NOPE ok", false, {"button "}},     // only list entries can be picked
      {"pick:Q345R", false, {"picked Q345R"}},  // actions run out: ends without closing
      {"pick:钛 ok pick:Q345R",
       true,
       {"picked " + chinese, "button " + chinese, "close " + chinese}},
      {"", false, {}},
  };
  if (::isatty(STDIN_FILENO)) GTEST_SKIP() << "the unset setting would prompt";
  const std::vector<std::string> items = {"Q345R", "S30408", chinese};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    ScopedSetting setting("VESDOC_SUBSTITUTE", c.actions);
    RecordingEvents events;
    EXPECT_EQ(platform::Platform::Default()->RunSubstituteDialog(kSubstituteTexts, items, events),
              c.closed);
    EXPECT_EQ(events.log, c.log);
  }
}

}  // namespace
}  // namespace vesdoc::testing
#endif  // _WIN32
