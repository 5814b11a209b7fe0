#include "material/stiffener_sections.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

constexpr float kUntouched = -77.0f;

// The outputs of one call: the object and the floats whose addresses the host passes.
struct Outputs {
  stiff object{0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
  float columns[6] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
};

// A line of optype1.dat: seven words padded with blanks to 50 characters, then CR LF.
std::string table1Line(const std::string& name, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %d.5 %d %d.25 1e1 -%d 0.%d", name.c_str(), n, n + 1, n, n, n);
  std::string line = buf;
  line.resize(50, ' ');
  return line + "\r\n";
}

// Numbers of table1Line(name, n), as written there.
std::vector<float> table1Numbers(int n) {
  return {n + 0.5f,  static_cast<float>(n + 1),          n + 0.25f, 10.0f,
          -1.0f * n, std::stof("0." + std::to_string(n))};
}

class Stiffener1Test : public InstallationTest {
 protected:
  Stiffener1Test() {
    // 160 lines, line n named S<n>; one name also in type 8's range and type 10's range.
    for (int n = 0; n < 160; ++n) {
      table += table1Line(n == 140 ? "S106" : "S" + std::to_string(n), n);
    }
    inst.write("data/optype1.dat", table);
  }
  void call(int type, std::string name, Outputs& o) {
    ::stiff_stiff1(&o.object, type, &name[0], &o.columns[0], &o.columns[1], &o.columns[2],
                   &o.columns[3], &o.columns[4]);
  }
  // The outputs as line n leaves them.
  static void expectLine(const Outputs& o, int n) {
    std::vector<float> want = table1Numbers(n);
    EXPECT_EQ(o.object.sectionValue1, want[0]) << "line " << n;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(o.columns[k], want[k + 1]) << "line " << n << " #" << k;
    EXPECT_EQ(o.columns[5], kUntouched);
    for (float v : {o.object.sectionValue8, o.object.sectionValue9, o.object.sectionValue10,
                    o.object.sectionValue11}) {
      EXPECT_EQ(v, kUntouched);
    }
  }
  static void expectUntouched(const Outputs& o) {
    EXPECT_EQ(o.object.sectionValue1, kUntouched);
    for (float v : o.columns) EXPECT_EQ(v, kUntouched);
  }

