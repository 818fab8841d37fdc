#include "record/checked_container.h"

#include "app/error_log.h"

namespace mn::record {

void ReportBadIndex(char kind, long long index, std::size_t size, std::size_t elementSize,
                    app::eFatalClose close) {
  std::string line = app::Format("err %c[%lld] ( %zu , %zu )", kind, index, size, elementSize);
  app::LogErrorAndTrace(line);
  app::RequestFatalClose(close);
}

}  // namespace mn::record
