// The report of the sample installation's cylindrical shell (C:\SUITE\WORK\VESSEL1.DAT, result
// data file VESSEL1.m01 with two documents and its companion VESSEL1.x01 of English texts), built
// in the three report formats the way a report entry point does it without the dialog: cover
// data, print list, language of the result data file, then dottortf.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vesdoc/vesdoc.h"

namespace {

// The host's own files, opened natively from BIN (the current directory after LocateExe).
constexpr char kPrintList[] = "../dot/print.ctr";
constexpr char kDocumentList[] = "../dot/print1.ctr";
constexpr char kCompanion[] = "../WORK/VESSEL1.x01";

// First word of the companion file: 1 Chinese texts, 2 English texts, 0 none.
long companionLanguage() {
  std::FILE* f = std::fopen(kCompanion, "rb");
  if (f == nullptr) return 0;
  char word[16] = {};
  const long code = std::fscanf(f, "%15s", word) == 1 ? std::atol(word) : 0;
  std::fclose(f);
  return code;
}

void printDocuments() {
  std::FILE* list = std::fopen(kDocumentList, "rb");
  if (list == nullptr) return;
  char line[256];
  while (std::fgets(line, sizeof line, list) != nullptr) {
    std::string name(line);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    std::string native = name;
    for (char& c : native) {
      if (c == '\\') c = '/';
    }
    long size = -1;
    if (std::FILE* doc = std::fopen(native.c_str(), "rb")) {
      std::fseek(doc, 0, SEEK_END);
      size = std::ftell(doc);
      std::fclose(doc);
    }
    std::printf("  %-18s %7ld bytes\n", name.c_str(), size);
  }
  std::fclose(list);
}

}  // namespace

void demoReport() {
  char data[] = "C:\\SUITE\\WORK\\VESSEL1.DAT";
  const std::string result = std::string(getfilename(data)) + ".m01";
  const char* formats[] = {"", "Chinese formal", "English", "Chinese concise"};
  for (int format = 1; format <= 3; ++format) {
    LocateExe();
    FillCover(data, format);
    if (std::FILE* list = std::fopen(kPrintList, "wb")) {
      std::fprintf(list, "../tem/cover.dat\r\n%s", result.c_str());
      std::fclose(list);
    }
    std::string file = result;
    if (format == 2) {
      ToEnglishRtf(&file[0]);
    } else {
      ToChineseRtf(&file[0]);
    }
    const long language = companionLanguage();
    if (language == format || (format == 3 && language == 1)) ModifyDataFile(&file[0]);
    const int built = dottortf(format);
    std::printf("report of %s, %s format: dottortf gave %d\n", result.c_str(), formats[format],
                built);
    printDocuments();
  }
}
