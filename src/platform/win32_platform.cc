// The Win32 backend: the real DLL. Everything goes to the system and the C runtime (msvcrt) as
// the hosts' own calls would; the only thing kept here is what the runtime does not keep.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <direct.h>
#include <windows.h>
// After windows.h, which they need.
#include <ddeml.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32_dialogs.h"
#include "platform/win32_file.h"
#include "platform/win32_message_box.h"
#include "platform/win32_same_file.h"

namespace vesdoc::platform {
namespace {

int driveOf(const char* path) {
  char c = path[0];
  if (c == '\0' || path[1] != ':') return -1;
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

// Windows keeps the directory of each drive that is not current in the hidden environment
// variable "=X:", which GetFullPathName and the change to a drive consult; the runtime does
// not always record it, so it is recorded here before the current directory moves away.
void rememberDriveDirectory() {
  char cwd[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(sizeof cwd, cwd);
  if (n == 0 || n >= sizeof cwd || driveOf(cwd) < 0) return;
  char name[] = "=A:";
  name[1] = static_cast<char>('A' + driveOf(cwd));
  SetEnvironmentVariableA(name, cwd);
}

UINT iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::kError:
      return MB_ICONERROR;
    case MessageKind::kWarning:
      return MB_ICONWARNING;
    case MessageKind::kPlain:
      return 0;
    case MessageKind::kNotice:
      return 0;
  }
  return 0;
}

// A client that only executes needs no callback; it asks for no notifications either.
HDDEDATA CALLBACK ddeClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  return nullptr;
}

// The TLS slot of the calling thread's DDEML instance, allocated on first use.
DWORD ddeSlot() {
  static volatile LONG slot = static_cast<LONG>(TLS_OUT_OF_INDEXES);
  if (slot == static_cast<LONG>(TLS_OUT_OF_INDEXES)) {
    DWORD mine = TlsAlloc();
    if (InterlockedCompareExchange(&slot, static_cast<LONG>(mine),
                                   static_cast<LONG>(TLS_OUT_OF_INDEXES)) !=
        static_cast<LONG>(TLS_OUT_OF_INDEXES)) {
      TlsFree(mine);  // another thread was first
    }
  }
  return static_cast<DWORD>(slot);
}

// The calling thread's DDEML instance, made on its first link and kept: an instance serves
// only the thread that made it, and uninitialising it would abandon commands still pending.
// A thread's TLS starts empty, so a new thread never takes over the instance of one that
// ended (thread ids are reused). DDEML calls the instance's callback as long as its windows
// live, after the host has freed the library too: the module is pinned once an instance exists.
DWORD ddeInstance() {
  DWORD slot = ddeSlot();
  if (slot == TLS_OUT_OF_INDEXES) return 0;
  DWORD instance = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(TlsGetValue(slot)));
  if (instance != 0) return instance;
  if (DdeInitializeA(&instance, ddeClientCallback, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS,
                     0) != DMLERR_NO_ERROR) {
    return 0;
  }
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCSTR>(&ddeClientCallback), &self);
  TlsSetValue(slot, reinterpret_cast<void*>(static_cast<UINT_PTR>(instance)));
  return instance;
}

class Win32Platform final : public Platform {
 public:
  std::size_t ProfileString(const char* section, const char* key, const char* def, char* buf,
                            std::size_t size) override {
    if (buf == nullptr || size == 0) return 0;
    DWORD cap = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<DWORD>(size);
    return GetProfileStringA(section, key, def != nullptr ? def : "", buf, cap);
  }

  void ShowMessageBox(const char* text, const char* title, MessageKind kind,
                      MessageOwner owner) override {
    MSGBOXPARAMSA box = {};
    box.cbSize = sizeof box;
    box.hwndOwner = owner == MessageOwner::kActiveWindow ? GetActiveWindow() : nullptr;
    box.lpszText = text;
    box.lpszCaption = title;
    box.dwStyle = MB_OK | iconOf(kind);
    box.dwContextHelpId = messageBoxHelpId(kind);
    MessageBoxIndirectA(&box);
  }

  bool SetCurrentDrive(int drive) override {
    if (drive < 0 || drive >= 26) return false;
    rememberDriveDirectory();
    return _chdrive(drive + 1) == 0;
  }

  bool ChangeDirectory(const char* path) override {
    if (path == nullptr || *path == '\0') return false;
    int drive = driveOf(path);
    if (drive >= 0 && drive + 1 != _getdrive()) {
      // A directory on another drive becomes that drive's directory and the current drive
      // stays, as with the DOS runtimes' chdir and the POSIX backend (msvcrt's _chdir would
      // move to that drive).
      if (!Exists(path, FileKind::kDirectory)) return false;
      char full[MAX_PATH];
      DWORD n = GetFullPathNameA(path, sizeof full, full, nullptr);
      if (n == 0 || n >= sizeof full) return false;
      char name[] = "=A:";
      name[1] = static_cast<char>('A' + drive);
      return SetEnvironmentVariableA(name, full) != 0;
    }
    return _chdir(path) == 0;
  }

  int CurrentDrive() override { return _getdrive() - 1; }

