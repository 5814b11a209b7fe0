// The default backend's dialogs with a user in front of them: on POSIX the settings' words, on
// Windows the real dialogs clicked by a thread. Scripts that leave a dialog open (words run
// out, unknown words, names typed in UTF-8) are the POSIX backend's alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "suite/gbk.h"
#include "support/dialog_user.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vesdoc::testing {
namespace {

using platform::DialogEnd;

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
      {"  choice3\tcover\ncover quit", 3, false, DialogEnd::kQuit},
      {"cover close", 1, true, DialogEnd::kClose},
      {"choice2 close choice3 ok", 2, false, DialogEnd::kClose},  // nothing after the end
#ifndef _WIN32
      {"choice2 typo OK cover", 2, true, DialogEnd::kClose},  // unknown words are ignored
      {"", 1, false, DialogEnd::kClose},  // empty is unset: no terminal in a test run
#endif
  };
  if (DialogUser::terminalAttached()) GTEST_SKIP() << "an empty script would prompt";
  const platform::ReportFormatTexts texts = {
      "frame", {"one", "two", "three"}, "cover", "ok", "quit"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    platform::ReportFormatState shown;
    shown.checked = 1;
    platform::ReportFormatAnswer answer;
    {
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
    return !text.empty();
  }
  bool CloseRequested(const std::string& text) override {
    log.push_back("close " + text);
    return !text.empty();
  }
  std::vector<std::string> log;
};

TEST(DefaultSubstituteDialog, ReportsTheUsersActionsUntilTheCloseIsAllowed) {
  const std::string chinese = gbk("钛");
  struct Case {
    std::string actions;
    bool closed;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"pick:Q345R ok", true, {"picked Q345R", "button Q345R", "close Q345R"}},
      {"ok close pick:S30408 close", true, {"button ", "close ", "picked S30408", "close S30408"}},
      {"pick:" + chinese + " ok pick:Q345R",
       true,
       {"picked " + chinese, "button " + chinese, "close " + chinese}},
#ifndef _WIN32
      {"pick:钛 ok", true, {"picked " + chinese, "button " + chinese, "close " + chinese}},
      {"pick:NOPE ok", false, {"button "}},     // only list entries can be picked
      {"pick:Q345R", false, {"picked Q345R"}},  // actions run out: ends without closing
      {"", false, {}},
#endif
  };
  if (DialogUser::terminalAttached()) GTEST_SKIP() << "an empty script would prompt";
  const platform::SubstituteDialogTexts texts = {"caption", "why", "pick one", "ok"};
  const std::vector<std::string> items = {"Q345R", "S30408", chinese};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    PickRequired events;
    bool closed;
    {
      DialogUser user(DialogKind::kSubstitute, c.actions);
      closed = platform::Platform::Default()->RunSubstituteDialog(texts, items, events);
    }
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(events.log, c.log);
  }
}

#ifdef _WIN32
// Reads the window rectangle of the first dialog that the given thread shows, then closes it.
struct PlacementWatch {
  DWORD thread;
  RECT rect = {};
  bool seen = false;
};

DWORD WINAPI watchPlacement(void* p) {
  auto* watch = static_cast<PlacementWatch*>(p);
  HWND dialog = static_cast<HWND>(waitForDialogOf(watch->thread));
  if (dialog == nullptr) return 0;
  watch->seen = GetWindowRect(dialog, &watch->rect) != 0;
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  return 0;
}

TEST(DefaultReportFormatDialog, IsCentredOverItsOwnerOrOnTheScreenWhenTheOwnerIsMinimised) {
  const platform::ReportFormatTexts texts = {
      "frame", {"one", "two", "three"}, "cover", "ok", "quit"};
  for (bool minimised : {false, true}) {
    SCOPED_TRACE(minimised ? "minimised owner" : "owner shown");
    HWND owner = CreateWindowExA(0, "STATIC", "host", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    ShowWindow(owner, minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    SetActiveWindow(owner);
    ASSERT_EQ(GetActiveWindow(), owner);
    // What the dialog is centred on: the owner, or its monitor's work area (a minimised window
    // lies near -32000).
    RECT over;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (minimised) {
      ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor));
      over = monitor.rcWork;
    } else {
      GetWindowRect(owner, &over);
    }
    PlacementWatch watch{GetCurrentThreadId()};
    HANDLE thread = CreateThread(nullptr, 0, watchPlacement, &watch, 0, nullptr);
    platform::Platform::Default()->RunReportFormatDialog(texts, platform::ReportFormatState{});
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    DestroyWindow(owner);
    ASSERT_TRUE(watch.seen);
    const RECT& r = watch.rect;
    EXPECT_EQ(r.left, over.left + ((over.right - over.left) - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, over.top + ((over.bottom - over.top) - (r.bottom - r.top)) / 2);
  }
}
#endif

}  // namespace
}  // namespace vesdoc::testing
