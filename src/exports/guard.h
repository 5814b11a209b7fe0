// The entry guard of every export: old hosts run with floating-point exceptions unmasked, so
// the Windows build masks them for the call and restores the host's control word; no C++
// exception ever crosses into a host.
#ifndef VESDOC_EXPORTS_GUARD_H_
#define VESDOC_EXPORTS_GUARD_H_

#include <utility>

#if defined(_WIN32) && (defined(__i386__) || defined(__x86_64__))
#define VESDOC_GUARD_FPU 1
#include <xmmintrin.h>
#endif

namespace vesdoc::exports {

class FpuGuard {
 public:
#ifdef VESDOC_GUARD_FPU
  FpuGuard() {
    __asm__ __volatile__("fnstcw %0" : "=m"(x87_));
    unsigned short masked = x87_ | 0x3F;
    __asm__ __volatile__("fclex; fldcw %0" : : "m"(masked));
    mxcsr_ = _mm_getcsr();
    _mm_setcsr((mxcsr_ | 0x1F80) & ~0x3Fu);
  }
  ~FpuGuard() {
    _mm_setcsr(mxcsr_ & ~0x3Fu);
    __asm__ __volatile__("fclex; fldcw %0" : : "m"(x87_));
  }

 private:
  unsigned short x87_;
  unsigned int mxcsr_;
#else
  FpuGuard() = default;
#endif
};

// Runs body under the guard; an escaping exception gives fallback.
template <typename R, typename F>
R guarded(R fallback, F&& body) noexcept {
  [[maybe_unused]] FpuGuard fpu;
  try {
    return std::forward<F>(body)();
  } catch (...) {
    return fallback;
  }
}

template <typename F>
void guardedVoid(F&& body) noexcept {
  [[maybe_unused]] FpuGuard fpu;
  try {
    std::forward<F>(body)();
  } catch (...) {
  }
}

}  // namespace vesdoc::exports

#endif  // VESDOC_EXPORTS_GUARD_H_
