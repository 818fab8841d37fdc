#pragma once
// What start-up needs from the front end: a yes/no question and an error box. Core
// decides; the editor asks and shows.
#include <string>

namespace mn::app {

class cStartupUi {
 public:
  virtual ~cStartupUi() = default;
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace mn::app
