#include "platform/platform.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/find_byte.h"
#include "platform/text_file.h"
#include "support/fixture.h"
#include "support/gbk.h"

namespace vesdoc::testing {
namespace {

using platform::Current;
using platform::FileKind;

class ProfileTest : public InstallationTest {
 protected:
  // The buffer is filled with 'X' first, so the byte at buf[size] shows whether the call wrote
  // beyond the size it was given. This needs size to stay below 512, since buf[size] is read. The
  // returned count must equal the length of the text without its terminator.
  std::string get(const char* section, const char* key, std::size_t size = 200) {
    char buf[512];
    std::memset(buf, 'X', sizeof buf);
    std::size_t n = Current()->ProfileString(section, key, "..", buf, size);
    EXPECT_EQ(n, std::strlen(buf));
    EXPECT_EQ(buf[size], 'X') << "wrote past the buffer";
    return buf;
  }
};

// [Other] comes first with the same key, so a search that ignored section borders would return
// "wrong". The second section also mixes CR LF line ends, blanks around the key and the value, and
// a quoted value; none of these may show in the result.
TEST_F(ProfileTest, ReadsKeysOfTheSectionWithoutRegardToCase) {
  inst.setProfileText(
      "[Other]\nNewPath=wrong\n[vq4-2024]\r\n  newpath = d:\\suite  \r\n"
      "NewServerPath=\"e:\\data\"\r\n");
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "d:\\suite");
  EXPECT_EQ(get("VQ4-2024", "NewServerPath"), "e:\\data");
}

// The default is the ".." that get() passes in. An empty file and a removed one are tried
// separately, because one opens and has no sections while the other cannot be opened at all.
TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  inst.setProfileText("[VQ4-2024]\nNewPath=c:\\suite\n");
  EXPECT_EQ(get("VQ4-2024", "NewServerPath"), "..");
  EXPECT_EQ(get("Nothing", "NewPath"), "..");
  inst.setProfileText("");
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "..");
  inst.removeProfile();
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "..");
}

// NewServerPath stands only in the second [vq4-2024], so getting the default proves that sections
// of the same name are not merged.
TEST_F(ProfileTest, OnlyTheFirstOfRepeatedSectionsAndKeysCounts) {
  inst.setProfileText(
      "[VQ4-2024]\nNewPath=c:\\first\nnewpath=c:\\second\n"
      "[Other]\nx=1\n[vq4-2024]\nNewPath=c:\\third\nNewServerPath=d:\\later\n");
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "c:\\first");
  EXPECT_EQ(get("VQ4-2024", "NewServerPath"), "..");
}

TEST_F(ProfileTest, ValueIsCutToTheBufferLessOne) {
  inst.setProfile("c:\\a-rather-long-installation-root");
  // A size of 8 leaves seven characters and the terminator: "c:\\a-ra". A size of 1 has room for
  // the terminator alone and gives an empty text.
  EXPECT_EQ(get("VQ4-2024", "NewPath", 8), "c:\\a-ra");
  EXPECT_EQ(get("VQ4-2024", "NewPath", 1), "");
}

class PathTest : public InstallationTest {};

TEST_F(PathTest, DriveLettersSeparatorsAndCaseResolveToTheSameFile) {
  inst.write("tem/Mixed.Txt", "x");
  // The ".." forms are resolved from bin, and the form with a leading backslash from the root of
  // the current drive.
  for (const char* p : {"C:\\SUITE\\TEM\\MIXED.TXT", "c:/suite/tem/mixed.txt", "..\\TEM\\mixed.txt",
                        "../tem/MIXED.txt", "\\suite\\Tem\\Mixed.Txt"}) {
    EXPECT_TRUE(Current()->Exists(p, FileKind::kRegular)) << p;
  }
  EXPECT_TRUE(Current()->Exists("..\\bin", FileKind::kDirectory));
  EXPECT_TRUE(Current()->Exists("..\\data\\user", FileKind::kDirectory));
  EXPECT_FALSE(Current()->Exists("..\\data\\user", FileKind::kRegular));
  EXPECT_FALSE(Current()->Exists("..\\tem\\mixed.txt", FileKind::kDirectory));
  EXPECT_FALSE(Current()->Exists("..\\tem\\none.txt", FileKind::kAny));
}

// The existing folder is found as "tem" although the path says "TEM", while the new file's name is
// stored exactly as given. A missing folder is not created, so opening a file in it fails.
TEST_F(PathTest, NewFilesKeepTheCaseGivenInsideExistingFolders) {
  platform::FilePtr f = platform::OpenBinary("..\\TEM\\NewFile.dat", "wb");
  ASSERT_TRUE(f);
  f.reset();
  EXPECT_TRUE(inst.exists("tem/NewFile.dat"));
  EXPECT_FALSE(platform::OpenBinary("..\\nofolder\\x.dat", "wb"));
}

