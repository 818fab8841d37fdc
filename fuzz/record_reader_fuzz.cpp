// The record reader on any bytes: a record with scalars, an array and texts whose
// members depend on the version, a record with sub-records, and a table of records.
#include "app/edit_config.h"
#include "fuzz_input.h"

namespace {
using namespace mn::record;

class cFuzzRecord : public cFieldRecord {
 public:
  std::int8_t m_nByte = 0;
  std::int16_t m_anShorts[3] = {};
  std::int32_t m_nInt = 0;
  double m_dReal = 0;
  std::string m_strA, m_strB;
  void RegisterFields(int version, cFieldRegistrar& r) override {
    r.Add(m_nByte, "m_nByte");
    if (version >= 200) r.Add(m_anShorts, "m_anShorts");
    r.Add(m_nInt, "m_nInt");
    if (version <= 300) r.Add(m_dReal, "m_dReal");
    r.Add(m_strA, "m_strA");
    if (version == 400) r.Add(m_strB, "m_strB");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cOpenedFile file;
  if (!mn::fuzz::AsOpenedFile(data, size, file)) return 0;
  cFuzzRecord record;
  ReadRecordBytes(record, file, nullptr);
  mn::app::cEditConfig config;
  ReadRecordBytes(config, file, nullptr);
  std::vector<cFuzzRecord> table;
  ReadTableBytes(table, file, nullptr);
  return 0;
}
