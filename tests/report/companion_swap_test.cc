/*
 * Checks the swap that exchanges the slot texts of a result data file with those kept in its
 * companion, mostly on real files in a test installation. A test stores both files, runs the swap
 * and compares their whole contents. Many swap twice, because the texts a swap takes out of the
 * result become the companion that the next one reads. The first non-empty companion line is a
 * language code, which a successful swap turns over. A swap that fails has to leave both files as
 * they were.
 */
#include "report/companion_swap.h"

#include <string>
#include <vector>

#include "suite/gbk.h"
#include "support/fixture.h"
#include "support/lines.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

using report::RewriteResult;

constexpr char kResult[] = "data/V1.m01";
constexpr char kCompanion[] = "data/V1.x01";

TEST(CompanionNameTest, FirstDotOfThePathThenXAndTwoCharacters) {
  struct Case {
    const char* path;
    const char* companion;
  } cases[] = {
      {"D:\\JOB\\V1.m01", "D:\\JOB\\V1.x01"},
      {"D:\\A.B\\V1.m01", "D:\\A.x\\V"},
      {"V1.m12", "V1.x12"},
      {"V1.m01.bak", "V1.x01"},
      {"V1.abc", "V1.xbc"},
      {"V1.m0", ""},
      {"V1", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(report::companionFileName(c.path), c.companion) << c.path;
}

class SwapTest : public InstallationTest {
 protected:
  // Goes through the global entry point and looks at no result, so its callers judge by the files
  // alone; run() calls the report function directly and gives the reason for a failure.
  void swap() {
    char name[] = "C:\\SUITE\\data\\V1.m01";
    ::ModifyDataFile(name);
  }
  RewriteResult run() { return report::ModifyDataFile("C:\\SUITE\\data\\V1.m01"); }
  void write(const std::vector<std::string>& result, const std::vector<std::string>& companion) {
    inst.write(kResult, storedLines(result));
    inst.write(kCompanion, storedLines(companion));
  }
  void expect(const std::vector<std::string>& result, const std::vector<std::string>& companion) {
    EXPECT_EQ(inst.read(kResult), storedLines(result));
    EXPECT_EQ(inst.read(kCompanion), storedLines(companion));
    // Success or failure, no scratch file may stay behind in tem.
    EXPECT_FALSE(inst.exists("tem/temp"));
  }
};

// Texts saved to the companion get two spaces after the slot number, and a swap takes them over
// with those spaces. The round trip therefore ends with "1  Design pressure", not with the single
// space of the start.
TEST_F(SwapTest, SwapsTextsAndTurnsTheLanguageOverAndBack) {
  const std::string chinese = gbk("1  设计压力");
  write({"0 shell.rtf", "1 Design pressure"}, {"1", chinese});
  swap();
  expect({"0 shell.rtf", chinese}, {"2", "1  Design pressure"});
  swap();
  expect({"0 shell.rtf", "1  Design pressure"}, {"1", chinese});
}

// Slot 5 stands in both documents. The companion lines are placed in order, so y1 lands under
// a.rtf and y2 under b.rtf even when the companion has no 0-line to part them.
TEST_F(SwapTest, EachTextGoesIntoItsOwnDocument) {
  struct Case {
    const char* what;
    std::vector<std::string> companion, companionAfter, companionBack;
  } cases[] = {
      {"slot lines", {"2", "5  y1", "5  y2"}, {"1", "5  x1", "5  x2"}, {"2", "5  y1", "5  y2"}},
      {"with a 0-line",
       {"2", "0  a.rtf", "5  y1", "5  y2"},
       {"1", "0  a.rtf", "5  x1", "5  x2"},
       {"2", "0  a.rtf", "5  y1", "5  y2"}},
      {"empty and bare lines passed over",
       {"", "2", "", "   5  y1", "77", "5  y2"},
       {"1", "5  x1", "5  x2"},
       {"2", "5  y1", "5  y2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write({"0 a.rtf", "5 x1", "0 b.rtf", "5 x2"}, c.companion);
    swap();
    expect({"0 a.rtf", "5  y1", "0 b.rtf", "5  y2"}, c.companionAfter);
    swap();
    expect({"0 a.rtf", "5  x1", "0 b.rtf", "5  x2"}, c.companionBack);
  }
}

// Only the leading number counts, and only 2 turns into 1. Anything else, even a code that is no
// number, becomes 2.
TEST_F(SwapTest, LanguageCodeTurnsOver) {
  struct Case {
    const char* code;
    const char* next;
  } cases[] = {{"1", "2"}, {"2", "1"}, {"0", "2"}, {"7", "2"}, {"2 extra", "1"}, {"x", "2"}};
  for (const Case& c : cases) {
    write({"0 a.rtf"}, {c.code});
    EXPECT_EQ(run(), RewriteResult::kRewritten);
    expect({"0 a.rtf"}, {c.next});
  }
}

TEST_F(SwapTest, ReplaceSlotInDocumentReachesOnlyItsDocument) {
  auto lines = [] {
    std::vector<report::SlotLine> l;
    long doc = 0;
    for (const char* t : {"5 before", "0 a.rtf", "5 one", "0 b.rtf", "5 two", "6 x"}) {
      // A 0-line raises the count before it is stored, so it belongs to the document it opens; "5
      // before" stays in document 0.
      if (t[0] == '0') ++doc;
      l.push_back({t, doc, false});
    }
    return l;
  };
  struct Case {
    long document;
    std::vector<std::string> after;
  } cases[] = {
      {2, {"5 before", "0 a.rtf", "5 one", "0 b.rtf", "5  new", "6 x"}},
      {1, {"5 before", "0 a.rtf", "5  new", "0 b.rtf", "5 two", "6 x"}},
      {0, {"5  new", "0 a.rtf", "5 one", "0 b.rtf", "5 two", "6 x"}},
      {3, {"5 before", "0 a.rtf", "5 one", "0 b.rtf", "5 two", "6 x"}},
  };
  for (const Case& c : cases) {
    std::vector<report::SlotLine> l = lines();
    report::replaceSlotInDocument(l, 5, "  new", c.document, 0);
    std::vector<std::string> texts;
    for (const auto& s : l) texts.push_back(s.text);
    EXPECT_EQ(texts, c.after) << c.document;
  }
}

// A slot that stands twice in one document: the document shows the companion's text as before,
// and a round trip gives every line its own text back.
TEST_F(SwapTest, RepeatedSlotsOfADocumentKeepEveryText) {
  // One companion line serves both slots, yet a and b are saved as two lines. The way back then
  // has one line for each slot, and y is saved twice.
  write({"0 a.rtf", "5 a", "6 k", "5 b"}, {"2", "5  y"});
  swap();
  expect({"0 a.rtf", "5  y", "6 k", "5  y"}, {"1", "5  a", "5  b"});
  swap();
  expect({"0 a.rtf", "5  a", "6 k", "5  b"}, {"2", "5  y", "5  y"});

  write({"0 a.rtf", "5 a", "5 b", "5 c"}, {"1", "5  y1", "5  y2"});
  swap();
  // With two texts for three slots, the last one fills the remainder, so y2 shows twice and the
  // companion grows to three lines.
  expect({"0 a.rtf", "5  y1", "5  y2", "5  y2"}, {"2", "5  a", "5  b", "5  c"});
  swap();
  expect({"0 a.rtf", "5  a", "5  b", "5  c"}, {"1", "5  y1", "5  y2", "5  y2"});
}

// Slots are number fields read as numbers, however they are spelt.
TEST_F(SwapTest, SlotsAreFoundByTheValueOfTheirNumberField) {
  // The result keeps its own spelling of the field, while the companion gets the plain value: 007
  // stays in the result and is saved as 7. The bare 12 takes a text and leaves an empty one
  // behind.
  write({"0 a.rtf", "007 a", "1234 b", "5x c", "+6 d", "12"},
        {"2", "7  y7", "1234  y1234", "5  y5", "6  y6", "12  y12"});
  swap();
  expect({"0 a.rtf", "007  y7", "1234  y1234", "5x  y5", "+6  y6", "12  y12"},
         {"1", "7  a", "1234  b", "5  c", "6  d", "12  "});
}

TEST_F(SwapTest, MissingCompanionIsWrittenWithCodeTwo) {
  inst.write(kResult, storedLines({"0 a.rtf", "1 v"}));
  EXPECT_EQ(run(), RewriteResult::kRewritten);
  EXPECT_EQ(inst.read(kResult), storedLines({"0 a.rtf", "1 v"}));
  EXPECT_EQ(inst.read(kCompanion), storedLines({"2"}));
}

// Whatever goes wrong, both files keep their bytes.
TEST_F(SwapTest, SwapsThatCannotBeDoneWholeLeaveBothFilesUnchanged) {
  const std::string longText(199, 'L');
  struct Case {
    const char* what;
    std::vector<std::string> result, companion;
    RewriteResult why;
  } cases[] = {
      {"companion out of order",
       {"0 a.rtf", "1 x1", "2 x2"},
       {"1", "2  y2", "1  y1"},
       RewriteResult::kSlotNotFound},
      {"slot not in the file",
       {"0 a.rtf", "1 x1", "2 x2"},
       {"1", "1  y1", "9  y9", "2  y2"},
       RewriteResult::kSlotNotFound},
      {"later document first",
       {"0 a.rtf", "5 x1", "0 b.rtf", "6 x2"},
       {"1", "6  y2", "5  y1"},
       RewriteResult::kSlotNotFound},
      {"swapped line too long",
       {"0 a.rtf", "1 x1"},
       {"1", "1 " + longText},
       RewriteResult::kLineTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.result, c.companion);
    EXPECT_EQ(run(), c.why);
    expect(c.result, c.companion);
  }
}

TEST_F(SwapTest, UnreadableFilesNoScratchOrMissingResultChangeNothing) {
  const std::vector<std::string> result{"0 a.rtf", "1 x1"}, companion{"1", "1  y1"};
  write(result, companion);
  fake.refuseNewFiles = true;
  EXPECT_EQ(run(), RewriteResult::kNotWritten);
  expect(result, companion);
  fake.refuseNewFiles = false;

  // A missing result counts as one without slots, so the companion's slot 1 is not found and no
  // file is created.
  inst.remove(kResult);
  EXPECT_EQ(run(), RewriteResult::kSlotNotFound);
  EXPECT_FALSE(inst.exists(kResult));
  EXPECT_EQ(inst.read(kCompanion), storedLines(companion));

  // A directory under the file's name exists but cannot be read as a file, which is told apart
  // from a missing one.
  inst.makeDirectory(kResult);
  EXPECT_EQ(run(), RewriteResult::kUnreadable);
  EXPECT_EQ(inst.read(kCompanion), storedLines(companion));
  inst.removeDirectory(kResult);

  inst.write(kResult, storedLines(result));
  inst.remove(kCompanion);
  inst.makeDirectory(kCompanion);
  EXPECT_EQ(run(), RewriteResult::kUnreadable);
  EXPECT_EQ(inst.read(kResult), storedLines(result));
}

// A companion that can be read but not written (read-only, locked by another program).
class ReadOnlyCompanion : public FakePlatform {
 public:
  platform::FilePtr OpenFile(const char* path, platform::OpenMode mode) override {
    const std::string p = path;
    // The length test keeps size() - 4 from wrapping below zero on short names. Reading is let
    // through, so the swap gets as far as writing.
    if (p.size() > 4 && p.compare(p.size() - 4, 4, ".x01") == 0 &&
        mode != platform::OpenMode::kRead) {
      return nullptr;
    }
    return FakePlatform::OpenFile(path, mode);
  }
};

TEST_F(SwapTest, CompanionThatCannotBeWrittenLeavesBothFilesUnchanged) {
  const std::vector<std::string> result{"0 a.rtf", "1 x1"}, companion{"1", "1  y1"};
  write(result, companion);
  ReadOnlyCompanion readOnly;
  // Declared after readOnly and so destroyed before it.
  ScopedPlatform scoped(&readOnly);
  EXPECT_EQ(run(), RewriteResult::kNotWritten);
  expect(result, companion);
}

TEST_F(SwapTest, LongLinesAndManyCompanionLinesAreSwappedWhole) {
  std::vector<std::string> result{"0 a.rtf"}, companion{"2"}, swapped{"0 a.rtf"}, kept{"1"};
  for (std::size_t i = 1; i <= report::kSwapEntryMax + 100; ++i) {
    // Slots run from 1 to 999: i = 998 gives 999, and i = 999 opens a new document and gives 1.
    // Within the loop no slot repeats in a document.
    const std::string n = std::to_string(i % 999 + 1);
    if (i % 999 == 0) {
      result.push_back("0 b.rtf");
      swapped.push_back("0 b.rtf");
    }
    result.push_back(n + " x" + std::to_string(i));
    companion.push_back(n + "  y" + std::to_string(i));
    swapped.push_back(n + "  y" + std::to_string(i));
    kept.push_back(n + "  x" + std::to_string(i));
  }
  // A result line past the limit is not made longer, so it may take a shorter text.
  result.push_back("7 " + std::string(300, 'r'));
  companion.push_back("7  short");
  swapped.push_back("7  short");
  // The companion must keep the 300 characters uncut.
  kept.push_back("7  " + std::string(300, 'r'));
  write(result, companion);
  EXPECT_EQ(run(), RewriteResult::kRewritten);
  expect(swapped, kept);
}

}  // namespace
}  // namespace vesdoc::testing
