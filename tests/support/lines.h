// Text files as the library stores them, built from their lines.
#ifndef VESDOC_TESTS_SUPPORT_LINES_H_
#define VESDOC_TESTS_SUPPORT_LINES_H_

#include <string>
#include <vector>

namespace vesdoc::testing {

// The bytes of a text file holding these lines, each ended by CR LF.
inline std::string storedLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_LINES_H_
