/*
 * Reads this machine for the description: each override calls the operating system directly (a
 * file stream, cpuid on x86 builds only, uname, getrlimit, statvfs) and turns a failure into the
 * empty string, false or 0 that the interface promises. HostSystem returns one function-local
 * static instance, so every caller shares it.
 */
#include "base/system_source.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace mn::base {
namespace {

class cHostSystem : public cSystemSource {
 public:
  std::string ReadText(const char* path) const override {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    // The stream is false after a failed open, which turns an unreadable file into the empty
    // string.
    return in ? text.str() : std::string();
  }

  bool CpuLeaf(unsigned leaf, std::array<unsigned, 4>& regs) const override {
#if defined(__x86_64__) || defined(__i386__)
    return __get_cpuid(leaf, &regs[0], &regs[1], &regs[2], &regs[3]) != 0;
#else
    (void)leaf;
    (void)regs;
    return false;
#endif
  }

  std::string Kernel() const override {
    utsname names{};
    if (uname(&names) != 0) return {};
    return std::string(names.sysname) + " " + names.release;
  }

  double AddressSpaceLimit() const override {
    rlimit limit{};
    // An unlimited address space maps to 0, the value the interface uses for no limit.
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<double>(limit.rlim_cur);
  }

  double FreeDiskBytes() const override {
    struct statvfs disk {};
    if (statvfs(".", &disk) != 0) return 0;
    return static_cast<double>(disk.f_bavail) * static_cast<double>(disk.f_frsize);
  }
};

}  // namespace

const cSystemSource& HostSystem() {
  static const cHostSystem host;
  return host;
}

}  // namespace mn::base
