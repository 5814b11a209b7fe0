// vesdoc: report production and material data for the pressure-vessel design suite.
//
// The hosts' header. Plain exports are extern "C" cdecl; in the Windows DLL their export names
// carry a leading underscore (_LocateExe), decorated exports keep the names that old hosts
// import (see src/exports/vesdoc.def). All strings are byte strings in the system code page (GBK).
#ifndef VESDOC_VESDOC_H_
#define VESDOC_VESDOC_H_

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32) && defined(VESDOC_BUILDING)
#define VESDOC_API
#elif defined(_WIN32)
#define VESDOC_API __declspec(dllimport)
#else
#define VESDOC_API __attribute__((visibility("default")))
#endif

// The record that m61 fills for its caller; natural alignment, 296 bytes.
struct MaterialProps {
  char shortText[12];
  float tensileStrength;
  float yieldStrength;
  float tempMin;
  float tempMax;
  float thickMin;
  float thickMax;
  float expansion;
  float modulus;
  float thickMinAll;
  float thickMaxAll;
  char longText[20];
  float value;
  int16_t kind;
  float density;
  int16_t source;
  char reason[202];
  float yieldThickMin;
  float yieldThickMax;
};

static_assert(offsetof(MaterialProps, shortText) == 0, "MaterialProps layout");
static_assert(offsetof(MaterialProps, tensileStrength) == 12, "MaterialProps layout");
static_assert(offsetof(MaterialProps, yieldStrength) == 16, "MaterialProps layout");
static_assert(offsetof(MaterialProps, tempMin) == 20, "MaterialProps layout");
static_assert(offsetof(MaterialProps, tempMax) == 24, "MaterialProps layout");
static_assert(offsetof(MaterialProps, thickMin) == 28, "MaterialProps layout");
static_assert(offsetof(MaterialProps, thickMax) == 32, "MaterialProps layout");
static_assert(offsetof(MaterialProps, expansion) == 36, "MaterialProps layout");
static_assert(offsetof(MaterialProps, modulus) == 40, "MaterialProps layout");
static_assert(offsetof(MaterialProps, thickMinAll) == 44, "MaterialProps layout");
static_assert(offsetof(MaterialProps, thickMaxAll) == 48, "MaterialProps layout");
static_assert(offsetof(MaterialProps, longText) == 52, "MaterialProps layout");
static_assert(offsetof(MaterialProps, value) == 72, "MaterialProps layout");
static_assert(offsetof(MaterialProps, kind) == 76, "MaterialProps layout");
static_assert(offsetof(MaterialProps, density) == 80, "MaterialProps layout");
static_assert(offsetof(MaterialProps, source) == 84, "MaterialProps layout");
static_assert(offsetof(MaterialProps, reason) == 86, "MaterialProps layout");
static_assert(offsetof(MaterialProps, yieldThickMin) == 288, "MaterialProps layout");
static_assert(offsetof(MaterialProps, yieldThickMax) == 292, "MaterialProps layout");
static_assert(sizeof(MaterialProps) == 296, "MaterialProps layout");

// Members of the hosts' m71 that come before chartCurveValue are not known to the library; a
// host whose class has them builds with VESDOC_M71_HOST_PREFIX set to their size in bytes.
#ifndef VESDOC_M71_HOST_PREFIX
#define VESDOC_M71_HOST_PREFIX 0
#endif

// The hosts' external-pressure class. Only these members are touched by the library.
struct m71 {
#if VESDOC_M71_HOST_PREFIX > 0
  unsigned char hostPrefix[VESDOC_M71_HOST_PREFIX];
#endif
  float chartCurveValue;    // written by valueab on every call
  int32_t hostMember;       // the hosts' own, never touched
  float designTemperature;  // read by mat, matForColumn
  int32_t chartTable;       // 1, 2 or 3 (2: tubes)
  float thickness;          // read by mat only
  int32_t noCreepCap;       // 0: apply the creep-temperature cap
};

