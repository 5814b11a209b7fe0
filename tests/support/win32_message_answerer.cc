/*
 * Answers the process's own message boxes from a background thread, so that a test does not hang
 * on them. The thread scans the top-level windows every few milliseconds until the destructor
 * signals the stop event. For each new box it appends a record to the log file and then presses
 * OK.
 */
#ifdef _WIN32
#include "support/win32_message_answerer.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "platform/win32_message_box.h"

namespace vesdoc::testing {
namespace {

constexpr int kMessageTextId = 0xFFFF;  // the static control of a message box's text
constexpr char kAnsweredProperty[] = "vesdoc.answered";
constexpr DWORD kPollMilliseconds = 5;

const char* kindWord(DWORD helpId) {
  static const char* const kWords[] = {"error", "warning", "plain", "notice"};
  // The subtraction is unsigned, so an id below the base wraps to a huge number and gives
  // "unknown"; base + 1 gives "warning".
  DWORD kind = helpId - platform::kMessageBoxHelpIdBase;
  return kind < 4 ? kWords[kind] : "unknown";
}

std::string windowText(HWND h) {
  int n = GetWindowTextLengthA(h);
  std::string text(n + 1, '\0');
  n = GetWindowTextA(h, &text[0], n + 1);
  text.resize(n > 0 ? n : 0);
  return text;
}

BOOL CALLBACK visitWindow(HWND h, LPARAM self) {
  DWORD pid = 0;
  GetWindowThreadProcessId(h, &pid);
  if (pid != GetCurrentProcessId() || !IsWindowVisible(h)) return TRUE;
  char cls[16];
  if (GetClassNameA(h, cls, sizeof cls) == 0 || std::strcmp(cls, "#32770") != 0) return TRUE;
  HWND text = GetDlgItem(h, kMessageTextId);
  HWND ok = GetDlgItem(h, IDOK);
  if (text == nullptr || ok == nullptr || GetPropA(h, kAnsweredProperty) != nullptr) return TRUE;
  // Marked before OK is posted, since the box may still be open at the next scan and would
  // otherwise be logged twice.
  SetPropA(h, kAnsweredProperty, reinterpret_cast<HANDLE>(1));
  std::string record = std::string(kindWord(GetWindowContextHelpId(h))) + "\x1f" + windowText(h) +
                       "\x1f" + windowText(text) + "\x1e";
  auto* log = reinterpret_cast<const std::string*>(self);
  // The log is closed before OK is posted, so the record is on file by the time the box returns to
  // its caller.
  if (std::FILE* f = std::fopen(log->c_str(), "ab")) {
    std::fwrite(record.data(), 1, record.size(), f);
    std::fclose(f);
  }
  PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  return TRUE;
}

DWORD WINAPI watch(void* self) {
  auto* answerer = static_cast<MessageBoxAnswerer*>(self);
  answerer->watchUntilStopped();
  return 0;
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(std::string logPath) : logPath_(std::move(logPath)) {
  // The event must exist before the thread starts, because the thread waits on it at once.
  stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, watch, this, 0, nullptr);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
  SetEvent(stop_);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  CloseHandle(stop_);
}

void MessageBoxAnswerer::watchUntilStopped() {
  // The wait is also the pause between scans: a timeout means scan again, and a signalled event
  // ends the loop.
  while (WaitForSingleObject(stop_, kPollMilliseconds) == WAIT_TIMEOUT) {
    EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&logPath_));
  }
}

}  // namespace vesdoc::testing
#endif  // _WIN32
