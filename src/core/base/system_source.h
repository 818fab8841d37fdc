#pragma once
// Where the machine description comes from: the text files of /proc, /sys and /etc,
// the processor's identification leaves, the kernel, the process's address-space limit
// and the free disk space. The host source reads this machine; tests give their own,
// so the description's rules are checked on known values.
#include <array>
#include <string>

namespace mn::base {

class cSystemSource {
 public:
  virtual ~cSystemSource() = default;
  // The whole text of a system file; empty when it cannot be read.
  virtual std::string ReadText(const char* path) const = 0;
  // The four registers (a, b, c, d) of a processor identification leaf; false when
  // the processor has no such leaf or none at all.
  virtual bool CpuLeaf(unsigned leaf, std::array<unsigned, 4>& regs) const = 0;
  // The kernel's name and release ("Linux 6.1.0"); empty when unknown.
  virtual std::string Kernel() const = 0;
  // The address-space limit of the process in bytes; 0 when unlimited.
  virtual double AddressSpaceLimit() const = 0;
  // Free bytes on the drive of the current folder available to the user.
  virtual double FreeDiskBytes() const = 0;
};

// This machine.
const cSystemSource& HostSystem();

}  // namespace mn::base
