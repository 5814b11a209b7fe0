/*
 * Checks the rewriting of result data files: ToEnglishRtf and ToChineseRtf translate material
 * words and template names, ChangeText replaces the text of numbered lines, and checkChinese
 * shortens a material name. Most tests write bytes into the installation, run one rewrite and
 * compare the whole file afterwards. The exported functions are used where the file's content is
 * enough, the ones in report where the RewriteResult matters too. Failures are provoked through
 * fake and through folders put in a file's place, and each must leave the earlier content intact.
 */
#include "report/language_conversion.h"

#include <string>
#include <vector>

#include "suite/gbk.h"
#include "support/fixture.h"
#include "support/lines.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

using report::RewriteResult;

// One file under two names: kFile is what the code under test is given, kStored is the same file
// relative to the installation for inst. They must be changed together.
constexpr char kFile[] = "C:\\SUITE\\data\\V1.m01";
constexpr char kStored[] = "data/V1.m01";

enum class To { kEnglish, kChinese };

class ConversionTest : public InstallationTest {
 protected:
  std::string convert(To to, const std::string& bytes) {
    inst.write(kStored, bytes);
    // A local array, because the exported functions take a writable char pointer.
    char name[] = "C:\\SUITE\\data\\V1.m01";
    to == To::kEnglish ? ::ToEnglishRtf(name) : ::ToChineseRtf(name);
    return inst.read(kStored);
  }
  // Works on whatever is at kStored already, so a test can prepare a missing file or a folder
  // first; convert above writes the file itself.
  RewriteResult run(To to) {
    return to == To::kEnglish ? report::ToEnglishRtf(kFile) : report::ToChineseRtf(kFile);
  }
};