static_assert(offsetof(m71, chartCurveValue) == VESDOC_M71_HOST_PREFIX + 0, "m71 layout");
static_assert(offsetof(m71, hostMember) == VESDOC_M71_HOST_PREFIX + 4, "m71 layout");
static_assert(offsetof(m71, designTemperature) == VESDOC_M71_HOST_PREFIX + 8, "m71 layout");
static_assert(offsetof(m71, chartTable) == VESDOC_M71_HOST_PREFIX + 12, "m71 layout");
static_assert(offsetof(m71, thickness) == VESDOC_M71_HOST_PREFIX + 16, "m71 layout");
static_assert(offsetof(m71, noCreepCap) == VESDOC_M71_HOST_PREFIX + 20, "m71 layout");
static_assert(sizeof(m71) == VESDOC_M71_HOST_PREFIX + 24, "m71 layout");

// The hosts' stiffener class.
struct stiff {
  int32_t unused;
  float sectionValue1;
  float sectionValue8;
  float sectionValue9;
  float sectionValue10;
  float sectionValue11;
};

static_assert(offsetof(stiff, unused) == 0, "stiff layout");
static_assert(offsetof(stiff, sectionValue1) == 4, "stiff layout");
static_assert(offsetof(stiff, sectionValue8) == 8, "stiff layout");
static_assert(offsetof(stiff, sectionValue9) == 12, "stiff layout");
static_assert(offsetof(stiff, sectionValue10) == 16, "stiff layout");
static_assert(offsetof(stiff, sectionValue11) == 20, "stiff layout");
static_assert(sizeof(stiff) == 24, "stiff layout");

