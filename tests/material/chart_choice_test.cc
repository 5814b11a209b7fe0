/*
 * Writes small chart tables into a test installation, runs the chart choice through the host's two
 * entry points and checks the chart path, captions, reason line and flags it leaves. A test writes
 * its tables first, then calls choose(), which fills the host record, makes the call and gathers
 * the results into an Outcome. The chart table of the host's number is searched first and the user
 * chart table after it, for names with "#". The path buffer, saved name, exceeded flag and message
 * file outlive a call, so choose() reads them straight after it.
 */
#include "material/chart_choice.h"

#include <cstring>
#include <string>
#include <vector>

#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

const std::string kCaption = gbk("(查图");
// The chart path of an entry of a chart table: the installation root as the profile names it.
std::string standardPath(const std::string& chartFile) {
  // Paths are compared as text, so the mix of a backslash after the root and a slash before the
  // file name is part of the expected result.
  return std::string(Installation::kRoot) + "\\data/" + chartFile;
}
// A user chart under the data root, which the profile leaves at its default.
std::string userPath(const std::string& chartFile) { return "..\\data/user/" + chartFile; }

// The last entry gets a line end as well; a file without one is written by hand where that
// matters.
std::string lines(const std::vector<std::string>& entries) {
  std::string out;
  for (const std::string& e : entries) out += e + "\r\n";
  return out;
}

// What a chart choice leaves behind.
struct Outcome {
  // Holds a copy, because the call returns a pointer to a buffer that the next choice uses again.
  // Tests can so keep one Outcome while they call choose() once more.
  std::string path;
  std::string captionA;
  std::string captionB;
  std::string messages;
  // The host's name buffer as it stands after the call; it has to equal the name passed in, even
  // where the look-up works with another name.
  std::string nameAfter;
  std::string saved;
  short exceeded;
};

class ChartChoiceTest : public InstallationTest {
 protected:
  void table(int n, const std::vector<std::string>& entries) {
    inst.write("data/Mat_B_" + std::to_string(n) + ".txt", lines(entries));
  }
  void userTable(const std::vector<std::string>& entries) {
    inst.write("data/User/UserMat_B.txt", lines(entries));
  }
  void creepTable(const std::vector<std::string>& entries) {
    inst.write("data/CreepTemperature.txt", lines(entries));
  }

  enum class Entry { kMat, kMatForColumn };

  // Sets temperature and table number on the shared host record and leaves its other members
  // alone, so a test that changes thickness or noCreepCap keeps that setting for its later calls.
  Outcome choose(const std::string& name, float temperature, int chartTable = 1,
                 Entry entry = Entry::kMat, short language = 1, short captionSelect = 3) {
    host.designTemperature = temperature;
    host.chartTable = chartTable;
    // The entry points get the name as a writable, terminated buffer, so a name changed during the
    // call and not put back would show in nameAfter.
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    char captionA[kCaptionRoom];
    char captionB[kCaptionRoom];
    // Filling both buffers with letters shows that the call writes the two of them: the caption
    // that was not selected must come back as an empty string, not as leftover letters.
    std::memset(captionA, 'a', sizeof captionA);
    std::memset(captionB, 'b', sizeof captionB);
    char reserved[] = "";
    // A stale line stands in the message file before the call, so an expected "" proves that a
    // successful choice empties the file. Without the folder nothing is written, which keeps the
    // lost-folder test as it was set up.
    if (inst.exists("tem")) inst.write("tem/m71", "stale line\r\n");
    const char* path =
        entry == Entry::kMat
            ? ::m71_mat(&host, buf.data(), reserved, captionSelect, language, captionA, captionB)
            : ::m71_matForColumn(&host, buf.data(), reserved, captionSelect, language, captionA,
                                 captionB);
    // Compares addresses, not text: the result has to be the library's own path buffer, also when
    // no chart was found and the text is empty.
    EXPECT_EQ(path, material::chartPathBuffer());
    return {path,
            captionA,
            captionB,
            inst.read("tem/m71"),
            buf.data(),
            material::savedMaterialName(),
            material::temperatureExceeded()};
  }

  // 19 bytes of text and the terminator.
  static constexpr std::size_t kCaptionRoom = 20;
  m71 host{0.0f, 0x5A5A5A5A, 0.0f, 1, 10.0f, 0};
};

