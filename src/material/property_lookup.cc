#include "material/property_lookup.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/material_names.h"
#include "common/profile.h"
#include "material/material_curves.h"
#include "material/material_records.h"
#include "material/record_file.h"
#include "material/record_selection.h"
#include "material/texts.h"
#include "material/user_library.h"
#include "platform/platform.h"

namespace vesdoc::material {
namespace {

constexpr std::size_t kReasonBytes = sizeof(MaterialProps::reason);  // 201 bytes and a NUL
constexpr char kBlankText[] = "   ";
constexpr float kYieldFloor = 20.0f;  // yield strength is not given below 20 degrees C
constexpr float kStressFloor = 20.0f;
constexpr int kModulusNone = 40;
constexpr int kExpansionNone = 30;
constexpr float kExpansionMin = 1e-10f;
constexpr float kExpansionMax = 0.1f;
constexpr float kModulusMin = 10.0f;

// The effective stress row of the last allowable-stress look-up.
short g_keptStressRow = 0;

bool isStressType(int type) { return type >= 1 && type <= 4; }
bool isYieldType(int type) { return type >= 11 && type <= 14; }
bool isCreepType(int type) { return type >= 21 && type <= 24; }

const char* typeLabel(int type) {
  static const char* const kLabels[3][4] = {{text::kLabelPlateStress, text::kLabelTubeStress,
                                             text::kLabelForgingStress, text::kLabelBoltStress},
                                            {text::kLabelPlateYield, text::kLabelTubeYield,
                                             text::kLabelForgingYield, text::kLabelBoltYield},
                                            {text::kLabelPlateCreep, text::kLabelTubeCreep,
                                             text::kLabelForgingCreep, text::kLabelBoltCreep}};
  if (isStressType(type)) return kLabels[0][type - 1];
  if (isYieldType(type)) return kLabels[1][type - 11];
  if (isCreepType(type)) return kLabels[2][type - 21];
  return "";
}

// Creep types 21-24 become 16-19 in the key. Unshifted, type 22 would start at 2,200,000,000,
// above INT32_MAX, and m61 would never search for it.
int familyCode(int type) { return isCreepType(type) ? type - 5 : type; }

struct IndexRange {
  int first, last;  // both included
  bool holds(int index) const { return index >= first && index <= last; }
};

// Materials whose allowable stress is given in two rows (higher and lower): the material
// indices of kTwoRowMaterials but the runs of single-row materials within it.
constexpr IndexRange kTwoRowMaterials = {162, 276};
constexpr IndexRange kSingleRowRuns[] = {{221, 223}, {242, 253}};

bool isTwoRowMaterial(int index) {
  if (!kTwoRowMaterials.holds(index)) return false;
  for (const IndexRange& run : kSingleRowRuns) {
    if (run.holds(index)) return false;
  }
  return true;
}

// Two materials whose expansion coefficient is a constant over a span of temperatures rather
// than a curve of alpe.db.
constexpr int kConstantExpansionMaterials[] = {413, 414};
constexpr float kConstantExpansionLow = 21.0f;
constexpr float kConstantExpansionHigh = 288.0f;
constexpr float kConstantExpansion = 17.1f;  // 1e-6 per degree C, as the curves give it
// Expansion curves that end at kShortCurvesEnd degrees C: none above it.
constexpr int kShortExpansionCurves[] = {23, 24};
constexpr float kShortCurvesEnd = 426.0f;

// The property key: family code, material index and stress row in decimal places of their own.
constexpr std::int64_t kKeyFamilyUnit = 100000000;
constexpr std::int64_t kKeyMaterialUnit = 100000;
constexpr int kKeyRowUnit = 100;
// The name-index scan reads the records 1 to the header's count + this, as far as the file

// holds them.
constexpr int kIndexRecordsPastCount = 2;

bool isConstantExpansionMaterial(int index) {
  for (int m : kConstantExpansionMaterials) {
    if (index == m) return true;
  }
  return false;
}

bool isShortExpansionCurve(int curve) {
  for (int c : kShortExpansionCurves) {
    if (curve == c) return true;
  }
  return false;
}

// A row other than 0 and 1 (the user library compares the caller's) is quoted as its number.
const char* rowWord(short row, std::string* scratch) {
  if (row == 0) return text::kRowHigh;
  if (row == 1) return text::kRowLow;
  *scratch = std::to_string(row);
  return scratch->c_str();
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
  return common::upperAscii(a) == common::upperAscii(b);
}

// The first entry that holds the name wins, and a name in no entry gets 7850. A row takes at most
// eight names; the 7800 row is full.
float densityByName(const std::string& w) {
  struct Entry {
    float density;
    const char* names[8];
  };
  static const Entry kTable[] = {
      {7890, {"06Ni7DR", "06Ni9DR"}},
      {7700, {"S21953"}},
      {7750, {"S11306", "S11348", "S11972"}},
      {7800, {"S22153", "S22253", "S22053", "S22294", "S23043", "S25554", "S25073", "S51740"}},
      {7840, {"S35656"}},
      {7900, {"S31668", "S30403", "S30409", "S30450", "S30859"}},
      {7930, {"S30408", "S30458", "S30453", "S30478"}},
      {7980, {"S30908", "S31008", "S31703"}},
      {8000, {"S31252", "S31608", "S31603", "S31609", "S31658", "S31708", "S39042"}},
      {8030, {"S32168", "S32169", "S34778", "S34779"}},
      {8040, {"S31653"}},
  };
  for (const Entry& e : kTable) {
    for (const char* name : e.names) {
      // Rows with fewer than eight names are padded with null pointers.
      if (name != nullptr && equalsIgnoringCase(w, name)) return e.density;
    }
  }
  return 7850.0f;
}

float densityByKind(int kind, const std::string& w) {
  switch (kind) {
    case 1:
    case 2:
      return densityByName(w);
    case 3:
      return 4510.0f;
    case 4:
      return 2700.0f;
    case 5:
      return 8940.0f;
    case 6:
      return 8900.0f;
    case 7:
      return 6590.0f;
    default:
      return 0.0f;  // a kind outside 1-7
  }
}

struct IndexScan {
  bool found = false;
  int materialIndex = 0;  // of the equal record, else of the last record read (0: none)
};

IndexScan scanIndex(const std::string& path, const std::string& w) {
  IndexScan scan;
  RecordFile file(path);
  unsigned char bytes[kIndexRecordBytes];
  // A missing or unreadable matn.db holds no name: the user library is tried.
  if (!file.readNext(sizeof bytes, bytes)) return scan;
  const int n = decodeIndexRecord(bytes).materialIndex;
  for (int r = 1; r <= n + kIndexRecordsPastCount && file.readNext(sizeof bytes, bytes); ++r) {
    // Compared in place: the scan may pass hundreds of records per call.
    scan.materialIndex = le16(bytes + kIndexMaterialIndexOffset);
    const std::size_t len = indexNameLength(bytes);
    if (len != w.size()) continue;
    char name[kNameBytes];
    std::memcpy(name, bytes, len);
    common::upperAsciiInPlace(name, len);
    if (std::memcmp(name, w.data(), len) == 0) {
      scan.found = true;
      return scan;
    }
  }
  return scan;
}

// The property at the temperature over the record's grid.
float gridValue(const PropertyRecord& rec, int type, float t) {
  const TemperatureGrid grid = temperatureGrid(rec.gridId, type);
  // A valueCount above its grid or kMaxGridValues counts as the grid's length, so no read
  // leaves the record.
  int n = rec.valueCount;
  if (n > grid.count) n = grid.count;

  if (n > kMaxGridValues) n = kMaxGridValues;
  if (n <= 0) return 0.0f;
  // Below 20 degrees a stress takes the first value instead of being interpolated. This has to
  // follow the test for n <= 0, since an empty record has no first value.
  if (isStressType(type) && t < kStressFloor) return rec.values[0];
  // slots ignores valueCount and may exceed n: 8 values on a 12-point grid give n = 8 and slots =
  // 12.
  const int slots = grid.count < kMaxGridValues ? grid.count : kMaxGridValues;
  return interpolateWithin(n, grid.points, rec.values, t, slots);
}

float standardModulus(const std::string& root, const PropertyRecord& rec, float t) {
  if (rec.modulusCurve >= kModulusNone) return 0.0f;
  // EM.db missing, or a curve number past its end: none.
  CurveRecord curve;
  if (!readCurve(root + common::kModulusTail, rec.modulusCurve < 1 ? 1 : rec.modulusCurve,
                 &curve)) {
    return 0.0f;
  }
  return evaluateCurve(curve, t, true) * kModulusScale;
}

float standardExpansion(const std::string& root, const PropertyRecord& rec, int materialIndex,
                        float t) {
  if (rec.expansionCurve >= kExpansionNone) return 0.0f;
  float result;
  if (isConstantExpansionMaterial(materialIndex)) {
    if (!(t >= kConstantExpansionLow && t <= kConstantExpansionHigh)) return 0.0f;
    result = kConstantExpansion;
  } else {
    if (isShortExpansionCurve(rec.expansionCurve) && t > kShortCurvesEnd) return 0.0f;
    const int k = rec.expansionCurve < 1 ? 1 : rec.expansionCurve;
    // alpe.db missing, or a curve number past its end: none.
    CurveRecord curve;
    if (!readCurve(root + common::kExpansionTail, expansionCurveNumber(k, materialIndex, t),
                   &curve)) {
      return 0.0f;
    }
    result = evaluateCurve(curve, t, true);
  }
  return static_cast<float>(result * kExpansionScale);
}

// The negated comparisons also turn NaN into 0, which a plain "less than" test would let through.
void finalChecks(MaterialProps* props) {
  if (!(props->expansion >= kExpansionMin && props->expansion <= kExpansionMax)) {
    props->expansion = 0.0f;
  }
  if (!(props->modulus >= kModulusMin)) props->modulus = 0.0f;
}

// Writes the reason text, cut to the field without splitting a double-byte character.
void setReason(MaterialProps* props, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) n = 0;
  std::size_t len = static_cast<std::size_t>(n);
  if (len > sizeof buffer - 1) len = sizeof buffer - 1;
  common::copyCutCharacters(props->reason, kReasonBytes, std::string_view(buffer, len));
}

// What the failure texts quote beyond the call's own arguments.
struct FailureDetail {
  float low = 0, high = 0;  // thickness span, record or user bounds
  float temperatureUsed = 0;
  short recordStressRow = 0;
};

void failureTail(MaterialProps* props, short code, short type, short stressRow,
                 const std::string& callerName, const std::string& w, float callerTemperature,
                 float callerThickness, const FailureDetail& d) {
  props->tensileStrength = 0;
  props->yieldStrength = 0;
  props->expansion = 0;
  props->modulus = 0;
  props->value = 0;
  props->kind = 0;
  props->density = 0;
  common::copyCutBytes(props->longText, sizeof props->longText, kBlankText);
  const char* label = typeLabel(type);
  const double thick = callerThickness;
  switch (code) {
    case kThicknessOutside:
      setReason(props, text::kReasonThickness, type, label, callerName.c_str(), thick,
                static_cast<double>(d.low), static_cast<double>(d.high));
      break;
    case kTemperatureOutside:
      setReason(props, text::kReasonTemperature, type, label, callerName.c_str(),
                static_cast<double>(d.temperatureUsed), static_cast<double>(d.low),
                static_cast<double>(d.high));
      break;
    case kUserThicknessOutside:
      setReason(props, text::kReasonUserThickness, type, label, w.c_str(), thick,
                static_cast<double>(d.low), static_cast<double>(d.high));
      break;
    case kUserTemperatureOutside:
      setReason(props, text::kReasonUserTemperature, type, label, w.c_str(),
                static_cast<double>(callerTemperature), static_cast<double>(d.low),
                static_cast<double>(d.high));
      break;
    case kUserStressRowDiffers: {
      std::string a, b;
      setReason(props, text::kReasonUserStressRow, w.c_str(), rowWord(d.recordStressRow, &a),
                rowWord(stressRow, &b));
      break;
    }
    default:
      setReason(props, text::kReasonNotFound, type, label, w.c_str(),
                static_cast<double>(callerTemperature), thick);
      break;
  }
}

}  // namespace

