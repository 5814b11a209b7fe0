#include "material/stiffener_sections.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <locale>
#include <sstream>
#include <string>

#include "common/file_names.h"
#include "common/profile.h"
#include "platform/text_file.h"

namespace vesdoc::material {
namespace {

constexpr SectionLines kTypeLines[] = {
    {0, 25},  {26, 38},  {39, 52},   {53, 66},   {67, 79},
    {80, 92}, {93, 104}, {105, 113}, {114, 134}, {135, 155},
};

constexpr int kTable1Numbers = 6;
constexpr int kTable2Numbers = 11;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a name and count numbers; false when the entry cannot be read whole.
bool readEntry(std::istream& in, std::string* name, float* numbers, int count) {
  if (!(in >> *name)) return false;
  std::string word;
  for (int i = 0; i < count; ++i) {
    // Leaving here can mean that numbers is partly filled, so the callers copy from it only after
    // true.
    if (!(in >> word)) return false;
    numbers[i] = sectionNumber(word);
  }
  return true;
}

}  // namespace

bool sectionLines(int sectionType, SectionLines* lines) {
  if (sectionType < 1 || sectionType >= kSectionTypeCount) return false;
  *lines = kTypeLines[sectionType - 1];
  return true;
}

// Finds the longest leading number by hand and converts just that part: "12.5mm" gives 12.5,
// "12,5" gives 12 and "3e+" gives 3.
float sectionNumber(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < word.size() && isDigit(word[i])) ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && isDigit(word[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0f;
  // An exponent counts only when it has digits of its own.
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < word.size() && (word[j] == '+' || word[j] == '-')) ++j;
    if (j < word.size() && isDigit(word[j])) {
      while (j < word.size() && isDigit(word[j])) ++j;
      i = j;
    }
  }
  // Converted in the classic locale, whatever the host has set.
  std::istringstream number{std::string(word.substr(0, i))};
  number.imbue(std::locale::classic());
  double value = 0.0;
  number >> value;
  return static_cast<float>(value);
}

void stiff1(stiff* self, int sectionType, const char* sectionName, float* column2, float* column3,
            float* column4, float* column5, float* column6) {
  SectionLines lines;
  if (!sectionLines(sectionType, &lines)) return;
  std::string path = common::profileRoot(common::kDataRootKey, kSectionPathBufferSize) +
                     common::kSectionTable1Tail;
  if (path.size() >= kSectionPathBufferSize) return;

  platform::FilePtr file = platform::OpenBinary(path.c_str(), platform::OpenMode::kRead);
  if (!file) return;
  if (!file->Seek(static_cast<std::uint64_t>(lines.first) * kSectionLineBytes)) return;
  platform::TextBuf buf;
  buf.attach(std::move(file));
  std::istream in(&buf);
  float* columns[] = {column2, column3, column4, column5, column6};
  std::string name;
  float numbers[kTable1Numbers];
  for (int line = lines.first; line <= lines.last; ++line) {
    if (!readEntry(in, &name, numbers, kTable1Numbers)) break;
    self->sectionValue1 = numbers[0];
    std::size_t k = 1;
    for (float* out : columns) *out = numbers[k++];
    if (name == sectionName) break;
  }
}

void stiff2(stiff* self, const char* sectionName, float* column2, float* column3, float* column4,
            float* column5, float* column6, float* column7) {
  platform::TextInput in(common::kSectionTable2);

  if (!in.is_open()) return;
  float* columns[] = {column2, column3, column4, column5, column6, column7};
  float* members[] = {&self->sectionValue8, &self->sectionValue9, &self->sectionValue10,
                      &self->sectionValue11};
  std::string name;
  float numbers[kTable2Numbers];
  while (readEntry(in, &name, numbers, kTable2Numbers)) {
    self->sectionValue1 = numbers[0];
    std::size_t k = 1;
    for (float* out : columns) *out = numbers[k++];
    for (float* out : members) *out = numbers[k++];
    if (name == sectionName) break;
  }
}

}  // namespace vesdoc::material
