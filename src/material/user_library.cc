#include "material/user_library.h"

#include "common/code_page.h"
#include "common/file_names.h"
#include "material/material_curves.h"
#include "material/material_records.h"
#include "material/property_codes.h"
#include "material/record_file.h"

namespace vesdoc::material {
namespace {

// A record's own curves start at this curve number.
constexpr int kOwnCurve = 39;

// A stored count beyond the room of the record's arrays is cut to that room before interpolation.
int ownCount(std::int16_t count) { return count > kUserCurvePoints ? kUserCurvePoints : count; }

float ownCurve(int count, const float* xs, const float* ys, float t) {
  return interpolateWithin(ownCount(static_cast<std::int16_t>(count)), xs, ys, t, kUserCurvePoints);
}

// A curve of EM.db or alpe.db; none (0) when the file or the curve is missing.
float fileCurve(const std::string& path, int number, float t) {
  CurveRecord curve;
  if (!readCurve(path, number < 1 ? 1 : number, &curve)) return 0.0f;
  return evaluateCurve(curve, t, false);
}

void fill(const UserRequest& q, const UserMaterialRecord& u, MaterialProps* props) {
  const float t = q.temperature;
  props->source = 2;
  float modulus;
  if (u.modulusCurve >= kOwnCurve) {
    modulus = ownCurve(u.modulusCount, u.modulusTemperatures, u.modulusValues, t);
  } else {
    modulus = fileCurve(q.dataRoot + common::kModulusTail, u.modulusCurve, t) * kModulusScale;
  }
  float expansion;
  if (u.expansionCurve >= kOwnCurve) {
    expansion = ownCurve(u.expansionCount, u.expansionTemperatures, u.expansionValues, t);
  } else {
    const int number = expansionCurveNumber(u.expansionCurve, q.materialIndex, t);
    expansion = static_cast<float>(fileCurve(q.dataRoot + common::kExpansionTail, number, t) *
                                   kExpansionScale);
  }
  props->modulus = modulus;
  props->expansion = expansion;
  props->value = ownCurve(u.valueCount, u.valueTemperatures, u.values, t);
  // A field without its NUL gives what a terminated one could hold: 9 bytes.
  common::copyCutBytes(props->shortText, kUserShortTextBytes, u.shortText);
  common::copyCutBytes(props->longText, sizeof props->longText, u.longText);
  props->tensileStrength = u.tensileStrength;
  props->yieldStrength = u.yieldStrength;
  props->tempMin = u.tempMin;
  props->tempMax = u.tempMax;
  props->thickMin = u.thickMin;
  props->thickMax = u.thickMax;
  props->thickMinAll = u.thickMin;
  props->thickMaxAll = u.thickMax;
  props->kind = u.kind;
  props->density = u.density;
}

}  // namespace

short userLibraryLookup(const UserRequest& q, MaterialProps* props, UserMismatch* mismatch) {
  RecordFile file(q.dataRoot + common::kUserLibraryTail);
  if (!file.isOpen()) return kNotFound;
  short code = kNotFound;
  unsigned char bytes[kUserRecordBytes];
  while (file.readNext(sizeof bytes, bytes)) {
    const UserMaterialRecord u = decodeUserRecord(bytes);
    if (common::upperAscii(u.name) != q.workingName) continue;
    if (u.propertyType != q.propertyType) continue;
    if (q.thickness != 0.0f && (q.thickness < u.thickMin || q.thickness > u.thickMax)) {
      code = kUserThicknessOutside;
      mismatch->thickMin = u.thickMin;
      mismatch->thickMax = u.thickMax;
      continue;
    }
    if (q.temperature < u.tempMin || q.temperature > u.tempMax) {
      code = kUserTemperatureOutside;
      mismatch->tempMin = u.tempMin;
      mismatch->tempMax = u.tempMax;
      continue;
    }
    if ((u.kind == 2 || u.kind == 6) && u.stressRow != q.stressRow) {
      code = kUserStressRowDiffers;
      mismatch->recordStressRow = u.stressRow;
      continue;
    }
    fill(q, u, props);
    return kFound;
  }
  return code;
}

}  // namespace vesdoc::material
