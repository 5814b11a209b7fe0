// The POSIX backend: Linux development, the tests and the demo host. Its settings come from the
// environment, read at each use, so that a test can point it at a fresh installation.
#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/posix_code_page.h"
#include "platform/posix_dde.h"
#include "platform/posix_dialogs.h"
#include "platform/posix_file.h"
#include "platform/posix_paths.h"
#include "platform/posix_spawn.h"

namespace vesdoc::platform {
namespace {

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v != nullptr && *v != '\0') ? std::string(v) : fallback;
}

std::string homeSetting(const char* name, const char* leaf) {
  const char* home = std::getenv("HOME");
  return envOr(name, std::string(home != nullptr ? home : "") + "/.vesdoc/" + leaf);
}

bool readWholeFile(const std::string& path, std::string* out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out->append(chunk, n);
  std::fclose(f);
  return true;
}

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

bool equalNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x < 0x80 && y < 0x80) {
      if (std::tolower(x) != std::tolower(y)) return false;
    } else if (x != y) {
      return false;
    }
  }
  return true;
}

// Looks key up in a win.ini-form text; sections and keys compare without regard to case. As
// with the system's reader, only the first section of the name counts and in it the first key.
bool findProfileValue(const std::string& text, const char* section, const char* key,
                      std::string* value) {
  bool inSection = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string line = trim(text.substr(pos, eol - pos));
    pos = eol + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      if (inSection) return false;
      std::size_t close = line.find(']');
      inSection =
          close != std::string::npos && equalNoCase(trim(line.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || !equalNoCase(trim(line.substr(0, eq)), key)) continue;
    std::string v = trim(line.substr(eq + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
      v = v.substr(1, v.size() - 2);
    }
    *value = v;
    return true;
  }
  return false;
}

const char* kindWord(MessageKind kind) {
  switch (kind) {
    case MessageKind::kError:
      return "error";
    case MessageKind::kWarning:
      return "warning";
    case MessageKind::kPlain:
      return "plain";
    case MessageKind::kNotice:
      return "notice";
  }
  return "plain";
}

class PosixPlatform final : public Platform {
 public:
  std::size_t ProfileString(const char* section, const char* key, const char* def, char* buf,
                            std::size_t size) override {
    if (buf == nullptr || size == 0) return 0;
    std::string text, value;
    if (!(readWholeFile(homeSetting("VESDOC_PROFILE", "win.ini"), &text) &&
          findProfileValue(text, section, key, &value))) {
      value = def != nullptr ? def : "";
    }
    std::size_t n = value.size() < size - 1 ? value.size() : size - 1;
    std::memcpy(buf, value.data(), n);
    buf[n] = '\0';
    return n;
  }

  void ShowMessageBox(const char* text, const char* title, MessageKind kind,
                      MessageOwner) override {
    const char* log = std::getenv("VESDOC_MESSAGE_LOG");
    if (log != nullptr && *log != '\0') {
      if (std::FILE* f = std::fopen(log, "ab")) {
        std::fprintf(f, "%s\x1f%s\x1f%s\x1e", kindWord(kind), title, text);
        std::fclose(f);
      }
    }
    std::string line = "[" + gbkToUtf8(title) + "] " + gbkToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }

  bool SetCurrentDrive(int drive) override { return paths_.SetCurrentDrive(drive); }
  bool ChangeDirectory(const char* path) override { return paths_.ChangeDirectory(path); }
  int CurrentDrive() override { return paths_.CurrentDrive(); }
  bool CurrentDirectory(int drive, std::string* path) override {
    return paths_.windowsDirectory(drive, path);
  }

  FilePtr OpenFile(const char* path, OpenMode mode) override {
    if (path == nullptr || *path == '\0') return nullptr;
    return adoptNativeFile(paths_.open(path, nativeOpenFlags(mode), 0666));
  }

  bool RenameOver(const char* from, const char* to, const char* backup) override {
    if (from == nullptr || to == nullptr || *from == '\0' || *to == '\0') return false;
    const std::string keep = backup != nullptr ? paths_.resolve(backup) : std::string();
    return replaceNativeFile(paths_.resolve(from), paths_.resolve(to), keep);
  }

  bool RemoveFile(const char* path) override {
    if (path == nullptr || *path == '\0') return false;
    std::string native = paths_.resolve(path);
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(native.c_str()) == 0;
  }

  bool Exists(const char* path, FileKind kind) override {
    if (path == nullptr || *path == '\0') return false;
    struct stat st;
    if (::stat(paths_.resolve(path).c_str(), &st) != 0) return false;
    switch (kind) {
      case FileKind::kAny:
        return true;
      case FileKind::kRegular:
      case FileKind::kOrdinary:
        return S_ISREG(st.st_mode);
      case FileKind::kDirectory:
        return S_ISDIR(st.st_mode);
    }
    return false;
  }

  bool SameFile(const char* a, const char* b) override {
    if (a == nullptr || b == nullptr || *a == '\0' || *b == '\0') return false;
    struct stat sa, sb;
    return ::stat(paths_.resolve(a).c_str(), &sa) == 0 &&
           ::stat(paths_.resolve(b).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
  }

  void UpperCase(char* text, std::size_t n) override { foldCase(text, n, true); }
  void LowerCase(char* text, std::size_t n) override { foldCase(text, n, false); }

  std::string HostProgramPath() override {
    const char* set = std::getenv("VESDOC_HOST_PROGRAM");
    if (set != nullptr && *set != '\0') return set;
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string();
    // In Windows form when a drive holds it, so that names made from it (the auxiliary program
    // beside it) resolve; else the native path, which then reaches nothing once a drive is current.
    std::string native(buf, n), windows;
    return paths_.windowsPathOf(native, &windows) ? windows : native;
  }

  void ExitProcess(int code) override { std::exit(code); }

  ReportFormatAnswer RunReportFormatDialog(const ReportFormatTexts& texts,
                                           const ReportFormatState& shown) override {
    return runReportFormatDialog(texts, shown);
  }

  bool RunSubstituteDialog(const SubstituteDialogTexts& texts,
                           const std::vector<std::string>& items,
                           SubstituteDialogEvents& events) override {
    return runSubstituteDialog(texts, items, events);
  }

  void Sleep(unsigned milliseconds) override {
    struct timespec ts;
    ts.tv_sec = milliseconds / 1000;
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
  }

  // The show command has no meaning here.
  bool StartProgram(const char* commandLine, int) override {
    if (commandLine == nullptr) return false;
    std::vector<std::string> words = splitCommandLine(commandLine);
    if (words.empty()) return false;
    std::string program = programFile(words[0]);
    if (program.empty()) return false;
    words[0] = program;
    return spawnDetached(program, words);
  }

  // The only document started through the shell is the word processor: the request runs the
  // program VESDOC_WORDPROCESSOR (a native path, or a name looked up on PATH) with the
  // parameters; unset, it fails as for a missing program. verb, file, directory and the show
  // command have no meaning here.
  std::intptr_t ShellStart(const char*, const char*, const char* parameters, const char*,
                           int) override {
    constexpr std::intptr_t kStarted = 42;
    constexpr std::intptr_t kFileNotFound = 2;  // SE_ERR_FNF
    const char* set = std::getenv("VESDOC_WORDPROCESSOR");
    if (set == nullptr || *set == '\0') return kFileNotFound;
    std::string name = set;
    std::string program =
        name.find('/') == std::string::npos ? findOnPath(name) : executableAt(name);
    if (program.empty()) return kFileNotFound;
    std::vector<std::string> words{program};
    if (parameters != nullptr) {
      for (std::string& w : splitCommandLine(parameters)) words.push_back(std::move(w));
    }
    return spawnDetached(program, words) ? kStarted : kFileNotFound;
  }

  // A conversation is its socket + 1, so that 0 stays "none".
  ConversationId DdeOpenConversation(const char* service, const char* topic) override {
    int fd = ddeConnect(service, topic);
    return fd < 0 ? kNoConversation : static_cast<ConversationId>(fd) + 1;
  }
  bool DdeExecute(ConversationId conversation, const char* command) override {
    if (conversation == kNoConversation) return false;
    return ddeSend(static_cast<int>(conversation - 1), command);
  }
  void DdeCloseConversation(ConversationId conversation) override {
    if (conversation != kNoConversation) ddeClose(static_cast<int>(conversation - 1));
  }

 private:
  static void foldCase(char* text, std::size_t n, bool upper) {
    for (std::size_t i = 0; i < n;) i += foldCharacter(text + i, n - i, upper);
  }

  // A bare name is looked up on PATH; anything with a drive or a separator is a Windows path,
  // whose name with and without ".exe" is matched without regard to case.
  std::string programFile(const std::string& name) {
    if (name.find_first_of("\\/:") == std::string::npos) return findOnPath(name);
    std::string found = executableAt(paths_.resolve(name.c_str()));
    if (found.empty()) found = executableAt(paths_.resolve(otherExeName(name).c_str()));
    return found;
  }

  PosixPaths paths_;
};

}  // namespace

Platform* Platform::Default() {
  static Platform* instance = new PosixPlatform;  // never destroyed
  return instance;
}

}  // namespace vesdoc::platform
