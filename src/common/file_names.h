// File names used by the library below an installation, each named once.
//
// A name is either relative to BIN (the current directory once LocateExe has run: "..\dot\...")
// or the tail that follows a root of the profile (NewPath or NewServerPath: "\dot\...").
// Several names are spelt with '/' in one place and '\' or another case in another; both
// backends resolve each spelling to the same file, and the spellings are kept as they are
// because the hosts see them (in print.ctr, in messages, in the names they compare).
#ifndef VESDOC_COMMON_FILE_NAMES_H_
#define VESDOC_COMMON_FILE_NAMES_H_

namespace vesdoc::common {

// BIN.
inline constexpr char kBinTail[] = "\\BIN";
inline constexpr char kPreviewProgram[] = "..\\bin\\preview.exe";

// dot: lists, control files and report templates.
// The print list as the entry points write and delete it, and as the builder and the hand-off
// read it.
inline constexpr char kPrintListWritten[] = "../dot/print.ctr";
inline constexpr char kPrintListRead[] = "..\\dot\\print.ctr";
inline constexpr char kSlotFileList[] = "..\\dot\\print0.ctr";
inline constexpr char kDocumentList[] = "..\\dot\\print1.ctr";
inline constexpr char kDocumentListTail[] = "\\dot\\print1.ctr";
inline constexpr char kSuffixList[] = "..\\dot\\suffix.txt";
inline constexpr char kEquipmentSuffixList[] = "../dot/suffix1.txt";
inline constexpr char kComponentSuffixList[] = "../dot/componen.txt";
inline constexpr char kCompanyFileTail[] = "\\dot\\company.txt";
// A template is this folder + ("s" for the concise format) + the name in slot 0.
inline constexpr char kTemplateFolderTail[] = "\\dot\\";
// The cover data's templates (slot 0 of its first line).
inline constexpr char kCoverTemplate[] = "cover.rtf";
inline constexpr char kCoverTemplateEnglish[] = "xcover.rtf";

// tem: scratch, cover data, slot files, built documents, the hosts' temporary result files.
inline constexpr char kCoverData[] = "../tem/cover.dat";
// Document slot files and built documents: prefix + number (from 1) + suffix.
inline constexpr char kSlotFilePrefix[] = "..\\tem\\tem";
inline constexpr char kDocumentPrefix[] = "..\\tem\\doc";
inline constexpr char kDocumentSuffix[] = ".rtf";
inline constexpr char kFirstDocument[] = "..\\tem\\doc1.rtf";
inline constexpr char kDisplayFile[] = "..\\tem\\display";
// A report saved under a number when its own name is taken: this + number + ".rtf".
inline constexpr char kNumberedReportTail[] = "\\tem\\";
inline constexpr char kReportSuffix[] = ".rtf";
// The hosts' temporary result files: this + a three-letter suffix.
inline constexpr char kHostResultTail[] = "\\tem\\vq4.";
// The chart message file: emptied by the chart choice, appended to by the charts, read by the
// host.
inline constexpr char kChartMessageFile[] = "../tem/m71";

// data below the installation root or (user files) the data root.
inline constexpr char kIndexTail[] = "\\data\\matn.db";
inline constexpr char kPropertyTail[] = "/data/m61.db";
inline constexpr char kModulusTail[] = "/data/EM.db";
inline constexpr char kExpansionTail[] = "/data/alpe.db";
inline constexpr char kUserLibraryTail[] = "/data/User/matu.db";
// Chart tables: this + table number (1 to 3) + ".txt".
inline constexpr char kChartTablePrefixTail[] = "\\data\\Mat_B_";
inline constexpr char kChartTableSuffix[] = ".txt";
// The user chart table as the chart choice and as the substitute choice look for it.
inline constexpr char kUserChartTableTail[] = "\\data\\user\\UserMat_B.txt";
inline constexpr char kUserChartTableSubstituteTail[] = "\\data\\User\\UserMat_B.txt";
inline constexpr char kCreepTemperatureTail[] = "\\data\\CreepTemperature.txt";
// The folders of chart files: root + "\" + folder + the chart file's name.
inline constexpr char kChartFolder[] = "data/";
inline constexpr char kUserChartFolder[] = "data/user/";
inline constexpr char kSubstituteList[] = "../data/abvalue.dat";
inline constexpr char kGeometryTable[] = "../data/ga.dat";
inline constexpr char kSectionTable1Tail[] = "/data/optype1.dat";
inline constexpr char kSectionTable2[] = "../data/optype2.dat";

}  // namespace vesdoc::common

#endif  // VESDOC_COMMON_FILE_NAMES_H_
