// A stand-in for the word processor's DDE server, for the POSIX backend: it listens on the
// socket that a conversation with service and topic connects to and collects the commands
// written to it. No thread: connections wait in the listen queue and their commands in the
// socket buffers until commands() picks them up.
#ifndef VESDOC_TESTS_SUPPORT_DDE_STAND_IN_H_
#define VESDOC_TESTS_SUPPORT_DDE_STAND_IN_H_

#include <memory>
#include <string>
#include <vector>

namespace vesdoc::testing {

class DdeStandIn {
 public:
  // Listens in the native folder (Installation::ddeFolder()).
  DdeStandIn(const std::string& folder, const std::string& service, const std::string& topic);
  ~DdeStandIn();
  DdeStandIn(const DdeStandIn&) = delete;
  DdeStandIn& operator=(const DdeStandIn&) = delete;

  // False where the build has no stand-in (the Win32 backend talks to a real DDE server).
  bool available() const;
  // Every command received so far, in order, without its NUL.
  std::vector<std::string> commands();
  // How many conversations have connected so far.
  int conversations();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_DDE_STAND_IN_H_
