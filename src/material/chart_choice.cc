#include "material/chart_choice.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/material_names.h"
#include "common/profile.h"
#include "material/chart_table_entry.h"
#include "material/exceed_line.h"
#include "material/texts.h"
#include "platform/platform.h"
#include "platform/replacement.h"
#include "platform/text_file.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::material {
namespace {

// Room for the profile values: 199 bytes, 499 where the creep-temperature table is read.
constexpr std::size_t kRootBytes = 200;
constexpr std::size_t kCreepRootBytes = 500;
constexpr int kTubeTable = 2;
constexpr int kFirstTable = 1;
constexpr int kLastTable = 3;
// A user chart file lies under the data root; so does its user chart table.
constexpr char kUserChartMark[] = "_B";
constexpr char kUserMark = '#';

char g_chartPath[kChartPathBytes];
char g_savedName[kSavedNameBytes];
short g_temperatureExceeded = 0;

bool containsUserChartMark(const std::string& chartFile) {
  return chartFile.find(kUserChartMark) != std::string::npos;
}

bool lowestRange(float code) { return code == kLowestRange || code == kOnlyRange; }
bool highestRange(float code) { return code == kHighestRange || code == kOnlyRange; }

enum class Outcome { kUndecided, kTaken, kExceeded };

// What the choice found: the entry taken, with the root and folder of its chart file.
struct Choice {
  Outcome outcome = Outcome::kUndecided;
  std::string root;
  std::string folder;
  std::string chartFile;
  std::string figureText;
};

void take(Choice& choice, const ChartEntry& e, std::string root, const char* folder) {
  choice.outcome = Outcome::kTaken;
  choice.root = std::move(root);
  choice.folder = folder;
  choice.chartFile = e.chartFile;
  choice.figureText = e.figureText;
}

// The entries of the chart table t, in file order; lowTemp < T <= highTemp serves a range.
Choice standardPass(const std::string& installRoot, const char* name, float temperature, int table,
                    float creep) {
  Choice choice;
  if (table < kFirstTable || table > kLastTable) return choice;
  const std::string path = installRoot + common::kChartTablePrefixTail + std::to_string(table) +
                           common::kChartTableSuffix;
  platform::TextInput in(path.c_str());
  ChartEntry e;
  while (readTableEntry(in, e)) {
    if (creep > 0 && e.highTemp > creep) e.highTemp = creep;
    if (e.name != name || e.tableNo != table) continue;
    if (e.highTemp == 0 || (e.lowTemp < temperature && temperature <= e.highTemp)) {
      take(choice, e, installRoot, common::kChartFolder);
      return choice;
    }
    if (temperature <= e.lowTemp && lowestRange(e.rangeCode)) {
      take(choice, e, installRoot, common::kChartFolder);
      return choice;
    }
    if (temperature > e.highTemp && highestRange(e.rangeCode)) {
      choice.outcome = Outcome::kExceeded;
      return choice;
    }
  }
  return choice;
}

// The user chart table: its names lack the final '#' of the user library's names, and its
// range codes are derived from the envelope of the material's entries (both ends included).
Choice userPass(const std::string& installRoot, const char* name, float temperature) {
  Choice choice;
  const std::string dataRoot = common::profileRoot(common::kDataRootKey, kRootBytes);
  const std::string path = dataRoot + common::kUserChartTableTail;
  if (!platform::Current()->Exists(path.c_str(), platform::FileKind::kRegular)) return choice;
  std::vector<ChartEntry> entries;
  {
    platform::TextInput in(path.c_str());
    ChartEntry e;
    while (readUserEntry(in, e)) {
      if (e.name + kUserMark == name) entries.push_back(e);
    }
  }
  // Both start at 0: a material whose ranges all lie above 0 has no lowest range here.
  float top = 0;
  float bottom = 0;
  for (const ChartEntry& e : entries) {
    top = std::max(top, e.highTemp);
    bottom = std::min(bottom, e.lowTemp);
  }
  for (const ChartEntry& e : entries) {
    bool taken = e.highTemp == 0 || (e.lowTemp <= temperature && temperature <= e.highTemp);
    if (!taken) {
      const bool isTop = e.highTemp == top;
      const bool isBottom = e.lowTemp == bottom;
      const float code = isTop && isBottom ? kOnlyRange
                         : isTop           ? kHighestRange
                         : isBottom        ? kLowestRange
                                           : kMiddleRange;
      if (temperature < e.lowTemp && lowestRange(code)) {
        taken = true;
      } else if (temperature > e.highTemp && highestRange(code)) {
        choice.outcome = Outcome::kExceeded;
        return choice;
      }
    }
    if (taken) {
      if (containsUserChartMark(e.chartFile)) {
        take(choice, e, dataRoot, common::kUserChartFolder);
      } else {
        take(choice, e, installRoot, common::kChartFolder);
      }
      return choice;
    }
  }
  return choice;
}

// Writes the tube base name over the caller's name, never past the caller's terminator.
void writeTubeBaseName(char* materialName) {
  const std::string base = common::tubeBaseName(materialName);
  const std::size_t room = std::strlen(materialName);
  const std::size_t n = std::min(room, base.size());
  std::memcpy(materialName, base.data(), n);
  materialName[n] = '\0';
}

char* choose(char* materialName, char* captionA, char* captionB, short captionSelect,
             float temperature, int table, float creep) {
  g_chartPath[0] = '\0';
  std::string caption = text::kChartCaption;
  const std::string installRoot = common::profileRoot(common::kInstallRootKey, kRootBytes);
  if (table == kTubeTable) writeTubeBaseName(materialName);

  Choice choice = standardPass(installRoot, materialName, temperature, table, creep);
  if (choice.outcome == Outcome::kUndecided) {
    choice = userPass(installRoot, materialName, temperature);
  }

  if (choice.outcome == Outcome::kExceeded) g_temperatureExceeded = 1;
  if (choice.outcome == Outcome::kTaken) {
    const std::string path = choice.root + "\\" + choice.folder + choice.chartFile;
    if (path.size() < kChartPathBytes) {
      std::memcpy(g_chartPath, path.c_str(), path.size() + 1);
      caption += choice.figureText;
    }
  }
  common::copyCutCharacters(captionSelect > 2 ? captionA : captionB, kCaptionBytes, caption);
  return g_chartPath;
}

void writeReasonLine(std::ostream& out, const char* name, short language) {
  if (language == 1) {
    if (g_temperatureExceeded == 1) {
      out << name << text::kChartTemperatureExceedEnglish << '\n';
    } else {
      out << text::kNoChartEnglishOpening << name << text::kNoChartEnglishClosing << '\n';
    }
  } else if (g_temperatureExceeded == 1) {
    out << name << text::kChartTemperatureExceed << '\n';
  } else {
    out << text::kNoChartOpening << name << text::kNoChartClosing << '\n';
  }
}

template <typename Run>
char* chooseForHost(char* materialName, short language, char* captionA, char* captionB, Run&& run) {
  // Kept whole, so that the caller's name comes back unchanged whatever its length.
  const std::string passed = materialName;
  captionA[0] = '\0';
  captionB[0] = '\0';
  g_temperatureExceeded = 0;
  run();
  // The host reads the file after the call: it is replaced whole, never left half written.
  platform::Replacement out(common::kChartMessageFile);
  if (g_chartPath[0] == '\0' && out.is_open()) writeReasonLine(out.out(), materialName, language);
  // Written back only where the choice changed it: a caller's unchanged name may be read-only.
  if (passed != materialName) std::memcpy(materialName, passed.c_str(), passed.size() + 1);
  common::copyCutCharacters(g_savedName, kSavedNameBytes, passed);
  out.commit();
  return g_chartPath;
}

}  // namespace

