// Text in the system code page (GBK): every string the library handles is bytes in it.
#ifndef VESDOC_COMMON_CODE_PAGE_H_
#define VESDOC_COMMON_CODE_PAGE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vesdoc::common {

// True for a byte that starts a double-byte character (GBK).
inline bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// How many bytes below 0x80 text starts with (none of them part of a double-byte character);
// eight at a time, as most texts are plain ASCII.
inline std::size_t asciiRunLength(const char* text, std::size_t n) {
  std::size_t i = 0;
  for (std::uint64_t word; i + sizeof word <= n; i += sizeof word) {
    std::memcpy(&word, text + i, sizeof word);
    if ((word & 0x8080808080808080u) != 0) break;
  }
  while (i < n && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

// The length of the longest start of text of at most limit bytes that does not split a
// double-byte character (a lead byte that ends text counts as a character of its own).
std::size_t cutAtCharacter(std::string_view text, std::size_t limit);

// Copies text into a buffer of size bytes (size >= 1): at most size - 1 bytes, then a NUL.
void copyCutBytes(char* dst, std::size_t size, std::string_view text);
// The same, cut so that no double-byte character is split.
void copyCutCharacters(char* dst, std::size_t size, std::string_view text);

// The ASCII letters a-z of single-byte characters upper-cased in place over n bytes; a trail
// byte that happens to be a letter stays as it is.
void upperAsciiInPlace(char* s, std::size_t n);
inline std::string upperAscii(std::string s) {
  upperAsciiInPlace(s.data(), s.size());
  return s;
}

}  // namespace vesdoc::common

#endif  // VESDOC_COMMON_CODE_PAGE_H_
