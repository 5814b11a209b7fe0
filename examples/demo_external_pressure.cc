// External pressure on the sample installation's cylindrical shell, the way a host calculates
// it: the chart choice for the shell material at the design temperature, then factor A from
// the geometry and factor B from the chart, and the chart message file read after each step.
#include <cstdio>
#include <string>

#include "vesdoc/vesdoc.h"

namespace {

constexpr char kChartMessages[] = "../tem/m71";  // relative to BIN, where LocateExe leaves us
constexpr short kEnglish = 1;
constexpr short kCaptionToA = 3;
constexpr short kGeometry = 1;
constexpr short kAFromB = 3;
// The property type under which m61 gives a yield-parameter chart its yield strength.
constexpr int kPlate = 1;

void printChartMessages() {
  std::FILE* f = std::fopen(kChartMessages, "rb");
  if (f == nullptr) return;
  std::string text;
  char buf[256];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c != '\n') {
      line += c;
      continue;
    }
    std::printf("  chart message: %s\n", line.c_str());
    line.clear();
  }
}

struct Shell {
  const char* material;
  float outsideDiameter;          // mm
  float thickness;                // effective thickness, mm
  float length;                   // design length, mm
  float temperature;              // degrees C
  const char* refusal = nullptr;  // why the chart choice fails, for the shells that show it
};

void calculate(const Shell& s, bool forColumn) {
  if (s.refusal != nullptr) std::printf("on purpose, no chart: %s\n", s.refusal);
  m71 host{};
  host.designTemperature = s.temperature;
  host.chartTable = 1;  // plates
  host.thickness = s.thickness;
  char name[20];
  std::snprintf(name, sizeof name, "%s", s.material);
  char reserved[1] = "";
  char captionA[20];
  char captionB[20];
  const char* chosen =
      forColumn ? m71_matForColumn(&host, name, reserved, kCaptionToA, kEnglish, captionA, captionB)
                : m71_mat(&host, name, reserved, kCaptionToA, kEnglish, captionA, captionB);
  // The path lives in the library until the next choice; the host keeps its own copy.
  char chart[200];
  std::snprintf(chart, sizeof chart, "%s", chosen);
  std::printf("%s at %g C%s: chart \"%s\"\n", s.material, s.temperature,
              forColumn ? " (no creep cap)" : "", chart);
  printChartMessages();
  if (chart[0] == '\0') return;

  const float lengthRatio = s.length / s.outsideDiameter;
  const float diameterRatio = s.outsideDiameter / s.thickness;
  float A = 0;
  float B = 0;
  const int failed = m71_valueab(&host, chart, lengthRatio, diameterRatio, &A, s.temperature, &B,
                                 kGeometry, kEnglish, s.thickness, kPlate);
  std::printf("  L/Do %g, Do/de %g: A %g, B %g MPa (curve value %g)%s\n", lengthRatio,
              diameterRatio, A, B, host.chartCurveValue, failed ? ", failed" : "");
  printChartMessages();
  if (failed) return;
  // Allowable external pressure of a shell with Do/de >= 20: [p] = B / (Do/de).
  std::printf("  allowable external pressure %.4g MPa\n", B / diameterRatio);
  float back = 0;
  m71_valueab(&host, chart, 0, 0, &back, s.temperature, &B, kAFromB, kEnglish, s.thickness, kPlate);
  std::printf("  A read back from B on the chart: %g\n", back);
}

}  // namespace

void demoExternalPressure() {
  calculate({"Q345R", 1000, 10, 3000, 150}, false);
  calculate({"S30408", 600, 4, 6000, 300}, false);
  // A yield-parameter chart: the curve is the material's room-temperature yield strength.
  calculate({"Q370R", 1000, 12, 3000, 100}, false);
  // Above the creep temperature of Q245R at this thickness the chart's upper end is lowered.
  calculate({"Q245R", 1000, 10, 3000, 450, "above the creep temperature of Q245R, 425 C at 10 mm"},
            false);
  calculate({"Q245R", 1000, 10, 3000, 450}, true);
  calculate({"Q345R", 1000, 10, 3000, 500,
             "above the creep temperature of Q345R and the end of its chart"},
            false);
  calculate({"ABC#", 800, 8, 2000, 100}, false);
  calculate({"XYZ", 800, 8, 2000, 100, "XYZ is in no chart table"}, false);
}
