/*
 * Runs the report format dialog and the cover page functions against a fixture that supplies an
 * installation on disk and a fake that scripts dialogs and records messages and exits. The dialog
 * tests script the user's actions, then check the format returned, the cover flag written through
 * the pointer and the current directory. The cover tests write dot/company.txt, call the exported
 * functions and compare tem/cover.dat byte for byte. The company names stay in the library between
 * calls, so the order of calls within a test decides what gets loaded.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "report/cover_page.h"
#include "report/sheet.h"
#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

namespace fs = std::filesystem;

class ReportFormatTest : public InstallationTest {
 protected:
  // Leaves BIN so that a LocateExe call shows.
  void leaveBin() { fs::current_path(inst.base()); }
  // Compares the directories themselves, so another spelling of the same path still counts.
  bool inBin() { return fs::equivalent(fs::current_path(), inst.path("BIN")); }
};

// Actions run from left to right: in "choice2 choice1 ok" the later choice wins and gives 1, and
// "cover cover ok" toggles the box back to cleared. Format 0 means that the dialog ended without
// ok.
TEST_F(ReportFormatTest, UserActionsGiveFormatAndCoverAndBinIsCurrentAfterwards) {
  struct Case {
    const char* actions;
    int format;
    bool cover;
  };
  const Case cases[] = {
      {"ok", 1, false},
      {"choice2 cover ok", 2, true},
      {"choice3 ok", 3, false},
      {"choice2 choice1 ok", 1, false},
      {"cover cover ok", 1, false},
      {"choice3 cover ok choice2 quit", 3, true},  // nothing after the dialog has closed
      {"quit", 0, false},
      {"choice2 cover quit", 0, true},  // the check box is read whatever closed the dialog
      {"close", 0, false},
      {"choice3 close", 0, false},
      {"cover", 0, true},  // nobody closes it: as the close box
      {"", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    fake.reportFormatScripts = {c.actions};
    leaveBin();
    // Starts as the opposite of the expected value, so a call that left it unwritten would fail.
    bool cover = !c.cover;
    EXPECT_EQ(report::chooseReportFormat(&cover), c.format);
    EXPECT_EQ(cover, c.cover);
    EXPECT_TRUE(inBin());
  }
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(ReportFormatTest, DialogOpensWithChineseFormalCheckedAndTheCoverCleared) {
  bool cover;
  report::chooseReportFormat(&cover);
  ASSERT_EQ(fake.reportFormatDialogs.size(), 1u);
  const auto& shown = fake.reportFormatDialogs[0];
  EXPECT_EQ(shown.shown.checked, 1);
  EXPECT_FALSE(shown.shown.cover);
  EXPECT_EQ(shown.frame, gbk("计算书格式："));
  EXPECT_EQ(shown.choices[0], gbk("中文正式计算书"));
  EXPECT_EQ(shown.choices[1], gbk("英文计算书"));
  EXPECT_EQ(shown.choices[2], gbk("中文简明格式计算书"));
  EXPECT_EQ(shown.cover, gbk("   打印封面"));
  EXPECT_EQ(shown.ok, gbk("确  认"));
  EXPECT_EQ(shown.quit, gbk("放  弃"));
}

TEST_F(ReportFormatTest, ExportedFormPointerStaysNull) {
  bool checked = false;
  // Looks at the pointer while the dialog is up. `checked` proves that the callback ran; without
  // it a callback that was never called would pass unnoticed.
  fake.whileDialogShown = [&] {
    EXPECT_EQ(::SheetForm, nullptr);
    checked = true;
  };
  bool cover;
  report::chooseReportFormat(&cover);
  EXPECT_TRUE(checked);
  EXPECT_EQ(::SheetForm, nullptr);
}

TEST_F(ReportFormatTest, CancelledDialogStillLocatesTheInstallation) {
  for (const char* actions : {"quit", "close", "choice2 ok"}) {
    SCOPED_TRACE(actions);
    fake.exits.clear();
    fake.messages.clear();
    // With this root the installation is not found, which gives one message and one exit with code
    // 0 whatever closes the dialog. The fake only records the exit, so both lists are cleared for
    // each round.
    inst.setProfile("..");
    fake.reportFormatScripts = {actions};
    bool cover;
    report::chooseReportFormat(&cover);
    EXPECT_EQ(fake.exits, std::vector<int>{0});
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, gbk("没有找到本软件的安装路径, 请正确安装本软件后再运行 。"));
  }
}

class CoverPageTest : public InstallationTest {
 protected:
  void setCompany(const std::string& chineseUtf8, const std::string& english) {
    inst.write("dot/company.txt", gbk(chineseUtf8) + "\r\n" + english + "\r\n");
  }
};

// The template and the name are chosen separately: format 2 takes xcover.rtf and the others
// cover.rtf, while formats 1 and 3 take the Chinese name. The unlisted formats 0 and 7 therefore
// pair cover.rtf with the English name.
TEST_F(CoverPageTest, CoverDataNamesTheTemplateAndTheCompanyOfTheFormat) {
  setCompany("华东压力容器设计院", "East Vessel Design Institute");
  const std::string chinese = gbk("华东压力容器设计院");
  const std::string english = "East Vessel Design Institute";
  struct Case {
    int format;
    std::string bytes;
  };
  const Case cases[] = {
      {1, "0 cover.rtf\r\n3 " + chinese + "\r\n"}, {2, "0 xcover.rtf\r\n3 " + english + "\r\n"},
      {3, "0 cover.rtf\r\n3 " + chinese + "\r\n"}, {0, "0 cover.rtf\r\n3 " + english + "\r\n"},
      {7, "0 cover.rtf\r\n3 " + english + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // With the Chinese name the new contents take 35 bytes against these 42, so a file not cut to
    // its new length would show.
    inst.write("tem/cover.dat", "an older cover with more lines\r\n1 x\r\n2 y\r\n");
    char data[] = "C:\\W\\V1.DAT";
    ::FillCover(data, c.format);
    EXPECT_EQ(inst.read("tem/cover.dat"), c.bytes);
  }
}

TEST_F(CoverPageTest, WithoutTheSettingTheNamesAreEmpty) {
  EXPECT_STREQ(::GetCompanyName(), "");
  EXPECT_STREQ(::GetCompanyNameE(), "");
  ::FillCover(nullptr, 2);
  EXPECT_EQ(inst.read("tem/cover.dat"), "0 xcover.rtf\r\n3 \r\n");
}

TEST_F(CoverPageTest, EnglishNameLoadsOnlyWhileTheChineseNameIsEmpty) {
  EXPECT_STREQ(::GetCompanyName(), "");  // a load without the setting empties both
  setCompany("甲", "First");
  EXPECT_STREQ(::GetCompanyNameE(), "First");         // loads
  EXPECT_EQ(::GetCompanyName(), ::GetCompanyName());  // one buffer for the library's life
  EXPECT_EQ(std::string(::GetCompanyName()), gbk("甲"));
  setCompany("乙", "Second");
  EXPECT_STREQ(::GetCompanyNameE(), "First");             // Chinese name not empty: no load
  EXPECT_EQ(std::string(::GetCompanyName()), gbk("乙"));  // loads every time
  EXPECT_STREQ(::GetCompanyNameE(), "Second");
  setCompany("", "Third");
  // This load already brings in "Third"; as the Chinese name is empty, the next call loads once
  // more with the same result.
  EXPECT_STREQ(::GetCompanyName(), "");
  EXPECT_STREQ(::GetCompanyNameE(), "Third");
}

// 98 letters and "bcd" make 101 bytes, cut after the 99th, the b. 98 letters and one two-byte GBK
// character make 100 bytes; a cut at 99 would split the character, so it is dropped whole and 98
// bytes stay.
TEST_F(CoverPageTest, NamesAreCutToNinetyNineBytesOnACharacterBoundary) {
  const std::string ascii(98, 'a');
  setCompany("", ascii + "b" + "cd");
  EXPECT_EQ(std::string(::GetCompanyNameE()), ascii + "b");
  inst.write("dot/company.txt", ascii + gbk("院") + "\r\nE\r\n");
  EXPECT_EQ(std::string(::GetCompanyName()), ascii);
  setCompany("院", std::string(300, 'e'));
  EXPECT_EQ(std::string(::GetCompanyName()), gbk("院"));
  EXPECT_EQ(std::string(::GetCompanyNameE()), std::string(99, 'e'));
}

// A read error on the company names keeps the names of the last load and the cover data as it
// was, whichever name the format takes.
TEST_F(CoverPageTest, ReadErrorOnTheNamesKeepsThemAndTheCoverData) {
  struct Case {
    int format;
    std::string chineseBefore;  // an empty Chinese name makes the English name load too
  } cases[] = {{1, "甲"}, {3, "甲"}, {2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    setCompany(c.chineseBefore, "First");
    // Kept as pointers so that the last checks see the buffers themselves, without a getter call
    // that could load again.
    const char* chinese = ::GetCompanyName();
    const char* english = ::GetCompanyNameE();
    setCompany("乙", "Second");
    inst.write("tem/cover.dat", "0 cover.rtf\r\n3 old\r\n");
    fake.faultsHit = 0;
    // Arms the fault for the next read: the reads counted so far plus one. The hit count then
    // proves that the call got as far as reading. For format 2 that needs the empty Chinese name,
    // since otherwise the English name comes from memory and no read happens.
    fake.faults = {FileOp::kRead, fake.fileOps[static_cast<std::size_t>(FileOp::kRead)] + 1};
    char data[] = "C:\\W\\V1.DAT";
    ::FillCover(data, c.format);
    fake.faults = {};
    EXPECT_EQ(fake.faultsHit, 1);
    EXPECT_EQ(inst.read("tem/cover.dat"), "0 cover.rtf\r\n3 old\r\n");
    EXPECT_EQ(std::string(chinese), gbk(c.chineseBefore));
    EXPECT_EQ(std::string(english), "First");
  }
}

TEST_F(CoverPageTest, EditionNumber) { EXPECT_EQ(::GetEditionNo(), 2024); }

}  // namespace
}  // namespace vesdoc::testing
