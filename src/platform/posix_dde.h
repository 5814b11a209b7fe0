// The DDE stand-in of the POSIX backend: a conversation with service S and topic T is a
// connection to the Unix stream socket "S.T" in the folder VESDOC_DDE_DIR (default
// /tmp/vesdoc-dde-<uid>); an execute transaction writes the command and its NUL, and is accepted
// when written whole. Whoever listens there plays the word processor.
#ifndef VESDOC_PLATFORM_POSIX_DDE_H_
#define VESDOC_PLATFORM_POSIX_DDE_H_

#include <string>

namespace vesdoc::platform {

// The socket of a conversation with service and topic.
std::string ddeSocketPath(const char* service, const char* topic);

// A connected socket, or -1 when nobody listens (or the path is too long for a socket).
int ddeConnect(const char* service, const char* topic);
bool ddeSend(int socket, const char* command);
void ddeClose(int socket);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_DDE_H_
