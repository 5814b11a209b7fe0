// The companion file of a result data file keeps the texts of some slots in the other
// language; ModifyDataFile swaps them with the result data file's texts and turns the
// companion's language code over, so a second call puts every text back.
//
// A swap is all or nothing and loses no text:
// - the companion is read whole and the result data file once, line by line (lines of any
//   length), both new files written beside the old ones as it goes; the result data file is
//   then moved over once and the companion rewritten, after checking that it can be written;
// - a companion slot line that is not found in the result data file in the companion's order
//   (out of order, or a slot the file does not have), a file that exists but cannot be read, a
//   scratch file that cannot be created, a companion that cannot be written, or a swapped line
//   longer than kSwappedLineMax (it would end the builder's reading of the file): both files are
//   left byte for byte as they were;
// - a companion text goes into the line that its entry was found at, and into the later lines
//   of that slot in that document that no other companion line was found at (so the document
//   shows it, as its last line of the slot counts); the former text of each of those lines goes
//   into the companion, so no text of either file is overwritten without being kept;
// - any number of companion lines (no table limit).
// A missing companion is written with the single line "2" and the result data file is left
// alone; a path without a companion name (no '.' with three characters after it) is left alone.
#ifndef VESDOC_REPORT_COMPANION_SWAP_H_
#define VESDOC_REPORT_COMPANION_SWAP_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "report/line_file.h"

namespace vesdoc::report {

inline constexpr std::size_t kSwappedLineMax = 199;
// Companion slot lines a file of the format holds at most; the swap handles any number.
inline constexpr std::size_t kSwapEntryMax = 400;

// Language codes of a companion file.
inline constexpr long kChineseTexts = 1;
inline constexpr long kEnglishTexts = 2;

// The companion of a result data file: the path up to its first '.', then ".x" and the second
// and third characters after that '.' ('D:\JOB\V1.m01' gives 'D:\JOB\V1.x01'). Empty when the
// path has no '.' followed by at least three characters.
std::string companionFileName(std::string_view path);

// kNoScratch: the new result data file cannot be made or put in place; kNotWritten: the
// companion cannot be.
RewriteResult ModifyDataFile(const char* file);

// One line of a result data file as the swap sees it.
struct SlotLine {
  std::string text;      // the line as stored
  long document = 0;     // 0 before the first 0-line, 1 after it, and so on
  bool claimed = false;  // a companion line was found here
};

// Puts text (beginning with the blank or blanks that separate it from the number field) into
// the lines of slot in document, starting at line from, and on up to the next line of that
// slot that a companion line claims; each changed line becomes its number field and text.
// Returns the indices of the lines changed.
std::vector<std::size_t> replaceSlotInDocument(std::vector<SlotLine>& lines, long slot,
                                               std::string_view text, long document,
                                               std::size_t from);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_COMPANION_SWAP_H_
