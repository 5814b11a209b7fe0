// The language of the sample's result data file (C:\SUITE\WORK\VESSEL1.m01, Chinese, with its
// companion VESSEL1.x01 of English texts), on a copy in tem so that the sample stays as it is:
// converted for the English format, the companion's texts swapped in, then both undone.
#include <cstdio>
#include <string>
#include <vector>

#include "suite/gbk.h"
#include "vesdoc/vesdoc.h"

namespace {

// The host's own file access: native paths from BIN, the current directory after LocateExe.
std::string readFile(const char* path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path, "rb")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

void writeFile(const char* path, const std::string& bytes) {
  if (std::FILE* f = std::fopen(path, "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

std::vector<std::string> lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// Prints the lines that a step changed, in UTF-8.
void printChanges(const char* step, const std::string& before, const std::string& after) {
  const std::vector<std::string> a = lines(before), b = lines(after);
  std::printf("%s:\n", step);
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    std::printf("  %s  ->  %s\n", vesdoc::testing::utf8(a[i]).c_str(),
                vesdoc::testing::utf8(b[i]).c_str());
  }
}

constexpr char kCopy[] = "../tem/demo.m01";
constexpr char kCompanionCopy[] = "../tem/demo.x01";

}  // namespace

void demoLanguage() {
  LocateExe();
  writeFile(kCopy, readFile("../WORK/VESSEL1.m01"));
  writeFile(kCompanionCopy, readFile("../WORK/VESSEL1.x01"));
  // The companion's name is built from the first '.' of the path: no "..\" here.
  char file[] = "C:\\SUITE\\tem\\demo.m01";

  const std::string chinese = readFile(kCopy);
  ToEnglishRtf(file);
  const std::string english = readFile(kCopy);
  printChanges("ToEnglishRtf on a copy of VESSEL1.m01", chinese, english);

  ModifyDataFile(file);
  const std::string swapped = readFile(kCopy);
  printChanges("ModifyDataFile: the companion's English texts swapped in", english, swapped);
  std::printf("  companion's language code now %s\n",
              lines(readFile(kCompanionCopy)).front().c_str());

  ToChineseRtf(file);
  ModifyDataFile(file);
  printChanges("ToChineseRtf and ModifyDataFile again: back to Chinese", swapped, readFile(kCopy));
  std::remove(kCopy);
  std::remove(kCompanionCopy);
}
