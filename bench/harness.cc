/*
 * Times pairs of calls against each other and prints how many times longer the measured side takes
 * than its reference. The clocks and the memory reading come in a Windows and a POSIX form behind
 * the same functions, so the code below them is common to both builds. For each case, run first
 * finds how many calls fill the minimum time on each side, then times both sides in every
 * repetition and reduces the figures to medians. A call that reports failure ends its case and
 * turns the exit status to 1, while later cases still run.
 */
#include "harness.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <time.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vesdoc::bench {

#ifdef _WIN32
double cpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  auto seconds = [](const FILETIME& t) {
    // A FILETIME counts units of 100 ns in two 32-bit halves: the high half weighs 2^32 and 1e-7
    // turns the sum into seconds, so a low half of 10,000,000 alone gives 1 s.
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) * 1e-7;
  };
  // Kernel time is added because file calls spend much of their work there.
  return seconds(kernel) + seconds(user);
}
double wallSeconds() {
  // The counter's frequency is fixed while the system runs, so it is queried once, on the first
  // call.
  static const double tick = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return 1.0 / static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * tick;
}
std::size_t peakMemoryKiB() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.PeakWorkingSetSize / 1024;
}
bool underWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  // Wine's ntdll exports this name and the one in Windows does not.
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
#else
namespace {
double clockSeconds(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace
double cpuSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
double wallSeconds() { return clockSeconds(CLOCK_MONOTONIC); }
std::size_t peakMemoryKiB() {
  struct rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  // Linux gives ru_maxrss in kilobytes, so it is returned without scaling.
  return static_cast<std::size_t>(usage.ru_maxrss);
}
bool underWine() { return false; }
#endif

namespace {

struct Options {
  int reps = 9;
  double minTime = 0.05;
  std::string filter;
  std::string skip;
  bool list = false;
};

Options parse(int argc, char** argv) {
  Options o;
  // Set before the arguments are read, so that an explicit --min-time still wins.
  if (underWine()) o.minTime = 0.2;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&a](const char* name) -> const char* {
      const std::size_t n = std::strlen(name);
      // The result points into a, past the prefix, and is valid only within this pass of the loop;
      // filter and skip copy it.
      return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
    };
    if (const char* v = value("--reps=")) {
      // atoi gives 0 for text that is no number, which becomes 1 here; run relies on at least one
      // repetition for its medians.
      o.reps = std::max(1, std::atoi(v));
    } else if (const char* v = value("--min-time=")) {
      o.minTime = std::atof(v);
    } else if (const char* v = value("--filter=")) {
      o.filter = v;
    } else if (const char* v = value("--skip=")) {
      o.skip = v;
    } else if (a == "--list") {
      o.list = true;
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
    }
  }
  return o;
}

struct Times {
  double cpu = 0;
  double wall = 0;
};

// n calls of side, per call; a reset stays outside the clocks.
bool timeSide(const Side& side, long n, Times* perCall) {
  Times total;
  // With a reset the clocks are read around each single call, so their own cost and coarseness
  // weigh on every call; without one they are read once around the whole batch.
  if (side.reset) {
    for (long i = 0; i < n; ++i) {
      side.reset();
      const double c0 = cpuSeconds(), w0 = wallSeconds();
      const bool ok = side.call();
      total.cpu += cpuSeconds() - c0;
      total.wall += wallSeconds() - w0;
      if (!ok) return false;
    }
  } else {
    const double c0 = cpuSeconds(), w0 = wallSeconds();
    for (long i = 0; i < n; ++i) {
      if (!side.call()) return false;
    }
    total.cpu = cpuSeconds() - c0;
    total.wall = wallSeconds() - w0;
  }
  perCall->cpu = total.cpu / static_cast<double>(n);
  perCall->wall = total.wall / static_cast<double>(n);
  return true;
}

// Calls per repetition so that one repetition of the side lasts about minTime.
long callsFor(const Side& side, double minTime, bool* ok) {
  long n = 1;
  for (;;) {
    Times t;
    if (!timeSide(side, n, &t)) {
      *ok = false;
      return 1;
    }
    const double total = t.wall * static_cast<double>(n);
    if (total >= minTime || n >= (1L << 24)) return n;
    // Scales n by the time still lacking plus a fifth: one call of 1 ms against 0.05 s gives about
    // 60. The n + 1 guarantees progress, and a clock that read nothing makes n ten times larger
    // instead of dividing by zero.
    n = total <= 0 ? n * 10 : std::max(n + 1, static_cast<long>(n * minTime / total * 1.2));
  }
}

// Takes a copy because it sorts, and needs at least one value. For 3, 1, 2 it gives 2; for 4, 1,
// 2, 3 the mean of the middle two, 2.5.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string microseconds(double seconds) {
  char buf[32];
  const double us = seconds * 1e6;
  std::snprintf(buf, sizeof buf, us >= 1e5 ? "%.0f" : us >= 100 ? "%.1f" : "%.2f", us);
  return buf;
}

}  // namespace

