/*
 * Runs the exported GetSubMat against a temporary installation and checks when it asks for a
 * substitute material and what it leaves in the caller's buffer. Each test writes the material
 * lists and may queue a script of user actions. It then calls choose(), which makes the call and
 * checks the buffer's bounds. The fake records dialogs and messages across calls, so loops that
 * count them per case clear them first.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

// Prefilled into the buffer, so reading it back means that no substitute was delivered.
constexpr char kUntouched[] = "untouched";

class SubstituteTest : public InstallationTest {
 protected:
  // Calls GetSubMat for name with a substitute buffer of 20 bytes and a guard behind it.
  std::string choose(const std::string& name) {
    std::string material = name;
    // The order matters: the text and its NUL cover the first 10 bytes, and the '#' in bytes 20 to
    // 27 must survive the call.
    std::memset(buffer_, '#', sizeof buffer_);
    std::memcpy(buffer_, kUntouched, sizeof kUntouched);
    ::GetSubMat(nullptr, &material[0], buffer_);
    EXPECT_EQ(material, name) << "the material name is only read";
    for (std::size_t i = kRoom; i < sizeof buffer_; ++i) EXPECT_EQ(buffer_[i], '#') << i;
    // The bounded length keeps a result without a NUL from running into the guard; it would come
    // back as 20 characters.
    return std::string(buffer_, strnlen(buffer_, kRoom));
  }
  void expectNotices(std::size_t count) {
    ASSERT_EQ(fake.messages.size(), count);
    for (const RecordedMessage& m : fake.messages) {
      EXPECT_EQ(m.text, gbk("必须选择替代材料后才能退出本窗口"));
      EXPECT_EQ(m.title, gbk("提示信息"));
      EXPECT_EQ(m.kind, platform::MessageKind::kNotice);
      EXPECT_EQ(m.owner, platform::MessageOwner::kNone);
    }
  }
  static std::size_t strnlen(const char* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n && s[i] != '\0') ++i;
    return i;
  }

  static constexpr std::size_t kRoom = 20;
  char buffer_[kRoom + 8];
};

TEST_F(SubstituteTest, MaterialsWithAChartNeedNoDialog) {
  struct Case {
    const char* name;
    const char* userTable;  // nullptr: no user chart table
    bool dialog;
  };
  // The table holds the name without its "#", so "ABC#" finds "ABC" but not "ABC#". A row with
  // "xxx" does not count, yet a later good row does. A word such as "high" in a number's place
  // also hides the good rows after it. Any white space separates words, so two entries may share a
  // line.
  const Case cases[] = {
      {"Q345R", nullptr, false},
      {"Q345", nullptr, true},  // whole words only
      {"Q345RX", nullptr, true},
      {"ABC#", "ABC ABC_B.txt 5-1 -20 300 0\r\n", false},
      {"ABC#", "ABC ABC_B.txt xxx -20 300 0\r\n", true},
      {"ABC#", "ABC ABC_B.txt xxx -20 300 0\r\nABC ABC_B.txt 5-1 300 400 0\r\n", false},
      {"ABC", "ABC ABC_B.txt 5-1 -20 300 0\r\n", true},  // user names end in "#"
      {"ABC#", "ABC# ABC_B.txt 5-1 -20 300 0\r\n", true},
      {"ABC#", "ABC ABC_B.txt 5-1 -20 300\r\n", true},  // an entry read whole or not at all
      {"ABC#", "XY XY_B.txt 5-2 -20 high 0\r\nABC ABC_B.txt 5-1 -20 300 0\r\n", true},
      {"ABC#", "XY XY_B.txt 5-2\t-20  300 0 ABC ABC_B.txt 5-1 -20 300 0", false},
  };
  inst.write("data/abvalue.dat", "Q235B Q245R\r\nQ345R  S30408\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + (c.userTable ? c.userTable : "-"));
    // Removes the previous case's table, which would otherwise still be there for a nullptr case.
    inst.remove("data/User/UserMat_B.txt");
    if (c.userTable != nullptr) inst.write("data/User/UserMat_B.txt", c.userTable);
    fake.substituteDialogs.clear();
    // No script is queued, so even a dialog that opens ends without a choice.
    EXPECT_EQ(choose(c.name), kUntouched);
    EXPECT_EQ(fake.substituteDialogs.size(), c.dialog ? 1u : 0u);
  }
}

TEST_F(SubstituteTest, UserChartTableLiesUnderTheDataRoot) {
  std::string server = inst.mapDrive('d', "server");
  std::filesystem::create_directories(server + "/data/User");
  std::ofstream(server + "/data/User/UserMat_B.txt", std::ios::binary)
      << "XYZ XYZ_B.txt 5-1 -20 300 0\r\n";
  inst.setProfile(Installation::kRoot, "d:");
  // A decoy: each table knows a different name, so the dialog count shows which one was read.
  inst.write("data/User/UserMat_B.txt", "ABC ABC_B.txt 5-1 -20 300 0\r\n");
  choose("XYZ#");
  EXPECT_TRUE(fake.substituteDialogs.empty());
  choose("ABC#");
  EXPECT_EQ(fake.substituteDialogs.size(), 1u) << "read the installation root's table";
}

TEST_F(SubstituteTest, DialogListsTheWordsWithoutImmediateRepeats) {
  // "zxcv" is left out of the list, though not for being first: Q235B leads its file in another
  // test and can be picked. The "ab" after "cd" stays because only neighbours are compared, across
  // line ends too.
  inst.write("data/abvalue.dat", gbk("zxcv ab ab cd\r\nab\r\n钛 钛"));
  fake.substituteScripts = {"pick:cd ok"};
  EXPECT_EQ(choose("UNKNOWN"), "cd");
  ASSERT_EQ(fake.substituteDialogs.size(), 1u);
  const auto& shown = fake.substituteDialogs[0];
  EXPECT_EQ(shown.items, (std::vector<std::string>{"ab", "cd", "ab", gbk("钛")}));
  EXPECT_EQ(shown.caption, gbk("选择替代材料"));
  EXPECT_EQ(shown.explanation, gbk("你所输入的筒体材料在GB150中无法查得外压计算所需的B值。"));
  EXPECT_EQ(shown.prompt, gbk("请选择替代材料："));
  EXPECT_EQ(shown.button, gbk("确   认"));
  expectNotices(0);
}

TEST_F(SubstituteTest, DialogClosesOnlyAfterAPick) {
  struct Case {
    const char* actions;
    std::string substitute;
    std::size_t notices;
  };
  // Each "ok" or "close" before a pick costs one notice and leaves the dialog open. In the fourth
  // case three are refused, then the second pick replaces the first. A pick alone delivers nothing
  // until the dialog closes.
  const Case cases[] = {
      {"pick:S30408 ok", "S30408", 0},  {"pick:S30408 close", "S30408", 0},
      {"ok pick:Q245R ok", "Q245R", 1}, {"close ok close pick:Q245R pick:Q235B close", "Q235B", 3},
      {"pick:Q245R", kUntouched, 0},  // nobody closes it: no choice
      {"ok close", kUntouched, 2},      {"", kUntouched, 0},
  };
  inst.write("data/abvalue.dat", "Q235B Q245R S30408");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    fake.messages.clear();
    fake.substituteScripts = {c.actions};
    EXPECT_EQ(choose("Q390R"), c.substitute);
    expectNotices(c.notices);
  }
}

TEST_F(SubstituteTest, EmptyListLetsTheUserOutWithoutAChoice) {
  // The missing file must come first, since the second round creates it.
  for (bool fileThere : {false, true}) {
    SCOPED_TRACE(fileThere);
    if (fileThere) inst.write("data/abvalue.dat", " \r\n");
    for (const char* actions : {"ok", "close"}) {
      fake.substituteScripts = {actions};
      fake.substituteDialogs.clear();
      EXPECT_EQ(choose("Q390R"), kUntouched);
      ASSERT_EQ(fake.substituteDialogs.size(), 1u);
      EXPECT_TRUE(fake.substituteDialogs[0].items.empty());
      EXPECT_TRUE(fake.ignoredActions.empty());
    }
  }
  // Messages are not cleared above, so this covers all four runs.
  expectNotices(0);
}

TEST_F(SubstituteTest, ExportedDialogPointerStaysNull) {
  inst.write("data/abvalue.dat", "Q245R");
  fake.substituteScripts = {"pick:Q245R ok"};
  bool checked = false;
  fake.whileDialogShown = [&] {
    EXPECT_EQ(::SubDialog, nullptr);
    checked = true;
  };
  EXPECT_EQ(::SubDialog, nullptr);
  EXPECT_EQ(choose("Q390R"), "Q245R");
  // Proves that the callback ran; otherwise its check could be skipped unnoticed.
  EXPECT_TRUE(checked);
  EXPECT_EQ(::SubDialog, nullptr);
}

TEST_F(SubstituteTest, LongListEntryIsCutToTheCallersRoom) {
  const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // beyond the data model's 19 bytes
  inst.write("data/abvalue.dat", longName);
  fake.substituteScripts = {"pick:" + longName + " ok"};
  // 19 letters, A to S, and the NUL fill the 20 bytes exactly.
  EXPECT_EQ(choose("Q390R"), longName.substr(0, 19));
}

}  // namespace
}  // namespace vesdoc::testing
