/*
 * Cuts and upper-cases GBK text by walking it from the start, since a trail byte on its own can
 * look like a lead byte or an ASCII letter.
 */
#include "common/code_page.h"

#include <cstring>

namespace vesdoc::common {

std::size_t cutAtCharacter(std::string_view text, std::size_t limit) {
  std::size_t n = 0;
  while (n < text.size()) {
    const std::size_t step =
        isLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
    // With two double-byte characters and limit 3, n stops at 2, as the next step would reach 4.
    if (n + step > limit) break;
    n += step;
  }
  return n;
}

void copyCutBytes(char* dst, std::size_t size, std::string_view text) {
  const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  // An empty view may hold a null pointer, which memcpy must not get.
  if (n > 0) std::memcpy(dst, text.data(), n);
  dst[n] = '\0';
}

void copyCutCharacters(char* dst, std::size_t size, std::string_view text) {
  const std::size_t n = cutAtCharacter(text, size - 1);
  if (n > 0) std::memcpy(dst, text.data(), n);
  dst[n] = '\0';
}

void upperAsciiInPlace(char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (isLeadByte(c) && i + 1 < n) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      s[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
}

}  // namespace vesdoc::common
