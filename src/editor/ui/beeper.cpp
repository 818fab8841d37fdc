/*
 * The real beeper is one function-local static, built on its first use.
 */
#include "ui/beeper.h"

#include <QApplication>

namespace mn::editor {

namespace {
class cSystemBeeper : public iBeeper {
 public:
  void Beep() override { QApplication::beep(); }
};
}  // namespace

iBeeper& SystemBeeper() {
  static cSystemBeeper beeper;
  return beeper;
}

}  // namespace mn::editor
