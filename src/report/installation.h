// Installation location, working directory and stems.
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

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_INSTALLATION_H_
