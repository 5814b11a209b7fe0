// Windows paths on a POSIX file system: drive letters map to the entries a..z of the folder
// named by VESDOC_DRIVES, '\' and '/' both separate, and each name is matched without regard to
// case, component by component. The current drive and the current directory of every drive are
// kept here; the process's own directory follows the current one, so relative names that the
// host itself opens resolve from the same place.
#ifndef VESDOC_PLATFORM_POSIX_PATHS_H_
#define VESDOC_PLATFORM_POSIX_PATHS_H_

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vesdoc::platform {

// The names of the folders that lookups have had to list, kept so that a name that is not
// there as written (above all a new file) does not list its folder again: each folder is
// watched (inotify), so what anyone changes in it locally reaches the kept names; a change
// that the watch cannot report (another machine writing to a network share) still changes the
// folder's time, and the folder is listed afresh. Without a watch, every lookup lists.
class FolderNames {
 public:
  FolderNames() = default;
  ~FolderNames();
  FolderNames(const FolderNames&) = delete;
  FolderNames& operator=(const FolderNames&) = delete;

  // Replaces *name by the entry of folder dir that matches it without regard to case; false
  // when there is none.
  bool match(const std::string& dir, std::string* name);

 private:
  struct Folder {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t changedAt = 0;  // the folder's modification time (ns) when last looked at
    bool eventSeen = false;      // a watch event since then
    std::uint64_t lastUse = 0;
    // Folded name -> the entries spelt so (a case-sensitive file system may hold several).
    std::unordered_map<std::string, std::vector<std::string>> names;
  };

  Folder* watch(const std::string& dir, dev_t device, ino_t inode);
  void list(const std::string& dir, Folder* folder);
  void takeEvents();
  void forget(int watch);

  int watcher_ = -2;  // -2: not tried yet; -1: no watches on this system
  std::uint64_t uses_ = 0;
  std::unordered_map<int, Folder> folders_;  // by watch descriptor
};

class PosixPaths {
 public:
  // The native path of a Windows path; names that do not exist yet keep the case given.
  std::string resolve(const char* path);
  // open(2) of a Windows path: the name as written when it is there, else resolved as above
  // (so a file is created only after its folder has been matched). -1 and errno on failure.
  int open(const char* path, int flags, mode_t mode);
  bool SetCurrentDrive(int drive);
  bool ChangeDirectory(const char* path);
  // The drive made current, or before that the mapped drive that holds the process's directory
  // (C: when none does).
  int CurrentDrive();
  // The current directory of drive as a Windows path, spelt as it was entered, as Windows keeps
  // it ("C:\SUITE\BIN" after entering "c:\suite\..\SUITE\BIN"), or else as stored
  // ("C:\Suite\BIN"); false when the drive is not mapped or the directory lies outside it.
  bool windowsDirectory(int drive, std::string* path);
  // The Windows path of an existing native file below the root of a mapped drive (the first
  // such drive from A: on); false when no drive holds it.
  bool windowsPathOf(const std::string& native, std::string* path);

 private:
  // A path split into its names; those before first (leading "." and "..") are folded into
  // base already. plain: no "." or ".." follows a name.
  struct Parsed {
    std::string base;  // empty: the process's directory
    std::string root;  // native root of the path's drive; empty: none
    std::vector<std::string> names;
    std::size_t first = 0;
    bool plain = false;
  };
  Parsed parse(const char* path);
  static std::string written(const Parsed& p);
  // The native path with every name matched without regard to case.
  std::string match(Parsed& p);
  // Records where the directory just made current lies below its drive's root.
  void noteDirectory();

  static std::string driveRoot(int drive);
  std::string driveDirectory(int drive);
  // Replaces name by the entry of dir that matches it, as written if it is there; false when
  // there is none.
  bool matchEntry(const std::string& dir, std::string* name);

  int currentDrive_ = -1;  // -1 until a drive has been made current
  // path made absolute in Windows form ("C:\SUITE\BIN"), spelt as given; *drive its drive.
  std::string absoluteWindowsPath(const char* path, int* drive);

  std::string driveDirectory_[26];  // native; empty: the drive's root
  std::string givenDirectory_[26];  // Windows form as last entered; empty: none
  FolderNames folderNames_;
  // The directory that we made current: its path (as getcwd gives it) and how many names below
  // the drive root (native root root) it lies; depth -1: not below a mapped root, or not known.
  struct Here {
    std::string path;
    int depth = -1;
    std::string root;
  };
  Here here_;
};

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_PATHS_H_