// Every mode reaches the existing file however it is spelt; only a missing one is created.
TEST_F(PathTest, OpenReachesTheExistingFileWhateverTheCase) {
  inst.write("tem/Mixed.Txt", "old");
  auto put = [](const char* path, const char* mode, const std::string& bytes) {
    platform::FilePtr f = platform::OpenBinary(path, mode);
    ASSERT_TRUE(f) << path << " " << mode;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
  };
  {
    platform::FilePtr f = platform::OpenBinary("..\\TEM\\MIXED.TXT", "rb");
    ASSERT_TRUE(f);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf, f.get()), 3u);
    EXPECT_STREQ(buf, "old");
  }
  put("..\\tem\\mixed.txt", "wb", "new");
  put("C:\\SUITE\\TEM\\MIXED.txt", "ab", "er");
  put("../Tem/mixed.TXT", "r+b", "N");
  EXPECT_EQ(inst.read("tem/Mixed.Txt"), "Newer");
  std::size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(inst.path("tem"))) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
  EXPECT_FALSE(platform::OpenBinary("..\\tem\\missing.txt", "rb"));
  EXPECT_FALSE(platform::OpenBinary("..\\tem\\missing.txt", "r+b"));
  EXPECT_FALSE(inst.exists("tem/missing.txt"));
}

// The host may leave the directory that the library made current: a ".." must then be judged
// from where the process really is.
TEST_F(PathTest, ParentOfTheRootAfterTheHostChangedDirectory) {
  inst.write("tem/x.txt", "x");
  ASSERT_TRUE(Current()->Exists("..\\tem\\x.txt", FileKind::kRegular));
  std::filesystem::current_path(inst.path(".."));  // the drive root, behind the library's back
  EXPECT_TRUE(Current()->Exists("..\\suite\\tem\\x.txt", FileKind::kRegular));
  EXPECT_TRUE(Current()->Exists("..\\..\\SUITE\\TEM\\X.TXT", FileKind::kRegular));
  std::filesystem::current_path(inst.path("tem"));
  EXPECT_TRUE(Current()->Exists("..\\tem\\x.txt", FileKind::kRegular));
  EXPECT_FALSE(Current()->Exists("..\\..\\..\\tem\\x.txt", FileKind::kRegular));
}

TEST_F(PathTest, CurrentDirectoryIsTheProcessDirectory) {
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), inst.path("BIN")));
  EXPECT_FALSE(Current()->ChangeDirectory("C:\\SUITE\\NOWHERE"));
  EXPECT_FALSE(Current()->SetCurrentDrive(25));  // Z: is not mapped
}

// A directory change on D: is only remembered while C: is current, so "..\\bin" still resolves
// from C:. After the switch to D: the bare name "f.txt" is found in the remembered Work folder,
// and switching back finds C: still in bin.
TEST_F(PathTest, EachDriveKeepsItsOwnDirectory) {
  std::string d = inst.mapDrive('d', "ddrive");
  std::filesystem::create_directories(d + "/Work");
  ASSERT_TRUE(Current()->ChangeDirectory("D:\\WORK"));  // another drive: not entered yet
  EXPECT_TRUE(Current()->Exists("..\\bin", FileKind::kDirectory));
  // Drives are numbered from 0 for A:, so 3 is D: and 2 is C:.
  ASSERT_TRUE(Current()->SetCurrentDrive(3));
  std::ofstream(d + "/Work/f.txt", std::ios::binary) << "x";
  EXPECT_TRUE(Current()->Exists("f.txt", FileKind::kRegular));
  ASSERT_TRUE(Current()->SetCurrentDrive(2));
  EXPECT_TRUE(Current()->Exists("..\\bin", FileKind::kDirectory));
}

// From C:\SUITE\BIN two steps up reach the root, and each further ".." must stay there. In
// "c:..\\" no separator follows the colon, so the path starts at the current directory of C: and
// not at its root.
TEST_F(PathTest, ParentOfADriveRootIsTheRootItself) {
  inst.write("tem/x.txt", "x");
  for (const char* p : {"C:\\..\\SUITE\\TEM\\X.TXT", "\\..\\..\\suite\\tem\\x.txt",
                        "..\\..\\..\\..\\suite\\tem\\x.txt", "c:..\\..\\..\\suite\\tem\\x.txt"}) {
    EXPECT_TRUE(Current()->Exists(p, FileKind::kRegular)) << p;
  }
}

