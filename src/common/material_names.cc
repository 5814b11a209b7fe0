/*
 * Strips product standards, condition suffixes and the "#" mark from material names. tubeBaseName
 * and checkChinese each return a static buffer that their next call overwrites; workingName copies
 * tubeBaseName's result at once.
 */
#include "common/material_names.h"

#include <string_view>

#include "common/code_page.h"

namespace vesdoc::common {
namespace {

char g_tubeNameBuffer[kTubeNameBytes];
char g_checkChineseBuffer[kCheckChineseBufferSize];

// The bytes that 正火 or 热轧 with its brackets takes at the end of a name.
constexpr std::size_t kConditionSuffixBytes = 6;

}  // namespace

const char* tubeBaseName(const char* name) {
  static const struct {
    const char* standard;
    bool welded;
  } kStandards[] = {{"(GB14976)", false}, {"(GB13296)", false}, {"(GB21833)", false},
                    {"(GB12771)", true},  {"(GB24593)", true},  {"(GB21832)", true}};
  std::string result = name != nullptr ? name : "";
  for (const auto& s : kStandards) {
    const std::size_t at = result.find(s.standard);
    if (at == std::string::npos) continue;
    // Everything from the standard on goes: "X(GB12771)" becomes "X" plus kWeldedSuffix,
    // "X(GB14976)" just "X".
    result.erase(at);
    if (s.welded) result += kWeldedSuffix;
    break;
  }
  copyCutBytes(g_tubeNameBuffer, sizeof g_tubeNameBuffer, result);
  return g_tubeNameBuffer;
}

std::string workingName(short propertyType, const std::string& name) {
  std::string w = name;
  if (propertyType == 2 || propertyType == 12) w = tubeBaseName(name.c_str());
  // This rule and the "#" one start again from name, not from w, so the last that matches wins and
  // discards the tube result.
  if (name.find(kNormalized) != std::string::npos || name.find(kHotRolled) != std::string::npos) {
    // Without the size test, a 4-byte name would wrap 4 - 6 to a huge count and be kept whole.
    w = name.substr(0,
                    name.size() >= kConditionSuffixBytes ? name.size() - kConditionSuffixBytes : 0);
  }
  if (name.find('#') != std::string::npos) w = name.substr(0, name.size() - 1);
  return upperAscii(w);
}

const char* checkChinese(const char* name) {
  std::string_view n = name != nullptr ? name : "";
  std::size_t cut = std::string_view::npos;
  for (const char* suffix : {kNormalizedSuffix, kHotRolledSuffix, kThinPlateSuffix, kWelded}) {
    // The first suffix found in list order decides, even when another stands earlier in the name.
    cut = n.find(suffix);
    if (cut != std::string_view::npos) break;
  }
  if (cut != std::string_view::npos) n = n.substr(0, cut);
  copyCutCharacters(g_checkChineseBuffer, sizeof g_checkChineseBuffer, n);
  return g_checkChineseBuffer;
}

}  // namespace vesdoc::common
