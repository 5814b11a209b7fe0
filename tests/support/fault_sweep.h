// Fault sweeps: a call run once clean to learn which file operations it reaches, then once for
// every operation of every kind with that operation failing (or, on Linux, with the process
// ended there), each run starting from the same files. After each run every file of the
// installation must be byte for byte as before the call or as after the clean call, and a call
// that has a way of saying it failed must say so whenever a file is not as after.
//
// A road that replaces files one after another (a report converts a file, then swaps its
// companion's texts in) passes through whole states between them: the files as they stand after
// each rename of the clean call, its milestones. A file may also end as at a milestone, and a
// group of files that change together must end as at one milestone (before and after count as
// milestones).
//
// Rules that every road shares:
// - files that a road builds anew on every call (its "built" files: print lists, slot files,
//   built documents) may hold anything after a kill or a failure that the call reports; a call
//   that reports success must leave them, like every file, as after;
// - temporary files of the replacement (see platform::Replacement::IsTemporaryName) are strays
//   unless the process was killed or the failing operation was a removal;
// - a removal that the system refuses leaves that file: under a failing removal, a file that
//   the clean call removes may stay as it was, and the call may still report success.
// No GoogleTest in here: a sweep returns its problems as text.
#ifndef VESDOC_TESTS_SUPPORT_FAULT_SWEEP_H_
#define VESDOC_TESTS_SUPPORT_FAULT_SWEEP_H_

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_platform.h"
#include "support/installation.h"

namespace vesdoc::testing {

// Every file and folder below some folders, by native path; links are not followed.
struct FileTree {
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
};
FileTree takeFileTree(const std::vector<std::string>& roots);
// Makes the folders hold exactly tree: files and folders it lacks removed, the others written
// where their bytes differ.
void restoreFileTree(const FileTree& tree, const std::vector<std::string>& roots);

// What a call said about itself.
struct CallReport {
  // True when its result or its message boxes say it failed; empty for a call that has no way
  // of saying so (no result, no message).
  std::optional<bool> failed;
  std::string said;     // its result and messages, for the sweep's report
  std::string problem;  // what the call got wrong in saying it (a failure result without a word)
};

struct SweepRoad {
  SweepRoad(std::string name, std::function<CallReport()> call, std::vector<std::string> built = {},
            std::vector<std::string> together = {}, std::vector<std::string> killMayLeaveAfter = {})
      : name(std::move(name)),
        call(std::move(call)),
        built(std::move(built)),
        together(std::move(together)),
        killMayLeaveAfter(std::move(killMayLeaveAfter)) {}

  std::string name;
  // Runs the call; never uses GoogleTest (in the kill sweep it runs in a child process).
  std::function<CallReport()> call;
  // Files built anew on every call, by path below the installation root ("dot/print1.ctr"); a
  // name ending in '/' stands for every file below that folder.
  std::vector<std::string> built;
  // Files that change together, below the installation root: all as at one milestone.
  std::vector<std::string> together;
  // Of `together`, those that only a killed call may leave as after while another is not.
  std::vector<std::string> killMayLeaveAfter;
};

struct SweepResult {
  // The operations of each kind that the clean call reaches: the sweep's points.
  std::array<int, kFileOpKinds> reached{};
  int points = 0;
  // Files torn, mixed or left over; points never reached; a clean call that fails.
  std::vector<std::string> problems;
  // Success reported though a file is not as after, a failure result without its message.
  std::vector<std::string> reportProblems;
  // "open 3, read 2, ... (12 points)".
  std::string counts() const;
  // The counts and the problems of both kinds.
  std::string summary() const;
};

// Fails each operation the clean call reaches, one at a time. inst and fake are the test's;
// BIN is made current before every run.
SweepResult sweepFailures(const Installation& inst, FakePlatform& fake, const SweepRoad& road);

#ifndef _WIN32
// Ends the process at each operation the clean call reaches, one at a time, in a child process.
SweepResult sweepKills(const Installation& inst, FakePlatform& fake, const SweepRoad& road);
#endif

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_FAULT_SWEEP_H_