// The blank before the line end belongs to the message.
std::string noChartLine(const std::string& name) {
  return "None A,B value of " + name + " in GB/T150-2024 \r\n";
}
// Name and text follow each other without a blank, as in "Q345Rtemperature exceed".
std::string exceedLine(const std::string& name) { return name + "temperature exceed\r\n"; }

// An entry reads name, chart file, figure, lower and upper temperature, range code, table number.
// Code 1 marks the lowest range, which also serves below its lower end; 2 the highest, above which
// the temperature is exceeded; 3 is both and 0 a middle range. For Q345R, 150 still belongs to the
// first entry, 150.5 falls to the second, and 500.5 lies above the highest range, so it gives no
// chart and sets the flag.
TEST_F(ChartChoiceTest, StandardPassTakesTheFirstEntryWhoseRangeDecides) {
  table(1, {
               "Q345R  fig4-3.txt 4-3) -20 150 1 1",
               "Q345R  fig4-4.txt 4-4) 150 350 0 1",
               "Q345R  fig4-5.txt 4-5) 350 500 2 1",
               "Q245R  figall.txt 4-9) 100 0   0 1",
               "S30408 figs.txt   4-7) 20  400 0 1",
               "Q235B  figq.txt   4-8) 0   300 3 1",
               "X1     other.txt  4-2) 0   300 3 2",
               "16MnR  f2.txt     5-1) 0   300 7 1",
               "Q390R  q_B.txt    4-6) 0   300 3 1",
           });
  struct Case {
    const char* name;
    float temperature;
    const char* chartFile;  // nullptr: no chart
    bool exceeded;
  } cases[] = {
      {"Q345R", -50, "fig4-3.txt", false},  // lowest range serves below it
      {"Q345R", -20, "fig4-3.txt", false},  // and at its lower end
      {"Q345R", 150, "fig4-3.txt", false},  // upper end included
      {"Q345R", 150.5f, "fig4-4.txt", false},
      {"Q345R", 350, "fig4-4.txt", false},  // a lower end belongs to the range below
      {"Q345R", 500, "fig4-5.txt", false},
      {"Q345R", 500.5f, nullptr, true},      // above the highest range
      {"Q245R", 1000, "figall.txt", false},  // highTemp 0: every temperature
      {"Q245R", -100, "figall.txt", false},
      {"S30408", 20, nullptr, false},  // middle code: its lower end is not its own
      {"S30408", 400, "figs.txt", false},
      {"S30408", 401, nullptr, false},  // nor is above it
      {"Q235B", -10, "figq.txt", false},
      {"Q235B", 301, nullptr, true},
      {"X1", 100, nullptr, false},  // entry of another table number
      {"16MnR", 100, "f2.txt", false},
      {"16MnR", -10, nullptr, false},  // an unknown code serves its own range only
      {"16MnR", 301, nullptr, false},
      {"q345r", 100, nullptr, false},    // names compare with case
      {"Q390R", 100, "q_B.txt", false},  // "_B" in a chart table: still the installation's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.temperature));
    const Outcome out = choose(c.name, c.temperature);
    if (c.chartFile != nullptr) {
      EXPECT_EQ(out.path, standardPath(c.chartFile));
      EXPECT_EQ(out.messages, "");
    } else {
      EXPECT_EQ(out.path, "");
      // A temperature that no entry decides, such as S30408 at 401 above a middle range, is
      // reported as a missing chart and leaves the exceeded flag at 0.
      EXPECT_EQ(out.messages, c.exceeded ? exceedLine(c.name) : noChartLine(c.name));
    }
    EXPECT_EQ(out.exceeded, c.exceeded ? 1 : 0);
    EXPECT_EQ(out.saved, c.name);
    EXPECT_EQ(out.nameAfter, c.name);
  }
}

