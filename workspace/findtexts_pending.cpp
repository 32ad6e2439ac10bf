#include "workspace/form1.h"

namespace trelvane {

// The find dialog's texts come from the language file; until that applier is in, the dialog
// keeps its design texts.
void Form1::ApplyFindTexts(const QString& language) {
    (void)language;
}

} // namespace trelvane
