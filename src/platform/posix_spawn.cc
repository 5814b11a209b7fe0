/*
 * Splits a Windows command line into words, finds the executable a name stands for and starts it
 * detached. Callers split first, look up the first word with executableAt or findOnPath, then pass
 * the path and the words to spawnDetached. A lookup that finds nothing returns an empty string, to
 * be checked before spawning. Nothing is kept between calls.
 */
#include "platform/posix_spawn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vesdoc::platform {
namespace {

bool isExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool endsWithExe(const std::string& s) {
  if (s.size() < 4) return false;
  std::string tail = s.substr(s.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".exe";
}

}  // namespace

std::vector<std::string> splitCommandLine(const char* commandLine) {
  std::vector<std::string> words;
  const char* p = commandLine;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') break;
    std::string word;
    bool quoted = false;
    while (*p != '\0' && (quoted || (*p != ' ' && *p != '\t'))) {
      if (*p == '\\') {
        std::size_t run = 0;
        while (*p == '\\') {
          ++run;
          ++p;
        }
        // Before a quote, each pair of backslashes gives one, and an odd one left over makes the
        // quote literal: three and a quote give \". After an even run the quote stays for the next
        // pass, which toggles grouping. Any other run is kept whole, so C:\A\B survives.
        if (*p == '"') {
          word.append(run / 2, '\\');
          if (run % 2 == 1) {
            word += '"';
            ++p;
          }
        } else {
          word.append(run, '\\');
        }
      } else if (*p == '"') {
        quoted = !quoted;
        ++p;
      } else {
        word += *p++;
      }
    }
    // Pushed even when empty, so "" counts as a word; an unclosed quote runs to the end of the
    // line.
    words.push_back(word);
  }
  return words;
}

std::string otherExeName(const std::string& name) {
  return endsWithExe(name) ? name.substr(0, name.size() - 4) : name + ".exe";
}

std::string executableAt(const std::string& nativePath) {
  if (isExecutableFile(nativePath)) return nativePath;
  std::string other = otherExeName(nativePath);
  return isExecutableFile(other) ? other : std::string();
}

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t pos = 0;
  while (pos <= dirs.size()) {
    std::size_t colon = dirs.find(':', pos);
    if (colon == std::string::npos) colon = dirs.size();
    std::string dir = dirs.substr(pos, colon - pos);
    // An empty PATH entry means the current directory; the <= above lets a trailing colon produce
    // one too.
    if (dir.empty()) dir = ".";
    std::string found = executableAt(dir + "/" + name);
    if (!found.empty()) return found;
    pos = colon + 1;
  }
  return std::string();
}

bool spawnDetached(const std::string& program, const std::vector<std::string>& args) {
  // Everything the children need is prepared before fork: after it they only call
  // async-signal-safe functions.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  if (argv.empty()) argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);

  // The grandchild reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t middle = ::fork();
  if (middle < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (middle == 0) {
    ::close(report[0]);
    ::setsid();
    // The second fork orphans the program: the middle process exits at once and is reaped below,
    // so the system adopts the grandchild.
    pid_t child = ::fork();
    if (child == 0) {
      ::execv(program.c_str(), argv.data());
      int err = errno;
      ssize_t ignored = ::write(report[1], &err, sizeof err);
      (void)ignored;
      ::_exit(127);
    }
    if (child < 0) {
      int err = errno;
      ssize_t ignored = ::write(report[1], &err, sizeof err);
      (void)ignored;
    }
    ::_exit(0);
  }
  ::close(report[1]);
  int status;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  // End of file with no bytes means exec closed the last write end; an errno in the pipe means
  // fork or exec failed. The parent must close its own write end first, or the read would never
  // end.
  return n == 0;
}

}  // namespace vesdoc::platform
