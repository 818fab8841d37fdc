#include "base/system_info.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <sstream>

#include "base/error_log.h"

namespace mn::base {
namespace {

// Calls f(line) for every line of a text.
template <class F>
void ForEachLine(const std::string& text, F&& f) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) f(line);
}

// Value of "key: number kB" in a /proc file, in bytes; 0 when missing.
double ProcKilobytes(const cSystemSource& source, const char* file, const std::string& key) {
  double bytes = 0;
  bool found = false;
  ForEachLine(source.ReadText(file), [&](const std::string& line) {
    if (found || line.rfind(key + ":", 0) != 0) return;
    std::istringstream fields(line.substr(key.size() + 1));
    double value = 0;
    fields >> value;
    bytes = value * 1024.0;
    found = true;
  });
  return bytes;
}

std::string OsName(const cSystemSource& source) {
  std::string name = "Linux";
  bool found = false;
  ForEachLine(source.ReadText("/etc/os-release"), [&](const std::string& line) {
    if (found || line.rfind("PRETTY_NAME=", 0) != 0) return;
    name = line.substr(12);
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    found = true;
  });
  return name;
}

std::string Trim(std::string s) {
  s.erase(std::find(s.begin(), s.end(), '\0'), s.end());
  const auto first = s.find_first_not_of(' ');
  const auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The number in "... @ 2.20GHz", in MHz; 0 when the text names no frequency.
int BrandMHz(const std::string& brand) {
  static const std::regex ghz(R"(([0-9]+(\.[0-9]+)?)\s*GHz)");
  std::smatch match;
  if (!std::regex_search(brand, match, ghz)) return 0;
  return static_cast<int>(std::stod(match[1]) * 1000.0 + 0.5);
}

void ReadProcessor(const cSystemSource& source, cSystemInfo& info) {
  std::array<unsigned, 4> r{};
  if (source.CpuLeaf(0, r)) {
    char vendor[13] = {};
    std::memcpy(vendor, &r[1], 4);
    std::memcpy(vendor + 4, &r[3], 4);
    std::memcpy(vendor + 8, &r[2], 4);
    info.m_strCpuVendor = vendor;
    // Leaf 0x16 gives the nominal (base) frequency in MHz where the processor has it.
    if (source.CpuLeaf(0x16, r) && (r[0] & 0xFFFF) != 0) info.m_nCpuMHz = static_cast<int>(r[0] & 0xFFFF);
  }
  if (source.CpuLeaf(0x80000000, r) && r[0] >= 0x80000004) {
    char brand[49] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
      if (!source.CpuLeaf(0x80000002 + leaf, r)) break;
      std::memcpy(brand + leaf * 16, r.data(), 16);
    }
    info.m_strCpuBrand = Trim(brand);
  }
  // Then the kernel's base frequency, the frequency in the brand text ("@ 2.20GHz"), and
  // what /proc/cpuinfo reports: never a busy-wait to measure it.
  if (info.m_nCpuMHz == 0) {
    std::istringstream base(source.ReadText("/sys/devices/system/cpu/cpu0/cpufreq/base_frequency"));
    long khz = 0;
    if (base >> khz && khz > 0) info.m_nCpuMHz = static_cast<int>(khz / 1000);
  }
  ForEachLine(source.ReadText("/proc/cpuinfo"), [&](const std::string& line) {
    auto value = [&line] { return Trim(line.substr(line.find(':') + 1)); };
    if (info.m_strCpuVendor.empty() && line.rfind("vendor_id", 0) == 0) info.m_strCpuVendor = value();
    if (info.m_strCpuBrand.empty() && line.rfind("model name", 0) == 0) info.m_strCpuBrand = value();
  });
  if (info.m_nCpuMHz == 0) info.m_nCpuMHz = BrandMHz(info.m_strCpuBrand);
  if (info.m_nCpuMHz == 0) {
    ForEachLine(source.ReadText("/proc/cpuinfo"), [&](const std::string& line) {
      if (info.m_nCpuMHz != 0 || line.rfind("cpu MHz", 0) != 0) return;
      std::istringstream number(line.substr(line.find(':') + 1));
      double mhz = 0;
      if (number >> mhz && mhz > 0) info.m_nCpuMHz = static_cast<int>(mhz + 0.5);
    });
  }
}

}  // namespace

cSystemInfo ReadSystemInfo(const cSystemSource& source) {
  cSystemInfo info;
  info.m_strOsName = OsName(source);
  info.m_strOsRelease = source.Kernel();
  ReadProcessor(source, info);
  info.m_dMemTotal = ProcKilobytes(source, "/proc/meminfo", "MemTotal");
  info.m_dMemFree = ProcKilobytes(source, "/proc/meminfo", "MemAvailable");
  // The process's address space: its limit (the 47-bit user space when unlimited) and
  // what is not yet mapped.
  const double limit = source.AddressSpaceLimit();
  const double total = limit > 0 ? limit : 140737488355328.0;
  info.m_dVirtualTotal = total;
  info.m_dVirtualFree = std::max(0.0, total - ProcKilobytes(source, "/proc/self/status", "VmSize"));
  // The report keeps its old ceiling: 2 GB or more shows as 2147483647 bytes.
  info.m_dDiskFree = std::min(source.FreeDiskBytes(), 2147483647.0);
  return info;
}

double FreePhysicalMemory() { return ProcKilobytes(HostSystem(), "/proc/meminfo", "MemAvailable"); }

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

bool WriteSystemInfo(const cSystemSource& source) {
  bool ok = true;
  for (const std::string& line : SystemInfoLines(ReadSystemInfo(source))) ok = LogError(line) && ok;
  return ok;
}

}  // namespace mn::base
