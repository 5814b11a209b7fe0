/*
 * Checks how a line of a result data file is split and numbered, and how lines of limited length
 * are read from disk. The splitting tests work on plain strings. The reader tests share one table
 * of texts and one check function, and store each text with both kinds of line end. The last test
 * joins the two sides: the stricter result line reading on top of the bounded reader.
 */
#include "report/result_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace vesdoc::report {
namespace {

// Leading white space and a sign are accepted and reading stops at the first other character, so
// "7x" gives 7 and "x7" gives 0, the same as a real "0". C leaves atol undefined on overflow; here
// the value must clamp to LONG_MAX or LONG_MIN.
TEST(ResultLine, NumberFieldReadsLikeAtol) {
  struct Case {
    const char* field;
    long value;
  } cases[] = {
      {"12", 12},
      {"0", 0},
      {"x7", 0},
      {"", 0},
      {"7x", 7},
      {"-3", -3},
      {"+4", 4},
      {" \t5", 5},
      {"-", 0},
      {"99999999999999999999", LONG_MAX},
      {"-99999999999999999999", LONG_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(numberFieldValue(c.field), c.value) << c.field;
}

// The rest keeps its blank, so field and rest joined give the line back: "12  a b " splits into
// "12" and "  a b ". A line with a leading blank has an empty field, and a tab does not separate.
TEST(ResultLine, SplitsAtTheFirstBlankOnly) {
  struct Case {
    const char* line;
    const char* field;
    const char* rest;
  } cases[] = {
      {"12 abc", "12", " abc"}, {"12  a b ", "12", "  a b "}, {"7", "7", ""},
      {" 3 x", "", " 3 x"},     {"5\tx", "5\tx", ""},         {"", "", ""},
  };
  for (const Case& c : cases) {
    const ResultLine split = splitAtFirstBlank(c.line);
    EXPECT_EQ(split.field, c.field) << c.line;
    EXPECT_EQ(split.rest, c.rest) << c.line;
  }
  EXPECT_EQ(lineNumber("x7 abc"), 0);
  EXPECT_EQ(lineNumber("42 text"), 42);
}

struct BoundedCase {
  std::string text;
  std::vector<std::string> lines;  // read before the status that ends the file
  LineStatus last;
  // One more than the longest line accepted: with 5, "abcd" is read and "abcde" gives kTooLong.
  std::size_t limit = 5;
};

std::vector<BoundedCase> boundedCases() {
  // A text file's read blocks are 64 KiB: lines across and at the block end.
  const std::size_t block = 1 << 16;
  // With its LF the filler takes 65534 bytes, so "abcd" has two bytes in the first block and two
  // in the second. Stored with CR LF, it has one byte before the block end.
  const std::string filler(block - 3, 'f');
  return {
      {"", {}, LineStatus::kEnd},
      {"a\n\nb", {"a", "", "b"}, LineStatus::kEnd},
      {"abcd\nx\n", {"abcd", "x"}, LineStatus::kEnd},
      {"abcde\nx\n", {}, LineStatus::kTooLong},
      {"ab\nabcde", {"ab"}, LineStatus::kTooLong},
      {filler + "\nabcd\nxy", {filler, "abcd", "xy"}, LineStatus::kEnd, block},
      {"ab\n" + std::string(block, 'g') + "\nz\n", {"ab"}, LineStatus::kTooLong, block},
      {"ab\n" + std::string(block - 1, 'g') + "\nz\n",
       {"ab", std::string(block - 1, 'g'), "z"},
       LineStatus::kEnd,
       block + 1},
      // A limit beyond the usual: the start of a line carried over is most of a block.
      {"ab\n" + std::string(block - 1, 'g') + "\n" + std::string(block + 1, 'y') + "\n",
       {"ab", std::string(block - 1, 'g')},
       LineStatus::kTooLong,
       block + 1},
  };
}

void expectBoundedLines(BoundedLineReader& in, const BoundedCase& c) {
  std::string_view line;
  std::vector<std::string> got;
  LineStatus status;
  while ((status = in.next(line, c.limit)) == LineStatus::kLine) got.emplace_back(line);
  // Reading stops at the first overlong line, so the lines after it must be absent here. Neither
  // that nor the end of the file counts as a failure.
  EXPECT_EQ(got, c.lines);
  EXPECT_EQ(status, c.last);
  EXPECT_FALSE(in.failed());
}

class BoundedFileLines : public testing::InstallationTest {};

// Lines end at LF or at CR LF alike; lines across and at the read blocks' ends.
TEST_F(BoundedFileLines, StopAtTheLimit) {
  for (const bool crLf : {false, true}) {
    for (const BoundedCase& c : boundedCases()) {
      SCOPED_TRACE(c.text.substr(0, 20));
      SCOPED_TRACE(crLf ? "CR LF" : "LF");
      std::string stored;
      // The CR is added in the file but not in the expected lines: it belongs to the line end and
      // does not count towards the limit, so "abcd" still fits a limit of 5.
      for (char ch : c.text) {
        stored += ch == '\n' && crLf ? std::string("\r\n") : std::string(1, ch);
      }
      inst.write("tem/lines", stored);
      BoundedLineReader in("..\\tem\\lines");
      ASSERT_TRUE(in.is_open());
      expectBoundedLines(in, c);
    }
  }
}

// "1 " and 197 letters make 199 characters and are read; one letter more makes 200 and ends the
// file, so "2 c" is not reached although it is well formed.
TEST_F(BoundedFileLines, ResultFileReadingEndsAtEmptyBlankOrOverlongLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"0 a\n1 b", {"0 a", "1 b"}},
      {"0 a\n\n1 b\n", {"0 a"}},
      {"0 a\n 1 b\n2 c\n", {"0 a"}},
      {"0 a\n1 " + std::string(197, 'v') + "\n", {"0 a", "1 " + std::string(197, 'v')}},
      {"0 a\n1 " + std::string(198, 'v') + "\n2 c\n", {"0 a"}},
  };
  for (const Case& c : cases) {
    inst.write("tem/result", c.text);
    BoundedLineReader in("..\\tem\\result");
    std::string_view line;
    std::vector<std::string> got;
    while (nextResultLine(in, line)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines) << c.text.substr(0, 20);
  }
}

}  // namespace
}  // namespace vesdoc::report
