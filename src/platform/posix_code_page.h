// Conversions between the system code page (GBK) and the terminal's UTF-8 on POSIX.
#ifndef VESDOC_PLATFORM_POSIX_CODE_PAGE_H_
#define VESDOC_PLATFORM_POSIX_CODE_PAGE_H_

#include <string>

namespace vesdoc::platform {

// Converts with iconv; a byte that does not convert is passed through as it is.
std::string convertCodePage(const std::string& in, const char* from, const char* to);

inline std::string gbkToUtf8(const std::string& in) { return convertCodePage(in, "GBK", "UTF-8"); }
inline std::string utf8ToGbk(const std::string& in) { return convertCodePage(in, "UTF-8", "GBK"); }

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_CODE_PAGE_H_
