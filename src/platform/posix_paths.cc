#include "platform/posix_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/posix_code_page.h"

namespace vesdoc::platform {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

int driveOf(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

// Case-insensitive comparison as Windows file names have it: the letters that upper-casing in
// the code page changes (the single-byte ones and double-byte ones such as full-width Latin)
// fold, other characters compare exactly.
bool sameName(const char* a, const char* b) {
  for (;;) {
    if (*a == '\0' || *b == '\0') return *a == *b;
    char x[2] = {a[0], a[1]}, y[2] = {b[0], b[1]};
    const std::size_t nx = foldCharacter(x, x[1] == '\0' ? 1 : 2, true);
    const std::size_t ny = foldCharacter(y, y[1] == '\0' ? 1 : 2, true);
    if (nx != ny || x[0] != y[0] || (nx == 2 && x[1] != y[1])) return false;
    a += nx;
    b += ny;
  }
}

std::string currentNativeDirectory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string join(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

// The real path, symbolic links resolved; empty when it does not exist.
std::string realPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return std::string();
  std::string out = real;
  std::free(real);
  return out;
}

// Replaces name by the entry of dir that matches it; false when there is none.
bool matchEntry(const std::string& dir, std::string* name) {
  struct stat st;
  if (::lstat(join(dir, *name).c_str(), &st) == 0) return true;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return false;
  bool found = false;
  while (struct dirent* e = ::readdir(d)) {
    if (sameName(e->d_name, name->c_str())) {
      *name = e->d_name;
      found = true;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string PosixPaths::driveRoot(int drive) {
  const char* set = std::getenv("VESDOC_DRIVES");
  std::string dir;
  if (set != nullptr && *set != '\0') {
    dir = set;
  } else {
    const char* home = std::getenv("HOME");
    dir = std::string(home != nullptr ? home : "") + "/.vesdoc/drives";
  }
  return join(dir, std::string(1, static_cast<char>('a' + drive)));
}

std::string PosixPaths::driveDirectory(int drive) {
  if (drive == currentDrive_) return currentNativeDirectory();
  return driveDirectory_[drive].empty() ? driveRoot(drive) : driveDirectory_[drive];
}

std::string PosixPaths::resolve(const char* path) {
  std::string base;
  std::string root;  // the native root of the drive the path lies on; empty: none
  const char* rest = path;
  int drive = driveOf(path[0]);
  if (drive >= 0 && path[1] == ':') {
    rest = path + 2;
    root = driveRoot(drive);
    base = isSeparator(*rest) ? root : driveDirectory(drive);
  } else if (isSeparator(path[0]) && currentDrive_ >= 0) {
    root = driveRoot(currentDrive_);
    base = root;
  } else if (isSeparator(path[0])) {
    base = "/";  // no drive yet: a native absolute path
  } else if (currentDrive_ >= 0) {
    root = driveRoot(currentDrive_);
  }
  // base empty: relative to the process's directory.
  bool matching = true;
  int entered = 0;  // names of the path itself that a ".." may still leave
  while (*rest != '\0') {
    while (isSeparator(*rest)) ++rest;
    const char* end = rest;
    while (*end != '\0' && !isSeparator(*end)) ++end;
    if (end == rest) break;
    std::string name(rest, end);
    if (name == "..") {
      // As on Windows, ".." at the root of a drive stays there.
      if (entered > 0) {
        --entered;
      } else if (!root.empty()) {
        std::string realRoot = realPath(root);
        if (!realRoot.empty() && realPath(base.empty() ? "." : base) == realRoot) {
          rest = end;
          continue;
        }
      }
      base = join(base, name);
    } else if (name == ".") {
      base = join(base, name);
    } else {
      ++entered;
      // Below a name that does not exist nothing can match.
      if (matching) matching = matchEntry(base, &name);
      base = join(base, name);
    }
    rest = end;
  }
  if (base.empty()) base = ".";
  return base;
}

namespace {

// The Windows form of real directory dir on drive whose root is real directory root.
bool belowRoot(const std::string& root, const std::string& dir, int drive, std::string* path) {
  if (root.empty() || dir.empty()) return false;
  std::string rest;
  if (dir != root) {
    std::string prefix = root == "/" ? root : root + "/";
    if (dir.compare(0, prefix.size(), prefix) != 0) return false;
    rest = dir.substr(prefix.size());
  }
  for (char& c : rest) {
    if (c == '/') c = '\\';
  }
  *path = std::string(1, static_cast<char>('A' + drive)) + ":\\" + rest;
  return true;
}

}  // namespace

int PosixPaths::CurrentDrive() {
  if (currentDrive_ >= 0) return currentDrive_;
  std::string cwd = realPath(currentNativeDirectory());
  std::string ignored;
  for (int drive = 0; drive < 26; ++drive) {
    if (belowRoot(realPath(driveRoot(drive)), cwd, drive, &ignored)) return drive;
  }
  return 2;
}

bool PosixPaths::windowsPathOf(const std::string& native, std::string* path) {
  std::string real = realPath(native);
  for (int drive = 0; drive < 26; ++drive) {
    if (belowRoot(realPath(driveRoot(drive)), real, drive, path)) return true;
  }
  return false;
}

bool PosixPaths::windowsDirectory(int drive, std::string* path) {
  if (drive < 0 || drive >= 26) return false;
  std::string dir =
      realPath(drive == CurrentDrive() ? currentNativeDirectory() : driveDirectory(drive));
  // Spelt as it was entered, as Windows keeps it, while it still names the directory we are in.
  const std::string& given = givenDirectory_[drive];
  if (!given.empty() && !dir.empty() && realPath(resolve(given.c_str())) == dir) {
    *path = given;
    return true;
  }
  return belowRoot(realPath(driveRoot(drive)), dir, drive, path);
}

std::string PosixPaths::absoluteWindowsPath(const char* path, int* drive) {
  std::string base;
  const char* rest = path;
  int d = driveOf(path[0]);
  if (d >= 0 && path[1] == ':') {
    rest = path + 2;
  } else {
    d = CurrentDrive();
  }
  if (!isSeparator(*rest) && !windowsDirectory(d, &base)) base.clear();
  // The components of the base (after "X:\") and then of the path, "." and ".." folded.
  std::vector<std::string> parts;
  auto add = [&parts](const char* p) {
    while (*p != '\0') {
      while (isSeparator(*p)) ++p;
      const char* end = p;
      while (*end != '\0' && !isSeparator(*end)) ++end;
      std::string name(p, end);
      if (name == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!name.empty() && name != ".") {
        parts.push_back(name);
      }
      p = end;
    }
  };
  if (base.size() > 3) add(base.c_str() + 3);
  add(rest);
  std::string out = std::string(1, static_cast<char>('A' + d)) + ":\\";
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "\\" : "") + parts[i];
  *drive = d;
  return out;
}

bool PosixPaths::SetCurrentDrive(int drive) {
  if (drive < 0 || drive >= 26) return false;
  struct stat st;
  std::string root = driveRoot(drive);
  if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (drive == currentDrive_) return true;
  if (currentDrive_ >= 0) driveDirectory_[currentDrive_] = currentNativeDirectory();
  std::string dir = driveDirectory_[drive].empty() ? root : driveDirectory_[drive];
  if (::chdir(dir.c_str()) != 0 && ::chdir(root.c_str()) != 0) return false;
  currentDrive_ = drive;
  return true;
}

bool PosixPaths::ChangeDirectory(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  int drive = driveOf(path[0]);
  std::string native = resolve(path);
  struct stat st;
  if (::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  int givenDrive;
  std::string given = absoluteWindowsPath(path, &givenDrive);
  if (drive >= 0 && path[1] == ':' && drive != currentDrive_) {
    // _chdir to another drive sets that drive's directory only.
    driveDirectory_[drive] = native;
    givenDirectory_[drive] = given;
    return true;
  }
  if (::chdir(native.c_str()) != 0) return false;
  givenDirectory_[givenDrive] = given;
  return true;
}

}  // namespace vesdoc::platform
