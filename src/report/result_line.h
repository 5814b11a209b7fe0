// Lines of a result data file: a number field, one blank, a text.
#ifndef VESDOC_REPORT_RESULT_LINE_H_
#define VESDOC_REPORT_RESULT_LINE_H_

#include <algorithm>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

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

// Reads the next line, without its newline, into line. A line of limit characters or more gives
// kTooLong and is left partly unread (so no caller holds an overlong line in memory); kEnd when
// nothing is left. A last line without a newline is a line.
LineStatus readBoundedLine(std::istream& in, std::string& line, std::size_t limit);

// The next line of a result data file: false at the end of the file, at an empty line, at a
// line whose first character is a blank and at a line of kResultLineLimit characters or more;
// the caller reads no further after false.
bool nextResultLine(std::istream& in, std::string& line);

// The text without its leading blanks (only the space character counts).
inline std::string_view withoutLeadingBlanks(std::string_view text) {
  // An all-blank text gives the empty view at its end, still pointing into the text.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_RESULT_LINE_H_
