// chartB and chartA on a chart of the largest size they read (23 points, 6 curves), off the
// curves so that the full interpolation runs, against reading the same chart file raw: opened
// by its native path, read whole in blocks and closed.
#include <string>

#include "harness.h"
#include "material/chart_file.h"
#include "material/factor_a.h"
#include "material/factor_b.h"
#include "raw_files.h"
#include "support/chart_writer.h"
#include "support/session.h"

namespace {

using vesdoc::bench::Case;

constexpr const char* kPath = "..\\data\\bench\\chart.txt";

}  // namespace

int main(int argc, char** argv) {
  vesdoc::testing::Session& s = vesdoc::testing::session();
  s.inst.makeDirectory("data/bench");
  s.inst.write("data/bench/chart.txt", vesdoc::testing::chartText(vesdoc::testing::largeChart()));
  const std::string native = s.inst.path("data/bench/chart.txt");
  const vesdoc::bench::Side raw{[native] { return vesdoc::bench::rawRead(native); }, {}};
  const std::string workload = "23 points, 6 curves, between two curves";
  const std::vector<Case> cases = {
      {"chartB",
       workload,
       {[] {
          return vesdoc::material::chartB(kPath, 3.3e-4f, 265.0f, 0) !=
                 vesdoc::material::kChartFailure;
        },
        {}},
       raw},
      {"chartA",
       workload,
       {[] {
          return vesdoc::material::chartA(kPath, 265.0f, 60.0f, 0) !=
                 vesdoc::material::kChartFailure;
        },
        {}},
       raw},
  };
  return vesdoc::bench::run(argc, argv, cases);
}
