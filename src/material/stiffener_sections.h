// Stiffener section data by section name: optype1.dat (fixed 52-byte lines, one range of
// lines per section type) and optype2.dat (twelve words a section). The numbers of the found
// line go partly into the host's stiff object, partly into floats whose addresses it passes.
#ifndef VESDOC_MATERIAL_STIFFENER_SECTIONS_H_
#define VESDOC_MATERIAL_STIFFENER_SECTIONS_H_

#include <cstddef>
#include <string_view>

#include "vesdoc/vesdoc.h"

namespace vesdoc::material {

// optype1.dat: lines of 52 bytes (CR LF included), line n at byte n * 52.
inline constexpr std::size_t kSectionLineBytes = 52;
inline constexpr int kSectionTypeCount = 11;  // 11: the user's own section, no table
// The root, "/data/optype1.dat" and the terminator must fit this.
inline constexpr std::size_t kSectionPathBufferSize = 200;

// The lines of optype1.dat that belong to a section type, first and last included.
struct SectionLines {
  int first;
  int last;
};
// Types 1 to 10; false for any other type (11 included).
bool sectionLines(int sectionType, SectionLines* lines);

// A number word read by its leading decimal number (sign, digits, point and fraction,
// exponent); a word that does not begin with one gives 0.
float sectionNumber(std::string_view word);

// Reads the lines of sectionType's range in turn and writes each one's numbers (number 1 to
// self->sectionValue1, numbers 2 to 6 to *column2 ... *column6) until a line's name equals
// sectionName byte for byte; with no such line the last line's numbers stay. A type outside 1
// to 10, a missing file or a data-root path that does not fit writes nothing. A line that
// cannot be read whole (the file ends early) ends the search without being written.
void stiff1(stiff* self, int sectionType, const char* sectionName, float* column2, float* column3,
            float* column4, float* column5, float* column6);

// The same over the sections of optype2.dat: number 1 to self->sectionValue1, numbers 2 to 7
// to *column2 ... *column7 and numbers 8 to 11 to self->sectionValue8 ... sectionValue11.
void stiff2(stiff* self, const char* sectionName, float* column2, float* column3, float* column4,
            float* column5, float* column6, float* column7);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_STIFFENER_SECTIONS_H_
