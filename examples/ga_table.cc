// Writes the sample installation's geometry table ga.dat from its readable source: the rows of
// ga_table.txt (lines starting with '#' are comments), each a Do/de value and then factor A at
// the 34 L/Do values, become 24 rows of 34 little-endian 32-bit floats.
//
// Usage: ga_table SOURCE TARGET
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 24;
constexpr int kColumns = 34;

void putFloat(std::string& out, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE TARGET\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1]);
  std::string line;
  std::string bytes;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double diameterRatio;
    std::vector<float> values;
    double v;
    fields >> diameterRatio;
    while (fields >> v) values.push_back(static_cast<float>(v));
    if (!fields.eof() || values.size() != kColumns) {
      std::fprintf(stderr, "ga_table: row %d does not hold %d values\n", rows + 1, kColumns);
      return 1;
    }
    for (float value : values) putFloat(bytes, value);
    ++rows;
  }
  if (rows != kRows) {
    std::fprintf(stderr, "ga_table: %d rows, %d expected\n", rows, kRows);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    std::fprintf(stderr, "ga_table: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
