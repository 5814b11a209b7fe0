/*
 * Runs a call once cleanly to count its file operations, then once more for each of them with that
 * operation failing or the process ending there, and judges the files left behind. The clean run
 * also pictures the files before the call, after each successful rename and at the end; these
 * milestones are the states a fault may leave. Every run starts from the restored first picture
 * with cleared records, so the operation numbers match those of the clean run. Problems gather in
 * one SweepResult, those of the files apart from those of what the call reported.
 */
#include "support/fault_sweep.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/replacement.h"

namespace vesdoc::testing {
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void spit(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Forward slashes on every system, so that these roots can be compared as prefixes with the paths
// takeFileTree records.
std::string generic(const std::string& native) { return fs::path(native).generic_string(); }

// The folders a sweep pictures: the test's base folder and, where it lies elsewhere (Windows),
// the installation root.
std::vector<std::string> sweptRoots(const Installation& inst) {
  const std::string base = generic(inst.base());
  const std::string root = generic(inst.path(""));
  std::vector<std::string> roots{base};
  // The slash keeps a sibling from passing as a subfolder: with base "/t/a", a root "/t/ab" lies
  // elsewhere and is pictured separately.
  if (root.compare(0, base.size() + 1, base + "/") != 0) roots.push_back(root);
  return roots;
}

// Clears the plan, the counters and what the fake recorded. Scripts and queued answers are not put
// back: a dialog script that one run has used up is gone for the next unless the call queues it
// itself.
void resetRecords(FakePlatform& fake) {
  fake.faults = {};
  fake.fileOps = {};
  fake.faultsHit = 0;
  fake.messages.clear();
  fake.exits.clear();
  fake.sleeps.clear();
  fake.programStarts.clear();
  fake.shellStarts.clear();
  fake.ddeOpens.clear();
  fake.ddeCommands.clear();
  fake.ddeCloses.clear();
  fake.reportFormatDialogs.clear();
  fake.substituteDialogs.clear();
}

// How one run is judged against the files before the call, after a clean call and at the
// clean call's milestones.
class Judge {
 public:
  // Keeps a reference to road, which must therefore outlive the judge. The milestones must not be
  // empty, since the first serves as the state before the call and the last as the state after it.
  Judge(const Installation& inst, const SweepRoad& road, std::vector<FileTree> milestones)
      : road_(road),
        root_(generic(inst.path(""))),
        base_(generic(inst.base())),
        milestones_(std::move(milestones)) {}

  const FileTree& before() const { return milestones_.front(); }
  const FileTree& after() const { return milestones_.back(); }

  // Problems of the clean call itself.
  void checkClean(const CallReport& clean, SweepResult& result) const {
    // A call that does not say whether it failed counts as not failed here.
    if (clean.failed.value_or(false)) {
      result.problems.push_back("the clean call failed: " + clean.said);
    }
    if (!clean.problem.empty()) result.problems.push_back("the clean call: " + clean.problem);
    for (const auto& entry : after().files) {
      if (temporary(entry.first) && before().files.count(entry.first) == 0) {
        result.problems.push_back("the clean call leaves " + shown(entry.first));
      }
    }
  }

  // Judges the files one by one, then as a group, then against what the call said. A killed run
  // has no report and passes null, which skips the last part.
  void check(const std::string& point, FileOp op, bool killed, const FileTree& now,
             const CallReport* report, SweepResult& result) const {
    std::set<std::string> paths;
    // The union of the three pictures, so that a file that vanished and one that newly appeared
    // are both looked at.
    for (const FileTree* t : {&before(), &after(), &now}) {
      for (const auto& entry : t->files) paths.insert(entry.first);
    }
    std::string notAfter;  // the first file whose outcome the fault changed
    for (const std::string& path : paths) {
      const std::optional<std::string> b = bytes(before(), path), a = bytes(after(), path),
                                       n = bytes(now, path);
      // A new temporary file may stay behind only after a kill or a refused removal, when the call
      // had no way to delete it. It is not held against a reported success either.
      if (temporary(path) && !b) {
        if (n && !killed && op != FileOp::kRemove) {
          result.problems.push_back(point + ": stray " + shown(path));
        }
        continue;
      }
      // The bytes must equal those of some milestone as a whole, and being absent counts as a
      // state too. Files named in built are exempt, so they may be left half written.
      if (!atSomeMilestone(path, n) && !built(path)) {
        result.problems.push_back(point + ": " + shown(path) + " is torn or mixed: " + describe(n) +
                                  " (before " + describe(b) + ", after " + describe(a) + ")");
      }
      // A removal the system refuses leaves its file.
      const bool refusedRemoval = op == FileOp::kRemove && b && !a && n == b;
      if (n != a && !refusedRemoval && notAfter.empty()) notAfter = shown(path);
    }
    checkTogether(point, killed, now, result);
    if (report == nullptr) return;
    if (!report->problem.empty()) result.reportProblems.push_back(point + ": " + report->problem);
    // Reporting success is a problem only if some file differs from the clean result; a call that
    // gives no verdict is not judged.
    if (!notAfter.empty() && report->failed.has_value() && !*report->failed) {
      result.reportProblems.push_back(point + ": success reported (" + report->said + ") though " +
                                      notAfter + " is not as after a clean call");
    }
  }

 private:
  static std::optional<std::string> bytes(const FileTree& t, const std::string& path) {
    auto it = t.files.find(path);
    if (it == t.files.end()) return std::nullopt;
    return it->second;
  }
  static std::string describe(const std::optional<std::string>& b) {
    return b ? std::to_string(b->size()) + " bytes" : "missing";
  }
  static bool temporary(const std::string& path) {
    return platform::Replacement::IsTemporaryName(fs::path(path).filename().string());
  }
  bool atSomeMilestone(const std::string& path, const std::optional<std::string>& n) const {
    for (const FileTree& m : milestones_) {
      if (bytes(m, path) == n) return true;
    }
    return false;
  }
  // The path below the installation root ("dot/print.ctr"), "" for a file elsewhere.
  std::string relative(const std::string& path) const {
    if (path.compare(0, root_.size() + 1, root_ + "/") != 0) return std::string();
    return path.substr(root_.size() + 1);
  }
  std::string shown(const std::string& path) const {
    std::string r = relative(path);
    if (!r.empty()) return r;
    if (path.compare(0, base_.size(), base_) == 0) return "<base>" + path.substr(base_.size());
    return path;
  }
  bool built(const std::string& path) const {
    const std::string r = relative(path);
    for (const std::string& b : road_.built) {
      // An entry ending in a slash covers everything below that folder, any other just the one
      // file: "out/" matches "out/a.txt", "out" does not. Entries must not be empty, because
      // back() is called on them.
      if (b.back() == '/' ? r.compare(0, b.size(), b) == 0 : r == b) return true;
    }
    return false;
  }

  // The group stands as at one milestone. One at which some members are as after and others
  // not only a kill may leave, and only with the kill-only members as after.
  void checkTogether(const std::string& point, bool killed, const FileTree& now,
                     SweepResult& result) const {
    // Two separate tests follow. First, the members must all match the same milestone, not each a
    // different one. Second, even a genuine milestone can be halfway: if the clean call renames A
    // and then B, a fault between them leaves A new and B old. That passes only after a kill, and
    // only if A is listed in killMayLeaveAfter.
    if (road_.together.empty()) return;
    bool atOne = false;
    for (const FileTree& m : milestones_) {
      bool same = true;
      for (const std::string& member : road_.together) {
        same = same && bytes(m, root_ + "/" + member) == bytes(now, root_ + "/" + member);
      }
      atOne = atOne || same;
    }
    bool someAfter = false, someNot = false, afterBeyondKillOnly = false;
    for (const std::string& member : road_.together) {
      const std::string path = root_ + "/" + member;
      // A member that the clean call leaves unchanged would always look as after and make an
      // untouched group seem half changed.
      if (bytes(before(), path) == bytes(after(), path)) continue;
      const bool isAfter = bytes(now, path) == bytes(after(), path);
      bool killOnly = false;
      for (const std::string& k : road_.killMayLeaveAfter) killOnly = killOnly || k == member;
      someAfter = someAfter || isAfter;
      someNot = someNot || !isAfter;
      afterBeyondKillOnly = afterBeyondKillOnly || (isAfter && !killOnly);
    }
    std::string names;
    for (const std::string& m : road_.together) names += " " + m;
    if (!atOne) {
      result.problems.push_back(point + ": files that change together are mixed:" + names);
    } else if (someAfter && someNot && (!killed || afterBeyondKillOnly)) {
      result.problems.push_back(point + ": files that change together are half changed:" + names);
    }
  }

  const SweepRoad& road_;
  std::string root_, base_;
  std::vector<FileTree> milestones_;  // before, each rename of the clean call, after
};

// For a road named "save" this gives "save, killed at rename #2" or "save, failing rename #2".
std::string pointName(const SweepRoad& road, FileOp op, int n, bool kill) {
  return road.name + (kill ? ", killed at " : ", failing ") + fileOpName(op) + " #" +
         std::to_string(n);
}

// Runs the clean call from the files as they are now and learns what it reaches and leaves.
Judge cleanRun(const Installation& inst, FakePlatform& fake, const SweepRoad& road,
               SweepResult& result) {
  const std::vector<std::string> roots = sweptRoots(inst);
  std::vector<FileTree> milestones{takeFileTree(roots)};
  inst.enterBin();
  resetRecords(fake);
  // The hook refers to local variables of this function, so it has to be taken out again before
  // returning; the later runs then take no pictures at renames.
  fake.afterRename = [&] { milestones.push_back(takeFileTree(roots)); };
  const CallReport clean = road.call();
  fake.afterRename = nullptr;
  // These counts decide how many points the sweep visits for each kind of operation.
  result.reached = fake.fileOps;
  milestones.push_back(takeFileTree(roots));
  Judge judge(inst, road, std::move(milestones));
  judge.checkClean(clean, result);
  return judge;
}

// Puts the files back as before the call and makes BIN current, the records cleared.
void startRun(const Installation& inst, FakePlatform& fake, const Judge& judge) {
  restoreFileTree(judge.before(), sweptRoots(inst));
  inst.enterBin();
  resetRecords(fake);
}

}  // namespace

FileTree takeFileTree(const std::vector<std::string>& roots) {
  FileTree tree;
  for (const std::string& root : roots) {
    // With the error code a root that does not exist adds nothing instead of throwing.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      // Links are neither recorded nor entered, so the picture holds only what really lies below
      // the roots.
      if (it->is_symlink()) {
        it.disable_recursion_pending();
        continue;
      }
      const std::string path = it->path().generic_string();
      if (it->is_directory()) {
        tree.folders.insert(path);
      } else {
        tree.files[path] = slurp(it->path());
      }
    }
  }
  return tree;
}

