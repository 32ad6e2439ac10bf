/*
 * Brings the main window from its defaults to the user's saved settings, and takes it down again
 * with a question about unsaved text. Load settles language, size and title first, then hands over
 * to applyStartupOptions and applySlotSettings for the menu marks, fonts and slot names. A setting
 * that is missing or not recognised leaves the state already there. On the way out, QueryUnload
 * can still cancel, while Unload stops the timer and closes the other windows.
 */
#include "language/helpwindows.h"
#include "workspace/form1.h"

#include <QDir>

namespace trelvane {

void Form1::connectHandlers() {
    filemenu7.onClick = [this] { filemenu7_Click(); };
    connectFileHandlers();
    connectCountingHandlers();
    connectSlotHandlers();
    connectLayoutHandlers();
    connectEditHandlers();
    connectLanguageHandlers();
}

// The order matters: the locale's language is chosen before the saved one, so the saved one wins,
// and the texts for the remaining boxes are fetched only once linguaselez is final.
void Form1::Load() {
    // These flags are text, not booleans: QueryUnload treats a pane as unsaved only when its flag
    // is exactly "True".
    nonsalvato1 = QStringLiteral("False");
    nonsalvato2 = QStringLiteral("False");
    quantedte = 0;
    linguaselez = QStringLiteral("Italiano");
    ChooseLanguageFromLocale();
    setCaption(QStringLiteral("Tr3lv4n3 - Versione %1.%2.%3")
                   .arg(VersionMajor)
                   .arg(VersionMinor)
                   .arg(VersionRevision));
    DetectWindowsVersion();
    CaptureBaseLayout();

    const QString preset =
        getSetting(QStringLiteral("Default Settings"), QStringLiteral("risoluzione"));
    // A saved preset takes precedence; the screen's size in pixels decides only when none is
    // stored.
    if (!preset.isEmpty()) {
        ApplySavedSizePreset(preset);
    } else {
        SystemInfoService& sys = m_platform.system();
        ChooseSizePresetForScreen(static_cast<qint16>(sys.screenWidthPixels()),
                                  static_cast<qint16>(sys.screenHeightPixels()));
    }

    // An empty result only brings up the message, in both languages; loading carries on after it.
    if (LeggiFile(langFilePath()).isEmpty()) {
        const QChar cr(u'\r');
        const QString text =
            QString::fromUtf8("ITALIANO: Il file lang_file.ini è necessario per il corretto "
                              "funzionamento del programma.") +
            cr + QStringLiteral("Copia il suddetto file nella cartella di TLV e riavvialo.") + cr +
            cr +
            QStringLiteral("ENGLISH: lang_file.ini is required to make the program run "
                           "correctly.") +
            cr + QStringLiteral("Copy this file into TLV's folder, the restart the program.");
        msgBox(text, MsgBox::Critical | MsgBox::OkOnly);
    }

    const QString lingua = getSetting(QStringLiteral("Default Settings"), QStringLiteral("lingua"));
    struct Saved {
        const char* code;
        const char* section;
        MenuItem* item;
    };
    // The match is exact: "fra" sets linguaselez to "Français", checks opz23 and unchecks the
    // other three. Any other value keeps the language chosen earlier.
    for (const Saved& saved : {Saved{"eng", "English", &opz22}, Saved{"fra", "Français", &opz23},
                               Saved{"esp", "Español", &opz24}}) {
        if (lingua == QLatin1String(saved.code)) {
            linguaselez = QString::fromUtf8(saved.section);
            ApplyInterfaceTexts(linguaselez);
            for (MenuItem* item : {&opz21, &opz22, &opz23, &opz24}) {
                item->setChecked(item == saved.item);
            }
        }
    }

    rem1.setText(InterfaceText(QStringLiteral("WIN_TEXT1_RESCHR_TEXT")));
    rem2.setText(InterfaceText(QStringLiteral("WIN_TEXT2_RESCHR_TEXT")));
    caricarecent();
    applyStartupOptions();
    applySlotSettings();
}

void Form1::applyStartupOptions() {
    const QString section = QStringLiteral("Default Settings");
    const QString trueText = QStringLiteral("True");
    const QString falseText = QStringLiteral("False");
    // Three outcomes per option: "True" checks the item, "False" unchecks it, and anything else
    // leaves its mark alone.
    for (const auto& [key, item] : {std::pair{"scroll", &opz6}, std::pair{"askonexit", &opz7},
                                    std::pair{"countbreakas1", &opz42}}) {
        const QString value = getSetting(section, QLatin1String(key));
        if (value == trueText) {
            item->setChecked(true);
        } else if (value == falseText) {
            item->setChecked(false);
        }
    }
    const QString mode = getSetting(section, QStringLiteral("countermode"));
    // The two items are set as opposites so that exactly one is checked; insertDtePair reads
    // opz412 to decide whether a pair goes in with braces.
    if (mode == QLatin1String("standard") || mode == QLatin1String("sbf")) {
        const bool standard = mode == QLatin1String("standard");
        opz411.setChecked(standard);
        opz412.setChecked(!standard);
    }
    const QString chartype = getSetting(section, QStringLiteral("chartype"));
    // Both panes get the same face, along with the mark of the matching item.
    if (chartype == QLatin1String("fix") || chartype == QLatin1String("prop")) {
        const bool fixed = chartype == QLatin1String("fix");
        opz51.setChecked(fixed);
        opz52.setChecked(!fixed);
        const QString face =
            fixed ? QStringLiteral("Courier New") : QStringLiteral("MS Sans Serif");
        boxtesto1.setFontName(face);
        boxtesto2.setFontName(face);
    }
}

void Form1::applySlotSettings() {
    const QString section = QStringLiteral("Options");
    MenuItem* const slotItems[] = {&fileopzstate11, &fileopzstate12, &fileopzstate13,
                                   &fileopzstate14, &fileopzstate15};
    // The array counts from 0 but the settings from 1: i = 0 reads "slot1name" and gives "&1
    // (name)". The name is joined on after arg() has run, so a percent sign in it stays as typed.
    for (int i = 0; i < 5; ++i) {
        const QString name = getSetting(section, QStringLiteral("slot%1name").arg(i + 1));
        if (!name.isEmpty()) {
            slotItems[i]->setCaption(QStringLiteral("&%1 (").arg(i + 1) + name + QLatin1Char(')'));
        }
    }
    const QString used = getSetting(section, QStringLiteral("slotused")).toLower();
    // Starts at the second slot because "1", or no usable value, needs no change to the marks. A
    // stored "3" matches at i = 2, unchecking fileopzstate11 and checking fileopzstate13.
    for (int i = 1; i < 5; ++i) {
        if (used == QString::number(i + 1)) {
            fileopzstate11.setChecked(false);
            slotItems[i]->setChecked(true);
        }
    }
}

void Form1::QueryUnload(bool& cancel) {
    const bool t1 = nonsalvato1 == QLatin1String("True");
    const bool t2 = nonsalvato2 == QLatin1String("True");
    if (!t1 && !t2) {
        return;
    }
    // The variant picks the wording: with only the second pane unsaved, the keys are
    // DIAL_ASKONEXIT_T2_R1 and DIAL_ASKONEXIT_T2_R2.
    const char* variant = t1 && t2 ? "T12" : (t1 ? "T1" : "T2");
    const QString base = QStringLiteral("DIAL_ASKONEXIT_") + QLatin1String(variant);
    const QString first = InterfaceText(base + QStringLiteral("_R1"));
    const QString second = InterfaceText(base + QStringLiteral("_R2"));
    const QString question = first + QChar(u'\r') + second;
    // With opz7 unchecked the box is never shown and closing goes ahead despite unsaved text; only
    // the answer No cancels.
    if (opz7.checked() &&
        msgBox(question, MsgBox::YesNo | MsgBox::Information) == MsgBox::AnswerNo) {
        cancel = true;
    }
}

void Form1::Unload() {
    Timer1.setEnabled(false);
    closeOtherWindows();
}

void Form1::filemenu7_Click() {
    close();
}

} // namespace trelvane

namespace trelvane {

void Form1::closeOtherWindows() {
    // Order: contextmenu, frmAbout, ReadmeWin, Find, LoadDialog, Popup, StateFolder, StateNames.
    // A window that was never created is not created for this.
    if (trelvane::ContextMenu* menus = contextmenu.ifLoaded()) {
        menus->close();
    }
    if (AboutForm* w = helpWindows().frmAbout.ifLoaded()) {
        w->close();
    }
    if (ReadmeWinForm* w = helpWindows().ReadmeWin.ifLoaded()) {
        w->close();
    }
    // The namespace is spelled out because the form's own member Find hides the class of that name
    // here; the same goes for Popup below.
    if (trelvane::Find* find = Find.ifLoaded()) {
        find->close();
    }
    closeLoadWindow();
    if (trelvane::Popup* popup = Popup.ifLoaded()) {
        popup->close();
    }
    closeSlotDialogs();
}

} // namespace trelvane
