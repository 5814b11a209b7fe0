#include "platform/posix_code_page.h"

#include <iconv.h>

#include <cerrno>

#include "platform/platform.h"

namespace vesdoc::platform {
namespace {

// The double-byte letters with a case in code page 936: one lead byte, the trail bytes of the
// lower-case letters and the trail byte of the first upper-case one (the others follow in
// order). Every other character keeps its bytes.
struct DoubleByteCase {
  unsigned char lead, lowerFirst, lowerLast, upperFirst;
};
constexpr DoubleByteCase kDoubleByteCases[] = {
    {0xA2, 0xA1, 0xAA, 0xF1},  // Roman numerals: ⅰ-ⅹ, Ⅰ-Ⅹ
    {0xA3, 0xE1, 0xFA, 0xC1},  // full-width Latin: ａ-ｚ, Ａ-Ｚ
    {0xA6, 0xC1, 0xD8, 0xA1},  // Greek: α-ω, Α-Ω
    {0xA7, 0xD1, 0xF1, 0xA1},  // Cyrillic: а-я, А-Я
};

}  // namespace

std::size_t foldCharacter(char* text, std::size_t n, bool upper) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (isLeadByte(c) && n >= 2) {
    const auto trail = static_cast<unsigned char>(text[1]);
    for (const DoubleByteCase& k : kDoubleByteCases) {
      if (c != k.lead) continue;
      const int count = k.lowerLast - k.lowerFirst;
      if (upper && trail >= k.lowerFirst && trail <= k.lowerLast) {
        text[1] = static_cast<char>(k.upperFirst + (trail - k.lowerFirst));
      } else if (!upper && trail >= k.upperFirst && trail <= k.upperFirst + count) {
        text[1] = static_cast<char>(k.lowerFirst + (trail - k.upperFirst));
      }
    }
    return 2;
  }
  if (upper && c >= 'a' && c <= 'z') text[0] = static_cast<char>(c - 'a' + 'A');
  if (!upper && c >= 'A' && c <= 'Z') text[0] = static_cast<char>(c - 'A' + 'a');
  return 1;
}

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
