#pragma once

#include "model/dispatcher.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <gtest/gtest.h>

namespace trelvane::test {

// A language file whose captions and messages tell their keys apart.
inline void writeEditLanguageFile(TestPlatform& platform) {
    platform.writeLanguageFile(QByteArrayLiteral("[Italiano]\r\n"
                                                 "WIN_TEXT1_RESCHR_TEXT=infiniti\r\n"
                                                 "WIN_TEXT2_RESCHR_TEXT=infiniti\r\n"
                                                 "MEN_MOD_UNDO=Niente da annullare\r\n"
                                                 "MEN_MOD_UNDO_F1=Annulla testo 1\r\n"
                                                 "MEN_MOD_UNDO_F2=Annulla testo 2\r\n"
                                                 "MEN_MOD_REDO=Niente da ripristinare\r\n"
                                                 "MEN_MOD_REDO_F1=Ripristina testo 1\r\n"
                                                 "MEN_MOD_REDO_F2=Ripristina testo 2\r\n"
                                                 "DIAL_FIND_MSG_NOTFOUND=Non trovato\r\n"
                                                 "DIAL_FIND_MSG_NOTFOUND_T1=Non nel testo 1\r\n"
                                                 "DIAL_FIND_MSG_NOTFOUND_T2=Non nel testo 2\r\n"
                                                 "DIAL_FIND_MSG_NOTFOUND_T12=In nessun testo\r\n"));
}

// The main window started on the test platform with that language file.
class EditTest : public ::testing::Test {
protected:
    EditTest() {
        writeEditLanguageFile(platform);
        form.load();
    }
    // Runs a user action as the event loop does.
    template <typename F> void user(F&& f) { dispatchUserEvent(std::forward<F>(f)); }
    void type(TextBox& box, const QString& chars) {
        for (QChar c : chars) {
            user([&] { box.userKeyPress(c.unicode()); });
        }
    }
    TextBox& pane(int number) { return number == 1 ? form.boxtesto1 : form.boxtesto2; }
    // A right click in the pane that chooses `item` from its pop-up menu.
    void choose(int number, const QString& item) {
        platform.popupChoices.push_back(item);
        user([&] { pane(number).userMouseDown(MouseButton::Right, 0, 0, 0); });
    }
    QString text(const char* key) { return form.InterfaceText(QLatin1String(key)); }

    TestPlatform platform;
    Form1 form{platform};
};

} // namespace trelvane::test
