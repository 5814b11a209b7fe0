// Whole line files read into memory and written back through a scratch file, so a rewrite
// either replaces the file completely or leaves it as it was.
#ifndef VESDOC_REPORT_LINE_FILE_H_
#define VESDOC_REPORT_LINE_FILE_H_

#include <string>
#include <vector>

namespace vesdoc::report {

enum class ReadStatus {
  kRead,        // every line read
  kMissing,     // no such file: no lines
  kUnreadable,  // there but not readable whole (a folder, no permission, a read error)
};

// Reads every line of a text file, without line ends; lines of any length are read whole.
ReadStatus readLines(const char* path, std::vector<std::string>& lines);

enum class WriteStatus {
  kWritten,
  kNoScratch,  // the scratch file could not be created or written whole: target untouched
  kNotMoved,   // the scratch could not be moved over the target (the scratch is kept)
};

// Writes lines (each with a newline) to the scratch file, then moves it over target with
// exchangefile.
WriteStatus rewriteThroughScratch(const char* scratch, const char* target,
                                  const std::vector<std::string>& lines);

// Writes lines (each with a newline) to path, created or emptied. False when anything was lost.
bool writeLines(const char* path, const std::vector<std::string>& lines);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_LINE_FILE_H_
