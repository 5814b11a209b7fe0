// Windows paths on a POSIX file system: drive letters map to the entries a..z of the folder
// named by VESDOC_DRIVES, '\' and '/' both separate, and each name is matched without regard to
// case, component by component. The current drive and the current directory of every drive are
// kept here; the process's own directory follows the current one, so relative names that the
// host itself opens resolve from the same place.
#ifndef VESDOC_PLATFORM_POSIX_PATHS_H_
#define VESDOC_PLATFORM_POSIX_PATHS_H_

#include <string>

namespace vesdoc::platform {

class PosixPaths {
 public:
  // The native path of a Windows path; names that do not exist yet keep the case given.
  std::string resolve(const char* path);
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
  static std::string driveRoot(int drive);
  std::string driveDirectory(int drive);

  int currentDrive_ = -1;  // -1 until a drive has been made current
  // path made absolute in Windows form ("C:\SUITE\BIN"), spelt as given; *drive its drive.
  std::string absoluteWindowsPath(const char* path, int* drive);

  std::string driveDirectory_[26];  // native; empty: the drive's root
  std::string givenDirectory_[26];  // Windows form as last entered; empty: none
};

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_PATHS_H_
