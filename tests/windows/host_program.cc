// A host of the suite as the old ones are: it loads vesdoc.dll by name, resolves every export
// that vesdoc.def names by its exported name, runs with the FPU control word of those hosts
// (invalid operation, zero divide and overflow unmasked) and calls the exports on an
// installation of its own, checking what they give and that each call leaves the control word,
// the SSE control register and the exception flags as it found them. A thread of its own plays
// the user: it answers every message box and acts in the library's dialogs.
//
// usage: vesdoc_host_program PATH\vesdoc.def [SCENARIO [EXPORT]]   (vesdoc.dll beside it)
//
// Without a scenario the program runs each of kScenarios in a process of its own, as separate
// hosts would, and fails when one fails:
//   calls            every export on its main road, first at the hosts' FPU state and then at
//                    24-bit precision with rounding toward zero: the results must not change
//   failures         every export's handled failure roads
//   failures-libgcc  the same in a host that has loaded the shared runtime of another
//                    mingw-built component (mingw-runtime\libgcc_s_dw2-1.dll beside the
//                    program) before the library
//   threads          reports linked to the word processor from a worker thread, from the main
//                    thread after that worker ended, and from a second worker
//   unload           a report linked to the word processor, then FreeLibrary, then another DDE
//                    server registers and the word processor ends the conversation
// In every scenario a message box must carry no context help id (F1 would send it to the
// host's window). EXPORT runs the failure roads of that export alone.
//
// A new export gets a row in kCalls (its main road) and in kFailureRoads: its export name and a
// check that calls it through entry<Signature>(host, name) and returns "" or what was wrong.
#include <windows.h>
#include <xmmintrin.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32_dialogs.h"
#include "suite/dde_stand_in.h"

