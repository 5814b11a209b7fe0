/*
 * Converts a string with iconv in one pass, copying a byte that iconv rejects and resuming after
 * it.
 */
#include "platform/posix_code_page.h"

#include <iconv.h>

#include <cerrno>

namespace vesdoc::platform {

std::string convertCodePage(const std::string& in, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  // Two GBK bytes become at most three UTF-8 bytes, so three for each input byte leave room to
  // spare.
  std::string out(in.size() * 3 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = &out[0];
  std::size_t dstLeft = out.size();
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG || dstLeft == 0) break;
    // Not in the source code page: pass the byte through and go on.
    *dst++ = *src++;
    --srcLeft;
    --dstLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}

}  // namespace vesdoc::platform
