#include "workspace/form1.h"

namespace trelvane {

// Stand-ins until the find, slot-folder and slot-name dialogs are part of the program: the
// language appliers call them at their places and they change nothing yet. Each is replaced by
// the applier that sets its dialog's caption and control texts.
void Form1::ApplyFindTexts(const QString& language) {
    (void)language;
}
void Form1::ApplyStateFolderTexts(const QString& language) {
    (void)language;
}
void Form1::ApplyStateNamesTexts(const QString& language) {
    (void)language;
}

} // namespace trelvane
