#include "support/installation.h"

#include <stdlib.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/platform.h"

namespace vesdoc::testing {
namespace fs = std::filesystem;

namespace {

std::string currentDirectory() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

std::string slurp(const std::string& nativePath, const char* missing) {
  std::FILE* f = std::fopen(nativePath.c_str(), "rb");
  if (f == nullptr) return missing;
  std::string out;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

}  // namespace

#ifdef _WIN32
// Under Wine the installation lives where its profile names it, C:\Suite on the prefix's
// drive C:, and the profile is the prefix's win.ini. The run script gives a scratch folder
// (VESDOC_TEST_DIR, on a drive of its own) and points each spare drive letter X: at
// <scratch>\drives\x, a folder that does not exist: creating it maps the drive.
namespace {

std::string scratchFolder() {
  const char* dir = std::getenv("VESDOC_TEST_DIR");
  if (dir == nullptr || *dir == '\0') {
    throw std::runtime_error(
        "VESDOC_TEST_DIR is not set: run the suite through "
        "scripts/windows/wine_tests.sh");
  }
  return dir;
}

std::string windowsProfilePath() {
  char dir[MAX_PATH];
  UINT n = GetWindowsDirectoryA(dir, sizeof dir);
  if (n == 0 || n >= sizeof dir) throw std::runtime_error("no Windows directory");
  return std::string(dir) + "\\win.ini";
}

// The prefix's own win.ini, put back after each test.
bool g_profileSaved = false;
bool g_profileExisted = false;
std::string g_savedProfile;

}  // namespace

Installation::Installation() {
  std::string scratch = scratchFolder();
  for (unsigned n = 0;; ++n) {
    base_ = scratch + "\\vesdoc-test-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(n);
    if (fs::create_directories(base_)) break;
  }
  savedCwd_ = currentDirectory();
  profile_ = windowsProfilePath();
  if (!g_profileSaved) {
    g_profileExisted = fs::exists(profile_);
    g_savedProfile = slurp(profile_, "");
    g_profileSaved = true;
  }
  root_ = "C:\\Suite";
  std::error_code ec;
  fs::remove_all(root_, ec);  // left by a run that was cut short
  for (const char* dir : {"BIN", "dot", "tem", "data", "data/User"}) {
    fs::create_directories(root_ + "/" + dir);
  }
  setProfile(kRoot);
}

Installation::~Installation() {
  std::error_code ec;
  fs::current_path(savedCwd_, ec);
  // The directories of drives that are not current; stale ones would outlive their folders.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char name[] = {'=', letter, ':', '\0'};
    SetEnvironmentVariableA(name, nullptr);
  }
  for (const std::string& drive : mappedDrives_) fs::remove_all(drive, ec);
  fs::remove_all(root_, ec);
  fs::remove_all(base_, ec);
  if (g_profileExisted) {
    setProfileText(g_savedProfile);
  } else {
    fs::remove(profile_, ec);
  }
}

std::string Installation::mapDrive(char letter, const std::string&) const {
  std::string target =
      scratchFolder() + "\\drives\\" + std::string(1, static_cast<char>(std::tolower(letter)));
  std::error_code ec;
  fs::remove_all(target, ec);
  fs::create_directories(target);
  mappedDrives_.push_back(target);
  return target;
}

void Installation::removeProfile() const {
  std::error_code ec;
  fs::remove(profile_, ec);
}

#else

Installation::Installation() {
  std::string tmpl = (fs::temp_directory_path() / "vesdoc-test-XXXXXX").string();
  if (::mkdtemp(&tmpl[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
  base_ = tmpl;
  savedCwd_ = currentDirectory();
  fs::create_directories(base_ + "/drives");
  fs::create_directories(base_ + "/cdrive/Suite");
  fs::create_directory_symlink(base_ + "/cdrive", base_ + "/drives/c");
  root_ = base_ + "/cdrive/Suite";
  profile_ = base_ + "/win.ini";
  for (const char* dir : {"BIN", "dot", "tem", "data", "data/User"}) {
    fs::create_directories(root_ + "/" + dir);
  }
  ::setenv("VESDOC_PROFILE", profile_.c_str(), 1);
  ::setenv("VESDOC_DRIVES", (base_ + "/drives").c_str(), 1);
  ::setenv("VESDOC_MESSAGE_LOG", (base_ + "/messages.log").c_str(), 1);
  fs::create_directories(ddeFolder());
  ::setenv("VESDOC_DDE_DIR", ddeFolder().c_str(), 1);
  ::unsetenv("VESDOC_WORDPROCESSOR");
  setProfile(kRoot);
}

Installation::~Installation() {
  std::error_code ec;
  fs::current_path(savedCwd_, ec);
  fs::remove_all(base_, ec);
  ::unsetenv("VESDOC_MESSAGE_LOG");
  ::unsetenv("VESDOC_DDE_DIR");
  ::unsetenv("VESDOC_WORDPROCESSOR");
}

std::string Installation::mapDrive(char letter, const std::string& folder) const {
  std::string target = base_ + "/" + folder;
  fs::create_directories(target);
  std::string link = base_ + "/drives/" + std::string(1, static_cast<char>(std::tolower(letter)));
  std::error_code ec;
  fs::remove(link, ec);
  fs::create_directory_symlink(target, link);
  return target;
}

void Installation::removeProfile() const {
  std::error_code ec;
  fs::remove(profile_, ec);
}

#endif

std::string Installation::path(const std::string& relative) const {
  return relative.empty() ? root_ : root_ + "/" + relative;
}

void Installation::write(const std::string& relative, const std::string& bytes) const {
  std::FILE* f = std::fopen(path(relative).c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write " + relative);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string Installation::read(const std::string& relative) const {
  return slurp(path(relative), "<missing>");
}

bool Installation::exists(const std::string& relative) const {
  std::error_code ec;
  return fs::exists(path(relative), ec);
}

void Installation::remove(const std::string& relative) const {
  std::error_code ec;
  fs::remove(path(relative), ec);
}

void Installation::makeDirectory(const std::string& relative) const {
  fs::create_directories(path(relative));
}

void Installation::removeDirectory(const std::string& relative) const {
  std::error_code ec;
  fs::remove_all(path(relative), ec);
}

void Installation::setProfile(const std::string& newPath, const std::string& newServerPath) const {
  std::string text = "[windows]\r\nload=\r\n\r\n[VQ4-2024]\r\n";
  if (!newPath.empty()) text += "NewPath=" + newPath + "\r\n";
  if (!newServerPath.empty()) text += "NewServerPath=" + newServerPath + "\r\n";
  setProfileText(text);
}

void Installation::setProfileText(const std::string& text) const {
  std::FILE* f = std::fopen(profile_.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write the profile");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

#ifdef _WIN32
// A stand-in program would have to be a Windows program; the tests that need one skip.
bool Installation::writeRecordingProgram(const std::string&, const std::string&) const {
  return false;
}

bool Installation::setWordProcessor(const std::string&) const { return false; }
#else
bool Installation::writeRecordingProgram(const std::string& relative,
                                         const std::string& marker) const {
  // Written aside and renamed, so the marker never appears half written.
  std::string target = "'" + path(marker) + "'";
  write(relative, "#!/bin/sh\nprintf '%s\\n' \"$*\" > " + target + ".part && mv " + target +
                      ".part " + target + "\n");
  fs::permissions(path(relative), fs::perms::owner_all, fs::perm_options::add);
  return true;
}

bool Installation::setWordProcessor(const std::string& relative) const {
  return ::setenv("VESDOC_WORDPROCESSOR", path(relative).c_str(), 1) == 0;
}
#endif

std::string Installation::messageLog() const { return slurp(base_ + "/messages.log", ""); }

void Installation::enterBin() const {
  platform::Platform* p = platform::Current();
  p->SetCurrentDrive(2);
  p->ChangeDirectory("C:\\SUITE\\BIN");
}

}  // namespace vesdoc::testing
