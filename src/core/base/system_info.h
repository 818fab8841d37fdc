#pragma once
// The description of the machine that opens the error log: system, processor, memory
// and free disk space, read from a system source (this machine's /proc, statvfs,
// cpuid).
#include <cstdint>
#include <string>
#include <vector>

#include "base/system_source.h"

namespace mn::base {

struct cSystemInfo {
  std::string m_strOsName;       // e.g. "Debian GNU/Linux 12 (bookworm)"
  std::string m_strOsRelease;    // kernel release
  std::string m_strCpuVendor;    // 12 characters of cpuid leaf 0 (b, d, c)
  std::string m_strCpuBrand;     // 48 characters of the brand leaves, trimmed; may be empty
  int m_nCpuMHz = 0;             // nominal clock
  double m_dMemTotal = 0;        // bytes
  double m_dMemFree = 0;
  double m_dVirtualTotal = 0;
  double m_dVirtualFree = 0;
  double m_dDiskFree = 0;
};

// The processor's nominal clock comes from its identification, else the kernel's base
// frequency, else the frequency the brand text names, else what /proc/cpuinfo reports.
cSystemInfo ReadSystemInfo(const cSystemSource& source = HostSystem());

// The seven lines of the error log's machine description, without line ends:
// "OS : ...", "CPU : %s %s %d", "Mem Total : %.3fMB", "Mem Free : %3.fMB",
// "Vir Total : %.3fMB", "Vir Free : %3.fMB", "HD Free : %3.fMB".
std::vector<std::string> SystemInfoLines(const cSystemInfo& info);

// The available physical memory in bytes (MemAvailable), read alone: the undo rules
// ask for it on every set-up and need none of the rest of the description.
double FreePhysicalMemory();

// Appends the lines to the error log.
bool WriteSystemInfo(const cSystemSource& source = HostSystem());

}  // namespace mn::base
