/*
 * Runs the exported entry points WriteResult, WriteResultForEquipment and WriteResultForComponent
 * against a prepared installation and a fake platform, and checks the files they leave behind. A
 * test writes its data files and queues a script of dialog actions first, because the format
 * dialog inside the call takes its actions from there. Afterwards it reads the print list
 * dot/print.ctr, the cover data tem/cover.dat and the result files with their companions. Message
 * boxes and program starts are recorded by the fake, which is how a finished hand-off is told from
 * a reported failure.
 */
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/gbk.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

constexpr char kData[] = "C:\\SUITE\\WORK\\V1.DAT";
// V1.DAT with its extension replaced by the first word of dot/suffix.txt, which is what index 1
// selects.
constexpr char kResultFile[] = "C:\\SUITE\\WORK\\V1.m01";

class ReportEntryTest : public InstallationTest {
 protected:
  ReportEntryTest() {
    inst.makeDirectory("WORK");
    // Three words stand on two lines, the third behind a tab, so index 3 reaches m03 only if words
    // are counted and not lines.
    inst.write("dot/suffix.txt", "m01 m02\r\n\tm03\r\n");
    inst.write("dot/suffix1.txt", "e01 e02\r\n");
    // The Chinese name is on the first line and the English one on the second; the chosen format
    // decides which of them the cover shows.
    inst.write("dot/company.txt", gbk("甲公司") + "\r\nFirst Ltd\r\n");
    // Each template contains its own file name and the field $$$001, so a built document shows
    // both the template used and the value filled in.
    for (const char* name : {"shell.rtf", "xshell.rtf", "sshell.rtf", "head.rtf", "xhead.rtf",
                             "shead.rtf", "cover.rtf", "xcover.rtf", "scover.rtf"}) {
      inst.write(std::string("dot/") + name, std::string("{\\rtf1 ") + name + " $$$001}");
    }
  }

  // Assigning the script list replaces whatever an earlier call left in it, so this can be called
  // in a loop. The path is passed as a writable copy, which keeps kData out of the call's reach.
  void writeResult(int index, const char* actions) {
    fake.reportFormatScripts = {actions};
    std::string data = kData;
    ::WriteResult(index, &data[0]);
  }

  // The message boxes that say a result data file is missing.
  std::size_t missingMessages() const {
    // Text, title, kind and owner must all match, so a box with the right text under another title
    // is not counted.
    std::size_t n = 0;
    for (const RecordedMessage& m : fake.messages) {
      if (m.text == gbk("没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）") &&
          m.title == gbk("错误信息") && m.kind == platform::MessageKind::kError &&
          m.owner == platform::MessageOwner::kActiveWindow) {
        ++n;
      }
    }
    return n;
  }
  // The hand-off starts the word processor once the documents are built.
  bool handedOff() const {
    // Exactly one start is required, so a second start makes this false just as none does. The
    // tests here do not clear shellStarts, and a start in an earlier loop pass would therefore
    // still show.
    return fake.shellStarts.size() == 1 && fake.shellStarts[0].file == "winword.exe";
  }
};

TEST_F(ReportEntryTest, WriteResultListsTheCoverAndTheResultFile) {
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n1 abc\r\n");
  writeResult(1, "cover ok");
  // The cover line ends with a line break but the single result path after it does not, unlike the
  // lists written by the equipment and component entries, which end every line.
  EXPECT_EQ(inst.read("dot/print.ctr"), std::string("../tem/cover.dat\r\n") + kResultFile);
  EXPECT_EQ(inst.read("tem/cover.dat"), "0 cover.rtf\r\n3 " + gbk("甲公司") + "\r\n");
  EXPECT_EQ(inst.read("WORK/V1.m01"), "0 shell.rtf\r\n1 abc\r\n") << "no companion: unconverted";
  EXPECT_EQ(inst.read("dot/print1.ctr"), "..\\tem\\doc1.rtf\r\n..\\tem\\doc2.rtf\r\n");
  EXPECT_EQ(inst.read("tem/doc2.rtf"), "{\\rtf1 shell.rtf abc}");
  EXPECT_TRUE(handedOff());
  EXPECT_EQ(missingMessages(), 0u);
}

TEST_F(ReportEntryTest, WriteResultFindsTheSuffixByWordIndex) {
  inst.write("WORK/V1.m03", "0 head.rtf\r\n");
  writeResult(3, "choice2 ok");
  EXPECT_EQ(inst.read("dot/print.ctr"), "C:\\SUITE\\WORK\\V1.m03");
  EXPECT_EQ(inst.read("WORK/V1.m03"), "0 head.rtf\r\n");
  EXPECT_TRUE(handedOff());
}

