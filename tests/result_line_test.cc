/*
 * Pins down how a result line is cut at its first blank and how the text in front becomes a
 * number, each with a table of inputs and expected results.
 */
#include "report/result_line.h"

#include <gtest/gtest.h>

#include <climits>

namespace vesdoc::report {
namespace {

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
  // Twenty digits exceed a long, so the last two rows expect the nearest limit, not a wrapped
  // value.
  for (const Case& c : cases) EXPECT_EQ(numberFieldValue(c.field), c.value) << c.field;
}

TEST(ResultLine, SplitsAtTheFirstBlankOnly) {
  struct Case {
    const char* line;
    const char* field;
    const char* rest;
  } cases[] = {
      {"12 abc", "12", " abc"}, {"12  a b ", "12", "  a b "}, {"7", "7", ""},
      {" 3 x", "", " 3 x"},     {"5\tx", "5\tx", ""},         {"", "", ""},
  };
  // A tab does not split the line, and a leading blank gives an empty field.
  for (const Case& c : cases) {
    const ResultLine split = splitAtFirstBlank(c.line);
    EXPECT_EQ(split.field, c.field) << c.line;
    EXPECT_EQ(split.rest, c.rest) << c.line;
  }
  EXPECT_EQ(lineNumber("x7 abc"), 0);
  EXPECT_EQ(lineNumber("42 text"), 42);
}

}  // namespace
}  // namespace vesdoc::report
