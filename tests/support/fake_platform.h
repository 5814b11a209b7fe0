// The test platform: the POSIX backend for files, profile and directories, with what a person
// or another program would do recorded instead of done.
#ifndef VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_
#define VESDOC_TESTS_SUPPORT_FAKE_PLATFORM_H_

#include <string>
#include <vector>

#include "platform/platform.h"

namespace vesdoc::testing {

struct RecordedMessage {
  std::string text;
  std::string title;
  platform::MessageKind kind;
  platform::MessageOwner owner;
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

  std::vector<RecordedMessage> messages;
  std::vector<int> exits;
  std::vector<unsigned> sleeps;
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
