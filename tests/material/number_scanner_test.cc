#include "material/number_scanner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>

namespace vesdoc::material {
namespace {

// Reads the text with the scanner and with a classic-locale string stream, kind by kind ('s'
// a short, 'f' a float), and expects the same outcome of every read.
void expectLikeAStream(const std::string& text, const std::string& kinds) {
  std::stringbuf buf(text);
  NumberScanner scanner(&buf);
  std::istringstream stream(text);
  for (char kind : kinds) {
    if (kind == 's') {
      short got = 0;
      short want = 0;
      const bool gotOk = scanner.readShort(got);
      const bool wantOk = static_cast<bool>(stream >> want);
      ASSERT_EQ(gotOk, wantOk) << "'" << text << "'";
      if (wantOk) {
        EXPECT_EQ(got, want) << "'" << text << "'";
      }
    } else {
      float got = 0;
      float want = 0;
      const bool gotOk = scanner.readFloat(got);
      const bool wantOk = static_cast<bool>(stream >> want);
      ASSERT_EQ(gotOk, wantOk) << "'" << text << "'";
      if (wantOk) {
        // Bit for bit: the scanner must round exactly as the reference does.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << "'" << text << "' " << got << " " << want;
      }
    }
  }
}

TEST(NumberScanner, ReadsFloatsAsStreamExtraction) {
  const char* cases[] = {
      "1.5",
      "+2",
      "-3e2",
      "1e",
      "1e+",
      "1E-3",
      ".5",
      "5.",
      ".",
      "-",
      "+",
      "-.5e1",
      "0x1A",
      "1.5.3",
      "1e5e3",
      "inf",
      "nan",
      "1e40",
      "-1e39",
      "1e-50",
      "3e-45",
      "1.17549e-38",
      "00012.50",
      "1,5",
      "\v1\f2\r3",
      "  \t\n7",
      "e5",
      ".e5",
      "0.1 0.2",
      "1e+5x",
      "12-3",
      "0000",
      "-0",
      "3.4028235e38",
      "3.4028236e38",
      "0.100000001490116119384765625",
      "123456789012345678901234567890",
      "1.000000059604644775390625",  // exactly between two floats: rounds to even
      "",
      "   ",
  };
  for (const char* text : cases) expectLikeAStream(text, "fff");
  // A NUL ends a number like any other character that is not part of it.
  using namespace std::string_literals;
  for (const std::string& text : {"1.5\0 2"s, "1e\0 5"s, " \0 3"s, "7\0"s}) {
    expectLikeAStream(text, "fff");
  }
}

TEST(NumberScanner, ReadsShortsAsStreamExtraction) {
  const char* cases[] = {"0",     "12",     "+7",     "-7",    "32767",
                         "32768", "-32768", "-32769", "70000", "99999999999999999999",
                         "5.0",   "0x10",   "-",      "+-1",   " \r\n14 1",
                         "0012",  "a",      ""};
  for (const char* text : cases) expectLikeAStream(text, "sf");
}

TEST(NumberScanner, ShortDecimalsRoundAsTheStreamRoundsThem) {
  // Many random decimals of the forms that chart files hold, one text, compared number by number.
  std::mt19937 random(20240601);
  std::string text;
  std::string kinds;
  for (int n = 0; n < 20000; ++n) {
    std::string digits;
    const int count = 1 + static_cast<int>(random() % 9);
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (count + 2)) - 1;  // -1: none
    if (point >= 0) digits.insert(static_cast<std::size_t>(point), ".");
    if (random() % 3 == 0) {
      digits += random() % 2 ? "e" : "E";
      const int sign = static_cast<int>(random() % 3);
      if (sign == 1) digits += "-";
      if (sign == 2) digits += "+";
      digits += std::to_string(random() % 14);
    }
    if (random() % 5 == 0) digits.insert(0, random() % 2 ? "-" : "+");
    text += digits + (random() % 4 ? " " : "\n");
    kinds += 'f';
  }
  expectLikeAStream(text, kinds);
}

TEST(NumberScanner, NumbersAcrossTheReadAheadBlock) {
  // The scanner reads ahead 4096 bytes at a time: put every character of these numbers at the
  // end of a block in turn.
  const std::string numbers = "1.25e+07 -3.5E-2 +0.000125 1e 7 12.5.5 -.5e-3x 1e-50 2.5";
  for (std::size_t pad = 4096 - numbers.size() - 1; pad <= 4096; ++pad) {
    expectLikeAStream(std::string(pad, ' ') + numbers, "fffffffffffff");
  }
  const std::string shorts = "14 -32768 32767 32768";
  for (std::size_t pad = 4096 - shorts.size() - 1; pad <= 4096; ++pad) {
    expectLikeAStream(std::string(pad, '\n') + shorts, "ssss");
  }
}

TEST(NumberScanner, FailureSticks) {
  std::stringbuf buf("x 1 2");
  NumberScanner scanner(&buf);
  float v = 0;
  EXPECT_FALSE(scanner.readFloat(v));
  EXPECT_FALSE(scanner.readFloat(v));
  EXPECT_FALSE(scanner.good());
}

}  // namespace
}  // namespace vesdoc::material
