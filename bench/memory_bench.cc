// Peak memory of the roads that rewrite a user's file, for result data files of 1 MB, 10 MB and
// 100 MB: each call runs alone in a fresh child process (its own installation, its file written
// there block by block), and the child's peak resident set (wait4's ru_maxrss) is its figure,
// so no figure carries another's. Memory must not grow with the file: the program fails when a
// road's peak grows by 8 MB or more from 1 MB to 100 MB, or when the control row, which holds
// the whole file in memory, does not.
//
// Files as hosts write them, within the format: 290 documents (the most template lines a file
// holds), each a template line and slot lines of up to about 60 characters, some with a word that
// the conversion translates; the companion keeps a few texts of the first documents.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "report/companion_swap.h"
#include "report/installation.h"
#include "report/language_conversion.h"
#include "report/line_file.h"
#include "report/text_utilities.h"
#include "suite/gbk.h"
#include "support/session.h"

namespace {

using namespace vesdoc;

constexpr long kDocuments = 290;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr long kSizes[] = {1 << 20, 10 << 20, 100 << 20};
constexpr double kGrowthLimitMb = 8.0;

constexpr char kBig[] = "C:\\SUITE\\tem\\big.m01";
constexpr char kSmall[] = "C:\\SUITE\\tem\\small.m01";
constexpr char kOther[] = "C:\\SUITE\\tem\\other.m01";

// Writes a result data file of about bytes bytes, in blocks, so the writer's memory stays the
// same whatever the size.
bool writeResultFile(const std::string& nativePath, long bytes) {
  std::FILE* f = std::fopen(nativePath.c_str(), "wb");
  if (f == nullptr) return false;
  const std::string words[] = {testing::gbk("Q345R(热轧)"), testing::gbk("扁钢 100x10"),
                               testing::gbk("设计压力"), "1.6 MPa",
                               "shell of the vessel, inner diameter 1200 mm, length 3000 mm"};
  const long perDocument = bytes / kDocuments;
  std::string block;
  long written = 0;
  bool ok = true;
  for (long d = 0; d < kDocuments && ok; ++d) {
    block = "0 part" + std::to_string(d) + ".rtf\r\n";
    long inDocument = static_cast<long>(block.size());
    for (int slot = 1; inDocument < perDocument; ++slot) {
      const std::string line = std::to_string(slot % 900 + 1) + " " + words[slot % 5] + "\r\n";
      block += line;
      inDocument += static_cast<long>(line.size());
      if (block.size() >= (1u << 16)) {
        ok = ok && std::fwrite(block.data(), 1, block.size(), f) == block.size();
        written += static_cast<long>(block.size());
        block.clear();
      }
    }
    ok = ok && std::fwrite(block.data(), 1, block.size(), f) == block.size();
    written += static_cast<long>(block.size());
  }
  return std::fclose(f) == 0 && ok && written > 0;
}

// The size of a file, through the C library (the check of a road must not read it whole).
long fileSize(const std::string& nativePath) {
  std::FILE* f = std::fopen(nativePath.c_str(), "rb");
  if (f == nullptr) return -1;
  std::fseek(f, 0, SEEK_END);
  const long n = std::ftell(f);
  std::fclose(f);
  return n;
}

struct Road {
  const char* name;
  // Runs the call on the installation that holds tem/big.m01; false when it did not do its
  // work.
  std::function<bool(testing::Installation&)> call;
  // The control: a read of the whole file into memory, which must show as growth, or the
  // measure would pass anything.
  bool mustGrow = false;
};

std::vector<Road> roads() {
  return {
      {"no call (floor)", [](testing::Installation&) { return true; }},
      {"control: whole file",
       [](testing::Installation&) {
         std::vector<std::string> lines;
         return report::readLines(kBig, lines) == report::ReadStatus::kRead && !lines.empty();
       },
       true},
      {"ToEnglishRtf",
       [](testing::Installation&) {
         return report::ToEnglishRtf(kBig) == report::RewriteResult::kRewritten;
       }},
      {"ChangeText",
       [](testing::Installation&) {
         return report::ChangeText(kBig, 3, "changed text", 2) == report::RewriteResult::kRewritten;
       }},
      {"ModifyDataFile",
       [](testing::Installation& inst) {
         inst.write("tem/big.x01", "2\r\n2  a\r\n3  b\r\n0  part1.rtf\r\n4  c\r\n5  d\r\n");
         return report::ModifyDataFile(kBig) == report::RewriteResult::kRewritten;
       }},
      {"exchangefile",
       [](testing::Installation& inst) {
         inst.write("tem/other.m01", "0 old.rtf\r\n");
         return report::exchangefile(kBig, kOther) == report::kMoved;
       }},
      {"mergefile(a, b, a)",
       [](testing::Installation& inst) {
         inst.write("tem/small.m01", "0 tail.rtf\r\n1 end\r\n");
         const long before = fileSize(inst.path("tem/big.m01"));
         report::mergefile(kBig, kSmall, kBig);
         return fileSize(inst.path("tem/big.m01")) > before;
       }},
      {"cpf",
       [](testing::Installation& inst) {
         inst.write("tem/small.m01", "0 head.rtf\r\n");
         report::cpf(kSmall, kBig);
         return fileSize(inst.path("tem/small.m01")) > fileSize(inst.path("tem/big.m01"));
       }},
  };
}

// In the child: a fresh installation, the file, the call; the exit status says whether the
// call did its work. The installation goes before the child ends.
int runChild(const Road& road, long bytes) {
  testing::Session session;
  if (!writeResultFile(session.inst.path("tem/big.m01"), bytes)) return 2;
  return road.call(session.inst) ? 0 : 1;
}

// Peak resident set of one call in a child process, in megabytes; negative when it failed.
double peakOf(const Road& road, long bytes) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) _exit(runChild(road, bytes));
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss * 1024.0 / kMegabyte;  // kilobytes on Linux
}

}  // namespace

int main() {
  std::printf("peak resident set of one call in a fresh process, MB\n");
  std::printf("%-20s %9s %9s %9s %14s\n", "road", "1 MB", "10 MB", "100 MB", "1 -> 100 MB");
  bool allBounded = true;
  for (const Road& road : roads()) {
    double peak[3];
    bool failed = false;
    for (int i = 0; i < 3; ++i) {
      peak[i] = peakOf(road, kSizes[i]);
      failed = failed || peak[i] < 0;
    }
    if (failed) {
      std::printf("%-20s the call failed\n", road.name);
      allBounded = false;
      continue;
    }
    const double growth = peak[2] - peak[0];
    const bool bounded = growth < kGrowthLimitMb;
    const bool asItMust = bounded != road.mustGrow;
    allBounded = allBounded && asItMust;
    std::printf("%-20s %9.1f %9.1f %9.1f %+13.1f%s\n", road.name, peak[0], peak[1], peak[2], growth,
                asItMust  ? ""
                : bounded ? "  does not grow: the measure misses growth"
                          : "  grows");
  }
  std::printf("growth limit %.0f MB: %s\n", kGrowthLimitMb, allBounded ? "kept" : "EXCEEDED");
  return allBounded ? 0 : 1;
}
