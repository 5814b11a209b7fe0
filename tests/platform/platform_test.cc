#include "platform/platform.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/find_byte.h"
#include "platform/text_file.h"
#include "suite/gbk.h"
#include "support/fixture.h"
#ifdef _WIN32
#include <windows.h>

#include "platform/win32_same_file.h"
#endif

namespace vesdoc::testing {
namespace {

using platform::Current;
using platform::FileKind;

class ProfileTest : public InstallationTest {
 protected:
  std::string get(const char* section, const char* key, std::size_t size = 200) {
    char buf[512];
    std::memset(buf, 'X', sizeof buf);
    std::size_t n = Current()->ProfileString(section, key, "..", buf, size);
    EXPECT_EQ(n, std::strlen(buf));
    EXPECT_EQ(buf[size], 'X') << "wrote past the buffer";
    return buf;
  }
};

TEST_F(ProfileTest, ReadsKeysOfTheSectionWithoutRegardToCase) {
  inst.setProfileText(
      "[Other]\nNewPath=wrong\n[vq4-2024]\r\n  newpath = d:\\suite  \r\n"
      "NewServerPath=\"e:\\data\"\r\n");
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "d:\\suite");
  EXPECT_EQ(get("VQ4-2024", "NewServerPath"), "e:\\data");
}

TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  inst.setProfileText("[VQ4-2024]\nNewPath=c:\\suite\n");
  EXPECT_EQ(get("VQ4-2024", "NewServerPath"), "..");
  EXPECT_EQ(get("Nothing", "NewPath"), "..");
  inst.setProfileText("");
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "..");
  inst.removeProfile();
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "..");
}

TEST_F(ProfileTest, OnlyTheFirstOfRepeatedSectionsAndKeysCounts) {
  inst.setProfileText(
      "[VQ4-2024]\nNewPath=c:\\first\nnewpath=c:\\second\n"
      "[Other]\nx=1\n[vq4-2024]\nNewPath=c:\\third\nNewServerPath=d:\\later\n");
  EXPECT_EQ(get("VQ4-2024", "NewPath"), "c:\\first");
  EXPECT_EQ(get("VQ4-2024", "NewServerPath"), "..");
}

TEST_F(ProfileTest, ValueIsCutToTheBufferLessOne) {
  inst.setProfile("c:\\a-rather-long-installation-root");
  EXPECT_EQ(get("VQ4-2024", "NewPath", 8), "c:\\a-ra");
  EXPECT_EQ(get("VQ4-2024", "NewPath", 1), "");
}

class PathTest : public InstallationTest {};

