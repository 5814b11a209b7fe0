// Base of the chart function tests: chart files put below data/, the chart message file read
// back from tem/.
#ifndef VESDOC_TESTS_SUPPORT_CHART_TEST_H_
#define VESDOC_TESTS_SUPPORT_CHART_TEST_H_

#include <string>

#include "support/chart_writer.h"
#include "support/fixture.h"

namespace vesdoc::testing {

class ChartTest : public InstallationTest {
 protected:
  // Writes the chart as data/<name> (folders created) and returns the chart path to pass.
  std::string put(const std::string& name, const Chart& chart) {
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) inst.makeDirectory("data/" + name.substr(0, slash));
    inst.write("data/" + name, chartText(chart));
    return "../data/" + name;
  }
  // The chart message file's bytes, "<missing>" when there is none.
  std::string messages() const { return inst.read("tem/m71"); }
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_CHART_TEST_H_
