/*
 * Carries conversations over Unix stream sockets. Service and topic give the path, connecting
 * gives a descriptor, and the caller owns that descriptor until it passes it to ddeClose. Nothing
 * is read back, so a successful send says only that the socket took the bytes.
 */
#include "platform/posix_dde.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vesdoc::platform {

std::string ddeSocketPath(const char* service, const char* topic) {
  const char* dir = std::getenv("VESDOC_DDE_DIR");
  std::string folder = (dir != nullptr && *dir != '\0')
                           ? std::string(dir)
                           : "/tmp/vesdoc-dde-" + std::to_string(::getuid());
  return folder + "/" + service + "." + topic;
}

int ddeConnect(const char* service, const char* topic) {
  std::string path = ddeSocketPath(service, topic);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The NUL needs a place too: if sun_path holds 108 bytes, the longest path is 107.
  if (path.size() >= sizeof addr.sun_path) return -1;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int r;
  while ((r = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr)) != 0 &&
         errno == EINTR) {
  }
  if (r != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool ddeSend(int socket, const char* command) {
  const char* p = command;
  std::size_t left = std::strlen(command) + 1;
  while (left > 0) {
    // No SIGPIPE into the host when the listener has gone.
    ssize_t n = ::send(socket, p, left, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // One send may take only part of the command, so the next round continues behind it.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void ddeClose(int socket) { ::close(socket); }

}  // namespace vesdoc::platform
