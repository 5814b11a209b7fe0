// The seam between the library's core and the operating system.
//
// The core never calls the operating system itself: it goes through Current(). Each build has
// one default backend (POSIX or Win32); tests install a wrapper (see Forwarding) that overrides
// only what a person or another program would do. Paths are Windows paths in the system code
// page on both backends: drive letters, '\' or '/', names compared without regard to case.
#ifndef VESDOC_PLATFORM_PLATFORM_H_
#define VESDOC_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"

namespace vesdoc::platform {

// The icon of a message box; also the kind written to the message log.
enum class MessageKind { kError, kWarning, kPlain, kNotice };

// Whose child a message box is: the active window of the process, or none.
enum class MessageOwner { kActiveWindow, kNone };

// kOrdinary: a file that a plain file search finds, so neither a directory nor a hidden or
// system file (POSIX has neither attribute: any regular file).
enum class FileKind { kAny, kRegular, kDirectory, kOrdinary };

// How the user left a modal dialog: its confirm button, its cancel button, or the close box
// (system menu, Alt+F4: any close that is no button).
enum class DialogEnd { kOk, kQuit, kClose };

// The report-format dialog: three exclusive format choices inside a frame, a cover check box
// and two buttons. The core supplies the captions (system code page).
struct ReportFormatTexts {
  const char* frame;
  const char* choices[3];
  const char* cover;
  const char* ok;
  const char* quit;
};

// The controls' state: checked is the format choice checked (1 to 3), 0 when none is.
struct ReportFormatState {
  int checked = 0;
  bool cover = false;
};

struct ReportFormatAnswer {
  ReportFormatState state;  // as the controls stood when the dialog ended
  DialogEnd end = DialogEnd::kClose;
};

// The substitute-material dialog: an explanation, a prompt, a drop-down list from which only
// entries can be chosen (empty until the user picks one) and one confirm button.
struct SubstituteDialogTexts {
  const char* caption;
  const char* explanation;
  const char* prompt;
  const char* button;
};

// What the user does in the substitute-material dialog, told to the core as it happens; text
// is the list's current text ("" before a pick). The dialog closes only when CloseRequested
// agrees.
class SubstituteDialogEvents {
 public:
  virtual ~SubstituteDialogEvents() = default;
  virtual void Picked(const std::string& text) = 0;
  // The button: true asks the dialog to close (CloseRequested then decides).
  virtual bool ButtonClicked(const std::string& text) = 0;
  // Any attempt to close (button, close box, system menu): true lets the dialog close.
  virtual bool CloseRequested(const std::string& text) = 0;
};
// Show commands of a started program (the Windows SW_ values).
inline constexpr int kShowNormal = 5;       // SW_SHOW
inline constexpr int kShowMinNoActive = 7;  // SW_SHOWMINNOACTIVE

// ShellExecute's results at or below this are failures.
inline constexpr std::intptr_t kShellStartFailedMax = 32;

// A DDE client conversation; kNoConversation is none.
using ConversationId = std::uintptr_t;
inline constexpr ConversationId kNoConversation = 0;

class Platform {
 public:
  virtual ~Platform() = default;

  // The backend of this build. Never destroyed, so nothing runs at unload.
  static Platform* Default();

  // GetProfileStringA: copies the value of key in section of the user's profile into buf, cut to
  // size - 1 bytes and terminated; a missing file, section or key gives def. Returns the length.
  virtual std::size_t ProfileString(const char* section, const char* key, const char* def,
                                    char* buf, std::size_t size) = 0;

  // A modal message box with an OK button; returns when the user has closed it.
  virtual void ShowMessageBox(const char* text, const char* title, MessageKind kind,
                              MessageOwner owner) = 0;

  // The runtime's _chdrive (0 = A) and _chdir. False when the drive or directory is not there.
  virtual bool SetCurrentDrive(int drive) = 0;
  virtual bool ChangeDirectory(const char* path) = 0;
  // The runtime's _getdrive, as a number (A = 0).
  virtual int CurrentDrive() = 0;
  // The runtime's _getdcwd: the current directory of drive (A = 0) as a full Windows path
  // ("D:\Suite\BIN", "C:\" at a root). False when it cannot be read.
  virtual bool CurrentDirectory(int drive, std::string* path) = 0;

  // Opens a file (raw bytes); nullptr when it cannot be opened, also for a directory. Text mode
  // is layered on top of this by text_file.h, the same on every backend.
  virtual FilePtr OpenFile(const char* path, OpenMode mode) = 0;
  // Renames from over to in one step: afterwards to is either its old file or all of from's
  // (Win32: ReplaceFileA, so to keeps its attributes; MoveFileExA where to does not exist).
  // Both names are in one folder. With backup, to's old file is kept under that name too (it
  // must not exist yet; a system that cannot keep it replaces without). False, both files as
  // they were, on failure.
  virtual bool RenameOver(const char* from, const char* to, const char* backup = nullptr) = 0;
  virtual bool RemoveFile(const char* path) = 0;
  virtual bool Exists(const char* path, FileKind kind) = 0;
  // True when both names reach one existing file, however they are spelt (Win32: the file id,
  // or the full paths where the file system's ids do not tell files apart).
  virtual bool SameFile(const char* a, const char* b) = 0;

  // CharUpperBuffA / CharLowerBuffA over n bytes in place, as in code page 936: the ASCII
  // letters change, and so do the double-byte letters that have a case there (Roman numerals,
  // full-width Latin, Greek, Cyrillic); a trail byte that reads as a letter does not. Not
  // promised: a double-byte letter whose other case the code page lacks, and a lead byte that
  // ends the text (the system may turn either into '?').
  virtual void UpperCase(char* text, std::size_t n) = 0;
  virtual void LowerCase(char* text, std::size_t n) = 0;

