/*
 * Collects commands sent over a local stream socket without a thread of its own. The constructor
 * binds the socket file and listens; commands() and conversations() first poll for what has
 * arrived since, then answer from the shared state. On Windows the members do nothing and
 * available() is false.
 */
#include "support/dde_stand_in.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace vesdoc::testing {

#ifdef _WIN32

struct DdeStandIn::State {};
DdeStandIn::DdeStandIn(const std::string&, const std::string&, const std::string&) {}
DdeStandIn::~DdeStandIn() = default;
bool DdeStandIn::available() const { return false; }
std::vector<std::string> DdeStandIn::commands() { return {}; }
int DdeStandIn::conversations() { return 0; }

#else

struct DdeStandIn::State {
  int listener = -1;
  std::string path;
  std::vector<int> connections;
  std::string received;  // every byte so far, commands ended by NUL
  int accepted = 0;

  // Neither loop waits: listener and connections are non-blocking, so accept4 and read return once
  // nothing is pending. Accepting comes first, so a client that connected and wrote before the
  // call is picked up in one go.
  void poll() {
    for (;;) {
      int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) break;
      connections.push_back(fd);
      ++accepted;
    }
    char buf[4096];
    for (int fd : connections) {
      ssize_t n;
      while ((n = ::read(fd, buf, sizeof buf)) > 0) received.append(buf, n);
    }
  }
};

DdeStandIn::DdeStandIn(const std::string& folder, const std::string& service,
                       const std::string& topic)
    : state_(new State) {
  state_->path = folder + "/" + service + "." + topic;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The path must fit together with its NUL; on this and the later early returns listener stays
  // -1.
  if (state_->path.size() >= sizeof addr.sun_path) return;
  std::memcpy(addr.sun_path, state_->path.c_str(), state_->path.size() + 1);
  ::unlink(state_->path.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return;
  }
  state_->listener = fd;
}

DdeStandIn::~DdeStandIn() {
  for (int fd : state_->connections) ::close(fd);
  if (state_->listener >= 0) {
    ::close(state_->listener);
    ::unlink(state_->path.c_str());
  }
}

bool DdeStandIn::available() const { return state_->listener >= 0; }

std::vector<std::string> DdeStandIn::commands() {
  state_->poll();
  std::vector<std::string> out;
  std::size_t pos = 0, nul;
  // Bytes after the last NUL are an unfinished command and wait for a later call. Nothing is taken
  // out of received, so each call lists the commands from the first one again.
  while ((nul = state_->received.find('\0', pos)) != std::string::npos) {
    out.push_back(state_->received.substr(pos, nul - pos));
    pos = nul + 1;
  }
  return out;
}

int DdeStandIn::conversations() {
  state_->poll();
  return state_->accepted;
}

#endif

}  // namespace vesdoc::testing
