// The backends' program starts: the suite's programs by a command line, and the start request
// for the word processor. The POSIX and Win32 backends themselves, not the fake.
#include <optional>
#include <string>

#include "platform/platform.h"
#include "support/fixture.h"

namespace vesdoc::testing {
namespace {

class StartProgramTest : public InstallationTest {
 protected:
  // Waits for the marker that the stand-in program writes; its contents or nullopt.
  std::optional<std::string> waitForMarker(const std::string& marker) {
    for (int i = 0; i < 200 && !inst.exists(marker); ++i) platform::Platform::Default()->Sleep(25);
    if (!inst.exists(marker)) return std::nullopt;
    return inst.read(marker);
  }
};

TEST_F(StartProgramTest, StartsTheProgramOfACommandLineWithoutWaiting) {
  platform::Platform* backend = platform::Platform::Default();
  if (!inst.writeRecordingProgram("BIN/Docpush", "tem/args")) GTEST_SKIP();
  // The Windows name of the program, quoted, then its arguments.
  EXPECT_TRUE(
      backend->StartProgram("\"C:\\Suite\\BIN\\Docpush.exe\" D:\\Suite\\dot\\print1.ctr 11", 5));
  EXPECT_EQ(waitForMarker("tem/args"), "D:\\Suite\\dot\\print1.ctr 11\n");
  EXPECT_FALSE(backend->StartProgram("..\\bin\\nothing.exe", 5));
  EXPECT_FALSE(backend->StartProgram("vesdoc-no-such-program", 5));
  EXPECT_FALSE(backend->StartProgram("", 5));
}

TEST_F(StartProgramTest, ProgramNamesResolveWithoutRegardToCaseOrExtension) {
  platform::Platform* backend = platform::Platform::Default();
  if (!inst.writeRecordingProgram("BIN/Preview", "tem/args")) GTEST_SKIP();
  for (const char* program :
       {"..\\bin\\preview.exe", "..\\BIN\\PREVIEW", "C:\\suite\\bin\\Preview.EXE"}) {
    SCOPED_TRACE(program);
    inst.remove("tem/args");
    EXPECT_TRUE(backend->StartProgram((std::string(program) + " 7").c_str(), 5));
    EXPECT_EQ(waitForMarker("tem/args"), "7\n");
  }
}

// The POSIX backend's start request: the program named by its setting, or a failure.
class ShellStartTest : public InstallationTest {};

TEST_F(ShellStartTest, StartsTheConfiguredWordProcessor) {
  platform::Platform* backend = platform::Platform::Default();
  EXPECT_LE(backend->ShellStart("Open", "winword.exe", nullptr, nullptr, 5), 32);
  if (!inst.writeRecordingProgram("BIN/wp", "tem/wp-args") || !inst.setWordProcessor("BIN/wp")) {
    GTEST_SKIP() << "no word processor setting in this build";
  }
  EXPECT_GT(backend->ShellStart("Open", "winword.exe", "/n \"a b\"", nullptr, 5), 32);
  for (int i = 0; i < 200 && !inst.exists("tem/wp-args"); ++i) backend->Sleep(25);
  EXPECT_EQ(inst.read("tem/wp-args"), "/n a b\n");
  inst.setWordProcessor("BIN/missing");
  EXPECT_LE(backend->ShellStart("Open", "winword.exe", nullptr, nullptr, 5), 32);
}

}  // namespace
}  // namespace vesdoc::testing