TEST_F(ConversionTest, TranslatesTheFirstWordFoundAndDropsTheRestOfTheLine) {
  struct Case {
    To to;
    const char* line;
    const char* converted;
  } cases[] = {
      {To::kEnglish, "12 Q345R(热轧)", "12 Q345R(hot rolled)"},
      {To::kChinese, "12 Q345R(hot rolled)", "12 Q345R(热轧)"},
      {To::kEnglish, "13 Q245R(正火)", "13 Q245R(normalized)"},
      {To::kChinese, "13 Q245R(normalized) t=8", "13 Q245R(正火)"},
      {To::kEnglish, "14 S30408(层板)", "14 S30408(thin plate)"},
      {To::kChinese, "14 S30408(thin plate)", "14 S30408(层板)"},
      {To::kEnglish, "25 扁钢 100x10", "25 flat steel"},
      {To::kEnglish, "26 T型钢", "26 T section steel"},
      {To::kEnglish, "27 反置不等边角钢", "27 reversed varied side angle steel"},
      {To::kEnglish, "28 不等边角钢 L100", "28 varied side angle steel"},
      {To::kEnglish, "29 不锈钢等边角钢", "29 stainless steel equal side angle steel"},
      {To::kEnglish, "30 不锈钢反置等边角钢", "30 stainless steel reversed equal side angle steel"},
      {To::kEnglish, "31 反置等边角钢", "31 reversed equal side angle steel"},
      {To::kEnglish, "32 等边角钢", "32 equal side angle steel"},
      {To::kEnglish, "33 槽钢", "33 channel steel"},
      {To::kEnglish, "34 工字钢", "34 I-steel"},
      {To::kEnglish, "35 用户自定义", "35 defined by user"},
      {To::kChinese, "25 flat steel 100x10", "25 扁钢"},
      {To::kChinese, "26 T section steel", "26 T型钢"},
      {To::kChinese, "27 reversed varied side angle steel", "27 反置不等边角钢"},
      {To::kChinese, "28 varied side angle steel", "28 不等边角钢"},
      {To::kChinese, "29 stainless steel equal side angle steel", "29 不锈钢等边角钢"},
      {To::kChinese, "30 stainless steel reversed equal side angle steel", "30 不锈钢反置等边角钢"},
      {To::kChinese, "31 reversed equal side angle steel", "31 反置等边角钢"},
      {To::kChinese, "32 equal side angle steel", "32 等边角钢"},
      {To::kChinese, "33 channel steel", "33 槽钢"},
      {To::kChinese, "34 I-steel", "34 工字钢"},
      {To::kChinese, "35 defined by user", "35 用户自定义"},
      // One word a line, the first of the table, not the first in the line.
      {To::kEnglish, "40 槽钢 or 扁钢 x", "40 槽钢 or flat steel"},
      // Far into the line, past a later word of the table.
      {To::kEnglish, "43 abcdefghijklmnopqrstuvwxyz 槽钢 abcdefghijklmnopq 扁钢 x",
       "43 abcdefghijklmnopqrstuvwxyz 槽钢 abcdefghijklmnopq flat steel"},
      {To::kChinese, "44 abcdefghijklmnopqrstuvwxyz channel steel abcdefghijklmn flat steel",
       "44 abcdefghijklmnopqrstuvwxyz channel steel abcdefghijklmn 扁钢"},
      // Already in the target language: unchanged.
      {To::kEnglish, "41 channel steel", "41 channel steel"},
      {To::kChinese, "42 槽钢", "42 槽钢"},
      // Leading blanks go; a line without a blank is copied.
      {To::kEnglish, "   7 abc", "7 abc"},
      {To::kChinese, "   7 abc", "7 abc"},
      {To::kEnglish, "5", "5"},
      {To::kChinese, "5", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The cases are spelt in the source file's encoding; gbk turns both sides into the code page
    // bytes that the files hold.
    EXPECT_EQ(convert(c.to, storedLines({gbk(c.line)})), storedLines({gbk(c.converted)}));
  }
}

TEST_F(ConversionTest, DropsEmptyLinesAndEndsTheLastLine) {
  EXPECT_EQ(convert(To::kEnglish, "\r\n1 a\r\n\r\n\r\n2 b"), storedLines({"1 a", "2 b"}));
  EXPECT_EQ(convert(To::kChinese, "1 a\r\n\r\n2 b"), storedLines({"1 a", "2 b"}));
}

TEST_F(ConversionTest, SetsEveryTemplateNameOfTheFile) {
  // Covers the forms of a template line: a plain name gets an "x", a name that has one keeps it
  // single, and a second blank is replaced by the "x". "x7" has no leading digits and counts as
  // number 0, so its line is a template line too.
  const std::string file =
      storedLines({"0 shell.rtf", "1 p", "0 xhead.rtf", "0  nozzle.rtf", "2 q", "x7 flange.rtf"});
  EXPECT_EQ(convert(To::kEnglish, file), storedLines({"0 xshell.rtf", "1 p", "0 xhead.rtf",
                                                      "0 xnozzle.rtf", "2 q", "x7 xflange.rtf"}));
  EXPECT_EQ(report::templateNameTable(),
            (std::vector<std::string>{"xshell.rtf", "xhead.rtf", "xnozzle.rtf", "xflange.rtf"}));
  // Back to Chinese: the "x" becomes a blank; English again gives the English file back.
  const std::string chinese =
      storedLines({"0  shell.rtf", "1 p", "0  head.rtf", "0  nozzle.rtf", "2 q", "x7  flange.rtf"});
  // The argument is read before convert writes, so this starts from the English file that the
  // first conversion left.
  EXPECT_EQ(convert(To::kChinese, inst.read(kStored)), chinese);
  // A second Chinese run is not a repeat of the first: "0 xshell.rtf" became "0  shell.rtf" with
  // two blanks, and now the extra blank goes.
  EXPECT_EQ(convert(To::kChinese, chinese), storedLines({"0 shell.rtf", "1 p", "0 head.rtf",
                                                         "0 nozzle.rtf", "2 q", "x7 flange.rtf"}));
  EXPECT_EQ(convert(To::kEnglish, chinese),
            storedLines(
                {"0 xshell.rtf", "1 p", "0 xhead.rtf", "0 xnozzle.rtf", "2 q", "x7 xflange.rtf"}));
}

TEST_F(ConversionTest, MissingFileIsLeftEmpty) {
  // A missing file counts as one without lines; kUnreadable is kept for something that exists but
  // cannot be read.
  EXPECT_EQ(run(To::kEnglish), RewriteResult::kRewritten);
  EXPECT_EQ(inst.read(kStored), "");
  EXPECT_TRUE(report::templateNameTable().empty());
  EXPECT_FALSE(inst.exists("tem/tem1"));
}

// Files outside the format are converted whole or not at all: never cut short.
TEST_F(ConversionTest, FilesOutsideTheFormatLoseNothing) {
  const std::string longText(600, 'L');
  // In bytes this is 2 + 180 + 18 = 200; the English word has 47 characters, so the converted line
  // would need 229.
  const std::string growing = "1 " + std::string(180, 'a') + gbk("不锈钢反置等边角钢");
  // 2 + 197 = 199 characters, the longest line allowed after a change; the added "x" makes it 200.
  const std::string longName = "0 " + std::string(197, 'n');
  struct Case {
    const char* what;
    To to;
    std::string before;
    RewriteResult result;
    std::string after;  // empty: unchanged
  } cases[] = {
      {"long line copied whole", To::kEnglish, storedLines({"0 a.rtf", "3   " + longText, "4 b"}),
       RewriteResult::kRewritten, storedLines({"0 xa.rtf", "3   " + longText, "4 b"})},
      {"long line shortened by its word", To::kEnglish,
       storedLines({"5 " + gbk("扁钢") + longText, "6 c"}), RewriteResult::kRewritten,
       storedLines({"5 flat steel", "6 c"})},
      {"long line with Ctrl-Z and CR", To::kChinese, storedLines({"7 x\x1A\ry" + longText}),
       RewriteResult::kRewritten, storedLines({"7 x\x1A\ry" + longText})},
      {"replacement past 199 characters", To::kEnglish, storedLines({"0 a.rtf", growing, "2 tail"}),
       RewriteResult::kLineTooLong, ""},
      {"template name past 199 characters", To::kEnglish, storedLines({"1 v", longName}),
       RewriteResult::kLineTooLong, ""},
      {"0-lines without a text keep their place", To::kEnglish,
       storedLines({"0 a.rtf", "0", "1 v", "0 ", "0 b.rtf"}), RewriteResult::kRewritten,
       storedLines({"0 xa.rtf", "0", "1 v", "0 ", "0 xb.rtf"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    inst.write(kStored, c.before);
    EXPECT_EQ(run(c.to), c.result);
    // A refused file must come back byte for byte, including "0 a.rtf", which stands before the
    // overlong line and could have been converted by itself.
    EXPECT_EQ(inst.read(kStored), c.after.empty() ? c.before : c.after);
    // The scratch file has to be gone after a refusal as well as after a success.
    EXPECT_FALSE(inst.exists("tem/tem1"));
  }
}

TEST_F(ConversionTest, MoreTemplateLinesThanTheFormatAllowsEachGetTheirOwnName) {
  std::vector<std::string> before, after;
  // Ten lines past the limit. The numbered names and the text lines between them would reveal a
  // name that was lost, repeated or set in the wrong place.
  for (std::size_t i = 0; i < report::kTemplateLineMax + 10; ++i) {
    before.push_back("0 t" + std::to_string(i) + ".rtf");
    before.push_back("1 v" + std::to_string(i));
    after.push_back("0 xt" + std::to_string(i) + ".rtf");
    after.push_back("1 v" + std::to_string(i));
  }
  inst.write(kStored, storedLines(before));
  EXPECT_EQ(report::ToEnglishRtf(kFile), RewriteResult::kRewritten);
  EXPECT_EQ(inst.read(kStored), storedLines(after));
  EXPECT_EQ(report::templateNameTable().size(), report::kTemplateLineMax + 10);
}

TEST_F(ConversionTest, UnreadableFileOrNoScratchLeavesTheFileUnchanged) {
  const std::string bytes = storedLines({"0 shell.rtf", "12 Q345R(" + gbk("热轧") + ")"});
  for (To to : {To::kEnglish, To::kChinese}) {
    inst.write(kStored, bytes);
    fake.refuseNewFiles = true;
    EXPECT_EQ(run(to), RewriteResult::kNoScratch);
    EXPECT_EQ(inst.read(kStored), bytes);
    // Lifted before the next part, which has to fail because of the folder and not for want of a
    // scratch file.
    fake.refuseNewFiles = false;
    // A folder in the file's place exists but cannot be read as a file.
    inst.remove(kStored);
    inst.makeDirectory(kStored);
    EXPECT_EQ(run(to), RewriteResult::kUnreadable);
    // A name ending in "/." exists only for a directory, so this shows that no file has replaced
    // the folder.
    EXPECT_TRUE(inst.exists(kStored + std::string("/.")));
    // Clears the place so that the next language can write its file there.
    inst.removeDirectory(kStored);
  }
}

class ChangeTextTest : public InstallationTest {
 protected:
  std::string change(const std::string& bytes, int slot, const char* text, int occurrence) {
    inst.write(kStored, bytes);
    char name[] = "C:\\SUITE\\data\\V1.m01";
    ::ChangeText(name, slot, const_cast<char*>(text), occurrence);
    return inst.read(kStored);
  }
};

TEST_F(ChangeTextTest, ChangesTheGivenOccurrenceAndEveryLaterOne) {
  // Slot 5 occurs four times here: the number's value counts, so "05 four" matches, and so does
  // the bare "5", which gains a blank and the new text. The last line has no line end, which must
  // not hide it.
  const std::string file = "0 a.rtf\r\n5 one\r\n6 x\r\n5 two\r\n5\r\n05 four";
  struct Case {
    int slot, occurrence;
    std::vector<std::string> after;
  } cases[] = {
      {5, 2, {"0 a.rtf", "5 one", "6 x", "5 abc", "5 abc", "05 abc"}},
      {5, 1, {"0 a.rtf", "5 abc", "6 x", "5 abc", "5 abc", "05 abc"}},
      {5, 4, {"0 a.rtf", "5 one", "6 x", "5 two", "5", "05 abc"}},
      {5, 5, {"0 a.rtf", "5 one", "6 x", "5 two", "5", "05 four"}},
      {5, 0, {"0 a.rtf", "5 one", "6 x", "5 two", "5", "05 four"}},
      {5, -1, {"0 a.rtf", "5 one", "6 x", "5 two", "5", "05 four"}},
      {7, 1, {"0 a.rtf", "5 one", "6 x", "5 two", "5", "05 four"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.slot << " " << c.occurrence);
    EXPECT_EQ(change(file, c.slot, "abc", c.occurrence), storedLines(c.after));
  }
}

TEST_F(ChangeTextTest, SlotZeroCountsEmptyLinesAndLinesBeginningWithABlank) {
  // Each of these lines has the number 0, since an empty or non-numeric first word counts as 0.
  // The third is " 3 b": its first word is the empty text before the blank, so the 3 is replaced
  // along with the rest.
  EXPECT_EQ(change(storedLines({"0 a", "", " 3 b", "0 c", "abc d"}), 0, "new", 3),
            storedLines({"0 a", "", " new", "0 new", "abc new"}));
}

TEST_F(ChangeTextTest, ReadsRelativeNamesFromTheCallerAndWritesThemBackFromBin) {
  inst.makeDirectory("data/job");
  inst.write("data/job/V2.m01", "5 old\r\n");
  // Makes the caller's directory differ from BIN, so that reading and writing the relative name
  // reach different places.
  platform::Current()->ChangeDirectory("C:\\SUITE\\data\\job");
  char name[] = "V2.m01";
  char text[] = "new";
  ::ChangeText(name, 5, text, 1);
  // The file that was read stays as it was and the result appears in BIN; a caller who wants a
  // change in place has to pass a full path.
  EXPECT_EQ(inst.read("data/job/V2.m01"), "5 old\r\n");
  EXPECT_EQ(inst.read("BIN/V2.m01"), "5 new\r\n");
}

TEST_F(ChangeTextTest, LosesNothing) {
  const std::string longLine = "5 " + std::string(1000, 'z');
  // The long line must count as a single occurrence and come through whole, so that "5 b" is the
  // second.
  EXPECT_EQ(change(storedLines({longLine, "5 b"}), 5, "c", 2), storedLines({longLine, "5 c"}));
  const std::string bytes = storedLines({"5 keep"});
  inst.write(kStored, bytes);
  fake.refuseNewFiles = true;
  EXPECT_EQ(report::ChangeText(kFile, 5, "lost", 1), RewriteResult::kNoScratch);
  EXPECT_EQ(inst.read(kStored), bytes);
  fake.refuseNewFiles = false;
  inst.makeDirectory("data/folder.m01");
  EXPECT_EQ(report::ChangeText("C:\\SUITE\\data\\folder.m01", 5, "lost", 1),
            RewriteResult::kUnreadable);
  EXPECT_TRUE(inst.exists("data/folder.m01/."));
  // Not installed: the message and the exit, and nothing written.
  inst.setProfile("");
  // The fake records the exit and returns, so the call goes on and its result can be checked.
  EXPECT_EQ(report::ChangeText(kFile, 5, "lost", 1), RewriteResult::kNotInstalled);
  EXPECT_EQ(fake.exits, std::vector<int>{0});
  EXPECT_EQ(inst.read(kStored), bytes);
}

TEST(CheckChineseTest, TakesOffTheMaterialNameSuffix) {
  // Results hold at most 19 bytes, and a Chinese character takes two. After 18 letters the next
  // one would need byte 20 and is left out; after 17 letters 不 ends exactly at byte 19 and stays.
  // Of two suffixes just the last is taken off.
  struct Case {
    std::string name, result;
  } cases[] = {
      {"Q245R(正火)", "Q245R"},
      {"16MnR(热轧)", "16MnR"},
      {"S30408(层板)", "S30408"},
      {"A(热轧)B(正火)", "A(热轧)B"},
      {"20(有缝)", "20("},
      {"Q345R", "Q345R"},
      {"", ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},
      // Cut before a character that would not fit whole.
      {"ABCDEFGHIJKLMNOPQR不锈钢", "ABCDEFGHIJKLMNOPQR"},
      {"ABCDEFGHIJKLMNOPQ不锈钢", "ABCDEFGHIJKLMNOPQ不"},
  };
  for (const Case& c : cases) {
    std::string name = gbk(c.name);
    // &name[0] is valid for the empty name too, where it points at the terminating zero.
    EXPECT_EQ(std::string(::checkChinese(&name[0])), gbk(c.result)) << c.name;
  }
}

}  // namespace
}  // namespace vesdoc::testing