// Select 3 fills caption A; the other values tried, 2, -1 and 0, fill B. The entry's code 3 makes
// 200 exceed its upper end of 150, and the caption is then the opening without a figure.
TEST_F(ChartChoiceTest, CaptionGoesToTheSelectedBufferTheOtherIsEmptied) {
  table(1, {"Q345R fig4-3.txt 4-3) -20 150 3 1"});
  struct Case {
    short select;
    float temperature;
    std::string a, b;
  } cases[] = {
      {3, 100, kCaption + "4-3)", ""},  {2, 100, "", kCaption + "4-3)"},
      {-1, 100, "", kCaption + "4-3)"}, {3, 200, kCaption, ""},  // no chart: the opening alone
      {0, 200, "", kCaption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    const Outcome out = choose("Q345R", c.temperature, 1, Entry::kMat, 1, c.select);
    EXPECT_EQ(out.captionA, c.a);
    EXPECT_EQ(out.captionB, c.b);
  }
}

// The opening takes 5 bytes in GBK, one for the parenthesis and two for each character, which
// leaves 14 of the 19 for the figure text. The entries have an upper temperature of 0, so the 10
// degrees passed play no part.
TEST_F(ChartChoiceTest, LongFigureTextIsCutToTheHostsCaptionBuffer) {
  // 14 bytes fit; a longer text is cut at 19 bytes, never inside a double-byte character.
  table(1, {
               "A fa.txt 12345678901234 0 0 0 1",
               "B fb.txt 1234567890123456789 0 0 0 1",
               "C fc.txt 12345678901" + gbk("图") + "X 0 0 0 1",
               "D fd.txt 1234567890123" + gbk("图") + " 0 0 0 1",
           });
  EXPECT_EQ(choose("A", 10).captionA, kCaption + "12345678901234");
  EXPECT_EQ(choose("B", 10).captionA, kCaption + "12345678901234");
  // 11 digits, a two-byte character and the X make exactly 14 bytes, so nothing is cut.
  EXPECT_EQ(choose("C", 10).captionA, kCaption + "12345678901" + gbk("图") + "X");
  // The character would end at byte 20: it is left out whole.
  EXPECT_EQ(choose("D", 10).captionA, kCaption + "1234567890123");
}

// Language 1 gives the English lines, 0 and 2 the Chinese ones. The single entry has code 2: 200
// is above its upper end and counts as exceeded, while -10 is below a range that is not the lowest
// and counts as no chart.
TEST_F(ChartChoiceTest, ReasonLinesByLanguage) {
  table(1, {"Q345R fig.txt 4-3) 0 150 2 1"});
  const std::string name = "Q345R";
  struct Case {
    short language;
    float temperature;
    std::string line;
  } cases[] = {
      {1, 200, name + "temperature exceed\r\n"},
      {1, -10, "None A,B value of Q345R in GB/T150-2024 \r\n"},
      {0, 200, name + gbk("设计温度超界") + "\r\n"},
      {2, -10, gbk("GB/T150-2024没有材料") + name + gbk("的A,B值数据") + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(choose(name, c.temperature, 1, Entry::kMat, c.language).messages, c.line);
  }
}

// The creep temperature of 400 replaces the upper end of 500, so 450 is exceeded through m71_mat,
// while m71_matForColumn still uses the full range. The creep entry for table 2 comes first with
// 300; were it taken, 400 would be exceeded as well.
TEST_F(ChartChoiceTest, CreepTemperatureCapsTheUpperEndsForMatOnly) {
  table(1, {
               "Q345R fig4-4.txt 4-4) 150 350 0 1",
               "Q345R fig4-5.txt 4-5) 350 500 2 1",
           });
  creepTable({
      "Q345R 2 3 16 300",  // another chart table
      "Q345R 1 3 16 400",
  });
  host.thickness = 10;
  Outcome out = choose("Q345R", 450, 1, Entry::kMat);
  EXPECT_EQ(out.path, "");
  EXPECT_EQ(out.messages, exceedLine("Q345R"));
  EXPECT_EQ(choose("Q345R", 400, 1, Entry::kMat).path, standardPath("fig4-5.txt"));
  EXPECT_EQ(choose("Q345R", 450, 1, Entry::kMatForColumn).path, standardPath("fig4-5.txt"));

  host.noCreepCap = 1;
  // A nonzero noCreepCap switches the cap off for m71_mat, and 450 is back within 350 to 500. It
  // is reset afterwards because the same host record serves the thickness checks below.
  EXPECT_EQ(choose("Q345R", 450, 1, Entry::kMat).path, standardPath("fig4-5.txt"));
  host.noCreepCap = 0;

  // Both thickness bounds belong to the entry.
  for (float thickness : {3.0f, 16.0f}) {
    host.thickness = thickness;
    EXPECT_EQ(choose("Q345R", 450, 1, Entry::kMat).path, "") << thickness;
  }
  // Just past the entry's upper thickness of 16 no creep entry applies, so there is no cap.
  host.thickness = 16.5f;
  EXPECT_EQ(choose("Q345R", 450, 1, Entry::kMat).path, standardPath("fig4-5.txt"));
}

// Entries read name, table number, lower and upper thickness, creep temperature. Thickness 16 fits
// both the 3 to 16 and the 16 to 40 entry, and the earlier one gives 400. "Late" comes after the
// unreadable line and is therefore not found. The result 0 stands for no creep temperature.
TEST_F(ChartChoiceTest, CreepTemperatureLookUp) {
  creepTable({
      "Q345R 1 3 16 400",
      "Q345R 1 3 16 380",  // the first entry decides
      "Q345R 1 16 40 420",
      "15CrMoR 2 0 100 520",
      "bad 1 x 3 4",  // reading ends here
      "Late 1 0 100 300",
  });
  struct Case {
    const char* name;
    int table;
    float thickness;
    float creep;
  } cases[] = {
      {"Q345R", 1, 3, 400}, {"Q345R", 1, 16, 400},   {"Q345R", 1, 30, 420}, {"Q345R", 1, 2.9f, 0},
      {"Q345R", 2, 10, 0},  {"15CrMoR", 2, 50, 520}, {"15crmor", 2, 50, 0}, {"Late", 1, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(material::creepTemperature(c.name, c.table, c.thickness), c.creep);
  }
  // A missing table gives the same 0 as a name without an entry, so a caller cannot tell the two
  // apart.
  inst.remove("data/CreepTemperature.txt");
  EXPECT_EQ(material::creepTemperature("Q345R", 1, 10), 0.0f);
}

// For table 2 the name is turned into the table's base name: the suffix (GB14976) is dropped,
// while (GB12771) becomes the (有缝) entry. The host's buffer must hold the full name again
// afterwards, whether a chart was found or the temperature was exceeded.
TEST_F(ChartChoiceTest, TubeTableLooksUpTheBaseNameAndGivesTheNameBack) {
  table(2, {
               "S30408 tube1.txt 4-7) 0 300 3 2",
               "S30408" + gbk("(有缝)") + " tube2.txt 4-8) 0 300 3 2",
           });
  struct Case {
    std::string name, chartFile, named;
  } cases[] = {
      {"S30408(GB14976)", "tube1.txt", "S30408"},
      {"S30408(GB12771)", "tube2.txt", gbk("S30408(有缝)")},
      {"S30408", "tube1.txt", "S30408"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out = choose(c.name, 100, 2);
    EXPECT_EQ(out.path, standardPath(c.chartFile));
    EXPECT_EQ(out.nameAfter, c.name);
    // The saved name is the one the host passed, not the base name. "S30408(GB14976)" has 15
    // bytes, so the limit of 19 cuts nothing here.
    EXPECT_EQ(out.saved, c.name.substr(0, 19));
    out = choose(c.name, 350, 2);  // exceeded: the line names the base name
    EXPECT_EQ(out.messages, exceedLine(c.named));
    EXPECT_EQ(out.nameAfter, c.name);
  }
}

// No table is written, so the choice ends without a chart, yet the name is saved. The cut touches
// the saved copy alone: the host's buffer and the message keep the 30 letters.
TEST_F(ChartChoiceTest, SavedNameIsCutToItsBuffer) {
  const std::string name(30, 'N');
  const Outcome out = choose(name, 100);
  EXPECT_EQ(out.saved, name.substr(0, material::kSavedNameBytes - 1));
  EXPECT_EQ(out.nameAfter, name);
  EXPECT_EQ(out.messages, noChartLine(name));
}

// The table holds names without the "#" that the host's name carries. The last column does not act
// as a range code, since ABC with 0 serves below its range as code 3 would. The codes come from
// the ranges of the same name: for MID, -10 marks the lowest and 200 the highest entry, and 55
// lies above the first and below the others, so none decides.
TEST_F(ChartChoiceTest, UserChartTableWithDerivedRangeCodes) {
  userTable({
      "ABC ABC_B.txt U-1) -20 300 0",
      "DEF DEF_B.txt U-2) 20 300 0",
      "GHI ghi.txt U-3) 0 100 9",
      "TWO two1_B.txt U-4) -40 100 0",
      "TWO two2_B.txt U-5) 100 200 0",
      "MID m1_B.txt U-6) -10 50 0",
      "MID m2_B.txt U-7) 60 100 0",
      "MID m3_B.txt U-8) 110 200 0",
  });
  struct Case {
    const char* name;
    float temperature;
    std::string path;  // "" no chart
    bool exceeded;
  } cases[] = {
      {"ABC#", 100, userPath("ABC_B.txt"), false},
      {"ABC#", -20, userPath("ABC_B.txt"), false},  // both ends included
      {"ABC#", 300, userPath("ABC_B.txt"), false},
      {"ABC#", -50, userPath("ABC_B.txt"), false},  // derived code 3
      {"ABC#", 350, "", true},
      {"DEF#", -50, "", false},  // bottom stays 0: no lowest range
      {"DEF#", 301, "", true},
      {"GHI#", 50, standardPath("ghi.txt"), false},  // no "_B": installation root
      {"TWO#", 100, userPath("two1_B.txt"), false},  // first in file order holds it
      {"TWO#", -41, userPath("two1_B.txt"), false},
      {"TWO#", 201, "", true},
      {"MID#", 55, "", false},  // between ranges: a middle entry decides nothing
      {"MID#", 105, "", false},
      {"ABC", 100, "", false},  // only names with "#" look here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.temperature));
    const Outcome out = choose(c.name, c.temperature);
    EXPECT_EQ(out.path, c.path);
    EXPECT_EQ(out.exceeded, c.exceeded ? 1 : 0);
    if (c.path.empty()) {
      EXPECT_EQ(out.messages, c.exceeded ? exceedLine(c.name) : noChartLine(c.name));
    } else {
      EXPECT_EQ(out.messages, "");
    }
  }
}

// ABC# at 150 is above a highest range, which decides the choice as exceeded, although the user
// entry reaches 300. OLD# at 150 is above a middle range, which decides nothing, so the user table
// is searched and gives OLD_B.txt.
TEST_F(ChartChoiceTest, UserPassOnlyWhenTheChartTableDecidesNothing) {
  table(1, {
               "ABC# std.txt 4-1) 0 100 2 1",
               "OLD# old.txt 4-2) 0 100 0 1",
           });
  userTable({
      "ABC ABC_B.txt U-1) -20 300 0",
      "OLD OLD_B.txt U-2) -20 300 0",
  });
  EXPECT_EQ(choose("ABC#", 50).path, standardPath("std.txt"));
  EXPECT_EQ(choose("ABC#", 150).path, "");  // exceeded in the chart table ends the choice
  EXPECT_EQ(choose("OLD#", 150).path, userPath("OLD_B.txt"));
  // Any chart table number, also one without a table, reaches the user chart table.
  for (int t : {0, 2, 3, 7, -1}) {
    EXPECT_EQ(choose("ABC#", 50, t).path, userPath("ABC_B.txt")) << t;
  }
  // With the user table gone, the second pass finds nothing and the choice ends with the ordinary
  // no-chart line.
  inst.remove("data/User/UserMat_B.txt");
  const Outcome out = choose("OLD#", 150);
  EXPECT_EQ(out.path, "");
  EXPECT_EQ(out.messages, noChartLine("OLD#"));
}

// The "x" in B's lower temperature and the missing last column of U2 end the reading of their
// tables, so C and U3 are not found although their own lines are well formed. Entries before the
// bad one still count.
TEST_F(ChartChoiceTest, TablesEndAtTheFirstEntryThatCannotBeReadWhole) {
  table(1, {
               "A fa.txt 4-1) 0 100 3 1",
               "B fb.txt 4-2) x 100 3 1",
               "C fc.txt 4-3) 0 100 3 1",
           });
  userTable({
      "U1 u1_B.txt U-1) 0 100 0",
      "U2 u2_B.txt U-2) 0 100",
      "U3 u3_B.txt U-3) 0 100 0",
  });
  EXPECT_EQ(choose("A", 50).path, standardPath("fa.txt"));
  EXPECT_EQ(choose("C", 50).path, "");
  EXPECT_EQ(choose("U1#", 50).path, userPath("u1_B.txt"));
  EXPECT_EQ(choose("U3#", 50).path, "");
  // The last entry of a file without a final line end counts.
  inst.write("data/Mat_B_1.txt", "A fa.txt 4-1) 0 100 3 1\r\nZ fz.txt 4-9) 0 100 3 1");
  EXPECT_EQ(choose("Z", 50).path, standardPath("fz.txt"));
}

// The profile names two roots. The chart table comes from the installation root, the user and
// creep tables from the data root. A chart file with "_B" from the user table is sought under the
// data root, and V's v.txt without it under the installation root.
TEST_F(ChartChoiceTest, RootsComeFromTheProfileAsTheyRead) {
  inst.makeDirectory("data2/data/user");
  inst.setProfile(Installation::kRoot, "..\\data2");
  inst.write("data/Mat_B_1.txt", "A fa.txt 4-1) 0 100 3 1\r\n");
  inst.write("data2/data/user/UserMat_B.txt", "U u_B.txt U-1) 0 100 0\r\nV v.txt V-1) 0 100 0\r\n");
  inst.write("data2/data/CreepTemperature.txt", "A 1 0 100 50\r\n");
  EXPECT_EQ(choose("A", 50).path, standardPath("fa.txt"));
  // The creep entry covers thicknesses 0 to 100, and the host's 10 is among them, so the upper end
  // drops from 100 to 50.
  EXPECT_EQ(choose("A", 60).path, "");  // capped at 50 by the data root's table
  EXPECT_EQ(choose("U#", 50).path, "..\\data2\\data/user/u_B.txt");
  EXPECT_EQ(choose("V#", 50).path, standardPath("v.txt"));
}

// G's range includes 50, so its entry would decide; the path length alone turns the result into no
// chart. It is then reported like a missing entry, with the caption's opening and the no-chart
// line, not with a shortened path.
TEST_F(ChartChoiceTest, ChartPathThatWouldNotFitGivesNoChart) {
  const std::string folder(160, 'r');
  const std::string root = std::string(Installation::kRoot) + "\\" + folder;
  inst.makeDirectory(folder + "/data");
  inst.setProfile(root);
  // Root, "\\data/" (6 bytes) and the chart file name: 199 bytes fit, 200 do not.
  const std::string fits(199 - root.size() - 6, 'f');
  const std::string tooLong(fits.size() + 1, 'g');
  inst.write(folder + "/data/Mat_B_1.txt",
             lines({"F " + fits + " 4-1) 0 100 3 1", "G " + tooLong + " 4-2) 0 100 3 1"}));
  Outcome out = choose("F", 50);
  EXPECT_EQ(out.path, root + "\\data/" + fits);
  // Ties the 199 above to the buffer's size less the terminator; a change of kChartPathBytes has
  // to be followed in the lengths built here.
  EXPECT_EQ(out.path.size(), material::kChartPathBytes - 1);
  EXPECT_EQ(out.captionA, kCaption + "4-1)");
  out = choose("G", 50);
  EXPECT_EQ(out.path, "");
  EXPECT_EQ(out.captionA, kCaption);
  EXPECT_EQ(out.messages, noChartLine("G"));
}

// Without the tem folder the reason line has nowhere to go. The path and the exceeded flag must
// still be right, since they are then what tells the host the outcome.
TEST_F(ChartChoiceTest, LostChartMessageFileLeavesTheResult) {
  table(1, {"A fa.txt 4-1) 0 100 3 1"});
  inst.removeDirectory("tem");
  EXPECT_EQ(choose("A", 50).path, standardPath("fa.txt"));
  EXPECT_EQ(choose("A", 500).path, "");
  EXPECT_EQ(material::temperatureExceeded(), 1);
}

TEST_F(ChartChoiceTest, HostMembersOutsideTheChoiceAreLeftAlone) {
  table(1, {"A fa.txt 4-1) 0 100 3 1"});
  // A value set just before the call shows whether the choice writes this member; the two others
  // checked below still hold what the fixture gave them.
  host.chartCurveValue = 12.5f;
  choose("A", 50);
  EXPECT_EQ(host.chartCurveValue, 12.5f);
  EXPECT_EQ(host.hostMember, 0x5A5A5A5A);
  EXPECT_EQ(host.thickness, 10.0f);
}

}  // namespace
}  // namespace vesdoc::testing