namespace {

constexpr char kRoot[] = "C:\\Suite";
constexpr char kProfileSection[] = "VQ4-2024";
constexpr char kWordAppPath[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\winword.exe";
// A file that opens and then fails every read: a Unix path that Wine alone understands.
constexpr char kUnreadable[] = "\\\\?\\unix\\proc\\self\\mem";
// 错误信息, and the starts of the texts of the boxes that the roads must show.
constexpr char kErrorTitle[] = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2";
constexpr char kResultFileMissing[] =  // 没有找到计算结果数据文件
    "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB\xCA\xFD\xBE\xDD\xCE\xC4"
    "\xBC\xFE";
constexpr char kTemplateMissing[] = "\xC4\xA3\xB0\xE5\xCE\xC4\xBC\xFE: ";  // 模板文件:
constexpr char kWordFailed[] = "\xB5\xF7\xD3\xC3OFFICE\xCA\xA7\xB0\xDC";   // 调用OFFICE失败
constexpr char kM61Missing[] = "\xCE\xB4\xD5\xD2\xB5\xBDm61.db";           // 未找到m61.db
constexpr char kNotInstalled[] =  // 没有找到本软件的安装路径
    "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xB1\xBE\xC8\xED\xBC\xFE\xB5\xC4\xB0\xB2\xD7\xB0\xC2\xB7"
    "\xBE\xB6";

// --- The FPU state of the calls ---

struct FpuState {
  unsigned short x87;
  unsigned int mxcsr;
  const char* name;
};
constexpr unsigned short kUnmaskedExceptions = 0x0D;  // IM, ZM, OM: the ones 0x1332 leaves on
constexpr FpuState kHostFpu = {0x1332, 0x1F80, "the hosts' FPU state"};
// What _controlfp(_PC_24 | _RC_CHOP, _MCW_PC | _MCW_RC) leaves in such a host: precision
// control 24 bits and rounding toward zero on the x87 unit, rounding toward zero on SSE.
constexpr FpuState kLowPrecisionFpu = {0x1C32, 0x7F80, "24-bit precision, rounding toward zero"};

// The no-wait form reads the word without first raising a pending exception, so looking does not
// itself trap.
unsigned short x87ControlWord() {
  unsigned short cw;
  __asm__ __volatile__("fnstcw %0" : "=m"(cw));
  return cw;
}

unsigned short x87StatusWord() {
  unsigned short sw;
  __asm__ __volatile__("fnstsw %0" : "=m"(sw));
  return sw;
}

void loadFpu(const FpuState& s) {
  __asm__ __volatile__("fclex; fldcw %0" : : "m"(s.x87));
  _mm_setcsr(s.mxcsr);
}

// The state in which the exports are called; the checks' own arithmetic runs at kHostFpu.
FpuState g_callFpu = kHostFpu;
// What the calls of the running check did to the FPU state.
std::string g_fpuProblems;

// Loads g_callFpu for one export call and checks on return that the call left it as it was.
class CallFpu {
 public:
  explicit CallFpu(const char* name) : name_(name) {
    loadFpu(g_callFpu);
    x87_ = x87ControlWord();  // as the FPU reads it back (a reserved bit reads as set)
  }
  ~CallFpu() {
    char text[96] = "";
    if (unsigned short cw = x87ControlWord(); cw != x87_) {
      std::snprintf(text, sizeof text, " %s left x87 control word %#06x", name_, cw);
    } else if (x87StatusWord() & kUnmaskedExceptions) {
      std::snprintf(text, sizeof text, " %s left an unmasked x87 exception pending", name_);
    } else if ((_mm_getcsr() & ~0x3Fu) != (g_callFpu.mxcsr & ~0x3Fu)) {
      std::snprintf(text, sizeof text, " %s left MXCSR %#x", name_, _mm_getcsr());
    }
    g_fpuProblems += text;
    loadFpu(kHostFpu);
  }

 private:
  const char* name_;
  unsigned short x87_;
};

template <typename Signature>
class Export;

// An export as the host calls it, under g_callFpu.
template <typename R, typename... A>
class Export<R (*)(A...)> {
 public:
  Export(void* p, const char* name) : fn_(reinterpret_cast<R (*)(A...)>(p)), name_(name) {}
  R operator()(A... args) const {
    CallFpu fpu(name_);
    return fn_(args...);
  }

 private:
  R (*fn_)(A...);
  const char* name_;
};

// --- The user in front of the host ---

struct Box {
  unsigned long helpId;
  std::string title, text;
};

// Answers every message box of the process with OK, recording it first; closes the
// report-format dialog with the button or close box that it is told; picks the first entry of
// the substitute dialog, or closes it when its list is empty.
class User {
 public:
  User() {
    InitializeCriticalSection(&lock_);
    stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
  }
  ~User() {
    SetEvent(stop_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(stop_);
    DeleteCriticalSection(&lock_);
  }
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  // kReportOkId, kReportQuitId, or 0 for the close box.
  void setSheetAction(int control) { sheetAction_ = control; }

  // The boxes shown since the last call.
  std::vector<Box> takeBoxes() {
    EnterCriticalSection(&lock_);
    std::vector<Box> out(boxes_.begin() + taken_, boxes_.end());
    taken_ = boxes_.size();
    LeaveCriticalSection(&lock_);
    return out;
  }
  std::vector<Box> allBoxes() {
    EnterCriticalSection(&lock_);
    std::vector<Box> out = boxes_;
    LeaveCriticalSection(&lock_);
    return out;
  }

 private:
  static constexpr int kMessageTextId = 0xFFFF;  // the static control of a box's text
  static constexpr char kSeen[] = "vesdoc.host.seen";

  static std::string textOf(HWND h) {
    char buf[1024];
    int n = GetWindowTextA(h, buf, sizeof buf);
    return std::string(buf, n > 0 ? n : 0);
  }

  static BOOL CALLBACK visit(HWND h, LPARAM self) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    char cls[16];
    if (pid != GetCurrentProcessId() || !IsWindowVisible(h) || GetPropA(h, kSeen) != nullptr ||
        GetClassNameA(h, cls, sizeof cls) == 0 || std::strcmp(cls, "#32770") != 0) {
      return TRUE;
    }
    SetPropA(h, kSeen, reinterpret_cast<HANDLE>(1));
    reinterpret_cast<User*>(self)->act(h);
    return TRUE;
  }

  void act(HWND h) {
    using namespace vesdoc::platform;
    if (HWND text = GetDlgItem(h, kMessageTextId); text != nullptr) {
      EnterCriticalSection(&lock_);
      boxes_.push_back({GetWindowContextHelpId(h), textOf(h), textOf(text)});
      LeaveCriticalSection(&lock_);
      PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(h, IDOK)));
    } else if (GetDlgItem(h, kReportOkId) != nullptr) {
      if (sheetAction_ == 0) {
        PostMessageA(h, WM_CLOSE, 0, 0);
      } else {
        PostMessageA(GetDlgItem(h, sheetAction_), BM_CLICK, 0, 0);
      }
    } else if (HWND list = GetDlgItem(h, kSubstituteListId); list != nullptr) {
      if (SendMessageA(list, CB_GETCOUNT, 0, 0) <= 0) {
        PostMessageA(h, WM_CLOSE, 0, 0);
        return;
      }
      SendMessageA(list, CB_SETCURSEL, 0, 0);
      SendMessageA(h, WM_COMMAND, MAKEWPARAM(kSubstituteListId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
      PostMessageA(GetDlgItem(h, kSubstituteButtonId), BM_CLICK, 0, 0);
    }
  }

  static DWORD WINAPI run(void* self) {
    auto* user = static_cast<User*>(self);
    while (WaitForSingleObject(user->stop_, 5) == WAIT_TIMEOUT) {
      EnumWindows(visit, reinterpret_cast<LPARAM>(user));
    }
    return 0;
  }

  CRITICAL_SECTION lock_;
  HANDLE stop_, thread_;
  volatile int sheetAction_ = 0;
  std::vector<Box> boxes_;
  std::size_t taken_ = 0;
};

User* g_user = nullptr;

// "" when one box was shown since the last look and it has this title and its text starts so.
std::string expectBox(const char* title, const std::string& textStart) {
  std::vector<Box> boxes = g_user->takeBoxes();
  if (boxes.size() != 1) return std::to_string(boxes.size()) + " message boxes instead of one";
  if (title != nullptr && boxes[0].title != title) return "message box titled " + boxes[0].title;
  if (boxes[0].text.compare(0, textStart.size(), textStart) != 0) {
    return "message box \"" + boxes[0].text + "\"";
  }
  return "";
}

std::string expectNoBox() {
  std::vector<Box> boxes = g_user->takeBoxes();
  return boxes.empty() ? "" : "message box \"" + boxes[0].text + "\"";
}

// --- The host ---

struct Host {
  HMODULE dll = nullptr;
  std::map<std::string, FARPROC> entries;
  // What the running check noted of the results, for comparing runs.
  std::string notes;

  std::string path(const std::string& relative) const {
    return std::string(kRoot) + "\\" + relative;
  }

  // Binary mode keeps CR LF and GBK bytes as given. The temporary stream closes at the end of the
  // statement, so the file is complete before an export opens it.
  void write(const std::string& relative, const std::string& bytes) const {
    std::ofstream(path(relative), std::ios::binary) << bytes;
  }

  std::string read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    // A text no check expects, so a file that is not there can't pass for an empty one.
    if (!in) return "<missing>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  bool exists(const std::string& relative) const {
    return GetFileAttributesA(path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  void note(const char* what, const std::string& value) { notes += what + ("=" + value) + ";"; }
  void note(const char* what, double value) {
    char hex[40];
    std::snprintf(hex, sizeof hex, "%a", value);
    note(what, std::string(hex));
  }
};

template <typename Signature>
Export<Signature> entry(const Host& host, const char* name) {
  // Through void*: an export is data or a function of any signature.
  return Export<Signature>(reinterpret_cast<void*>(host.entries.at(name)), name);
}

template <typename T>
T* exportedData(const Host& host, const char* name) {
  return reinterpret_cast<T*>(reinterpret_cast<void*>(host.entries.at(name)));
}

std::string expectText(const char* what, const std::string& got, const std::string& expected) {
  if (got == expected) return "";
  return std::string(what) + ": \"" + got + "\", expected \"" + expected + "\"";
}

// Used for directories, whose letter case may follow either the disk or the text that was entered.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(),
                                                a.size(), b.data(), b.size()) == CSTR_EQUAL;
}

bool underWine() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

struct Call {
  const char* exportName;
  std::string (*check)(Host& host);
};

// Little-endian fields of the material tables, written by hand as an installation has them.
void putField(std::string& record, std::size_t at, const void* value, std::size_t n) {
  // There is no bounds check: the record must already have its full size. The bytes are copied in
  // the machine's order, which on x86 is little-endian.
  std::memcpy(&record[at], value, n);
}

// matn.db naming Q345R as material 11, m61.db with its plate record (3-200 mm, -20 to 150
// degrees over 20, 100 and 150: 189, 189, 183 MPa); no curve files.
void putMaterialTables(const Host& h) {
  // All bytes start as zero, so the name is terminated without writing a NUL.
  std::string index(48, '\0');
  const short one = 1, material = 11;
  putField(index, 20, &one, 2);
  putField(index, 24, "Q345R", 5);
  putField(index, 44, &material, 2);
  h.write("data\\matn.db", index);
  // Two slots of 188 bytes: the first carries only the record count, which includes that slot
  // itself, and the second is the plate.
  std::string table(2 * 188, '\0');
  const short records = 2;
  putField(table, 0, &records, 2);
  // The key comes to 101100000, with the material number 11 scaled by 100000.
  const int key = 100000000 + 11 * 100000, kind = 1, grid = 6, count = 3, curve = 1;
  const float ranges[] = {-20, 150, 3, 200}, values[] = {189, 189, 183};
  putField(table, 188, &key, 4);
  putField(table, 188 + 4, "Q345R", 5);
  putField(table, 188 + 56, &kind, 4);
  putField(table, 188 + 60, ranges, sizeof ranges);
  putField(table, 188 + 76, &grid, 4);
  putField(table, 188 + 80, &count, 4);
  putField(table, 188 + 92, &curve, 4);
  putField(table, 188 + 96, &curve, 4);
  putField(table, 188 + 100, values, sizeof values);
  h.write("data\\m61.db", table);
}

// The caller's MaterialProps as the hosts declare it: 296 bytes, value at 72, kind at 76,
// reason at 86.
struct Props {
  // Left unset until the export fills it, so the accessors mean something only after a call.
  // Numbers are copied out with memcpy, which avoids reading a byte array through a pointer of
  // another type.
  unsigned char bytes[296];
  float value() const {
    float v;
    std::memcpy(&v, bytes + 72, 4);
    return v;
  }
  short kind() const {
    short k;
    std::memcpy(&k, bytes + 76, 2);
    return k;
  }
  std::string reason() const { return reinterpret_cast<const char*>(bytes + 86); }
};

// The host's m71: chartCurveValue, its own member, then what the library reads.
struct M71 {
  float chartCurveValue;
  int hostMember;
  float designTemperature;
  int chartTable;
  float thickness;
  int noCreepCap;
};
using ValueAB = int (*)(void*, char*, float, float, float*, float, float*, short, short, float,
                        int);

// Curves B = k(T) A^0.5 with log10 k = 3 - 0.001 (T - 100): exact on the chart's log axes.
double logK(double t) { return 3.0 - 0.001 * (t - 100.0); }

void putPowerLawChart(const Host& h) {
  const double grid[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1};
  std::string chart = "5 3\n0.1 0 1\n1e-05 0.0001 0.001 0.01 0.1\n";
  for (int t : {100, 250, 400}) {
    chart += std::to_string(t) + " 200000\n";
    for (double a : grid) {
      char number[32];
      std::snprintf(number, sizeof number, "%.9g ", std::pow(10.0, logK(t)) * std::sqrt(a));
      chart += number;
    }
    chart += "\n";
  }
  h.write("data\\law.txt", chart);
}

// In this order: LocateExe first, as the hosts call it before anything relative.
const Call kCalls[] = {
    {"_LocateExe",
     [](Host& h) -> std::string {
       // Starting elsewhere shows that the export itself moves to BIN. The later rows rely on that
       // directory for their "..\\tem" paths.
       SetCurrentDirectoryA("C:\\");
       entry<void (*)()>(h, "_LocateExe")();
       char cwd[MAX_PATH];
       GetCurrentDirectoryA(sizeof cwd, cwd);
       if (!sameIgnoringCase(cwd, "C:\\SUITE\\BIN")) return std::string("current directory ") + cwd;
       return "";
     }},
    {"_getfilename",
     [](Host& h) -> std::string {
       char name[] = "C:\\WORK\\V1.DAT";
       return expectText("stem", entry<char* (*)(char*)>(h, "_getfilename")(name), "C:\\WORK\\V1");
     }},
    {"_exchangefile",
     [](Host& h) -> std::string {
       // The empty line has to survive, and the last line, which has no line end, gains one in the
       // target.
       h.write("tem\\src", "first\r\n\r\nthird");
       char src[] = "..\\tem\\src", dst[] = "..\\tem\\dst";
       int r = entry<int (*)(char*, char*)>(h, "_exchangefile")(src, dst);
       if (r != 0) return "result " + std::to_string(r);
       if (h.exists("tem\\src")) return "source left behind";
       return expectText("target", h.read("tem\\dst"), "first\r\n\r\nthird\r\n");
     }},
    {"_getdirectory",
     [](Host& h) -> std::string {
       char buf[256];
       std::memset(buf, 'X', sizeof buf);
       std::string got = entry<char* (*)(char*)>(h, "_getdirectory")(buf);
       // Letter case is free except for the drive letter. A wrong or empty text returns before
       // got[0] is looked at.
       if (!sameIgnoringCase(got, "C:\\SUITE\\BIN") || got[0] != 'C') return "directory " + got;
       return "";
     }},
    {"_mergefile",
     [](Host& h) -> std::string {
       h.write("tem\\a", "a1\r\na2");
       h.write("tem\\b", "b1\r\n");
       char a[] = "..\\tem\\a", b[] = "..\\tem\\b", out[] = "..\\tem\\ab";
       int r = entry<int (*)(char*, char*, char*)>(h, "_mergefile")(a, b, out);
       if (r != 0) return "result " + std::to_string(r);
       return expectText("output", h.read("tem\\ab"), "a1\r\na2\r\nb1\r\n");
     }},
    {"_cpf",
     [](Host& h) -> std::string {
       h.write("tem\\target", "t1\r\n");
       h.write("tem\\source", "s1\r\ns2");
       char target[] = "..\\tem\\target", source[] = "..\\tem\\source";
       entry<void (*)(char*, char*)>(h, "_cpf")(target, source);
       return expectText("target", h.read("tem\\target"), "t1\r\ns1\r\ns2\r\n");
     }},
    {"_checkChinese",
     [](Host& h) -> std::string {
       // The bracketed delivery condition in GBK is cut off together with its opening bracket.
       char name[] = "Q345R(\xD5\xFD\xBB\xF0)";  // (正火)
       return expectText("name", entry<char* (*)(char*)>(h, "_checkChinese")(name), "Q345R");
     }},
    {"_GetEditionNo",
     [](Host& h) -> std::string {
       int edition = entry<int (*)()>(h, "_GetEditionNo")();
       return edition == 2024 ? "" : "edition " + std::to_string(edition);
     }},
    {"_DelTempFile",
     [](Host& h) -> std::string {
       // One name inside the range of temporary files and one just past its end, so deleting too
       // little and too much both show.
       h.write("tem\\vq4.m01", "x");
       h.write("tem\\vq4.m33", "x");
       entry<void (*)()>(h, "_DelTempFile")();
       if (h.exists("tem\\vq4.m01")) return "vq4.m01 left";
       if (!h.exists("tem\\vq4.m33")) return "vq4.m33 deleted";
       return "";
     }},
    {"_m61",
     [](Host& h) -> std::string {
       putMaterialTables(h);
       using M61 = int (*)(short, short, char*, float, float, void*);
       char name[] = "q345r";
       Props p;
       int code = entry<M61>(h, "_m61")(1, 0, name, 125, 10, p.bytes);
       if (code != 0) return "code " + std::to_string(code) + ": " + p.reason();
       h.note("value", p.value());
       // 189 + (183 - 189) x 0.5
       if (p.value() != 186.0f || p.kind() != 1) return "value or kind of q345r";
       code = entry<M61>(h, "_m61")(1, 0, name, 125, 300, p.bytes);
       if (code != 2) return "thickness 300: code " + std::to_string(code);
       h.note("reason", p.reason());
       // 没找到数据原因:尺寸超限
       const std::string start =
           "\xC3\xBB\xD5\xD2\xB5\xBD\xCA\xFD\xBE\xDD\xD4\xAD\xD2\xF2:"
           "\xB3\xDF\xB4\xE7\xB3\xAC\xCF\xDE\n";
       if (p.reason().compare(0, start.size(), start) != 0) return "reason " + p.reason();
       return expectText(
           "thickness line", p.reason().substr(p.reason().find(",\xCB\xF9")),
           ",\xCB\xF9\xC7\xF3\xB3\xDF\xB4\xE7(mm)300.0\n,\xB2\xC4\xC1\xCF\xB3\xDF\xB4\xE7"
           "\xCF\xC2\xCF\xDE(mm) "
           "3.0\n,\xB2\xC4\xC1\xCF\xB3\xDF\xB4\xE7\xC9\xCF\xCF\xDE(mm)200.0\n");
     }},
    {"@TestCheck$qffipcffffrft9",
     [](Host& h) -> std::string {
       putMaterialTables(h);
       using Check = int (*)(float, float, int, char*, float, float, float, float, float&, float&);
       char name[] = "Q345R";
       float stress = 0, required = 0;
       int r = entry<Check>(h, "@TestCheck$qffipcffffrft9")(2, 1000, 1, name, 6, 1, 1, 200, stress,
                                                            required);
       h.note("stress", stress);
       h.note("required", required);
       // C1 0.6 for the plate: 2 x 1004.4 / 8.8
       if (r != 1 || required != 7 || stress < 228.26f || stress > 228.28f) {
         return "result " + std::to_string(r) + ", stress " + std::to_string(stress) +
                ", required " + std::to_string(required);
       }
       return "";
     }},
    {"_GetCompanyName",
     [](Host& h) -> std::string {
       // The first line is the Chinese name and the second the English one. The next two rows read
       // the same file, so they must stay after this one.
       h.write("dot\\company.txt", "\xBC\xD7\xD4\xBA\r\nFirst Institute\r\n");  // 甲院
       return expectText("Chinese name", entry<char* (*)()>(h, "_GetCompanyName")(),
                         "\xBC\xD7\xD4\xBA");
     }},
    {"_GetCompanyNameE",
     [](Host& h) -> std::string {
       return expectText("English name", entry<char* (*)()>(h, "_GetCompanyNameE")(),
                         "First Institute");
     }},
    {"_FillCover",
     [](Host& h) -> std::string {
       char data[] = "C:\\W\\V1.DAT";
       // With 2 the cover takes the xcover.rtf template and the English company name.
       entry<void (*)(char*, int)>(h, "_FillCover")(data, 2);
       return expectText("cover data", h.read("tem\\cover.dat"),
                         "0 xcover.rtf\r\n3 First Institute\r\n");
     }},
    {"_ToEnglishRtf",
     [](Host& h) -> std::string {
       // The template name gains an x and the bracketed GBK term is translated. The converted file
       // is left in place as the input of the next row.
       h.write("data\\V1.m01", "0 shell.rtf\r\n12 Q345R(\xC8\xC8\xD4\xFE)\r\n");  // (热轧)
       char file[] = "C:\\SUITE\\data\\V1.m01";
       entry<void (*)(char*)>(h, "_ToEnglishRtf")(file);
       return expectText("data file", h.read("data\\V1.m01"),
                         "0 xshell.rtf\r\n12 Q345R(hot rolled)\r\n");
     }},
    {"_ToChineseRtf",
     [](Host& h) -> std::string {
       // Works on the file that the previous row converted. The round trip is not exact: the blank
       // before shell.rtf remains.
       char file[] = "C:\\SUITE\\data\\V1.m01";
       entry<void (*)(char*)>(h, "_ToChineseRtf")(file);
       // The "x" gives way to a blank.
       return expectText("data file", h.read("data\\V1.m01"),
                         "0  shell.rtf\r\n12 Q345R(\xC8\xC8\xD4\xFE)\r\n");
     }},
    {"@stiff@stiff2$qipcpft3t3t3t3t3",
     [](Host& h) -> std::string {
       h.write("data\\optype2.dat",
               "[10 1 2 3 4 5 6 7 8 9 10 11\r\nI14 11 12 13 14 15 16 17 18 19 20 21\r\n");
       // The host's object: an int, then section values 1, 8, 9, 10, 11.
       struct {
         int unused;
         float value1, value8, value9, value10, value11;
       } object = {};
       float c[6] = {};
       char name[] = "I14";
       using Stiff2 = void (*)(void*, int, char*, float*, float*, float*, float*, float*, float*);
       entry<Stiff2>(h, "@stiff@stiff2$qipcpft3t3t3t3t3")(&object, 0, name, &c[0], &c[1], &c[2],
                                                          &c[3], &c[4], &c[5]);
       const float got[] = {object.value1, c[0],           c[1],          c[2],
                            c[3],          c[4],           c[5],          object.value8,
                            object.value9, object.value10, object.value11};
       for (int k = 0; k < 11; ++k) {
         h.note("number", got[k]);
         if (got[k] != 11 + k)
           return "number " + std::to_string(k + 1) + " is " + std::to_string(got[k]);
       }
       return object.unused == 0 ? "" : "the unused member was written";
     }},
    {"@m71@valueab$qpcffpfft4ssfi",
     [](Host& h) -> std::string {
       putPowerLawChart(h);
       M71 self = {-1.0f, 0x5A5A5A5A, 0.0f, 1, 0.0f, 0};
       auto valueab = entry<ValueAB>(h, "@m71@valueab$qpcffpfft4ssfi");
       char path[] = "../data/law.txt";
       // Mode 2, B from A, then mode 3 back: A from that B (the scan between the curves).
       float a = 1e-3f, b = -7.0f;
       int r = valueab(&self, path, 0, 0, &a, 175, &b, 2, 1, 10, 1);
       h.note("B", b);
       const double expected = std::pow(10.0, logK(175)) * std::sqrt(double{1e-3f});
       if (r != 0) return "B from A: result " + std::to_string(r);
       if (std::fabs(b - expected) > expected * 2e-5) return "B " + std::to_string(b);
       if (self.chartCurveValue != 175 || self.hostMember != 0x5A5A5A5A) return "object";
       float back = -7.0f;
       r = valueab(&self, path, 0, 0, &back, 175, &b, 3, 1, 10, 1);
       h.note("A", back);
       if (r != 0) return "A from B: result " + std::to_string(r);
       if (std::fabs(back - 1e-3) > 1e-3 * 1e-2) return "A " + std::to_string(back);
       return "";
     }},
    {"_SheetForm",
     [](Host& h) -> std::string {
       return *exportedData<void*>(h, "_SheetForm") == nullptr ? "" : "not null";
     }},
    {"_SubDialog",
     [](Host& h) -> std::string {
       return *exportedData<void*>(h, "_SubDialog") == nullptr ? "" : "not null";
     }},
};

// --- Failure roads ---

void removeTree(const std::string& path) {
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      // Following these two entries would recurse into the same folder or climb out of the tree.
      if (name == "." || name == "..") continue;
      std::string full = path + "\\" + name;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        removeTree(full);
      } else {
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(find, &entry));
    // An open search handle can keep the directory from being removed, so it is closed before
    // RemoveDirectoryA.
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}

