/*
 * Formats one error line for the bad index, logs it with a trace, then requests the fatal close it
 * was given.
 */
#include "record/checked_container.h"

#include "base/error_log.h"

namespace mn::record {

void ReportBadIndex(char kind, long long index, std::size_t size, std::size_t elementSize,
                    base::eFatalClose close) {
  std::string line = base::Format("err %c[%lld] ( %zu , %zu )", kind, index, size, elementSize);
  base::LogErrorAndTrace(line);
  base::RequestFatalClose(close);
}

}  // namespace mn::record
