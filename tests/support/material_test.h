// Base of the material look-up tests: the five tables written below data/ from readable rows.
#ifndef VESDOC_TESTS_SUPPORT_MATERIAL_TEST_H_
#define VESDOC_TESTS_SUPPORT_MATERIAL_TEST_H_

#include <algorithm>
#include <vector>

#include "suite/material_records.h"
#include "support/fixture.h"

namespace vesdoc::testing {

class MaterialTest : public InstallationTest {
 protected:
  void putIndex(const std::vector<IndexEntry>& entries, NamePadding padding = NamePadding::kNul) {
    inst.write("data/matn.db", indexTable(entries, padding));
  }
  // Rows sorted by key (a stable sort keeps each run's thickness order).
  void putProperties(std::vector<PropertyRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const PropertyRow& a, const PropertyRow& b) {
      return keyOf(a) < keyOf(b);
    });
    inst.write("data/m61.db", propertyTable(rows));
  }
  void putModulus(const std::vector<CurveRow>& curves) {
    inst.write("data/EM.db", curveTable(curves));
  }
  void putExpansion(const std::vector<CurveRow>& curves) {
    inst.write("data/alpe.db", curveTable(curves));
  }
  void putUser(const std::vector<UserRow>& rows) {
    inst.write("data/User/matu.db", userTable(rows));
  }

  static std::int32_t keyOf(const PropertyRow& r) {
    return r.key >= 0 ? r.key : propertyKey(r.propertyType, r.materialIndex, r.stressRow);
  }
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_MATERIAL_TEST_H_
