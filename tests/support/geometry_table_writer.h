// The geometry table ga.dat from a readable function of its grid positions.
#ifndef VESDOC_TESTS_SUPPORT_GEOMETRY_TABLE_WRITER_H_
#define VESDOC_TESTS_SUPPORT_GEOMETRY_TABLE_WRITER_H_

#include <functional>
#include <string>
#include <vector>

namespace vesdoc::testing {

// The grids of ga.dat, as the charts of the standard print them.
extern const std::vector<double> kGeometryLengthRatios;    // L/Do, 34 columns
extern const std::vector<double> kGeometryDiameterRatios;  // Do/de, 24 rows

// The bytes of ga.dat: rows of Do/de, each of the L/Do columns, little-endian 32-bit floats.
std::string geometryTableBytes(const std::function<float(int row, int column)>& value);

// The same from a list of values, row by row.
std::string floatBytes(const std::vector<float>& values);

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_GEOMETRY_TABLE_WRITER_H_
