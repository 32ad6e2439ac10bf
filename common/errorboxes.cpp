#include "workspace/form1.h"

namespace trelvane {

// Each text is looked up when its box is shown, so an edited language file shows at once.

void Form1::ShowFileNotFoundError(const QString& path) {
    msgBox(InterfaceText(QStringLiteral("ERR53MSG-1")) + path +
               InterfaceText(QStringLiteral("ERR53MSG-2")),
           MsgBox::Critical | MsgBox::OkOnly);
}

void Form1::ShowInvalidValueError() {
    msgBox(InterfaceText(QStringLiteral("ERR380MSG")), MsgBox::Critical | MsgBox::OkOnly);
}

void Form1::ShowWriteError() {
    msgBox(InterfaceText(QStringLiteral("ERR75MSG-ONSAVE")), MsgBox::Critical | MsgBox::OkOnly);
}

void Form1::ShowStateFormatError() {
    msgBox(InterfaceText(QStringLiteral("ERR_SSTATE_FORMAT")), MsgBox::Critical | MsgBox::OkOnly);
}

} // namespace trelvane
