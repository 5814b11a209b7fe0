#include <filesystem>
#include <string>
#include <vector>

#include "platform/replacement.h"
#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

constexpr char kData[] = "C:\\SUITE\\WORK\\V1.DAT";
constexpr char kResultFile[] = "C:\\SUITE\\WORK\\V1.m01";

class ReportEntryTest : public InstallationTest {
 protected:
  ReportEntryTest() {
    inst.makeDirectory("WORK");
    inst.write("dot/suffix.txt", "m01 m02\r\n\tm03\r\n");
    inst.write("dot/suffix1.txt", "e01 e02\r\n");
    inst.write("dot/company.txt", gbk("甲公司") + "\r\nFirst Ltd\r\n");
    for (const char* name : {"shell.rtf", "xshell.rtf", "sshell.rtf", "head.rtf", "xhead.rtf",
                             "shead.rtf", "cover.rtf", "xcover.rtf", "scover.rtf"}) {
      inst.write(std::string("dot/") + name, std::string("{\\rtf1 ") + name + " $$$001}");
    }
  }

  void writeResult(int index, const char* actions) {
    fake.reportFormatScripts = {actions};
    std::string data = kData;
    ::WriteResult(index, &data[0]);
  }

  // The message boxes that say a result data file is missing.
  std::size_t missingMessages() const {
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
    return fake.shellStarts.size() == 1 && fake.shellStarts[0].file == "winword.exe";
  }
};

TEST_F(ReportEntryTest, WriteResultListsTheCoverAndTheResultFile) {
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n1 abc\r\n");
  writeResult(1, "cover ok");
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

TEST_F(ReportEntryTest, WriteResultWithoutItsFileOrSuffixReportsAndKeepsThePrintList) {
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n");
  for (int index : {2, 0, -1, 4}) {  // no V1.m02; 0, -1 and 4 name no word of suffix.txt
    SCOPED_TRACE(index);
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
  for (const char* actions : {"quit", "cover close", ""}) {
    SCOPED_TRACE(actions);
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
  const std::string zhCompanion = "1\r\n1  " + chinese + "\r\n";
  const std::string enCompanion = "2\r\n1  Design pressure\r\n";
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
    inst.write("WORK/V1.m01", c.result);
    inst.write("WORK/V1.x01", c.companion);
    writeResult(1, c.actions);
    EXPECT_EQ(inst.read("WORK/V1.m01"), c.resultAfter);
    EXPECT_EQ(inst.read("WORK/V1.x01"), c.companionAfter);
  }
}

TEST_F(ReportEntryTest, WriteResultLeavesAFileWithoutCompanionUnconverted) {
  inst.write("WORK/V1.m01", "0 shell.rtf\r\n   1 Q345R(" + gbk("热轧") + ")\r\n");
  writeResult(1, "choice2 ok");
  EXPECT_EQ(inst.read("WORK/V1.m01"), "0 shell.rtf\r\n   1 Q345R(" + gbk("热轧") + ")\r\n");
}

TEST_F(ReportEntryTest, EquipmentListConvertsEveryListedFile) {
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
    if (i <= 200) expected += name + "\r\n";
    inst.write("WORK/P" + std::to_string(i) + ".m01", "0 shell.rtf\r\n");
  }
  inst.write("WORK/V1.e01", list);
  fake.reportFormatScripts = {"ok"};
  std::string data = kData;
  ::WriteResultForEquipment(1, &data[0]);
  EXPECT_EQ(inst.read("dot/print.ctr"), expected);
}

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
  EXPECT_FALSE(inst.exists("WORK/GONE.m01"));
  EXPECT_EQ(missingMessages(), 1u);  // from the builder
  EXPECT_FALSE(handedOff());
}

