#pragma once

#include "language/about.h"
#include "language/readmewin.h"
#include "model/formslot.h"

namespace trelvane {

class Form1;

// The help windows of the main window: the read-me window (which also shows the loaded table)
// and the about box, each made on first touch and gone when closed.
struct HelpWindows {
    explicit HelpWindows(Form1& main);

    FormSlot<ReadmeWinForm> ReadmeWin;
    FormSlot<AboutForm> frmAbout;
};

} // namespace trelvane