TEST_F(PathTest, DriveLettersSeparatorsAndCaseResolveToTheSameFile) {
  inst.write("tem/Mixed.Txt", "x");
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

TEST_F(PathTest, NewFilesKeepTheCaseGivenInsideExistingFolders) {
  platform::FilePtr f = platform::OpenBinary("..\\TEM\\NewFile.dat", platform::OpenMode::kWrite);
  ASSERT_TRUE(f);
  f.reset();
  EXPECT_TRUE(inst.exists("tem/NewFile.dat"));
  EXPECT_FALSE(platform::OpenBinary("..\\nofolder\\x.dat", platform::OpenMode::kWrite));
}

// Every mode reaches the existing file however it is spelt; only a missing one is created, and a
// new file's name is taken whatever its case.
TEST_F(PathTest, OpenReachesTheExistingFileWhateverTheCase) {
  using platform::OpenMode;
  inst.write("tem/Mixed.Txt", "old");
  auto put = [](const char* path, OpenMode mode, const std::string& bytes) {
    platform::FilePtr f = platform::OpenBinary(path, mode);
    ASSERT_TRUE(f) << path;
    ASSERT_TRUE(f->Write(bytes.data(), bytes.size()));
    ASSERT_TRUE(f->Close());
  };
  {
    platform::FilePtr f = platform::OpenBinary("..\\TEM\\MIXED.TXT", OpenMode::kRead);
    ASSERT_TRUE(f);
    char buf[8] = {};
    std::size_t got = 0;
    EXPECT_TRUE(f->Read(buf, sizeof buf, &got));
    EXPECT_EQ(got, 3u);
    EXPECT_STREQ(buf, "old");
  }
  put("..\\tem\\mixed.txt", OpenMode::kWrite, "new");
  put("C:\\SUITE\\TEM\\MIXED.txt", OpenMode::kAppend, "er");
  put("../Tem/mixed.TXT", OpenMode::kUpdate, "N");
  EXPECT_EQ(inst.read("tem/Mixed.Txt"), "Newer");
  EXPECT_FALSE(platform::OpenBinary("..\\tem\\Mixed.Txt", OpenMode::kCreateNew));
  EXPECT_FALSE(platform::OpenBinary("..\\TEM\\MIXED.TXT", OpenMode::kCreateNew));
  std::size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(inst.path("tem"))) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
  EXPECT_EQ(inst.read("tem/Mixed.Txt"), "Newer");
  EXPECT_FALSE(platform::OpenBinary("..\\tem\\missing.txt", OpenMode::kRead));
  EXPECT_FALSE(platform::OpenBinary("..\\tem\\missing.txt", OpenMode::kUpdate));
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

TEST_F(PathTest, EachDriveKeepsItsOwnDirectory) {
  std::string d = inst.mapDrive('d', "ddrive");
  std::filesystem::create_directories(d + "/Work");
  ASSERT_TRUE(Current()->ChangeDirectory("D:\\WORK"));  // another drive: not entered yet
  EXPECT_TRUE(Current()->Exists("..\\bin", FileKind::kDirectory));
  ASSERT_TRUE(Current()->SetCurrentDrive(3));
  std::ofstream(d + "/Work/f.txt", std::ios::binary) << "x";
  EXPECT_TRUE(Current()->Exists("f.txt", FileKind::kRegular));
  ASSERT_TRUE(Current()->SetCurrentDrive(2));
  EXPECT_TRUE(Current()->Exists("..\\bin", FileKind::kDirectory));
}

TEST_F(PathTest, ParentOfADriveRootIsTheRootItself) {
  inst.write("tem/x.txt", "x");
  for (const char* p : {"C:\\..\\SUITE\\TEM\\X.TXT", "\\..\\..\\suite\\tem\\x.txt",
                        "..\\..\\..\\..\\suite\\tem\\x.txt", "c:..\\..\\..\\suite\\tem\\x.txt"}) {
    EXPECT_TRUE(Current()->Exists(p, FileKind::kRegular)) << p;
  }
}

TEST_F(PathTest, TheHostProgramHasANameThatReachesIt) {
  inst.mapProgramDrive('p');
  std::string host = platform::Platform::Default()->HostProgramPath();
  EXPECT_TRUE(Current()->Exists(host.c_str(), FileKind::kRegular)) << host;
}

// Two names of one file, and names of different or missing files.
struct SameFileCase {
  const char *a, *b;
  bool same;
};
const SameFileCase kSameFileCases[] = {
    {"..\\tem\\a.txt", "C:/SUITE/TEM/A.TXT", true},
    {"..\\tem\\a.txt", "..\\bin\\..\\tem\\.\\A.txt", true},
    {"..\\tem", "c:\\suite\\tem\\", true},
    {"..\\tem\\a.txt", "..\\tem\\b.txt", false},
    {"..\\tem\\a.txt", "..\\tem\\none.txt", false},
    {"..\\tem\\none.txt", "..\\tem\\none.txt", false},
};

TEST_F(PathTest, SameFileKnowsAFileByEverySpelling) {
  inst.write("tem/a.txt", "same");
  inst.write("tem/b.txt", "same");
  for (const SameFileCase& c : kSameFileCases) {
    EXPECT_EQ(Current()->SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
  }
}

#ifdef _WIN32
// File systems whose ids tell nothing: every id zero; one id for every file and folder; one id
// for every file.
bool zeroIds(const char* path, platform::FileId* id) {
  if (!platform::readFileId(path, id)) return false;
  id->index = 0;
  return true;
}
bool oneIdForAll(const char* path, platform::FileId* id) {
  if (!platform::readFileId(path, id)) return false;
  id->index = 0x1234;
  return true;
}
bool oneIdForFiles(const char* path, platform::FileId* id) {
  if (!platform::readFileId(path, id)) return false;
  if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES &&
      !(GetFileAttributesA(path) & FILE_ATTRIBUTE_DIRECTORY)) {
    id->index = 0x1234;
  }
  return true;
}

TEST_F(PathTest, SameFileTellsFilesApartWhereTheFileIdsTellNothing) {
  inst.write("tem/a.txt", "same");
  inst.write("tem/b.txt", "same");
  inst.write("tem/c.txt", "longer");
  // b like a in size and times too: only the names tell them apart.
  HANDLE a = CreateFileA("..\\tem\\a.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  HANDLE b =
      CreateFileA("..\\tem\\b.txt", FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME created, written;
  ASSERT_TRUE(GetFileTime(a, &created, nullptr, &written));
  ASSERT_TRUE(SetFileTime(b, &created, nullptr, &written));
  CloseHandle(a);
  CloseHandle(b);
  for (platform::FileIdReader read : {platform::readFileId, zeroIds, oneIdForAll}) {
    for (const SameFileCase& c : kSameFileCases) {
      EXPECT_EQ(platform::sameFileOnWindows(c.a, c.b, read), c.same) << c.a << " " << c.b;
    }
  }
  // Where only the files share one id, a file of another size is another file.
  EXPECT_FALSE(platform::sameFileOnWindows("..\\tem\\a.txt", "..\\tem\\c.txt", oneIdForFiles));
  EXPECT_TRUE(platform::sameFileOnWindows("..\\tem\\a.txt", "C:/SUITE/TEM/A.TXT", oneIdForFiles));
}
#endif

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

// A device is no file: on Windows these names open the device, in any folder.
TEST_F(PathTest, DeviceNamesOpenNoFile) {
  for (const char* name : {"..\\tem\\NUL", "..\\tem\\nul.m01", "..\\tem\\CON.m01"}) {
    EXPECT_FALSE(platform::OpenBinary(name, platform::OpenMode::kRead)) << name;
#ifdef _WIN32
    EXPECT_FALSE(platform::OpenBinary(name, platform::OpenMode::kWrite)) << name;
#endif
  }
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
    char buf[144 + 16];
    for (int start = 0; start < 16; ++start) {
      for (int length = 0; length <= 144; ++length) {
        for (int at = -1; at < length; ++at) {
          char* p = buf + start;
          for (int i = 0; i < length; ++i) {
            p[i] = i % 3 == 0 ? decoy : static_cast<char>(0xC0 + i % 32);
          }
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

// As CharUpperBuffA and CharLowerBuffA have it in code page 936: the letters of the single-byte
// characters and the double-byte letters with a case (Roman numerals, full-width Latin, Greek,
// Cyrillic) change; a trail byte that reads as a letter does not, nor does a character next to
// a letter.
TEST(CaseTest, LettersOfBothWidthsChangeCaseOtherCharactersStay) {
  struct Case {
    const char* what;
    std::string lower, upper;
  } cases[] = {
      {"ASCII letters", "c:\\ab-z", "C:\\AB-Z"},
      // 81 61 is one character whose trail byte reads as 'a'; D6 D0 is 中.
      {"no letters",
       "\x81"
       "a\xD6\xD0",
       "\x81"
       "a\xD6\xD0"},
      {"Roman numerals i, x", "\xA2\xA1\xA2\xAA", "\xA2\xF1\xA2\xFA"},
      {"full-width a, z", "\xA3\xE1\xA3\xFA", "\xA3\xC1\xA3\xDA"},
      {"full-width @ [ ` {", "\xA3\xC0\xA3\xDB\xA3\xE0\xA3\xFB",
       "\xA3\xC0\xA3\xDB\xA3\xE0\xA3\xFB"},
      {"Greek alpha, omega", "\xA6\xC1\xA6\xD8", "\xA6\xA1\xA6\xB8"},
      {"Cyrillic a, yo, ya", "\xA7\xD1\xA7\xD7\xA7\xF1", "\xA7\xA1\xA7\xA7\xA7\xC1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.lower;
    Current()->UpperCase(&text[0], text.size());
    EXPECT_EQ(text, c.upper);
    Current()->LowerCase(&text[0], text.size());
    EXPECT_EQ(text, c.lower);
  }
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
    platform::TextOutput out("..\\tem\\t.txt", true);
    out << "\nmore\n";
    ASSERT_TRUE(out.close());
  }
  EXPECT_EQ(inst.read("tem/t.txt"), "one\r\ntwo\r\n\r\nlast\r\nmore\r\n");
}

TEST_F(TextFileTest, CrLfReadsAsOneNewlineLoneCrAndCtrlZAreData) {
  // Long enough to put CR LF pairs across the reader's block boundary.
  std::string raw, expected;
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
      const std::size_t at = offset - 4096 + step;
      SCOPED_TRACE(at);
      const std::string filler(at, 'a');
      inst.write("tem/r.txt", filler + "\r\r\nb\r\r");
      platform::TextInput in("..\\tem\\r.txt");
      std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_EQ(got.compare(0, at, filler), 0);
      EXPECT_EQ(got.substr(at), "\r\nb\r\r");
    }
  }
}

// The block reader and writer of the rewrites against the streams: the same lines, and the same
// bytes when copied, wherever the line ends fall against the blocks and the line-end scan.
TEST_F(TextFileTest, BlockLinesAgreeWithTheStreamsAtEveryBoundary) {
  std::vector<std::string> files = {"", "a", "a\r", "\r\n\r\n", "\n", "a\nb\r\nc\n\r", "\r\r\n\r"};
  for (std::size_t block : {std::size_t{1} << 16, std::size_t{2} << 16}) {
    for (std::size_t at = block - 70; at <= block + 3; at += (at < block - 4 ? 11 : 1)) {
      files.push_back(std::string(at, 'a') + "\r\r\nb\r\n\n\rc");
      files.push_back(std::string(at - 1, 'a') + "\n" + std::string(70, 'b') + "\r\n");
    }
  }
  std::string many;
  for (int i = 0; i < 20000; ++i) many += std::to_string(i) + (i % 7 == 0 ? "\n" : " x\r\n");
  files.push_back(many);
  files.push_back(std::string(200000, 'x') + "\r\ny\r\n" + std::string(70000, 'z'));
  for (const std::string& raw : files) {
    SCOPED_TRACE(raw.size());
    inst.write("tem/r.txt", raw);
    std::vector<std::string> expected;
    {
      platform::TextInput in("..\\tem\\r.txt");
      for (std::string line; std::getline(in, line);) expected.push_back(line);
    }
    std::vector<std::string> got;
    {
      platform::LineReader in("..\\tem\\r.txt");
      ASSERT_TRUE(in.is_open());
      platform::TextOutput out("..\\tem\\w.txt");
      platform::LineWriter writer(out);
      in.feeds(&writer);
      for (std::string_view line; in.next(line);) {
        got.emplace_back(line);
        // Every other line as read, the rest in two pieces and a line end.
        if (got.size() % 2 == 0 && !in.asRead(line).empty()) {
          writer.putAsRead(in.asRead(line));
        } else {
          writer.put(line.substr(0, line.size() / 2));
          writer.put(line.substr(line.size() / 2));
          writer.endLine();
        }
      }
      EXPECT_TRUE(in.readWhole());
      EXPECT_TRUE(writer.flush());
      EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(got, expected);
    std::string copied;
    for (const std::string& line : expected) copied += line + "\r\n";
    EXPECT_EQ(inst.read("tem/w.txt"), copied);
  }
}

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
  EXPECT_FALSE(platform::OpenBinary("..\\tem", platform::OpenMode::kRead));
}

TEST(MessageLogTest, MessagesAreLoggedAsRawBytes) {
  Installation inst;  // no fake: the POSIX backend itself
  std::string title = gbk("错误信息");
  platform::Platform::Default()->ShowMessageBox("text 1", title.c_str(),
                                                platform::MessageKind::kWarning,
                                                platform::MessageOwner::kActiveWindow);
  platform::Platform::Default()->ShowMessageBox("b", "t", platform::MessageKind::kNotice,
                                                platform::MessageOwner::kNone);
  EXPECT_EQ(inst.messageLog(), "warning\x1f" + title +
                                   "\x1ftext 1\x1enotice\x1ft\x1f"
                                   "b\x1e");
}

}  // namespace
}  // namespace vesdoc::testing
