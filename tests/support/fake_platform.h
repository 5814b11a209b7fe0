// The test platform: the POSIX backend for files, profile and directories, with what a person
// or another program would do recorded instead of done.
#ifndef VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_
#define VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog_script.h"
#include "platform/platform.h"

namespace vesdoc::testing {

struct RecordedMessage {
  std::string text;
  std::string title;
  platform::MessageKind kind;
  platform::MessageOwner owner;
};

struct RecordedStart {
  std::string commandLine;
  int show;
};

class FakePlatform : public platform::Forwarding {
 public:
  FakePlatform() : Forwarding(platform::Platform::Default()) {}

  void ShowMessageBox(const char* text, const char* title, platform::MessageKind kind,
                      platform::MessageOwner owner) override {
    messages.push_back({text, title, kind, owner});
  }
  void ExitProcess(int code) override { exits.push_back(code); }
  void Sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
  // Program starts are recorded, not run; startsSucceed scripts their result.
  bool StartProgram(const char* commandLine, int show) override {
    programStarts.push_back({commandLine, show});
    return startsSucceed;
  }

  // Each dialog shown plays the next script of its kind, words as in VESDOC_REPORT_FORMAT and
  // VESDOC_SUBSTITUTE; with no script left it is played as an empty one (nobody answers).
  platform::ReportFormatAnswer RunReportFormatDialog(
      const platform::ReportFormatTexts& texts, const platform::ReportFormatState& shown) override {
    reportFormatDialogs.push_back({texts.frame,
                                   {texts.choices[0], texts.choices[1], texts.choices[2]},
                                   texts.cover,
                                   texts.ok,
                                   texts.quit,
                                   shown});
    platform::ReportFormatSession session(shown);
    for (const std::string& word : nextScript(reportFormatScripts)) session.play(word);
    if (whileDialogShown) whileDialogShown();
    return session.answer();
  }

  bool RunSubstituteDialog(const platform::SubstituteDialogTexts& texts,
                           const std::vector<std::string>& items,
                           platform::SubstituteDialogEvents& events) override {
    substituteDialogs.push_back(
        {texts.caption, texts.explanation, texts.prompt, texts.button, items});
    platform::SubstituteSession session(items, events);
    for (const std::string& word : nextScript(substituteScripts)) {
      if (!session.play(word)) ignoredActions.push_back(word);
    }
    if (whileDialogShown) whileDialogShown();
    return session.closed();
  }

  struct ShownReportFormat {
    std::string frame;
    std::string choices[3];
    std::string cover, ok, quit;
    platform::ReportFormatState shown;
  };
  struct ShownSubstitute {
    std::string caption, explanation, prompt, button;
    std::vector<std::string> items;
  };

  std::vector<RecordedMessage> messages;
  std::vector<int> exits;
  std::vector<unsigned> sleeps;
  std::vector<RecordedStart> programStarts;
  bool startsSucceed = true;

  std::deque<std::string> reportFormatScripts;
  std::deque<std::string> substituteScripts;
  std::vector<ShownReportFormat> reportFormatDialogs;
  std::vector<ShownSubstitute> substituteDialogs;
  std::vector<std::string> ignoredActions;
  // Runs while a dialog is up, after its script has been played.
  std::function<void()> whileDialogShown;

 private:
  static std::vector<std::string> nextScript(std::deque<std::string>& scripts) {
    if (scripts.empty()) return {};
    std::vector<std::string> words = platform::splitActionWords(scripts.front());
    scripts.pop_front();
    return words;
  }
};

// Installs a platform for the lifetime of the object.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(platform::Platform* p) : previous_(platform::SetCurrent(p)) {}
  ~ScopedPlatform() { platform::SetCurrent(previous_); }
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  platform::Platform* previous_;
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_
