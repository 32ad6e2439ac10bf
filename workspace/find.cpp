/*
 * Searches one or both text panes of the main window, selects a hit and remembers its position so
 * that find next can go on from there. A first search takes its start positions from the dialog's
 * choices and goes through firstSearchIn; find next goes through nextIn, whether it comes from the
 * dialog's button or from the main window. Last hits and the last searched text live in Form1, so
 * find next from the main window relies on what a first search left there. Choices are saved on a
 * click and read back by the two Form1 handlers at the end.
 */
#include "workspace/find.h"

#include "workspace/form1.h"

namespace trelvane {

namespace {
const QString kSection = QStringLiteral("Default Settings");
// Holds 1 for text 1, 2 for text 2 and 3 for both.
const QString kScopeKey = QStringLiteral("find-wichtxt");
// Holds 1 for the start of the document and 2 for the caret.
const QString kOriginKey = QStringLiteral("find-start");
// Holds 1 when letter case counts and 0 when it does not.
const QString kCaseKey = QStringLiteral("find-case");
} // namespace

// Callers count from 1 and QString from 0, so the start is lowered by one and the hit raised by
// one. Looking for "bc" in "abcabc" from 3 searches from index 2, finds index 4 and returns 5.
qint32 findPosition(const QString& text, const QString& what, qint32 start, bool exact) {
    // Searching for nothing finds nothing: there is no hit to select or to continue from.
    if (what.isEmpty()) {
        return 0;
    }
    // A start of 0 or less counts as 1, so the index never becomes negative.
    const qsizetype from = std::max<qint32>(start, 1) - 1;
    // A start past the last character is a plain miss: with 3 characters, start 4 gives index 3
    // and returns 0.
    if (from >= text.size()) {
        return 0;
    }
    // Letter case is compared by Unicode case folding, character for character, so a hit is
    // always as long as the text searched for.
    const qsizetype at = text.indexOf(what, from, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return at < 0 ? 0 : static_cast<qint32>(at + 1);
}

// Gives each control its member name as its name string. Text1 is written out because its
// constructor takes a further argument.
#define CTL(name, container) name(*this, container, QStringLiteral(#name))

Find::Find(Form1& main)
    : Form(main.windowSystem(), QStringLiteral("Find")), CTL(Label1, nullptr),
      Text1(*this, nullptr, QStringLiteral("Text1"), false), CTL(Frame1, nullptr),
      CTL(Option1, &Frame1), CTL(Label2, &Frame1), CTL(Option2, &Frame1), CTL(Label3, &Frame1),
      CTL(Option3, &Frame1), CTL(Label4, &Frame1), CTL(Frame2, nullptr), CTL(Option4, &Frame2),
      CTL(Label5, &Frame2), CTL(Option5, &Frame2), CTL(Label6, &Frame2), CTL(Frame3, nullptr),
      CTL(Check1, &Frame3), CTL(Label7, &Frame3), CTL(Command1, nullptr), CTL(Command3, nullptr),
      CTL(Command2, nullptr), m_main(main) {
    setCaption(QStringLiteral("Trova"));
    setWindowKind(WindowKind::dialog(StartUpPosition::CenterOwner));
    setOwner(&main);
    setWidth(6720);
    setHeight(2385);
    centreOn(main);

    Label1.move(120, 120, 1455, 255);
    Label1.setCaption(QStringLiteral("Testo da cercare:"));
    Label1.setAlignment(Alignment::Right);
    Text1.move(1680, 120, 3135, 285);

    Frame1.move(120, 480, 2295, 1095);
    Frame1.setCaption(QStringLiteral("Ricerca in:"));
    // Positions inside a frame count from that frame: Option1, Option4 and Check1 share 120, 240
    // in three different frames. The options get no caption of their own; the label beside each
    // one carries it.
    Option1.move(120, 240, 255, 195);
    Label2.move(360, 240, 1335, 255);
    Label2.setCaption(QStringLiteral("Entrambi i Testi"));
    Option2.move(120, 480, 255, 255);
    Label3.move(360, 480, 1335, 255);
    Label3.setCaption(QStringLiteral("Nel Testo 1"));
    Option3.move(120, 720, 255, 255);
    Label4.move(360, 720, 1335, 255);
    Label4.setCaption(QStringLiteral("Nel Testo 2"));

    Frame2.move(2520, 480, 2415, 1095);
    Frame2.setCaption(QStringLiteral("Origine"));
    Option4.move(120, 240, 255, 255);
    Label5.move(360, 240, 1935, 255);
    Label5.setCaption(QStringLiteral("Inizio del documento"));
    Option5.move(120, 480, 255, 255);
    Label6.move(360, 480, 1935, 255);
    Label6.setCaption(QStringLiteral("Posizione corrente cursore"));

    Frame3.move(120, 1680, 2295, 615);
    Frame3.setCaption(QStringLiteral("Opzioni Ricerca"));
    Check1.move(120, 240, 255, 255);
    Label7.move(360, 240, 1455, 255);
    Label7.setCaption(QStringLiteral("Case Sensitive"));

    Command1.move(5040, 120, 1455, 375);
    Command1.setCaption(QStringLiteral("&Trova"));
    Command3.move(5040, 600, 1455, 375);
    Command3.setCaption(QStringLiteral("Trova &Successivo"));
    // Stays off until firstSearchIn has a hit to continue from.
    Command3.setEnabled(false);
    Command2.move(5040, 1080, 1455, 375);
    Command2.setCaption(QStringLiteral("&Annulla"));

    // The design values are set before the handlers are connected: they save nothing.
    Option1.setValue(true);
    // Option1 and Option4 sit in different frames and answer different questions, so both are on
    // at once.
    Option4.setValue(true);

    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Option3.onClick = [this] { Option3_Click(); };
    Option4.onClick = [this] { Option4_Click(); };
    Option5.onClick = [this] { Option5_Click(); };
    Label2.onClick = [this] { Label2_Click(); };
    Label3.onClick = [this] { Label3_Click(); };
    Label4.onClick = [this] { Label4_Click(); };
    Label5.onClick = [this] { Label5_Click(); };
    Label6.onClick = [this] { Label6_Click(); };
}

#undef CTL

// Any number but 1 means text 2. The pane and the last hit are references, so a search writes
// straight into Form1; the start is a copy, so findstart1 and findstart2 must be set before this
// is called.
Find::Target Find::target(int number) {
    if (number == 1) {
        return Target{m_main.boxtesto1, m_main.trovatotxt1posiz, findstart1,
                      "DIAL_FIND_MSG_NOTFOUND_T1"};
    }
    return Target{m_main.boxtesto2, m_main.trovatotxt2posiz, findstart2,
                  "DIAL_FIND_MSG_NOTFOUND_T2"};
}

// Needs a real hit, p of 1 or more. With p 5 and length 2 the selection starts at offset 4 and
// covers the fifth and sixth characters.
void Find::selectHit(TextBox& pane, qint32 p, qint32 length) {
    pane.setSelStart(p - 1);
    pane.setSelLength(length);
}

void Find::notFound(const char* key) {
    m_main.msgBox(m_main.InterfaceText(QLatin1String(key)), MsgBox::Information | MsgBox::OkOnly);
}

// The dialog's button and the main window's edit5 both lead to find next, so they are switched off
// together.
void Find::disableFindNext() {
    Command3.setEnabled(false);
    m_main.edit5.setEnabled(false);
}

// Enables only the dialog's button; edit5 is left to eseguitrova. On a miss the last hit and the
// selection stay as they were.
bool Find::firstSearchIn(const Target& t, const QString& what, bool exact) {
    const qint32 p = findPosition(t.pane.text(), what, t.start, exact);
    if (p == 0) {
        return false;
    }
    t.lastHit = p;
    selectHit(t.pane, p, static_cast<qint32>(what.size()));
    Command3.setEnabled(true);
    return true;
}

void Find::eseguitrova() {
    if (Option4.value()) {
        // Both starts are set whatever the scope, since target copies one of them later.
        findstart1 = 1;
        findstart2 = 1;
    } else if (Option5.value()) {
        // The remembered 0-based caret serves as the 1-based start: the search takes in the
        // character just before the caret.
        findstart1 = m_main.boxtesto1selstart != 0 ? m_main.boxtesto1selstart : 1;
        // Caret 4 gives start 4, which is index 3; caret 0 gives start 1.
        findstart2 = m_main.boxtesto2selstart != 0 ? m_main.boxtesto2selstart : 1;
    }
    const bool exact = Check1.value() == 1;
    const QString what = Text1.text();
    if (Option2.value() || Option3.value()) {
        if (firstSearchIn(target(Option2.value() ? 1 : 2), what, exact)) {
            m_main.edit5.setEnabled(true);
        } else {
            // With a single text in scope the general message is used; the key in Target serves
            // find next.
            notFound("DIAL_FIND_MSG_NOTFOUND");
            disableFindNext();
        }
    } else if (Option1.value()) {
        // Off during the search and any message from reportBoth, then on again if either text had
        // a hit.
        m_main.edit5.setEnabled(false);
        const bool found1 = firstSearchIn(target(1), what, exact);
        const bool found2 = firstSearchIn(target(2), what, exact);
        reportBoth(found1, found2);
        if (found1 || found2) {
            m_main.edit5.setEnabled(true);
        }
    }
    // Kept even after a miss, and only here: edit5_Click searches for this string, not for what
    // the dialog's box holds at that moment.
    m_main.testocercato = what;
}

// The message names the text without a hit, so a hit in text 2 alone reports text 1. Find next
// stays available as long as one text still has hits.
void Find::reportBoth(bool found1, bool found2) {
    if (found1 && found2) {
        return;
    }
    if (found2) {
        notFound("DIAL_FIND_MSG_NOTFOUND_T1");
    } else if (found1) {
        notFound("DIAL_FIND_MSG_NOTFOUND_T2");
    } else {
        notFound("DIAL_FIND_MSG_NOTFOUND_T12");
        disableFindNext();
    }
}

// Starting one past the last hit lets hits overlap: for "aa" in "aaa", a last hit of 1 searches
// from 2 and finds 2. There is no wrap to the top, and a miss keeps the last hit, so repeating the
// call misses again while text and search string are unchanged.
bool Find::nextIn(const Target& t, const QString& what, bool exact) {
    const qint32 p = findPosition(t.pane.text(), what, t.lastHit + 1, exact);
    if (p == 0) {
        return false;
    }
    t.lastHit = p;
    selectHit(t.pane, p, static_cast<qint32>(what.size()));
    return true;
}

// A miss ends find next in both places until a new first search finds something.
void Find::findNextInOne(int number, bool casesens, const QString& testocercato) {
    const Target t = target(number);
    if (!nextIn(t, testocercato, casesens)) {
        notFound(t.notFoundKey);
        disableFindNext();
    }
}

void Find::TrovaSuccessivo1(bool casesens, const QString& testocercato) {
    findNextInOne(1, casesens, testocercato);
}

void Find::TrovaSuccessivo2(bool casesens, const QString& testocercato) {
    findNextInOne(2, casesens, testocercato);
}

void Find::TrovaSuccessivo12(bool casesens, const QString& testocercato) {
    // Each pane gets the focus before its search, so that its selection shows.
    m_main.boxtesto1.setFocus();
    // Text 2 is searched even when text 1 has run out; each text moves on from its own last hit.
    const bool found1 = nextIn(target(1), testocercato, casesens);
    m_main.boxtesto2.setFocus();
    const bool found2 = nextIn(target(2), testocercato, casesens);
    reportBoth(found1, found2);
}

void Find::Command1_Click() {
    eseguitrova();
}

void Find::Command2_Click() {
    close();
}

void Find::Command3_Click() {
    // The present search text, so an edited text is looked for from the last hit onward.
    const bool casesens = Check1.value() == 1;
    const QString what = Text1.text();
    if (Option2.value()) {
        TrovaSuccessivo1(casesens, what);
    } else if (Option3.value()) {
        TrovaSuccessivo2(casesens, what);
    } else if (Option1.value()) {
        TrovaSuccessivo12(casesens, what);
    }
}

void Find::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == KeyCode::Enter) {
        eseguitrova();
    }
}

