// Lines of a result data file: a number field, one blank, a text.
#ifndef VESDOC_REPORT_RESULT_LINE_H_
#define VESDOC_REPORT_RESULT_LINE_H_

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

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_RESULT_LINE_H_
