// Lines of a result data file: a number field, one blank, a text.
#ifndef VESDOC_REPORT_RESULT_LINE_H_
#define VESDOC_REPORT_RESULT_LINE_H_

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace vesdoc::report {

// A line split at its first blank: the number field before it and the rest from that blank on
// (empty for a line without a blank). A tab is no separator.
struct ResultLine {
  std::string_view field;
  std::string_view rest;
};

ResultLine splitAtFirstBlank(std::string_view line);

// The number field read as the C library's atol does (leading white space, optional sign,
// digits up to the first other character); no number reads as 0. Values beyond the range of
// long saturate instead of overflowing.
long numberFieldValue(std::string_view field);

// The number field of a line (the characters before its first blank) read as above.
inline long lineNumber(std::string_view line) {
  return numberFieldValue(splitAtFirstBlank(line).field);
}

// Lines of result data files, print lists and control files are read with a fixed limit: a
// line of kResultLineLimit characters or more is not a line of the format.
inline constexpr std::size_t kResultLineLimit = 200;

enum class LineStatus { kLine, kTooLong, kEnd };

// Lines of the library's text files, read a block at a time straight from the file: a CR LF is
// one line end, a lone CR is data, a last line without a line end is a line. A line cut short by
// a read error is still a line (without a CR that ended the last block), and failed() tells.
class BoundedLineReader {
 public:
  explicit BoundedLineReader(const char* path);
  bool is_open() const { return file_ != nullptr; }
  bool failed() const { return readFailed_; }

  // The next line, without its line end, in line (valid until the next call). A line of limit
  // characters or more gives kTooLong and is left partly unread (so no caller holds an overlong
  // line in memory), and the caller reads no further; kEnd when nothing is left.
  LineStatus next(std::string_view& line, std::size_t limit);

 private:
  // Moves the unread tail to the front and reads the next block after it; false at the end of
  // the file or on a read error (failed() then).
  bool refill();

  platform::FilePtr file_;
  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = 0;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool done_ = false;
  bool readFailed_ = false;
};

// The next line of a result data file: false at the end of the file, at an empty line, at a
// line whose first character is a blank and at a line of kResultLineLimit characters or more;
// the caller reads no further after false.
bool nextResultLine(BoundedLineReader& in, std::string_view& line);

// The text without its leading blanks (only the space character counts).
inline std::string_view withoutLeadingBlanks(std::string_view text) {
  // An all-blank text gives the empty view at its end, still pointing into the text.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_RESULT_LINE_H_