  // Full path of the host program (Windows form).
  virtual std::string HostProgramPath() = 0;

  // The C runtime's exit: handlers run, streams are flushed. A test platform records the call
  // and returns, so callers return right after it.
  virtual void ExitProcess(int code) = 0;

  virtual void Sleep(unsigned milliseconds) = 0;

  // Shows the report-format dialog modally, its controls set as shown, owned by the active
  // window; returns how the user left it and the controls' state at that moment.
  virtual ReportFormatAnswer RunReportFormatDialog(const ReportFormatTexts& texts,
                                                   const ReportFormatState& shown) = 0;

  // Shows the substitute-material dialog modally with items in its list and reports the
  // user's actions to events. True when it closed because CloseRequested agreed; false when it
  // ended without that (no user to ask: no terminal and no scripted actions left).
  virtual bool RunSubstituteDialog(const SubstituteDialogTexts& texts,
                                   const std::vector<std::string>& items,
                                   SubstituteDialogEvents& events) = 0;
  // WinExec: starts the program of a command line (program, then its arguments) and returns at
  // once without waiting for it. True when the program was started (WinExec's result above 31).
  virtual bool StartProgram(const char* commandLine, int show) = 0;

  // ShellExecuteA with no owner window: opens file (a document or a program) with verb;
  // parameters and directory may be null. Returns ShellExecute's own result, above
  // kShellStartFailedMax when it started.
  virtual std::intptr_t ShellStart(const char* verb, const char* file, const char* parameters,
                                   const char* directory, int show) = 0;

  // A DDE client (DDEML): a conversation with service and topic, or kNoConversation when no
  // server answers.
  virtual ConversationId DdeOpenConversation(const char* service, const char* topic) = 0;
  // Posts command, its terminating NUL included, as an execute transaction and returns without
  // waiting for the server to carry it out. True when the conversation accepted it.
  virtual bool DdeExecute(ConversationId conversation, const char* command) = 0;
  virtual void DdeCloseConversation(ConversationId conversation) = 0;
};

// The platform the core uses: Default() unless a test has installed another.
Platform* Current();
// Installs p (nullptr restores the default); returns the previous one.
Platform* SetCurrent(Platform* p);

// Forwards every call to a target; a test platform derives from it and overrides what it fakes.
class Forwarding : public Platform {
 public:
  explicit Forwarding(Platform* target) : target_(target) {}

  std::size_t ProfileString(const char* section, const char* key, const char* def, char* buf,
                            std::size_t size) override {
    return target_->ProfileString(section, key, def, buf, size);
  }
  void ShowMessageBox(const char* text, const char* title, MessageKind kind,
                      MessageOwner owner) override {
    target_->ShowMessageBox(text, title, kind, owner);
  }
  bool SetCurrentDrive(int drive) override { return target_->SetCurrentDrive(drive); }
  bool ChangeDirectory(const char* path) override { return target_->ChangeDirectory(path); }
  int CurrentDrive() override { return target_->CurrentDrive(); }
  bool CurrentDirectory(int drive, std::string* path) override {
    return target_->CurrentDirectory(drive, path);
  }
  FilePtr OpenFile(const char* path, OpenMode mode) override {
    return target_->OpenFile(path, mode);
  }
  bool RenameOver(const char* from, const char* to, const char* backup = nullptr) override {
    return target_->RenameOver(from, to, backup);
  }
  bool RemoveFile(const char* path) override { return target_->RemoveFile(path); }
  bool Exists(const char* path, FileKind kind) override { return target_->Exists(path, kind); }
  bool SameFile(const char* a, const char* b) override { return target_->SameFile(a, b); }
  void UpperCase(char* text, std::size_t n) override { target_->UpperCase(text, n); }
  void LowerCase(char* text, std::size_t n) override { target_->LowerCase(text, n); }
  std::string HostProgramPath() override { return target_->HostProgramPath(); }
  void ExitProcess(int code) override { target_->ExitProcess(code); }
  void Sleep(unsigned milliseconds) override { target_->Sleep(milliseconds); }
  ReportFormatAnswer RunReportFormatDialog(const ReportFormatTexts& texts,
                                           const ReportFormatState& shown) override {
    return target_->RunReportFormatDialog(texts, shown);
  }
  bool RunSubstituteDialog(const SubstituteDialogTexts& texts,
                           const std::vector<std::string>& items,
                           SubstituteDialogEvents& events) override {
    return target_->RunSubstituteDialog(texts, items, events);
  }
  bool StartProgram(const char* commandLine, int show) override {
    return target_->StartProgram(commandLine, show);
  }
  std::intptr_t ShellStart(const char* verb, const char* file, const char* parameters,
                           const char* directory, int show) override {
    return target_->ShellStart(verb, file, parameters, directory, show);
  }
  ConversationId DdeOpenConversation(const char* service, const char* topic) override {
    return target_->DdeOpenConversation(service, topic);
  }
  bool DdeExecute(ConversationId conversation, const char* command) override {
    return target_->DdeExecute(conversation, command);
  }
  void DdeCloseConversation(ConversationId conversation) override {
    target_->DdeCloseConversation(conversation);
  }

 protected:
  Platform* target() const { return target_; }

 private:
  Platform* target_;
};

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_PLATFORM_H_
