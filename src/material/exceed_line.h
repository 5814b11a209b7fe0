// The exceed line that the chart functions append to the chart message file when a curve
// value lies above the chart.
#ifndef VESDOC_MATERIAL_EXCEED_LINE_H_
#define VESDOC_MATERIAL_EXCEED_LINE_H_

#include <string>

namespace vesdoc::material {

// v as a stream writes a float by default (%g, six significant digits), with a two-digit
// exponent on every build.
std::string formatFloat(float v);

// Appends opening, curveValue, ">", topValue, closing and a newline (CR LF) to the chart message
// file, created when missing. The file is replaced by its old bytes and the line: a failure
// loses the line without notice and leaves the file as it was.
void appendExceedLine(const char* opening, float curveValue, float topValue, const char* closing);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_EXCEED_LINE_H_
