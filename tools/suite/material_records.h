// The material tables (matn.db, m61.db, EM.db, alpe.db, User/matu.db) from readable C++
// tables, byte for byte in their record layouts, for the tests, the benchmarks, the fuzz seeds
// and the sample installation.
#ifndef VESDOC_TOOLS_SUITE_MATERIAL_RECORDS_H_
#define VESDOC_TOOLS_SUITE_MATERIAL_RECORDS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace vesdoc::testing {

// The property key of m61.db: family code (the property type; creep rupture 21-24 less 5).
std::int32_t propertyKey(int propertyType, int materialIndex, int stressRow = 0);

struct IndexEntry {
  std::string name;
  std::int16_t materialIndex;
};
enum class NamePadding { kNul, kBlank };
// matn.db: the header record (count: the number of entries unless given) and the entries.
std::string indexTable(const std::vector<IndexEntry>& entries,
                       NamePadding padding = NamePadding::kNul, int count = -1);

struct PropertyRow {
  int propertyType;  // with materialIndex and stressRow gives the key
  int materialIndex;
  int stressRow;
  std::string name;
  std::int32_t kind;
  float tempMin, tempMax, thickMin, thickMax;
  std::int32_t gridId;
  std::vector<float> values;  // valueCount is their number unless valueCount is set
  float tensileStrength = 400, yieldStrength = 245;
  std::int32_t modulusCurve = 1, expansionCurve = 1;
  std::string longText = "GB/T 713", shortText = "plate";
  std::int32_t valueCount = -1;
  std::int32_t key = -1;  // set: written instead of the key computed from the three above
};
// m61.db: header record (count: the rows plus the header unless given), then the rows in the
// order given (the tests keep them sorted by key).
std::string propertyTable(const std::vector<PropertyRow>& rows, int count = -1);

struct CurveRow {
  std::vector<float> temperatures;  // up to 20
  std::vector<float> values;        // up to 21
  float count = -1;                 // negative: the number of temperatures
  // The twentieth temperature, the curve's upper limit, when fewer than 20 are given.
  float upperLimit = 1000;
};
// EM.db or alpe.db: curve k is row k - 1.
std::string curveTable(const std::vector<CurveRow>& curves);

struct UserRow {
  std::string name;  // without "#"
  std::int16_t propertyType;
  std::int16_t stressRow;
  std::int16_t kind;
  float tempMin, tempMax, thickMin, thickMax;
  std::vector<float> valueTemperatures, values;
  float density = 7850, tensileStrength = 410, yieldStrength = 250;
  std::int16_t modulusCurve = 1;
  std::vector<float> modulusTemperatures = {}, modulusValues = {};
  std::int16_t expansionCurve = 1;
  std::vector<float> expansionTemperatures = {}, expansionValues = {};
  std::string longText = "user", shortText = "usr";
  // Negative: the sizes of the vectors.
  std::int16_t valueCount = -1, modulusCount = -1, expansionCount = -1;
};
std::string userTable(const std::vector<UserRow>& rows);

}  // namespace vesdoc::testing

#endif  // VESDOC_TOOLS_SUITE_MATERIAL_RECORDS_H_