// A result data file and its report template, listed alone in the print list.
void putReport(const Host& h) {
  h.write("dot\\print.ctr", "..\\data\\V1.m01\r\n");
  h.write("data\\V1.m01", "0 shell.rtf\r\n1 first value\r\n");
  h.write("dot\\shell.rtf", "{\\rtf1 $$$001}");
}

// A writable copy of kUnreadable, as the exports take char*.
struct UnreadableName {
  char text[sizeof kUnreadable];
  UnreadableName() { std::memcpy(text, kUnreadable, sizeof kUnreadable); }
};

// The roads of a conversion of one file: a missing file reads as empty and is left as an empty
// file; one that cannot be read (Wine) is left without a message.
template <typename F>
std::string missingOrUnreadableFile(const Host& h, F convert) {
  char missing[] = "C:\\SUITE\\data\\none.m01";
  convert(missing);
  std::string left = h.read("data\\none.m01");
  DeleteFileA(h.path("data\\none.m01").c_str());
  if (!left.empty()) return "missing file: " + left;
  if (underWine()) convert(UnreadableName().text);
  return expectNoBox();
}

// Each road leaves the installation as laid out, LocateExe done, BIN current; the last one
// (LocateExe without an installation) ends the process.
const Call kFailureRoads[] = {
    {"_getfilename",
     [](Host& h) -> std::string {
       char empty[] = "";
       return expectText("stem", entry<char* (*)(char*)>(h, "_getfilename")(empty), "");
     }},
    {"_exchangefile",
     [](Host& h) -> std::string {
       auto exchange = entry<int (*)(char*, char*)>(h, "_exchangefile");
       h.write("tem\\dst", "kept\r\n");
       char missing[] = "..\\tem\\none", dst[] = "..\\tem\\dst";
       if (int r = exchange(missing, dst); r != 2) return "missing source: " + std::to_string(r);
       h.write("tem\\src", "text\r\n");
       char src[] = "..\\tem\\src", noFolder[] = "..\\none\\dst";
       if (int r = exchange(src, noFolder); r != 2 || !h.exists("tem\\src")) {
         return "target folder missing: " + std::to_string(r);
       }
       if (underWine()) {
         if (int r = exchange(UnreadableName().text, dst); r != 2) {
           return "read error: " + std::to_string(r);
         }
       }
       return expectText("target", h.read("tem\\dst"), "kept\r\n");
     }},
    {"_mergefile",
     [](Host& h) -> std::string {
       auto merge = entry<int (*)(char*, char*, char*)>(h, "_mergefile");
       char a[] = "..\\tem\\none1", b[] = "..\\tem\\none2", out[] = "..\\tem\\merged";
       if (int r = merge(a, b, out); r != 0) return "result " + std::to_string(r);
       if (std::string e = expectText("output", h.read("tem\\merged"), ""); !e.empty()) return e;
       if (underWine()) {
         if (int r = merge(UnreadableName().text, b, out); r != 0) {
           return "read error: " + std::to_string(r);
         }
       }
       return "";
     }},
    {"_cpf",
     [](Host& h) -> std::string {
       auto cpf = entry<void (*)(char*, char*)>(h, "_cpf");
       h.write("tem\\target", "t1\r\n");
       char target[] = "..\\tem\\target", missing[] = "..\\tem\\none";
       cpf(target, missing);
       if (underWine()) cpf(target, UnreadableName().text);
       return expectText("target", h.read("tem\\target"), "t1\r\n");
     }},
    {"@dottortf$qi",
     [](Host& h) -> std::string {
       auto dottortf = entry<int (*)(int)>(h, "@dottortf$qi");
       h.write("dot\\print.ctr", "..\\data\\none.m01\r\n");
       if (int r = dottortf(1); r != 1) return "missing data file: " + std::to_string(r);
       if (std::string e = expectBox(kErrorTitle, kResultFileMissing); !e.empty()) return e;
       putReport(h);
       DeleteFileA(h.path("dot\\shell.rtf").c_str());
       if (int r = dottortf(1); r != 1) return "missing template: " + std::to_string(r);
       if (std::string e = expectBox(kErrorTitle, kTemplateMissing); !e.empty()) return e;
       if (underWine()) {
         h.write("dot\\print.ctr", std::string(kUnreadable) + "\r\n");
         dottortf(1);
         g_user->takeBoxes();
       }
       return "";
     }},
    {"_WordExec",
     [](Host& h) -> std::string {
       // No word processor and no Docpush beside the host: the warning.
       putReport(h);
       char data[] = "C:\\W\\V1.DAT";
       entry<void (*)(int, char*)>(h, "_WordExec")(1, data);
       return expectBox(kErrorTitle, kWordFailed);
     }},
    {"_WriteResult",
     [](Host& h) -> std::string {
       auto writeResult = entry<void (*)(int, char*)>(h, "_WriteResult");
       h.write("dot\\suffix.txt", "m01 m02\r\n");
       char data[] = "C:\\SUITE\\data\\V9.DAT";
       g_user->setSheetAction(0);  // the close box: no report
       writeResult(1, data);
       if (std::string e = expectNoBox(); !e.empty()) return "closed dialog: " + e;
       g_user->setSheetAction(vesdoc::platform::kReportOkId);
       writeResult(1, data);  // V9.m01 does not exist
       return expectBox(kErrorTitle, kResultFileMissing);
     }},
    {"_WriteResultForEquipment",
     [](Host& h) -> std::string {
       auto forEquipment = entry<void (*)(int, char*)>(h, "_WriteResultForEquipment");
       h.write("dot\\suffix1.txt", "e01\r\n");
       char data[] = "C:\\SUITE\\data\\V9.DAT";
       g_user->setSheetAction(vesdoc::platform::kReportOkId);
       forEquipment(1, data);  // V9.e01 does not exist
       if (std::string e = expectBox(kErrorTitle, kResultFileMissing); !e.empty()) return e;
       if (underWine()) {
         // A listed file that cannot be read, then no word processor.
         h.write("data\\V9.e01", std::string(kUnreadable) + "\r\n");
         forEquipment(1, data);
         g_user->takeBoxes();
       }
       return "";
     }},
    {"_WriteResultForComponent",
     [](Host& h) -> std::string {
       char data[] = "C:\\SUITE\\data\\V9.DAT";
       g_user->setSheetAction(0);
       entry<void (*)(char*)>(h, "_WriteResultForComponent")(data);
       return expectNoBox();
     }},
    {"_FillCover",
     [](Host& h) -> std::string {
       // No company names, and no tem to write the cover data into.
       DeleteFileA(h.path("dot\\company.txt").c_str());
       removeTree(h.path("tem"));
       char data[] = "C:\\W\\V1.DAT";
       entry<void (*)(char*, int)>(h, "_FillCover")(data, 1);
       bool written = h.exists("tem");
       CreateDirectoryA(h.path("tem").c_str(), nullptr);
       return written ? "tem created" : expectNoBox();
     }},
    {"_GetCompanyName",
     [](Host& h) -> std::string {
       return expectText("name", entry<char* (*)()>(h, "_GetCompanyName")(), "");
     }},
    {"_GetCompanyNameE",
     [](Host& h) -> std::string {
       return expectText("name", entry<char* (*)()>(h, "_GetCompanyNameE")(), "");
     }},
    {"_GetEditionNo",
     [](Host& h) -> std::string {
       int edition = entry<int (*)()>(h, "_GetEditionNo")();
       return edition == 2024 ? "" : "edition " + std::to_string(edition);
     }},
    {"_getdirectory",
     [](Host& h) -> std::string {
       char buf[256];
       entry<char* (*)(char*)>(h, "_getdirectory")(buf);
       return sameIgnoringCase(buf, "C:\\SUITE\\BIN") ? "" : std::string("directory ") + buf;
     }},
    {"_displayResult",
     [](Host& h) -> std::string {
       // No preview program in BIN: nothing starts, nothing is shown.
       char title[] = "t", file[] = "C:\\W\\V1.DAT";
       entry<void (*)(char*, char*)>(h, "_displayResult")(title, file);
       return expectNoBox();
     }},
    {"_DelTempFile",
     [](Host& h) -> std::string {
       removeTree(h.path("tem"));
       entry<void (*)()>(h, "_DelTempFile")();
       CreateDirectoryA(h.path("tem").c_str(), nullptr);
       return expectNoBox();
     }},
    {"_ToEnglishRtf",
     [](Host& h) -> std::string {
       return missingOrUnreadableFile(h, entry<void (*)(char*)>(h, "_ToEnglishRtf"));
     }},
    {"_ToChineseRtf",
     [](Host& h) -> std::string {
       return missingOrUnreadableFile(h, entry<void (*)(char*)>(h, "_ToChineseRtf"));
     }},
    {"_ChangeText",
     [](Host& h) -> std::string {
       auto changeText = entry<void (*)(char*, int, char*, int)>(h, "_ChangeText");
       char text[] = "x";
       return missingOrUnreadableFile(h, [&](char* file) { changeText(file, 1, text, 1); });
     }},
    {"_checkChinese",
     [](Host& h) -> std::string {
       char empty[] = "";
       return expectText("name", entry<char* (*)(char*)>(h, "_checkChinese")(empty), "");
     }},
    {"_ModifyDataFile",
     [](Host& h) -> std::string {
       // No companion: the data file stays as it is.
       h.write("data\\V2.m01", "0 shell.rtf\r\n1 a\r\n");
       char file[] = "C:\\SUITE\\data\\V2.m01";
       entry<void (*)(char*)>(h, "_ModifyDataFile")(file);
       if (std::string e = expectNoBox(); !e.empty()) return e;
       return expectText("data file", h.read("data\\V2.m01"), "0 shell.rtf\r\n1 a\r\n");
     }},
    {"_GetSubMat",
     [](Host& h) -> std::string {
       // No abvalue.dat: nothing to pick from, the dialog closes without a choice.
       char name[] = "Q345R", substitute[20] = "kept";
       entry<void (*)(void*, char*, char*)>(h, "_GetSubMat")(nullptr, name, substitute);
       if (std::string e = expectNoBox(); !e.empty()) return e;
       return expectText("substitute", substitute, "kept");
     }},
    {"@stiff@stiff1$qipcpft3t3t3t3",
     [](Host& h) -> std::string {
       struct {
         int unused;
         float values[5];
       } object = {0, {-1, -1, -1, -1, -1}};
       float c[5] = {-1, -1, -1, -1, -1};
       char name[] = "[10";
       using Stiff1 = void (*)(void*, int, char*, float*, float*, float*, float*, float*);
       entry<Stiff1>(h, "@stiff@stiff1$qipcpft3t3t3t3")(&object, 1, name, &c[0], &c[1], &c[2],
                                                        &c[3], &c[4]);
       for (float v : c) {
         if (v != -1) return "a number was written without optype1.dat";
       }
       return object.values[0] == -1 ? "" : "section value 1 written without optype1.dat";
     }},
    {"@stiff@stiff2$qipcpft3t3t3t3t3",
     [](Host& h) -> std::string {
       struct {
         int unused;
         float values[5];
       } object = {0, {-1, -1, -1, -1, -1}};
       float c[6] = {-1, -1, -1, -1, -1, -1};
       char name[] = "I14";
       using Stiff2 = void (*)(void*, int, char*, float*, float*, float*, float*, float*, float*);
       entry<Stiff2>(h, "@stiff@stiff2$qipcpft3t3t3t3t3")(&object, 0, name, &c[0], &c[1], &c[2],
                                                          &c[3], &c[4], &c[5]);
       for (float v : c) {
         if (v != -1) return "a number was written without optype2.dat";
       }
       return "";
     }},
    {"_m61",
     [](Host& h) -> std::string {
       using M61 = int (*)(short, short, char*, float, float, void*);
       auto m61 = entry<M61>(h, "_m61");
       char name[] = "Q345R";
       Props p;
       // Without m61.db: the one plain message; without the name index: not found.
       putMaterialTables(h);
       DeleteFileA(h.path("data\\m61.db").c_str());
       int code = m61(1, 0, name, 125, 10, p.bytes);
       if (code == 0) return "found without m61.db";
       if (std::string e = expectBox(nullptr, kM61Missing); !e.empty()) return e;
       putMaterialTables(h);
       DeleteFileA(h.path("data\\matn.db").c_str());
       code = m61(1, 0, name, 125, 10, p.bytes);
       return code == 1 ? expectNoBox() : "without matn.db: code " + std::to_string(code);
     }},
    {"@TestCheck$qffipcffffrft9",
     [](Host& h) -> std::string {
       DeleteFileA(h.path("data\\m61.db").c_str());
       using Check = int (*)(float, float, int, char*, float, float, float, float, float&, float&);
       char name[] = "Q345R";
       float stress = 0, required = 0;
       entry<Check>(h, "@TestCheck$qffipcffffrft9")(2, 1000, 1, name, 6, 1, 1, 200, stress,
                                                    required);
       g_user->takeBoxes();  // the m61.db message, once per look-up
       return "";
     }},
    {"@m71@mat$qpct1sst1t1",
     [](Host& h) -> std::string {
       using Mat = char* (*)(void*, char*, char*, short, short, char*, char*);
       M71 self = {0, 0, 100, 1, 10, 0};
       char name[] = "Q345R", reserved[20] = "", captionA[20], captionB[20];
       std::string path =
           entry<Mat>(h, "@m71@mat$qpct1sst1t1")(&self, name, reserved, 1, 1, captionA, captionB);
       if (!path.empty()) return "chart " + path + " without chart tables";
       return h.read("tem\\m71").empty() ? "no reason line" : "";
     }},
    {"@m71@matForColumn$qpct1sst1t1",
     [](Host& h) -> std::string {
       using Mat = char* (*)(void*, char*, char*, short, short, char*, char*);
       M71 self = {0, 0, 100, 1, 10, 0};
       char name[] = "Q345R", reserved[20] = "", captionA[20], captionB[20];
       std::string path = entry<Mat>(h, "@m71@matForColumn$qpct1sst1t1")(&self, name, reserved, 1,
                                                                         1, captionA, captionB);
       if (!path.empty()) return "chart " + path + " without chart tables";
       return h.read("tem\\m71").empty() ? "no reason line" : "";
     }},
    {"@m71@valueab$qpcffpfft4ssfi",
     [](Host& h) -> std::string {
       M71 self = {0, 0, 0, 1, 0, 0};
       char path[] = "../data/none.txt";
       float a = 1e-3f, b = 0;
       int r = entry<ValueAB>(h, "@m71@valueab$qpcffpfft4ssfi")(&self, path, 0, 0, &a, 175, &b, 2,
                                                                1, 10, 1);
       return r == 1 ? "" : "result " + std::to_string(r) + " without a chart file";
     }},
    {"_SheetForm",
     [](Host& h) -> std::string {
       return *exportedData<void*>(h, "_SheetForm") == nullptr ? "" : "not null";
     }},
    {"_SubDialog",
     [](Host& h) -> std::string {
       return *exportedData<void*>(h, "_SubDialog") == nullptr ? "" : "not null";
     }},
};

