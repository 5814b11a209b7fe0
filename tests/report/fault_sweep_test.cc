// Every road that writes a file, swept: each file operation it reaches fails in turn (and, on
// Linux, the process ends there in turn); every file must then be as before or as after a clean
// call, and the call must say it failed when a file is not as after (see support/fault_sweep.h).
#include "support/fault_sweep.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "material/chart_choice.h"
#include "material/factor_b.h"
#include "report/companion_swap.h"
#include "report/cover_page.h"
#include "report/installation.h"
#include "report/language_conversion.h"
#include "report/rtf_builder.h"
#include "report/text_utilities.h"
#include "suite/gbk.h"
#include "support/chart_writer.h"
#include "support/fixture.h"
#include "support/lines.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

// The files of every road live in WORK, beside the installation's own folders.
constexpr char kResult[] = "C:\\SUITE\\WORK\\V1.m01";
constexpr char kData[] = "C:\\SUITE\\WORK\\V1.DAT";
// What a report builds: its print lists and everything in tem.
const std::vector<std::string> kReportBuilt = {"dot/print.ctr", "dot/print0.ctr", "dot/print1.ctr",
                                               "tem/"};

// A Chinese result data file of two documents, with lines that the conversions change.
std::string chineseResult() {
  return storedLines({"0 shell.rtf", "", "   1 Q345R(" + gbk("热轧") + ")", "2 " + gbk("设计压力"),
                      "0 head.rtf", "5 " + gbk("扁钢") + " 8"});
}
// An English result data file with more lines than one block of the text layer holds.
std::string longEnglishResult() {
  std::vector<std::string> lines = {"0 xshell.rtf", "1 Q345R(hot rolled)", "0 xhead.rtf"};
  for (int i = 0; i < 6000; ++i) lines.push_back("7 value " + std::to_string(i));
  lines.push_back("5 flat steel 8");
  return storedLines(lines);
}

CallReport rewriteReport(report::RewriteResult r) {
  return {r != report::RewriteResult::kRewritten, "result " + std::to_string(static_cast<int>(r)),
          ""};
}

// Result 1 comes with a message box, result 0 without one.
CallReport builderReport(int result, const FakePlatform& fake) {
  CallReport r{result != 0, "result " + std::to_string(result), ""};
  if (result != 0 && fake.messages.empty()) r.problem = "result 1 without a message";
  if (result == 0 && !fake.messages.empty()) r.problem = "result 0 with a message";
  return r;
}

// A report entry point succeeds when the report is handed to the word processor; it fails with
// a message box.
CallReport entryReport(const FakePlatform& fake) {
  bool handedOff = false;
  for (const std::string& c : fake.ddeCommands) handedOff = handedOff || c == "[ViewPage]";
  CallReport r{!handedOff, handedOff ? "handed off" : "no hand-off", ""};
  for (const RecordedMessage& m : fake.messages) r.said += ", message \"" + utf8(m.text) + "\"";
  if (!handedOff && fake.messages.empty()) r.problem = "no report and no message";
  if (handedOff && !fake.messages.empty()) r.problem = "a report after a message: " + r.said;
  return r;
}

// The installation that the report entry points and the builder read: suffix lists, company
// names (no Chinese one, so the English cover reads them on every call), templates.
void reportInstallation(const Installation& inst) {
  inst.write("dot/suffix.txt", "m01 m02\r\n");
  inst.write("dot/suffix1.txt", "e01\r\n");
  inst.write("dot/componen.txt", "c01\r\nc02\r\nc03\r\n");
  inst.write("dot/company.txt", "\r\nFirst Ltd\r\n");
  for (const char* name :
       {"shell.rtf", "xshell.rtf", "head.rtf", "xhead.rtf", "cover.rtf", "xcover.rtf"}) {
    inst.write(std::string("dot/") + name, std::string("{\\rtf1 ") + name + " $$$001 $$$005}");
  }
}

// A companion that keeps English texts: an English report swaps them in.
std::string englishCompanion() { return storedLines({"2", "2  Design pressure"}); }

// A report entry point played with the dialog's actions; result and its companion change
// together (a kill between the swap's renames may leave them half swapped, see the README).
SweepRoad entryRoad(FakePlatform& fake, const char* name, const char* actions,
                    void (*entry)(char* data), const std::string& result,
                    const std::string& companion) {
  return SweepRoad{name,
                   [&fake, actions, entry] {
                     fake.reportFormatScripts = {actions};
                     std::string data = kData;
                     entry(&data[0]);
                     return entryReport(fake);
                   },
                   kReportBuilt,
                   {result, companion},
                   {result}};
}

