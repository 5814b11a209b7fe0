/*
 * Sorts charts into families by searching the path text for fixed name fragments; no chart is
 * opened and no state is kept. The nickel, yield and across-curve tests share one search over a
 * name table, while the copper test looks for a single word. The tests are independent, so one
 * path can pass several of them.
 */
#include "material/chart_family.h"

#include <cstring>

#include "material/texts.h"

namespace vesdoc::material {
namespace {

// A short name also matches inside a longer one: "TA1" is found in a path with "TA10". N comes
// from the array, so a table can grow without a count to update.
template <std::size_t N>
bool containsAny(const char* path, const char* const (&names)[N]) {
  for (const char* name : names) {
    if (std::strstr(path, name) != nullptr) return true;
  }
  return false;
}

constexpr const char* kNickelAlloyNames[] = {
    "ns334", "nw6002", "nw6007", "ns335",  "ns312", "ns336", "nw6985-240", "nw6985-205", "ns111",
    "ns143", "n06200", "n10003", "n06230", "ns112", "ns322", "nw2201",     "ncu30"};

// "Q370R" without a suffix is not listed here but is in the across-curve table, so that name alone
// passes that test and not this one.
constexpr const char* kYieldParameterNames[] = {"Q370R-1", "Q370R-2", "Q370R-3", "Q370R-4",
                                                "Q370R-5", "Q370R-6", "06Ni9DR"};

// The charts whose B between curves comes from the two bracketing curves. "16mnr" is kept
// apart: it counts only inside its temperature window.
constexpr const char* kAcrossCurveNames[] = {"ns142",     "ns321",   "N6",      text::kFigure5_18,
                                             "TA0",       "TA1",     "TA2",     "TA3",
                                             "TA9",       "TA10",    "TA1G",    "TA2G",
                                             "TA3G",      "TA8",     "TA8-1",   "TA9-1",
                                             "H68",       "QAl9-4",  "T2",      "BFe10-1-1",
                                             "BFe30-1-1", "5454",    "3004",    "5083",
                                             "5086",      "5A03",    "5A05",    "1A85",
                                             "5A02",      "6A02",    "6061",    "_B",
                                             "S21953",    "Q370R",   "Q370R-1", "Q370R-2",
                                             "Q370R-3",   "Q370R-4", "Q370R-5", "Q370R-6",
                                             "06Ni9DR",   "S30859",  "S27603"};
constexpr const char kWindowedName[] = "16mnr";
constexpr float kWindowLow = 20.0f;    // excluded
constexpr float kWindowHigh = 300.0f;  // excluded
constexpr const char kFactorAOnlyName[] = "4tiao";

}  // namespace

bool isNickelAlloyChart(const char* path) { return containsAny(path, kNickelAlloyNames); }

bool isCopperChart(const char* path) { return std::strstr(path, "copper") != nullptr; }

bool isYieldParameterChart(const char* path) { return containsAny(path, kYieldParameterNames); }

bool isAcrossCurveChart(const char* path, float curveValue, bool forFactorA) {
  // Outside the window, or for a NaN, the path still goes on to the other names.
  if (std::strstr(path, kWindowedName) != nullptr && curveValue > kWindowLow &&
      curveValue < kWindowHigh) {
    return true;
  }
  if (containsAny(path, kAcrossCurveNames)) return true;
  return forFactorA && std::strstr(path, kFactorAOnlyName) != nullptr;
}

}  // namespace vesdoc::material
