// The records of the five material tables and their temperature grids. Each decoder takes the
// record's bytes (exactly its size) and fills the fields; text fields end at their first NUL
// within the field.
#ifndef VESDOC_MATERIAL_MATERIAL_RECORDS_H_
#define VESDOC_MATERIAL_MATERIAL_RECORDS_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace vesdoc::material {

// The buffer the data root (the profile key NewServerPath) is read into; the tables lie below
// it (common/file_names.h).
inline constexpr std::size_t kDataRootBytes = 200;

inline constexpr std::size_t kNameBytes = 20;
// A name-index record: the name in kNameBytes bytes, then its material index (16 bits).
inline constexpr std::size_t kIndexMaterialIndexOffset = kNameBytes;

inline constexpr std::size_t kMaxNameLength = 19;

// matn.db: record 0 holds the number of material records in materialIndex.
inline constexpr std::size_t kIndexRecordBytes = 24;
struct MaterialIndexRecord {
  std::string name;  // cut at the first blank or NUL
  std::int16_t materialIndex = 0;
};
MaterialIndexRecord decodeIndexRecord(const unsigned char* bytes);
// The length of a name index record's name: up to its first blank or NUL.
inline std::size_t indexNameLength(const unsigned char* bytes) {
  std::size_t n = 0;
  while (n < kNameBytes && bytes[n] != 0 && bytes[n] != ' ') ++n;
  return n;
}

// m61.db: record 0's first two bytes hold the number of records including itself.
inline constexpr std::size_t kPropertyRecordBytes = 188;
inline constexpr int kMaxGridValues = 22;
struct PropertyRecord {
  std::int32_t key = 0;
  std::string name;
  std::string longText;
  std::string shortText;
  std::int32_t kind = 0;
  float tempMin = 0, tempMax = 0, thickMin = 0, thickMax = 0;
  std::int32_t gridId = 0;
  std::int32_t valueCount = 0;
  float tensileStrength = 0, yieldStrength = 0;
  std::int32_t modulusCurve = 0;
  std::int32_t expansionCurve = 0;
  float values[kMaxGridValues] = {};
};
PropertyRecord decodePropertyRecord(const unsigned char* bytes);

// EM.db and alpe.db: curve k is the record at (k - 1) x 170; no header.
inline constexpr std::size_t kCurveRecordBytes = 170;
inline constexpr int kCurveTemperatures = 20;
inline constexpr int kCurveValues = 21;
struct CurveRecord {
  float temperatures[kCurveTemperatures] = {};
  float count = 0;
  float values[kCurveValues] = {};
};
CurveRecord decodeCurveRecord(const unsigned char* bytes);

// User\matu.db: record i at i x 580; no header.
inline constexpr std::size_t kUserRecordBytes = 580;
inline constexpr int kUserCurvePoints = 20;
inline constexpr std::size_t kUserShortTextBytes = 10;
struct UserMaterialRecord {
  std::string name;
  std::int16_t propertyType = 0;
  std::int16_t stressRow = 0;
  std::string longText;
  std::string shortText;
  std::int16_t kind = 0;
  float density = 0;
  float tempMin = 0, tempMax = 0, thickMin = 0, thickMax = 0;
  float tensileStrength = 0, yieldStrength = 0;
  std::int16_t modulusCurve = 0, modulusCount = 0;
  float modulusTemperatures[kUserCurvePoints] = {};
  float modulusValues[kUserCurvePoints] = {};
  std::int16_t expansionCurve = 0, expansionCount = 0;
  float expansionTemperatures[kUserCurvePoints] = {};
  float expansionValues[kUserCurvePoints] = {};
  std::int16_t valueCount = 0;
  float valueTemperatures[kUserCurvePoints] = {};
  float values[kUserCurvePoints] = {};
};
UserMaterialRecord decodeUserRecord(const unsigned char* bytes);

// A fixed temperature grid of m61.db values.
struct TemperatureGrid {
  const float* points;
  int count;
};
// The grid of a record by its gridId and the property type of the look-up.
TemperatureGrid temperatureGrid(std::int32_t gridId, int propertyType);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_MATERIAL_RECORDS_H_
