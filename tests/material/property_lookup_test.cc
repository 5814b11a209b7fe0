/*
 * Runs material look-ups against small tables written into a test installation and compares codes,
 * values and texts with hand-picked expectations. A name is first reduced to a base name, then
 * turned into an index by matn.db; type, index and stress row form the key of a run of records in
 * m61.db, and the thickness picks one record of that run. Modulus and expansion come from separate
 * curve files, and names ending in '#' are answered from a user library. The fixtures write
 * complete tables before each test, and a test that needs other data writes the table again before
 * its next look-up. One thing outlives a single look-up: the stress row chosen last.
 */
#include "material/property_lookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/material_names.h"
#include "material/material_curves.h"
#include "material/record_selection.h"
#include "suite/gbk.h"
#include "support/material_test.h"

namespace vesdoc::material {
namespace {

using common::tubeBaseName;
using testing::CurveRow;

using testing::gbk;
using testing::IndexEntry;
using testing::NamePadding;
using testing::PropertyRow;
using testing::UserRow;
using testing::utf8;

// y at x on the segment (x0, y0)-(x1, y1): t rounded to float, then the result.
float lerp(float x, float x0, float x1, float y0, float y1) {
  // x is not held within the segment, so the same helper gives the expected values of
  // extrapolation: lerp(0, 20, 100, 10, 20) has t = -0.25 and yields 7.5. x0 and x1 must differ.
  const float t =
      static_cast<float>((static_cast<double>(x) - x0) / (static_cast<double>(x1) - x0));
  return static_cast<float>(y0 + (static_cast<double>(y1) - y0) * t);
}

// A GBK text padded with blanks to width bytes, as %-Ns does.
std::string padded(const std::string& utf8, std::size_t width) {
  // The width counts GBK bytes, not characters: a label of six Chinese characters takes 12 bytes
  // and gets 6 blanks at width 18, while one of nine characters fills the 18 exactly. A longer
  // text is left whole.
  std::string s = gbk(utf8);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

MaterialProps freshProps() {
  MaterialProps p;
  // A field that still holds this pattern after a call was not written by it, which
  // RecordFieldsAndSpan relies on.
  std::memset(&p, 0x5A, sizeof p);  // what the caller left: every field recognisable
  return p;
}

// The plate materials, a two-row material, tubes and curves of the look-up tests.
class PropertyLookupTest : public testing::MaterialTest {
 protected:
  // The numbers given to the names here must match the second column of standardRows(), since a
  // look-up goes from name to index and from index to record. The welded S30408 has its own index,
  // 171, and so its own record.
  PropertyLookupTest() {
    putIndex({{"Q245R", 10},
              {"Q345R", 11},
              {"06Ni9DR", 12},
              {"S30408", 170},
              {gbk("S30408(有缝)"), 171},
              {"TA2", 300},
              {"SB413", 413},
              {"H260", 260},
              {"C25", 30},
              {"C23", 31}});
    putProperties(standardRows());
    // EM.db: 1 ordinary, 2 implausibly small, 3 with its upper limit at 300 degrees.
    putModulus({{{20, 100, 200, 300, 400, 500}, {201, 197, 191, 183, 175, 165, 150}},
                {{20, 500}, {0.005f, 0.004f, 0}},
                {{20, 200}, {200, 190, 180}, -1, 300},
                {{20, 100}, {180, 170, 160}},
                {{20, 300}, {195, 185, 175}}});
    // alpe.db: 1 ordinary, 2 small but plausible, 3, 14 the shift above 425 degrees.
    std::vector<CurveRow> expansion(34, CurveRow{{20, 600}, {9, 9, 9}});
    // Curve numbers count from 1 but the vector from 0, so slot 13 is curve 14, which H260's curve
    // 3 becomes after the shift by 11. The trailing 5 is the point count: 500 degrees is the sixth
    // slot, read only for temperatures above 400.
    expansion[0] = {{20, 100, 200, 300, 400, 500}, {10.5f, 11.5f, 12.5f, 13.0f, 13.5f, 14}, 5};
    expansion[1] = {{20, 500}, {0.5f, 0.5f, 0.5f}};
    expansion[2] = {{20, 600}, {12, 14, 14}};
    expansion[13] = {{400, 500, 600}, {15, 16, 17, 17}};
    expansion[22] = {{20, 600}, {19, 19, 19}};  // 23: none above 426 degrees
    expansion[33] = {{20, 600}, {20, 20, 20}};  // 34: read for curve number 25
    putExpansion(expansion);
  }

  // Tests that need one odd record take a copy of these rows, change it by position (rows[4] is
  // Q345R's allowable stress, rows[7] is 06Ni9DR) and write the table again. A row inserted in the
  // middle would shift those positions and the assignments below.
  static std::vector<PropertyRow> standardRows() {
    const std::vector<float> q245 = {148, 148, 148, 140, 133, 125, 116, 111, 105, 99};
    const std::vector<float> q345 = {189, 189, 189, 183, 167, 153, 143, 125, 93, 66, 43};
    const std::vector<float> s304 = {137, 137, 137, 130, 122, 114, 111, 107, 105, 103, 101};
    const std::vector<float> s304low = {137, 114, 103, 96, 90, 85, 82, 79, 78, 76, 75};
    std::vector<PropertyRow> rows = {
        {1, 10, 0, "Q245R", 1, -20, 450, 3, 16, 6, q245},
        {1, 10, 0, "Q245R", 1, -20, 450, 16, 36, 6, q245},
        {1, 10, 0, "Q245R", 1, -20, 450, 36, 60, 6, q245},
        {11, 10, 0, "Q245R", 1, 50, 400, 3, 100, 6, {245, 220, 210, 196, 176, 162}},
        {1, 11, 0, "Q345R", 1, -20, 475, 3, 200, 6, q345},
        {11, 11, 0, "Q345R", 1, 20, 400, 3, 200, 6, {345, 315, 300, 280, 260, 240, 220, 200}},
        {21, 11, 0, "Q345R", 1, 380, 475, 3, 200, 7, {180, 150, 120, 95}},
        {1, 12, 0, "06Ni9DR", 1, -196, 100, 3, 50, 6, {230, 230}},
        {1, 170, 0, "S30408", 2, -196, 475, 0, 80, 6, s304},
        {1, 170, 1, "S30408", 2, -196, 475, 0, 80, 6, s304low},
        {2, 171, 0, gbk("S30408(有缝)"), 2, -196, 475, 0, 20, 6, s304},
        {1, 300, 0, "TA2", 3, 20, 250, 1, 30, 6, {100, 95, 90, 85, 80}},
        {1, 413, 0, "SB413", 1, 20, 300, 1, 30, 6, {100, 95, 90, 85, 80, 75}},
        {1, 260, 0, "H260", 1, 20, 450, 1, 30, 6, q345},
        {1, 30, 0, "C25", 1, 20, 475, 1, 30, 6, q345},
        {1, 31, 0, "C23", 1, 20, 475, 1, 30, 6, q345},
    };
    // Rows without an assignment keep the defaults of PropertyRow. For Q345R the expected values
    // come from curve 1 of both files.
    rows[0].modulusCurve = rows[1].modulusCurve = rows[2].modulusCurve = 1;
    rows[7].modulusCurve = 3;    // 06Ni9DR: a curve that ends at 300 degrees
    rows[7].expansionCurve = 2;  // and an expansion of 0.5e-6
    rows[11].modulusCurve = 40;  // TA2: none of either
    // alpe.db does hold a thirtieth curve, filled with 9, yet the expected expansion of TA2 is 0:
    // the number itself means that there is none.
    rows[11].expansionCurve = 30;
    rows[12].modulusCurve = 2;  // SB413: implausible modulus; fixed expansion by its index
    rows[12].expansionCurve = 5;
    rows[13].modulusCurve = 0;  // H260: counts as curve 1; expansion shifted above 425
    rows[13].expansionCurve = 3;
    rows[14].expansionCurve = 25;
    rows[15].expansionCurve = 23;
    return rows;
  }

  // Every look-up of the fixture goes through here. m61 takes a writable buffer, so the name is
  // copied with its closing NUL and compared afterwards, which shows that upper-casing and cutting
  // the suffix happen on a copy of m61's own.
  short lookup(short type, short row, const std::string& name, float t, float thick) {
    // Refilled before each call, so that an answer left by the look-up before cannot satisfy a
    // check.
    props = freshProps();
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const short code = m61(type, row, buffer.data(), t, thick, &props);
    EXPECT_EQ(std::string(buffer.data()), name) << "the caller's name must stay as passed";
    return code;
  }

  // Holds the answer of the latest lookup() only; check it before the next call.
  MaterialProps props;
};

// The arrays need one slot more than the count n, because an x above the last point moves on to
// the segment that ends in that slot: with n = 3 and x = 250 the result is 45, halfway between
// ys[2] and ys[3]. With n = 1 there is no segment, and the single value is returned for 500 as
// well.
TEST(InterpLinear, SegmentsAndEnds) {
  const float xs[] = {20, 100, 200, 300};
  const float ys[] = {10, 20, 40, 50};
  struct Case {
    short n;
    float x;
    float expected;
  } cases[] = {
      {3, 20, 10},                         // on the first point
      {3, 100, 20},                        // a point is the end of its segment
      {3, 60, lerp(60, 20, 100, 10, 20)},  // between points
      {3, 150, lerp(150, 100, 200, 20, 40)},
      {3, 0, lerp(0, 20, 100, 10, 20)},       // below: first segment extended
      {3, 250, lerp(250, 200, 300, 40, 50)},  // above the last of three: on to slot 3
      {1, 500, 10},                           // one point: its value everywhere
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(interpLinear(c.n, xs, ys, c.x), c.expected) << "n " << c.n << " x " << c.x;
  }
}

// The standard in brackets decides what becomes of it: some standards are simply cut off, others
// are replaced by the suffix for welded tube, which leads to a different index entry. A name
// without a listed standard passes unchanged. With two standards only the matched one is cut, so
// "(GB12771)" stays in the result.
TEST(TubeBaseName, StandardsDecide) {
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"S30408(GB14976)", "S30408"},
      {"S30408(GB13296)", "S30408"},
      {"20(GB21833)", "20"},
      {"S30408(GB12771)", gbk("S30408(有缝)")},
      {"S31603(GB24593)", gbk("S31603(有缝)")},
      {"S31603(GB21832)", gbk("S31603(有缝)")},
      {"Q245R", "Q245R"},
      {"S30408(GB12771)(GB14976)", "S30408(GB12771)"},  // the first standard of the list wins
      {"S30408(gb14976)", "S30408(gb14976)"},           // case counts
  };
  for (const Case& c : cases) EXPECT_EQ(tubeBaseName(c.name), c.expected) << c.name;
  // Long names are cut, not refused: 99 of the 150 characters remain, which with the closing NUL
  // make 100 bytes.
  const std::string longName(150, 'X');
  EXPECT_EQ(std::string(tubeBaseName(longName.c_str())), std::string(99, 'X'));
}

// Halfway between 150 and 200 degrees Q345R gives (189 + 183) / 2 = 186. Creep at 390 lies below
// the first point, 400, and extends the first segment: t = -10 / 25 = -0.4, so 180 + 0.4 x 30 =
// 192. Allowable stress and yield strength do not extend downwards; they keep the value at 20.
TEST_F(PropertyLookupTest, ValuesOverTheGrids) {
  struct Case {
    const char* what;
    short type;
    std::string name;
    float t;
    float expected;
  } cases[] = {
      {"at 20", 1, "Q345R", 20, 189},
      {"between grid points", 1, "Q345R", 175, lerp(175, 150, 200, 189, 183)},
      {"on a grid point", 1, "Q345R", 200, 183},
      {"allowable stress below 20 takes the value at 20", 1, "Q345R", -20, 189},
      {"yield strength below 20 is looked up at 20", 11, "Q345R", 0, 345},
      {"yield strength on grid C", 11, "Q345R", 125, lerp(125, 100, 150, 315, 300)},
      {"creep below the first point of grid D", 21, "Q345R", 390, lerp(390, 400, 425, 180, 150)},
      {"creep on grid D", 21, "Q345R", 430, lerp(430, 425, 450, 150, 120)},
      {"lower-case name", 1, "q345r", 20, 189},
      {"hot-rolled suffix", 1, gbk("q345r(热轧)"), 20, 189},
      {"normalized suffix", 1, gbk("Q345R(正火)"), 100, 189},
      {"run of three, middle range", 1, "Q245R", 250, 133},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The thickness of 20 lies in every record asked for; for Q245R it picks the middle one, 16 to
    // 36.
    ASSERT_EQ(lookup(c.type, 0, c.name, c.t, 20), kFound) << utf8(props.reason);
    EXPECT_FLOAT_EQ(props.value, c.expected);
    EXPECT_EQ(props.source, 1);
    // A successful look-up leaves three blanks in the reason, not an empty string.
    EXPECT_STREQ(props.reason, "   ");
  }
}

TEST_F(PropertyLookupTest, RecordFieldsAndSpan) {
  ASSERT_EQ(lookup(11, 0, "Q345R", 100, 50), kFound);
  EXPECT_STREQ(props.shortText, "plate");
  EXPECT_STREQ(props.longText, "GB/T 713");
  EXPECT_FLOAT_EQ(props.tensileStrength, 400);
  EXPECT_FLOAT_EQ(props.yieldStrength, 245);
  EXPECT_FLOAT_EQ(props.tempMin, 20);
  EXPECT_FLOAT_EQ(props.tempMax, 400);
  EXPECT_FLOAT_EQ(props.thickMin, 3);
  EXPECT_FLOAT_EQ(props.thickMax, 200);
  EXPECT_FLOAT_EQ(props.thickMinAll, 3);
  EXPECT_FLOAT_EQ(props.thickMaxAll, 200);
  EXPECT_FLOAT_EQ(props.yieldThickMin, 3);  // written for yield strength only
  EXPECT_FLOAT_EQ(props.yieldThickMax, 200);

  // Q245R has three adjoining records. The thickness of 20 selects 16 to 36, while the "All"
  // fields span the whole run from 3 to 60.
  ASSERT_EQ(lookup(1, 0, "Q245R", 100, 20), kFound);
  EXPECT_FLOAT_EQ(props.thickMin, 16);
  EXPECT_FLOAT_EQ(props.thickMax, 36);
  EXPECT_FLOAT_EQ(props.thickMinAll, 3);
  EXPECT_FLOAT_EQ(props.thickMaxAll, 60);
  // lookup() has refilled props since the yield strength call above, so the pattern is to be
  // expected here. The 8 bytes compared are the two yield thickness floats, which must stay next
  // to each other in MaterialProps.
  const MaterialProps untouched = freshProps();
  // The bytes, not the values: nothing may have been written there.
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  EXPECT_EQ(std::memcmp(&props.yieldThickMin, &untouched.yieldThickMin, 8), 0);
}

// Density follows the working name before the kind. Both S30408 cases are of kind 2, but the plain
// name has an entry with 7930, while the welded name has none and gets 7850.
TEST_F(PropertyLookupTest, KindAndDensity) {
  struct Case {
    std::string name;
    short type;
    short kind;
    float density;
  } cases[] = {
      {"Q345R", 1, 1, 7850},
      {"06ni9dr", 1, 1, 7890},          // by name, any case
      {"S30408", 1, 2, 7930},           // high-alloy by name
      {"S30408(GB12771)", 2, 2, 7850},  // looked up as S30408(有缝): not in the table
      {"TA2", 1, 3, 4510},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(lookup(c.type, 0, c.name, 20, 10), kFound) << c.name << utf8(props.reason);
    EXPECT_EQ(props.kind, c.kind) << c.name;
    EXPECT_FLOAT_EQ(props.density, c.density) << c.name;
  }
}

// The curve files hold the modulus in thousands of MPa and the expansion in millionths, hence the
// factors. At 250 degrees Q345R gives (191 + 183) / 2 = 187, so 187000, and 12.75e-6. Below the
// first temperature the first value is kept and not extended: -20 degrees still gives 201000.
TEST_F(PropertyLookupTest, ModulusAndExpansion) {
  struct Case {
    const char* what;
    std::string name;
    float t;
    float modulus;
    float expansion;
  } cases[] = {
      {"between points", "Q345R", 250, lerp(250, 200, 300, 191, 183) * 1000,
       static_cast<float>(lerp(250, 200, 300, 12.5f, 13.0f) * 0.000001)},
      {"below the first temperature", "Q345R", -20, 201000, static_cast<float>(10.5f * 0.000001)},
      {"above the count-th point: the slot after it", "Q345R", 450,
       lerp(450, 400, 500, 175, 165) * 1000,
       static_cast<float>(lerp(450, 400, 500, 13.5f, 14) * 0.000001)},
      {"above the twentieth temperature: no modulus", "06Ni9DR", 50,
       lerp(50, 20, 200, 200, 190) * 1000, static_cast<float>(0.5f * 0.000001)},
      {"no curves", "TA2", 100, 0, 0},
      {"modulus of 5 MPa is rejected, index 413 at 20: no expansion", "SB413", 20, 0, 0},
      {"index 413 at 100", "SB413", 100, 0, static_cast<float>(17.1f * 0.000001)},
      {"curve 0 reads curve 1; above 425 the expansion curve is shifted by 11", "H260", 450,
       lerp(450, 400, 500, 175, 165) * 1000,
       static_cast<float>(lerp(450, 400, 500, 15, 16) * 0.000001)},
      {"expansion curve 25 reads curve 34", "C25", 100, 197000,
       static_cast<float>(20.0f * 0.000001)},
      {"expansion curve 23 up to 426", "C23", 426, lerp(426, 400, 500, 175, 165) * 1000,
       static_cast<float>(19.0f * 0.000001)},
      {"expansion curve 23 above 426: none", "C23", 427, lerp(427, 400, 500, 175, 165) * 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(lookup(1, 0, c.name, c.t, 10), kFound) << utf8(props.reason);
    EXPECT_FLOAT_EQ(props.modulus, c.modulus);
    EXPECT_FLOAT_EQ(props.expansion, c.expansion);
  }
  // 06Ni9DR's modulus curve ends at 300 degrees; its record goes to 100 only, so the limit is
  // seen through a record that allows more.
  std::vector<PropertyRow> rows = standardRows();
  // Without the wider range, 350 degrees would fail as a temperature outside the record before the
  // modulus curve was consulted.
  rows[7].tempMax = 400;
  putProperties(rows);
  ASSERT_EQ(lookup(1, 0, "06Ni9DR", 350, 10), kFound);
  // A modulus that cannot be given is 0 and does not turn the look-up into a failure; the code
  // above is still kFound.
  EXPECT_EQ(props.modulus, 0);
}

// The steps depend on their order, as the row lives outside MaterialProps and survives the refill
// in lookup(). The first step names its row outright, so nothing left by an earlier test matters.
// Step five asks for Q345R with row 1, which sets the kept row to 0, and step six therefore reads
// 137 and not 114.
TEST_F(PropertyLookupTest, StressRowIsKeptBetweenCalls) {
  struct Step {
    std::string name;
    short row;
    float expected;  // at 100 degrees: 137 in the higher row of S30408, 114 in the lower
  } steps[] = {
      {"S30408", 1, 114}, {"S30408", 7, 114},  // 7 keeps the row of the last call
      {"S30408", 0, 137}, {"S30408", 1, 114},
      {"Q345R", 1, 189},  // not a two-row material: row 0 from now on
      {"S30408", 7, 137},
  };
  for (const Step& s : steps) {
    ASSERT_EQ(lookup(1, s.row, s.name, 100, 10), kFound) << s.name << " row " << s.row;
    EXPECT_FLOAT_EQ(props.value, s.expected) << s.name << " row " << s.row;
  }
}

// Labels are padded to 18 bytes and names to 20; numbers have one decimal and at least four
// columns. A thickness of 3.25 is exact in binary, so it prints as 3.2 with one blank in front.
// The not-found text quotes the upper-cased name without its '#', the thickness and temperature
// texts the name as the caller wrote it.
TEST_F(PropertyLookupTest, FailureTexts) {
  struct Case {
    const char* what;
    short type;
    std::string name;
    float t, thick;
    short code;
    std::string reason;
  } cases[] = {
      {"name in neither library: text 1 quotes the working name", 1, "abc#", 100, 10, kNotFound,
       gbk("没找到数据原因:没有找到材料名称\n 材料类型 1 ,") + padded("板材许用应力", 18) +
           gbk("\n , 材料名称 ") + padded("ABC", 20) +
           gbk("\n,  所求温度  (℃) 100.0\n, 所求尺寸  (mm) 10.0\n")},
      {"tube label ends with a blank", 2, "NOSUCH", -5, 3.25f, kNotFound,
       gbk("没找到数据原因:没有找到材料名称\n 材料类型 2 ,") + padded("管材许用应力 ", 18) +
           gbk("\n , 材料名称 ") + padded("NOSUCH", 20) +
           gbk("\n,  所求温度  (℃) -5.0\n, 所求尺寸  (mm)  3.2\n")},
      {"type outside the twelve: empty label", 5, "Q345R", 100, 10, kNotFound,
       gbk("没找到数据原因:没有找到材料名称\n 材料类型 5 ,") + std::string(18, ' ') +
           gbk("\n , 材料名称 ") + padded("Q345R", 20) +
           gbk("\n,  所求温度  (℃) 100.0\n, 所求尺寸  (mm) 10.0\n")},
      {"thickness above every range", 1, "Q245R", 100, 70, kThicknessOutside,
       gbk("没找到数据原因:尺寸超限\n材料类型1,") + padded("板材许用应力", 18) +
           gbk("\n,材料名称") + padded("Q245R", 20) +
           gbk("\n,所求尺寸(mm)70.0\n,材料尺寸下限(mm) 3.0\n,材料尺寸上限(mm)60.0\n")},
      {"temperature: quotes 20 for yield strength below 20", 11, "Q245R", 0, 10,
       kTemperatureOutside,
       gbk("没找到数据原因:温度超限\n材料类型11,") + padded("板材温度下屈服强度", 18) +
           gbk("\n,材料名称") + padded("Q245R", 20) +
           gbk("\n,所求温度(℃)20.0\n,材料温度下限(℃)50.0\n,材料温度上限(℃)400.0\n")},
      {"caller's name quoted as passed", 1, "q245r", 500, 10, kTemperatureOutside,
       gbk("没找到数据原因:温度超限\n材料类型1,") + padded("板材许用应力", 18) +
           gbk("\n,材料名称") + padded("q245r", 20) +
           gbk("\n,所求温度(℃)500.0\n,材料温度下限(℃)-20.0\n,材料温度上限(℃)450.0\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lookup(c.type, 0, c.name, c.t, c.thick), c.code);
    EXPECT_EQ(std::string(props.reason), c.reason) << utf8(props.reason);
    // On failure the results are set to zero rather than left with the caller's bytes, so a caller
    // that ignores the code finds no stale strength.
    EXPECT_EQ(props.kind, 0);
    EXPECT_EQ(props.yieldStrength, 0);
    EXPECT_EQ(props.tensileStrength, 0);
    EXPECT_EQ(props.value, 0);
    EXPECT_EQ(props.modulus, 0);
    EXPECT_EQ(props.expansion, 0);
    EXPECT_EQ(props.density, 0);
    EXPECT_EQ(props.source, 1);
    EXPECT_STREQ(props.longText, "   ");
  }
  // These failures are told through the code and the reason alone; no message is shown to the
  // user.
  EXPECT_TRUE(fake.messages.empty());
}

// Although the values are zeroed, the limits stay filled in, so a caller can tell how far off the
// request was. Yield strength at 0 degrees is looked up at 20, still below the record's 50.
TEST_F(PropertyLookupTest, FailuresKeepTheRangesOfTheChosenRecord) {
  ASSERT_EQ(lookup(11, 0, "Q245R", 0, 10), kTemperatureOutside);
  EXPECT_FLOAT_EQ(props.tempMin, 50);
  EXPECT_FLOAT_EQ(props.tempMax, 400);
  EXPECT_FLOAT_EQ(props.thickMaxAll, 100);
  EXPECT_FLOAT_EQ(props.yieldThickMax, 100);
  // A thickness above all records ends on the highest record of the run, one below them all on the
  // lowest.
  ASSERT_EQ(lookup(1, 0, "Q245R", 100, 70), kThicknessOutside);
  EXPECT_FLOAT_EQ(props.thickMin, 36);  // the last record of the run
  EXPECT_FLOAT_EQ(props.thickMax, 60);
  ASSERT_EQ(lookup(1, 0, "Q245R", 100, 1), kThicknessOutside);
  EXPECT_FLOAT_EQ(props.thickMin, 3);  // the first
  EXPECT_FLOAT_EQ(props.thickMax, 16);
}

// A thickness of 0 is replaced by the lowest bound of the run, here 3, before a record is chosen.
TEST_F(PropertyLookupTest, ThicknessZeroTakesTheLowestOfTheRun) {
  // The search meets the middle record of Q245R's run first; 3 then lies on a's lower bound.
  ASSERT_EQ(lookup(1, 0, "Q245R", 100, 0), kFound);
  // Where the search enters matters for this material: reached from record 2, the first record
  // accepts 3, its own lower bound, but as the starting record it would report the thickness as
  // outside. ThicknessOnTheBounds holds both cases.
  EXPECT_FLOAT_EQ(props.thickMin, 3);
  EXPECT_FLOAT_EQ(props.thickMax, 16);
}

TEST_F(PropertyLookupTest, LongNamesMatchNothing) {
  // The name starts with a known one, so a comparison of the first characters alone would find
  // Q345R.
  const std::string name = "Q345R" + std::string(15, 'X');  // 20 bytes
  EXPECT_EQ(lookup(1, 0, name, 100, 10), kNotFound);
  EXPECT_EQ(props.kind, 0);
  EXPECT_LE(std::strlen(props.reason), 201u);
}

// Printed with one decimal, 3e38 and 3.4e38 take 41 characters each, 39 digits before the point,
// which makes the text longer than its field. Both still fit a float, and the second is the
// larger, so the thickness is outside.
TEST_F(PropertyLookupTest, ReasonTextsAreCutAtTheField) {
  std::vector<PropertyRow> rows = standardRows();
  rows[4].thickMax = 3e38f;  // Q345R
  putProperties(rows);
  EXPECT_EQ(lookup(1, 0, "Q345R", 100, 3.4e38f), kThicknessOutside);
  const std::string reason = props.reason;
  EXPECT_LE(reason.size(), 201u);
  const std::string start = gbk("没找到数据原因:尺寸超限\n材料类型1,");
  EXPECT_EQ(reason.substr(0, start.size()), start);
  // No lead byte of a double-byte character is left at the end.
  std::size_t i = 0;
  while (i < reason.size()) i += static_cast<unsigned char>(reason[i]) >= 0x81 ? 2 : 1;
  // The walk moves two bytes for a lead byte and one for any other. A lead byte left alone at the
  // end would carry i one past the size.
  EXPECT_EQ(i, reason.size());
}

// Messages pile up over both look-ups, so a count still at 1 after the second one shows that it
// added none.
TEST_F(PropertyLookupTest, MissingPropertyTableShowsOneMessage) {
  inst.remove("data/m61.db");
  EXPECT_EQ(lookup(1, 0, "Q345R", 100, 10), kNotFound);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, gbk("未找到m61.db文件，打开文件m61.db失败！"));
  EXPECT_EQ(fake.messages[0].kind, platform::MessageKind::kPlain);
  EXPECT_EQ(props.kind, 0);
  // A name that the index lacks never opens m61.db.
  EXPECT_EQ(lookup(1, 0, "NOSUCH", 100, 10), kNotFound);
  EXPECT_EQ(fake.messages.size(), 1u);
}

// Both curve files are optional: the strength is found as usual, and only the values that depend
// on the missing file become 0.
TEST_F(PropertyLookupTest, ExpansionAndModulusFilesMissingGiveNone) {
  inst.remove("data/EM.db");
  inst.remove("data/alpe.db");
  ASSERT_EQ(lookup(1, 0, "Q345R", 100, 10), kFound);
  EXPECT_EQ(props.modulus, 0);
  EXPECT_EQ(props.expansion, 0);
  EXPECT_FLOAT_EQ(props.value, 189);
  putModulus({{{20, 500}, {200, 190, 0}}});  // curve 1 only: H260 asks for 1, 06Ni9DR for 3
  ASSERT_EQ(lookup(1, 0, "06Ni9DR", 20, 10), kFound);
  EXPECT_EQ(props.modulus, 0);
}

// Records that break the table's invariants are read within their fields.
TEST_F(PropertyLookupTest, RecordsBreakingTheInvariants) {
  struct Case {
    const char* what;
    std::int32_t gridId;
    std::int32_t valueCount;
    float tempMax;
    float t;
    float expected;
  } cases[] = {
      // Grid C has 12 points: a count of 40 counts as 12; above 600 there is no slot after.
      {"count above the grid, above its last point", 2, 40, 700, 650, 12},
      {"count above 22", 8, 40, 700, 50, lerp(50, 20, 100, 1, 2)},
      {"count at the grid, on its last point", 2, 12, 600, 600, 12},
      {"no values", 2, 0, 600, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PropertyRow> rows = standardRows();
    PropertyRow& q345 = rows[4];
    // The count is limited twice, by the points of the grid and by the 22 values a record can
    // hold. At 650 degrees there is no point after the twelfth, so the last value is taken as it
    // is.
    q345.gridId = c.gridId;
    q345.valueCount = c.valueCount;
    q345.tempMax = c.tempMax;
    q345.values.clear();
    // The values 1 to 22 equal their own slot numbers, so the result tells which slots were read:
    // 50 degrees gives 1 + 30 / 80 = 1.375, from slots 1 and 2.
    for (int i = 1; i <= 22; ++i) q345.values.push_back(static_cast<float>(i));
    putProperties(rows);
    ASSERT_EQ(lookup(1, 0, "Q345R", c.t, 10), kFound) << utf8(props.reason);
    EXPECT_FLOAT_EQ(props.value, c.expected);
  }
  // A curve whose count says more than its 20 points.
  putModulus({{{20,   100,  200,  300,  400,  500,  600,  700,  800,  900,
                1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900},
               std::vector<float>(21, 190),
               25}});
  // The last case left Q345R without values; the standard rows must be back before the modulus is
  // tested.
  putProperties(standardRows());
  ASSERT_EQ(lookup(1, 0, "Q345R", 150, 10), kFound);
  EXPECT_FLOAT_EQ(props.modulus, 190000);
}

TEST_F(PropertyLookupTest, UpperCasingKeepsDoubleByteCharacters) {
  // 0x81 0x61 is one character whose second byte is the code of 'a'.
  EXPECT_EQ(lookup(1, 0, "ab\x81\x61#", 100, 10), kNotFound);
  const std::string reason = props.reason;
  // The blank after the pair is the padding of the name to 20 bytes; it also shows that the '#'
  // was dropped.
  EXPECT_NE(reason.find("AB\x81\x61 "), std::string::npos) << utf8(reason);
}

// The name index: padding, the header count and short files.
TEST_F(PropertyLookupTest, NameIndexScan) {
  // Header and records take 24 bytes each, so two entries make 72 bytes, and 71 cut the last byte
  // of the second record. A record that is not whole is not matched, even if its name can be read
  // in full.
  struct Case {
    const char* what;
    std::string matn;
    short code;
  } cases[] = {
      {"blank padded", testing::indexTable({{"Q345R", 11}}, NamePadding::kBlank), kFound},
      {"header says 0: records 1 and 2 are still read",
       testing::indexTable({{"Q245R", 10}, {"Q345R", 11}}, NamePadding::kNul, 0), kFound},
      {"header says 0: record 3 is not",
       testing::indexTable({{"A", 1}, {"B", 2}, {"Q345R", 11}}, NamePadding::kNul, 0), kNotFound},
      {"header larger than the file", testing::indexTable({{"Q345R", 11}}, NamePadding::kNul, 500),
       kFound},
      {"record cut short", testing::indexTable({{"A", 1}, {"Q345R", 11}}).substr(0, 24 * 3 - 1),
       kNotFound},
      {"empty file", "", kNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case replaces the whole index, and the next look-up must see the new file, so nothing
    // of the previous index may be kept.
    inst.write("data/matn.db", c.matn);
    EXPECT_EQ(lookup(1, 0, "q345r", 100, 10), c.code) << utf8(props.reason);
  }
}

TEST_F(PropertyLookupTest, TruncatedPropertyTableLosesOnlyTheCutRecord) {
  // The type leads the key, so type 21 sorts behind every record of types 1, 2 and 11, whatever
  // their index.
  std::vector<PropertyRow> rows = standardRows();
  putProperties(rows);
  std::string bytes = inst.read("data/m61.db");
  // Q345R's creep record has the largest key and ends the file.
  inst.write("data/m61.db", bytes.substr(0, bytes.size() - 100));
  EXPECT_EQ(lookup(1, 0, "Q345R", 100, 10), kFound);
  EXPECT_EQ(lookup(21, 0, "Q345R", 400, 10), kNotFound);
  // Q345R's yield record lies directly before the cut one, and is still read.
  EXPECT_EQ(lookup(11, 0, "Q345R", 400, 10), kFound);
}

// m61SelectRange over a run a (3-16), b (16-36), c (36-60) in records 1 to 3.
class RecordSelectionTest : public testing::MaterialTest {
 protected:
  // The path is relative to the working directory, one level below the root from which the fixture
  // counts its own "data/m61.db".
  static constexpr const char* kTable = "../data/m61.db";

  // The fourth record has the next index and a range of 0 to 99. It would accept a thickness of
  // 70, so a walk that overran the end of the run would show up as record 4.
  void putRun(const std::string& name, int type = 1) {
    std::vector<PropertyRow> rows = {
        {type, 5, 0, name, 1, 0, 500, 3, 16, 6, {1}},
        {type, 5, 0, name, 1, 0, 500, 16, 36, 6, {2}},
        {type, 5, 0, name, 1, 0, 500, 36, 60, 6, {3}},
        {type, 6, 0, name, 1, 0, 500, 0, 99, 6, {4}},
    };
    putProperties(rows);
  }
  static int key(int type) { return testing::propertyKey(type, 5, 0); }
};

// The starting record decides which way the walk goes, and so which of two touching records gets a
// shared bound: for Q345R, 16 stays in record 1 when started there, but from record 3 the walk
// down stops at record 2. For Q245R a starting record does not own its lower bound up to 16, so 16
// from record 2 moves to record 1, whereas a record reached on the way down does own it. Code 0 is
// a hit, 2 a thickness outside the run.
TEST_F(RecordSelectionTest, ThicknessOnTheBounds) {
  struct Case {
    const char* name;
    short start;
    float thickness;
    short record;
    short code;
  } cases[] = {
      {"Q345R", 1, 16, 1, 0}, {"Q345R", 2, 16, 2, 0}, {"Q345R", 3, 16, 2, 0},
      {"Q345R", 1, 70, 3, 2}, {"Q345R", 2, 70, 3, 2}, {"Q345R", 3, 70, 3, 2},
      {"Q345R", 3, 3, 1, 0},  {"Q345R", 1, 3, 1, 0},  {"Q345R", 2, 1, 1, 2},
      {"Q245R", 1, 16, 1, 0}, {"Q245R", 2, 16, 1, 0}, {"Q245R", 3, 16, 2, 0},
      {"Q245R", 1, 3, 1, 2},  {"Q245R", 2, 3, 1, 0},  {"Q245R", 3, 3, 1, 0},
      {"Q245R", 2, 20, 2, 0}, {"Q245R", 3, 36, 3, 0},  // above 16 the lower bound belongs
  };
  for (const Case& c : cases) {
    putRun(c.name);
    PropertyTable table(kTable, 1, c.name);
    const Selection s = table.m61SelectRange(c.start, key(1), c.thickness, 100, 1, c.name);
    EXPECT_EQ(s.recordNumber, c.record) << c.name << " from " << c.start << " at " << c.thickness;
    EXPECT_EQ(s.code, c.code) << c.name << " from " << c.start << " at " << c.thickness;
  }
}

TEST_F(RecordSelectionTest, SpanAndLowestThickness) {
  putRun("Q345R");
  PropertyTable table(kTable, 1, "Q345R");
  // All three records must report the same span, since the walk goes both ways from whichever one
  // the key search happened to meet.
  for (short r = 1; r <= 3; ++r) {
    EXPECT_FLOAT_EQ(table.lowestThickness(r, key(1)), 3) << r;
    const ThicknessSpan span = table.thicknessSpan(r, key(1));
    EXPECT_FLOAT_EQ(span.thickMinAll, 3) << r;
    EXPECT_FLOAT_EQ(span.thickMaxAll, 60) << r;
  }
  // The next key's single record, which ends the file.
  EXPECT_FLOAT_EQ(table.thicknessSpan(4, testing::propertyKey(1, 6)).thickMaxAll, 99);
  // With no second record for this key, 120 has nowhere to go: record 4 is returned with code 2,
  // so its limits can still be quoted.
  const Selection s = table.m61SelectRange(4, testing::propertyKey(1, 6), 120, 100, 1, "Q345R");
  EXPECT_EQ(s.recordNumber, 4);
  EXPECT_EQ(s.code, 2);
}

TEST_F(RecordSelectionTest, RunsLongerThanTenRecords) {
  std::vector<PropertyRow> rows;
  for (int i = 0; i < 13; ++i) {
    // Record n covers 10(n - 1) to 10n: record 4 starts at 30 and record 10 ends at 100. A walk
    // takes in ten records, counting the one it starts from.
    rows.push_back({1, 5, 0, "LONG", 1, 0, 500, 10.0f * i, 10.0f * (i + 1), 6, {1}});
  }
  putProperties(rows);
  PropertyTable table(kTable, 1, "LONG");
  // From record 13 the walk back stops at record 4, the walk forward at record 13.
  EXPECT_FLOAT_EQ(table.lowestThickness(13, key(1)), 30);
  const ThicknessSpan span = table.thicknessSpan(13, key(1));
  EXPECT_FLOAT_EQ(span.thickMinAll, 30);
  EXPECT_FLOAT_EQ(span.thickMaxAll, 130);
  EXPECT_FLOAT_EQ(table.thicknessSpan(1, key(1)).thickMaxAll, 100);  // records 1 to 10
}

// For some tubes the standard in the name replaces the stored upper bound. 35 fits the stored 0 to
// 40, but under GB14976 the bound is 30, so the thickness is outside. With a second record the
// walk moves on to 40 to 60, whose bound also becomes 30, and it ends there with code 2.
TEST_F(RecordSelectionTest, TubeOverrides) {
  struct Case {
    short type;
    const char* name;
    float thickness;
    bool secondRecord;  // the run also holds 40-60
    short record;
    short code;
    float thickMax;
  } cases[] = {
      {2, "S30408(GB14976)", 35, true, 2, 2, 30},  // every record read upwards counts to 30
      {2, "S30408(GB14976)", 35, false, 1, 2, 30},  {12, "S30408(GB14976)", 35, false, 1, 2, 30},
      {22, "S30408(GB14976)", 35, false, 1, 0, 40},  // other types keep the stored bound
      {2, "20(GB14976)", 35, false, 1, 0, 40},       // no S3 in the name
      {2, "S31603(GB24593)", 10, false, 1, 2, 8},   {2, "S31603(GB24593)", 5, false, 1, 0, 8},
  };
  for (const Case& c : cases) {
    // The record is called "T", so the override can come only from the type and name handed to the
    // table.
    std::vector<PropertyRow> rows = {{c.type, 5, 0, "T", 2, 0, 500, 0, 40, 6, {1}}};
    if (c.secondRecord) rows.push_back({c.type, 5, 0, "T", 2, 0, 500, 40, 60, 6, {1}});
    putProperties(rows);
    PropertyTable table(kTable, c.type, c.name);
    const Selection s = table.m61SelectRange(1, key(c.type), c.thickness, 100, c.type, c.name);
    EXPECT_EQ(s.recordNumber, c.record) << c.type << " " << c.name;
    EXPECT_EQ(s.code, c.code) << c.type << " " << c.name;
    EXPECT_FLOAT_EQ(s.record.thickMax, c.thickMax) << c.type << " " << c.name;
  }
}

// Each key has two records, 2m - 1 and 2m, and the search may stop at either; m61SelectRange and
// the span walks cope with both. The absent keys lie in a gap (4 between 3 and 6), above the last
// (30) and below the first (0).
TEST_F(RecordSelectionTest, KeySearch) {
  std::vector<PropertyRow> rows;
  for (int m = 1; m <= 9; ++m) {
    rows.push_back({1, m * 3, 0, "M", 1, 0, 500, 0, 10, 6, {1}});
    rows.push_back({1, m * 3, 0, "M", 1, 0, 500, 10, 20, 6, {1}});
  }
  putProperties(rows);
  PropertyTable table(kTable, 1, "M");
  for (int m = 1; m <= 9; ++m) {
    const short r = table.m61FindKey(testing::propertyKey(1, m * 3));
    EXPECT_TRUE(r == 2 * m - 1 || r == 2 * m) << m << " gave " << r;
  }
  EXPECT_EQ(table.m61FindKey(testing::propertyKey(1, 4)), -1);
  EXPECT_EQ(table.m61FindKey(testing::propertyKey(1, 30)), -1);
  EXPECT_EQ(table.m61FindKey(0), -1);
  // A header that claims more records than the file holds.
  inst.write("data/m61.db", testing::propertyTable(rows, 400));
  EXPECT_GT(table.m61FindKey(testing::propertyKey(1, 3)), 0);
  // The same table object is asked again after the file has changed, so each search has to read
  // the file anew. An empty file finds nothing but does not count as missing.
  inst.write("data/m61.db", "");
  EXPECT_EQ(table.m61FindKey(testing::propertyKey(1, 3)), -1);
  EXPECT_FALSE(table.missing());
}

// The user library of data/User/matu.db.
class UserLibraryTest : public PropertyLookupTest {
 protected:
  // There are four values for three temperatures: the last one belongs to the slot after the final
  // point, as in the curve files.
  static UserRow abc(float thickMin, float thickMax) {
    UserRow u{"ABC", 1, 0, 1, -20, 300, thickMin, thickMax, {20, 100, 200}, {150, 140, 120, 100}};
    // Differs from the 7850 that this kind would get, so a test can see which of the two was used.
    u.density = 7800;
    return u;
  }
};

// Records hold the bare name, and the caller adds '#' to ask for the user library. Each record
// here fails on one condition only, so the code shows which check rejected it.
TEST_F(UserLibraryTest, CodesAndTexts) {
  UserRow rowRecord = abc(3, 16);
  rowRecord.name = "DUP";
  rowRecord.kind = 2;
  rowRecord.stressRow = 1;
  UserRow hot = abc(3, 16);
  hot.name = "HOT";
  // With a lower limit of 100, the request at 10 degrees fails, and the text quotes 10: unlike in
  // the main table, a yield strength request is not reported at 20.
  hot.tempMin = 100;
  hot.propertyType = 11;
  UserRow other = abc(3, 16);
  other.name = "OTHER";
  // A record of another property type is passed over, so the result is the same as for an unknown
  // name.
  other.propertyType = 2;
  putUser({abc(3, 16), rowRecord, hot, other});
  struct Case {
    const char* what;
    short type, row;
    std::string name;
    float t, thick;
    short code;
    std::string reason;
  } cases[] = {
      {"thickness outside", 1, 0, "ABC#", 100, 20, kUserThicknessOutside,
       gbk("没找到数据原因:用户库材料尺寸超限\n材料类型1,") + padded("板材许用应力", 18) +
           gbk("\n,材料名称") + padded("ABC", 20) +
           gbk("\n,所求尺寸(mm)20.0\n,尺寸下限(mm) 3.0\n,尺寸上限(mm)16.0\n")},
      {"temperature outside: the caller's temperature", 11, 0, "hot#", 10, 5,
       kUserTemperatureOutside,
       gbk("没找到数据原因:用户库材料温度超限\n材料类型11,") + padded("板材温度下屈服强度", 18) +
           gbk("\n,材料名称") + padded("HOT", 20) +
           gbk("\n,所求温度(℃)10.0\n,温度下限(℃)100.0\n,温度上限(℃)300.0\n")},
      {"stress row", 1, 0, "DUP#", 100, 5, kUserStressRowDiffers,
       gbk("没找到数据原因:用户库材料应力类别错\n材料名称") + padded("DUP", 20) +
           gbk(",\n用户库材料应力类别") + padded("低应力", 10) + gbk(",\n所求应力类别") +
           padded("高应力", 10) + gbk("\n")},
      {"only other property types", 1, 0, "OTHER#", 100, 5, kNotFound,
       gbk("没找到数据原因:没有找到材料名称\n 材料类型 1 ,") + padded("板材许用应力", 18) +
           gbk("\n , 材料名称 ") + padded("OTHER", 20) +
           gbk("\n,  所求温度  (℃) 100.0\n, 所求尺寸  (mm)  5.0\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lookup(c.type, c.row, c.name, c.t, c.thick), c.code);
    EXPECT_EQ(std::string(props.reason), c.reason) << utf8(props.reason);
    EXPECT_EQ(props.kind, 0);
    // Source 2 is set only when a user record is taken; a failed search of the user library still
    // reports 1.
    EXPECT_EQ(props.source, 1);
  }
}

// The thickness of 20 passes over the first record, 3 to 16, and takes the second. 150 degrees
// lies halfway between 100 and 200, so the value is 130.
TEST_F(UserLibraryTest, TakenRecordFillsTheProps) {
  UserRow wide = abc(16, 40);
  wide.longText = "own long";
  wide.shortText = "own";
  wide.kind = 4;
  putUser({abc(3, 16), wide});
  ASSERT_EQ(lookup(1, 0, "ABC#", 150, 20), kFound) << utf8(props.reason);
  EXPECT_EQ(props.source, 2);
  EXPECT_EQ(props.kind, 4);
  EXPECT_FLOAT_EQ(props.density, 7800);  // the record's, not the kind's
  EXPECT_FLOAT_EQ(props.value, lerp(150, 100, 200, 140, 120));
  // Unlike in the main table, the span is that of the taken record alone; the 3 of the other ABC
  // record does not enter.
  EXPECT_FLOAT_EQ(props.thickMinAll, 16);
  EXPECT_FLOAT_EQ(props.thickMaxAll, 40);
  EXPECT_STREQ(props.longText, "own long");
  EXPECT_STREQ(props.shortText, "own");
  EXPECT_FLOAT_EQ(props.modulus, lerp(150, 100, 200, 197, 191) * 1000);  // EM.db curve 1
  // Thickness 0: the ranges play no part, the first record is taken.
  ASSERT_EQ(lookup(1, 0, "ABC#", 150, 0), kFound);
  EXPECT_FLOAT_EQ(props.thickMax, 16);
}

// Texts that fill their whole field are handed on without its last byte, as a terminated
// field would hold them.
TEST_F(UserLibraryTest, FullTextFieldsAreCut) {
  UserRow full = abc(3, 16);
  full.shortText = "ABCDEFGHIJ";           // 10 bytes: the whole field
  full.longText = "LLLLLLLLLLLLLLLLLLLL";  // 20 bytes: the whole field
  putUser({full});
  ASSERT_EQ(lookup(1, 0, "ABC#", 150, 10), kFound) << utf8(props.reason);
  EXPECT_STREQ(props.shortText, "ABCDEFGHI");
  EXPECT_STREQ(props.longText, "LLLLLLLLLLLLLLLLLLL");
}

TEST_F(UserLibraryTest, CurvesAndRows) {
  UserRow own = abc(0, 100);
  // Curve numbers 39 and 40 select the temperatures and values stored in the user record itself.
  // These are already in final units, so no factor is applied. Below the first temperature they
  // are extended: at 10 degrees t = -10 / 180, which gives about 200556.
  own.modulusCurve = 39;
  own.modulusTemperatures = {20, 200};
  own.modulusValues = {200000, 190000, 180000};
  own.expansionCurve = 40;
  own.expansionTemperatures = {20, 200};
  own.expansionValues = {11e-6f, 12e-6f, 13e-6f};
  UserRow numbered = abc(0, 100);
  numbered.name = "NUM";
  numbered.modulusCurve = 5;
  numbered.expansionCurve = 0;  // reads curve 1
  numbered.kind = 2;
  numbered.stressRow = 0;
  // A copy of the finished record above: it must be made after those fields are set, and then
  // differs in name, kind and stress row alone.
  UserRow kindOne = numbered;
  kindOne.name = "K1";
  kindOne.kind = 1;
  kindOne.stressRow = 1;
  putUser({own, numbered, kindOne});
  ASSERT_EQ(lookup(1, 0, "ABC#", 10, 5), kFound);
  EXPECT_FLOAT_EQ(props.modulus, lerp(10, 20, 200, 200000, 190000));  // own curve extended below
  EXPECT_FLOAT_EQ(props.expansion, lerp(10, 20, 200, 11e-6f, 12e-6f));
  ASSERT_EQ(lookup(1, 0, "NUM#", 100, 5), kFound);
  EXPECT_FLOAT_EQ(props.modulus, lerp(100, 20, 300, 195, 185) * 1000);
  EXPECT_FLOAT_EQ(props.expansion, static_cast<float>(11.5f * 0.000001));
  // For kind 2 the row asked for must equal the record's: row 1 against 0 is refused.
  EXPECT_EQ(lookup(1, 1, "NUM#", 100, 5), kUserStressRowDiffers);
  EXPECT_EQ(lookup(1, 0, "K1#", 100, 5), kFound);  // kind 1 ignores the row
}

// The user library is searched without the name index, so its materials are still found when
// matn.db is gone. With both files away the result is a plain not-found, and no message appears.
TEST_F(UserLibraryTest, MissingIndexOrLibrary) {
  putUser({abc(3, 16)});
  inst.remove("data/matn.db");
  EXPECT_EQ(lookup(1, 0, "abc#", 100, 10), kFound);
  inst.remove("data/User/matu.db");
  EXPECT_EQ(lookup(1, 0, "abc#", 100, 10), kNotFound);
  EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
}  // namespace vesdoc::material
