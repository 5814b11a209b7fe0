// Writes the sample installation's material tables from the readable tables below: matn.db,
// m61.db, EM.db and alpe.db into DATA, matu.db into DATA/User. The values are illustrative,
// shaped like design data (falling with temperature, thickness ranges of a plate standard), and
// not to be designed with.
//
// Usage: material_tables DATA
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "suite/gbk.h"
#include "suite/material_records.h"

namespace {

using vesdoc::testing::CurveRow;
using vesdoc::testing::gbk;
using vesdoc::testing::IndexEntry;
using vesdoc::testing::PropertyRow;
using vesdoc::testing::UserRow;

// Material indexes of the name index.
constexpr int kQ245R = 1;
constexpr int kQ345R = 2;
constexpr int k16Mn = 3;
constexpr int kQ370R = 4;     // its external-pressure chart is by yield strength
constexpr int kS30408 = 170;  // a two-row material: higher and lower allowable stress
constexpr int kS30408Welded = 171;

std::vector<IndexEntry> nameIndex() {
  return {{"Q245R", kQ245R}, {"Q345R", kQ345R},   {"16Mn", k16Mn},
          {"Q370R", kQ370R}, {"S30408", kS30408}, {gbk("S30408(有缝)"), kS30408Welded}};
}

PropertyRow plate(int type, int index, const char* name, float thickMin, float thickMax,
                  float tempMax, std::vector<float> values, int grid = 6) {
  PropertyRow r{type, index, 0, name, 1, -20, tempMax, thickMin, thickMax, grid, std::move(values)};
  r.longText = "GB/T 713";
  r.shortText = "plate";
  return r;
}

std::vector<PropertyRow> propertyRows() {
  // Allowable stress over 20 100 150 200 250 300 350 400 425 450 475 (grid A).
  std::vector<PropertyRow> rows = {
      // Q245R: adjoining ranges; 16 mm belongs to the thinner range.
      plate(1, kQ245R, "Q245R", 3, 16, 475, {148, 147, 140, 131, 117, 108, 98, 91, 85, 61, 41}),
      plate(1, kQ245R, "Q245R", 16, 36, 475, {148, 140, 133, 124, 111, 102, 93, 86, 84, 61, 41}),
      plate(1, kQ245R, "Q245R", 36, 60, 475, {148, 133, 127, 119, 107, 98, 89, 82, 80, 61, 41}),
      plate(1, kQ245R, "Q245R", 60, 100, 475, {137, 123, 117, 109, 98, 90, 82, 75, 73, 61, 41}),
      plate(1, kQ345R, "Q345R", 3, 16, 475, {189, 189, 189, 183, 167, 153, 143, 125, 93, 66, 43}),
      plate(1, kQ345R, "Q345R", 16, 36, 475, {185, 185, 183, 170, 157, 143, 133, 125, 93, 66, 43}),
      plate(1, kQ345R, "Q345R", 36, 60, 475, {181, 181, 173, 160, 147, 133, 123, 117, 93, 66, 43}),
      // Yield strength at temperature over 20 100 150 200 250 300 350 400 (grid C).
      plate(11, kQ245R, "Q245R", 3, 16, 400, {245, 226, 213, 195, 176, 162, 147, 137}),
      plate(11, kQ345R, "Q345R", 3, 16, 400, {345, 315, 300, 280, 260, 240, 220, 200}),
      // Creep rupture strength over 400 425 450 475 500 (grid D).
      plate(21, kQ345R, "Q345R", 3, 200, 500, {184, 147, 114, 86, 63}, 7),
  };
  // The forging: one range, no creep.
  PropertyRow forging =
      plate(3, k16Mn, "16Mn", 0, 300, 450, {178, 167, 160, 150, 137, 127, 120, 113, 110, 96});
  forging.longText = "NB/T 47008";
  forging.shortText = "forging";
  rows.push_back(forging);
  // Q370R: the room-temperature yield strength of its record selects the chart curve.
  PropertyRow q370 =
      plate(1, kQ370R, "Q370R", 10, 60, 400, {196, 196, 196, 190, 180, 170, 160, 150});
  q370.tensileStrength = 530;
  q370.yieldStrength = 390;
  rows.push_back(q370);
  // S30408 plate in two rows, over grid A to 600 degrees.
  for (int row = 0; row < 2; ++row) {
    PropertyRow r{1, kS30408, row, "S30408", 2, -196, 600, 1.5f, 80, 6, {}};
    r.values = row == 0 ? std::vector<float>{137, 137, 137, 130, 122, 114, 111, 107,
                                             105, 103, 101, 100, 98,  91,  79,  64}
                        : std::vector<float>{137, 114, 103, 96, 90, 85, 82, 79,
                                             78,  76,  75,  74, 73, 71, 67, 62};
    r.tensileStrength = 520;
    r.yieldStrength = 205;
    r.modulusCurve = 2;
    r.expansionCurve = 2;
    rows.push_back(r);
  }
  // S30408 tubes: seamless (hosts name them "S30408(GB14976)") and welded ("S30408(GB12771)").
  for (int welded = 0; welded < 2; ++welded) {
    PropertyRow r{2,
                  welded ? kS30408Welded : kS30408,
                  0,
                  welded ? gbk("S30408(有缝)") : std::string("S30408"),
                  2,
                  -196,
                  600,
                  0,
                  welded ? 14.0f : 40.0f,
                  6,
                  {}};
    r.values = {137, 137, 137, 130, 122, 114, 111, 107, 105, 103, 101, 100, 98, 91, 79, 64};
    if (welded) {
      for (float& v : r.values) v *= 0.85f;
    }
    r.tensileStrength = 520;
    r.yieldStrength = 205;
    r.modulusCurve = 2;
    r.expansionCurve = 2;
    r.longText = welded ? "GB/T 12771" : "GB/T 14976";
    r.shortText = "tube";
    rows.push_back(r);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const PropertyRow& a, const PropertyRow& b) {
    return vesdoc::testing::propertyKey(a.propertyType, a.materialIndex, a.stressRow) <
           vesdoc::testing::propertyKey(b.propertyType, b.materialIndex, b.stressRow);
  });
  return rows;
}

