#include "report/report_entry.h"

#include <string>
#include <vector>

#include "common/file_names.h"
#include "platform/platform.h"
#include "platform/replacement.h"
#include "platform/text_file.h"
#include "report/companion_swap.h"
#include "report/cover_page.h"
#include "report/file_messages.h"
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
  // Each pass overwrites the word before it, so index 3 leaves the third word; a shorter list
  // fails on the way.
  for (int i = 0; i < index; ++i) {
    if (!(in >> *suffix)) return false;
  }
  return true;
}

// The copy matters because getfilename reuses one static buffer. It drops at least the last four
// characters, so "TANK.DAT" gives "TANK" but "VESSEL" gives "VE"; a null name gives an empty stem.
std::string stemOf(const char* data) { return getfilename(data != nullptr ? data : ""); }

void reportMissingResultFile() {
  platform::Current()->ShowMessageBox(text::kResultFileMissing, text::kErrorTitle,
                                      platform::MessageKind::kError,
                                      platform::MessageOwner::kActiveWindow);
}

// A file to read lines from: an existing file that is not a directory.
bool isFile(const std::string& name) {
  return platform::Current()->Exists(name.c_str(), platform::FileKind::kRegular);
}

// The first lines of a list file (all of them up to kListLinesUsed). A missing list has none;
// false after the message when the list cannot be read whole up to there, since a list cut
// short would leave files out of the report without a word.
bool readList(const char* list, std::vector<std::string>* lines) {
  platform::TextInput in(list);
  std::string line;
  while (lines->size() < kListLinesUsed && std::getline(in, line)) lines->push_back(line);
  if (in.failed()) {
    showCannotRead(list);
    return false;
  }
  return true;
}

// The companion's first word as a number into *code: 0 without a companion or a word. False
// after the message when the companion cannot be read: taking it for none would build the
// report in the wrong language.
bool readLanguageCode(const std::string& file, long* code) {
  *code = 0;
  const std::string companion = companionFileName(file);
  if (companion.empty()) return true;
  platform::TextInput in(companion.c_str());
  std::string word;
  if (in >> word) {
    *code = numberFieldValue(word);
  } else if (in.failed()) {
    showCannotRead(companion);
    return false;
  }
  return true;
}

// The message for a conversion or swap of file that failed; false for the caller to return.
// A swap that cannot read does not say which of its two files failed.
bool rewriteFailed(const std::string& file, RewriteResult result, bool swap) {
  switch (result) {
    case RewriteResult::kUnreadable:
      if (swap) {
        showCannotConvert(file);
      } else {
        showCannotRead(file);
      }
      break;
    case RewriteResult::kNoScratch:
      showCannotWrite(file);
      break;
    case RewriteResult::kNotWritten:
      showCannotWrite(companionFileName(file));
      break;
    case RewriteResult::kSlotNotFound:
    case RewriteResult::kLineTooLong:
      showCannotConvert(file);
      break;
    case RewriteResult::kRewritten:
    case RewriteResult::kNoCompanionName:
    case RewriteResult::kNotInstalled:  // LocateExe has ended the process
      break;
  }
  return false;
}

// Converts file to the format's language; then swaps the companion's texts in when they are
// in that language. False after a message when either step failed: the report would show the
// file half in one language and half in the other, so it is not built. Each step leaves its
// files whole, as they were before it.
bool convertToFormat(const std::string& file, int format, long code) {
  const RewriteResult converted =
      format == kFormatEnglish ? ToEnglishRtf(file.c_str()) : ToChineseRtf(file.c_str());
  if (converted != RewriteResult::kRewritten) return rewriteFailed(file, converted, false);
  if (code == format || (format == kFormatChineseConcise && code == kChineseTexts)) {
    const RewriteResult swapped = ModifyDataFile(file.c_str());
    if (swapped != RewriteResult::kRewritten && swapped != RewriteResult::kNoCompanionName) {
      return rewriteFailed(file, swapped, true);
    }
  }
  return true;
}

// Writes the cover data when a cover page is wanted, then the print list: the cover data's
// line, then names, each followed by a newline unless endLast is false for the last one. Each
// file is put in place whole or not at all; false after the message for the one that could not
// be written.
bool writePrintList(bool cover, const char* data, int format, const std::vector<std::string>& names,
                    bool endLast) {
  if (cover) {
    const CoverResult written = FillCover(data, format);
    if (written == CoverResult::kNameUnreadable) showCannotRead(companyFileName());
    if (written == CoverResult::kNotWritten) showCannotWrite(common::kCoverData);
    if (written != CoverResult::kWritten) return false;
  }
  platform::Replacement out(common::kPrintListWritten);
  if (cover) out.out() << common::kCoverData << '\n';
  for (std::size_t i = 0; i < names.size(); ++i) {
    out.out() << names[i];
    if (endLast || i + 1 < names.size()) out.out() << '\n';
  }
  if (!out.commit()) {
    showCannotWrite(common::kPrintListWritten);
    return false;
  }
  return true;
}

}  // namespace

void WriteResult(int index, const char* data) {
  bool cover = false;
  int format = chooseReportFormat(&cover);
  if (format == kFormatCancelled) return;
  std::string suffix;
  std::string file = stemOf(data) + ".";
  if (!readSuffix(common::kSuffixList, index, &suffix) || !isFile(file + suffix)) {
    reportMissingResultFile();
    return;
  }
  file += suffix;
  if (!writePrintList(cover, data, format, {file}, false)) return;
  long code = 0;
  if (!readLanguageCode(file, &code)) return;
  if (code > 0 && !convertToFormat(file, format, code)) return;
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
  if (!listed || !isFile(listFile)) {
    reportMissingResultFile();
    return;
  }
  std::vector<std::string> files;
  if (!readList(listFile.c_str(), &files)) return;
  if (!writePrintList(cover, data, format, files, true)) return;
  for (const std::string& file : files) {
    if (!isFile(file)) continue;  // left for the builder to report
    long code = 0;
    if (!readLanguageCode(file, &code) || !convertToFormat(file, format, code)) return;
  }
  WordExec(format, data);
}

void WriteResultForComponent(const char* data) {
  bool cover = false;
  int format = chooseReportFormat(&cover);
  if (format == kFormatCancelled) return;
  std::string stem = stemOf(data);
  platform::Current()->RemoveFile(common::kPrintListWritten);
  std::vector<std::string> suffixes;
  if (!readList(common::kComponentSuffixList, &suffixes)) return;
  std::vector<std::string> files;
  for (const std::string& suffix : suffixes) {
    std::string file = stem + "." + suffix;
    if (platform::Current()->Exists(file.c_str(), platform::FileKind::kOrdinary)) {
      files.push_back(std::move(file));
    }
  }
  if (!writePrintList(cover, data, format, files, true)) return;
  for (const std::string& file : files) {
    long code = 0;
    if (!readLanguageCode(file, &code)) return;
    if (code > 0 && !convertToFormat(file, format, code)) return;
  }
  WordExec(format, data);
}

}  // namespace vesdoc::report
