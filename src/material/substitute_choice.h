// The substitute-material choice for a shell material without an external-pressure chart.
#ifndef VESDOC_MATERIAL_SUBSTITUTE_CHOICE_H_
#define VESDOC_MATERIAL_SUBSTITUTE_CHOICE_H_

#include <cstddef>

namespace vesdoc::material {

inline constexpr std::size_t kSubstituteBytes = 20;  // the caller's room, terminator included
inline constexpr std::size_t kServerPathBufferSize = 200;

inline constexpr char kNoFigure[] = "xxx";

// When materialName is neither a word of ../data/abvalue.dat nor (as name + "#") a user chart
// table entry with a figure, asks the user for a substitute in the modal dialog and writes the
// choice to substitute (at most 19 bytes and the terminator). substitute is left alone when the
// material has a chart, and when the dialog ended without a choice (empty list, or nobody to
// answer it). owner is the host's form object; the dialog is owned by the active window.
void GetSubMat(void* owner, const char* materialName, char* substitute);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_SUBSTITUTE_CHOICE_H_
