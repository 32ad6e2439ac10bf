#include "common/sharedservices.h"

namespace trelvane {

// Each text is looked up when its box is shown, so an edited language file shows at once. A box
// of several texts looks them up one statement after another, first piece first: a missing key is
// written back to the language file in that order.

void SharedServices::ShowFileNotFoundError(const QString& path) {
    const QString before = InterfaceText(QStringLiteral("ERR53MSG-1"));
    const QString after = InterfaceText(QStringLiteral("ERR53MSG-2"));
    msgBox(before + path + after, MsgBox::Critical | MsgBox::OkOnly);
}

void SharedServices::ShowInvalidValueError() {
    msgBox(InterfaceText(QStringLiteral("ERR380MSG")), MsgBox::Critical | MsgBox::OkOnly);
}

void SharedServices::ShowWriteError() {
    msgBox(InterfaceText(QStringLiteral("ERR75MSG-ONSAVE")), MsgBox::Critical | MsgBox::OkOnly);
}

void SharedServices::ShowStateFormatError() {
    msgBox(InterfaceText(QStringLiteral("ERR_SSTATE_FORMAT")), MsgBox::Critical | MsgBox::OkOnly);
}

} // namespace trelvane