char* chartPathBuffer() { return g_chartPath; }
const char* savedMaterialName() { return g_savedName; }
short temperatureExceeded() { return g_temperatureExceeded; }

float creepTemperature(const char* materialName, int chartTable, float thickness) {
  const std::string dataRoot = common::profileRoot(common::kDataRootKey, kCreepRootBytes);
  platform::TextInput in((dataRoot + common::kCreepTemperatureTail).c_str());

  std::string name;
  int table = 0;
  float low = 0;
  float high = 0;
  float creep = 0;
  while (in >> name >> table >> low >> high >> creep) {
    if (name == materialName && table == chartTable && low <= thickness && thickness <= high) {
      return creep;
    }
  }
  return 0;
}

char* matChart(char* materialName, char* captionA, char* captionB, short captionSelect,
               float designTemperature, int chartTable, float thickness, int noCreepCap) {
  // The cap is looked up under the name as the caller passed it, before any tube base name.
  const float creep = noCreepCap != 0 ? 0 : creepTemperature(materialName, chartTable, thickness);
  return choose(materialName, captionA, captionB, captionSelect, designTemperature, chartTable,
                creep);
}

char* matChartForColumn(char* materialName, char* captionA, char* captionB, short captionSelect,
                        float designTemperature, int chartTable) {
  return choose(materialName, captionA, captionB, captionSelect, designTemperature, chartTable, 0);
}

char* mat(m71& self, char* materialName, char* /*reserved*/, short captionSelect, short language,
          char* captionA, char* captionB) {
  return chooseForHost(materialName, language, captionA, captionB, [&] {
    matChart(materialName, captionA, captionB, captionSelect, self.designTemperature,
             self.chartTable, self.thickness, self.noCreepCap);
  });
}

char* matForColumn(m71& self, char* materialName, char* /*reserved*/, short captionSelect,
                   short language, char* captionA, char* captionB) {
  return chooseForHost(materialName, language, captionA, captionB, [&] {
    matChartForColumn(materialName, captionA, captionB, captionSelect, self.designTemperature,
                      self.chartTable);
  });
}

}  // namespace vesdoc::material