// The result file has to be looked up before anything is written: the old print list must survive
// and no cover data may appear, although the cover was ticked.
TEST_F(ReportEntryTest, WriteResultWithoutItsFileOrSuffixReportsAndKeepsThePrintList) {
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n");
  for (int index : {2, 0, -1, 4}) {  // no V1.m02; 0, -1 and 4 name no word of suffix.txt
    SCOPED_TRACE(index);
    // Messages and print list are reset in each pass, so the count of 1 belongs to this index
    // alone.
    fake.messages.clear();
    inst.write("dot/print.ctr", "previous report");
    writeResult(index, "cover ok");
    EXPECT_EQ(missingMessages(), 1u);
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(inst.read("dot/print.ctr"), "previous report");
    EXPECT_FALSE(inst.exists("tem/cover.dat"));
    EXPECT_FALSE(handedOff());
  }
}

// The stem ends at the first dot of the whole path, not at the dot of the file name. Suffix m01
// then gives C:\SUITE\JOB.m01, which does not exist, although V1.m01 lies in the folder.
TEST_F(ReportEntryTest, DataFileInAFolderWithADotFindsNoResultFile) {
  inst.makeDirectory("JOB.1");
  inst.write("JOB.1/V1.m01", "0 shell.rtf\r\n");
  inst.write("dot/print.ctr", "previous report");
  fake.reportFormatScripts = {"ok"};
  std::string data = "C:\\SUITE\\JOB.1\\V1.DAT";  // its stem is C:\SUITE\JOB
  ::WriteResult(1, &data[0]);
  EXPECT_EQ(missingMessages(), 1u);
  EXPECT_EQ(inst.read("dot/print.ctr"), "previous report");
  EXPECT_FALSE(handedOff());
}

TEST_F(ReportEntryTest, CancelledDialogDoesNothing) {
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n");
  inst.write("WORK/V1.x01", "2\r\n1  x\r\n");
  // The three scripts press the quit button, tick the cover and close the box, and do nothing at
  // all, which counts as closing.
  for (const char* actions : {"quit", "cover close", ""}) {
    SCOPED_TRACE(actions);
    // One script for each of the three calls below; three passes of three dialogs make the 9
    // expected at the end.
    fake.reportFormatScripts = {actions, actions, actions};
    std::string data = kData;
    ::WriteResult(1, &data[0]);
    ::WriteResultForEquipment(1, &data[0]);
    ::WriteResultForComponent(&data[0]);
  }
  EXPECT_EQ(fake.reportFormatDialogs.size(), 9u);
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_FALSE(inst.exists("dot/print.ctr"));
  EXPECT_FALSE(inst.exists("tem/cover.dat"));
  EXPECT_EQ(inst.read("WORK/V1.m01"), "0 shell.rtf\r\n");
  EXPECT_EQ(inst.read("WORK/V1.x01"), "2\r\n1  x\r\n");
}

