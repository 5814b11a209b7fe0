// Installation location, working directory, stems and moving text files.
#ifndef VESDOC_REPORT_INSTALLATION_H_
#define VESDOC_REPORT_INSTALLATION_H_

#include <cstddef>

namespace vesdoc::report {

inline constexpr std::size_t kRootBufferSize = 200;
inline constexpr std::size_t kStemBufferSize = 256;

// The static root buffer that LocateExe and the word-processor hand-off read NewPath into.
char* rootBuffer();

// Makes <installation root>\BIN the current drive and directory; a missing root or one that
// does not begin with a drive letter shows an error message and ends the host process. False
// when it ended the process (a test platform returns from the exit), so callers stop there.
bool LocateExe();

// The stem of name, in the static stem buffer (overwritten by the next call).
char* getfilename(const char* name);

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

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_INSTALLATION_H_