// The order matters: surplus files and folders go first, which clears a file standing where a
// folder belongs, and folders are made before files because spit does not create them. Files whose
// bytes still match are not written again.
void restoreFileTree(const FileTree& tree, const std::vector<std::string>& roots) {
  const FileTree now = takeFileTree(roots);
  std::error_code ec;
  for (const auto& entry : now.files) {
    if (tree.files.count(entry.first) == 0) fs::remove(entry.first, ec);
  }
  // Deepest first: a folder's own folders sort after it.
  for (auto it = now.folders.rbegin(); it != now.folders.rend(); ++it) {
    if (tree.folders.count(*it) == 0) fs::remove_all(*it, ec);
  }
  for (const std::string& folder : tree.folders) fs::create_directories(folder, ec);
  for (const auto& [path, bytes] : tree.files) {
    auto it = now.files.find(path);
    if (it == now.files.end() || it->second != bytes) spit(path, bytes);
  }
}

std::string SweepResult::counts() const {
  std::ostringstream out;
  for (std::size_t k = 0; k < kFileOpKinds; ++k) {
    out << (k == 0 ? "" : ", ") << fileOpName(static_cast<FileOp>(k)) << " " << reached[k];
  }
  out << " (" << points << " points)";
  return out.str();
}

std::string SweepResult::summary() const {
  std::ostringstream out;
  out << counts();
  constexpr std::size_t kShown = 20;
  // Each list is cut on its own: 25 problems show as 20 lines and "... and 5 more".
  for (const std::vector<std::string>* list : {&problems, &reportProblems}) {
    for (std::size_t i = 0; i < list->size() && i < kShown; ++i) out << "\n  " << (*list)[i];
    if (list->size() > kShown) out << "\n  ... and " << list->size() - kShown << " more";
  }
  return out.str();
}