// The export names of vesdoc.def (left side of each line of its EXPORTS section).
std::vector<std::string> defExports(const char* defPath) {
  // Stays empty when the file can't be read; main then reports every row of kCalls as not
  // exported.
  std::vector<std::string> names;
  std::ifstream in(defPath);
  std::string line;
  bool inExports = false;
  while (std::getline(in, line)) {
    std::size_t comment = line.find(';');
    if (comment != std::string::npos) line.resize(comment);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "EXPORTS") {
      inExports = true;
      continue;
    }
    // Lines ahead of EXPORTS, such as the library name, are passed over. Every later line that is
    // not blank or a comment counts as an export, so EXPORTS has to be the last section.
    if (!inExports) continue;
    std::string name = first.substr(0, first.find('='));
    // For "_cpf"=cpf the cut at the equals sign leaves the quoted name, and this takes the 4
    // characters between the quotes.
    if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.find('"', 1) - 1);
    names.push_back(name);
  }
  return names;
}

// A fresh installation at kRoot, named by the profile.
bool makeInstallation() {
  SetCurrentDirectoryA("C:\\");
  removeTree(kRoot);
  for (const char* dir : {"", "\\BIN", "\\dot", "\\tem", "\\data", "\\data\\User"}) {
    std::string path = std::string(kRoot) + dir;
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  return WriteProfileStringA(kProfileSection, "NewPath", "c:\\suite") != 0;
}

void removeInstallation() {
  SetCurrentDirectoryA("C:\\");
  removeTree(kRoot);
  WriteProfileStringA(kProfileSection, nullptr, nullptr);
}

std::string programFolder() {
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self, n < sizeof self ? n : 0);
  return path.substr(0, path.find_last_of('\\') + 1);
}

