#pragma once

#include "model/dispatcher.h"
#include "testplatform.h"
#include "workspace/form1.h"

#include <gtest/gtest.h>

namespace trelvane {

// A main window started on the test platform, with a language file that holds the texts the
// counting rows and the pop-up show.
class CountingTest : public ::testing::Test {
protected:
    CountingTest() {
        platform.writeLanguageFile("[Italiano]\r\n"
                                   "WIN_TEXT1_RESCHR_TEXT=infiniti\r\n"
                                   "WIN_TEXT2_RESCHR_TEXT=senza limite\r\n"
                                   "WIN_TEXT1_MAXCHR_LAB=Massimo:\r\n"
                                   "ERR380MSG=Valore non valido\r\n"
                                   "MEN_MOD_UNDO_F1=Annulla testo 1\r\n"
                                   "MEN_MOD_UNDO_F2=Annulla testo 2\r\n"
                                   "MEN_MOD_REDO=Ripristina\r\n");
        // A screen no size preset is chosen for keeps the design layout.
        platform.screenWidth = 1000;
        platform.screenHeight = 700;
        form.load();
    }
    // Runs a user action as the event loop does.
    template <typename F> void user(F&& f) { dispatchUserEvent(std::forward<F>(f)); }
    void type(TextBox& box, const QString& chars) {
        for (QChar c : chars) {
            user([&] { box.userKeyPress(c.unicode()); });
        }
    }
    // Sets a maximum through the pop-up, as the user does.
    void confirmMaximum(TextBox& maxBox, const QString& value) {
        user([&] { maxBox.userClick(); });
        user([&] { form.Popup->Text1.setText(value); });
        user([&] { form.Popup->Command1.userClick(); });
    }

    TestPlatform platform;
    Form1 form{platform};
};

} // namespace trelvane
