#include "workspace/form1.h"

namespace trelvane {

// The slot dialogs' text appliers belong to the interface-language texts, not built yet: the
// openers call them at their places and they change nothing.
void Form1::ApplyStateFolderTexts(const QString& language) {
    (void)language;
}
void Form1::ApplyStateNamesTexts(const QString& language) {
    (void)language;
}

} // namespace trelvane
