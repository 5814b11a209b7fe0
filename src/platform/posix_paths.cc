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

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

int DriveOf(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

// Case-insensitive comparison as Windows file names have it: single-byte letters fold, the
// bytes of a double-byte character compare exactly.
bool SameName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = *a, y = *b;
    if (x == 0 || y == 0) return x == y;
    if (isLeadByte(x)) {
      if (x != y || a[1] != b[1]) return false;
      if (a[1] == 0) return true;
      ++a;
      ++b;
      continue;
    }
    if (x >= 'A' && x <= 'Z') x = x - 'A' + 'a';
    if (y >= 'A' && y <= 'Z') y = y - 'A' + 'a';
    if (x != y) return false;
  }
}

std::string CurrentNativeDirectory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string Join(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

// The real path, symbolic links resolved; empty when it does not exist.
std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return std::string();
  std::string out = real;
  std::free(real);
  return out;
}

// Replaces name by the entry of dir that matches it; false when there is none.
bool MatchEntry(const std::string& dir, std::string* name) {
  struct stat st;
  if (::lstat(Join(dir, *name).c_str(), &st) == 0) return true;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return false;
  bool found = false;
  while (struct dirent* e = ::readdir(d)) {
    if (SameName(e->d_name, name->c_str())) {
      *name = e->d_name;
      found = true;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string PosixPaths::DriveRoot(int drive) {
  const char* set = std::getenv("VESDOC_DRIVES");
  std::string dir;
  if (set != nullptr && *set != '\0') {
    dir = set;
  } else {
    const char* home = std::getenv("HOME");
    dir = std::string(home != nullptr ? home : "") + "/.vesdoc/drives";
  }
  return Join(dir, std::string(1, static_cast<char>('a' + drive)));
}

std::string PosixPaths::DriveDirectory(int drive) {
  if (drive == currentDrive_) return CurrentNativeDirectory();
  return driveDirectory_[drive].empty() ? DriveRoot(drive) : driveDirectory_[drive];
}

std::string PosixPaths::Resolve(const char* path) {
  std::string base;
  std::string root;  // the native root of the drive the path lies on; empty: none
  const char* rest = path;
  int drive = DriveOf(path[0]);
  if (drive >= 0 && path[1] == ':') {
    rest = path + 2;
    root = DriveRoot(drive);
    base = IsSeparator(*rest) ? root : DriveDirectory(drive);
  } else if (IsSeparator(path[0]) && currentDrive_ >= 0) {
    root = DriveRoot(currentDrive_);
    base = root;
  } else if (IsSeparator(path[0])) {
    base = "/";  // no drive yet: a native absolute path
  } else if (currentDrive_ >= 0) {
    root = DriveRoot(currentDrive_);
  }
  // base empty: relative to the process's directory.
  bool matching = true;
  int entered = 0;  // names of the path itself that a ".." may still leave
  while (*rest != '\0') {
    while (IsSeparator(*rest)) ++rest;
    const char* end = rest;
    while (*end != '\0' && !IsSeparator(*end)) ++end;
    if (end == rest) break;
    std::string name(rest, end);
    if (name == "..") {
      // As on Windows, ".." at the root of a drive stays there.
      if (entered > 0) {
        --entered;
      } else if (!root.empty()) {
        std::string realRoot = RealPath(root);
        if (!realRoot.empty() && RealPath(base.empty() ? "." : base) == realRoot) {
          rest = end;
          continue;
        }
      }
      base = Join(base, name);
    } else if (name == ".") {
      base = Join(base, name);
    } else {
      ++entered;
      // Below a name that does not exist nothing can match.
      if (matching) matching = MatchEntry(base, &name);
      base = Join(base, name);
    }
    rest = end;
  }
  if (base.empty()) base = ".";
  return base;
}

namespace {

// The Windows form of real directory dir on drive whose root is real directory root.
bool BelowRoot(const std::string& root, const std::string& dir, int drive, std::string* path) {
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
  std::string cwd = RealPath(CurrentNativeDirectory());
  std::string ignored;
  for (int drive = 0; drive < 26; ++drive) {
    if (BelowRoot(RealPath(DriveRoot(drive)), cwd, drive, &ignored)) return drive;
  }
  return 2;
}

bool PosixPaths::WindowsPathOf(const std::string& native, std::string* path) {
  std::string real = RealPath(native);
  for (int drive = 0; drive < 26; ++drive) {
    if (BelowRoot(RealPath(DriveRoot(drive)), real, drive, path)) return true;
  }
  return false;
}

bool PosixPaths::WindowsDirectory(int drive, std::string* path) {
  if (drive < 0 || drive >= 26) return false;
  std::string dir =
      RealPath(drive == CurrentDrive() ? CurrentNativeDirectory() : DriveDirectory(drive));
  // Spelt as it was entered, as Windows keeps it, while it still names the directory we are in.
  const std::string& given = givenDirectory_[drive];
  if (!given.empty() && !dir.empty() && RealPath(Resolve(given.c_str())) == dir) {
    *path = given;
    return true;
  }
  return BelowRoot(RealPath(DriveRoot(drive)), dir, drive, path);
}

std::string PosixPaths::AbsoluteWindowsPath(const char* path, int* drive) {
  std::string base;
  const char* rest = path;
  int d = DriveOf(path[0]);
  if (d >= 0 && path[1] == ':') {
    rest = path + 2;
  } else {
    d = CurrentDrive();
  }
  if (!IsSeparator(*rest) && !WindowsDirectory(d, &base)) base.clear();
  // The components of the base (after "X:\") and then of the path, "." and ".." folded.
  std::vector<std::string> parts;
  auto add = [&parts](const char* p) {
    while (*p != '\0') {
      while (IsSeparator(*p)) ++p;
      const char* end = p;
      while (*end != '\0' && !IsSeparator(*end)) ++end;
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
  std::string root = DriveRoot(drive);
  if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (drive == currentDrive_) return true;
  if (currentDrive_ >= 0) driveDirectory_[currentDrive_] = CurrentNativeDirectory();
  std::string dir = driveDirectory_[drive].empty() ? root : driveDirectory_[drive];
  if (::chdir(dir.c_str()) != 0 && ::chdir(root.c_str()) != 0) return false;
  currentDrive_ = drive;
  return true;
}

bool PosixPaths::ChangeDirectory(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  int drive = DriveOf(path[0]);
  std::string native = Resolve(path);
  struct stat st;
  if (::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  int givenDrive;
  std::string given = AbsoluteWindowsPath(path, &givenDrive);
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
