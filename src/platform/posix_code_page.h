// The system code page (GBK) as the POSIX backend stands in for it, and conversions between it
// and the terminal's UTF-8. The core has its own lead-byte test in common/code_page.h: the seam
// does not depend on the layer above it, and on Win32 the system itself knows its code page.
#ifndef VESDOC_PLATFORM_POSIX_CODE_PAGE_H_
#define VESDOC_PLATFORM_POSIX_CODE_PAGE_H_

#include <cstddef>
#include <string>

namespace vesdoc::platform {

// True for a byte that starts a double-byte character.
inline bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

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
