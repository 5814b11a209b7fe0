/*
 * Checks the thickness deviation table and the stress check that draws on it against figures
 * worked out by hand. The first test asks the table directly. The fixture then writes a small
 * index and property table, because TestCheck takes a material name and its kind helps to pick the
 * deviation C1. The calculated thickness selects C1, the nominal thickness less C1 and C2 gives
 * the stress, and a stress above the allowed one brings a required thickness in whole millimetres.
 */
#include "material/pressure_test_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/material_test.h"

namespace vesdoc::material {
namespace {

using testing::PropertyRow;

// Neighbouring thicknesses probe where one row ends and the next begins: for form 1, 4 still gives
// 0.33, 4.5 falls between two rows and gives -1, and 5 gives 0.5.
TEST(ThicknessDeviation, Rows) {
  struct Case {
    int form, kind;
    float t, c1;
  } cases[] = {
      {1, 1, 2.9f, -1},  {1, 1, 3, 0.29f},    {1, 2, 3.5f, 0.29f}, {1, 1, 3.6f, 0.33f},
      {1, 1, 4, 0.33f},  {1, 1, 4.5f, -1},    {1, 1, 5, 0.5f},     {1, 1, 5.01f, 0.6f},
      {1, 1, 7, 0.6f},   {1, 1, 7.5f, 0.8f},  {1, 1, 25, 0.8f},    {1, 1, 30, 0.9f},
      {1, 1, 34, 1.0f},  {1, 1, 40, 1.1f},    {1, 1, 50, 1.2f},    {1, 1, 80, 1.8f},
      {1, 1, 100, 2.0f}, {1, 1, 150, 2.2f},   {1, 1, 150.5f, -1},  {1, 0, 10, -1},
      {1, 3, 10, -1},    {2, 1, 20, 0.125f},  {2, 1, 20.5f, 0.1f}, {2, 1, 1, 0.125f},
      {2, 2, 20, 0.02f}, {2, 2, 19.9f, 0.2f}, {2, 2, 10, 0.15f},   {2, 2, 10.5f, 0.2f},
      {2, 0, 10, -1},    {2, 7, 10, -1},      {3, 0, 10, 0},       {3, 5, 500, 0},
      {3, 1, 1, 0},      {4, 1, 10, -1},      {5, 1, 10, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thicknessDeviation(c.form, c.kind, c.t), c.c1)
        << "form " << c.form << " kind " << c.kind << " t " << c.t;
  }
}

class TestPressureTest : public testing::MaterialTest {
 protected:
  TestPressureTest() {
    putIndex({{"Q345R", 11}, {"S30408", 170}, {"10", 20}});
    putProperties({
        {1, 11, 0, "Q345R", 1, -20, 475, 3, 200, 6, {189, 189, 189}},
        {2, 170, 0, "S30408", 2, -196, 600, 0, 60, 6, {137, 137, 137}},
        {2, 20, 0, "10", 1, -20, 475, 0, 60, 6, {130, 130, 130}},
    });
  }
};

TEST_F(TestPressureTest, WorkedExample) {
  // The start value -7 cannot be a thickness, so it shows whether TestCheck wrote to required.
  float stress = 0, required = -7;
  char name[] = "Q345R";
  EXPECT_EQ(TestCheck(2, 1000, 1, name, 6, 1, 1, 200, &stress, &required), 1);
  // delta = 2 x 1000 / 398 = 5.0251, C1 0.6, effective 4.4, 2 x 1004.4 / 8.8 = 228.27
  EXPECT_NEAR(stress, 228.27f, 0.005f);
  EXPECT_FLOAT_EQ(stress, static_cast<float>(2.0 * (1000.0 + 4.4f) / (2.0 * 4.4f)));
  EXPECT_EQ(required, 7);  // 6.6251 up to 7; C1 at 7 is 0.6 again
}

// In the kind 2 tube case delta is 3960.1 / 199 = 19.9, and 19.9 + 0.2 rounds up to 21. At 21 C1
// drops to 0.02, so 19.92 rounds up to 20.
TEST_F(TestPressureTest, DeviationByProductAndKind) {
  struct Case {
    const char* what;
    int form;
    const char* name;
    float p, di, dn, c2, allowed;
    float c1;  // of the table at delta, chosen by hand
    int result;
    float required;  // -7: left as it was
  } cases[] = {
      {"plate, delta 5 exactly; n 6 has C1 0.6", 1, "Q345R", 1, 995, 5.4f, 0, 100, 0.5f, 1, 6},
      {"plate, delta between 4 and 5", 1, "Q345R", 1, 895.5f, 5, 0, 100, -1, 0, -7},
      {"unknown material: kind 0", 1, "NOSUCH", 1, 895.5f, 5, 0, 100, -1, 0, -7},
      {"tube kind 2, delta 19.9: n 21 has C1 0.02, so 20", 2, "S30408", 1, 3960.1f, 20, 0, 100,
       0.2f, 1, 20},
      {"tube kind 1, delta 20", 2, "10", 1, 3980, 20, 0, 100, 0.125f, 1, 21},
      {"forging: C1 0, stress exactly allowed", 3, "NOSUCH", 1, 398, 2, 0, 100, 0, 0, -7},
      {"bolt: C1 -1", 4, "Q345R", 1, 398, 2, 0, 100, -1, 0, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string name = c.name;
    float stress = 0, required = -7;
    EXPECT_EQ(
        TestCheck(c.p, c.di, c.form, name.data(), c.dn, c.c2, 1, c.allowed, &stress, &required),
        c.result);
    const float effective = static_cast<float>(static_cast<double>(c.dn) - c.c1 - c.c2);
    EXPECT_FLOAT_EQ(stress, static_cast<float>(static_cast<double>(c.p) * (c.di + effective) /
                                               (2.0 * effective)));
    // A stress equal to the allowed one passes: the forging gives 400 / 4 = 100 against 100, and
    // required keeps its -7.
    EXPECT_EQ(required, c.required);
  }
}

}  // namespace
}  // namespace vesdoc::material
