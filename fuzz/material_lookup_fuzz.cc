// The material look-up m61 over damaged material tables.
//
// A valid set of the five tables (two materials with runs, a two-row material, curves, a user
// library) is written first; the input then says what to look up and how to damage one table:
// byte 0 the property type (by index, including ones outside the twelve), byte 1 the stress
// row, bytes 2-5 and 6-9 temperature and thickness (floats), byte 10 the material name, byte 11
// the table (low 3 bits) and the damage (bit 3: replace the whole file with the rest of the
// input; else overwrite at the offset of bytes 12-13 and cut the file to the length of bytes
// 14-15 when that is shorter), the rest the bytes written. Checks: a code from 0 to 6, a
// terminated reason text of at most 201 bytes, the caller's name unchanged, the failure fields
// cleared on failure, a modulus of 0 or at least 10, an expansion of 0 or within 1e-10 to 0.1,
// and at most one message per call.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "suite/material_records.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

using namespace vesdoc::testing;

void check(bool ok) {
  if (!ok) std::abort();
}

const char* const kFiles[] = {"data/matn.db", "data/m61.db", "data/EM.db", "data/alpe.db",
                              "data/User/matu.db"};

std::vector<std::string> validTables() {
  const std::vector<float> v = {189, 189, 183, 167, 153, 143, 125, 93, 66, 43};
  std::vector<PropertyRow> rows = {
      {1, 10, 0, "Q245R", 1, -20, 450, 3, 16, 6, v},
      {1, 10, 0, "Q245R", 1, -20, 450, 16, 36, 6, v},
      {1, 10, 0, "Q245R", 1, -20, 450, 36, 60, 6, v},
      {1, 170, 0, "S30408", 2, -196, 475, 0, 80, 8, v},
      {1, 170, 1, "S30408", 2, -196, 475, 0, 80, 8, v},
      {2, 170, 0, "S30408", 2, -196, 475, 0, 40, 6, v},
      {11, 10, 0, "Q245R", 1, 20, 400, 3, 100, 6, v},
      {21, 10, 0, "Q245R", 1, 400, 500, 3, 100, 7, v},
  };
  rows[3].expansionCurve = 25;
  rows[5].modulusCurve = 0;
  UserRow user{"ABC", 1, 0, 2, -20, 300, 3, 16, {20, 100, 200}, {150, 140, 120, 100}};
  user.modulusCurve = 39;
  user.modulusTemperatures = {20, 200};
  user.modulusValues = {200000, 190000, 180000};
  return {indexTable({{"Q245R", 10}, {"S30408", 170}, {"ABC", 260}}), propertyTable(rows),
          curveTable({{{20, 100, 300}, {201, 197, 183, 170}}, {{20, 400}, {190, 170, 0}}}),
          curveTable({{{20, 100, 300}, {11, 11.5f, 12.9f, 13}}}), userTable({user, user})};
}

float floatAt(const uint8_t* p) {
  float f;
  std::memcpy(&f, p, sizeof f);
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> tables = validTables();
  static const short kTypes[] = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 0, 5, -1, 99};
  static const char* const kNames[] = {"Q245R",
                                       "q245r",
                                       "S30408",
                                       "S30408(GB14976)",
                                       "abc#",
                                       "ABC",
                                       "Q245R#",
                                       "NOSUCH",
                                       "",
                                       "Q245R(\xD5\xFD\xBB\xF0)",
                                       "S30408(GB12771)",
                                       "A123456789012345678901"};
  if (size < 16) return 0;
  Session& s = session();
  for (std::size_t i = 0; i < 5; ++i) s.inst.write(kFiles[i], tables[i]);
  const uint8_t how = data[11];
  std::string damaged = tables[how % 5];
  const std::string rest(reinterpret_cast<const char*>(data + 16), size - 16);
  if (how & 8) {
    damaged = rest;
  } else {
    const std::size_t at = (data[12] | (data[13] << 8)) % (damaged.size() + 1);
    if (damaged.size() < at + rest.size()) damaged.resize(at + rest.size());
    damaged.replace(at, rest.size(), rest);
    const std::size_t cut = data[14] | (data[15] << 8);
    if (cut < damaged.size()) damaged.resize(cut);
  }
  if ((how & 0x70) == 0x70) {
    s.inst.remove(kFiles[how % 5]);
  } else {
    s.inst.write(kFiles[how % 5], damaged);
  }

  const std::string name = kNames[data[10] % (sizeof kNames / sizeof kNames[0])];
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  MaterialProps props;
  std::memset(&props, 0x5A, sizeof props);
  const std::size_t messagesBefore = s.fake.messages.size();
  const int code = m61(kTypes[data[0] % 16], static_cast<short>(data[1] % 3), buf.data(),
                       floatAt(data + 2), floatAt(data + 6), &props);
  check(code >= 0 && code <= 6);
  check(std::memchr(props.reason, '\0', sizeof props.reason) != nullptr);
  check(std::strlen(props.reason) <= 201);
  check(std::string(buf.data()) == name);
  check(props.modulus == 0 || props.modulus >= 10);
  check(props.expansion == 0 || (props.expansion >= 1e-10f && props.expansion <= 0.1f));
  if (code != 0) {
    check(props.kind == 0 && props.value == 0 && props.density == 0 && props.yieldStrength == 0);
    check(std::strcmp(props.longText, "   ") == 0);
  } else {
    check(std::strcmp(props.reason, "   ") == 0);
  }
  check(s.fake.messages.size() - messagesBefore <= 1);
  return 0;
}
