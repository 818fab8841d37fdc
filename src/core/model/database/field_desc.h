#pragma once
// The editing form of a record as data: one descriptor per edited member, naming the
// member as the record registers it, with its label, control and range. The editor's
// form builder turns a table of these into bound controls.
#include <span>

namespace mn::model {

enum class eFieldControl {
  Number,  // numeric edit with spin: m_nMin..m_nMax in steps of m_nStep
  Check,   // check box: 0/1
  Choice,  // combo box: m_choices[i] stands for the value m_nMin + i
  Text,    // text edit of at most m_nMaxBytes CP932 bytes
  Path,    // text edit with a "参照" button that opens the record's file chooser
};

struct cFieldDesc {
  const char* m_szMember;  // the name the record registers the member under
  const char* m_szLabel;   // UTF-8
  eFieldControl m_eControl;
  int m_nMin = 0;
  int m_nMax = 0;
  int m_nStep = 1;
  int m_nMaxBytes = 0;
  std::span<const char* const> m_choices = {};
};

// How the "参照" button of a path field chooses its file.
struct cFileChooserDesc {
  const char* m_szFolder;   // stored path of the folder it opens in
  const char* m_szFilter;   // shown filter text
  const char* m_szPattern;  // file patterns, ';'-separated
  const char* m_szTitle;
};

}  // namespace mn::model