// Which conversion runs and whether the companion's texts are swapped in, by format and by the
// companion's language code.
TEST_F(ReportEntryTest, CompanionLanguageDecidesTheSwap) {
  const std::string chinese = gbk("设计压力");
  struct Case {
    const char* actions;
    std::string result, companion;            // before
    std::string resultAfter, companionAfter;  // after
  };
  const std::string zhResult = "0 shell.rtf\r\n1 " + chinese + "\r\n";
  const std::string enResult = "0 shell.rtf\r\n1 Design pressure\r\n";
  // A companion starts with its language code, 1 for Chinese texts and 2 for English. A swap
  // exchanges the texts and flips the code. Swapped lines have two spaces after the number while
  // the result starts with one, so the spacing shows whether a swap took place.
  const std::string zhCompanion = "1\r\n1  " + chinese + "\r\n";
  const std::string enCompanion = "2\r\n1  Design pressure\r\n";
  // When a template name loses its "x" a blank takes its place, so "0 xshell.rtf" becomes "0
  // shell.rtf" at the same length. Gaining the "x" makes the line longer.
  const Case cases[] = {
      // English texts kept aside, English format: converted, then swapped.
      {"choice2 ok", zhResult, enCompanion, "0 xshell.rtf\r\n1  Design pressure\r\n",
       "1\r\n1  " + chinese + "\r\n"},
      // English texts kept aside, Chinese formats: converted only.
      {"ok", zhResult, enCompanion, zhResult, enCompanion},
      {"choice3 ok", zhResult, enCompanion, zhResult, enCompanion},
      // Chinese texts kept aside: swapped for both Chinese formats, not for English.
      {"ok", enResult, zhCompanion, "0 shell.rtf\r\n1  " + chinese + "\r\n",
       "2\r\n1  Design pressure\r\n"},
      {"choice3 ok", enResult, zhCompanion, "0 shell.rtf\r\n1  " + chinese + "\r\n",
       "2\r\n1  Design pressure\r\n"},
      {"choice2 ok", enResult, zhCompanion, "0 xshell.rtf\r\n1 Design pressure\r\n", zhCompanion},
      // An English file for a Chinese report loses its "x".
      {"ok", "0 xshell.rtf\r\n", "2\r\n", "0  shell.rtf\r\n", "2\r\n"},
      // A companion without a word counts as none: nothing converted.
      {"choice2 ok", zhResult, "\r\n", zhResult, "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.actions) + " / " + c.companion);
    // The call changes both files in place, so each case has to write them anew.
    inst.write("WORK/V1.m01", c.result);
    inst.write("WORK/V1.x01", c.companion);
    writeResult(1, c.actions);
    EXPECT_EQ(inst.read("WORK/V1.m01"), c.resultAfter);
    EXPECT_EQ(inst.read("WORK/V1.x01"), c.companionAfter);
  }
}

TEST_F(ReportEntryTest, WriteResultLeavesAFileWithoutCompanionUnconverted) {
  // The term in brackets has an English wording, "hot rolled" in the equipment test below. It
  // stays Chinese here because WriteResult converts nothing when there is no companion.
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n   1 Q345R(" + gbk("热轧") + ")\r\n");
  writeResult(1, "choice2 ok");
  EXPECT_EQ(inst.read("WORK/V1.m01"), "0 shell.rtf\r\n   1 Q345R(" + gbk("热轧") + ")\r\n");
}

TEST_F(ReportEntryTest, EquipmentListConvertsEveryListedFile) {
  // Index 2 selects e02, the second word of suffix1.txt. A.m01 has no companion and B.m05 has one,
  // so a single call shows both conversion alone and conversion with a swap.
  inst.write("WORK/V1.e02", "C:\\SUITE\\WORK\\A.m01\r\nC:\\SUITE\\WORK\\B.m05\r\n");
  inst.write("WORK/A.m01", "0 shell.rtf\r\n1 Q345R(" + gbk("热轧") + ")\r\n");
  inst.write("WORK/B.m05", "0 head.rtf\r\n1 " + gbk("设计压力") + "\r\n");
  inst.write("WORK/B.x05", "2\r\n1  Design pressure\r\n");
  fake.reportFormatScripts = {"choice2 cover ok"};
  std::string data = kData;
  ::WriteResultForEquipment(2, &data[0]);
  EXPECT_EQ(inst.read("dot/print.ctr"),
            "../tem/cover.dat\r\nC:\\SUITE\\WORK\\A.m01\r\nC:\\SUITE\\WORK\\B.m05\r\n");
  EXPECT_EQ(inst.read("tem/cover.dat"), "0 xcover.rtf\r\n3 First Ltd\r\n");
  // Unlike WriteResult, this entry converts a file that has no companion: the template gets its
  // "x" and the known term is translated.
  EXPECT_EQ(inst.read("WORK/A.m01"), "0 xshell.rtf\r\n1 Q345R(hot rolled)\r\n");
  EXPECT_EQ(inst.read("WORK/B.m05"), "0 xhead.rtf\r\n1  Design pressure\r\n");
  EXPECT_EQ(inst.read("WORK/B.x05"), "1\r\n1  " + gbk("设计压力") + "\r\n");
  EXPECT_EQ(inst.read("dot/print1.ctr"),
            "..\\tem\\doc1.rtf\r\n..\\tem\\doc2.rtf\r\n..\\tem\\doc3.rtf\r\n");
}

TEST_F(ReportEntryTest, EquipmentListUsesItsFirstTwoHundredLines) {
  std::string list, expected;
  for (int i = 1; i <= 205; ++i) {
    std::string name = "C:\\SUITE\\WORK\\P" + std::to_string(i) + ".m01";
    list += name + "\r\n";
    // P200 is the last path kept; P201 to P205 are dropped although their files exist.
    if (i <= 200) expected += name + "\r\n";
    inst.write("WORK/P" + std::to_string(i) + ".m01", "0 shell.rtf\r\n");
  }
  inst.write("WORK/V1.e01", list);
  fake.reportFormatScripts = {"ok"};
  std::string data = kData;
  ::WriteResultForEquipment(1, &data[0]);
  EXPECT_EQ(inst.read("dot/print.ctr"), expected);
}

// Where WriteResult keeps the old print list on failure, this entry removes it.
TEST_F(ReportEntryTest, MissingEquipmentListReportsAndDeletesThePrintList) {
  for (int index : {1, 3}) {  // no V1.e01; no third word in suffix1.txt
    SCOPED_TRACE(index);
    fake.messages.clear();
    inst.write("dot/print.ctr", "previous report");
    fake.reportFormatScripts = {"cover ok"};
    std::string data = kData;
    ::WriteResultForEquipment(index, &data[0]);
    EXPECT_EQ(missingMessages(), 1u);
    EXPECT_FALSE(inst.exists("dot/print.ctr"));
    EXPECT_FALSE(handedOff());
  }
}

TEST_F(ReportEntryTest, MissingListedFileIsLeftForTheBuilderToReport) {
  inst.write("WORK/V1.e01", "C:\\SUITE\\WORK\\GONE.m01\r\n");
  fake.reportFormatScripts = {"choice2 ok"};
  std::string data = kData;
  ::WriteResultForEquipment(1, &data[0]);
  // Trying to convert a missing file must not create it.
  EXPECT_FALSE(inst.exists("WORK/GONE.m01"));
  EXPECT_EQ(missingMessages(), 1u);  // from the builder
  EXPECT_FALSE(handedOff());
}

TEST_F(ReportEntryTest, ComponentReportListsTheSuffixesThatHaveFiles) {
  // Each line is tried as the extension of V1. There is no c01 or c04 and c03 is a folder, so c02
  // and c05 remain, in the order of this list.
  inst.write("dot/componen.txt", "c01\r\nc02\r\nc03\r\nc04\r\nc05\r\n");
  inst.write("WORK/V1.c02", "0 shell.rtf\r\n1 " + gbk("设计压力") + "\r\n");
  inst.write("WORK/V1.x02", "2\r\n1  Design pressure\r\n");
  inst.makeDirectory("WORK/V1.c03");  // a folder is no result data file
  inst.write("WORK/V1.c05", "0 xhead.rtf\r\n");
  inst.write("dot/print.ctr", "previous report");
  fake.reportFormatScripts = {"choice2 ok"};
  std::string data = kData;
  ::WriteResultForComponent(&data[0]);
  EXPECT_EQ(inst.read("dot/print.ctr"), "C:\\SUITE\\WORK\\V1.c02\r\nC:\\SUITE\\WORK\\V1.c05\r\n");
  EXPECT_EQ(inst.read("WORK/V1.c02"), "0 xshell.rtf\r\n1  Design pressure\r\n");
  EXPECT_EQ(inst.read("WORK/V1.c05"), "0 xhead.rtf\r\n") << "no companion: unconverted";
  EXPECT_TRUE(handedOff());
  EXPECT_EQ(missingMessages(), 0u);
}

TEST_F(ReportEntryTest, ComponentReportUsesTheFirstTwoHundredSuffixLines) {
  std::string suffixes;
  for (int i = 1; i <= 205; ++i) suffixes += std::to_string(i + 100) + "\r\n";  // 101 ... 305
  inst.write("dot/componen.txt", suffixes);
  for (const char* suffix : {"101", "300", "301", "305"}) {  // lines 1, 200, 201, 205
    inst.write(std::string("WORK/V1.") + suffix, "0 shell.rtf\r\n");
  }
  fake.reportFormatScripts = {"ok"};
  std::string data = kData;
  ::WriteResultForComponent(&data[0]);
  EXPECT_EQ(inst.read("dot/print.ctr"), "C:\\SUITE\\WORK\\V1.101\r\nC:\\SUITE\\WORK\\V1.300\r\n");
}

// Finding no component file is not an error, unlike a missing result file or equipment list in the
// other two entries. The cover alone is listed, built as doc1 and handed off.
TEST_F(ReportEntryTest, ComponentReportWithoutFilesStillHandsOffTheCover) {
  fake.reportFormatScripts = {"cover ok"};
  std::string data = kData;
  ::WriteResultForComponent(&data[0]);  // no componen.txt at all
  EXPECT_EQ(inst.read("dot/print.ctr"), "../tem/cover.dat\r\n");
  EXPECT_EQ(inst.read("dot/print1.ctr"), "..\\tem\\doc1.rtf\r\n");
  EXPECT_TRUE(handedOff());
  EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
}  // namespace vesdoc::testing
