#include "material/record_selection.h"

#include <cstring>

#include "material/record_file.h"
#include "material/texts.h"
#include "platform/platform.h"

namespace vesdoc::material {
namespace {

bool isTubeType(short propertyType) { return propertyType == 2 || propertyType == 12; }

bool contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// The host program's name without folder and extension: the title of the message about m61.db,
// as the hosts title their own plain messages.

std::string hostTitle() {
  std::string path = platform::Current()->HostProgramPath();
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string::npos) path.erase(0, slash + 1);
  const std::size_t dot = path.rfind('.');
  if (dot != std::string::npos && dot > 0) path.erase(dot);
  return path;
}

}  // namespace

// One opening of m61.db for one operation.
class PropertyTable::Reader {
 public:
  explicit Reader(PropertyTable& table) : file_(table.path_) {
    // One message per call, however often the table is opened.
    if (!file_.isOpen() && !table.missing_) {
      table.missing_ = true;
      platform::Current()->ShowMessageBox(text::kM61Missing, hostTitle().c_str(),
                                          platform::MessageKind::kPlain,
                                          platform::MessageOwner::kActiveWindow);
    }
  }
  bool isOpen() const { return file_.isOpen(); }
  // Record r, or false when the file does not hold it whole.
  bool read(long r, PropertyRecord* out) {
    unsigned char bytes[kPropertyRecordBytes];
    if (!file_.read(r, sizeof bytes, bytes)) return false;
    *out = decodePropertyRecord(bytes);
    return true;
  }
  // The record count of the header record.
  bool header(int* n) {
    unsigned char bytes[kPropertyRecordBytes];
    if (!file_.read(0, sizeof bytes, bytes)) return false;
    *n = le16(bytes);
    return true;
  }

 private:
  RecordFile file_;
};

PropertyTable::PropertyTable(std::string path, short propertyType, const char* name)
    : path_(std::move(path)) {
  setTubeName(propertyType, name);
}

// Sets all three tube flags afresh, so the latest name decides; the constructor needs this call
// because they have no initial values.
void PropertyTable::setTubeName(short propertyType, const char* name) {
  const char* n = name != nullptr ? name : "";
  tube_ = isTubeType(propertyType);
  seamlessS3_ = contains(n, "(GB14976)") && contains(n, "S3");
  weldedS3_ = contains(n, "(GB24593)") && contains(n, "S3");
}

void PropertyTable::applyTubeOverrides(PropertyRecord* record) const {
  if (!tube_) return;
  if (seamlessS3_) record->thickMax = kSeamlessS3ThickMax;
  // Comes second, so a name that carries both standards ends with 8, not 30.
  if (weldedS3_) record->thickMax = kWeldedS3ThickMax;
}

// Record r as a member of a run: the header record and records the file lacks are not.
bool PropertyTable::readRecord(Reader& in, long r, bool upwards, PropertyRecord* out) {
  // Record numbers are returned as short, hence the upper bound; r is a long, so a step past 32767
  // is refused, not wrapped.
  if (r < 1 || r > 0x7FFF || !in.read(r, out)) return false;
  if (upwards) applyTubeOverrides(out);
  return true;
}

short PropertyTable::m61FindKey(int key) {
  Reader in(*this);
  int n = 0;
  if (!in.isOpen() || !in.header(&n)) return -1;
  // n counts the header record too, so the search covers records 1 to n - 1, whose keys must
  // ascend. With n = 10 the first probe is (1 + 9) / 2 = 5.
  int lo = 1, hi = n - 1;
  PropertyRecord rec;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    // A record past the end of the file counts as lying above every key.
    if (!in.read(mid, &rec)) {
      hi = mid - 1;
      continue;
    }
    if (rec.key == key) return static_cast<short>(mid);
    if (rec.key < key) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return -1;
}

Selection PropertyTable::m61SelectRange(short record, int key, float thickness, float temperature,
                                        short propertyType, const char* name) {
  setTubeName(propertyType, name);
  Selection s;
  Reader in(*this);
  long r = record;
  PropertyRecord rec;
  if (!readRecord(in, r, true, &rec) || rec.key != key) {
    s.code = 2;  // no record to start from; nothing is copied from a record of another key
    return s;
  }
  const float t = thickness;
  bool inRange = false;
  if (t > rec.thickMax) {
    for (;;) {
      PropertyRecord next;
      if (!readRecord(in, r + 1, true, &next) || next.key != key) {
        readRecord(in, r, true, &rec);
        s.code = 2;
        break;
      }
      ++r;
      rec = next;
      if (!(t > rec.thickMax)) {
        inRange = true;
        break;
      }
    }
  } else if (t >= rec.thickMin && (rec.name != "Q245R" || t > rec.thickMin || t > 16.0f)) {
    // A bound shared by two records stays with the record the walk started from. Q245R differs at
    // a thickMin of 16 or less: t = 16 with thickMin 16 goes down a record, while t = 36 with
    // thickMin 36 stays.
    inRange = true;
  } else {
    for (;;) {
      PropertyRecord prev;
      if (!readRecord(in, r - 1, false, &prev) || prev.key != key) {
        // When the very first step down fails, rec still carries the tube override of the upward
        // read; reading it again restores the file's own thickMax.
        readRecord(in, r, false, &rec);
        s.code = 2;
        break;
      }
      --r;
      rec = prev;
      if (!(t < rec.thickMin)) {
        inRange = true;
        break;
      }
    }
  }
  // A walk that ran out of records keeps code 2 and skips the temperature check, yet the result
  // still carries the end record and its number. The number stays -1 only when the starting record
  // did not fit.
  if (inRange) s.code = (temperature < rec.tempMin || temperature > rec.tempMax) ? 3 : 0;
  s.record = rec;
  s.recordNumber = static_cast<short>(r);
  return s;
}

short PropertyTable::firstOfRun(Reader& in, short record, int key, PropertyRecord* first) {
  long r = record;
  PropertyRecord rec;
  // Steps count back from record, so from 12 the walk reaches 3 at the lowest, even where the run
  // begins earlier.
  for (int step = 1; step <= kMaxRunSteps; ++step) {
    if (!readRecord(in, record - step, false, &rec) || rec.key != key) break;
    r = record - step;
  }
  if (!readRecord(in, r, false, first)) *first = PropertyRecord();
  return static_cast<short>(r);
}

float PropertyTable::lowestThickness(short record, int key) {
  Reader in(*this);
  if (!in.isOpen()) return 0.0f;
  PropertyRecord first;
  firstOfRun(in, record, key, &first);
  return first.thickMin;
}

ThicknessSpan PropertyTable::thicknessSpan(short record, int key) {
  ThicknessSpan span;
  Reader in(*this);
  if (!in.isOpen()) return span;
  PropertyRecord rec;
  const long f = firstOfRun(in, record, key, &rec);
  span.thickMinAll = rec.thickMin;
  long last = f;
  for (int step = 1; step <= kMaxRunSteps; ++step) {
    // Read upwards, so a tube's thickMaxAll can be the overridden bound. Nine steps from f cover
    // ten records at most.
    if (!readRecord(in, f + step, true, &rec) || rec.key != key) break;
    last = f + step;
  }
  if (readRecord(in, last, true, &rec)) span.thickMaxAll = rec.thickMax;
  return span;
}

}  // namespace vesdoc::material
