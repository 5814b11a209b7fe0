#include "report/text_utilities.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

namespace fs = std::filesystem;

char* mutableText(std::string& s) { return &s[0]; }

class GetDirectoryTest : public InstallationTest {
 protected:
  // Calls the export with a buffer of the caller's size and checks nothing past it was written.
  std::string get() {
    std::string buf(report::kDirectoryBufferSize + 64, 'X');
    char* r = ::getdirectory(&buf[0]);
    EXPECT_EQ(r, &buf[0]);
    EXPECT_EQ(buf.substr(report::kDirectoryBufferSize), std::string(64, 'X'));
    return buf.c_str();
  }
};

TEST_F(GetDirectoryTest, CurrentDriveAndDirectoryAsEntered) {
  std::string d = inst.mapDrive('d', "ddrive");
  fs::create_directories(d + "/Work/Sub");
  // Folders under C:\Suite to a path of 257 characters: no longer fits 255 characters, but
  // still a current directory that Windows accepts (at most 258).
  std::string deep = "tem";
  while (deep.size() < 248 - 41) deep += "/" + std::string(40, 'q');
  deep += "/" + std::string(248 - deep.size() - 1, 'r');
  inst.makeDirectory(deep);
  std::string deepWin = "C:\\SUITE\\" + deep;
  for (char& c : deepWin) c = c == '/' ? '\\' : c;
  ASSERT_EQ(deepWin.size(), 257u);

  struct Case {
    int drive;
    std::string dir, expected;
  } cases[] = {
      // Spelt as entered, as Windows keeps the current directory; the drive letter upper-case.
      {2, "C:\\SUITE\\BIN", "C:\\SUITE\\BIN"},
      {2, "..\\Dot", "C:\\SUITE\\Dot"},
      {2, "c:\\", "C:\\"},
      {3, "d:\\work\\sub", "D:\\work\\sub"},
      {3, "D:\\", "D:\\"},
      {3, "\\Work\\.\\sub\\..", "D:\\Work"},
      {2, deepWin, "C:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    ASSERT_TRUE(platform::Current()->SetCurrentDrive(c.drive));
    ASSERT_TRUE(platform::Current()->ChangeDirectory(c.dir.c_str()));
    EXPECT_EQ(get(), c.expected);
  }
}

class MergeFileTest : public InstallationTest {
 protected:
  int merge(std::string a, std::string b, std::string out) {
    return ::mergefile(mutableText(a), mutableText(b), mutableText(out));
  }
};

TEST_F(MergeFileTest, JoinsTheLinesOfBothFilesIntoTheOutput) {
  const std::string l199(199, 'a'), l200(200, 'b');
  struct Case {
    const char* name;
    std::optional<std::string> first, second;
    std::string output;  // "first", "second" or a third file
    std::string expected;
  } cases[] = {
      {"output is the first input", "a1\r\na2\r\n", "b1", "first", "a1\r\na2\r\nb1\r\n"},
      {"output is the second input", "a1", "b1\r\n", "second", "a1\r\nb1\r\n"},
      {"second missing", "a1\r\na2\r\n", std::nullopt, "out", "a1\r\na2\r\n"},
      {"first missing", std::nullopt, "b1\r\nb2", "out", "b1\r\nb2\r\n"},
      {"neither present", std::nullopt, std::nullopt, "out", ""},
      {"empty lines are lines", "\r\n\r\nx", "\r\n", "out", "\r\n\r\nx\r\n\r\n"},
      {"Ctrl-Z and lone CR are data", "a\x1A\rb\r\n", "c", "out", "a\x1A\rb\r\nc\r\n"},
      {"a line beyond 199 characters ends its file only", l199 + "\r\n" + l200 + "\r\nafter\r\n",
       "b1\r\n" + l200, "out", l199 + "\r\nb1\r\n"},
      {"a last line of 199 characters without a line end", l199, "", "out", l199 + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inst.remove("tem/first");
    inst.remove("tem/second");
    inst.write("tem/out", "old output\r\n");
    if (c.first) inst.write("tem/first", *c.first);
    if (c.second) inst.write("tem/second", *c.second);
    EXPECT_EQ(merge("..\\tem\\first", "..\\tem\\second", "..\\tem\\" + c.output), 0);
    EXPECT_EQ(inst.read("tem/" + c.output), c.expected);
    EXPECT_FALSE(inst.exists("tem/merge"));
  }
}

TEST_F(MergeFileTest, NewFileThatCannotBeCreatedLeavesTheOutputUntouched) {
  fake.refuseNewFiles = true;
  inst.write("tem/a", "a1\r\n");
  inst.write("dot/out", "keep");
  EXPECT_EQ(merge("..\\tem\\a", "..\\tem\\a", "..\\dot\\out"), 0);
  EXPECT_EQ(inst.read("dot/out"), "keep");
  EXPECT_EQ(inst.read("tem/a"), "a1\r\n");
}

TEST_F(MergeFileTest, OutputNamedAsTheScratchFileKeepsTheResult) {
  inst.write("tem/a", "a1\r\n");
  inst.write("tem/b", "b1\r\n");
  EXPECT_EQ(merge("..\\tem\\a", "..\\tem\\b", "../tem/merge"), 0);
  EXPECT_EQ(inst.read("tem/merge"), "a1\r\nb1\r\n");
}

class CpfTest : public InstallationTest {
 protected:
  void append(std::string target, std::string source) {
    ::cpf(mutableText(target), mutableText(source));
  }
};

TEST_F(CpfTest, AppendsTheSourceLinesToTheTarget) {
  const std::string l299(299, 'a'), l300(300, 'b');
  struct Case {
    const char* name;
    std::optional<std::string> target, source;
    std::string expected;
  } cases[] = {
      {"missing target is created", std::nullopt, "s1\r\ns2", "s1\r\ns2\r\n"},
      {"after the last line", "t1\r\n", "s1\r\n\r\ns3\r\n", "t1\r\ns1\r\n\r\ns3\r\n"},
      {"missing source appends nothing", "t1\r\n", std::nullopt, "t1\r\n"},
      {"missing source still creates the target", std::nullopt, std::nullopt, ""},
      {"a line beyond 299 characters ends the copying", "t1\r\n",
       l299 + "\r\n" + l300 + "\r\nafter\r\n", "t1\r\n" + l299 + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inst.remove("tem/target");
    inst.remove("tem/source");
    if (c.target) inst.write("tem/target", *c.target);
    if (c.source) inst.write("tem/source", *c.source);
    append("..\\tem\\target", "..\\tem\\source");
    EXPECT_EQ(inst.read("tem/target"), c.expected);
    if (c.source) {
      EXPECT_EQ(inst.read("tem/source"), *c.source);
    }
  }
}

TEST_F(CpfTest, FileGivenAsItsOwnSourceIsKept) {
  inst.write("tem/f", "one\r\ntwo\r\n");
  for (const char* source : {"..\\tem\\f", "C:\\SUITE\\TEM\\F", "../TEM/f"}) {
    append("..\\tem\\f", source);
    EXPECT_EQ(inst.read("tem/f"), "one\r\ntwo\r\n") << source;
  }
}

class DisplayResultTest : public InstallationTest {};

TEST_F(DisplayResultTest, WritesTheDisplayFileAndStartsThePreviewOnce) {
  inst.write("tem/display", "an older and longer display file\r\nwith two lines\r\n");
  std::string title = gbk("储罐 Tank"), file = "D:\\Work\\tank.m01";
  ::displayResult(mutableText(title), mutableText(file));
  EXPECT_EQ(inst.read("tem/display"), title + "\r\nD:\\Work\\tank.m01");
  ASSERT_EQ(fake.programStarts.size(), 1u);
  EXPECT_EQ(fake.programStarts[0].commandLine, "..\\bin\\preview.exe");
  EXPECT_EQ(fake.programStarts[0].show, 5);
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(DisplayResultTest, FailedStartGoesUnnoticed) {
  fake.startsSucceed = false;
  std::string title = "T", file = "f";
  ::displayResult(mutableText(title), mutableText(file));
  EXPECT_EQ(inst.read("tem/display"), "T\r\nf");
  EXPECT_EQ(fake.programStarts.size(), 1u);
  EXPECT_TRUE(fake.messages.empty());
}

class DelTempFileTest : public InstallationTest {
 protected:
  static std::vector<std::string> hostTempNames() {
    std::vector<std::string> names;
    for (std::string group : {"m", "x"}) {
      for (int i = 1; i <= 32; ++i) {
        names.push_back("vq4." + group + (i < 10 ? "0" : "") + std::to_string(i));
      }
    }
    for (std::string group : {"p", "e"}) {
      for (int i = 1; i <= 9; ++i) names.push_back("vq4." + group + "q" + std::to_string(i));
      names.push_back("vq4." + group + "10");
      names.push_back("vq4." + group + "11");
    }
    return names;
  }
  static std::vector<std::string> otherNames() {
    return {"vq4.m33", "vq4.x00", "vq4.pq10", "vq4.p01", "vq4.e12",
            "vq4.m1",  "vq5.m01", "tank.m01", "vq4.eq0"};
  }
  // Fills tem below root (relative to the installation's base) with every name of both lists.
  void fill(const std::string& tem) {
    fs::create_directories(tem);
    for (const auto& n : hostTempNames()) writeNative(tem + "/" + n);
    for (const auto& n : otherNames()) writeNative(tem + "/" + n);
  }
  static void writeNative(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  static std::vector<std::string> remaining(const std::string& tem) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tem)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DelTempFileTest, DeletesExactlyTheHostsTemporaryResultFiles) {
  ASSERT_EQ(hostTempNames().size(), report::kTempFileCount);
  std::vector<std::string> others = otherNames();
  std::sort(others.begin(), others.end());
  std::string d = inst.mapDrive('d', "ddrive");
  // "d:\" and a folder make a root of exactly 87 characters, or one more.
  std::string folder87(84, 'r'), folder88(85, 's');
  struct Case {
    const char* name;
    std::string profileRoot, tem;
    bool deletes;
  } cases[] = {
      {"installation root", "c:\\suite", inst.path("tem"), true},
      {"no root: relative to BIN", "", inst.path("tem"), true},
      {"root of 87 characters", "d:\\" + folder87, d + "/" + folder87 + "/tem", true},
      {"root beyond 87 characters", "d:\\" + folder88, d + "/" + folder88 + "/tem", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(c.tem);
    inst.setProfile(c.profileRoot);
    ::DelTempFile();
    if (c.deletes) {
      EXPECT_EQ(remaining(c.tem), others);
    } else {
      EXPECT_EQ(remaining(c.tem).size(), others.size() + report::kTempFileCount);
    }
    EXPECT_TRUE(fake.messages.empty());
  }
}

}  // namespace
}  // namespace vesdoc::testing
