#include "report/text_utilities.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "report/installation.h"

namespace vesdoc::report {
namespace {

// Copies the lines of in to out, each followed by a line end (a last line without one gets
// one), up to the first line longer than maxChars: getline fails on it.
void copyLines(std::istream& in, std::ostream& out, std::size_t maxChars) {
  std::vector<char> line(maxChars + 1);
  while (in.getline(line.data(), static_cast<std::streamsize>(line.size()))) {
    // gcount holds the line end too, unless the line ended at the end of the file.
    std::streamsize n = in.gcount() - (in.eof() ? 0 : 1);
    out.write(line.data(), n) << '\n';
  }
}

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

int mergefile(const char* first, const char* second, const char* output) {
  platform::TextInput in1(first);
  platform::TextInput in2(second);
  platform::Platform* p = platform::Current();
  {
    platform::TextOutput scratch(kMergeScratch);
    if (!scratch.is_open()) return 0;
    copyLines(in1, scratch, kMergeLineMax);
    in1.close();
    if (!scratch.close()) {
      p->RemoveFile(kMergeScratch);
      return 0;
    }
  }
  {
    platform::TextOutput scratch(kMergeScratch, true);
    copyLines(in2, scratch, kMergeLineMax);
    in2.close();
    if (!scratch.close()) {
      p->RemoveFile(kMergeScratch);
      return 0;
    }
  }
  // An output named as the scratch file already holds the result.
  if (exchangefile(kMergeScratch, output) != kSameName) p->RemoveFile(kMergeScratch);
  return 0;
}

void cpf(const char* target, const char* source) {
  platform::Platform* p = platform::Current();
  // Appending a file to itself would never reach its end.
  if (p->SameFile(target, source)) return;
  platform::TextOutput out(target, true);
  platform::TextInput in(source);
  if (out.is_open()) copyLines(in, out, kAppendLineMax);
  in.close();
  out.close();
}

void displayResult(const char* title, const char* fileName) {
  {
    platform::TextOutput out(kDisplayFile);
    out << title << '\n' << fileName;
    out.close();
  }
  platform::Current()->StartProgram(kPreviewProgram, platform::kShowNormal);
}

void DelTempFile() {
  platform::Platform* p = platform::Current();
  char root[kTempRootMax + 2];
  for (const std::string& suffix : tempFileSuffixes()) {
    readProfileKey(kInstallRootKey, root, sizeof root);
    if (std::strlen(root) > kTempRootMax) return;
    std::string name = std::string(root) + "\\tem\\vq4." + suffix;
    p->RemoveFile(name.c_str());
  }
}

}  // namespace vesdoc::report
