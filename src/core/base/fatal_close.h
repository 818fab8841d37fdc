#pragma once
// Faults the editor cannot get over (a bad index) close the main window. Core never
// touches a window: it calls the handler the front end installed. Without one (tests,
// the command-line tool) the request is only counted.
#include <functional>

namespace mn::base {

enum class eFatalClose {
  DestroyNow,    // containers of records and values: the main window is destroyed
  PostRequest,   // member lists read by the stage loader thread: a close is posted
};

void SetFatalCloseHandler(std::function<void(eFatalClose)> handler);
void RequestFatalClose(eFatalClose kind);
// How many close requests were made in this process (for tests and the tool).
int FatalCloseRequests();

}  // namespace mn::base