// The path is produced by Default() but resolved by Current(), so both must read the drive letter
// in the same way; the program's drive has to be mapped before the path is asked for.
TEST_F(PathTest, TheHostProgramHasANameThatReachesIt) {
  inst.mapProgramDrive('p');
  std::string host = platform::Platform::Default()->HostProgramPath();
  EXPECT_TRUE(Current()->Exists(host.c_str(), FileKind::kRegular)) << host;
}

// A lookup of a missing name lists its folder once and keeps the names; what changes in the
// folder afterwards, through the library or not, must still be seen.
TEST_F(PathTest, NamesOfAListedFolderFollowLaterChanges) {
  auto exists = [](const char* p) { return Current()->Exists(p, FileKind::kRegular); };
  EXPECT_FALSE(exists("..\\tem\\missing.txt"));  // tem is listed now
  inst.write("tem/Later.TXT", "x");
  EXPECT_TRUE(exists("..\\tem\\later.txt"));
  std::filesystem::rename(inst.path("tem/Later.TXT"), inst.path("tem/Moved.Txt"));
  EXPECT_FALSE(exists("..\\TEM\\LATER.TXT"));
  EXPECT_TRUE(exists("..\\TEM\\MOVED.TXT"));
  EXPECT_TRUE(Current()->RemoveFile("..\\tem\\moved.txt"));
  EXPECT_FALSE(inst.exists("tem/Moved.Txt"));
  EXPECT_FALSE(exists("..\\tem\\MOVED.txt"));
  // The folder itself replaced by another of the same name.
  inst.removeDirectory("tem");
  inst.makeDirectory("tem");
  inst.write("tem/Again.Txt", "x");
  EXPECT_TRUE(exists("..\\tem\\again.txt"));
#ifndef _WIN32
  // A name spelt twice on a file system that tells case apart: either spelling matches.
  inst.write("tem/again.TXT", "x");
  inst.remove("tem/Again.Txt");
  EXPECT_TRUE(exists("..\\tem\\AGAIN.txt"));
#endif
}

TEST_F(PathTest, RemoveFileRemovesFilesOnly) {
  inst.write("tem/gone", "x");
  EXPECT_TRUE(Current()->RemoveFile("..\\TEM\\GONE"));
  EXPECT_FALSE(inst.exists("tem/gone"));
  EXPECT_FALSE(Current()->RemoveFile("..\\TEM\\GONE"));
  EXPECT_FALSE(Current()->RemoveFile("..\\tem"));
  EXPECT_TRUE(inst.exists("tem"));
}

// Every length and place around the block steps, from every start alignment: the first
// occurrence or none, among bytes that differ from it in one bit, and for a byte above 0x7F.
TEST(FindByteTest, FindsTheFirstOccurrenceAtEveryPlace) {
  for (const char needle : {'$', static_cast<char>(0xB8)}) {
    const char decoy = static_cast<char>(needle ^ 0x80);
    char buf[80 + 16];
    for (int start = 0; start < 16; ++start) {
      for (int length = 0; length <= 80; ++length) {
        for (int at = -1; at < length; ++at) {
          char* p = buf + start;
          for (int i = 0; i < length; ++i)
            p[i] = i % 3 == 0 ? decoy : static_cast<char>(0xC0 + i % 32);
          if (at >= 0) p[at] = needle;
          if (at >= 0 && at + 1 < length) p[length - 1] = needle;  // a later one does not count
          const char* found = platform::findByte(p, p + length, needle);
          ASSERT_EQ(found, at < 0 ? nullptr : p + at)
              << "start " << start << " length " << length << " at " << at;
        }
      }
    }
  }
}

// The literals are split after \x81 because a hex escape takes in every hex digit that follows,
// and 'a' is one. Upper-casing byte by byte would turn the trail byte 61 into 41 and so make
// another character.
TEST(CaseTest, UpperCasingLeavesDoubleByteCharactersAlone) {
  // 81 61 is one GBK character whose trail byte reads as 'a'; D6 D0 is 中.
  std::string text =
      "c:\\ab\x81"
      "a"
      "cd\xD6\xD0z";
  std::string upper = text;
  Current()->UpperCase(&upper[0], upper.size());
  EXPECT_EQ(upper,
            "C:\\AB\x81"
            "a"
            "CD\xD6\xD0Z");
  std::string lower = upper;
  Current()->LowerCase(&lower[0], lower.size());
  EXPECT_EQ(lower,
            "c:\\ab\x81"
            "a"
            "cd\xD6\xD0z");
}

