// The default backend's dialogs with a user in front of them: on POSIX the settings' words, on
// Windows the real dialogs clicked by a thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/dialog_user.h"

namespace vesdoc::testing {
namespace {

using platform::DialogEnd;

// Each row plays its actions against a dialog opened with the first choice checked. Toggles add
// up, so "choice3 cover cover quit" ends with choice 3 and the cover box clear again. The edited
// state is expected back for quit and close too, not just for ok.
TEST(DefaultReportFormatDialog, GivesTheControlsAndHowTheUserLeft) {
  struct Case {
    const char* actions;
    int checked;
    bool cover;
    DialogEnd end;
  };
  const Case cases[] = {
      {"ok", 1, false, DialogEnd::kOk},
      {"choice2 cover ok", 2, true, DialogEnd::kOk},
      {"choice3 cover cover quit", 3, false, DialogEnd::kQuit},
      {"cover close", 1, true, DialogEnd::kClose},
  };
  const platform::ReportFormatTexts texts = {
      "frame", {"one", "two", "three"}, "cover", "ok", "quit"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    platform::ReportFormatState shown;
    shown.checked = 1;
    platform::ReportFormatAnswer answer;
    {
      // The user has to exist before the dialog call, which returns once the scripted actions have
      // ended the dialog; the block ends the user before the answer is checked.
      DialogUser user(DialogKind::kReportFormat, c.actions);
      answer = platform::Platform::Default()->RunReportFormatDialog(texts, shown);
    }
    EXPECT_EQ(answer.state.checked, c.checked);
    EXPECT_EQ(answer.state.cover, c.cover);
    EXPECT_EQ(answer.end, c.end);
  }
}

// Closes once something is picked, as the core does, and logs what the dialog reported.
class PickRequired : public platform::SubstituteDialogEvents {
 public:
  void Picked(const std::string& text) override { log.push_back("picked " + text); }
  bool ButtonClicked(const std::string& text) override {
    log.push_back("button " + text);
    // False keeps the dialog open: "ok" with nothing picked logs "button " with no close request
    // after it. True leads on to CloseRequested, which is why the first row logs "button S30408"
    // and then "close S30408".
    return !text.empty();
  }
  bool CloseRequested(const std::string& text) override {
    log.push_back("close " + text);
    return !text.empty();
  }
  std::vector<std::string> log;
};

TEST(DefaultSubstituteDialog, ReportsTheUsersActionsUntilTheCloseIsAllowed) {
  struct Case {
    const char* actions;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"pick:S30408 ok", {"picked S30408", "button S30408", "close S30408"}},
      {"ok close pick:Q245R close", {"button ", "close ", "picked Q245R", "close Q245R"}},
  };
  const platform::SubstituteDialogTexts texts = {"caption", "why", "pick one", "ok"};
  const std::vector<std::string> items = {"Q235B", "Q245R", "S30408"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    PickRequired events;
    bool closed;
    {
      // Both scripts finish with a close that is allowed, because something has been picked by
      // then; a script without a pick would leave the dialog open.
      DialogUser user(DialogKind::kSubstitute, c.actions);
      closed = platform::Platform::Default()->RunSubstituteDialog(texts, items, events);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(events.log, c.log);
  }
}

}  // namespace
}  // namespace vesdoc::testing