  bool CurrentDirectory(int drive, std::string* path) override {
    if (drive < 0 || drive >= 26 || path == nullptr) return false;
    char buf[MAX_PATH];
    if (_getdcwd(drive + 1, buf, sizeof buf) == nullptr) return false;
    // Spelt as it was entered ("C:\SUITE\BIN" after LocateExe), as the hosts have always got
    // it; the POSIX backend keeps the same spelling.
    *path = buf;
    return true;
  }

  FilePtr OpenFile(const char* path, OpenMode mode) override {
    if (path == nullptr || *path == '\0') return nullptr;
    return openWin32File(path, mode);
  }

  bool RenameOver(const char* from, const char* to, const char* backup) override {
    if (from == nullptr || to == nullptr || *from == '\0' || *to == '\0') return false;
    return replaceWin32File(from, to, backup);
  }

  bool RemoveFile(const char* path) override {
    if (path == nullptr || *path == '\0') return false;
    return DeleteFileA(path) != 0;
  }

  bool Exists(const char* path, FileKind kind) override {
    if (path == nullptr || *path == '\0') return false;
    DWORD attr = GetFileAttributesA(path);
    if (attr == INVALID_FILE_ATTRIBUTES) return false;
    bool directory = (attr & FILE_ATTRIBUTE_DIRECTORY) != 0;
    switch (kind) {
      case FileKind::kAny:
        return true;
      case FileKind::kRegular:
        return !directory;
      case FileKind::kDirectory:
        return directory;
      case FileKind::kOrdinary:
        return !directory && (attr & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
    }
    return false;
  }

  bool SameFile(const char* a, const char* b) override { return sameFileOnWindows(a, b); }

  void UpperCase(char* text, std::size_t n) override {
    if (text != nullptr && n > 0) CharUpperBuffA(text, static_cast<DWORD>(n));
  }
  void LowerCase(char* text, std::size_t n) override {
    if (text != nullptr && n > 0) CharLowerBuffA(text, static_cast<DWORD>(n));
  }

  std::string HostProgramPath() override {
    std::string path(MAX_PATH, '\0');
    for (;;) {
      DWORD n = GetModuleFileNameA(nullptr, &path[0], static_cast<DWORD>(path.size()));
      if (n == 0) return std::string();
      if (n < path.size()) {
        path.resize(n);
        return path;
      }
      path.resize(path.size() * 2);  // cut short: try again with more room
    }
  }

  void ExitProcess(int code) override { std::exit(code); }

  void Sleep(unsigned milliseconds) override { ::Sleep(milliseconds); }

  ReportFormatAnswer RunReportFormatDialog(const ReportFormatTexts& texts,
                                           const ReportFormatState& shown) override {
    return runReportFormatDialogWin32(texts, shown);
  }

  bool RunSubstituteDialog(const SubstituteDialogTexts& texts,
                           const std::vector<std::string>& items,
                           SubstituteDialogEvents& events) override {
    return runSubstituteDialogWin32(texts, items, events);
  }

  bool StartProgram(const char* commandLine, int show) override {
    if (commandLine == nullptr || *commandLine == '\0') return false;
    return WinExec(commandLine, static_cast<UINT>(show)) > 31;
  }

  std::intptr_t ShellStart(const char* verb, const char* file, const char* parameters,
                           const char* directory, int show) override {
    return reinterpret_cast<std::intptr_t>(
        ShellExecuteA(nullptr, verb, file, parameters, directory, show));
  }

  ConversationId DdeOpenConversation(const char* service, const char* topic) override {
    DWORD instance = ddeInstance();
    if (instance == 0) return kNoConversation;
    HSZ s = DdeCreateStringHandleA(instance, service, CP_WINANSI);
    HSZ t = DdeCreateStringHandleA(instance, topic, CP_WINANSI);
    HCONV c = (s != nullptr && t != nullptr) ? DdeConnect(instance, s, t, nullptr) : nullptr;
    if (s != nullptr) DdeFreeStringHandle(instance, s);
    if (t != nullptr) DdeFreeStringHandle(instance, t);
    return reinterpret_cast<ConversationId>(c);
  }

  // Asynchronous: the server carries the command out after the call; the transaction's result
  // arrives through the callback, which does not need it.
  bool DdeExecute(ConversationId conversation, const char* command) override {
    if (conversation == kNoConversation || command == nullptr) return false;
    DWORD result = 0;
    HDDEDATA h = DdeClientTransaction(reinterpret_cast<LPBYTE>(const_cast<char*>(command)),
                                      static_cast<DWORD>(std::strlen(command) + 1),
                                      reinterpret_cast<HCONV>(conversation), nullptr, CF_TEXT,
                                      XTYP_EXECUTE, TIMEOUT_ASYNC, &result);
    return h != nullptr;
  }

  void DdeCloseConversation(ConversationId conversation) override {
    if (conversation != kNoConversation) DdeDisconnect(reinterpret_cast<HCONV>(conversation));
  }
};

}  // namespace

Platform* Platform::Default() {
  static Platform* instance = new Win32Platform;  // never destroyed
  return instance;
}

}  // namespace vesdoc::platform
