/*
 * Checks LocateExe, getfilename and exchangefile through their visible effects. The fixture offers
 * two handles: inst prepares and reads the files, folders and configured root of a test
 * installation, while fake records the messages and exits that the code asks for. LocateExe is
 * judged by the root buffer, the current directory and those records. The exchange tests name
 * files as ..\tem\..., which resolves from BIN, and compare the bytes left in source and target.
 */
#include "report/installation.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "report/text_utilities.h"
#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace vesdoc::testing {
namespace {

namespace fs = std::filesystem;

// A folder named in the code page's bytes (the file system's narrow names).
#ifdef _WIN32
constexpr char kNativeSeparator[] = "\\";
void makeNativeDirectory(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }
#else
constexpr char kNativeSeparator[] = "/";
void makeNativeDirectory(const std::string& path) { ::mkdir(path.c_str(), 0755); }
#endif

// True when the process's current directory is dir, however the two are spelt.
bool inDirectory(const std::string& dir) {
  std::error_code ec;
  // Both calls report through ec, so a folder that cannot be examined gives false instead of an
  // exception.
  return fs::equivalent(fs::current_path(ec), dir, ec);
}

class LocateExeTest : public InstallationTest {
 protected:
  void leaveBin() { std::filesystem::current_path(inst.base()); }
  void expectNotInstalled() {
    // ASSERT, not EXPECT: without a message the checks below would index an empty vector.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, gbk("没有找到本软件的安装路径, 请正确安装本软件后再运行 。"));
    EXPECT_EQ(fake.messages[0].title, gbk("错误信息"));
    EXPECT_EQ(fake.messages[0].kind, platform::MessageKind::kWarning);
    EXPECT_EQ(fake.messages[0].owner, platform::MessageOwner::kActiveWindow);
    EXPECT_EQ(fake.exits, std::vector<int>{0});
  }
};

TEST_F(LocateExeTest, LowerCaseRootBecomesUpperCaseBinDirectory) {
  // Start outside BIN, so that finding BIN current afterwards proves that LocateExe entered it.
  leaveBin();
  ::LocateExe();
  EXPECT_STREQ(report::rootBuffer(), "C:\\SUITE\\BIN");
  EXPECT_TRUE(inDirectory(inst.path("BIN")));
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_TRUE(fake.exits.empty());
}

TEST_F(LocateExeTest, RootWithFullWidthLettersIsEnteredInUpperCase) {
  // D:\ｓｕｉｔｅ with its BIN: the root is spelt in upper case, the folder still found.
  const std::string root = gbk("ｓｕｉｔｅ");
  const std::string native = inst.mapDrive('d', "ddrive") + kNativeSeparator + root;
  makeNativeDirectory(native);
  makeNativeDirectory(native + kNativeSeparator + "BIN");
  inst.setProfile("d:\\" + root);
  ::LocateExe();
  const std::string bin = "D:\\" + gbk("ＳＵＩＴＥ") + "\\BIN";
  EXPECT_EQ(report::rootBuffer(), bin);
  EXPECT_EQ(platform::Current()->CurrentDrive(), 3);
  std::string dir;
  EXPECT_TRUE(platform::Current()->CurrentDirectory(3, &dir));
  EXPECT_EQ(dir, bin);
  // Resolves from the current directory, so it holds only if the real folder was entered, whatever
  // case its name has on disk.
  EXPECT_TRUE(platform::Current()->Exists("..\\BIN", platform::FileKind::kDirectory));
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(LocateExeTest, RootsThatAreNotInstallationsEndTheProcess) {
  for (const char* root : {"", "..", "\\\\server\\suite", "1:\\suite", "\xD6\xD0:\\suite"}) {
    SCOPED_TRACE(root);
    // The records add up over calls, and expectNotInstalled wants exactly one message and one exit
    // for each root.
    fake.messages.clear();
    fake.exits.clear();
    inst.setProfile(root);
    leaveBin();
    ::LocateExe();
    expectNotInstalled();
    EXPECT_TRUE(inDirectory(inst.base()));
  }
}

TEST_F(LocateExeTest, MissingBinIsNotReported) {
  inst.removeDirectory("BIN");
  leaveBin();
  ::LocateExe();
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_TRUE(fake.exits.empty());
  EXPECT_STREQ(report::rootBuffer(), "C:\\SUITE\\BIN");
}

TEST_F(LocateExeTest, OverlongRootNeverOverrunsTheRootBuffer) {
  // The root has 3 + 196 = 199 characters and "\BIN" would make 203; the result must stop one
  // short of the buffer size, leaving room for the terminating zero.
  std::string deep = "c:\\" + std::string(196, 'a');
  inst.setProfile(deep);
  ::LocateExe();
  EXPECT_EQ(std::strlen(report::rootBuffer()), report::kRootBufferSize - 1);
}

TEST(GetFileNameTest, StemRules) {
  // The stems fit one rule: the shortest of the text before the first dot, the name less its last
  // four characters, and 255 characters. "ABCDEFGH.X" has its dot at 8 but 10 - 4 = 6, so "ABCDEF"
  // is left; names of four characters or fewer give an empty stem.
  struct Case {
    std::string name, stem;
  } cases[] = {
      {"C:\\WORK\\V1.DAT", "C:\\WORK\\V1"},
      {"C:\\A.B\\V1.DAT", "C:\\A"},
      {"ABCDEFGH", "ABCD"},
      {"ABCD", ""},
      {"AB", ""},
      {"", ""},
      {"VESSEL.M01X", "VESSEL"},
      {"ABCDEFGH.X", "ABCDEF"},
      {"ABCDE", "A"},
      {std::string(300, 'n'), std::string(255, 'n')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(::getfilename(const_cast<char*>(c.name.c_str())), c.stem) << c.name;
  }
}

class ExchangeFileTest : public InstallationTest {
 protected:
  int exchange(const char* src, const char* dst) {
    return ::exchangefile(const_cast<char*>(src), const_cast<char*>(dst));
  }
};

TEST_F(ExchangeFileTest, CopiesLinesEachEndedByANewlineAndDeletesTheSource) {
  inst.write("tem/src", "first\r\n\r\nthird");
  inst.write("tem/dst", "old content that is longer\r\n");
  EXPECT_EQ(exchange("..\\tem\\src", "..\\tem\\dst"), 0);
  EXPECT_EQ(inst.read("tem/dst"), "first\r\n\r\nthird\r\n");
  EXPECT_FALSE(inst.exists("tem/src"));
}

TEST_F(ExchangeFileTest, SameNameDoesNothing) {
  inst.write("tem/f", "keep");
  // The text lacks a final newline, so a copy would show as an added "\r\n".
  EXPECT_EQ(exchange("..\\tem\\f", "..\\tem\\f"), 1);
  EXPECT_EQ(inst.read("tem/f"), "keep");
}

TEST_F(ExchangeFileTest, OneFileUnderTwoSpellingsKeepsItsText) {
  // The two names differ as strings, so the text is copied and gains its last newline; deleting
  // the source here would delete the target too.
  inst.write("tem/f", "one\r\ntwo");
  EXPECT_EQ(exchange("..\\tem\\f", "../TEM/F"), report::kMoved);
  EXPECT_EQ(inst.read("tem/f"), "one\r\ntwo\r\n");
}

TEST_F(ExchangeFileTest, EmptySourceEmptiesTarget) {
  inst.write("tem/src", "");
  inst.write("tem/dst", "x\r\n");
  EXPECT_EQ(exchange("..\\tem\\src", "..\\tem\\dst"), 0);
  EXPECT_EQ(inst.read("tem/dst"), "");
}

TEST_F(ExchangeFileTest, LosesNoText) {
  // A missing source never empties the target.
  inst.write("tem/dst", "user data\r\n");
  EXPECT_EQ(exchange("..\\tem\\none", "..\\tem\\dst"), report::kNotMoved);
  EXPECT_EQ(inst.read("tem/dst"), "user data\r\n");
  // A target that cannot be written keeps the source.
  inst.write("tem/src", "scratch\r\n");
  EXPECT_EQ(exchange("..\\tem\\src", "..\\nowhere\\dst"), report::kNotMoved);
  EXPECT_EQ(inst.read("tem/src"), "scratch\r\n");
  // Lines longer than the usual 499 characters are copied whole; Ctrl-Z and lone CR are data.
  std::string longLine(5000, 'L');
  inst.write("tem/src", longLine + "\r\nx\x1Ay\rz\r\n");
  EXPECT_EQ(exchange("..\\tem\\src", "..\\tem\\dst"), 0);
  EXPECT_EQ(inst.read("tem/dst"), longLine + "\r\nx\x1Ay\rz\r\n");
}

// A source that opens but fails when read (here a folder opened as a file).
class FailingReads : public FakePlatform {
 public:
  explicit FailingReads(std::string folder) : folder_(std::move(folder)) {}
  platform::FilePtr OpenFile(const char* path, platform::OpenMode mode) override {
    // Opening "broken" plans a fault for the read after those counted so far: after 3 reads, the
    // fourth fails. The open itself succeeds, on the real src file in folder_; other names pass
    // straight through.
    if (std::strcmp(path, "broken") != 0) return FakePlatform::OpenFile(path, mode);
    // Reads of this one fail at once.
    faults = {FileOp::kRead, fileOps[static_cast<std::size_t>(FileOp::kRead)] + 1};
    return FakePlatform::OpenFile((folder_ + "/src").c_str(), mode);
  }

 private:
  std::string folder_;
};

TEST_F(ExchangeFileTest, ReadErrorIsNotTakenForTheEndOfTheSource) {
  FailingReads failing("..\\tem");
  // Declared after failing, so it is destroyed first, while the platform it points to still
  // exists.
  ScopedPlatform scoped(&failing);
  inst.write("tem/src", "new\r\n");
  inst.write("tem/dst", "user data\r\n");
  // Taken for the end of the file, the failed first read would look like an empty source, and that
  // empties the target.
  EXPECT_EQ(exchange("broken", "..\\tem\\dst"), report::kNotMoved);
  EXPECT_EQ(inst.read("tem/dst"), "user data\r\n");
}

}  // namespace
}  // namespace vesdoc::testing
