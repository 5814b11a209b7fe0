// m61 per call on tables of 400 materials (1 200 property records), against, in the same run,
// the profile read, opens and record reads that the look-up is bound to make for the same
// material: the data root from the profile, the name index read in sequence up to the name, the
// key search, the selection, the two walks of the thickness span and one curve of each curve
// file, each file opened and closed per step. The ratio to those reads through the platform
// layer is printed at the end (target 1.5 or less); BM_NativeReads shows what the platform's
// Windows-path resolution adds. --benchmark_repetitions=9 compares medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ratio_reporter.h"
#include "suite/material_records.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

using namespace vesdoc::testing;

constexpr int kMaterials = 400;
constexpr int kWanted = 350;  // near the end of the name index
constexpr float kThickness = 20;
constexpr float kTemperature = 150;

std::string materialName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "M%04d", i);
  return name;
}

void putTables() {
  Installation& inst = session().inst;
  std::vector<IndexEntry> index;
  std::vector<PropertyRow> rows;
  for (int i = 1; i <= kMaterials; ++i) {
    const std::string name = materialName(i);
    index.push_back({name, static_cast<std::int16_t>(i)});
    const std::vector<float> values = {189, 189, 189, 183, 167, 153, 143, 125, 93, 66, 43};
    rows.push_back({1, i, 0, name, 1, -20, 475, 3, 16, 6, values});
    rows.push_back({1, i, 0, name, 1, -20, 475, 16, 36, 6, values});
    rows.push_back({1, i, 0, name, 1, -20, 475, 36, 60, 6, values});
  }
  inst.write("data/matn.db", indexTable(index));
  inst.write("data/m61.db", propertyTable(rows));
  const CurveRow curve{{20, 100, 200, 300, 400, 500}, {201, 197, 191, 183, 175, 165, 150}};
  inst.write("data/EM.db", curveTable({curve}));
  inst.write("data/alpe.db", curveTable({curve}));
}

void BM_M61(benchmark::State& state) {
  putTables();
  std::string name = materialName(kWanted);
  MaterialProps props;
  for (auto _ : state) {
    if (m61(1, 0, name.data(), kTemperature, kThickness, &props) != 0) {
      state.SkipWithError("m61 failed");
    }
    benchmark::DoNotOptimize(props.value);
  }
}
BENCHMARK(BM_M61)->Unit(benchmark::kMicrosecond);

// The same reads, decoding only what steers them, on files opened through the platform layer
// with the look-up's own Windows paths (as every open of the library is) or, for comparison,
// with the C library on the native paths.
bool gNative = false;

class Raw {
 public:
  explicit Raw(const std::string& path)
      : f_(gNative ? std::fopen(path.c_str(), "rb") : nullptr),
        file_(gNative ? nullptr
                      : vesdoc::platform::Current()->OpenFile(path.c_str(),
                                                              vesdoc::platform::OpenMode::kRead)) {}
  ~Raw() {
    if (f_ != nullptr) std::fclose(f_);
  }
  bool at(long index, std::size_t size, unsigned char* out) {
    if (f_ == nullptr) return file_ != nullptr && file_->Seek(index * size) && next(size, out);
    return std::fseek(f_, index * static_cast<long>(size), SEEK_SET) == 0 && next(size, out);
  }
  bool next(std::size_t size, unsigned char* out) {
    std::size_t got = 0;
    if (f_ == nullptr) return file_ != nullptr && file_->Read(out, size, &got) && got == size;
    return std::fread(out, 1, size, f_) == size;
  }

 private:
  std::FILE* f_;
  vesdoc::platform::FilePtr file_;
};

std::int32_t keyOf(const unsigned char* r) {
  return static_cast<std::int32_t>(r[0] | (r[1] << 8) | (r[2] << 16) |
                                   (static_cast<std::uint32_t>(r[3]) << 24));
}

void rawReads(benchmark::State& state, bool native) {
  putTables();
  gNative = native;
  Installation& inst = session().inst;
  const std::string matn = native ? inst.path("data/matn.db") : "..\\data\\matn.db";
  const std::string m61db = native ? inst.path("data/m61.db") : "../data/m61.db";
  const std::string em = native ? inst.path("data/EM.db") : "../data/EM.db";
  const std::string alpe = native ? inst.path("data/alpe.db") : "../data/alpe.db";
  const std::string wanted = materialName(kWanted);
  const std::int32_t key = propertyKey(1, kWanted);
  unsigned char rec[188];
  char root[200];
  for (auto _ : state) {
    // The data root, read at the start of every look-up.
    vesdoc::platform::Current()->ProfileString("VQ4-2024", "NewServerPath", "..", root,
                                               sizeof root);
    {  // name index
      Raw in(matn);
      in.next(24, rec);
      while (in.next(24, rec) &&
             std::strncmp(reinterpret_cast<char*>(rec), wanted.c_str(), 20) != 0) {
      }
    }
    long found = -1;
    {  // key search
      Raw in(m61db);
      in.at(0, 188, rec);
      long lo = 1, hi = (rec[0] | (rec[1] << 8)) - 1;
      while (lo <= hi && found < 0) {
        const long mid = (lo + hi) / 2;
        in.at(mid, 188, rec);
        if (keyOf(rec) == key) found = mid;
        if (keyOf(rec) < key) {
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
    }
    {  // selection: the found record is the middle one of the run, which holds 20 mm
      Raw in(m61db);
      in.at(found, 188, rec);
    }
    {  // thickness span: back to the record before the run, forward to the one after it
      Raw in(m61db);
      long f = found;
      while (in.at(f - 1, 188, rec) && keyOf(rec) == key) --f;
      in.at(f, 188, rec);
      long l = f;
      while (in.at(l + 1, 188, rec) && keyOf(rec) == key) ++l;
      in.at(l, 188, rec);
    }
    {
      Raw in(em);
      in.at(0, 170, rec);
    }
    {
      Raw in(alpe);
      in.at(0, 170, rec);
    }
    benchmark::DoNotOptimize(rec[0]);
  }
}
void BM_RawReads(benchmark::State& state) { rawReads(state, false); }
BENCHMARK(BM_RawReads)->Unit(benchmark::kMicrosecond);
void BM_NativeReads(benchmark::State& state) { rawReads(state, true); }
BENCHMARK(BM_NativeReads)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  vesdoc::bench::RatioReporter reporter("BM_M61", "BM_RawReads", "m61 / raw reads");
  return vesdoc::bench::runWithRatio(argc, argv, reporter);
}
