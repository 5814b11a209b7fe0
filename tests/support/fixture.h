// The base of the tests that work on an installation.
#ifndef VESDOC_TESTS_SUPPORT_FIXTURE_H_
#define VESDOC_TESTS_SUPPORT_FIXTURE_H_

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/installation.h"

namespace vesdoc::testing {

// Base of the tests that need an installation: fresh installation, fake platform installed,
// BIN made current as LocateExe leaves it.
class InstallationTest : public ::testing::Test {
 protected:
  InstallationTest() { enterBin(); }
  // Makes BIN of the installation the current directory, as LocateExe does.
  void enterBin() { inst.enterBin(); }

  Installation inst;
  FakePlatform fake;

 private:
  ScopedPlatform scoped_{&fake};
};

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_FIXTURE_H_
