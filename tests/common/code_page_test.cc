#include "common/code_page.h"

#include <gtest/gtest.h>

namespace vesdoc::common {
namespace {

// Every length around the eight-byte steps, from every alignment: the run ends at the first
// byte of 0x80 or above, which a byte just below it does not end.
TEST(AsciiRunLength, EndsAtTheFirstHighByte) {
  char buf[8 + 24];
  for (int start = 0; start < 8; ++start) {
    for (std::size_t length = 0; length <= 24; ++length) {
      for (int at = -1; at < static_cast<int>(length); ++at) {
        char* p = buf + start;
        for (std::size_t i = 0; i < length; ++i) p[i] = static_cast<char>(0x7F - i % 3);
        if (at >= 0) p[at] = static_cast<char>(at % 2 == 0 ? 0x80 : 0xD6);
        const std::size_t want = at < 0 ? length : static_cast<std::size_t>(at);
        ASSERT_EQ(asciiRunLength(p, length), want)
            << "start " << start << " length " << length << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace vesdoc::common