// mergefile's inputs A.txt and B.txt, and an output C.txt that it replaces.
void mergeInputs(const Installation& inst) {
  inst.write("WORK/A.txt", storedLines({"a1", "a2", "a3"}));
  inst.write("WORK/B.txt", "b1\r\nb2");
  inst.write("WORK/C.txt", storedLines({"old"}));
}
CallReport merge(const char* output) {
  report::mergefile("C:\\SUITE\\WORK\\A.txt", "C:\\SUITE\\WORK\\B.txt",
                    ("C:\\SUITE\\WORK\\" + std::string(output)).c_str());
  return CallReport{};
}

struct Road {
  const char* name;
  void (*setup)(const Installation& inst);
  SweepRoad (*make)(FakePlatform& fake);
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"ToEnglishRtf", [](const Installation& inst) { inst.write("WORK/V1.m01", chineseResult()); },
     [](FakePlatform&) {
       return SweepRoad{"ToEnglishRtf",
                        [] { return rewriteReport(report::ToEnglishRtf(kResult)); }};
     }},
    {"ToChineseRtf",
     [](const Installation& inst) { inst.write("WORK/V1.m01", longEnglishResult()); },
     [](FakePlatform&) {
       return SweepRoad{"ToChineseRtf",
                        [] { return rewriteReport(report::ToChineseRtf(kResult)); }};
     }},
    {"ChangeText", [](const Installation& inst) { inst.write("WORK/V1.m01", longEnglishResult()); },
     [](FakePlatform&) {
       return SweepRoad{"ChangeText",
                        [] { return rewriteReport(report::ChangeText(kResult, 7, "new", 2)); }};
     }},
    {"ModifyDataFile",
     [](const Installation& inst) {
       inst.write("WORK/V1.m01",
                  storedLines({"0 shell.rtf", "1 a", "2 " + gbk("设计压力"), "0 head.rtf", "2 b"}));
       inst.write("WORK/V1.x01", storedLines({"2", "0  x", "2  Design pressure", "2  second"}));
     },
     [](FakePlatform&) {
       return SweepRoad{"ModifyDataFile",
                        [] {
                          const report::RewriteResult r = report::ModifyDataFile(kResult);
                          return CallReport{r != report::RewriteResult::kRewritten,
                                            "result " + std::to_string(static_cast<int>(r)), ""};
                        },
                        {},
                        {"WORK/V1.m01", "WORK/V1.x01"},
                        // Killed between its two renames: the result data file is new, the
                        // companion old (README, what it does not do).
                        {"WORK/V1.m01"}};
     }},
    {"mergefile", mergeInputs,
     [](FakePlatform&) {
       return SweepRoad{"mergefile", [] { return merge("C.txt"); }};
     }},
    {"mergefileIntoItsFirstInput", mergeInputs,
     [](FakePlatform&) {
       return SweepRoad{"mergefile(a, b, a)", [] { return merge("A.txt"); }};
     }},
    {"cpf",
     [](const Installation& inst) {
       inst.write("WORK/T.txt", "t1\r\nt2 no line end");
       // More than one block: a read error part way must not append part of it.
       inst.write("WORK/S.txt", longEnglishResult());
     },
     [](FakePlatform&) {
       return SweepRoad{"cpf", [] {
                          report::cpf("C:\\SUITE\\WORK\\T.txt", "C:\\SUITE\\WORK\\S.txt");
                          return CallReport{};
                        }};
     }},
    {"exchangefile",
     [](const Installation& inst) {
       inst.write("WORK/S.txt", "s1\r\n\r\ns2");
       inst.write("WORK/D.txt", storedLines({"old"}));
     },
     [](FakePlatform&) {
       return SweepRoad{"exchangefile", [] {
                          const int r = report::exchangefile("C:\\SUITE\\WORK\\S.txt",
                                                             "C:\\SUITE\\WORK\\D.txt");
                          return CallReport{r != report::kMoved, "result " + std::to_string(r), ""};
                        }};
     }},
    {"dottortf",
     [](const Installation& inst) {
       reportInstallation(inst);
       inst.write("WORK/V1.m01", storedLines({"0 shell.rtf", "1 a", "5 b", "0 head.rtf", "1 c"}));
       inst.write("WORK/V1.m02", storedLines({"0 xhead.rtf", "5 d"}));
       inst.write("dot/print.ctr", storedLines({kResult, "C:\\SUITE\\WORK\\V1.m02"}));
     },
     [](FakePlatform& fake) {
       return SweepRoad{"dottortf",
                        [&fake] { return builderReport(report::dottortf(1), fake); },
                        {"dot/print0.ctr", "dot/print1.ctr", "tem/"}};
     }},
    {"FillCover",
     [](const Installation& inst) {
       inst.write("dot/company.txt", gbk("甲公司") + "\r\nFirst Ltd\r\n");
       inst.write("tem/cover.dat", storedLines({"0 xcover.rtf", "3 Old Ltd"}));
     },
     [](FakePlatform&) {
       return SweepRoad{"FillCover", [] {
                          report::FillCover(kData, 1);
                          return CallReport{};
                        }};
     }},
    {"ChartChoiceReasonLine",
     [](const Installation& inst) { inst.write("tem/m71", storedLines({"stale line"})); },
     [](FakePlatform&) {
       return SweepRoad{"m71::mat reason line", [] {
                          m71 host{0.0f, 0, 100.0f, 1, 10.0f, 0};
                          char name[] = "Q345R";
                          char reserved[] = "";
                          char captionA[20], captionB[20];
                          ::m71_mat(&host, name, reserved, 3, 1, captionA, captionB);
                          return CallReport{};
                        }};
     }},
    {"ChartExceedLine",
     [](const Installation& inst) {
       inst.write("data/std.txt", chartText(standardChart()));
       inst.write("tem/m71", storedLines({"reason line"}));
     },
     [](FakePlatform&) {
       return SweepRoad{"chartB exceed line", [] {
                          material::chartB("../data/std.txt", 3e-4f, 500, 1);
                          return CallReport{};
                        }};
     }},
    {"WriteResult",
     [](const Installation& inst) {
       reportInstallation(inst);
       inst.write("WORK/V1.m01", chineseResult());
       inst.write("WORK/V1.x01", englishCompanion());
       inst.write("dot/print.ctr", "previous report");
     },
     [](FakePlatform& fake) {
       return entryRoad(
           fake, "WriteResult", "choice2 cover ok", [](char* data) { ::WriteResult(1, data); },
           "WORK/V1.m01", "WORK/V1.x01");
     }},
    {"WriteResultForEquipment",
     [](const Installation& inst) {
       reportInstallation(inst);
       inst.write("WORK/V1.e01", storedLines({"C:\\SUITE\\WORK\\A.m01", "C:\\SUITE\\WORK\\B.m05"}));
       inst.write("WORK/A.m01", chineseResult());
       inst.write("WORK/B.m05", chineseResult());
       inst.write("WORK/B.x05", englishCompanion());
     },
     [](FakePlatform& fake) {
       return entryRoad(
           fake, "WriteResultForEquipment", "choice2 cover ok",
           [](char* data) { ::WriteResultForEquipment(1, data); }, "WORK/B.m05", "WORK/B.x05");
     }},
    {"WriteResultForComponent",
     [](const Installation& inst) {
       reportInstallation(inst);
       inst.write("WORK/V1.c01", chineseResult());
       inst.write("WORK/V1.c03", chineseResult());
       inst.write("WORK/V1.x03", englishCompanion());
     },
     [](FakePlatform& fake) {
       return entryRoad(fake, "WriteResultForComponent", "choice2 ok", ::WriteResultForComponent,
                        "WORK/V1.c03", "WORK/V1.x03");
     }},
};

class FaultSweepTest : public InstallationTest, public ::testing::WithParamInterface<Road> {
 protected:
  FaultSweepTest() {
    inst.makeDirectory("WORK");
    GetParam().setup(inst);
  }
  SweepRoad road() { return GetParam().make(fake); }

  void expectClean(const SweepResult& r, bool kill) {
    std::printf("[ sweep    ] %s %s: %s\n", GetParam().name, kill ? "killed" : "failing",
                r.counts().c_str());
    EXPECT_GT(r.points, 0);
    EXPECT_TRUE(r.problems.empty()) << r.summary();
    EXPECT_TRUE(r.reportProblems.empty()) << r.summary();
  }
};

TEST_P(FaultSweepTest, FailuresLeaveEveryFileAsBeforeOrAsAfter) {
  expectClean(sweepFailures(inst, fake, road()), false);
}

#ifndef _WIN32
TEST_P(FaultSweepTest, KillsLeaveEveryFileAsBeforeOrAsAfter) {
  expectClean(sweepKills(inst, fake, road()), true);
}
#endif

INSTANTIATE_TEST_SUITE_P(Roads, FaultSweepTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vesdoc::testing
