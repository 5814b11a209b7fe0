#include "suite/dde_stand_in.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <ddeml.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace vesdoc::testing {

#ifdef _WIN32

// A DDEML server on a thread of its own with its own message loop, as the word processor
// would be in its own process. The client's execute transactions are asynchronous: they reach
// the server while the client's thread takes its messages, which commands() does.
struct DdeStandIn::State {
  std::string service, topic;
  HANDLE thread = nullptr;
  DWORD threadId = 0;
  HANDLE ready = nullptr;
  bool listening = false;
  CRITICAL_SECTION lock;
  std::vector<std::string> received;
  int connected = 0;
  std::vector<HCONV> open;  // the server thread's alone
  DWORD instance = 0;
  HSZ topicHandle = nullptr;

  // The callback has no argument of its own: each server thread keeps its state here.
  static thread_local State* current;

  static HDDEDATA CALLBACK callback(UINT type, UINT, HCONV conversation, HSZ topic, HSZ,
                                    HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    State* s = current;
    switch (type) {
      case XTYP_CONNECT:
        return reinterpret_cast<HDDEDATA>(
            static_cast<ULONG_PTR>(DdeCmpStringHandles(topic, s->topicHandle) == 0));
      case XTYP_CONNECT_CONFIRM:
        s->open.push_back(conversation);
        EnterCriticalSection(&s->lock);
        ++s->connected;
        LeaveCriticalSection(&s->lock);
        return nullptr;
      case XTYP_EXECUTE: {
        DWORD n = DdeGetData(data, nullptr, 0, 0);
        std::string text(n, '\0');
        if (n > 0) DdeGetData(data, reinterpret_cast<LPBYTE>(&text[0]), n, 0);
        if (!text.empty() && text.back() == '\0') text.pop_back();
        EnterCriticalSection(&s->lock);
        s->received.push_back(text);
        LeaveCriticalSection(&s->lock);
        return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(DDE_FACK));
      }
      default:
        return nullptr;
    }
  }

  static DWORD WINAPI run(void* arg) {
    State* s = static_cast<State*>(arg);
    current = s;
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
    HSZ service = nullptr;
    if (DdeInitializeA(&s->instance, callback, APPCLASS_STANDARD, 0) == DMLERR_NO_ERROR) {
      service = DdeCreateStringHandleA(s->instance, s->service.c_str(), CP_WINANSI);
      s->topicHandle = DdeCreateStringHandleA(s->instance, s->topic.c_str(), CP_WINANSI);
      s->listening = service != nullptr && s->topicHandle != nullptr &&
                     DdeNameService(s->instance, service, nullptr, DNS_REGISTER) != nullptr;
    }
    SetEvent(s->ready);
    while (s->listening && GetMessageA(&msg, nullptr, 0, 0) > 0) {
      if (msg.hwnd == nullptr && msg.message == kEndConversations) {
        for (HCONV c : s->open) DdeDisconnect(c);
        s->open.clear();
        continue;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (s->instance != 0) {
      if (service != nullptr) DdeNameService(s->instance, service, nullptr, DNS_UNREGISTER);
      DdeUninitialize(s->instance);
    }
    return 0;
  }

  static constexpr UINT kEndConversations = WM_APP + 1;

  // Takes the calling thread's messages until nothing new has arrived for a while.
  void settle() {
    std::size_t seen = static_cast<std::size_t>(-1);
    DWORD quietSince = GetTickCount();
    for (DWORD start = GetTickCount(); GetTickCount() - start < 5000;) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      EnterCriticalSection(&lock);
      std::size_t now = received.size() + static_cast<std::size_t>(connected);
      LeaveCriticalSection(&lock);
      if (now != seen) {
        seen = now;
        quietSince = GetTickCount();
      } else if (GetTickCount() - quietSince > 300) {
        break;
      }
      Sleep(10);
    }
  }
};

thread_local DdeStandIn::State* DdeStandIn::State::current = nullptr;

DdeStandIn::DdeStandIn(const std::string&, const std::string& service, const std::string& topic)
    : state_(new State) {
  InitializeCriticalSection(&state_->lock);
  state_->service = service;
  state_->topic = topic;
  state_->ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  state_->thread = CreateThread(nullptr, 0, State::run, state_.get(), 0, &state_->threadId);
  if (state_->thread == nullptr) return;
  // The registration is sent to every DDE client, those of this thread too: take its messages.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 10000;) {
    DWORD r = MsgWaitForMultipleObjects(1, &state_->ready, FALSE, 10000, QS_ALLINPUT);
    if (r != WAIT_OBJECT_0 + 1) break;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

DdeStandIn::~DdeStandIn() {
  if (state_->thread != nullptr) {
    PostThreadMessageA(state_->threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(state_->thread, 10000);
    CloseHandle(state_->thread);
  }
  if (state_->ready != nullptr) CloseHandle(state_->ready);
  DeleteCriticalSection(&state_->lock);
}

bool DdeStandIn::available() const { return state_->listening; }

std::vector<std::string> DdeStandIn::commands() {
  state_->settle();
  EnterCriticalSection(&state_->lock);
  std::vector<std::string> out = state_->received;
  LeaveCriticalSection(&state_->lock);
  return out;
}

int DdeStandIn::conversations() {
  state_->settle();
  EnterCriticalSection(&state_->lock);
  int n = state_->connected;
  LeaveCriticalSection(&state_->lock);
  return n;
}

void DdeStandIn::endConversations() {
  if (state_->thread != nullptr) {
    PostThreadMessageA(state_->threadId, State::kEndConversations, 0, 0);
  }
}

#else

struct DdeStandIn::State {
  int listener = -1;
  std::string path;
  std::vector<int> connections;
  std::string received;  // every byte so far, commands ended by NUL
  int accepted = 0;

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

void DdeStandIn::endConversations() {
  state_->poll();
  for (int fd : state_->connections) ::close(fd);
  state_->connections.clear();
}

#endif

}  // namespace vesdoc::testing