TEST_F(ReportEntryTest, ComponentReportListsTheSuffixesThatHaveFiles) {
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

TEST_F(ReportEntryTest, ComponentReportWithoutFilesStillHandsOffTheCover) {
  fake.reportFormatScripts = {"cover ok"};
  std::string data = kData;
  ::WriteResultForComponent(&data[0]);  // no componen.txt at all
  EXPECT_EQ(inst.read("dot/print.ctr"), "../tem/cover.dat\r\n");
  EXPECT_EQ(inst.read("dot/print1.ctr"), "..\\tem\\doc1.rtf\r\n");
  EXPECT_TRUE(handedOff());
  EXPECT_TRUE(fake.messages.empty());
}

// V1.m01 with its English companion, reached by all three entry points: by suffix.txt, as the
// one line of the equipment list V1.e01 and as the one suffix of componen.txt.
class ReportEntryFailureTest : public ReportEntryTest {
 protected:
  enum class Entry { kResult, kEquipment, kComponent };
  static constexpr Entry kEntries[] = {Entry::kResult, Entry::kEquipment, Entry::kComponent};
  static constexpr char kCompanion[] = "C:\\SUITE\\WORK\\V1.x01";

  ReportEntryFailureTest() {
    inst.write("WORK/V1.e01", std::string(kResultFile) + "\r\n");
    inst.write("dot/componen.txt", "m01\r\n");
  }

  static const char* entryName(Entry e) {
    return e == Entry::kResult      ? "WriteResult"
           : e == Entry::kEquipment ? "ForEquipment"
                                    : "ForComponent";
  }

  void run(Entry e, const char* actions, FaultPlan fault = {}, bool refuse = false) {
    fake.messages.clear();
    fake.shellStarts.clear();
    fake.fileOps = {};
    fake.faultsHit = 0;
    fake.faults = fault;
    fake.refuseNewFiles = refuse;
    fake.reportFormatScripts = {actions};
    std::string data = kData;
    if (e == Entry::kResult) ::WriteResult(1, &data[0]);
    if (e == Entry::kEquipment) ::WriteResultForEquipment(1, &data[0]);
    if (e == Entry::kComponent) ::WriteResultForComponent(&data[0]);
    fake.faults = {};
    fake.refuseNewFiles = false;
  }

  // The one message of a call that stopped, and that it stopped before the build.
  void expectStoppedWith(const std::string& text) {
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(utf8(fake.messages[0].text), utf8(text));
    EXPECT_EQ(fake.messages[0].title, gbk("错误信息"));
    EXPECT_EQ(fake.messages[0].kind, platform::MessageKind::kError);
    EXPECT_EQ(fake.messages[0].owner, platform::MessageOwner::kActiveWindow);
    EXPECT_TRUE(fake.shellStarts.empty());
    EXPECT_FALSE(inst.exists("dot/print1.ctr")) << "the documents were built";
  }

  // Temporary files left in the folders that the calls write to.
  std::vector<std::string> strays() const {
    std::vector<std::string> found;
    for (const char* folder : {"dot", "tem", "WORK"}) {
      if (!inst.exists(folder)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(inst.path(folder))) {
        const std::string leaf = entry.path().filename().string();
        if (platform::Replacement::IsTemporaryName(leaf)) found.push_back(leaf);
      }
    }
    return found;
  }

  static std::string cannotWrite(const std::string& name) {
    return gbk("无法写入文件: ") + name + gbk(",\n请检查该文件所在的目录是否存在。");
  }
  static std::string cannotRead(const std::string& name) {
    return gbk("无法读取文件: ") + name + gbk(",\n请检查该文件是否完好，或是否被其他程序占用。");
  }
  static std::string cannotConvert(const std::string& name) {
    return gbk("无法转换计算结果数据文件: ") + name + gbk(",\n请检查该文件及其对照文件是否完好。");
  }

  const std::string zhResult = "0 shell.rtf\r\n1 " + gbk("设计压力") + "\r\n";
  const std::string enCompanion = "2\r\n1  Design pressure\r\n";
};

// A print list or cover data that cannot be created, written whole or put in place: the
// builder's message for a file it cannot write, and nothing is converted, built or handed off.
TEST_F(ReportEntryFailureTest, PrintListOrCoverNotWrittenStopsTheReport) {
  const std::string previousCover = "0 cover.rtf\r\n3 previous\r\n";
  const std::string newCover = "0 xcover.rtf\r\n3 First Ltd\r\n";
  struct Case {
    const char* what;
    bool cover;
    FaultPlan fault;
    bool refuse;
    std::string blocked;  // a directory made in this file's place, or missing when it is tem
    bool coverFails;      // else the print list does
  } cases[] = {
      // With a cover page the cover data is written first, then the print list.
      {"cover: write", true, {FileOp::kWrite, 1}, false, "", true},
      {"cover: rename", true, {FileOp::kRename, 1}, false, "", true},
      {"cover: not created", true, {}, true, "", true},
      {"cover: no tem", true, {}, false, "tem", true},
      {"print list: write after cover", true, {FileOp::kWrite, 2}, false, "", false},
      {"print list: write", false, {FileOp::kWrite, 1}, false, "", false},
      {"print list: rename", true, {FileOp::kRename, 2}, false, "", false},
      {"print list: not created", false, {}, true, "", false},
      {"print list: a folder in its place", true, {}, false, "dot/print.ctr", false},
  };
  for (Entry e : kEntries) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(entryName(e)) + ": " + c.what);
      inst.write("WORK/V1.m01", zhResult);
      inst.write("WORK/V1.x01", enCompanion);
      inst.write("tem/cover.dat", previousCover);
      if (c.blocked == "tem") {
        inst.removeDirectory("tem");
      } else if (!c.blocked.empty()) {
        inst.remove(c.blocked);
        inst.makeDirectory(c.blocked);
      } else {
        inst.write("dot/print.ctr", "previous report");
      }
      run(e, c.cover ? "choice2 cover ok" : "choice2 ok", c.fault, c.refuse);
      EXPECT_EQ(fake.faultsHit, c.fault.at > 0 ? 1 : 0);
      expectStoppedWith(cannotWrite(c.coverFails ? "../tem/cover.dat" : "../dot/print.ctr"));
      EXPECT_EQ(inst.read("WORK/V1.m01"), zhResult);
      EXPECT_EQ(inst.read("WORK/V1.x01"), enCompanion);
      if (c.blocked.empty()) {
        // WriteResult rewrites the earlier report's list; the other two delete it first.
        if (e == Entry::kResult) {
          EXPECT_EQ(inst.read("dot/print.ctr"), "previous report");
        } else {
          EXPECT_FALSE(inst.exists("dot/print.ctr"));
        }
      }
      if (c.blocked != "tem") {
        EXPECT_EQ(inst.read("tem/cover.dat"), c.cover && !c.coverFails ? newCover : previousCover);
      }
      EXPECT_EQ(strays(), std::vector<std::string>());
      if (c.blocked == "tem") inst.makeDirectory("tem");
      if (c.blocked == "dot/print.ctr") inst.removeDirectory(c.blocked);
    }
  }
}

