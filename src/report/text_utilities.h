// Small text-file utilities, the preview hand-off and the clean-up of the hosts' temporary
// result files. None of them reports a failure.
#ifndef VESDOC_REPORT_TEXT_UTILITIES_H_
#define VESDOC_REPORT_TEXT_UTILITIES_H_

#include <cstddef>

namespace vesdoc::report {

inline constexpr std::size_t kDirectoryBufferSize = 256;
// Longest line that mergefile and cpf copy; a longer line ends the copying of its file (the
// lines before it are kept, it and the ones after it are dropped).
inline constexpr std::size_t kMergeLineMax = 199;
inline constexpr std::size_t kAppendLineMax = 299;
// Longest installation root with which DelTempFile still deletes anything: root +
// "\tem\vq4.xxx" stays within 99 characters.
inline constexpr std::size_t kTempRootMax = 87;
inline constexpr std::size_t kTempFileCount = 86;

// Results of exchangefile.
inline constexpr int kMoved = 0;
inline constexpr int kSameName = 1;
// src could not be read, or dst not written whole: src is kept (and dst untouched when it
// could not be opened), so no text is lost.
inline constexpr int kNotMoved = 2;

// Copies text file src over dst line by line (each line written with a newline) and deletes
// src, unless src and dst are two spellings of one file (which then keeps its text). Lines of
// any length are copied whole.
int exchangefile(const char* src, const char* dst);

// Writes "X:\" and the current directory of the current drive into buf (room for 256 bytes) and
// returns buf. A directory that cannot be read, or whose path would not fit, adds nothing.
char* getdirectory(char* buf);

// Writes the lines of first, then those of second, into output (which may be either input),
// through a new file beside output that replaces it at the end. A missing input adds no lines.
// An input that is there but cannot be read whole, or a new file that cannot be written whole,
// leaves output untouched. Always 0.
int mergefile(const char* first, const char* second, const char* output);

// Appends the lines of source to target (created when missing). When both names reach the same
// file nothing is appended and the file is kept as it is.
void cpf(const char* target, const char* source);

// Writes title, a line end and fileName into "..\tem\display" and starts the preview program
// without waiting for it.
void displayResult(const char* title, const char* fileName);

// Deletes the hosts' 86 temporary result files in the installation root's tem folder:
// vq4.m01 ... vq4.m32, vq4.x01 ... vq4.x32, vq4.pq1 ... vq4.p11, vq4.eq1 ... vq4.e11. A root longer
// than 87 characters deletes nothing, since cutting it would name another folder.
void DelTempFile();

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_TEXT_UTILITIES_H_
