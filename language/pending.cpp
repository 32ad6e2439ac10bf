#include "workspace/form1.h"

namespace trelvane {

// The first-start language choice and the text appliers are not built yet: start-up calls them
// at their places and they change nothing.
void Form1::ChooseLanguageFromLocale() {}
void Form1::ApplyInterfaceTexts(const QString& language) {
    (void)language;
}
void Form1::ApplyLoadDialogTexts(const QString& language) {
    (void)language;
}

} // namespace trelvane
