#include "material/exceed_line.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/file_names.h"
#include "platform/replacement.h"
#include "platform/text_file.h"

namespace vesdoc::material {

std::string formatFloat(float v) {
  // Spelled out: C runtimes differ here ("1.#INF"), a stream writes "inf".
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  if (std::isnan(v)) return "nan";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  // Some C runtimes write three exponent digits ("1e-007"); a stream writes at least two.
  char* e = std::strchr(buf, 'e');
  if (e != nullptr && (e[1] == '+' || e[1] == '-')) {
    char* digits = e + 2;
    while (std::strlen(digits) > 2 && digits[0] == '0') {
      std::memmove(digits, digits + 1, std::strlen(digits));
    }
  }
  return buf;
}

void appendExceedLine(const char* opening, float curveValue, float topValue, const char* closing) {
  // The old lines and the new one replace the file, so a failed write never leaves half a line.
  platform::Replacement out(common::kChartMessageFile);
  if (!out.is_open() || !platform::copyBytes(common::kChartMessageFile, out.out(), true)) return;
  out.out() << opening << formatFloat(curveValue) << '>' << formatFloat(topValue) << closing
            << '\n';
  out.commit();
}

}  // namespace vesdoc::material
