// The choice of a material's external-pressure chart: which chart file applies to the material
// at its design temperature, looked up in the chart table that the host selects and then in the
// user chart table. The result is kept in static buffers until the next choice.
//
// Tables, fields separated by white space, one entry a line, read until the first entry that
// cannot be read whole (a missing table reads as one without entries):
//   <NewPath>\data\Mat_B_<t>.txt       name chartFile figureText lowTemp highTemp rangeCode tableNo
//   <NewServerPath>\data\user\UserMat_B.txt   name chartFile figureText lowTemp highTemp rangeCode
//   <NewServerPath>\data\CreepTemperature.txt name tableNo lowThickness highThickness creepTemp
#ifndef VESDOC_MATERIAL_CHART_CHOICE_H_
#define VESDOC_MATERIAL_CHART_CHOICE_H_

#include <cstddef>

struct m71;

namespace vesdoc::material {

// The chart path of the last choice (at most kChartPathBytes - 1 bytes), "" for none.
inline constexpr std::size_t kChartPathBytes = 200;
// The material name of the last choice, cut to kSavedNameBytes - 1 bytes.
inline constexpr std::size_t kSavedNameBytes = 20;
// The hosts' caption buffers; a caption is cut to fit them, never in a double-byte character.
inline constexpr std::size_t kCaptionBytes = 20;

// Range codes of the chart tables.
inline constexpr float kMiddleRange = 0.0f;
inline constexpr float kLowestRange = 1.0f;   // also serves temperatures below it
inline constexpr float kHighestRange = 2.0f;  // a temperature above it is exceeded
inline constexpr float kOnlyRange = 3.0f;     // both

char* chartPathBuffer();
const char* savedMaterialName();
// 1 when the last choice ended because the design temperature lies above the material's
// highest range, else 0.
short temperatureExceeded();

// The choice itself: returns chartPathBuffer(), "" when there is no chart, and copies the
// caption ("(查图" and the chosen entry's figure text) to captionA when captionSelect > 2, else
// to captionB. For chart table 2 the tube base name is written over materialName (never past
// its terminator). A chart path that would not fit kChartPathBytes gives no chart: a cut path
// would name another file. Sets temperatureExceeded() when it ends with the exceeded rule and
// leaves it alone otherwise. matChartForColumn applies no creep-temperature cap.
char* matChart(char* materialName, char* captionA, char* captionB, short captionSelect,
               float designTemperature, int chartTable, float thickness, int noCreepCap);
char* matChartForColumn(char* materialName, char* captionA, char* captionB, short captionSelect,
                        float designTemperature, int chartTable);

// The creep temperature of a material in a chart table at a thickness (both bounds of an entry
// included), 0 when the creep-temperature table has no entry for it (no cap).
float creepTemperature(const char* materialName, int chartTable, float thickness);

// The member functions m71::mat and m71::matForColumn, with the host's object first. Both empty
// captionA and captionB, run the choice with the object's design temperature and chart table
// (mat also with its thickness and noCreepCap), empty the chart message file and write one
// reason line there when there is no chart (the file replaced whole; a failure leaves it as it
// was), give the caller's name back in materialName, keep it as savedMaterialName() and return
// chartPathBuffer(). reserved is not read.
char* mat(m71& self, char* materialName, char* reserved, short captionSelect, short language,
          char* captionA, char* captionB);
char* matForColumn(m71& self, char* materialName, char* reserved, short captionSelect,
                   short language, char* captionA, char* captionB);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_CHART_CHOICE_H_