short m61(short type, short stressRow, const char* materialName, float temperature, float thickness,
          MaterialProps* props) {
  if (props == nullptr) return kNotFound;
  const std::string root = common::profileRoot(common::kDataRootKey, kDataRootBytes);
  const std::string callerName = materialName != nullptr ? materialName : "";

  props->expansion = 0;
  props->modulus = 0;
  props->source = 1;
  short code = kFound;
  const float callerThickness = thickness;
  const float callerTemperature = temperature;
  float t = temperature;
  if (isYieldType(type) && t < kYieldFloor) t = kYieldFloor;
  common::copyCutBytes(props->reason, sizeof props->reason, kBlankText);
  const std::string w = common::workingName(type, callerName);
  FailureDetail detail;
  detail.temperatureUsed = t;

  auto fail = [&](short failure) {
    failureTail(props, failure, type, stressRow, callerName, w, callerTemperature, callerThickness,
                detail);
    finalChecks(props);
    return failure;
  };
  // A type outside 1-4, 11-14, 21-24 looks nothing up (empty label); a name longer than the
  // index's names matches nothing (the text quotes its working name).
  if (typeLabel(type)[0] == '\0' || callerName.size() > kMaxNameLength) return fail(kNotFound);

  const IndexScan scan = scanIndex(root + common::kIndexTail, w);
  short r = -1;
  std::int64_t key = 0;
  PropertyTable table(root + common::kPropertyTail, type, callerName.c_str());
  if (scan.found) {
    int row = 0;
    if (isStressType(type)) {
      // The kept row changes only once the name was found in matn.db, as the key is formed.
      if (stressRow == 0 || stressRow == 1) g_keptStressRow = stressRow;
      if (!isTwoRowMaterial(scan.materialIndex)) g_keptStressRow = 0;
      row = g_keptStressRow;
    }
    key = static_cast<std::int64_t>(familyCode(type)) * kKeyFamilyUnit +
          static_cast<std::int64_t>(scan.materialIndex) * kKeyMaterialUnit + row * kKeyRowUnit;
    if (key >= INT32_MIN && key <= INT32_MAX) r = table.m61FindKey(static_cast<int>(key));
    // m61.db missing: its message has told the user, so the user library is not tried.
    if (table.missing()) return fail(kNotFound);
  }

  if (r < 0) {
    UserRequest q;
    q.dataRoot = root;
    q.propertyType = type;
    q.stressRow = stressRow;
    q.workingName = w;
    q.temperature = t;
    q.thickness = callerThickness;
    // The alpe.db shift above 425 degrees uses the last record the scan read (0: none).
    q.materialIndex = scan.materialIndex;
    UserMismatch mismatch;
    code = userLibraryLookup(q, props, &mismatch);
    if (code != kFound) {
      if (code == kUserThicknessOutside) {
        detail.low = mismatch.thickMin;
        detail.high = mismatch.thickMax;
      } else if (code == kUserTemperatureOutside) {
        detail.low = mismatch.tempMin;
        detail.high = mismatch.tempMax;
      }
      detail.recordStressRow = mismatch.recordStressRow;
      return fail(code);
    }
    finalChecks(props);
    return kFound;
  }

  const int k = static_cast<int>(key);
  float th = thickness;
  if (th == 0.0f) th = table.lowestThickness(r, k);
  const Selection s = table.m61SelectRange(r, k, th, t, type, callerName.c_str());
  const PropertyRecord& rec = s.record;
  code = s.code;
  common::copyCutBytes(props->shortText, sizeof props->shortText, rec.shortText);
  common::copyCutBytes(props->longText, sizeof props->longText, rec.longText);
  props->tensileStrength = rec.tensileStrength;
  props->yieldStrength = rec.yieldStrength;
  props->tempMin = rec.tempMin;
  props->tempMax = rec.tempMax;
  props->thickMin = rec.thickMin;
  props->thickMax = rec.thickMax;
  props->kind = static_cast<std::int16_t>(rec.kind);
  props->density = densityByKind(props->kind, w);
  const ThicknessSpan span = table.thicknessSpan(s.recordNumber, k);
  props->thickMinAll = span.thickMinAll;
  props->thickMaxAll = span.thickMaxAll;
  if (isYieldType(type)) {
    props->yieldThickMin = span.thickMinAll;
    props->yieldThickMax = span.thickMaxAll;
  }
  if (table.missing()) return fail(kNotFound);
  if (code == kThicknessOutside) {
    detail.low = span.thickMinAll;
    detail.high = span.thickMaxAll;
    return fail(code);
  }
  if (code == kTemperatureOutside) {
    detail.low = rec.tempMin;
    detail.high = rec.tempMax;
    return fail(code);
  }
  props->value = gridValue(rec, type, t);
  props->modulus = standardModulus(root, rec, t);
  props->expansion = standardExpansion(root, rec, scan.materialIndex, t);
  finalChecks(props);
  return kFound;
}

}  // namespace vesdoc::material
