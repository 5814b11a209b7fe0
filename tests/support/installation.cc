#include "support/installation.h"

#include <stdlib.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "support/win32_message_answerer.h"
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
        "VESDOC_TEST_DIR is not set: run the suite through scripts/test.d/windows.sh");
  }
  return dir;
}

std::wstring wide(const std::string& text) {
  int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring out(n > 0 ? n : 1, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &out[0], n);
  out.resize(out.size() - 1);
  return out;
}

// Removes a file or a whole tree. Tests make folders deeper than MAX_PATH, which the runtime's
// own removal cannot reach, so this goes through the \\?\ form of the full path.
bool removeLongTree(const std::wstring& path) {
  DWORD attr = GetFileAttributesW(path.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES) {
    DWORD e = GetLastError();
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
  }
  if ((attr & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(path.c_str()) != 0;
  }
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = entry.cFileName;
      if (name != L"." && name != L"..") removeLongTree(path + L"\\" + name);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  return RemoveDirectoryW(path.c_str()) != 0;
}

// The full path, '\\'-separated; empty when it cannot be had.
std::wstring fullPath(const std::wstring& path) {
  std::wstring full(32768, L'\0');
  DWORD n = GetFullPathNameW(path.c_str(), full.size(), &full[0], nullptr);
  if (n == 0 || n >= full.size()) return std::wstring();
  full.resize(n);
  for (wchar_t& c : full) c = c == L'/' ? L'\\' : c;
  while (full.size() > 3 && full.back() == L'\\') full.pop_back();
  return full;
}

// Windows refuses to remove the current directory: a removal that takes it leaves to `to`
// first (Linux would leave the process in a removed directory; no relative name works in
// either).
void leaveTree(const std::wstring& tree, const std::string& to) {
  wchar_t cwd[32768];
  DWORD n = GetCurrentDirectoryW(32768, cwd);
  if (n == 0 || n >= 32768) return;
  std::wstring here = fullPath(cwd);
  if (here.size() >= tree.size() &&
      CompareStringOrdinal(here.c_str(), tree.size(), tree.c_str(), tree.size(), TRUE) ==
          CSTR_EQUAL &&
      (here.size() == tree.size() || here[tree.size()] == L'\\')) {
    SetCurrentDirectoryA(to.c_str());
  }
}

void removeTree(const std::string& native, std::error_code& ec, const std::string& leaveTo) {
  ec.clear();
  std::wstring full = fullPath(wide(native));
  if (full.empty()) {
    ec = std::make_error_code(std::errc::filename_too_long);
    return;
  }
  leaveTree(full, leaveTo);
  // A program that a test started (the recording program) may still be running from BIN or
  // have it as its current directory for a moment; Windows keeps both from being removed.
  constexpr int kAttempts = 100;
  constexpr DWORD kPauseMilliseconds = 20;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (removeLongTree(L"\\\\?\\" + full)) return;
    Sleep(kPauseMilliseconds);
  }
  ec = std::make_error_code(std::errc::io_error);
}

std::string windowsProfilePath() {
  char dir[MAX_PATH];
  UINT n = GetWindowsDirectoryA(dir, sizeof dir);
  if (n == 0 || n >= sizeof dir) throw std::runtime_error("no Windows directory");
  return std::string(dir) + "\\win.ini";
}

constexpr char kWordProcessorAppPath[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\winword.exe";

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
  removeTree(root_, ec, scratch);  // left by a run that was cut short
  for (const char* dir : {"BIN", "dot", "tem", "data", "data/User"}) {
    fs::create_directories(root_ + "/" + dir);
  }
  setProfile(kRoot);
  answerer_ = std::make_shared<MessageBoxAnswerer>(base_ + "\\messages.log");
}

Installation::~Installation() {
  answerer_.reset();
  std::error_code ec;
  fs::current_path(savedCwd_, ec);
  const std::string scratch = scratchFolder();
  // The directories of drives that are not current; stale ones would outlive their folders.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char name[] = {'=', letter, ':', '\0'};
    SetEnvironmentVariableA(name, nullptr);
  }
  for (const std::string& drive : mappedDrives_) removeTree(drive, ec, scratch);
  removeTree(root_, ec, scratch);
  removeTree(base_, ec, scratch);
  if (wordProcessorSet_) RegDeleteKeyA(HKEY_LOCAL_MACHINE, kWordProcessorAppPath);
  if (g_profileExisted) {
    setProfileText(g_savedProfile);
  } else {
    fs::remove(profile_, ec);
  }
}

void Installation::mapProgramDrive(char) const {}

std::string Installation::mapDrive(char letter, const std::string&) const {
  std::string target =
      scratchFolder() + "\\drives\\" + std::string(1, static_cast<char>(std::tolower(letter)));
  std::error_code ec;
  removeTree(target, ec, base_);
  fs::create_directories(target);
  mappedDrives_.push_back(target);
  return target;
}

void Installation::removeProfile() const {
  std::error_code ec;
  fs::remove(profile_, ec);
}

#else

namespace {
void removeTree(const std::string& native, std::error_code& ec, const std::string&) {
  fs::remove_all(native, ec);
}
}  // namespace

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

void Installation::mapProgramDrive(char letter) const {
  std::string link = base_ + "/drives/" + std::string(1, static_cast<char>(std::tolower(letter)));
  std::error_code ec;
  fs::remove(link, ec);
  fs::create_directory_symlink(fs::read_symlink("/proc/self/exe").parent_path(), link);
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
  removeTree(path(relative), ec, base_);
  if (ec) throw std::runtime_error("cannot remove " + relative + ": " + ec.message());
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
// The stand-in is the recording program built beside the test program, copied to
// relative + ".exe"; it finds the marker's name in relative + ".marker".
bool Installation::writeRecordingProgram(const std::string& relative,
                                         const std::string& marker) const {
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  if (n == 0 || n >= sizeof self) return false;
  fs::path recorder = fs::path(self).parent_path() / "vesdoc_recording_program.exe";
  std::error_code ec;
  if (!fs::copy_file(recorder, path(relative + ".exe"), fs::copy_options::overwrite_existing, ec)) {
    return false;
  }
  write(relative + ".marker", path(marker));
  return true;
}

bool Installation::setWordProcessor(const std::string& relative) const {
  std::string program = path(relative + ".exe");
  for (char& c : program) c = c == '/' ? '\\' : c;
  wordProcessorSet_ = true;
  return RegSetValueA(HKEY_LOCAL_MACHINE, kWordProcessorAppPath, REG_SZ, program.c_str(),
                      program.size()) == ERROR_SUCCESS;
}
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
