// One entry of a chart table (Mat_B_1.txt to Mat_B_3.txt) or of the user chart table
// (UserMat_B.txt): white-space separated fields, read with the stream's own extraction.
#ifndef VESDOC_MATERIAL_CHART_TABLE_ENTRY_H_
#define VESDOC_MATERIAL_CHART_TABLE_ENTRY_H_

#include <istream>
#include <string>

namespace vesdoc::material {

struct ChartEntry {
  std::string name;
  std::string chartFile;
  std::string figureText;
  float lowTemp = 0;
  float highTemp = 0;
  float rangeCode = 0;
  int tableNo = 0;  // chart tables only
};

// A user chart table entry: name chartFile figureText lowTemp highTemp rangeCode. False at the
// end of the file or at an entry that cannot be read whole.
inline bool readUserEntry(std::istream& in, ChartEntry& e) {
  return static_cast<bool>(in >> e.name >> e.chartFile >> e.figureText >> e.lowTemp >> e.highTemp >>
                           e.rangeCode);
}

// A chart table entry: the fields of a user entry, then the table number.
inline bool readTableEntry(std::istream& in, ChartEntry& e) {
  return readUserEntry(in, e) && static_cast<bool>(in >> e.tableNo);
}

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_CHART_TABLE_ENTRY_H_
