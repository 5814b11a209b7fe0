#include "suite/material_records.h"

#include <cstring>
#include <stdexcept>

namespace vesdoc::testing {
namespace {

class Record {
 public:
  explicit Record(std::size_t size) : bytes_(size, '\0') {}
  void i16(std::size_t at, int v) {
    const auto u = static_cast<std::uint16_t>(v);
    put(at, {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)});
  }
  void i32(std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    put(at, {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
             static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)});
  }
  void f32(std::size_t at, float v) {
    std::int32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    i32(at, bits);
  }
  void floats(std::size_t at, const std::vector<float>& v, std::size_t max) {
    if (v.size() > max) throw std::invalid_argument("too many values for the field");
    for (std::size_t i = 0; i < v.size(); ++i) f32(at + 4 * i, v[i]);
  }
  void text(std::size_t at, std::size_t width, const std::string& s, char pad = '\0') {
    if (s.size() > width) throw std::invalid_argument("text longer than its field");
    for (std::size_t i = 0; i < width; ++i) bytes_[at + i] = i < s.size() ? s[i] : pad;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  void put(std::size_t at, std::initializer_list<char> b) {
    if (at + b.size() > bytes_.size()) throw std::out_of_range("field past the record");
    std::size_t i = at;
    for (char c : b) bytes_[i++] = c;
  }
  std::string bytes_;
};

int sizeOr(int given, std::size_t size) { return given >= 0 ? given : static_cast<int>(size); }

}  // namespace

std::int32_t propertyKey(int propertyType, int materialIndex, int stressRow) {
  const int family = propertyType >= 21 ? propertyType - 5 : propertyType;
  return family * 100000000 + materialIndex * 100000 + stressRow * 100;
}

std::string indexTable(const std::vector<IndexEntry>& entries, NamePadding padding, int count) {
  std::string out;
  Record header(24);
  header.i16(20, sizeOr(count, entries.size()));
  out += header.bytes();
  for (const IndexEntry& e : entries) {
    Record r(24);
    r.text(0, 20, e.name, padding == NamePadding::kBlank ? ' ' : '\0');
    r.i16(20, e.materialIndex);
    out += r.bytes();
  }
  return out;
}

std::string propertyTable(const std::vector<PropertyRow>& rows, int count) {
  std::string out;
  Record header(188);
  header.i16(0, sizeOr(count, rows.size() + 1));
  out += header.bytes();
  for (const PropertyRow& p : rows) {
    Record r(188);
    r.i32(0, p.key >= 0 ? p.key : propertyKey(p.propertyType, p.materialIndex, p.stressRow));
    r.text(4, 20, p.name);
    r.text(24, 20, p.longText);
    r.text(44, 12, p.shortText);
    r.i32(56, p.kind);
    r.f32(60, p.tempMin);
    r.f32(64, p.tempMax);
    r.f32(68, p.thickMin);
    r.f32(72, p.thickMax);
    r.i32(76, p.gridId);
    r.i32(80, sizeOr(p.valueCount, p.values.size()));
    r.f32(84, p.tensileStrength);
    r.f32(88, p.yieldStrength);
    r.i32(92, p.modulusCurve);
    r.i32(96, p.expansionCurve);
    r.floats(100, p.values, 22);
    out += r.bytes();
  }
  return out;
}

std::string curveTable(const std::vector<CurveRow>& curves) {
  std::string out;
  for (const CurveRow& c : curves) {
    Record r(170);
    r.floats(0, c.temperatures, 20);
    if (c.temperatures.size() < 20) r.f32(76, c.upperLimit);
    r.f32(80, c.count >= 0 ? c.count : static_cast<float>(c.temperatures.size()));
    r.floats(84, c.values, 21);
    out += r.bytes();
  }
  return out;
}

std::string userTable(const std::vector<UserRow>& rows) {
  std::string out;
  for (const UserRow& u : rows) {
    Record r(580);
    r.text(2, 20, u.name);
    r.i16(22, u.propertyType);
    r.i16(24, u.stressRow);
    r.text(26, 20, u.longText);
    r.text(46, 10, u.shortText);
    r.i16(56, u.kind);
    r.f32(60, u.density);
    r.f32(64, u.tempMin);
    r.f32(68, u.tempMax);
    r.f32(72, u.thickMin);
    r.f32(76, u.thickMax);
    r.f32(80, u.tensileStrength);
    r.f32(84, u.yieldStrength);
    r.i16(88, u.modulusCurve);
    r.i16(90, sizeOr(u.modulusCount, u.modulusTemperatures.size()));
    r.floats(92, u.modulusTemperatures, 20);
    r.floats(172, u.modulusValues, 20);
    r.i16(252, u.expansionCurve);
    r.i16(254, sizeOr(u.expansionCount, u.expansionTemperatures.size()));
    r.floats(256, u.expansionTemperatures, 20);
    r.floats(336, u.expansionValues, 20);
    r.i16(416, sizeOr(u.valueCount, u.valueTemperatures.size()));
    r.floats(420, u.valueTemperatures, 20);
    r.floats(500, u.values, 20);
    out += r.bytes();
  }
  return out;
}

}  // namespace vesdoc::testing
