#include "support/installation.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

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

Installation::Installation() {
  std::string tmpl = (fs::temp_directory_path() / "vesdoc-test-XXXXXX").string();
  if (::mkdtemp(&tmpl[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
  base_ = tmpl;
  savedCwd_ = currentDirectory();
  fs::create_directories(base_ + "/drives");
  fs::create_directories(base_ + "/cdrive/Suite");
  fs::create_directory_symlink(base_ + "/cdrive", base_ + "/drives/c");
  root_ = base_ + "/cdrive/Suite";
  for (const char* dir : {"BIN", "dot", "tem", "data", "data/User"}) {
    fs::create_directories(root_ + "/" + dir);
  }
  ::setenv("VESDOC_PROFILE", (base_ + "/win.ini").c_str(), 1);
  ::setenv("VESDOC_DRIVES", (base_ + "/drives").c_str(), 1);
  ::setenv("VESDOC_MESSAGE_LOG", (base_ + "/messages.log").c_str(), 1);
  setProfile(kRoot);
}

Installation::~Installation() {
  std::error_code ec;
  fs::current_path(savedCwd_, ec);
  fs::remove_all(base_, ec);
  ::unsetenv("VESDOC_MESSAGE_LOG");
}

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
  std::FILE* f = std::fopen((base_ + "/win.ini").c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write the profile");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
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

bool Installation::writeRecordingProgram(const std::string& relative,
                                         const std::string& marker) const {
  // Written aside and renamed, so the marker never appears half written.
  std::string target = "'" + path(marker) + "'";
  write(relative, "#!/bin/sh\nprintf '%s\\n' \"$*\" > " + target + ".part && mv " + target +
                      ".part " + target + "\n");
  fs::permissions(path(relative), fs::perms::owner_all, fs::perm_options::add);
  return true;
}

std::string Installation::messageLog() const { return slurp(base_ + "/messages.log", ""); }

void Installation::enterBin() const {
  platform::Platform* p = platform::Current();
  p->SetCurrentDrive(2);
  p->ChangeDirectory("C:\\SUITE\\BIN");
}

}  // namespace vesdoc::testing
