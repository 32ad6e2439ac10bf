/*
 * Gives each help window's slot a function that builds the window on demand, and creates and
 * deletes the pair for Form1 here, where HelpWindows is a complete type.
 */
#include "language/helpwindows.h"

#include "workspace/form1.h"

namespace trelvane {

HelpWindows::HelpWindows(Form1& main)
    : ReadmeWin([&main] {
          auto window = std::make_unique<ReadmeWinForm>(main.platform().windows());
          // AboutForm sets its owner in its own constructor; this form is given only the window
          // system, so its owner is set here.
          window->setOwner(&main);
          return window;
      }),
      frmAbout([&main] { return std::make_unique<AboutForm>(main); }) {}

void Form1::HelpWindowsDeleter::operator()(HelpWindows* windows) const {
    delete windows;
}

std::unique_ptr<HelpWindows, Form1::HelpWindowsDeleter> Form1::makeHelpWindows() {
    return std::unique_ptr<HelpWindows, HelpWindowsDeleter>(new HelpWindows(*this));
}

} // namespace trelvane
