#include "platform/posix_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

#include <algorithm>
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

// A name as Windows compares file names: the letters that upper-casing in the code page changes
// (the single-byte ones and double-byte ones such as full-width Latin) folded, other characters
// as they are. Two names match when their folded forms are equal.
std::string folded(const char* name) {
  std::string out;
  while (*name != '\0') {
    char c[2] = {name[0], name[1]};
    const std::size_t n = foldCharacter(c, c[1] == '\0' ? 1 : 2, true);
    out.append(c, n);
    name += n;
  }
  return out;
}

int openRetrying(const std::string& native, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(native.c_str(), flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// True when dir is the drive root root: the same existing directory, however it is reached.
bool atRoot(const std::string& dir, const std::string& root) {
  if (dir == root) return true;
  struct stat sa, sb;
  return ::stat(dir.empty() ? "." : dir.c_str(), &sa) == 0 && ::stat(root.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The longest path of the process's directory that the quick test of parse compares.
constexpr std::size_t kCwdBytes = 4096;

// Deepest directory below a drive root whose distance to it is kept.
constexpr int kDeepestDirectory = 64;

bool isDots(const std::string& name) { return name == "." || name == ".."; }

std::int64_t changeTime(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Folders watched at once; the least recently used one is let go beyond it.
constexpr std::size_t kWatchedFolders = 32;

#ifdef __linux__
constexpr std::uint32_t kWatchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                         IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
#endif

}  // namespace

FolderNames::~FolderNames() {
  if (watcher_ >= 0) ::close(watcher_);
}

bool FolderNames::match(const std::string& dir, std::string* name) {
  const std::string folder = dir.empty() ? "." : dir;
  struct stat st;
  // Events first: a change made after them shows in the folder's time below.
  takeEvents();
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  Folder* f = nullptr;
  for (auto& [watch, candidate] : folders_) {
    if (candidate.device == st.st_dev && candidate.inode == st.st_ino) f = &candidate;
  }
  if (f == nullptr) {
    f = watch(folder, st.st_dev, st.st_ino);
  } else if (changeTime(st) != f->changedAt && !f->eventSeen) {
    list(folder, f);  // changed where no watch sees it
  }
  Folder unwatched;
  if (f == nullptr) {
    f = &unwatched;
    list(folder, f);
  }
  f->changedAt = changeTime(st);
  f->eventSeen = false;
  f->lastUse = ++uses_;
  auto it = f->names.find(folded(name->c_str()));
  if (it == f->names.end() || it->second.empty()) return false;
  *name = it->second.front();
  return true;
}

FolderNames::Folder* FolderNames::watch(const std::string& dir, dev_t device, ino_t inode) {
#ifdef __linux__
  if (watcher_ == -2) watcher_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watcher_ < 0) return nullptr;
  if (folders_.size() >= kWatchedFolders) {
    auto oldest = folders_.begin();
    for (auto it = folders_.begin(); it != folders_.end(); ++it) {
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    ::inotify_rm_watch(watcher_, oldest->first);
    folders_.erase(oldest);
  }
  // Watched before it is listed, so that no change falls between the two.
  const int watch = ::inotify_add_watch(watcher_, dir.c_str(), kWatchedEvents);
  if (watch < 0) return nullptr;
  Folder& f = folders_[watch];
  f = Folder();
  f.device = device;
  f.inode = inode;
  list(dir, &f);
  return &f;
#else
  (void)dir;
  (void)device;
  (void)inode;
  return nullptr;
#endif
}

void FolderNames::list(const std::string& dir, Folder* folder) {
  folder->names.clear();
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (struct dirent* e = ::readdir(d)) {
    folder->names[folded(e->d_name)].push_back(e->d_name);
  }
  ::closedir(d);
}

void FolderNames::forget(int watch) {
  auto it = folders_.find(watch);
  if (it == folders_.end()) return;
#ifdef __linux__
  ::inotify_rm_watch(watcher_, watch);
#endif
  folders_.erase(it);
}

void FolderNames::takeEvents() {
#ifdef __linux__
  if (watcher_ < 0 || folders_.empty()) return;
  alignas(struct inotify_event) char buf[1 << 14];
  for (;;) {
    const ssize_t n = ::read(watcher_, buf, sizeof buf);
    if (n <= 0) return;  // EAGAIN: nothing more
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const struct inotify_event*>(buf + at);
      at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
      if ((e->mask & IN_Q_OVERFLOW) != 0) {
        // Events were lost: every folder is listed afresh.
        while (!folders_.empty()) forget(folders_.begin()->first);
        continue;
      }
      auto it = folders_.find(e->wd);
      if (it == folders_.end()) continue;
      if ((e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0) {
        forget(e->wd);
        continue;
      }
      if (e->len == 0) continue;
      Folder& f = it->second;
      f.eventSeen = true;
      std::vector<std::string>& spelt = f.names[folded(e->name)];
      if ((e->mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
        if (std::find(spelt.begin(), spelt.end(), e->name) == spelt.end()) {
          spelt.push_back(e->name);
        }
      } else {
        spelt.erase(std::remove(spelt.begin(), spelt.end(), e->name), spelt.end());
      }
    }
  }
#endif
}

bool PosixPaths::matchEntry(const std::string& dir, std::string* name) {
  struct stat st;
  if (::lstat(join(dir, *name).c_str(), &st) == 0) return true;
  return folderNames_.match(dir, name);
}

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

PosixPaths::Parsed PosixPaths::parse(const char* path) {
  Parsed p;
  const char* rest = path;
  int drive = driveOf(path[0]);
  if (drive >= 0 && path[1] == ':') {
    rest = path + 2;
    p.root = driveRoot(drive);
    p.base = isSeparator(*rest) ? p.root : driveDirectory(drive);
  } else if (isSeparator(path[0]) && currentDrive_ >= 0) {
    p.root = driveRoot(currentDrive_);
    p.base = p.root;
  } else if (isSeparator(path[0])) {
    p.base = "/";  // no drive yet: a native absolute path
  } else if (currentDrive_ >= 0) {
    p.root = driveRoot(currentDrive_);
  }
  // base empty: relative to the process's directory.
  while (*rest != '\0') {
    while (isSeparator(*rest)) ++rest;
    const char* end = rest;
    while (*end != '\0' && !isSeparator(*end)) ++end;
    if (end == rest) break;
    p.names.emplace_back(rest, end);
    rest = end;
  }
  // As on Windows, ".." at the root of a drive stays there. Only a leading one can get there:
  // after a name of the path itself, ".." leaves that name. From the directory that we made
  // current, how far the root lies is known while the process is still there.
  int above = -1;  // ".." that still lead up from the process's directory; -1: not known
  if (p.base.empty() && !p.root.empty() && !p.names.empty() && p.names[0] == ".." &&
      here_.depth >= 0 && here_.root == p.root) {
    // Still there when the process's directory has the path it had then: getcwd costs less
    // than a stat, and a directory moved since fails the test, as its depth may have changed.
    char cwd[kCwdBytes];
    if (::getcwd(cwd, sizeof cwd) != nullptr && here_.path == cwd) above = here_.depth;
  }
  std::size_t& i = p.first;
  for (; i < p.names.size() && isDots(p.names[i]); ++i) {
    if (p.names[i] == ".." && !p.root.empty()) {
      const bool rootReached = above >= 0 ? above == 0 : atRoot(p.base, p.root);
      if (rootReached) continue;
      if (above > 0) --above;
    }
    p.base = join(p.base, p.names[i]);
  }
  p.plain = std::none_of(p.names.begin() + i, p.names.end(), isDots);
  return p;
}

std::string PosixPaths::written(const Parsed& p) {
  std::string path = p.base;
  for (std::size_t k = p.first; k < p.names.size(); ++k) path = join(path, p.names[k]);
  return path.empty() ? "." : path;
}

std::string PosixPaths::match(Parsed& p) {
  std::string& base = p.base;
  bool matching = true;
  int entered = 0;  // names of the path itself that a ".." may still leave
  for (std::size_t i = p.first; i < p.names.size(); ++i) {
    std::string& name = p.names[i];
    if (name == "..") {
      if (entered > 0) {
        --entered;
      } else if (!p.root.empty() && atRoot(base, p.root)) {
        continue;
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
  }
  if (base.empty()) base = ".";
  return base;
}

std::string PosixPaths::resolve(const char* path) {
  Parsed p = parse(path);
  // Mostly the path names what is there, spelt as it is: then no folder needs matching.
  if (p.plain) {
    std::string asWritten = written(p);
    struct stat st;
    if (::lstat(asWritten.c_str(), &st) == 0) return asWritten;
  }
  return match(p);
}

int PosixPaths::open(const char* path, int flags, mode_t mode) {
  Parsed p = parse(path);
  if (p.plain && (flags & O_EXCL) != 0) {
    // A new file: taken when it is there as written, else created once its name is matched.
    struct stat st;
    if (::lstat(written(p).c_str(), &st) == 0) {
      errno = EEXIST;
      return -1;
    }
  } else if (p.plain) {
    // An existing file as written: opened at once (created only once its name is matched).
    const int fd = openRetrying(written(p), flags & ~O_CREAT, mode);
    if (fd >= 0 || errno != ENOENT) return fd;
  }
  return openRetrying(match(p), flags, mode);
}

void PosixPaths::noteDirectory() {
  here_ = Here();
  if (currentDrive_ < 0) return;
  const std::string root = driveRoot(currentDrive_);
  struct stat r, top;
  if (::stat(root.c_str(), &r) != 0 || ::stat("/", &top) != 0) return;
  std::string up = ".";
  for (int depth = 0; depth <= kDeepestDirectory; ++depth) {
    struct stat st;
    if (::stat(up.c_str(), &st) != 0) return;
    if (st.st_dev == r.st_dev && st.st_ino == r.st_ino) {
      here_.path = currentNativeDirectory();
      here_.depth = depth;
      here_.root = root;
      return;
    }
    if (st.st_dev == top.st_dev && st.st_ino == top.st_ino) return;  // not below the root
    up = depth == 0 ? std::string("..") : up + "/..";
  }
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
  noteDirectory();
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
  noteDirectory();
  return true;
}

}  // namespace vesdoc::platform