class TextFileTest : public InstallationTest {};

TEST_F(TextFileTest, WrittenNewlinesAreStoredAsCrLf) {
  {
    platform::TextOutput out("..\\tem\\t.txt");
    out << "one\ntwo\n\nlast";
    ASSERT_TRUE(out.close());
  }
  EXPECT_EQ(inst.read("tem/t.txt"), "one\r\ntwo\r\n\r\nlast");
  {
    // The second argument makes the stream append. The text already in the file keeps its line
    // ends, and only the new newlines become CR LF.
    platform::TextOutput out("..\\tem\\t.txt", true);
    out << "\nmore\n";
    ASSERT_TRUE(out.close());
  }
  EXPECT_EQ(inst.read("tem/t.txt"), "one\r\ntwo\r\n\r\nlast\r\nmore\r\n");
}

TEST_F(TextFileTest, CrLfReadsAsOneNewlineLoneCrAndCtrlZAreData) {
  // Long enough to put CR LF pairs across the reader's block boundary.
  std::string raw, expected;
  // Each round adds 9 raw bytes and expects 7, because its two CR LF pairs shrink to one byte
  // each; 5000 rounds make 45,000 raw bytes. The lone CR at the very end has no following byte to
  // decide its meaning and must still be delivered.
  for (int i = 0; i < 5000; ++i) {
    raw += "ab\r\n\x1A\rc\r\n";
    expected += "ab\n\x1A\rc\n";
  }
  raw += "tail\r";
  expected += "tail\r";
  inst.write("tem/r.txt", raw);
  platform::TextInput in("..\\tem\\r.txt");
  ASSERT_TRUE(in.is_open());
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, expected);
}

TEST_F(TextFileTest, LoneCrBeforeCrLfSurvivesEveryReadBoundary) {
  // The reader takes the file in blocks of some kilobytes: put CR CR LF at every offset around
  // the first block ends, so the CR LF pair is split or the lone CR is the block's last byte.
  for (std::size_t offset = 4080; offset <= 4110; ++offset) {
    for (std::size_t step : {std::size_t{4096}, std::size_t{8192}}) {
      // The CR CR LF starts at 4080 to 4110 for the first step and at 8176 to 8206 for the second.
      const std::size_t at = offset - 4096 + step;
      SCOPED_TRACE(at);
      const std::string filler(at, 'a');
      inst.write("tem/r.txt", filler + "\r\r\nb\r\r");
      platform::TextInput in("..\\tem\\r.txt");
      std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // This assertion ends the test if the text is shorter than the filler; substr(at) below
      // would throw in that case.
      ASSERT_EQ(got.compare(0, at, filler), 0);
      EXPECT_EQ(got.substr(at), "\r\nb\r\r");
    }
  }
}

// A stream that never opened reports the failure at close() as well, so a caller that checks only
// close() still learns that its text was lost.
TEST_F(TextFileTest, MissingFileFailsTheStream) {
  platform::TextInput in("..\\tem\\none.txt");
  EXPECT_FALSE(in.is_open());
  std::string line;
  EXPECT_FALSE(std::getline(in, line));
  platform::TextOutput out("..\\none\\x.txt");
  EXPECT_FALSE(out.is_open());
  out << "lost";
  EXPECT_FALSE(out.close());
}

TEST_F(TextFileTest, DirectoriesDoNotOpenAsFiles) {
  // On POSIX systems a plain open for reading succeeds on a directory, so the refusal has to be
  // made explicitly.
  EXPECT_FALSE(platform::OpenBinary("..\\tem", "rb"));
}

TEST(MessageLogTest, MessagesAreLoggedAsRawBytes) {
  Installation inst;  // no fake: the POSIX backend itself
  std::string title = gbk("错误信息");
  platform::Platform::Default()->ShowMessageBox("text 1", title.c_str(),
                                                platform::MessageKind::kWarning,
                                                platform::MessageOwner::kActiveWindow);
  platform::Platform::Default()->ShowMessageBox("b", "t", platform::MessageKind::kNotice,
                                                platform::MessageOwner::kNone);
  // An entry is the kind, the title and the text with 0x1F between them and 0x1E at the end. The
  // title stays in GBK bytes. The literal is split before "b" because that letter would otherwise
  // be read as part of the hex escape.
  EXPECT_EQ(inst.messageLog(), "warning\x1f" + title +
                                   "\x1ftext 1\x1enotice\x1ft\x1f"
                                   "b\x1e");
}

}  // namespace
}  // namespace vesdoc::testing
