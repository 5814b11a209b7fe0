#include "report/report_entry.h"

#include <string>

#include "common/file_names.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "report/companion_swap.h"
#include "report/cover_page.h"
#include "report/installation.h"
#include "report/language_conversion.h"
#include "report/result_line.h"
#include "report/sheet.h"
#include "report/texts.h"
#include "report/word_processor.h"

namespace vesdoc::report {
namespace {

// Word index (from 1) of a suffix list; false when the list has no such word.
bool readSuffix(const char* list, int index, std::string* suffix) {
  if (index < 1) return false;
  platform::TextInput in(list);
  for (int i = 0; i < index; ++i) {
    if (!(in >> *suffix)) return false;
  }
  return true;
}

std::string stemOf(const char* data) { return getfilename(data != nullptr ? data : ""); }

void reportMissingResultFile() {
  platform::Current()->ShowMessageBox(text::kResultFileMissing, text::kErrorTitle,
                                      platform::MessageKind::kError,
                                      platform::MessageOwner::kActiveWindow);
}

bool exists(const std::string& name, platform::FileKind kind = platform::FileKind::kAny) {
  return platform::Current()->Exists(name.c_str(), kind);
}

// The companion's first word as a number; 0 without a companion or a word.
long languageCode(const std::string& file) {
  std::string companion = companionFileName(file);
  if (companion.empty()) return 0;
  platform::TextInput in(companion.c_str());
  std::string word;
  return in >> word ? numberFieldValue(word) : 0;
}

// Converts file to the format's language; then swaps the companion's texts in when they are
// in that language.
void convertToFormat(const std::string& file, int format, long code) {
  if (format == kFormatEnglish) {
    ToEnglishRtf(file.c_str());
  } else {
    ToChineseRtf(file.c_str());
  }
  if (code == format || (format == kFormatChineseConcise && code == kChineseTexts)) {
    ModifyDataFile(file.c_str());
  }
}

// Starts the print list: the cover data first when a cover page is wanted.
void beginPrintList(platform::TextOutput& out, bool cover, const char* data, int format) {
  if (!cover) return;
  FillCover(data, format);
  out << common::kCoverData << '\n';
}

}  // namespace

void WriteResult(int index, const char* data) {
  bool cover = false;
  int format = chooseReportFormat(&cover);
  if (format == kFormatCancelled) return;
  std::string suffix;
  std::string file = stemOf(data) + ".";
  if (!readSuffix(common::kSuffixList, index, &suffix) || !exists(file + suffix)) {
    reportMissingResultFile();
    return;
  }
  file += suffix;
  {
    platform::TextOutput out(common::kPrintListWritten);
    beginPrintList(out, cover, data, format);
    out << file;
  }
  long code = languageCode(file);
  if (code > 0) convertToFormat(file, format, code);
  WordExec(format, data);
}

void WriteResultForEquipment(int index, const char* data) {
  bool cover = false;
  int format = chooseReportFormat(&cover);
  if (format == kFormatCancelled) return;
  std::string suffix;
  bool listed = readSuffix(common::kEquipmentSuffixList, index, &suffix);
  std::string listFile = stemOf(data) + "." + suffix;
  platform::Current()->RemoveFile(common::kPrintListWritten);
  if (!listed || !exists(listFile)) {
    reportMissingResultFile();
    return;
  }
  {
    platform::TextInput in(listFile.c_str());
    platform::TextOutput out(common::kPrintListWritten);
    beginPrintList(out, cover, data, format);
    std::string line;
    for (std::size_t n = 0; n < kListLinesUsed && std::getline(in, line); ++n) {
      out << line << '\n';
      if (exists(line)) convertToFormat(line, format, languageCode(line));
    }
  }
  WordExec(format, data);
}

void WriteResultForComponent(const char* data) {
  bool cover = false;
  int format = chooseReportFormat(&cover);
  if (format == kFormatCancelled) return;
  std::string stem = stemOf(data);
  platform::Current()->RemoveFile(common::kPrintListWritten);
  {
    platform::TextOutput out(common::kPrintListWritten);
    beginPrintList(out, cover, data, format);
    platform::TextInput in(common::kComponentSuffixList
);
    std::string line;
    for (std::size_t n = 0; n < kListLinesUsed && std::getline(in, line); ++n) {
      std::string file = stem + "." + line;
      if (!exists(file, platform::FileKind::kOrdinary)) continue;
      out << file << '\n';
      long code = languageCode(file);
      if (code > 0) convertToFormat(file, format, code);
    }
  }
  WordExec(format, data);
}

}  // namespace vesdoc::report
