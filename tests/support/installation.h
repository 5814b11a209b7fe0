// A fresh installation of the suite in a temporary directory for every test: a profile naming
// it, a drive map with drive C, and the root "Suite" with BIN, dot, tem, data and data/User.
// The names are stored in mixed case, as the users' installations have them, while the library
// asks for them upper-cased ("C:\SUITE\BIN") or in lower case ("..\bin").
// On Windows (under Wine, see scripts/windows/wine_session.sh) the root is C:\Suite itself,
// made afresh for every test, and the profile is the system's win.ini; base() is a fresh
// folder on the run's scratch drive.
#ifndef VESDOC_TESTS_SUPPORT_INSTALLATION_H_
#define VESDOC_TESTS_SUPPORT_INSTALLATION_H_

#include <memory>
#include <string>
#include <vector>

namespace vesdoc::testing {

class Installation {
 public:
  Installation();
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // The installation root as the profile names it, Windows form ("c:\suite").
  static constexpr const char* kRoot = "c:\\suite";

  // Native path of a file below the installation root ("tem/m71", "data/User/matu.db").
  std::string path(const std::string& relative) const;
  // Native path of the temporary directory that holds everything.
  const std::string& base() const { return base_; }
  // Native path of the profile file that the installation's settings are read from.
  const std::string& profilePath() const { return profile_; }

  void write(const std::string& relative, const std::string& bytes) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  void remove(const std::string& relative) const;
  void makeDirectory(const std::string& relative) const;
  void removeDirectory(const std::string& relative) const;

  // Rewrites the profile with the section holding these keys (an empty value leaves a key out).
  void setProfile(const std::string& newPath, const std::string& newServerPath = "") const;
  void setProfileText(const std::string& text) const;
  // Removes the profile file itself.
  void removeProfile() const;
  // Maps a second drive letter to a fresh native directory, which it returns: folder below
  // base() on Linux; on Windows the folder that the run script points the letter at.
  std::string mapDrive(char letter, const std::string& folder) const;

  // Maps drive letter to the folder of the running test program, so that the program has a
  // Windows name on the POSIX backend as it has on Windows (where nothing needs doing).
  void mapProgramDrive(char letter) const;

  // Makes BIN the current drive and directory, as LocateExe leaves them.
  void enterBin() const;

  // Writes a stand-in program at relative that, when run, writes its arguments separated by
  // blanks and a line end into the file marker (relative too). False where the build cannot
  // make one.
  bool writeRecordingProgram(const std::string& relative, const std::string& marker) const;

  // Makes the stand-in program at relative the word processor that the start request finds
  // (unset for every new installation): the POSIX backend's setting; on Windows the program
  // registered for "winword.exe" under App Paths, where the shell looks names up. False where
  // it cannot be set.
  bool setWordProcessor(const std::string& relative) const;
  // Native folder in which the POSIX backend's DDE conversations look for their servers.
  std::string ddeFolder() const { return base_ + "/dde"; }

  // The message boxes written to the message log so far.
  std::string messageLog() const;

 private:
  std::string base_;
  std::string root_;
  std::string profile_;
  std::string savedCwd_;
  mutable std::vector<std::string> mappedDrives_;
  std::shared_ptr<void> answerer_;  // Windows: answers the real message boxes
  [[maybe_unused]] mutable bool wordProcessorSet_ = false;  // Windows: App Paths entry made
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_INSTALLATION_H_