// The flag in Form1 serves find next from the main window; the setting presets the dialog when it
// is opened.
void Find::Check1_Click() {
    m_main.casesearch = Check1.value() != 0;
    m_main.saveSetting(kSection, kCaseKey,
                       Check1.value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Find::saveScope(const char* value) {
    m_main.saveSetting(kSection, kScopeKey, QLatin1String(value));
}

// The saved origin only presets the dialog; eseguitrova reads the option buttons themselves.
void Find::saveOrigin(const char* value) {
    m_main.saveSetting(kSection, kOriginKey, QLatin1String(value));
}

// The saved number is not the option's number: Option1 stands for both texts and saves 3, while
// Option2 saves 1 and Option3 saves 2.
void Find::Option1_Click() {
    saveScope("3");
}

void Find::Option2_Click() {
    saveScope("1");
}

void Find::Option3_Click() {
    saveScope("2");
}

void Find::Option4_Click() {
    saveOrigin("1");
}

void Find::Option5_Click() {
    saveOrigin("2");
}

// The option's wording is in a separate label, so a click on the label has to select the option
// here. Each label's number is one above its option's, up to Label6 and Option5.
void Find::Label2_Click() {
    Option1.setValue(true);
    saveScope("3");
}

void Find::Label3_Click() {
    Option2.setValue(true);
    saveScope("1");
}

void Find::Label4_Click() {
    Option3.setValue(true);
    saveScope("2");
}

void Find::Label5_Click() {
    Option4.setValue(true);
    saveOrigin("1");
}

void Find::Label6_Click() {
    Option5.setValue(true);
    saveOrigin("2");
}

void Find::Deactivate() {
    // Holds the user until the dialog is closed.
    Text1.setFocus();
}

// ---- Edit > Find and Find next of the main window ----

void Form1::edit4_Click() {
    // The dialog's choices, preset from the settings; an unknown value leaves the control.
    // Each assignment runs the control's Click, which saves the same value again.
    const QString scope = getSetting(kSection, kScopeKey);
    if (scope == QLatin1String("3")) {
        // Inside Form1, Find names a member that points to the dialog, not the class.
        Find->Option1.setValue(true);
    } else if (scope == QLatin1String("1")) {
        Find->Option2.setValue(true);
    } else if (scope == QLatin1String("2")) {
        Find->Option3.setValue(true);
    }
    const QString origin = getSetting(kSection, kOriginKey);
    if (origin == QLatin1String("1")) {
        Find->Option4.setValue(true);
    } else if (origin == QLatin1String("2")) {
        Find->Option5.setValue(true);
    }
    const QString exact = getSetting(kSection, kCaseKey);
    if (exact == QLatin1String("1")) {
        // By way of Check1_Click this also sets casesearch, which edit5_Click passes on.
        Find->Check1.setValue(1);
    } else if (exact == QLatin1String("0")) {
        Find->Check1.setValue(0);
    }
    ApplyFindTexts(linguaselez);
    Find->show();
}

void Form1::edit5_Click() {
    // The stored scope, not the dialog's: F3 works with the dialog closed. The scope is only
    // saved when an option is clicked, so without one the dialog's own choice, both texts, is
    // in force.
    const QString scope = getSetting(kSection, kScopeKey);
    if (scope == QLatin1String("1")) {
        // The single-text searches do not move the focus themselves, so it is set here;
        // TrovaSuccessivo12 does its own.
        boxtesto1.setFocus();
        Find->TrovaSuccessivo1(casesearch, testocercato);
    } else if (scope == QLatin1String("2")) {
        boxtesto2.setFocus();
        Find->TrovaSuccessivo2(casesearch, testocercato);
    } else {
        Find->TrovaSuccessivo12(casesearch, testocercato);
    }
}

} // namespace trelvane
