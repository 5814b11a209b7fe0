#include "report/word_processor.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

using Commands = std::vector<std::string>;

const char* const kDataFile = "C:\\SUITE\\WORK\\TANK.DAT";
const std::string kSavedAs = "[FileSaveAs .Name = \"C:\\SUITE\\WORK\\TANK.rtf\"]";
const std::string kPageBreak = "[InsertBreak .Type=0]";
const std::string kDeleteWord = "[DeleteBackWord]";

std::string openDoc(int n) {
  return "[FileOpen .Name = \"c:\\suite\\tem\\doc" + std::to_string(n) + ".rtf\"]";
}
std::string insertDoc(int n) {
  return "[InsertFile .Name = \"c:\\suite\\tem\\doc" + std::to_string(n) + ".rtf\"]";
}

class WordExecTest : public InstallationTest {
 protected:
  WordExecTest() {
    inst.makeDirectory("Work");
    inst.write("dot/t.rtf", "{\\rtf1 $$$001}");
    inst.write("dot/st.rtf", "{\\rtf1 concise $$$001}");
    inst.write("dot/cover.rtf", "{\\rtf1 cover}");
  }
  // A report of count result data files of one document each, listed in print.ctr after the
  // cover data when cover is set; the first file is named first.
  void writeReport(int count, bool cover = false, const std::string& first = "r1.m01") {
    std::string list = cover ? "../tem/cover.dat\r\n" : "";
    if (cover) inst.write("tem/cover.dat", "0 cover.rtf\r\n");
    for (int i = 1; i <= count; ++i) {
      std::string name = i == 1 ? first : "r" + std::to_string(i) + ".m01";
      inst.write("tem/" + name, "0 t.rtf\r\n1 value\r\n");
      list += "..\\tem\\" + name + "\r\n";
    }
    inst.write("dot/print.ctr", list);
  }
  void run(int format, const char* dataFile = kDataFile) {
    std::string name = dataFile;
    ::WordExec(format, &name[0]);
  }
  void expectWarning(const std::string& utf8Text) {
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, gbk(utf8Text));
    EXPECT_EQ(fake.messages[0].title, gbk("错误信息"));
    EXPECT_EQ(fake.messages[0].kind, platform::MessageKind::kWarning);
    EXPECT_EQ(fake.messages[0].owner, platform::MessageOwner::kActiveWindow);
  }
  // The host program H:\<folder>\host.exe, with Docpush beside it when docpush is set; drive
  // H: is mapped for the test, so nothing is left behind.
  void hostIn(const std::string& folder, bool docpush) {
    if (hostDrive.empty()) hostDrive = inst.mapDrive('h', "hdrive");
    fake.hostProgram = "H:\\" + folder + "\\host.exe";
    std::filesystem::create_directories(hostDrive + "/" + folder);
    std::string docpushPath = hostDrive + "/" + folder + "/Docpush.exe";
    std::remove(docpushPath.c_str());
    if (docpush) writeNative(docpushPath, "");
  }
  static void writeNative(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  std::string hostDrive;

  static constexpr const char* kStartMessage =
      "调用OFFICE失败，请务必完整版安装微软OFFICE，或WPS OFFICE专业版 。";
  static constexpr const char* kLinkMessage =
      "调用OFFICE失败，请务必完整版安装微软OFFICE,推荐OFFICE2010及以上版本 。";
  static constexpr const char* kMacroMessage =
      "调用OFFICE宏命令失败，请务必完整版安装微软OFFICE,推荐OFFICE2010及以上版本 。";
};

