#include "platform/replacement.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace vesdoc::platform {
namespace {

constexpr char kTempPrefix[] = "~vd";
constexpr char kTempSuffix[] = ".tmp";
// Names left by killed processes are skipped; past this many the folder is taken as unusable.
constexpr unsigned kTempTries = 100;

// The folder part of path, its separator kept ("" for a bare name).
std::string folderOf(const char* path) {
  const char* sep = nullptr;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/' || (*p == ':' && p == path + 1)) sep = p;
  }
  return sep != nullptr ? std::string(path, sep + 1) : std::string();
}

FilePtr createTemporary(const std::string& folder, std::string* name) {
  Platform* p = Current();
  char leaf[32];
  for (unsigned i = 1; i <= kTempTries; ++i) {
    std::snprintf(leaf, sizeof leaf, "%s%05u%s", kTempPrefix, i, kTempSuffix);
    *name = folder + leaf;
    if (FilePtr f = p->OpenFile(name->c_str(), OpenMode::kCreateNew)) return f;
    // A name that is free but cannot be made means the folder refuses: stop asking.
    if (!p->Exists(name->c_str(), FileKind::kAny)) break;
  }
  name->clear();
  return nullptr;
}

}  // namespace

Replacement::Replacement(const char* target)
    : target_(target != nullptr ? target : ""), out_(FilePtr()) {
  if (target_.empty()) return;
  FilePtr f = createTemporary(folderOf(target_.c_str()), &temp_);
  out_.open(std::move(f));
}

Replacement::~Replacement() { abandon(); }

bool Replacement::finish() {
  if (temp_.empty()) return false;
  if (finished_) return true;
  finished_ = true;
  if (out_.close()) return true;
  abandon();
  return false;
}

bool Replacement::commit(const char* backup) {
  if (!finish()) return false;
  if (Current()->RenameOver(temp_.c_str(), target_.c_str(), backup)) {
    temp_.clear();
    return true;
  }
  abandon();
  return false;
}

std::string Replacement::FreeNameBeside(const char* target) {
  Platform* p = Current();
  const std::string folder = folderOf(target);
  char leaf[32];
  for (unsigned i = 1; i <= kTempTries; ++i) {
    std::snprintf(leaf, sizeof leaf, "%s%05u%s", kTempPrefix, i, kTempSuffix);
    std::string name = folder + leaf;
    if (!p->Exists(name.c_str(), FileKind::kAny)) return name;
  }
  return std::string();
}

void Replacement::abandon() {
  if (temp_.empty()) return;
  out_.close();
  Current()->RemoveFile(temp_.c_str());
  temp_.clear();
}

bool Replacement::IsTemporaryName(const std::string& leaf) {
  const std::size_t pre = sizeof kTempPrefix - 1, suf = sizeof kTempSuffix - 1;
  return leaf.size() == pre + 5 + suf && leaf.compare(0, pre, kTempPrefix) == 0 &&
         leaf.compare(leaf.size() - suf, suf, kTempSuffix) == 0;
}

}  // namespace vesdoc::platform
