// The system code page (GBK) on POSIX: its case of letters, and conversions to and from the
// terminal's UTF-8.
#ifndef VESDOC_PLATFORM_POSIX_CODE_PAGE_H_
#define VESDOC_PLATFORM_POSIX_CODE_PAGE_H_

#include <cstddef>
#include <string>

namespace vesdoc::platform {

// Changes the case of the character at text (one byte, or two for a double-byte character
// that n bytes hold whole) as CharUpperBuffA / CharLowerBuffA do in code page 936: ASCII
// letters, and the double-byte letters that have a case there. Returns its length.
std::size_t foldCharacter(char* text, std::size_t n, bool upper);

// Converts with iconv; a byte that does not convert is passed through as it is.
std::string convertCodePage(const std::string& in, const char* from, const char* to);

inline std::string gbkToUtf8(const std::string& in) { return convertCodePage(in, "GBK", "UTF-8"); }
inline std::string utf8ToGbk(const std::string& in) { return convertCodePage(in, "UTF-8", "GBK"); }

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_CODE_PAGE_H_
