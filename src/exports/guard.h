// The entry guard of every export: old hosts run with floating-point exceptions unmasked, and
// a host (or another DLL in it) may have lowered the x87 precision or changed the rounding,
// which would change the library's long double arithmetic and the runtime's log10 and pow. So
// the Windows build loads one fixed FPU state for the call and restores the host's on return;
// no C++ exception ever crosses into a host.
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
  // Every exception masked, 64-bit precision, rounding to nearest; SSE the same, no
  // flush-to-zero.
  static constexpr unsigned short kCallControlWord = 0x037F;
  static constexpr unsigned int kCallMxcsr = 0x1F80;

  FpuGuard() {
    __asm__ __volatile__("fnstcw %0" : "=m"(x87_));
    __asm__ __volatile__("fclex; fldcw %0" : : "m"(kCallControlWord));
    mxcsr_ = _mm_getcsr();
    _mm_setcsr(kCallMxcsr);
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
