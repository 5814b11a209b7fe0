/*
 * Serializes a function of row and column into the bytes of the geometry table. The sizes of the
 * two grids set the shape: 24 rows of 34 values, 816 floats or 3264 bytes.
 */
#include "support/geometry_table_writer.h"

#include <cstdint>
#include <cstring>

namespace vesdoc::testing {

const std::vector<double> kGeometryLengthRatios = {
    0.05, 0.06, 0.08, 0.1, 0.12, 0.14, 0.16, 0.2, 0.24, 0.3, 0.4, 0.5, 0.6, 0.8, 1,  1.2, 1.4,
    1.6,  2,    2.5,  3,   4,    5,    6,    8,   10,   12,  14,  16,  20,  25,  30, 40,  50};

const std::vector<double> kGeometryDiameterRatios = {4,   5,   6,   8,   10,  15,  20,  25,
                                                     30,  40,  50,  60,  80,  100, 125, 150,
                                                     200, 250, 300, 400, 500, 600, 800, 1000};

std::string floatBytes(const std::vector<float>& values) {
  std::string out;
  for (float v : values) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Shifting puts the lowest byte first whatever the host's byte order: 1.0f, bits 0x3F800000,
    // becomes 00 00 80 3F.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
  }
  return out;
}

std::string geometryTableBytes(const std::function<float(int row, int column)>& value) {
  std::vector<float> values;
  for (int r = 0; r < int(kGeometryDiameterRatios.size()); ++r) {
    for (int c = 0; c < int(kGeometryLengthRatios.size()); ++c) values.push_back(value(r, c));
  }
  return floatBytes(values);
}

}  // namespace vesdoc::testing
