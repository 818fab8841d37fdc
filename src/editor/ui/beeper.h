#pragma once
// The beep of a refused operation, behind an interface so tests can count beeps.
namespace mn::editor {

class iBeeper {
 public:
  virtual ~iBeeper() = default;
  virtual void Beep() = 0;
};

// The system beep (QApplication::beep).
iBeeper& SystemBeeper();

class cCountingBeeper : public iBeeper {
 public:
  void Beep() override { ++m_nBeeps; }
  int m_nBeeps = 0;
};

}  // namespace mn::editor
