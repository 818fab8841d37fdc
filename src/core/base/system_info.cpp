#include "base/system_info.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "base/error_log.h"

namespace mn::base {
namespace {

// Value of "key: number kB" in a /proc file, in bytes; 0 when missing.
double ProcKilobytes(const char* file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(key.size() + 1));
    double value = 0;
    fields >> value;
    return value * 1024.0;
  }
  return 0;
}

std::string OsName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string value = line.substr(12);
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    return value;
  }
  return "Linux";
}

std::string Trim(std::string s) {
  s.erase(std::find(s.begin(), s.end(), '\0'), s.end());
  const auto first = s.find_first_not_of(' ');
  const auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

void ReadProcessor(cSystemInfo& info) {
#if defined(__x86_64__) || defined(__i386__)
  unsigned a, b, c, d;
  if (__get_cpuid(0, &a, &b, &c, &d)) {
    char vendor[13] = {};
    std::memcpy(vendor, &b, 4);
    std::memcpy(vendor + 4, &d, 4);
    std::memcpy(vendor + 8, &c, 4);
    info.m_strCpuVendor = vendor;
    // Leaf 0x16 gives the nominal (base) frequency in MHz where the processor has it.
    if (a >= 0x16 && __get_cpuid(0x16, &a, &b, &c, &d) && (a & 0xFFFF) != 0)
      info.m_nCpuMHz = static_cast<int>(a & 0xFFFF);
  }
  if (__get_cpuid(0x80000000, &a, &b, &c, &d) && a >= 0x80000004) {
    char brand[49] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
      __get_cpuid(0x80000002 + leaf, &a, &b, &c, &d);
      std::memcpy(brand + leaf * 16, &a, 4);
      std::memcpy(brand + leaf * 16 + 4, &b, 4);
      std::memcpy(brand + leaf * 16 + 8, &c, 4);
      std::memcpy(brand + leaf * 16 + 12, &d, 4);
    }
    info.m_strCpuBrand = Trim(brand);
  }
#endif
  if (info.m_nCpuMHz == 0) {
    // The kernel's base frequency, then the frequency in the brand text ("@ 2.20GHz"),
    // then what /proc/cpuinfo reports: never a busy-wait to measure it.
    std::ifstream base("/sys/devices/system/cpu/cpu0/cpufreq/base_frequency");
    long khz = 0;
    if (base >> khz && khz > 0) info.m_nCpuMHz = static_cast<int>(khz / 1000);
  }
  if (info.m_nCpuMHz == 0) {
    std::smatch match;
    static const std::regex ghz(R"(([0-9]+(\.[0-9]+)?)\s*GHz)");
    if (std::regex_search(info.m_strCpuBrand, match, ghz))
      info.m_nCpuMHz = static_cast<int>(std::stod(match[1]) * 1000.0 + 0.5);
  }
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    auto value = [&line] { return Trim(line.substr(line.find(':') + 1)); };
    if (info.m_nCpuMHz == 0 && line.rfind("cpu MHz", 0) == 0)
      info.m_nCpuMHz = static_cast<int>(std::stod(value()) + 0.5);
    if (info.m_strCpuVendor.empty() && line.rfind("vendor_id", 0) == 0) info.m_strCpuVendor = value();
    if (info.m_strCpuBrand.empty() && line.rfind("model name", 0) == 0) info.m_strCpuBrand = value();
  }
}

}  // namespace

cSystemInfo ReadSystemInfo() {
  cSystemInfo info;
  info.m_strOsName = OsName();
  utsname names{};
  if (uname(&names) == 0) info.m_strOsRelease = std::string(names.sysname) + " " + names.release;
  ReadProcessor(info);
  info.m_dMemTotal = ProcKilobytes("/proc/meminfo", "MemTotal");
  info.m_dMemFree = FreePhysicalMemory();
  // The process's address space: its limit (the 47-bit user space when unlimited) and
  // what is not yet mapped.
  rlimit limit{};
  double total = 140737488355328.0;
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    total = static_cast<double>(limit.rlim_cur);
  info.m_dVirtualTotal = total;
  info.m_dVirtualFree = std::max(0.0, total - ProcKilobytes("/proc/self/status", "VmSize"));
  struct statvfs disk {};
  if (statvfs(".", &disk) == 0) {
    double free = static_cast<double>(disk.f_bavail) * static_cast<double>(disk.f_frsize);
    // The report keeps its old ceiling: 2 GB or more shows as 2147483647 bytes.
    info.m_dDiskFree = std::min(free, 2147483647.0);
  }
  return info;
}

double FreePhysicalMemory() { return ProcKilobytes("/proc/meminfo", "MemAvailable"); }

std::vector<std::string> SystemInfoLines(const cSystemInfo& info) {
  const double mb = 1048576.0;
  std::string os = info.m_strOsName;
  if (!info.m_strOsRelease.empty()) os += " " + info.m_strOsRelease;
  return {
      "OS : " + os,
      Format("CPU : %s %s %d", info.m_strCpuVendor.c_str(), info.m_strCpuBrand.c_str(), info.m_nCpuMHz),
      Format("Mem Total : %.3fMB", info.m_dMemTotal / mb),
      Format("Mem Free : %3.fMB", info.m_dMemFree / mb),
      Format("Vir Total : %.3fMB", info.m_dVirtualTotal / mb),
      Format("Vir Free : %3.fMB", info.m_dVirtualFree / mb),
      Format("HD Free : %3.fMB", info.m_dDiskFree / mb),
  };
}

bool WriteSystemInfo() {
  bool ok = true;
  for (const std::string& line : SystemInfoLines(ReadSystemInfo())) ok = LogError(line) && ok;
  return ok;
}

}  // namespace mn::base
