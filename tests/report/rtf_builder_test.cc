/*
 * Runs dottortf on small installations and checks the files it leaves, its return value and its
 * messages. The data takes two passes. The first follows dot/print.ctr to the result data files
 * and writes one slot file, tem/tem1 and up, for each 0-line, listing them in dot/print0.ctr. The
 * second fills the template named by each slot file into tem/doc1.rtf and up, listing those in
 * dot/print1.ctr. Several tests stop one pass by an error and check which files exist by then, so
 * the order of steps is part of what they fix.
 */
#include <string>
#include <vector>

#include "suite/gbk.h"
#include "support/fixture.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

// Text files as the library writes and reads them: every newline stored as CR LF.
std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

class RtfBuilderTest : public InstallationTest {
 protected:
  // A print list naming one result data file "..\tem\r1.m01" with these lines.
  void writeResult(const std::string& lines) {
    inst.write("tem/r1.m01", crlf(lines));
    // The list has no line end here; a last line without one still counts.
    inst.write("dot/print.ctr", "..\\tem\\r1.m01");
  }
  void writeTemplate(const std::string& name, const std::string& bytes) {
    inst.write("dot/" + name, bytes);
  }
  // Builds one document from a template and the slot lines that follow its 0-line.
  std::string buildOne(const std::string& tmpl, const std::string& slotLines) {
    writeTemplate("t.rtf", tmpl);
    // The 0-line comes first because it starts the document and names its template; slot lines
    // before it would be lost.
    writeResult("0 t.rtf\n" + slotLines);
    EXPECT_EQ(dottortf(1), 0);
    EXPECT_TRUE(fake.messages.empty());
    return inst.read("tem/doc1.rtf");
  }
  void expectError(const std::string& text, platform::MessageOwner owner) {
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, text);
    EXPECT_EQ(fake.messages[0].title, gbk("错误信息"));
    EXPECT_EQ(fake.messages[0].kind, platform::MessageKind::kError);
    EXPECT_EQ(fake.messages[0].owner, owner);
  }
};

// Numbers run on across the files of the list: the cover is 1 and the two 0-lines of r1.m01 give 2
// and 3. A slot file line is the number, one added blank and the rest with its own blanks, so "12
// abc" becomes "12  abc" and a bare "7" becomes "7 ". Leading blanks go when the value is
// inserted, inner and trailing ones stay.
TEST_F(RtfBuilderTest, CoverAndTwoDocumentsGiveThreeNumberedSlotFilesAndDocuments) {
  inst.write("tem/cover.dat", crlf("0 cover.rtf\n3 ACME\n"));
  inst.write("tem/r1.m01", crlf("0 shell.rtf\n12 abc\n7\n0 head.rtf\n5  two  blanks \n"));
  inst.write("dot/print.ctr", crlf("../tem/cover.dat\n..\\tem\\r1.m01"));
  writeTemplate("cover.rtf", "{cover $$$003}");
  writeTemplate("shell.rtf", "{shell $$$012|$$$007|}");
  writeTemplate("head.rtf", "{head [$$$005]}");

  EXPECT_EQ(dottortf(1), 0);
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(inst.read("dot/print0.ctr"), crlf("..\\tem\\tem1\n..\\tem\\tem2\n..\\tem\\tem3\n"));
  EXPECT_EQ(inst.read("dot/print1.ctr"),
            crlf("..\\tem\\doc1.rtf\n..\\tem\\doc2.rtf\n..\\tem\\doc3.rtf\n"));
  EXPECT_EQ(inst.read("tem/tem1"), crlf("0  cover.rtf\n3  ACME\n"));
  EXPECT_EQ(inst.read("tem/tem2"), crlf("0  shell.rtf\n12  abc\n7 \n"));
  EXPECT_EQ(inst.read("tem/tem3"), crlf("0  head.rtf\n5   two  blanks \n"));
  EXPECT_EQ(inst.read("tem/doc1.rtf"), "{cover ACME}");
  EXPECT_EQ(inst.read("tem/doc2.rtf"), "{shell abc||}");
  EXPECT_EQ(inst.read("tem/doc3.rtf"), "{head [two  blanks ]}");
}