TEST_F(WordExecTest, MacroSequenceBySeparatorRule) {
  struct Case {
    const char* name;
    int format, documents;
    bool cover;
    std::string first;
    Commands expected;
  } cases[] = {
      {"three documents, formal format",
       1,
       3,
       false,
       "r1.m01",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kPageBreak, insertDoc(2), "[EndOfDocument]",
        kPageBreak, insertDoc(3), "[StartOfDocument]", "[ViewPage]"}},
      {"cover page, English format",
       2,
       1,
       true,
       "r1.m01",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kPageBreak, insertDoc(2), "[StartOfDocument]",
        "[ViewPage]"}},
      {"concise format: no separator",
       3,
       2,
       false,
       "r1.m01",
       {openDoc(1), kSavedAs, "[EndOfDocument]", insertDoc(2), "[StartOfDocument]", "[ViewPage]"}},
      {"m34 in the first word, formal format",
       1,
       2,
       false,
       "vq4m34.dat",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kDeleteWord, insertDoc(2), "[StartOfDocument]",
        "[ViewPage]"}},
      {"m34 in the first word, concise format",
       3,
       3,
       false,
       "a.m34",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kDeleteWord, insertDoc(2), "[EndOfDocument]",
        kDeleteWord, insertDoc(3), "[StartOfDocument]", "[ViewPage]"}},
      {"m34 after a cover does not count",
       1,
       1,
       true,
       "x.m34",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kPageBreak, insertDoc(2), "[StartOfDocument]",
        "[ViewPage]"}},
      {"one document",
       2,
       1,
       false,
       "r1.m01",
       {openDoc(1), kSavedAs, "[StartOfDocument]", "[ViewPage]"}},
      {"no document", 1, 0, false, "r1.m01", {"[StartOfDocument]", "[ViewPage]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.ddeCommands.clear();
    fake.shellStarts.clear();
    fake.sleeps.clear();
    fake.ddeOpens.clear();
    writeReport(c.documents, c.cover, c.first);
    run(c.format);
    EXPECT_EQ(fake.ddeCommands, c.expected);
    ASSERT_EQ(fake.shellStarts.size(), 1u);
    EXPECT_EQ(fake.shellStarts[0].verb, "Open");
    EXPECT_EQ(fake.shellStarts[0].file, "winword.exe");
    EXPECT_EQ(fake.shellStarts[0].parameters, "<null>");
    EXPECT_EQ(fake.shellStarts[0].directory, "<null>");
    EXPECT_EQ(fake.shellStarts[0].show, 5);
    EXPECT_EQ(fake.sleeps, std::vector<unsigned>{3000});
    EXPECT_EQ(fake.ddeOpens, Commands{"winword|System"});
    EXPECT_TRUE(fake.programStarts.empty());
    EXPECT_TRUE(fake.messages.empty());
  }
}

// A read error on print1.ctr would leave documents out of the report without a word: the
// sequence stops there with the read message, after the commands for the lines read before it.
TEST_F(WordExecTest, ReadErrorOnTheDocumentListStopsTheSequence) {
  writeReport(3);
  run(1);  // a clean call, to count the reads: print1.ctr's data, then its end, come last
  const int reads = fake.fileOps[static_cast<std::size_t>(FileOp::kRead)];
  const Commands all = {openDoc(1),   kSavedAs,          "[EndOfDocument]", kPageBreak,
                        insertDoc(2), "[EndOfDocument]", kPageBreak,        insertDoc(3)};
  struct Case {
    int fromEnd;
    Commands expected;
  } cases[] = {{1, {}}, {0, all}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromEnd);
    fake.ddeCommands.clear();
    fake.messages.clear();
    fake.fileOps = {};
    fake.faultsHit = 0;
    fake.faults = {FileOp::kRead, reads - c.fromEnd};
    run(1);
    fake.faults = {};
    EXPECT_EQ(fake.faultsHit, 1);
    EXPECT_EQ(fake.ddeCommands, c.expected);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, gbk("无法读取文件: ..\\dot\\print1.ctr,\n"
                                         "请检查该文件是否完好，或是否被其他程序占用。"));
    EXPECT_EQ(fake.messages[0].kind, platform::MessageKind::kError);
  }
}

TEST_F(WordExecTest, ExistingReportIsNotOverwritten) {
  inst.write("Work/tank.rtf", "the user's earlier report");
  writeReport(1);
  run(1);
  ASSERT_EQ(fake.ddeCommands.size(), 4u);
  const std::string head = "[FileSaveAs .Name = \"c:\\suite\\tem\\";
  const std::string& saveAs = fake.ddeCommands[1];
  ASSERT_EQ(saveAs.compare(0, head.size(), head), 0) << saveAs;
  ASSERT_EQ(saveAs.substr(saveAs.size() - 6), ".rtf\"]") << saveAs;
  std::string number = saveAs.substr(head.size(), saveAs.size() - head.size() - 6);
  ASSERT_FALSE(number.empty());
  ASSERT_LE(number.size(), 4u);
  EXPECT_TRUE(number == "0" || number[0] != '0') << "no leading zeros: " << number;
  for (char ch : number) EXPECT_TRUE(ch >= '0' && ch <= '9') << number;
  EXPECT_EQ(inst.read("Work/tank.rtf"), "the user's earlier report");
}