// A folder named like the result data file or the equipment list is no such file: the missing
// file's message, the print list as for a missing file, nothing built.
TEST_F(ReportEntryFailureTest, FolderInTheResultFilesPlaceCountsAsMissing) {
  struct Case {
    Entry entry;
    const char* folder;
  } cases[] = {{Entry::kResult, "WORK/V1.m01"}, {Entry::kEquipment, "WORK/V1.e01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    inst.remove(c.folder);
    inst.makeDirectory(c.folder);
    inst.write("dot/print.ctr", "previous report");
    run(c.entry, "choice2 cover ok");
    expectStoppedWith(gbk("没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）"));
    if (c.entry == Entry::kResult) {
      EXPECT_EQ(inst.read("dot/print.ctr"), "previous report");
    } else {
      EXPECT_FALSE(inst.exists("dot/print.ctr"));
    }
    EXPECT_FALSE(inst.exists("tem/cover.dat"));
    inst.removeDirectory(c.folder);
  }
}

// A read error before the print list is written: on the equipment list or componen.txt it would
// leave files out of the report without a word, on the company names it would give a cover
// without the company. The call stops with the read message; no print list, no cover data.
TEST_F(ReportEntryFailureTest, ReadErrorBeforeThePrintListStopsTheReport) {
  const std::string company = "c:\\suite\\dot\\company.txt";
  struct Case {
    Entry entry;
    int read;  // the suffix list is read first, then the list to its end (data, then the end)
    std::string file;
  } cases[] = {
      {Entry::kEquipment, 2, "C:\\SUITE\\WORK\\V1.e01"},
      {Entry::kComponent, 1, "../dot/componen.txt"},
      {Entry::kResult, 2, company},
      {Entry::kEquipment, 4, company},
      {Entry::kComponent, 3, company},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(entryName(c.entry)) + ": " + c.file);
    inst.write("WORK/V1.m01", zhResult);
    inst.write("WORK/V1.x01", enCompanion);
    inst.write("dot/print.ctr", "previous report");
    run(c.entry, "cover ok", {FileOp::kRead, c.read});  // the Chinese name loads every time
    EXPECT_EQ(fake.faultsHit, 1);
    expectStoppedWith(cannotRead(c.file));
    if (c.entry == Entry::kResult) {
      EXPECT_EQ(inst.read("dot/print.ctr"), "previous report");
    } else {
      EXPECT_FALSE(inst.exists("dot/print.ctr"));
    }
    EXPECT_FALSE(inst.exists("tem/cover.dat"));
    EXPECT_EQ(inst.read("WORK/V1.m01"), zhResult);
  }
}

