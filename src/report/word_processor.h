// The last step of a report: build the documents, start the word processor, and over a DDE
// conversation have it open the first document, save it under the report's name and append
// the others; where it cannot be started or linked, hand the document list to the suite's
// auxiliary program Docpush beside the host program, or warn the user.
//
// The macro sequence: [FileOpen .Name = "<doc1>"], [FileSaveAs .Name = "<report>"], then for
// every further document [EndOfDocument], a separator ([DeleteBackWord] when the first word of
// ..\dot\print.ctr contains "m34", else [InsertBreak .Type=0] except in the Chinese concise
// format, which has none) and [InsertFile .Name = "<doc>"]; last [StartOfDocument] and
// [ViewPage]. Documents are named by the installation root (profile key NewPath, as read)
// followed by their print1.ctr line from its first '\' on.
//
// The report is saved as the stem of the data file name + ".rtf"; when that file exists, as
// <root>\tem\<0..9999>.rtf instead. A refused FileOpen or [EndOfDocument] stops the sequence
// with a message; refusals of the other commands go unnoticed. A read error on print1.ctr
// stops it too, after the documents read before it, with the builder's message for a file it
// cannot read ("无法读取文件: ..\dot\print1.ctr, ..."): the report would otherwise look whole.
//
// Where texts run beyond the sizes the hosts were built for (a print.ctr word of 93 characters,
// print1.ctr lines, document paths and the report name of 99, the Docpush command line of
// 251), they are used whole: nothing is cut and no buffer limits them.
//
// The Docpush command line is the quoted program path, the path of print1.ctr and the hand-off
// code, separated by blanks; a print1.ctr path that holds a blank (a root such as
// "C:\Program Files\Suite") is quoted too, so that it reaches Docpush as one argument.
//
// A linked conversation is never closed: the word processor takes the posted commands after the
// call has returned, and closing the link would abandon those it has not taken yet, even when
// the next call comes soon after. The links end with the host process.
#ifndef VESDOC_REPORT_WORD_PROCESSOR_H_
#define VESDOC_REPORT_WORD_PROCESSOR_H_

#include <cstddef>

namespace vesdoc::report {

inline constexpr char kWordProgram[] = "winword.exe";
inline constexpr char kWordService[] = "winword";
inline constexpr char kWordTopic[] = "System";
inline constexpr char kDocpushProgram[] = "Docpush.exe";

inline constexpr unsigned kWordStartPause = 3000;  // milliseconds before linking
inline constexpr int kRandomReportNames = 10000;   // <root>\tem\0.rtf ... 9999.rtf
// The substitute report name reads the root with a limit of 99 characters; documents and the
// Docpush command line read it into the root buffer (199).
inline constexpr std::size_t kReportRootBufferSize = 100;

// format: 1 Chinese formal, 2 English, 3 Chinese concise; dataFileName: the host's data file.
void WordExec(int format, const char* dataFileName);

// The hand-off code of the Docpush command line: 10 + format, 20 + format with m34.
int handOffCode(int format, bool m34);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_WORD_PROCESSOR_H_