// Elastic modulus in 1000 MPa: 1 carbon and low-alloy steel, 2 austenitic steel.
std::vector<CurveRow> modulusCurves() {
  return {{{-20, 20, 100, 150, 200, 250, 300, 350, 400, 450, 500},
           {203, 201, 197, 194, 191, 188, 183, 178, 170, 160, 149, 140}},
          {{-196, 20, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600},
           {209, 195, 191, 187, 184, 181, 177, 173, 169, 165, 161, 157, 153, 149}}};
}

// Linear expansion coefficient in 1e-6 per degree C, averaged from 20 degrees.
std::vector<CurveRow> expansionCurves() {
  return {{{20, 100, 150, 200, 250, 300, 350, 400, 450, 500},
           {11.0f, 11.53f, 11.88f, 12.25f, 12.56f, 12.9f, 13.24f, 13.58f, 13.93f, 14.22f, 14.5f}},
          {{20, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600},
           {16.0f, 16.28f, 16.54f, 16.84f, 17.06f, 17.25f, 17.42f, 17.61f, 17.79f, 17.99f, 18.19f,
            18.34f, 18.5f}}};
}

// The user's own material "ABC": plate allowable stress and yield strength, own modulus curve.
std::vector<UserRow> userRows() {
  UserRow stress{
      "ABC", 1, 0, 1, -20, 350, 3, 40, {20, 100, 200, 300, 350}, {160, 150, 138, 120, 110, 100}};
  stress.density = 7830;
  stress.modulusCurve = 39;
  stress.modulusTemperatures = {20, 200, 350};
  stress.modulusValues = {200000, 186000, 175000, 170000};
  stress.expansionCurve = 1;
  stress.longText = "ABC plate";
  stress.shortText = "user";
  UserRow yield = stress;
  yield.propertyType = 11;
  yield.valueTemperatures = {20, 100, 200, 300, 350};
  yield.values = {290, 265, 240, 215, 200, 190};
  return {stress, yield};
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) std::fprintf(stderr, "material_tables: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA\n", argv[0]);
    return 2;
  }
  namespace t = vesdoc::testing;
  const std::string data = argv[1];
  const bool ok = writeFile(data + "/matn.db", t::indexTable(nameIndex())) &&
                  writeFile(data + "/m61.db", t::propertyTable(propertyRows())) &&
                  writeFile(data + "/EM.db", t::curveTable(modulusCurves())) &&
                  writeFile(data + "/alpe.db", t::curveTable(expansionCurves())) &&
                  writeFile(data + "/User/matu.db", t::userTable(userRows()));
  return ok ? 0 : 1;
}