TEST_F(WordExecTest, FailedBuildStartsNothing) {
  writeReport(1);
  inst.remove("dot/t.rtf");
  run(1);
  EXPECT_EQ(fake.messages.size(), 1u);  // the builder's own
  EXPECT_TRUE(fake.shellStarts.empty());
  EXPECT_TRUE(fake.ddeOpens.empty());
  EXPECT_TRUE(fake.programStarts.empty());
}

TEST_F(WordExecTest, MissingInstallationEndsTheProcessAfterTheBuild) {
  writeReport(1);
  inst.setProfile("");
  run(1);
  EXPECT_EQ(fake.exits, std::vector<int>{0});
  EXPECT_TRUE(inst.exists("tem/doc1.rtf"));
  EXPECT_TRUE(fake.shellStarts.empty());
  EXPECT_TRUE(fake.ddeOpens.empty());
}

TEST_F(WordExecTest, WithoutWordProcessorOrLinkDocpushTakesTheDocuments) {
  struct Case {
    const char* name;
    bool started, answers, docpush;
    const char* message;  // nullptr: Docpush started instead
    std::vector<std::string> starts;
    int opens;
  } cases[] = {
      {"start fails, no Docpush", false, true, false, kStartMessage, {}, 0},
      {"start fails, Docpush", false, true, true, nullptr, {"docpush"}, 0},
      {"no link, no Docpush", true, false, false, kLinkMessage, {"winword System"}, 2},
      {"no link, Docpush", true, false, true, nullptr, {"winword System", "docpush"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.messages.clear();
    fake.programStarts.clear();
    fake.ddeOpens.clear();
    fake.sleeps.clear();
    fake.shellStartResult = c.started ? 33 : 32;
    fake.ddeAnswers = c.answers;
    hostIn("Host", c.docpush);
    writeReport(2);
    run(1);
    if (c.message != nullptr) {
      expectWarning(c.message);
    } else {
      EXPECT_TRUE(fake.messages.empty());
    }
    std::vector<std::string> starts;
    for (const RecordedStart& s : fake.programStarts) {
      if (s.commandLine == "winword System") {
        EXPECT_EQ(s.show, 7);
        starts.push_back(s.commandLine);
      } else {
        EXPECT_EQ(s.commandLine, "\"H:\\Host\\Docpush.exe\" c:\\suite\\dot\\print1.ctr 11");
        EXPECT_EQ(s.show, 5);
        starts.push_back("docpush");
      }
    }
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(fake.ddeOpens.size(), static_cast<std::size_t>(c.opens));
    EXPECT_EQ(fake.sleeps.size(), c.started ? 1u : 0u);
    EXPECT_TRUE(fake.ddeCommands.empty());
  }
}

TEST_F(WordExecTest, SecondStartOfTheLinkIsNotTriedWhenItCannotRun) {
  fake.ddeAnswers = false;
  fake.startsSucceed = false;
  writeReport(1);
  run(1);
  EXPECT_EQ(fake.ddeOpens.size(), 1u);
  expectWarning(kLinkMessage);
}

TEST_F(WordExecTest, LinkAnsweringAfterItsOwnStart) {
  fake.ddeOpenResults = {false, true};
  writeReport(1);
  run(1);
  EXPECT_EQ(fake.ddeOpens.size(), 2u);
  ASSERT_EQ(fake.programStarts.size(), 1u);
  EXPECT_EQ(fake.programStarts[0].commandLine, "winword System");
  EXPECT_EQ(fake.ddeCommands, (Commands{openDoc(1), kSavedAs, "[StartOfDocument]", "[ViewPage]"}));
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(WordExecTest, HandOffCodeByFormatAndM34) {
  fake.shellStartResult = 0;
  hostIn("Host", true);
  inst.setProfile("c:\\Suite\\");  // used as read: case and trailing separator kept
  struct Case {
    int format;
    std::string first, code;
  } cases[] = {{1, "a.m01", "11"}, {2, "a.m01", "12"}, {3, "a.m01", "13"},
               {1, "a.m34", "21"}, {2, "m34", "22"},   {3, "xm34y", "23"}};
  for (const Case& c : cases) {
    fake.programStarts.clear();
    writeReport(1, false, c.first);
    run(c.format);
    ASSERT_EQ(fake.programStarts.size(), 1u);
    EXPECT_EQ(fake.programStarts[0].commandLine,
              "\"H:\\Host\\Docpush.exe\" c:\\Suite\\\\dot\\print1.ctr " + c.code);
  }
}

TEST_F(WordExecTest, DocpushGetsARootWithBlanksAsOneArgument) {
  fake.shellStartResult = 0;
  hostIn("My Host", true);
  // The installation on drive P:, its root with a blank.
  std::string p = inst.mapDrive('p', "pdrive");
  std::filesystem::create_directories(p + "/My Suite/BIN");
  std::filesystem::create_directories(p + "/My Suite/dot");
  writeNative(p + "/My Suite/dot/t.rtf", "{\\rtf1 $$$001}");
  inst.setProfile("p:\\My Suite");
  writeReport(1);
  run(2);
  ASSERT_EQ(fake.programStarts.size(), 1u);
  EXPECT_EQ(fake.programStarts[0].commandLine,
            "\"H:\\My Host\\Docpush.exe\" \"p:\\My Suite\\dot\\print1.ctr\" 12");
}

TEST_F(WordExecTest, RefusedCommands) {
  struct Case {
    const char* name;
    std::string refused;
    Commands expected;
    bool message;
  } cases[] = {
      {"FileOpen refused: nothing saved", "[FileOpen", {openDoc(1)}, true},
      {"EndOfDocument refused", "[EndOfDocument]", {openDoc(1), kSavedAs, "[EndOfDocument]"}, true},
      {"others go unnoticed",
       "[InsertBreak",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kPageBreak, insertDoc(2), "[StartOfDocument]",
        "[ViewPage]"},
       false},
      {"FileSaveAs refused",
       "[FileSaveAs",
       {openDoc(1), kSavedAs, "[EndOfDocument]", kPageBreak, insertDoc(2), "[StartOfDocument]",
        "[ViewPage]"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.ddeCommands.clear();
    fake.messages.clear();
    std::string refused = c.refused;
    fake.refuseCommand = [refused](const std::string& command) {
      return command.compare(0, refused.size(), refused) == 0;
    };
    writeReport(2);
    run(1);
    EXPECT_EQ(fake.ddeCommands, c.expected);
    if (c.message) {
      expectWarning(kMacroMessage);
    } else {
      EXPECT_TRUE(fake.messages.empty());
    }
  }
}

TEST_F(WordExecTest, LinkedConversationsOutliveLaterCalls) {
  // The word processor takes the posted commands after the call has returned; closing a link
  // would abandon those it has not taken yet, also when the host starts the next report at once.
  struct Case {
    const char* name;
    std::string refused;
  } cases[] = {{"whole sequence", ""}, {"again at once", ""}, {"FileOpen refused", "[FileOpen"}};
  std::size_t calls = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string refused = c.refused;
    fake.refuseCommand = [refused](const std::string& command) {
      return !refused.empty() && command.compare(0, refused.size(), refused) == 0;
    };
    writeReport(2);
    run(1);
    ++calls;
    EXPECT_TRUE(fake.ddeCloses.empty());
    EXPECT_EQ(fake.openConversations.size(), calls);
  }
}

// The real backend's DDE client underneath, no server listening: the link fails.
TEST_F(WordExecTest, NoServerListeningIsALinkFailure) {
  fake.forwardDde = true;
  fake.startsSucceed = false;
  writeReport(1);
  run(1);
  expectWarning(kLinkMessage);
}

}  // namespace
}  // namespace vesdoc::testing
