// The user in front of the Win32 backend's message boxes: while it lives, every message box of
// the process is logged in the form of the POSIX backend's message log (kind, 0x1F, title,
// 0x1F, text, 0x1E) and then closed with its OK button.
#ifndef VESDOC_TESTS_SUPPORT_WIN32_MESSAGE_ANSWERER_H_
#define VESDOC_TESTS_SUPPORT_WIN32_MESSAGE_ANSWERER_H_
#ifdef _WIN32

#include <string>

namespace vesdoc::testing {

class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(std::string logPath);
  ~MessageBoxAnswerer();
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  // The watching thread: logs and closes message boxes until the answerer is destroyed.
  void watchUntilStopped();

 private:
  std::string logPath_;
  void* stop_;    // event
  void* thread_;  // the watching thread
};

}  // namespace vesdoc::testing

#endif  // _WIN32
#endif  // VESDOC_TESTS_SUPPORT_WIN32_MESSAGE_ANSWERER_H_
