// The stiffener section tables over arbitrary optype1.dat and optype2.dat.
//
// Byte 0: which table (bit 0) and the section type for optype1.dat (the rest, -4 to 123, so
// types outside 1 to 11 are reached); byte 1: the length of the section name, taken from the
// bytes that follow; the rest is the table file. Checks: the object's unused member is never
// written, stiff1 writes no member of stiff2's and nothing for a type without a range, and a
// call writes all of its outputs or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr uint32_t kUntouchedBits = 0x7FC0DEAD;  // a NaN no conversion produces

float untouched() {
  float f;
  std::memcpy(&f, &kUntouchedBits, sizeof f);
  return f;
}

bool isUntouched(float f) { return std::memcmp(&f, &kUntouchedBits, sizeof f) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vesdoc::testing::Session;
  if (size < 2) return 0;
  Session& s = vesdoc::testing::session();
  const bool second = (data[0] & 1) != 0;
  const int type = (data[0] >> 1) - 4;
  std::size_t nameLength = data[1];
  if (nameLength > size - 2) nameLength = size - 2;
  std::string name(reinterpret_cast<const char*>(data + 2), nameLength);
  name = name.substr(0, name.find('\0'));
  const std::string table(reinterpret_cast<const char*>(data + 2 + nameLength),
                          size - 2 - nameLength);
  s.inst.write(second ? "data/optype2.dat" : "data/optype1.dat", table);

  stiff object;
  object.unused = 12345;
  float* members[] = {&object.sectionValue1, &object.sectionValue8, &object.sectionValue9,
                      &object.sectionValue10, &object.sectionValue11};
  for (float* m : members) *m = untouched();
  float columns[6];
  for (float& c : columns) c = untouched();
  std::string nameBuffer = name;
  nameBuffer.push_back('\0');
  if (second) {
    stiff_stiff2(&object, type, &nameBuffer[0], &columns[0], &columns[1], &columns[2], &columns[3],
                 &columns[4], &columns[5]);
  } else {
    stiff_stiff1(&object, type, &nameBuffer[0], &columns[0], &columns[1], &columns[2], &columns[3],
                 &columns[4]);
  }
  check(object.unused == 12345);
  const bool written = !isUntouched(object.sectionValue1);
  const int outputs = second ? 6 : 5;
  for (int k = 0; k < outputs; ++k) check(isUntouched(columns[k]) != written);
  for (int k = outputs; k < 6; ++k) check(isUntouched(columns[k]));
  for (int k = 1; k < 5; ++k) check(isUntouched(*members[k]) != (written && second));
  if (!second && (type < 1 || type > 10)) check(!written);
  return 0;
}
