#include "material/material_records.h"

#include "material/record_file.h"

namespace vesdoc::material {
namespace {

void floats(const unsigned char* p, int n, float* out) {
  for (int i = 0; i < n; ++i) out[i] = leFloat(p + 4 * i);
}

constexpr float kGridA[] = {20,  100, 150, 200, 250, 300, 350, 400,
                            425, 450, 475, 500, 525, 550, 575, 600};
constexpr float kGridB[] = {20,  100, 150, 200, 250, 300, 350, 400, 450,
                            500, 550, 600, 650, 700, 750, 800, 850, 900};
constexpr float kGridC[] = {20, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
constexpr float kGridD[] = {400, 425, 450, 475, 500, 525, 550, 575, 600};
constexpr float kGridE[] = {20, 40, 65, 75, 100, 125, 150, 175, 200};
constexpr float kGridF[] = {20, 40, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 315};
constexpr float kGridG[] = {20, 40, 100, 150, 200, 250, 300, 315};
// This longest grid has 22 points, exactly kMaxGridValues; a longer one would run past the values
// of a property record.
constexpr float kGridH[] = {20,  100, 150, 200, 250, 300, 350, 400, 450, 500, 525,
                            550, 575, 600, 625, 650, 675, 700, 725, 750, 775, 800};
constexpr float kGridI[] = {20, 40, 65, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375};

// The count is deduced from the array, so it follows when points are added or removed.
template <std::size_t N>
constexpr TemperatureGrid grid(const float (&points)[N]) {
  return {points, static_cast<int>(N)};
}

}  // namespace

MaterialIndexRecord decodeIndexRecord(const unsigned char* bytes) {
  MaterialIndexRecord r;
  r.name.assign(reinterpret_cast<const char*>(bytes), indexNameLength(bytes));
  r.materialIndex = le16(bytes + kIndexMaterialIndexOffset);
  return r;
}

PropertyRecord decodePropertyRecord(const unsigned char* bytes) {
  PropertyRecord r;
  r.key = le32(bytes);
  r.name = textField(bytes + 4, 20);
  r.longText = textField(bytes + 24, 20);
  r.shortText = textField(bytes + 44, 12);
  r.kind = le32(bytes + 56);
  r.tempMin = leFloat(bytes + 60);
  r.tempMax = leFloat(bytes + 64);
  r.thickMin = leFloat(bytes + 68);
  r.thickMax = leFloat(bytes + 72);
  r.gridId = le32(bytes + 76);
  r.valueCount = le32(bytes + 80);
  r.tensileStrength = leFloat(bytes + 84);
  r.yieldStrength = leFloat(bytes + 88);
  r.modulusCurve = le32(bytes + 92);
  r.expansionCurve = le32(bytes + 96);
  // The 22 values fill bytes 100 to 187, the end of the record.
  floats(bytes + 100, kMaxGridValues, r.values);
  return r;
}

CurveRecord decodeCurveRecord(const unsigned char* bytes) {
  CurveRecord r;
  floats(bytes, kCurveTemperatures, r.temperatures);
  // The count sits between the two arrays, after 20 temperatures of 4 bytes. The 21 values end at
  // byte 168, leaving the last two bytes of the record unread.
  r.count = leFloat(bytes + 80);
  floats(bytes + 84, kCurveValues, r.values);
  return r;
}

UserMaterialRecord decodeUserRecord(const unsigned char* bytes) {
  UserMaterialRecord r;
  // The two bytes before the name are not decoded.
  r.name = textField(bytes + 2, 20);
  r.propertyType = le16(bytes + 22);
  r.stressRow = le16(bytes + 24);
  r.longText = textField(bytes + 26, 20);
  r.shortText = textField(bytes + 46, kUserShortTextBytes);
  r.kind = le16(bytes + 56);
  // Bytes 58 and 59 are skipped, as are 418 and 419 before the value temperatures, so offsets
  // cannot be derived by adding up the field sizes.
  r.density = leFloat(bytes + 60);
  r.tempMin = leFloat(bytes + 64);
  r.tempMax = leFloat(bytes + 68);
  r.thickMin = leFloat(bytes + 72);
  r.thickMax = leFloat(bytes + 76);
  r.tensileStrength = leFloat(bytes + 80);
  r.yieldStrength = leFloat(bytes + 84);
  r.modulusCurve = le16(bytes + 88);
  r.modulusCount = le16(bytes + 90);
  floats(bytes + 92, kUserCurvePoints, r.modulusTemperatures);
  floats(bytes + 172, kUserCurvePoints, r.modulusValues);
  r.expansionCurve = le16(bytes + 252);
  r.expansionCount = le16(bytes + 254);
  floats(bytes + 256, kUserCurvePoints, r.expansionTemperatures);
  floats(bytes + 336, kUserCurvePoints, r.expansionValues);
  r.valueCount = le16(bytes + 416);
  floats(bytes + 420, kUserCurvePoints, r.valueTemperatures);
  floats(bytes + 500, kUserCurvePoints, r.values);
  return r;
}

// The same gridId can mean different points for different property types. For gridId 6, type 12
// gets kGridC, type 22 kGridG and type 1 kGridA; gridId 7 differs only for types 21 to 24, which
// get kGridD. An id without its own case falls to the default, so the returned pointer is never
// null.
TemperatureGrid temperatureGrid(std::int32_t gridId, int propertyType) {
  const bool yield = propertyType >= 11 && propertyType <= 14;
  const bool creep = propertyType >= 21 && propertyType <= 24;
  switch (gridId) {
    case 2:
      return grid(kGridC);
    case 3:
      return creep ? grid(kGridC) : grid(kGridE);
    case 4:
      return (yield || creep) ? grid(kGridC) : grid(kGridB);
    case 5:
      return creep ? grid(kGridC) : grid(kGridF);
    case 6:
      return creep ? grid(kGridG) : yield ? grid(kGridC) : grid(kGridA);
    case 7:
      return creep ? grid(kGridD) : yield ? grid(kGridC) : grid(kGridA);
    case 8:
      return (yield || creep) ? grid(kGridC) : grid(kGridH);
    case 9:
      return grid(kGridI);
    default:
      return (yield || creep) ? grid(kGridC) : grid(kGridA);
  }
}

}  // namespace vesdoc::material