int g_failures = 0;

void report(const std::string& what, const std::string& problem) {
  if (problem.empty()) {
    std::printf("ok   %s\n", what.c_str());
  } else {
    std::printf("FAIL %s: %s\n", what.c_str(), problem.c_str());
    ++g_failures;
  }
  std::fflush(stdout);
}

// Runs one check; "" or what was wrong, the FPU problems of its calls included.
std::string runCheck(Host& host, const Call& call) {
  if (host.entries.count(call.exportName) == 0 || host.entries[call.exportName] == nullptr) {
    return "not exported";
  }
  g_fpuProblems.clear();
  std::string problem = call.check(host);
  return problem + g_fpuProblems;
}

// --- Scenarios ---

// Every main road at the hosts' FPU state, then again at low precision and rounding toward
// zero, where every noted result must be the same.
void callsScenario(Host& host) {
  std::map<std::string, std::string> first;
  for (const FpuState* state : {&kHostFpu, &kLowPrecisionFpu}) {
    if (!makeInstallation()) return report("installation", "cannot lay it out at C:\\Suite");
    g_callFpu = *state;
    for (const Call& call : kCalls) {
      host.notes.clear();
      std::string problem = runCheck(host, call);
      if (state != &kHostFpu && problem.empty() && host.notes != first[call.exportName]) {
        problem = "results " + host.notes + " instead of " + first[call.exportName];
      }
      first.emplace(call.exportName, host.notes);
      report(std::string(call.exportName) + " at " + state->name, problem);
    }
  }
  g_callFpu = kHostFpu;
}