#ifdef __cplusplus
extern "C" {
#endif

// --- Installation location and working directory ---

// Makes BIN of the installation root (profile section "VQ4-2024", key NewPath) the current
// drive and directory. A missing root shows an error message and ends the host process (code 0).
VESDOC_API void LocateExe(void);
// The stem of a file name, in a 256-byte static buffer overwritten by the next call.
VESDOC_API char* getfilename(char* name);
// Moves text file src over dst line by line, then deletes src. 0 when moved, 1 when the two
// names are equal. When src cannot be read whole or dst cannot be written, dst and src are left
// as they were and 2 is returned.
VESDOC_API int exchangefile(char* src, char* dst);

// --- RTF report builder ---

// Builds one RTF document per result document of the files listed in ..\dot\print.ctr:
// slot files ..\tem\tem1, ... (listed in ..\dot\print0.ctr), documents ..\tem\doc1.rtf, ...
// (listed in ..\dot\print1.ctr). format 3 (Chinese concise) reads the "s" templates. 0 when
// every document was built, 1 after an error message. Needs LocateExe first. The Windows DLL
// exports it as "@dottortf$qi".
VESDOC_API int dottortf(int format);

// --- Cover page and company names ---

// Writes the cover data ../tem/cover.dat (relative to BIN): its template "xcover.rtf" for
// format 2 (English), else "cover.rtf", and in slot 3 the company name (Chinese for formats 1
// and 3, else English). data is not used.
VESDOC_API void FillCover(char* data, int format);
// The company names of the installation (dot\company.txt: Chinese line, English line), in
// buffers of the library that stay valid while it is loaded; "" when not set.
VESDOC_API char* GetCompanyName(void);
VESDOC_API char* GetCompanyNameE(void);
// The edition number, 2024.
VESDOC_API int GetEditionNo(void);
// --- Word-processor hand-off ---

// Builds the report's documents (dottortf), starts the word processor and has it open them as
// one report over DDE, saved as the data file's stem + ".rtf" (or under a number in tem when
// that file exists); where it cannot be started or linked, starts Docpush.exe of the host
// program's folder with the document list, or shows a warning. format: 1 Chinese formal, 2
// English, 3 Chinese concise. Needs LocateExe first.
VESDOC_API void WordExec(int format, char* dataFileName);

// --- Text-file utilities, preview and clean-up ---

// Writes the current drive and directory ("D:\Suite\BIN", "C:\" at a root) into buf (room for
// 256 bytes) and returns buf.
VESDOC_API char* getdirectory(char* buf);
// Writes the lines of first and then of second into output (which may be either of them). A
// missing input adds no lines; a line of more than 199 characters ends the copying of its file.
// Always 0.
VESDOC_API int mergefile(char* first, char* second, char* output);
// Appends the lines of source to target (created when missing); a line of more than 299
// characters ends the copying. A file given as its own source is left as it is.
VESDOC_API void cpf(char* target, char* source);
// Writes title and fileName into the display file and starts the preview program of BIN.
VESDOC_API void displayResult(char* title, char* fileName);
// Deletes the hosts' temporary result files vq4.* in tem of the installation root.
VESDOC_API void DelTempFile(void);

// --- Material property look-up ---

// Looks up propertyType (1-4 allowable stress, 11-14 yield strength at temperature, 21-24 creep
// rupture strength; last digit 1 plate, 2 tube, 3 forging, 4 bolt) of materialName (at most 19
// bytes; "#" at the end: the user library) at temperature (degrees C) and thickness (mm; 0: the
// lowest thickness of the material) into *props. stressRow: 0 higher, 1 lower allowable-stress
// row. Returns 0 when found, else 1 not found, 2 thickness or 3 temperature outside the
// standard tables, 4 thickness, 5 temperature or 6 stress row not matching the user library;
// props->reason then says why. Data root: profile key NewServerPath; relies on LocateExe.
VESDOC_API int m61(short propertyType, short stressRow, char* materialName, float temperature,
                   float thickness, MaterialProps* props);

// --- Test-pressure check ---

// The stress of a cylindrical shell (inner diameter mm) under testPressure (MPa) at the nominal
// thickness less the thickness deviation of the product (productForm 1 plate, 2 tube, 3
// forging, 4 bolt; material kind from m61) and the corrosion allowance, written to *testStress.
// 0 when it does not exceed allowedStress; 1 when it does, with the whole-millimetre thickness
// that would do in *requiredThickness. The Windows DLL exports it as
// "@TestCheck$qffipcffffrft9" (the two pointers are references there).
VESDOC_API int TestCheck(float testPressure, float innerDiameter, int productForm,
                         char* materialName, float nominalThickness, float corrosionAllowance,
                         float jointEfficiency, float allowedStress, float* testStress,
                         float* requiredThickness);

// --- Substitute material ---

// When materialName has no external-pressure chart (not in ../data/abvalue.dat, not as name +
// "#" in the user chart table), lets the user pick a substitute from abvalue.dat in a modal
// dialog and writes it to substitute (room for 20 bytes). Left alone when the material has a
// chart or no choice was made. owner (the host's form object) is not used.
VESDOC_API void GetSubMat(void* owner, char* materialName, char* substitute);

// --- Stiffener section tables ---

// stiff::stiff1: the section sectionName of section type 1 to 10 in optype1.dat of the data
// root: its number 1 into self->sectionValue1, numbers 2 to 6 into *column2 ... *column6. With
// no line of that name the type's last line stays; type 11 (or any other) and a missing file
// write nothing. Windows export "@stiff@stiff1$qipcpft3t3t3t3".
VESDOC_API void stiff_stiff1(struct stiff* self, int sectionType, char* sectionName, float* column2,
                             float* column3, float* column4, float* column5, float* column6);
// stiff::stiff2: the section sectionName of ../data/optype2.dat: number 1 into
// self->sectionValue1, 2 to 7 into *column2 ... *column7, 8 to 11 into self->sectionValue8 ...
// sectionValue11; with no such section the file's last one stays. reserved is not read.
// Windows export "@stiff@stiff2$qipcpft3t3t3t3t3".
VESDOC_API void stiff_stiff2(struct stiff* self, int reserved, char* sectionName, float* column2,
                             float* column3, float* column4, float* column5, float* column6,
                             float* column7);

// --- Language conversion and companion text swap ---
// A result data file (lines "N text"; a 0-line names the report template) is converted in
// place; BIN of the installation must be current. A file that cannot be converted whole (it
// cannot be read, no scratch file in tem, a line that would grow past 199 characters) is left
// as it was.

// Prepares a result data file for the English format: fixed words translated, empty lines and
// leading blanks removed, template names given the prefix "x".
VESDOC_API void ToEnglishRtf(char* file);
// The same for the Chinese formats: words translated back, the "x" of template names removed.
VESDOC_API void ToChineseRtf(char* file);
// Sets the text of the occurrence-th line (from 1) with this slot number and of every later
// one; calls LocateExe after opening file and writes it back relative to BIN.
VESDOC_API void ChangeText(char* file, int slot, char* text, int occurrence);
// A material name without its suffix ("(正火)", "(热轧)", "(层板)", "有缝"), in a 20-byte
// static buffer overwritten by the next call.
VESDOC_API char* checkChinese(char* name);
// Swaps the texts of the companion file (same stem, suffix "x" and the 2nd and 3rd characters
// of the result suffix) into the result data file and the former texts into the companion,
// turning its language code over. Both files are left as they were when the swap cannot be
// done whole.
VESDOC_API void ModifyDataFile(char* file);

// --- Report entry points ---

// Ask for the report format and the cover page (a cancelled dialog ends the call), make BIN
// current, list the result data files in ..\dot\print.ctr, convert each to the format's
// language (swapping in its companion's texts where they are in that language) and hand the
// report to WordExec. data is the host's data file; its stem names the result data files.
// WriteResult: the one file stem.<word index of dot\suffix.txt>.
VESDOC_API void WriteResult(int index, char* data);
// WriteResultForEquipment: the files listed in stem.<word index of dot\suffix1.txt>.
VESDOC_API void WriteResultForEquipment(int index, char* data);
// WriteResultForComponent: each existing stem.<line of dot\componen.txt>.
VESDOC_API void WriteResultForComponent(char* data);

// --- Exported variables ---

// The report-format and substitute-material form pointers of old hosts; always null.
VESDOC_API extern void* SheetForm;
VESDOC_API extern void* SubDialog;

// --- External-pressure charts: the member functions of m71, the host's object first ---

// m71::mat: chooses the external-pressure chart of materialName at self->designTemperature in
// chart table self->chartTable (1, 2 or 3; 2 lists tubes by their base name), its upper
// temperatures capped at the material's creep temperature unless self->noCreepCap is non-zero.
// Returns the chart path in a 200-byte static buffer ("" for none) kept until the next choice.
// captionA and captionB (20 bytes each) are emptied; the caption "(查图..." goes to captionA
// when captionSelect > 2, else to captionB. The chart message file ../tem/m71 is emptied and,
// without a chart, gets one reason line (language 1 English, else Chinese). reserved is unused.
VESDOC_API char* m71_mat(struct m71* self, char* materialName, char* reserved, short captionSelect,
                         short language, char* captionA, char* captionB);
// m71::matForColumn: the same choice without the creep-temperature cap.
VESDOC_API char* m71_matForColumn(struct m71* self, char* materialName, char* reserved,
                                  short captionSelect, short language, char* captionA,
                                  char* captionB);
// m71::valueab: factors A and B on the chart at chartPath. mode 1: *A from lengthRatio (L/Do)
// and diameterRatio (Do/de), then *B; 2: *B from *A; 3: *A from *B; other modes compute nothing
// and give 0. Sets self->chartCurveValue (temperature, or on a yield-parameter chart the
// room-temperature yield strength of the material of the last choice, property type
// propertyType, thickness). Returns 0 on success, 1 when the value computed is the failure 1.0.
VESDOC_API int m71_valueab(struct m71* self, char* chartPath, float lengthRatio,
                           float diameterRatio, float* A, float temperature, float* B, short mode,
                           short language, float thickness, int propertyType);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // VESDOC_VESDOC_H_