namespace {

#ifndef _WIN32
// Runs the call in a child process that the plan ends at the point; a problem when it ended
// otherwise.
void killedRun(FakePlatform& fake, const SweepRoad& road, FileOp op, int n,
               const std::string& point, SweepResult& result) {
  // Output still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // The plan is set only in the child's copy of the fake. What the child records is lost with
    // it, so the parent can judge only the exit status and the files.
    fake.faults = {op, n, true};
    road.call();
    std::_Exit(0);  // the point lies beyond the call's last operation
  }
  int status = 0;
  // Only the status kKilledExit proves that the point was reached; a normal end with 0 or a death
  // by signal is a problem.
  if (child < 0 || ::waitpid(child, &status, 0) != child) {
    result.problems.push_back(point + ": no child process");
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != kKilledExit) {
    result.problems.push_back(point + ": never reached (status " + std::to_string(status) + ")");
  }
}
#endif

// If the clean call makes two opens and one rename, the sweep visits three points. The call must
// be repeatable from the same files, as it runs once more for every point.
SweepResult sweep(const Installation& inst, FakePlatform& fake, const SweepRoad& road, bool kill) {
  SweepResult result;
  const Judge judge = cleanRun(inst, fake, road, result);
  const std::vector<std::string> roots = sweptRoots(inst);
  for (std::size_t k = 0; k < kFileOpKinds; ++k) {
    const FileOp op = static_cast<FileOp>(k);
    for (int n = 1; n <= result.reached[k]; ++n) {
      startRun(inst, fake, judge);
      ++result.points;
      const std::string point = pointName(road, op, n, kill);
      if (kill) {
#ifndef _WIN32
        killedRun(fake, road, op, n, point, result);
        judge.check(point, op, true, takeFileTree(roots), nullptr, result);
#endif
        continue;
      }
      fake.faults = {op, n, false};
      const CallReport report = road.call();
      fake.faults = {};
      // Up to the fault the run should repeat the clean one, so the n-th operation must come up. A
      // call whose operations vary from run to run shows here.
      if (fake.faultsHit != 1) result.problems.push_back(point + ": never reached");
      judge.check(point, op, false, takeFileTree(roots), &report, result);
    }
  }
  // The test gets its files back as they were before the call, not as the call would leave them.
  restoreFileTree(judge.before(), roots);
  inst.enterBin();
  return result;
}

}  // namespace

SweepResult sweepFailures(const Installation& inst, FakePlatform& fake, const SweepRoad& road) {
  return sweep(inst, fake, road, false);
}

#ifndef _WIN32
// Needs fork, so that the process that ends is a child and the test itself goes on.
SweepResult sweepKills(const Installation& inst, FakePlatform& fake, const SweepRoad& road) {
  return sweep(inst, fake, road, true);
}
#endif

}  // namespace vesdoc::testing