int run(int argc, char** argv, const std::vector<Case>& cases) {
  const Options o = parse(argc, argv);
  if (o.list) {
    for (const Case& c : cases) std::printf("%s\t%s\n", c.road.c_str(), c.workload.c_str());
    return 0;
  }
  std::printf("%d interleaved repetitions, at least %.2f s a side each%s\n", o.reps, o.minTime,
              underWine() ? " (under Wine: judge by wall time)" : "");
  std::printf("%-14s %-40s %12s %12s %7s %7s %5s %9s  %s\n", "road", "workload", "measured us",
              "versus us", "CPU", "wall", "goal", "peak KiB", "versus");
  std::fflush(stdout);
  int status = 0;
  // text: alternatives separated by '|'.
  auto holds = [](const Case& c, const std::string& text) {
    // For "chart|m61" the pieces are "chart" and "m61", then from is 10, past the size of 9, and
    // the loop ends. Empty pieces are passed over, since find would match them everywhere.
    for (std::size_t from = 0; from <= text.size();) {
      std::size_t to = text.find('|', from);
      if (to == std::string::npos) to = text.size();
      const std::string one = text.substr(from, to - from);
      if (!one.empty() &&
          (c.road.find(one) != std::string::npos || c.workload.find(one) != std::string::npos)) {
        return true;
      }
      from = to + 1;
    }
    return false;
  };
  for (const Case& c : cases) {
    if (!o.filter.empty() && !holds(c, o.filter)) continue;
    if (!o.skip.empty() && holds(c, o.skip)) continue;
    // A case can lower the number of repetitions but not raise it above the option.
    const int reps = c.reps > 0 ? std::min(c.reps, o.reps) : o.reps;
    bool ok = true;
    const long nMeasured = callsFor(c.measured, o.minTime, &ok);
    const long nReference = ok ? callsFor(c.reference, o.minTime, &ok) : 1;
    std::vector<double> cpuRatio, wallRatio, measuredCpu, referenceCpu, measuredWall, referenceWall;
    for (int r = 0; r < reps && ok; ++r) {
      Times m, ref;
      if (r % 2 == 0) {
        ok = timeSide(c.measured, nMeasured, &m) && timeSide(c.reference, nReference, &ref);
      } else {
        ok = timeSide(c.reference, nReference, &ref) && timeSide(c.measured, nMeasured, &m);
      }
      if (!ok) break;
      // A CPU clock coarser than the call (Wine) can read 0: that repetition has no CPU ratio.
      if (ref.cpu > 0 && m.cpu > 0) cpuRatio.push_back(m.cpu / ref.cpu);
      if (ref.wall > 0) wallRatio.push_back(m.wall / ref.wall);
      measuredCpu.push_back(m.cpu);
      referenceCpu.push_back(ref.cpu);
      measuredWall.push_back(m.wall);
      referenceWall.push_back(ref.wall);
    }
    if (!ok) {
      std::printf("%-14s %-40s FAILED: a call reported failure\n", c.road.c_str(),
                  c.workload.c_str());
      status = 1;
      continue;
    }
    // Without a usable ratio the result is NaN, which compares false with the goal, so the row
    // gets no over-the-goal mark.
    const double cpu = cpuRatio.empty() ? NAN : median(cpuRatio);
    const double wall = wallRatio.empty() ? NAN : median(wallRatio);
    const bool wine = underWine();
    const double mTime = wine ? median(measuredWall) : median(measuredCpu);
    const double rTime = wine ? median(referenceWall) : median(referenceCpu);
    // The peak belongs to the whole process and never falls, so a row also carries the peaks of
    // the cases run before it.
    const std::size_t peak = peakMemoryKiB();
    const double judged = wine ? wall : cpu;
    std::printf("%-14s %-40s %12s %12s %7.2f %7.2f %5.1f %9zu  %s%s\n", c.road.c_str(),
                c.workload.c_str(), microseconds(mTime).c_str(), microseconds(rTime).c_str(), cpu,
                wall, c.goal, peak, c.versus.c_str(), judged > c.goal ? "  (over the goal)" : "");
    std::printf("@result\t%s\t%s\t%.3f\t%.3f\t%.2f\t%.3f\t%.3f\t%zu\n", c.road.c_str(),
                c.workload.c_str(), cpu, wall, c.goal, mTime * 1e6, rTime * 1e6, peak);
    std::fflush(stdout);
  }
  return status;
}

}  // namespace vesdoc::bench
