// Byte-string helpers of the look-up.
#ifndef VESDOC_MATERIAL_MATERIAL_TEXT_H_
#define VESDOC_MATERIAL_MATERIAL_TEXT_H_

#include <cstddef>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace vesdoc::material {

// The ASCII letters a-z of single-byte characters upper-cased in place over n bytes;
// double-byte characters kept.
inline void upperAsciiInPlace(char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (platform::IsLeadByte(c) && i + 1 < n) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      s[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
}

inline std::string upperAscii(std::string s) {
  upperAsciiInPlace(s.data(), s.size());
  return s;
}

// Copies text into a field of `size` bytes: at most size - 1 bytes and a NUL.
inline void copyField(char* field, std::size_t size, const std::string& text) {
  const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_MATERIAL_TEXT_H_
