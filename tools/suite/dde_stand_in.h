// A stand-in for the word processor's DDE server: it answers conversations with service and
// topic and collects the commands executed in them. POSIX: it listens on the backend's socket
// without a thread of its own (connections wait in the listen queue and their commands in the
// socket buffers until commands() picks them up). Win32: a DDEML server on a thread of its own
// (several may run at once); commands() takes the calling thread's messages until the commands
// have arrived.
#ifndef VESDOC_TOOLS_SUITE_DDE_STAND_IN_H_
#define VESDOC_TOOLS_SUITE_DDE_STAND_IN_H_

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

  // False when it could not start listening.
  bool available() const;
  // Every command received so far, in order, without its NUL.
  std::vector<std::string> commands();
  // How many conversations have connected so far.
  int conversations();
  // Ends every conversation from the server's side, as a word processor that quits.
  void endConversations();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TOOLS_SUITE_DDE_STAND_IN_H_
