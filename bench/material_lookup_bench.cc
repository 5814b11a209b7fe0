// m61 on tables of 400 materials (1 200 property records), the wanted material the last of the
// name index, against the file work that the look-up is bound to do for it, done raw: the
// profile read for the data root, then the six opens, each closed before the next: the name
// index read in sequence up to the name, the key search, the selection, the thickness span
// walked back and forth, and one curve of each curve file.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "raw_files.h"
#include "suite/material_records.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

using namespace vesdoc::testing;

constexpr int kMaterials = 400;
constexpr int kWanted = kMaterials;  // the last name of the index
constexpr float kThickness = 20;
constexpr float kTemperature = 150;
constexpr std::size_t kIndexRecord = 24;
constexpr std::size_t kPropertyRecord = 188;
constexpr std::size_t kCurveRecord = 170;

std::string materialName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "M%04d", i);
  return name;
}

void putTables(const Installation& inst) {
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

// A table file opened raw for one step of the look-up.
class Raw {
 public:
  explicit Raw(const std::string& path) : f_(std::fopen(path.c_str(), "rb")) {}
  ~Raw() {
    if (f_ != nullptr) std::fclose(f_);
  }
  bool at(long index, std::size_t size, unsigned char* out) {
    return f_ != nullptr && std::fseek(f_, index * static_cast<long>(size), SEEK_SET) == 0 &&
           next(size, out);
  }
  bool next(std::size_t size, unsigned char* out) {
    return f_ != nullptr && std::fread(out, 1, size, f_) == size;
  }

 private:
  std::FILE* f_;
};

std::int32_t keyOf(const unsigned char* r) {
  return static_cast<std::int32_t>(r[0] | (r[1] << 8) | (r[2] << 16) |
                                   (static_cast<std::uint32_t>(r[3]) << 24));
}

struct RawLookup {
  std::string profile, matn, m61db, em, alpe;
  std::string wanted = materialName(kWanted);
  std::int32_t key = propertyKey(1, kWanted);

  bool operator()() const {
    unsigned char rec[kPropertyRecord];
    if (!vesdoc::bench::rawRead(profile)) return false;  // the data root
    {                                                    // name index
      Raw in(matn);
      if (!in.next(kIndexRecord, rec)) return false;
      bool found = false;
      while (!found && in.next(kIndexRecord, rec)) {
        found = std::strncmp(reinterpret_cast<char*>(rec), wanted.c_str(), 20) == 0;
      }
      if (!found) return false;
    }
    long found = -1;
    {  // key search
      Raw in(m61db);
      if (!in.at(0, kPropertyRecord, rec)) return false;
      long lo = 1, hi = (rec[0] | (rec[1] << 8)) - 1;
      while (lo <= hi && found < 0) {
        const long mid = (lo + hi) / 2;
        if (!in.at(mid, kPropertyRecord, rec)) return false;
        if (keyOf(rec) == key) found = mid;
        if (keyOf(rec) < key) {
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
    }
    if (found < 0) return false;
    {  // selection: the found record is the middle one of the run, which holds 20 mm
      Raw in(m61db);
      in.at(found, kPropertyRecord, rec);
    }
    {  // thickness span: back to the record before the run, forward to the one after it
      Raw in(m61db);
      long f = found;
      while (in.at(f - 1, kPropertyRecord, rec) && keyOf(rec) == key) --f;
      in.at(f, kPropertyRecord, rec);
      long l = f;
      while (in.at(l + 1, kPropertyRecord, rec) && keyOf(rec) == key) ++l;
      in.at(l, kPropertyRecord, rec);
    }
    Raw(em).at(0, kCurveRecord, rec);
    Raw(alpe).at(0, kCurveRecord, rec);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  Session& s = session();
  putTables(s.inst);
  RawLookup raw{s.inst.profilePath(), s.inst.path("data/matn.db"), s.inst.path("data/m61.db"),
                s.inst.path("data/EM.db"), s.inst.path("data/alpe.db")};
  const std::vector<vesdoc::bench::Case> cases = {
      {"m61",
       "400 materials, 1 200 records, last name",
       {[] {
          std::string name = materialName(kWanted);
          MaterialProps props;
          return m61(1, 0, name.data(), kTemperature, kThickness, &props) == 0;
        },
        {}},
       {raw, {}},
       "mandated opens and reads"},
  };
  return vesdoc::bench::run(argc, argv, cases);
}
