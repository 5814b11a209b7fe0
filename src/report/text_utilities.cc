#include "report/text_utilities.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "common/file_names.h"
#include "common/profile.h"
#include "platform/platform.h"
#include "platform/replacement.h"
#include "platform/text_file.h"
#include "report/installation.h"

namespace vesdoc::report {
namespace {

// The three characters after "vq4." of each temporary result file, in deletion order.
std::vector<std::string> tempFileSuffixes() {
  std::vector<std::string> names;
  char buf[8];
  for (const char* group : {"m", "x"}) {
    for (int i = 1; i <= 32; ++i) {
      std::snprintf(buf, sizeof buf, "%s%02d", group, i);
      names.push_back(buf);
    }
  }
  for (const char* group : {"p", "e"}) {
    for (int i = 1; i <= 11; ++i) {
      std::snprintf(buf, sizeof buf, i < 10 ? "%sq%d" : "%s%d", group, i);
      names.push_back(buf);
    }
  }
  return names;
}

}  // namespace

char* getdirectory(char* buf) {
  platform::Platform* p = platform::Current();
  int drive = p->CurrentDrive();
  buf[0] = static_cast<char>('A' + drive);
  buf[1] = ':';
  buf[2] = '\\';
  buf[3] = '\0';
  std::string dir;
  if (p->CurrentDirectory(drive, &dir) && dir.size() >= 3 && dir.size() < kDirectoryBufferSize) {
    std::memcpy(buf + 3, dir.data() + 3, dir.size() - 3);
    buf[dir.size()] = '\0';
  }
  return buf;
}

namespace {

// Copies the lines of the input at path into out; a missing input gives none. False when the
// output must stay as it is: an input that is there but cannot be read whole (locked, a read
// error) would lose its lines, or, when it is the output, the output itself.
bool mergeInput(const char* path, std::ostream& out) {
  platform::TextInput in(path);
  if (!in.is_open()) return !platform::Current()->Exists(path, platform::FileKind::kAny);
  return platform::copyLines(in, out, kMergeLineMax) && !in.failed();
}

}  // namespace

int mergefile(const char* first, const char* second, const char* output) {
  // Both inputs go into a new file beside the output, which replaces it only when both were
  // read whole and it was written whole: the output may be one of the inputs.
  platform::Replacement out(output);
  if (!out.is_open()) return 0;
  if (!mergeInput(first, out.out()) || !mergeInput(second, out.out())) return 0;
  out.commit();
  return 0;
}

void cpf(const char* target, const char* source) {
  platform::Platform* p = platform::Current();
  // Appending a file to itself would never reach its end.
  if (p->SameFile(target, source)) return;
  // The target's bytes as they are, then the source's lines, into a file that replaces it.
  platform::Replacement out(target);
  if (!out.is_open() || !platform::copyBytes(target, out.out(), true)) return;
  platform::TextInput in(source);
  if (!platform::copyLines(in, out.out(), kAppendLineMax) || in.failed()) return;
  in.close();
  out.commit();
}

int exchangefile(const char* src, const char* dst) {
  if (std::strcmp(src, dst) == 0) return kSameName;
  platform::TextInput in(src);
  if (!in.is_open()) return kNotMoved;
  // The target is replaced in one step once the source has been copied whole, so a failure
  // anywhere costs neither file.
  platform::Replacement out(dst);
  if (!out.is_open()) return kNotMoved;
  if (!platform::copyLines(in, out.out()) || !in.readWhole()) return kNotMoved;
  in.close();
  // Two spellings of one file: the text is then in place, and deleting src would lose it.
  platform::Platform* p = platform::Current();
  const bool same = p->SameFile(src, dst);
  if (!out.commit()) return kNotMoved;
  if (!same) p->RemoveFile(src);
  return kMoved;
}

void displayResult(const char* title, const char* fileName) {
  {
    platform::TextOutput out(common::kDisplayFile);
    out << title << '\n' << fileName;
    out.close();
  }
  platform::Current()->StartProgram(common::kPreviewProgram, platform::kShowNormal);
}

void DelTempFile() {
  platform::Platform* p = platform::Current();
  for (const std::string& suffix : tempFileSuffixes()) {
    // Read one byte beyond the limit, so that a longer root is seen as such.
    const std::string root = common::profileRoot(common::kInstallRootKey, kTempRootMax + 2);
    if (root.size() > kTempRootMax) return;
    std::string name = root + common::kHostResultTail + suffix;

    p->RemoveFile(name.c_str());
  }
}

}  // namespace vesdoc::report
