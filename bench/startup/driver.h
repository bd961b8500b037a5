// Start-up of a program shaped like the skin editor, timed to its first complete paint: the
// application object registers the editor's image handlers, builds the frame, shows it, and
// prints "PAINTED ..." once the frame is on screen, every custom-drawn pane has painted, the
// event loop has gone idle and the X server has carried it all out. Then it exits.
#ifndef STOWLET_BENCH_STARTUP_DRIVER_H
#define STOWLET_BENCH_STARTUP_DRIVER_H

#include <functional>

class wxFrame;

int RunStartup(int argc, char** argv, std::function<wxFrame*()> makeFrame);

#endif
