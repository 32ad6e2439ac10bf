#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"

#include <QString>
#include <QtGlobal>

namespace trelvane {

class Form1;

// The 1-based position of the first occurrence of `what` in `text` that begins at the 1-based
// position `start` or later, or 0 when there is none. Exact compares character for character;
// otherwise letter case is ignored. An empty `what` occurs nowhere.
qint32 findPosition(const QString& text, const QString& what, qint32 start, bool exact);

// The find dialog: searches text 1, text 2 or both, from the start or from the pane's
// remembered caret, with or without regard to case, and finds the next occurrence after the
// last hit. Its choices are kept in the settings; it keeps the focus while it is open.
class Find final : public Form {
public:
    explicit Find(Form1& main);

    Label Label1;
    TextBox Text1;
    Frame Frame1;
    OptionButton Option1;
    Label Label2;
    OptionButton Option2;
    Label Label3;
    OptionButton Option3;
    Label Label4;
    Frame Frame2;
    OptionButton Option4;
    Label Label5;
    OptionButton Option5;
    Label Label6;
    Frame Frame3;
    CheckBox Check1;
    Label Label7;
    CommandButton Command1;
    CommandButton Command3;
    CommandButton Command2;

    // The 1-based positions at which the first search starts in text 1 / text 2.
    qint32 findstart1 = 0;
    qint32 findstart2 = 0;

    // The first search, with the dialog's present choices.
    void eseguitrova();
    // Find next after the last hit of text 1, of text 2, or of both.
    void TrovaSuccessivo1(bool casesens, const QString& testocercato);
    void TrovaSuccessivo2(bool casesens, const QString& testocercato);
    void TrovaSuccessivo12(bool casesens, const QString& testocercato);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text1_KeyPress(int& KeyAscii);
    void Check1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();

protected:
    void Deactivate() override;

private:
    // What differs between the two texts.
    struct Target {
        TextBox& pane;
        qint32& lastHit;
        qint32 start;
        const char* notFoundKey;
    };
    Target target(int number);
    // Selects a hit of `length` characters at the 1-based position `p`.
    static void selectHit(TextBox& pane, qint32 p, qint32 length);
    // The first search in one text: true on a hit.
    bool firstSearchIn(const Target& t, const QString& what, bool exact);
    // Find next in one text, without a message: true on a hit.
    bool nextIn(const Target& t, const QString& what, bool exact);
    void findNextInOne(int number, bool casesens, const QString& testocercato);
    // The message after a search of both texts; neither found also ends find next.
    void reportBoth(bool found1, bool found2);
    void disableFindNext();
    void notFound(const char* key);
    void saveScope(const char* value);
    void saveOrigin(const char* value);

    Form1& m_main;
};

} // namespace trelvane
