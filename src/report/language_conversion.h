// Conversion of a result data file between Chinese and English: a fixed list of words and the
// report template names ("x" prefix for English), and the slot-line rewrite ChangeText.
//
// A conversion is all or nothing. The file is read once, line by line (lines of any length; no
// piece of a long line is ever taken for a line of its own), converted into a new file beside
// it and moved over itself once, so it is either converted completely or left byte for byte as
// it was:
// - a file that exists but cannot be read, or a scratch file that cannot be created, leaves the
//   file unchanged;
// - a line that a replacement or a new template name would make longer than kConvertedLineMax
//   leaves the whole file unchanged (a longer line would end the builder's reading of the file
//   and so cut the report short); lines the conversion does not lengthen are copied whole;
// - every template line gets its own new name, also beyond kTemplateLineMax template lines, and
//   0-lines without a text (outside the format) are left as they are instead of taking a
//   neighbour's name.
// A file that does not exist is left as an empty file, as an empty one would be.
#ifndef VESDOC_REPORT_LANGUAGE_CONVERSION_H_
#define VESDOC_REPORT_LANGUAGE_CONVERSION_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "report/line_file.h"

namespace vesdoc::report {

// The longest line a conversion writes, a new template name with its "x" included.
inline constexpr std::size_t kConvertedLineMax = 199;
// Template lines a file of the format holds at most; the name table grows beyond it.
inline constexpr std::size_t kTemplateLineMax = 290;

struct WordReplacement {
  std::string_view word;
  std::string_view replacement;
};
inline constexpr std::size_t kWordCount = 14;
using WordTable = std::array<WordReplacement, kWordCount>;

// In the order of testing: a word that contains another one comes before it.
extern const WordTable kEnglishWords;
extern const WordTable kChineseWords;

// The first word of the table (in table order) found byte-wise in line is replaced, and the
// rest of the line after it dropped; a line without any of the words is returned as it is.
std::string replaceFirstWord(std::string_view line, const WordTable& table);

// Rewrite the result data file for the English or the Chinese formats: empty lines dropped,
// leading blanks removed, one word a line translated, template names set. BIN must be current;
// when the file has a template line, LocateExe is called afterwards, as the slot rewrite does.
RewriteResult ToEnglishRtf(const char* file);
RewriteResult ToChineseRtf(const char* file);

// The new template names of the last conversion, in file order.
const std::vector<std::string>& templateNameTable();

// The occurrence-th line (from 1) whose number field reads as slot, and every later one,
// become the number field, one blank and text; the other lines are written back as they were.
// The file is opened from the caller's current directory, then LocateExe is called and the
// result is written through "../tem/temp" to the same name, now relative to BIN.
RewriteResult ChangeText(const char* file, int slot, const char* text, int occurrence);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_LANGUAGE_CONVERSION_H_
