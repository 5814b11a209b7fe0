// The test platform: the POSIX backend for files, profile and directories, with what a person
// or another program would do recorded instead of done.
#ifndef VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_
#define VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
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

struct RecordedShellStart {
  std::string verb, file, parameters, directory;
  int show;
};

// The file operations that a test can make fail, counted per kind.
enum class FileOp { kOpen, kRead, kWrite, kClose, kRename, kRemove };
inline constexpr std::size_t kFileOpKinds = 6;
const char* fileOpName(FileOp op);

// The exit status of a process that a fault plan ended as a kill would.
inline constexpr int kKilledExit = 86;

// Which operation fails: the at-th (from 1) of kind op, none while at is 0. With kill, the
// process ends there at once (no handlers, no flushing), as a killed host would, leaving the
// files as they are on disk.
struct FaultPlan {
  FileOp op = FileOp::kOpen;
  int at = 0;
  bool kill = false;
};

class FakePlatform : public platform::Forwarding {
 public:
  FakePlatform() : Forwarding(platform::Platform::Default()) {}

  // Files: every operation is counted in fileOps; the one that the plan names fails.
  platform::FilePtr OpenFile(const char* path, platform::OpenMode mode) override;
  bool RenameOver(const char* from, const char* to, const char* backup = nullptr) override {
    if (faultHere(FileOp::kRename) || !Forwarding::RenameOver(from, to, backup)) return false;
    if (afterRename) afterRename();
    return true;
  }
  bool RemoveFile(const char* path) override {
    return !faultHere(FileOp::kRemove) && Forwarding::RemoveFile(path);
  }
  // True when this operation of kind op is to fail (after counting it); ends the process there
  // when the plan says kill.
  bool faultHere(FileOp op) {
    const int n = ++fileOps[static_cast<std::size_t>(op)];
    if (faults.at == 0 || faults.op != op || faults.at != n) return false;
    if (faults.kill) std::_Exit(kKilledExit);
    ++faultsHit;
    return true;
  }
  FaultPlan faults;
  // A folder that refuses new files (full, no right to create): temporary files cannot be made.
  bool refuseNewFiles = false;
  std::array<int, kFileOpKinds> fileOps{};
  int faultsHit = 0;
  // Runs after each rename that succeeded (a fault sweep pictures the files there).
  std::function<void()> afterRename;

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
  std::intptr_t ShellStart(const char* verb, const char* file, const char* parameters,
                           const char* directory, int show) override {
    auto text = [](const char* s) { return s != nullptr ? std::string(s) : std::string("<null>"); };
    shellStarts.push_back({text(verb), text(file), text(parameters), text(directory), show});
    return shellStartResult;
  }

  std::string HostProgramPath() override {
    return hostProgram.empty() ? Forwarding::HostProgramPath() : hostProgram;
  }

  // The word processor's side of DDE: each open takes the next of ddeOpenResults (then
  // ddeAnswers); every execute is recorded, accepted unless refuseCommand says otherwise. With
  // forwardDde the conversations are the backend's instead (still recorded). Fake conversation
  // ids are unique in the process, so one left open by an earlier test is never taken for one
  // of this fake's.
  platform::ConversationId DdeOpenConversation(const char* service, const char* topic) override {
    ddeOpens.push_back(std::string(service) + "|" + topic);
    if (forwardDde) {
      platform::ConversationId c = Forwarding::DdeOpenConversation(service, topic);
      if (c != platform::kNoConversation) {
        backendConversations.push_back(c);
        openConversations.push_back(c);
      }
      return c;
    }
    bool answers = ddeAnswers;
    if (!ddeOpenResults.empty()) {
      answers = ddeOpenResults.front();
      ddeOpenResults.pop_front();
    }
    if (!answers) return platform::kNoConversation;
    static platform::ConversationId lastFakeConversation = 1000000;
    openConversations.push_back(++lastFakeConversation);
    return lastFakeConversation;
  }
  bool DdeExecute(platform::ConversationId conversation, const char* command) override {
    ddeCommands.push_back(command);
    if (!contains(openConversations, conversation)) return false;
    if (contains(backendConversations, conversation)) {
      return Forwarding::DdeExecute(conversation, command);
    }
    return !(refuseCommand && refuseCommand(command));
  }
  void DdeCloseConversation(platform::ConversationId conversation) override {
    ddeCloses.push_back(conversation);
    if (contains(backendConversations, conversation)) {
      Forwarding::DdeCloseConversation(conversation);
      erase(backendConversations, conversation);
    }
    erase(openConversations, conversation);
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
  std::vector<RecordedShellStart> shellStarts;
  std::intptr_t shellStartResult = 42;
  std::string hostProgram;  // empty: the backend's
  bool forwardDde = false;  // true: conversations go to the backend (still recorded)
  bool ddeAnswers = true;
  std::deque<bool> ddeOpenResults;
  std::function<bool(const std::string&)> refuseCommand;
  std::vector<std::string> ddeOpens;  // "service|topic"
  std::vector<std::string> ddeCommands;
  std::vector<platform::ConversationId> ddeCloses;
  std::vector<platform::ConversationId> openConversations;
  std::vector<platform::ConversationId> backendConversations;

  std::deque<std::string> reportFormatScripts;
  std::deque<std::string> substituteScripts;
  std::vector<ShownReportFormat> reportFormatDialogs;
  std::vector<ShownSubstitute> substituteDialogs;
  std::vector<std::string> ignoredActions;
  // Runs while a dialog is up, after its script has been played.
  std::function<void()> whileDialogShown;

 private:
  template <typename T>
  static bool contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
  }
  template <typename T>
  static void erase(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
  }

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
