// Line files read a block at a time and rewritten through a replacement beside them, so a
// rewrite either replaces the file completely or leaves it as it was, and memory does not grow
// with it.
#ifndef VESDOC_REPORT_LINE_FILE_H_
#define VESDOC_REPORT_LINE_FILE_H_

#include <memory>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace vesdoc::report {

// What a rewrite of a line file (a conversion, ChangeText, the companion swap) came to. Every
// result but kRewritten leaves the files byte for byte as they were.
enum class RewriteResult {
  kRewritten,
  kNoCompanionName,  // the swap: the path names no companion; nothing done
  kUnreadable,       // a file is there but cannot be read
  kNoScratch,        // the new file cannot be created, written or put in place
  kLineTooLong,      // a rewritten line would exceed the limit of its rewrite
  kSlotNotFound,     // the swap: a companion slot line is not in the result data file in order
  kNotWritten,       // the swap: the companion cannot be written
  kNotInstalled,     // ChangeText: LocateExe ended the process; nothing written
};

enum class ReadStatus {

  kRead,        // open (or, for readLines, every line read)
  kMissing,     // no such file: no lines
  kUnreadable,  // there but not readable whole (a folder, no permission, a read error)
};

// Opens a line file for reading, a block at a time. kMissing leaves in null: it has no lines.
ReadStatus openLines(const char* path, std::unique_ptr<platform::LineReader>& in);

// Reads every line of a text file, without line ends; lines of any length are read whole.
// For files of a bounded size only (a companion, a list).
ReadStatus readLines(const char* path, std::vector<std::string>& lines);

// Writes lines (each with a newline) in place of the file at path, in one step. False, the file
// as it was, when anything failed.
bool replaceLines(const char* path, const std::vector<std::string>& lines);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_LINE_FILE_H_