// The three bytes after "$$$" are weighed as digits without a check that they are digits. In
// "$$$0A0" the A counts 'A' - '0' = 17, so the slot is 17 * 10 = 170; "$$$A00" gives 1700, beyond
// the slots, and six exclamation marks take the marker's place. "$$$-01" gives -3 * 100 + 1 =
// -299, and results of 0 or less leave the text as it is.
TEST_F(RtfBuilderTest, SlotMarkers) {
  // Slots 100 and 170 serve the odd markers: "$$$1000" uses up three digits and leaves a 0 behind
  // the value. In "$a$$$001" the first '$' takes two bytes with it, so "$a$" and then "$$0" are
  // copied as groups and no marker remains.
  const std::string slots = "1 one\n5 five\n100 hundred\n170 s170\n999 last\n3 {\\b bold}\\par\n";
  struct Case {
    std::string tmpl, built;
  } cases[] = {
      {"$$$001", "one"},
      {"a$$$005b$$$005c", "afivebfivec"},
      {"$$$999", "last"},
      {"[$$$002]", "[]"},  // a slot that is not set inserts nothing
      {"$$$000", "$$$000"},
      {"$$$1000", "hundred0"},
      {"$$$0A0", "s170"},
      {"$$$A00", "!!!!!!"},
      {"$$$\xD6\xD0\x31", "$$$\xD6\xD0\x31"},  // a GBK lead byte first reads as 0 or less
      {"$$$-01", "$$$-01"},
      {"$a$$$001", "$a$$$001"},  // a marker right after a lone '$' and one byte is not seen
      {"$$ $$$001", "$$ one"},
      {"x$", "x$"},
      {"x$$", "x$$"},
      {"x$$$", "x$$$"},
      {"x$$$12", "x$$$12"},
      {"$$$003", "{\\b bold}\\par"},  // control words in a value stay raw
      {"plain {\\rtf1 text}\r\n", "plain {\\rtf1 text}\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    fake.messages.clear();
    EXPECT_EQ(buildOne(c.tmpl, slots), c.built);
  }
}

TEST_F(RtfBuilderTest, MarkersAndGroupsAcrossTheCopyBlocks) {
  // The template is read in blocks of 64 KiB: put a marker, a three-byte group and a group cut
  // short by the end at every offset around the first block's end.
  for (std::size_t offset = 65526; offset <= 65546; ++offset) {
    // The first block ends at 65536, so the marker straddles it at offsets 65531 to 65535 and the
    // group "$x$" at 65528 and 65529. The output must not depend on where the cut falls.
    SCOPED_TRACE(offset);
    const std::string filler(offset, 'f');
    EXPECT_EQ(buildOne(filler + "$$$001$x$$$002$$$0", "1 VAL\n"), filler + "VAL$x$$$002$$$0");
  }
}

// In RTF the bytes '{', '}' and '\' are syntax, so a GBK character with one of them as its second
// byte would break the document. Both of its bytes are then written as \' and two hex digits.
// Values are walked by character, not by byte: in 81 81 7D the first two bytes form one character,
// and the '}' after it stands alone and stays raw.
TEST_F(RtfBuilderTest, GbkCharactersWhoseSecondByteIsAControlCharacterAreEscaped) {
  // The value with the letter b is written as two literals because \x takes in each hex digit that
  // follows, and b is one.
  struct Case {
    std::string value, inserted;
  } cases[] = {
      {"\x82\x7DQ345R", "\\'82\\'7dQ345R"},  // second byte '}'
      {"a\x81\x5C"
       "b",
       "a\\'81\\'5cb"},                              // second byte '\'
      {"\x81\x7B", "\\'81\\'7b"},                    // second byte '{'
      {"\xFE\x7D\xFE\x7D", "\\'fe\\'7d\\'fe\\'7d"},  // last lead byte of the range
      {"\x81\x81}", "\x81\x81}"},                    // '}' after a whole character stays raw
      {"x}\\{", "x}\\{"},                            // single-byte control characters stay raw
      {"\x80}", "\x80}"},                            // 0x80 is no lead byte
      {"\xFF}", "\xFF}"},                            // nor is 0xFF
      {"Q345R(\xD5\xFD\xBB\xF0)", "Q345R(\xD5\xFD\xBB\xF0)"},
      {"end\x82", "end\x82"},  // a lead byte without a second byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(buildOne("[$$$001]", "1 " + c.value + "\n"), "[" + c.inserted + "]");
  }
}

// Three markers show in one string which slots were set. Lines are taken in order, so a later line
// for a slot wins even when it is empty. Skipping and ending differ: after "0001 a" or "-1 a"
// reading goes on, while an empty line, a leading blank or 200 characters drop the rest of the
// file. In "2\tb" the whole text is the number field, which reads as 2 with no value.
TEST_F(RtfBuilderTest, ReadingRulesOfResultDataFiles) {
  const std::string tmpl = "$$$001|$$$002|$$$003";
  struct Case {
    std::string name, lines, built;
  } cases[] = {
      {"a later line replaces an earlier one", "1 a\n2 b\n1 other\n", "other|b|"},
      {"a line without a blank empties its slot", "1 a\n1\n2 b\n", "|b|"},
      {"inner and trailing blanks stay", "1    x  y  \n", "x  y  ||"},
      {"an empty line ends the file", "1 a\n\n2 b\n", "a||"},
      {"a leading blank ends the file", "1 a\n 2 b\n3 c\n", "a||"},
      {"a 199-character line is read", "1 " + std::string(197, 'v') + "\n2 b\n",
       std::string(197, 'v') + "|b|"},
      {"a 200-character line ends the file", "1 a\n2 " + std::string(198, 'v') + "\n3 c\n", "a||"},
      {"a tab is no separator", "2\tb\n1 a\n", "a||"},
      {"number fields of more than three characters are skipped", "0001 a\n1000 b\n2 b\n", "|b|"},
      {"negative slot numbers are skipped", "-1 a\n-3 c\n3 c\n", "||c"},
      {"a number field reads like atol", "2x b\n+3 c\n", "|b|c"},
      {"a lone CR is data", "1 a\rb\n", "a\rb||"},
      {"a last line without newline is read", "1 a\n2 b", "a|b|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.messages.clear();
    EXPECT_EQ(buildOne(tmpl, c.lines), c.built);
  }
}

// Lines of exactly n bytes with their CR LF, slot 9 (in no marker), n of 5 or more.
std::string fillerLines(std::size_t n) {
  std::string out;
  // The digit, the blank, CR and LF are the four bytes taken off.
  auto line = [&out](std::size_t bytes) { out += "9 " + std::string(bytes - 4, 'x') + "\r\n"; };
  // Stopping at 199 or less leaves a last line of 100 to 199 bytes when the loop has run, short
  // enough to be read. For n = 250 the lines take 100 and 150 bytes.
  for (; n > 199; n -= 100) line(100);
  line(n);
  return out;
}

TEST_F(RtfBuilderTest, LinesAcrossTheReadBlocks) {
  // Text files are read in blocks of 64 KiB: end the first block at every place in a line, its
  // CR LF and a lone CR before it included. The slot file, one byte longer a line, gets the
  // block end at other places of its lines and is written across its own blocks.
  const std::size_t kBlock = 1 << 16;
  const std::string head = "0 t.rtf\r\n";
  // A 199-character line grows to 200 in the slot file through the added blank and must still be
  // inserted whole, so the limit for slot files has to be higher than the one for result data
  // files.
  struct Case {
    std::string name, line, built;
  } cases[] = {
      {"a 199-character line", "1 " + std::string(197, 'v') + "\r\n",
       "[" + std::string(197, 'v') + "|b]"},
      {"a 200-character line ends the file", "1 " + std::string(198, 'v') + "\r\n", "[|]"},
      {"a lone CR before the line end", "1 ab\r\r\n", "[ab\r|b]"},
  };
  writeTemplate("t.rtf", "[$$$001|$$$002]");
  inst.write("dot/print.ctr", "..\\tem\\r1.m01");
  for (const Case& c : cases) {
    for (std::size_t before = 0; before <= c.line.size(); ++before) {
      SCOPED_TRACE(c.name + ", " + std::to_string(before) + " bytes in the first block");
      // Head and filler together take the block size less `before`, so the tested line has that
      // many bytes in the first block. With `before` at 0 the filler has 65536 - 9 = 65527 bytes
      // and the line opens the second block.
      const std::string filler = fillerLines(kBlock - before - head.size());
      inst.write("tem/r1.m01", head + filler + c.line + "2 b\r\n");
      fake.messages.clear();
      ASSERT_EQ(dottortf(1), 0);
      EXPECT_TRUE(fake.messages.empty());
      EXPECT_EQ(inst.read("tem/doc1.rtf"), c.built);
      // Builds the expected slot file by adding the extra blank to each filler line: the text from
      // `at + 1` starts with the line's own blank, and "9 " goes before it.
      std::string slotLines = "0  t.rtf\r\n";
      for (std::size_t at = 0; at < filler.size();) {
        const std::size_t end = filler.find("\r\n", at) + 2;
        slotLines += "9 " + filler.substr(at + 1, end - at - 1);
        at = end;
      }
      // An overlong line ends the file, so in that case neither it nor the "2 b" after it reaches
      // the slot file.
      if (c.built != "[|]") slotLines += "1 " + c.line.substr(1) + "2  b\r\n";
      EXPECT_EQ(inst.read("tem/tem1"), slotLines);
    }
  }
}

TEST_F(RtfBuilderTest, ZeroLinesAndLinesBeforeThem) {
  // "x7" reads as 0, so it starts a document; lines before a file's first 0-line and the
  // lines of a second file before its 0-line go to no slot file.
  inst.write("tem/r1.m01", crlf("5 orphan\n0 a.rtf\n5 five\nx7 b.rtf\n5 seven\n"));
  inst.write("tem/r2.m01", crlf("5 lost\n0 a.rtf\n"));
  inst.write("dot/print.ctr", crlf("..\\tem\\r1.m01\n..\\tem\\r2.m01\n"));
  writeTemplate("a.rtf", "A$$$005");
  writeTemplate("b.rtf", "B$$$005");
  EXPECT_EQ(dottortf(1), 0);
  EXPECT_EQ(inst.read("tem/tem1"), crlf("0  a.rtf\n5  five\n"));
  // The field "x7" is not kept: the slot file gets a plain 0.
  EXPECT_EQ(inst.read("tem/tem2"), crlf("0  b.rtf\n5  seven\n"));
  EXPECT_EQ(inst.read("tem/tem3"), crlf("0  a.rtf\n"));
  EXPECT_EQ(inst.read("tem/doc1.rtf"), "Afive");
  EXPECT_EQ(inst.read("tem/doc2.rtf"), "Bseven");
  // Slot 5 was set for both documents before this one; slots start out empty for each document, so
  // nothing of them shows here.
  EXPECT_EQ(inst.read("tem/doc3.rtf"), "A");
}

// An empty file, an empty first line and a leading blank all end reading before any 0-line. That
// is no error and uses up no number, so the fourth file still gives tem1 and doc1.rtf.
TEST_F(RtfBuilderTest, FilesThatAddNoDocument) {
  inst.write("tem/empty.m01", "");
  inst.write("tem/blank.m01", crlf("\n0 a.rtf\n"));
  inst.write("tem/lead.m01", crlf(" 0 a.rtf\n"));
  inst.write("tem/r1.m01", crlf("0 a.rtf\n"));
  inst.write("dot/print.ctr",
             crlf("..\\tem\\empty.m01\n..\\tem\\blank.m01\n..\\tem\\lead.m01\n..\\tem\\r1.m01\n"));
  writeTemplate("a.rtf", "A");
  EXPECT_EQ(dottortf(1), 0);
  EXPECT_EQ(inst.read("dot/print0.ctr"), crlf("..\\tem\\tem1\n"));
  EXPECT_EQ(inst.read("dot/print1.ctr"), crlf("..\\tem\\doc1.rtf\n"));
}

// Format 3 puts an s before the template name, so cover.rtf becomes scover.rtf; the other formats
// tried take the name as it stands. The blanks before the name in the 0-line are not part of it.
TEST_F(RtfBuilderTest, TemplatePathFromTheProfileAndTheFormat) {
  inst.write("tem/cover.dat", crlf("0   cover.rtf\n"));
  inst.write("dot/print.ctr", crlf("../tem/cover.dat\n"));
  writeTemplate("cover.rtf", "formal");
  writeTemplate("scover.rtf", "concise");
  struct Case {
    int format;
    std::string built;
  } cases[] = {{1, "formal"}, {2, "formal"}, {3, "concise"}, {0, "formal"}};
  for (const Case& c : cases) {
    EXPECT_EQ(dottortf(c.format), 0) << c.format;
    EXPECT_EQ(inst.read("tem/doc1.rtf"), c.built) << c.format;
  }
  EXPECT_TRUE(fake.messages.empty());
}

// Without a print list the call succeeds with nothing to do, yet both control files are emptied,
// so no list of an earlier call remains.
TEST_F(RtfBuilderTest, MissingPrintListBuildsNothing) {
  inst.write("dot/print0.ctr", "old");
  inst.write("dot/print1.ctr", "old");
  EXPECT_EQ(dottortf(1), 0);
  EXPECT_EQ(inst.read("dot/print0.ctr"), "");
  EXPECT_EQ(inst.read("dot/print1.ctr"), "");
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(RtfBuilderTest, PrintListThatCannotBeOpenedIsNoMissingOne) {
  // A directory in the list's place exists but cannot be opened as a file, which is an error and
  // not an empty job. The list is opened before print0.ctr is created, so the old contents
  // survive.
  inst.makeDirectory("dot/print.ctr");
  inst.write("dot/print0.ctr", "old");
  EXPECT_EQ(dottortf(1), 1);
  expectError(
      gbk("无法读取文件: ..\\dot\\print.ctr,\n请检查该文件是否完好，或是否被其他程序占用。"),
      platform::MessageOwner::kActiveWindow);
  EXPECT_EQ(inst.read("dot/print0.ctr"), "old");
}

TEST_F(RtfBuilderTest, MissingResultDataFile) {
  const std::string missing = gbk("没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）");
  // An empty line in the list counts as a missing file; it does not end the list as it would end a
  // result data file.
  struct Case {
    std::string name, printList;
  } cases[] = {
      {"missing file", "..\\tem\\r1.m01\n..\\tem\\nothere.m01\n..\\tem\\r1.m01\n"},
      {"empty line", "..\\tem\\r1.m01\n\n..\\tem\\r1.m01\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.messages.clear();
    inst.write("tem/r1.m01", crlf("0 a.rtf\n"));
    inst.write("dot/print.ctr", crlf(c.printList));
    inst.write("dot/print1.ctr", "earlier");
    inst.remove("tem/doc1.rtf");
    writeTemplate("a.rtf", "A");
    EXPECT_EQ(dottortf(1), 1);
    expectError(missing, platform::MessageOwner::kActiveWindow);
    // The file before the gap has its slot file, the one after it is not reached. The second pass
    // does not start, so print1.ctr keeps its text and no document is built.
    EXPECT_EQ(inst.read("dot/print0.ctr"), crlf("..\\tem\\tem1\n"));
    EXPECT_EQ(inst.read("tem/tem1"), crlf("0  a.rtf\n"));
    EXPECT_EQ(inst.read("dot/print1.ctr"), "earlier");
    EXPECT_FALSE(inst.exists("tem/doc1.rtf"));
  }
}

TEST_F(RtfBuilderTest, MissingTemplateStopsAfterTheDocumentsBeforeIt) {
  inst.write("tem/r1.m01", crlf("0 a.rtf\n1 x\n0 gone.rtf\n0 a.rtf\n"));
  inst.write("dot/print.ctr", "..\\tem\\r1.m01");
  writeTemplate("a.rtf", "A$$$001");
  EXPECT_EQ(dottortf(1), 1);
  expectError(
      gbk("模板文件: c:\\suite\\dot\\gone.rtf没有找到,\n请检查在目录 ../dot 中有无该文件。"),
      platform::MessageOwner::kNone);
  // All slot files are complete before the first template is opened. Each document is listed and
  // created before its template is looked for, so doc2.rtf is there but empty, and doc3.rtf was
  // never begun.
  EXPECT_EQ(inst.read("dot/print0.ctr"), crlf("..\\tem\\tem1\n..\\tem\\tem2\n..\\tem\\tem3\n"));
  EXPECT_EQ(inst.read("dot/print1.ctr"), crlf("..\\tem\\doc1.rtf\n..\\tem\\doc2.rtf\n"));
  EXPECT_EQ(inst.read("tem/doc1.rtf"), "Ax");
  EXPECT_EQ(inst.read("tem/doc2.rtf"), "");
  EXPECT_FALSE(inst.exists("tem/doc3.rtf"));
}

TEST_F(RtfBuilderTest, TemplatePathLimit) {
  // The profile's root is taken as it is stored; "\dot\" and slot 0 follow it.
  const std::string name = "t.rtf";
  const std::string prefix = "c:\\suite\\";
  struct Case {
    std::size_t length;
    std::string ending;
  } cases[] = {
      {229, "没有找到,\n请检查在目录 ../dot 中有无该文件。"},
      {230, "路径太长,\n模板文件的路径不能超过229个字符。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    fake.messages.clear();
    // The 5 is the length of "\dot\". For 229 the root has 219 characters: 9 of the prefix and 210
    // of filler. At 229 the template is looked for and not found; at 230 the length itself is the
    // error.
    const std::string root = prefix + std::string(c.length - prefix.size() - 5 - name.size(), 'r');
    inst.setProfile(root);
    writeResult("0 " + name + "\n");
    EXPECT_EQ(dottortf(1), 1);
    const std::string path = root + "\\dot\\" + name;
    ASSERT_EQ(path.size(), c.length);
    expectError(gbk("模板文件: ") + path + gbk(c.ending), platform::MessageOwner::kNone);
    EXPECT_EQ(inst.read("tem/doc1.rtf"), "");
    EXPECT_EQ(inst.read("dot/print1.ctr"), crlf("..\\tem\\doc1.rtf\n"));
  }
}

TEST_F(RtfBuilderTest, FilesThatCannotBeCreatedAreReported) {
  struct Case {
    std::string name, missingDirectory, file;
  } cases[] = {
      {"slot file without tem", "tem", "..\\tem\\tem1"},
      {"built document in a directory's place", "", "..\\tem\\doc1.rtf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.messages.clear();
    // The first case removes this directory, so the second needs it again.
    inst.makeDirectory("tem");
    writeTemplate("a.rtf", "A");
    if (c.missingDirectory.empty()) {
      inst.write("tem/r1.m01", crlf("0 a.rtf\n"));
      inst.write("dot/print.ctr", "..\\tem\\r1.m01");
      inst.makeDirectory("tem/doc1.rtf");
    } else {
      // With tem gone, the result data file has to lie in dot, or the call would stop at a missing
      // file before it tried to write tem1.
      inst.write("dot/print.ctr", "..\\dot\\r1.m01");
      inst.write("dot/r1.m01", crlf("0 a.rtf\n"));
      inst.removeDirectory(c.missingDirectory);
    }
    EXPECT_EQ(dottortf(1), 1);
    expectError(gbk("无法写入文件: ") + c.file + gbk(",\n请检查该文件所在的目录是否存在。"),
                platform::MessageOwner::kActiveWindow);
    inst.removeDirectory("tem/doc1.rtf");
  }
}

TEST_F(RtfBuilderTest, ControlFilesThatCannotBeCreatedAreReported) {
  inst.write("tem/r1.m01", crlf("0 a.rtf\n"));
  inst.write("dot/print.ctr", "..\\tem\\r1.m01");
  writeTemplate("a.rtf", "A");
  struct Case {
    std::string blocked, file;
  } cases[] = {
      {"dot/print0.ctr", "..\\dot\\print0.ctr"},
      {"dot/print1.ctr", "..\\dot\\print1.ctr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fake.messages.clear();
    inst.makeDirectory(c.blocked);  // a directory in the file's place cannot be opened
    EXPECT_EQ(dottortf(1), 1);
    expectError(gbk("无法写入文件: ") + c.file + gbk(",\n请检查该文件所在的目录是否存在。"),
                platform::MessageOwner::kActiveWindow);
    // Without this the second case would still fail on print0.ctr and never get to print1.ctr.
    inst.removeDirectory(c.blocked);
  }
}

// The second call builds one document and deletes nothing, so tem2 and doc2.rtf of the first stay
// on disk. What belongs to the last call is told by the two control files, not by which files
// exist.
TEST_F(RtfBuilderTest, FilesOfAnEarlierCallStay) {
  inst.write("tem/r1.m01", crlf("0 a.rtf\n0 a.rtf\n"));
  inst.write("dot/print.ctr", "..\\tem\\r1.m01");
  writeTemplate("a.rtf", "A");
  EXPECT_EQ(dottortf(1), 0);
  inst.write("tem/r1.m01", crlf("0 a.rtf\n"));
  EXPECT_EQ(dottortf(1), 0);
  EXPECT_EQ(inst.read("dot/print0.ctr"), crlf("..\\tem\\tem1\n"));
  EXPECT_EQ(inst.read("dot/print1.ctr"), crlf("..\\tem\\doc1.rtf\n"));
  EXPECT_TRUE(inst.exists("tem/tem2"));
  EXPECT_TRUE(inst.exists("tem/doc2.rtf"));
}

}  // namespace
}  // namespace vesdoc::testing