// F1 in a message box sends WM_HELP with the box's context help id to the host's window.
void checkHelpIds() {
  for (const Box& box : g_user->allBoxes()) {
    if (box.helpId != 0) {
      report("message box \"" + box.text + "\"", "context help id " + std::to_string(box.helpId));
    }
  }
}

bool g_locateExeReturned = false;

// After the last road LocateExe ends the process: the host's own exit handler tells.
void afterFailureRoads() {
  std::string problem = expectBox(kErrorTitle, kNotInstalled);
  if (g_locateExeReturned) problem = "returned";
  report("_LocateExe without an installation: the message, then the process ends", problem);
  checkHelpIds();
  removeInstallation();
  if (g_failures > 0) _exit(1);
}

// The roads of one export alone, when given (to find which road ends a host).
const char* g_onlyRoad = nullptr;

void failureScenario(Host& host) {
  if (!makeInstallation()) return report("installation", "cannot lay it out at C:\\Suite");
  SetCurrentDirectoryA(host.path("BIN").c_str());
  entry<void (*)()>(host, "_LocateExe")();
  if (!underWine()) std::printf("note: read errors are provoked under Wine only\n");
  for (const Call& call : kFailureRoads) {
    if (g_onlyRoad == nullptr || std::strcmp(g_onlyRoad, call.exportName) == 0) {
      report(call.exportName, runCheck(host, call));
    }
  }
  g_user->takeBoxes();
  if (g_onlyRoad != nullptr && std::strcmp(g_onlyRoad, "_LocateExe") != 0) {
    removeInstallation();
    return;
  }
  WriteProfileStringA(kProfileSection, nullptr, nullptr);
  std::atexit(afterFailureRoads);
  std::fflush(stdout);
  entry<void (*)()>(host, "_LocateExe")();
  g_locateExeReturned = true;
  std::exit(1);
}

