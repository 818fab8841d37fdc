#pragma once
// What start-up needs from the front end: a yes/no question, an error box and a notice.
// Core decides; the editor asks and shows.
#include <string>

namespace mn::app {

class cStartupUi {
 public:
  virtual ~cStartupUi() = default;
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  virtual void ShowError(const std::string& text) = 0;
  // Something the user must hear about although start-up went on (a file restored or
  // replaced). A front end without boxes of its own shows it as an error.
  virtual void ShowNotice(const std::string& text, const std::string& caption) {
    (void)caption;
    ShowError(text);
  }
};

}  // namespace mn::app
