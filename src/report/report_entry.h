// The report entry points: ask for the format and the cover page, list the result data files of
// the report in the print list, bring each into the language of the format, and hand the report
// to the word processor.
//
// Beyond the file formats:
// - an index below 1 or beyond the words of its suffix list, or a list that cannot be read,
//   finds no result data file: the message of a missing result data file, no report;
// - a suffix word of more than three characters is used whole;
// - a listed file of an equipment list that does not exist is not converted (a conversion
//   would leave an empty file of that name, and the report would leave it out without a word):
//   the builder then reports it as missing.
#ifndef VESDOC_REPORT_REPORT_ENTRY_H_
#define VESDOC_REPORT_REPORT_ENTRY_H_

#include <cstddef>

namespace vesdoc::report {


// Lines of an equipment list file and of componen.txt that are used.
inline constexpr std::size_t kListLinesUsed = 200;

// The report of the one result data file named by data's stem and word index of suffix.txt.
void WriteResult(int index, const char* data);
// The report of every file listed in the equipment list file named by data's stem and word index
// of suffix1.txt.
void WriteResultForEquipment(int index, const char* data);
// The report of every file named by data's stem and a suffix of componen.txt that exists.
void WriteResultForComponent(const char* data);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_REPORT_ENTRY_H_
