// The first occurrence of a byte in a block, for the scans over whole files (template markers,
// line ends). Ours rather than memchr: the system msvcrt's memchr that the DLL gets goes byte
// by byte, ten times slower than glibc's; SSE2 is in every build (the DLL asks for it).
#ifndef VESDOC_PLATFORM_FIND_BYTE_H_
#define VESDOC_PLATFORM_FIND_BYTE_H_

#include <cstddef>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vesdoc::platform {

// The first c in [p, end), or nullptr.
inline const char* findByte(const char* p, const char* end, char c) {
#ifdef __SSE2__
  const __m128i needle = _mm_set1_epi8(c);
  constexpr std::ptrdiff_t kStep = 16;
  auto hitsAt = [needle](const char* q) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, needle)));
  };
  // Four vectors a step with one test for all of them: the scans run over whole blocks, where
  // the byte is rare.
  while (end - p >= 4 * kStep) {
    const auto* v = reinterpret_cast<const __m128i*>(p);
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(v), needle),
                                                  _mm_cmpeq_epi8(_mm_loadu_si128(v + 1), needle)),
                                     _mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(v + 2), needle),
                                                  _mm_cmpeq_epi8(_mm_loadu_si128(v + 3), needle)));
    if (_mm_movemask_epi8(any) != 0) break;
    p += 4 * kStep;
  }
  while (end - p >= kStep) {
    const unsigned hits = hitsAt(p);
    if (hits != 0) return p + __builtin_ctz(hits);
    p += kStep;
  }
#endif
  for (; p < end; ++p) {
    if (*p == c) return p;
  }
  return nullptr;
}

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_FIND_BYTE_H_
