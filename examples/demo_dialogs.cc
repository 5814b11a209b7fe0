// The two dialogs of the library, answered by scripts/demo.sh through VESDOC_REPORT_FORMAT
// (English format with a cover page) and VESDOC_SUBSTITUTE: a whole report through WriteResult
// on a copy of the sample's result data file and companion in tem, handed off to the word
// processor's stand-ins, the company names of its cover page, and a shell material without an
// external-pressure chart for which the user picks a substitute.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "suite/gbk.h"
#include "vesdoc/vesdoc.h"
#include "word_processor_stand_in.h"

namespace {

using vesdoc::testing::utf8;

// The user's answers that scripts/demo.sh gives a dialog.
std::string answers(const char* setting) {
  const char* words = std::getenv(setting);
  return words != nullptr ? words : "";
}

// The host's own files: native paths from BIN, the current directory after LocateExe.
void printFile(const char* title, const char* path, int maxLines) {
  std::printf("  %s:\n", title);
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (int n = 0; n < maxLines && std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::printf("    %s\n", utf8(line).c_str());
  }
}

void demoReportThroughTheDialog() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const char* ext : {".m01", ".x01"}) {
    fs::copy_file(std::string("../WORK/VESSEL1") + ext, std::string("../tem/DEMO") + ext,
                  fs::copy_options::overwrite_existing, ec);
  }
  char data[] = "C:\\SUITE\\TEM\\DEMO.DAT";
  std::printf("WriteResult(1, %s), dialog answered \"%s\":\n", data,
              answers("VESDOC_REPORT_FORMAT").c_str());
  WordProcessorStandIn wordProcessor;
  WriteResult(1, data);
  std::printf("  macro sequence received by the word processor:\n");
  wordProcessor.printCommands("    ");
  printFile("print list", "../dot/print.ctr", 5);
  printFile("cover data", "../tem/cover.dat", 5);
  printFile("result data file, converted and swapped", "../tem/DEMO.m01", 6);
  printFile("companion, turned over", "../tem/DEMO.x01", 3);
  printFile("built documents", "../dot/print1.ctr", 10);
}

}  // namespace

void demoDialogs() {
  demoReportThroughTheDialog();
  std::printf("company: %s / %s, edition %d\n", utf8(GetCompanyName()).c_str(), GetCompanyNameE(),
              GetEditionNo());

  char material[] = "Q390X";
  char substitute[24] = "";
  const std::string actions = answers("VESDOC_SUBSTITUTE");
  std::printf("GetSubMat(%s), a material without a chart, dialog answered \"%s\":\n", material,
              actions.c_str());
  if (actions.compare(0, 5, "close") == 0) {
    std::printf("  on purpose, the user closes it first without a choice, which it refuses:\n");
  }
  GetSubMat(nullptr, material, substitute);
  std::printf("  substitute chosen: %s\n", substitute[0] != '\0' ? substitute : "(none)");
}
