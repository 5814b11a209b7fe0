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
//   the builder then reports it as missing;
// - a directory is no result data file and no equipment list: it counts as missing;
// - the cover data and the print list are each put in place whole or not at all; when one
//   cannot be, the builder's message for a file it cannot write names it and the call ends
//   there: nothing is converted, built or handed off;
// - a read error on an equipment list, componen.txt, the company names or a companion, and a
//   conversion or swap that fails, end the call with a message (cannot read, cannot write, or
//   cannot convert the result data file) before the build: files converted before stay so, and
//   the file that failed keeps its state from before the failed step. The print list that
//   WriteResultForEquipment and WriteResultForComponent delete first stays deleted.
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