// Takes the thread's messages until handle is signalled: a thread that owns windows (the
// library's DDE client) must answer the messages that other threads send it meanwhile.
void waitTakingMessages(HANDLE handle) {
  while (MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

void takeMessagesFor(DWORD milliseconds) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(10)) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

// The word processor: the recording program registered as winword.exe, and a DDE server.
class WordProcessor {
 public:
  WordProcessor() : server_("", "winword", "System") {
    std::string program = programFolder() + "vesdoc_recording_program.exe";
    registered_ = RegSetValueA(HKEY_LOCAL_MACHINE, kWordAppPath, REG_SZ, program.c_str(),
                               program.size()) == ERROR_SUCCESS;
  }
  ~WordProcessor() { RegDeleteKeyA(HKEY_LOCAL_MACHINE, kWordAppPath); }
  bool available() const { return registered_ && server_.available(); }
  vesdoc::testing::DdeStandIn& server() { return server_; }

 private:
  vesdoc::testing::DdeStandIn server_;
  bool registered_ = false;
};

// Hands one report to the word processor from the calling thread.
void handOffReport(Host& host) {
  putReport(host);
  char data[] = "C:\\W\\V1.DAT";
  entry<void (*)(int, char*)>(host, "_WordExec")(1, data);
}

// "" when the commands of one report arrived after before others, over a link of the calling
// thread; takes the thread's messages until they have.
std::string reportArrived(WordProcessor& word, std::size_t before) {
  std::vector<std::string> commands = word.server().commands();
  if (std::string e = expectNoBox(); !e.empty()) return e;
  if (commands.size() != before + 4) {
    return std::to_string(commands.size() - before) + " commands instead of 4";
  }
  if (commands[before].compare(0, 9, "[FileOpen") != 0 || commands.back() != "[ViewPage]") {
    return "commands " + commands[before] + " ... " + commands.back();
  }
  return g_fpuProblems;
}

std::string linkedReport(Host& host, WordProcessor& word) {
  std::size_t before = word.server().commands().size();
  handOffReport(host);
  return reportArrived(word, before);
}

struct Worker {
  Host* host;
  WordProcessor* word;
  std::string problem;
};

DWORD WINAPI reportFromWorker(void* p) {
  auto* w = static_cast<Worker*>(p);
  w->problem = linkedReport(*w->host, *w->word);
  return 0;
}

std::string reportOnWorker(Host& host, WordProcessor& word) {
  Worker w{&host, &word, ""};
  HANDLE thread = CreateThread(nullptr, 0, reportFromWorker, &w, 0, nullptr);
  if (thread == nullptr) return "no thread";
  waitTakingMessages(thread);
  CloseHandle(thread);
  return w.problem;
}

void threadsScenario(Host& host) {
  if (!makeInstallation()) return report("installation", "cannot lay it out at C:\\Suite");
  entry<void (*)()>(host, "_LocateExe")();
  WordProcessor word;
  if (!word.available()) return report("word processor stand-in", "not available");
  report("a report from a worker thread", reportOnWorker(host, word));
  report("then one from the main thread, the worker ended", linkedReport(host, word));
  report("then one from a second worker", reportOnWorker(host, word));
  removeInstallation();
}

void unloadScenario(Host& host) {
  if (!makeInstallation()) return report("installation", "cannot lay it out at C:\\Suite");
  entry<void (*)()>(host, "_LocateExe")();
  WordProcessor word;
  if (!word.available()) return report("word processor stand-in", "not available");
  // Freed while the word processor still acknowledges the report's commands.
  handOffReport(host);
  FreeLibrary(host.dll);
  host.entries.clear();
  report("a report linked to the word processor, the library freed at once",
         reportArrived(word, 0));
  {
    // Every DDE client hears of a new server; then the word processor ends the conversation.
    vesdoc::testing::DdeStandIn other("", "vesdoc-other", "System");
    takeMessagesFor(500);
    word.server().endConversations();
    takeMessagesFor(500);
  }
  report("after FreeLibrary: another server registered, the conversation ended",
         "");  // reached only when the host lived on
  removeInstallation();
}

bool loadRuntimeOfAnotherComponent() {
  std::string runtime = programFolder() + "mingw-runtime\\libgcc_s_dw2-1.dll";
  if (LoadLibraryExA(runtime.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH) != nullptr) {
    return true;
  }
  report("LoadLibrary " + runtime, "error " + std::to_string(GetLastError()));
  return false;
}

struct Scenario {
  const char* name;
  void (*run)(Host& host);
};

const Scenario kScenarios[] = {
    {"calls", callsScenario},
    {"failures", failureScenario},
    {"failures-libgcc", failureScenario},
    {"threads", threadsScenario},
    {"unload", unloadScenario},
};

// A crash ends this host with its exception code, without the debugger that Wine would start.
LONG WINAPI crashed(EXCEPTION_POINTERS* e) {
  std::printf("FAIL the host crashed: exception %#lx at %p\n", e->ExceptionRecord->ExceptionCode,
              e->ExceptionRecord->ExceptionAddress);
  std::fflush(stdout);
  return EXCEPTION_EXECUTE_HANDLER;
}

int runScenario(const Scenario& scenario, const char* defPath) {
  SetUnhandledExceptionFilter(crashed);
  if (std::strcmp(scenario.name, "failures-libgcc") == 0 && !loadRuntimeOfAnotherComponent()) {
    return 1;
  }
  Host host;
  host.dll = LoadLibraryA("vesdoc.dll");
  if (host.dll == nullptr) {
    std::printf("FAIL LoadLibraryA(vesdoc.dll): error %lu\n", GetLastError());
    return 1;
  }
  std::vector<std::string> names = defExports(defPath);
  for (const std::string& name : names) {
    FARPROC p = GetProcAddress(host.dll, name.c_str());
    if (p == nullptr) report("GetProcAddress(" + name + ")", "not found");
    host.entries[name] = p;
  }
  User user;
  g_user = &user;
  loadFpu(kHostFpu);
  scenario.run(host);
  checkHelpIds();
  g_user = nullptr;
  return g_failures == 0 ? 0 : 1;
}

// Runs each scenario in a child process (this program with the scenario's name).
int runAll(const char* defPath) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  int failed = 0;
  for (const Scenario& scenario : kScenarios) {
    std::printf("-- %s\n", scenario.name);
    std::fflush(stdout);
    std::string commandLine = std::string("\"") + self + "\" \"" + defPath + "\" " + scenario.name;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    DWORD code = 1;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                        &pi)) {
      std::printf("FAIL cannot start the %s host\n", scenario.name);
    } else {
      WaitForSingleObject(pi.hProcess, INFINITE);
      GetExitCodeProcess(pi.hProcess, &code);
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
      if (code != 0) std::printf("FAIL the %s host ended with code %#lx\n", scenario.name, code);
    }
    if (code != 0) ++failed;
  }
  removeInstallation();
  std::printf("%s\n", failed == 0 ? "host program: all calls passed" : "host program: FAILED");
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return runAll(argv[1]);
  if (argc == 4) g_onlyRoad = argv[3];
  if (argc == 3 || argc == 4) {
    for (const Scenario& scenario : kScenarios) {
      if (std::strcmp(argv[2], scenario.name) == 0) return runScenario(scenario, argv[1]);
    }
  }
  std::fprintf(stderr, "usage: %s PATH\\vesdoc.def [SCENARIO [EXPORT]]\n", argv[0]);
  return 2;
}