  std::string table;
};

TEST_F(Stiffener1Test, FindsTheNameWithinTheRangeOfItsType) {
  struct Case {
    int type;
    std::string name;
    int line;
  } cases[] = {
      {1, "S0", 0},
      {1, "S25", 25},
      {2, "S26", 26},
      {3, "S39", 39},
      {4, "S66", 66},
      {5, "S70", 70},
      {6, "S92", 92},
      {7, "S93", 93},
      {8, "S105", 105},
      {8, "S106", 106},
      {9, "S134", 134},
      {10, "S155", 155},
      // Not in the range: the range's last line stays.
      {8, "S20", 113},
      {1, "S26", 25},
      {10, "S156", 155},
      // Names compare exactly: no case folding, no trimming, no prefix match.
      {8, "s105", 113},
      {8, "S10", 113},
      {8, "S105 ", 113},
      {8, "", 113},
      // Type 10 has line 140 named S106: the first match in the range wins.
      {10, "S106", 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " name '" + c.name + "'");
    Outputs o;
    call(c.type, c.name, o);
    expectLine(o, c.line);
  }
}

TEST_F(Stiffener1Test, TypesWithoutATableWriteNothing) {
  for (int type : {11, 0, -1, 12, 1000}) {
    Outputs o;
    call(type, "S0", o);
    expectUntouched(o);
  }
}

TEST_F(Stiffener1Test, DataRootNamesTheTable) {
  std::string other = inst.mapDrive('e', "server");
  std::filesystem::create_directories(other + "/Data");
  std::FILE* f = std::fopen((other + "/Data/optype1.dat").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::string line = table1Line("X", 7);
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
  inst.setProfile(Installation::kRoot, "e:");
  Outputs o;
  call(1, "X", o);
  expectLine(o, 7);
  // A root whose path does not fit 200 bytes reads nothing.
  inst.setProfile(Installation::kRoot, "e:" + std::string(181, '\\'));
  Outputs cut;
  call(1, "X", cut);
  expectUntouched(cut);
  inst.setProfile(Installation::kRoot, "e:" + std::string(180, '\\'));
  Outputs fits;
  call(1, "X", fits);
  expectLine(fits, 7);
}

TEST_F(Stiffener1Test, MissingOrShortFileWritesOnlyWhatItHolds) {
  inst.remove("data/optype1.dat");
  Outputs none;
  call(1, "S0", none);
  expectUntouched(none);
  // The file ends in the middle of type 8's range: the last whole line stays.
  inst.write("data/optype1.dat", table.substr(0, 110 * 52 + 20));
  Outputs part;
  call(8, "S113", part);
  expectLine(part, 109);
  // It ends before the range.
  Outputs before;
  call(10, "S140", before);
  expectUntouched(before);
}

TEST(SectionNumberTest, LeadingDecimalNumberOfAWord) {
  struct Case {
    const char* word;
    float value;
  } cases[] = {
      {"12", 12.0f},    {"-3.5", -3.5f},   {"+2", 2.0f},  {".5", 0.5f},   {"7.", 7.0f},
      {"1e3", 1000.0f}, {"2.5E-1", 0.25f}, {"4e", 4.0f},  {"4e+", 4.0f},  {"12mm", 12.0f},
      {"3.5x2", 3.5f},  {"-", 0.0f},       {"abc", 0.0f}, {"", 0.0f},     {".", 0.0f},
      {"0x1A", 0.0f},   {"inf", 0.0f},     {"nan", 0.0f}, {"-.e5", 0.0f}, {"1.25.5", 1.25f},
  };
  for (const Case& c : cases) EXPECT_EQ(material::sectionNumber(c.word), c.value) << c.word;
}

class Stiffener2Test : public InstallationTest {
 protected:
  void call(int reserved, std::string name, Outputs& o) {
    ::stiff_stiff2(&o.object, reserved, &name[0], &o.columns[0], &o.columns[1], &o.columns[2],
                   &o.columns[3], &o.columns[4], &o.columns[5]);
  }
  // Object and columns after a section whose numbers are 1..11 plus offset.
  static void expectSection(const Outputs& o, float offset) {
    EXPECT_EQ(o.object.sectionValue1, 1 + offset);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(o.columns[k], 2 + k + offset) << "#" << k;
    EXPECT_EQ(o.object.sectionValue8, 8 + offset);
    EXPECT_EQ(o.object.sectionValue9, 9 + offset);
    EXPECT_EQ(o.object.sectionValue10, 10 + offset);
    EXPECT_EQ(o.object.sectionValue11, 11 + offset);
    EXPECT_EQ(o.object.unused, 0);
  }
  static std::string section(const std::string& name, int offset) {
    std::string line = name;
    for (int k = 1; k <= 11; ++k) line += " " + std::to_string(k + offset);
    return line;
  }
};

TEST_F(Stiffener2Test, FindsTheSectionOrKeepsTheLast) {
  // One section a line, separated by any white space; the last section without a line end.
  inst.write("data/optype2.dat", section("[10", 0) + "\r\n" + section("I14", 100) + "\r\n\r\n" +
                                     section("\t[16a", 200) + "\r\n" + section("I22a", 300));
  struct Case {
    std::string name;
    int reserved;
    float offset;
  } cases[] = {
      {"[10", 0, 0}, {"I14", 0, 100}, {"[16a", 0, 200}, {"I22a", 0, 300},   {"i14", 0, 300},
      {"I", 0, 300}, {"", 0, 300},    {"none", 0, 300}, {"[10", 123456, 0}, {"I14", -1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.name + "' reserved " + std::to_string(c.reserved));
    Outputs o;
    call(c.reserved, c.name, o);
    expectSection(o, c.offset);
  }
}

TEST_F(Stiffener2Test, NumberWordsThatAreNoNumbersGiveZero) {
  inst.write("data/optype2.dat", "A - abc 3x 4.5e1 -0 +6 .5 8 9 10 11\r\n");
  Outputs o;
  call(0, "A", o);
  std::vector<float> got = {o.object.sectionValue1, o.columns[0], o.columns[1], o.columns[2],
                            o.columns[3],           o.columns[4], o.columns[5]};
  EXPECT_EQ(got, (std::vector<float>{0, 0, 3, 45, 0, 6, 0.5f}));
  EXPECT_EQ(o.object.sectionValue8, 8);
}

TEST_F(Stiffener2Test, MissingFileOrIncompleteSectionWritesNothingOfIt) {
  Outputs none;
  call(0, "[10", none);
  EXPECT_EQ(none.object.sectionValue1, kUntouched);
  for (float v : none.columns) EXPECT_EQ(v, kUntouched);
  // The second section lacks its last number: the first stays.
  inst.write("data/optype2.dat", section("[10", 0) + "\r\nI14 1 2 3 4 5 6 7 8 9 10\r\n");
  Outputs part;
  call(0, "I14", part);
  expectSection(part, 0);
}

}  // namespace
}  // namespace vesdoc::testing