// A conversion or swap that fails stops the report before the build: each file is whole, as
// it was before the step that failed.
TEST_F(ReportEntryFailureTest, FailedConversionOrSwapStopsTheReport) {
  const std::string longName(197, 'n');  // "x" makes its line 200 characters long
  const std::string longResult = "0 " + longName + "\r\n1 " + gbk("设计压力") + "\r\n";
  const std::string converted = "0 xshell.rtf\r\n1 " + gbk("设计压力") + "\r\n";
  const std::string& zh = zhResult;
  const std::string& en = enCompanion;
  const std::string slot7 = "2\r\n7  Design pressure\r\n";  // a slot the file does not have
  const std::string convertFile = cannotConvert(kResultFile);
  const std::string writeFile = cannotWrite(kResultFile);
  const std::string readFile = cannotRead(kResultFile);
  const std::string writeCompanion = cannotWrite(kCompanion);
  const std::string readCompanion = cannotRead(kCompanion);
  struct Case {
    const char* what;
    bool everyEntry;  // the fault's place is the same for all three entry points
    std::string result, companion;
    FaultPlan fault;
    std::string message;
    bool staysConverted;  // the swap failed after the conversion; the companion never changes
  } cases[] = {
      {"converted line too long", true, longResult, en, {}, convertFile, false},
      {"conversion not put in place", true, zh, en, {FileOp::kRename, 2}, writeFile, false},
      {"companion slot not in the file", true, zh, slot7, {}, convertFile, true},
      {"swapped file not put in place", true, zh, en, {FileOp::kRename, 3}, writeFile, true},
      {"companion not put in place", true, zh, en, {FileOp::kRename, 4}, writeCompanion, true},
      // suffix.txt is read first, then the companion's language code, then the file.
      {"companion read error", false, zh, en, {FileOp::kRead, 2}, readCompanion, false},
      {"result file read error", false, zh, en, {FileOp::kRead, 3}, readFile, false},
  };
  for (Entry e : kEntries) {
    for (const Case& c : cases) {
      if (!c.everyEntry && e != Entry::kResult) continue;
      SCOPED_TRACE(std::string(entryName(e)) + ": " + c.what);
      inst.write("WORK/V1.m01", c.result);
      inst.write("WORK/V1.x01", c.companion);
      run(e, "choice2 ok", c.fault);
      EXPECT_EQ(fake.faultsHit, c.fault.at > 0 ? 1 : 0);
      expectStoppedWith(c.message);
      EXPECT_EQ(inst.read("WORK/V1.m01"), c.staysConverted ? converted : c.result);
      EXPECT_EQ(inst.read("WORK/V1.x01"), c.companion);
      EXPECT_EQ(strays(), std::vector<std::string>());
    }
  }
}

}  // namespace
}  // namespace vesdoc::testing
