/*
 * Builds the main window in one constructor. The initialiser list creates the controls and the
 * menu tree and ties each to its container or parent. The body then sets the outer size, places
 * the controls in twips, fills in the Italian design texts and puts the menu items in their
 * starting state. Small local lambdas hold what text 1 and text 2 have in common, so the two
 * halves differ mainly by a vertical offset. Wiring the handlers comes last, after the design
 * values are in place. The geometry written here is what the size presets later take as their
 * base.
 */
#include "workspace/form1.h"

namespace trelvane {

namespace {
// Used for the captions and tips that contain letters outside ASCII, such as "&Français" or "Slot
// &N°". The bytes are read as UTF-8, so the literals have to reach the compiled program in that
// encoding.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// Appended to the captions of three File items that carry a function key: F4, F5 and F6. It is
// part of the caption, so code that compares or replaces those captions has to reckon with the
// trailing blanks.
const QString kSevenBlanks = QStringLiteral("       ");
} // namespace

// The macro turns the member's own name into the object name, so CTL(Label1, &Frame1) becomes
// Label1(*this, &Frame1, "Label1"). Renaming a member therefore also changes the name the control
// is registered under. A null container puts the control directly on the form.
#define CTL(name, container) name(*this, container, QStringLiteral(#name))
// The flag is true for the two panes and the two notes boxes, Text2 and Text3, and false for the
// number and status boxes.
#define TXT(name, container, multi) name(*this, container, QStringLiteral(#name), multi)
#define MENU(name, parent, caption) name(*this, parent, QStringLiteral(#name), caption)
// The key must be a plain string literal because it goes through QStringLiteral here. The caption
// is passed on untouched, so it can be an expression such as a literal plus kSevenBlanks or a call
// to s().
#define MENUK(name, parent, caption, key)                                                          \
    name(*this, parent, QStringLiteral(#name), caption, QStringLiteral(key))

// C++ initialises members in the order form1.h declares them, whatever the order of this list, so
// a container or parent menu has to be declared before its children. m_platform is declared after
// the controls and is not yet bound while they are built; code running that early has to use the
// parameter. The pane counters and m_states come from default initialisers in the header, so the
// state session already exists when the body starts, before any control has been placed.
Form1::Form1(Platform& platform)
    : Form(platform.windows(), QStringLiteral("Form1")), SharedServices(platform),
      CTL(Frame1, nullptr), CTL(Label1, &Frame1), TXT(boxtesto1, &Frame1, true),
      CTL(Label2, &Frame1), TXT(num1, &Frame1, false), CTL(Command1, &Frame1),
      CTL(Label11, &Frame1), TXT(rem1, &Frame1, false), CTL(Label3, &Frame1),
      TXT(max1, &Frame1, false), CTL(Frame2, &Frame1), CTL(Check3, &Frame2), CTL(Label13, &Frame2),
      CTL(Check1, &Frame2), CTL(Label15, &Frame2), CTL(Label10, &Frame1),
      TXT(boxtesto2, nullptr, true), CTL(Label7, &Frame1), TXT(num2, nullptr, false),
      CTL(Command2, &Frame1), CTL(Label12, &Frame1), TXT(rem2, &Frame1, false),
      CTL(Label6, &Frame1), TXT(max2, nullptr, false), CTL(Frame3, &Frame1), CTL(Check2, &Frame3),
      CTL(Label9, &Frame3), CTL(Frame4, &Frame1), CTL(Label4, &Frame4), TXT(Text2, nullptr, true),
      CTL(Label5, &Frame1), TXT(Text3, &Frame1, true), TXT(Text1, &Frame1, false),
      TXT(Text4, &Frame1, false), TXT(Text5, &Frame1, false), TXT(Text6, &Frame1, false),
      CTL(Timer1, &Frame1), CTL(Label8, &Frame1), CTL(dtelist, &Frame1), CTL(Label14, &Frame1),
      CTL(dteok1, &Frame1), CTL(dteok2, &Frame1),
      // menus
      MENU(filemenu, nullptr, QStringLiteral("&File")),
      MENUK(filemenu1, &filemenu, QStringLiteral("&Apri file testo 1"), "F1"),
      MENUK(filemenu2, &filemenu, QStringLiteral("Apri &file testo 2"), "F2"),
      MENUK(filemenu3, &filemenu, QStringLiteral("Apri stesso file per entrambi") + kSevenBlanks,
            "F4"),
      MENU(filerecenti, &filemenu, QStringLiteral("File &recenti")),
      MENU(filerecenti1, &filerecenti, QStringLiteral("Testo &1")),
      MENU(filerecenti11, &filerecenti1, QStringLiteral("nessuno")),
      MENU(filerecenti12, &filerecenti1, QString()), MENU(filerecenti13, &filerecenti1, QString()),
      MENU(filerecenti14, &filerecenti1, QString()), MENU(filerecenti15, &filerecenti1, QString()),
      MENU(filerecenti16, &filerecenti1, QStringLiteral("-")),
      MENU(filerecenti17, &filerecenti1, QStringLiteral("&Azzera Lista")),
      MENU(filerecenti2, &filerecenti, QStringLiteral("Testo &2")),
      MENU(filerecenti21, &filerecenti2, QStringLiteral("nessuno")),
      MENU(filerecenti22, &filerecenti2, QString()), MENU(filerecenti23, &filerecenti2, QString()),
      MENU(filerecenti24, &filerecenti2, QString()), MENU(filerecenti25, &filerecenti2, QString()),
      MENU(filerecenti26, &filerecenti2, QStringLiteral("-")),
      MENU(filerecenti27, &filerecenti2, QStringLiteral("&Azzera Lista")),
      MENU(filerecenti3, &filerecenti, QStringLiteral("&Entrambi i testi")),
      MENU(filerecenti31, &filerecenti3, QStringLiteral("nessuno")),
      MENU(filerecenti32, &filerecenti3, QString()), MENU(filerecenti33, &filerecenti3, QString()),
      MENU(filerecenti34, &filerecenti3, QString()), MENU(filerecenti35, &filerecenti3, QString()),
      MENU(filerecenti36, &filerecenti3, QStringLiteral("-")),
      MENU(filerecenti37, &filerecenti3, QStringLiteral("&Azzera Lista")),
      MENU(filerecenti4, &filerecenti, QStringLiteral("-")),
      MENU(filerecenti5, &filerecenti, QStringLiteral("&Azzera Tutti")),
      MENU(mnSep1, &filemenu, QStringLiteral("-")),
      MENUK(filemenu4, &filemenu, QStringLiteral("&Salva file testo 1 con nome..") + kSevenBlanks,
            "F5"),
      MENUK(filemenu5, &filemenu, QStringLiteral("Salva file testo 2 con &nome..") + kSevenBlanks,
            "F6"),
      MENU(mnSep2, &filemenu, QStringLiteral("-")),
      MENUK(filesstate, &filemenu, QStringLiteral("Salva Stato Traduzione"), "F9"),
      MENUK(filelstate, &filemenu, QStringLiteral("Carica Stato Traduzione"), "F12"),
      MENU(fileopzstate, &filemenu, QStringLiteral("&Opzioni Salvataggio di Stato")),
      MENU(fileopzstate1, &fileopzstate, s("Slot &N°")),
      MENUK(fileopzstate11, &fileopzstate1, QStringLiteral("&1"), "Shift+F1"),
      MENUK(fileopzstate12, &fileopzstate1, QStringLiteral("&2"), "Shift+F2"),
      MENUK(fileopzstate13, &fileopzstate1, QStringLiteral("&3"), "Shift+F3"),
      MENUK(fileopzstate14, &fileopzstate1, QStringLiteral("&4"), "Shift+F4"),
      MENUK(fileopzstate15, &fileopzstate1, QStringLiteral("&5"), "Shift+F5"),
      MENU(fileopzstate2, &fileopzstate, QStringLiteral("&Cartella dei Salvataggi")),
      MENU(fileopzstate3, &fileopzstate, QStringLiteral("&Rinomina Slot")),
      MENU(mnSep3, &filemenu, QStringLiteral("-")),
      MENU(filemenu7, &filemenu, QStringLiteral("&Esci")),
      MENU(editmnu, nullptr, QStringLiteral("&Modifica")),
      MENUK(edit2, &editmnu, QStringLiteral("Annulla Azione"), "Ctrl+Z"),
      MENUK(edit3, &editmnu, QStringLiteral("Ripristina Azione"), "Ctrl+R"),
      MENU(mnSep4, &editmnu, QStringLiteral("-")),
      MENUK(edit4, &editmnu, QStringLiteral("&Trova..."), "Ctrl+F"),
      MENUK(edit5, &editmnu, QStringLiteral("Trova &Successivo"), "F3"),
      MENU(opz, nullptr, QStringLiteral("&Opzioni")),
      MENU(opz1, &opz, QStringLiteral("&Dimensioni")),
      MENU(opz11, &opz1, QStringLiteral("800 x 600 - &Tutto schermo")),
      MENU(opz12, &opz1, QStringLiteral("800 x 600 - &Ridotto")),
      MENU(opz13, &opz1, QStringLiteral("1024 x 768 - Tutto Schermo")),
      MENU(opz14, &opz1, QStringLiteral("1024 x 768 - Ridotto")),
      MENU(opz15, &opz1, QStringLiteral("1280 x 1024 - Tutto Schermo")),
      MENU(opz16, &opz1, QStringLiteral("1280 x 1024 - Ridotto")),
      MENU(opz17, &opz1, QStringLiteral("640 x 480 - Tutto schermo")),
      MENU(opz18, &opz1, QStringLiteral("&Line Mode")), MENU(opz2, &opz, QStringLiteral("&Lingua")),
      MENU(opz21, &opz2, QStringLiteral("&Italiano")),
      MENU(opz22, &opz2, QStringLiteral("&English")), MENU(opz23, &opz2, s("&Français")),
      MENU(opz24, &opz2, s("&Español")), MENU(opz3, &opz, QStringLiteral("&Tbl")),
      MENUK(opz31, &opz3, QStringLiteral("&Carica e Attiva Tbl"), "Ctrl+T"),
      MENU(opz32, &opz3, QStringLiteral("&Disattiva Tbl")),
      MENU(mnSep5, &opz3, QStringLiteral("-")),
      MENUK(opz33, &opz3, QStringLiteral("&Attiva Gestione DTE"), "Ctrl+D"),
      MENU(mnSep6, &opz3, QStringLiteral("-")),
      MENU(opz34, &opz3, QStringLiteral("&Visualizza Contenuto file Tbl caricato")),
      MENU(opz4, &opz, QStringLiteral("&Counter")), MENU(opz41, &opz4, s("&Modalità")),
      MENU(opz411, &opz41, QStringLiteral("&Standard")),
      MENU(opz412, &opz41, QStringLiteral("Separated-&byte format Mode")),
      MENU(opz42, &opz4, QStringLiteral("&Conta \"Ritorno a capo\" come 1 carattere")),
      MENU(opz43, &opz4, QStringLiteral("&Attiva supporto \"End String value\"")),
      MENU(opz5, &opz, QStringLiteral("Tipo di Carattere")),
      MENU(opz51, &opz5, QStringLiteral("Spaziatura &Fissa")),
      MENU(opz52, &opz5, QStringLiteral("Spaziatura &Proporzionale")),
      MENU(mnSep7, &opz, QStringLiteral("-")),
      MENU(opz6, &opz, QStringLiteral("&Sincronizza scrolling dei testi")),
      MENU(opz7, &opz, QStringLiteral("&Notifica modifiche non salvate in uscita")),
      MENU(help, nullptr, QStringLiteral("&Aiuto")),
      MENU(help1, &help, QStringLiteral("&Leggimi.txt")), MENU(mnSep8, &help, QStringLiteral("-")),
      MENU(help2, &help, QStringLiteral("&Info su..")), m_platform(platform) {
    // Width and Height are the outer size, as the layouts write it: the design's client area
    // of 11880 x 7875 plus the borders (4 pixels a side), title bar (25) and menu bar (20) of
    // the system the layouts were drawn on.
    setFrameSize(kFrameWidth, kFrameHeight);
    // At 15 twips a pixel the two side borders give 8 x 15 = 120, and borders, title and menu bar
    // give (8 + 25 + 20) x 15 = 795. The outer size is thus 12000 x 8670.
    setWidth(11880 + kFrameWidth);
    setHeight(7875 + kFrameHeight);
    WindowKind kind;
    kind.startUpPosition = StartUpPosition::CenterScreen;
    setWindowKind(kind);

    const QString courier = QStringLiteral("Courier New");
    // Both panes share left edge, width and height; only the top differs. Pane 1 runs from 360 to
    // 2715 and pane 2 from 3720 to 6075, which leaves room for a counter row under each.
    const auto pane = [&](TextBox& box, int top) {
        box.move(120, top, 11415, 2355);
        box.setScrollBars(3);
        box.setFontName(courier);
    };
    // For the count boxes, which show a result and take no typing. Disabled and locked are
    // separate states, so enabling the box alone would still leave it locked.
    const auto disabledNumber = [](TextBox& box, const QString& tip) {
        box.setText(QStringLiteral("0"));
        box.setEnabled(false);
        box.setLocked(true);
        box.setToolTipText(tip);
    };
    const auto rightLabel = [](Label& label, const QString& caption, const QString& tip) {
        label.setCaption(caption);
        label.setAlignment(Alignment::Right);
        label.setAutoSize(true);
        label.setToolTipText(tip);
    };
    // The status fields share one line that ends at 7560 + 285 = 7845, inside the client height of
    // 7875. Locked but not disabled, they refuse edits without being switched off.
    const auto statusField = [](TextBox& box, int left, int width, const QString& text) {
        box.move(left, 7560, width, 285);
        box.setLocked(true);
        box.setBackColor(SystemColor::ButtonFace);
        box.setText(text);
    };

    const QString countTip = s("Restituisce il numero di caratteri di cui è costituito il blocco "
                               "di testo");
    const QString setMaxCaption = QStringLiteral("Imposta come max");
    const QString setMaxTip = QStringLiteral("Imposta il valore della casella \"Numero di "
                                             "caratteri\" come \"Numero max di caratteri\"");
    const QString remTip = QStringLiteral("Visualizza il numero di caratteri ancora inseribili");
    const QString maxTip = QStringLiteral("Imposta il numero massimo di caratteri inseribili");
    const QString lock1Tip = QStringLiteral("Se selezionato, impedisce la modifica del testo 1");
    const QString lock2Tip = QStringLiteral("Se selezionato, impedisce la modifica del testo 2");
    const QString lockCaption = QStringLiteral("Impedisci modifica di questo testo");

    // The counter row of a pane: count, "Imposta come max", remaining and maximum boxes with
    // their captions; the row of text 2 stands 3360 twips below that of text 1.
    const auto counterRow = [&](Label& countLabel, TextBox& count, CommandButton& setMax,
                                Label& remLabel, TextBox& rem, Label& maxLabel, TextBox& max,
                                int dy, const QString& maxBoxTip) {
        countLabel.move(360, 2880 + dy, 1500, 195);
        rightLabel(countLabel, QStringLiteral("Numero di caratteri:"), countTip);
        count.move(1920, 2760 + dy, 1575, 285);
        disabledNumber(count, countTip);
        setMax.move(1920, 3120 + dy, 1575, 255);
        setMax.setCaption(setMaxCaption);
        setMax.setToolTipText(setMaxTip);
        // This caption keeps a fixed width of 1695 with no auto-size, so it is set up by hand and
        // not through rightLabel.
        remLabel.move(4080, 2880 + dy, 1695, 255);
        remLabel.setCaption(QStringLiteral("Caratteri residui:"));
        remLabel.setAlignment(Alignment::Right);
        remLabel.setToolTipText(remTip);
        rem.move(5880, 2760 + dy, 1335, 285);
        // Matches the maximum of 0 set below: zero stands for no limit, so the remaining count
        // starts as the word for "infinite" and not as a number. Code that reads this box has to
        // expect text here.
        rem.setText(QStringLiteral("infiniti"));
        rem.setEnabled(false);
        rem.setToolTipText(remTip);
        maxLabel.move(4080, 3240 + dy, 1710, 195);
        rightLabel(maxLabel, QStringLiteral("Numero max di caratteri:"), maxTip);
        max.move(5880, 3120 + dy, 1335, 285);
        max.setText(QStringLiteral("0"));
        max.setToolTipText(maxBoxTip);
    };

    // The frame starts at 0, 0. That lets boxtesto2, num2, max2 and Text2, which sit directly on
    // the form, use the same coordinates as their neighbours inside Frame1. Moving the frame would
    // shift the others and leave those four behind.
    Frame1.move(0, 0, 11895, 8535);
    Label1.move(240, 120, 4815, 195);
    Label1.setCaption(QStringLiteral("Testo originale (testo 1):"));
    Label1.setAutoSize(true);
    pane(boxtesto1, 360);

    counterRow(Label2, num1, Command1, Label11, rem1, Label3, max1, 0, maxTip);

    // The right edge, 7320 + 4215 = 11535, lines up with the panes' 120 + 11415. The bottom at
    // 3670 stays just above pane 2 at 3720. Positions of the controls inside are relative to this
    // frame.
    Frame2.move(7320, 2760, 4215, 910);
    Frame2.setCaption(QStringLiteral("Opzioni testo 1"));
    Frame2.setToolTipText(lock1Tip);
    // The check box numbers do not follow the text numbers: Check3 locks text 1, Check2 locks text
    // 2, and Check1 minimises text 1. The wording the user reads stands in separate labels beside
    // the boxes.
    Check3.move(120, 240, 255, 255);
    Check3.setCaption(QStringLiteral("Check3"));
    Check3.setToolTipText(lock1Tip);
    Label13.move(480, 240, 2535, 255);
    Label13.setCaption(lockCaption);
    Label13.setToolTipText(lock1Tip);
    Check1.move(120, 600, 255, 255);
    Check1.setCaption(QStringLiteral("Check1"));
    Label15.move(480, 600, 1695, 255);
    Label15.setCaption(QStringLiteral("Minimizza questo testo"));
    Label15.setToolTipText(QStringLiteral("Ridimensiona il testo 1 e ingrandisce il testo 2"));

    Label10.move(240, 3480, 5655, 255);
    Label10.setCaption(QStringLiteral("Testo tradotto (testo 2):"));
    pane(boxtesto2, 3720);

    // The offset equals the distance between the panes, 3720 - 360 = 3360, so num2 lands at 2760 +
    // 3360 = 6120. Only the tip of the maximum box gets the extra full stop; the label beside it
    // keeps the plain text.
    counterRow(Label7, num2, Command2, Label12, rem2, Label6, max2, 3360,
               maxTip + QLatin1Char('.'));

    // Frame2's top moved down by the same 3360: 2760 + 3360 = 6120. It is lower in height than
    // Frame2 because text 2 has only the lock option.
    Frame3.move(7320, 6120, 4215, 615);
    Frame3.setCaption(QStringLiteral("Opzioni testo 2"));
    Check2.move(120, 240, 255, 255);
    Check2.setCaption(QStringLiteral("Check2"));
    Check2.setToolTipText(lock2Tip);
    Label9.move(480, 240, 2535, 255);
    Label9.setCaption(lockCaption);
    Label9.setToolTipText(lock2Tip);

    Frame4.move(360, 6800, 2895, 700);
    Frame4.setCaption(QStringLiteral("Note"));
    Label4.move(120, 240, 2655, 375);
    Label4.setCaption(s("- Nel numero max di caratteri, 0 è uguale a infinito."));
    // Text2 and Text3 are the two notes boxes, of equal size, with Label5 between them as their
    // common caption. Text3 ends at 8160 + 3375 = 11535, level with the panes.
    Text2.move(3480, 6840, 3375, 615);
    Text2.setScrollBars(2);
    Text2.setMaxLength(65535);
    Label5.move(6960, 7080, 1095, 195);
    Label5.setCaption(QStringLiteral("<-Annotazioni->"));
    Label5.setAlignment(Alignment::Center);
    Label5.setAutoSize(true);
    Text3.move(8160, 6840, 3375, 615);
    Text3.setScrollBars(2);
    Text3.setMaxLength(65535);

    // Each field starts 15 twips before the previous one ends, for example 8775 against 8760, so
    // neighbouring edges overlap by one pixel. The last ends at 10680 + 1215 = 11895, the width of
    // Frame1. A new width for one field means moving those to its right.
    statusField(Text1, 0, 8775,
                QStringLiteral("Benvenuto in Trelvane, un programma realizzato da Ossiran"));
    statusField(Text4, 8760, 855, QStringLiteral("Text4"));
    statusField(Text5, 9600, 1095, QStringLiteral("Text5"));
    statusField(Text6, 10680, 1215, QStringLiteral("Text6"));
    Timer1.setInterval(8);

    // The DTE column starts as a hidden strip 135 twips wide, just right of the panes, which end
    // at 11535. ShowDteColumn and HideDteColumn move controls relative to where they stand, so
    // these positions are their starting point and not mere placeholders.
    const auto dteLabel = [](Label& label, int top, int height) {
        label.move(11640, top, 135, height);
        label.setVisible(false);
        label.setBorder(true);
        label.setAlignment(Alignment::Center);
    };
    dteLabel(Label8, 240, 495);
    Label8.setFontBold(true);
    dtelist.move(11640, 720, 135, 5325);
    dtelist.setVisible(false);
    dteLabel(Label14, 6120, 615);
    dteok1.move(11640, 6840, 135, 255);
    dteok1.setVisible(false);
    dteok1.setCaption(QStringLiteral("1"));
    dteok2.move(11640, 7200, 135, 255);
    dteok2.setVisible(false);
    dteok2.setCaption(QStringLiteral("2"));

    // menu design states
    for (MenuItem* item : {&filerecenti11, &filerecenti21, &filerecenti31}) {
        // Entry 1 of an empty list stays visible to show "nessuno", but cannot be clicked.
        item->setEnabled(false);
    }
    // The rest of an empty list: entries 2 to 5 and the clear item are both hidden and disabled.
    // Filling a list has to undo both states for the items it uses.
    for (MenuItem* item :
         {&filerecenti12, &filerecenti13, &filerecenti14, &filerecenti15, &filerecenti17,
          &filerecenti22, &filerecenti23, &filerecenti24, &filerecenti25, &filerecenti27,
          &filerecenti32, &filerecenti33, &filerecenti34, &filerecenti35, &filerecenti37}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    // The separators are only hidden, never disabled here, so showing them again is enough.
    for (MenuItem* item : {&filerecenti16, &filerecenti26, &filerecenti36}) {
        item->setVisible(false);
    }
    // With all three lists empty there is nothing for "Azzera Tutti" to clear.
    filerecenti5.setEnabled(false);
    // From here on the lines set only ticks and enabled states; they call no click handler. The
    // ticks name the design defaults: slot 1, 800 x 600 full screen, Italian, standard counting
    // and fixed spacing. A changed default needs its tick moved, not a second one added to the
    // same group.
    fileopzstate11.setChecked(true);
    edit2.setEnabled(false);
    edit3.setEnabled(false);
    edit5.setEnabled(false);
    opz11.setChecked(true);
    opz21.setChecked(true);
    // No table is loaded yet, so switching it off, DTE handling and viewing its contents are
    // unavailable.
    opz32.setEnabled(false);
    opz33.setEnabled(false);
    opz34.setEnabled(false);
    opz411.setChecked(true);
    opz42.setChecked(true);
    opz43.setEnabled(false);
    opz51.setChecked(true);
    opz6.setChecked(true);
    opz7.setChecked(true);

    // Kept last so that whatever the setters above trigger cannot reach the handlers wired here
    // while the window is half set up. Design values added later belong before this call.
    connectHandlers();
}

#undef CTL
#undef TXT
#undef MENU
#undef MENUK

// Members go in reverse order of declaration, so m_states is destroyed first, while the controls
// it refers to still exist. Its deleter is a separate type whose call operator is defined with the
// session, which is why this line needs no full definition of StateSession.
Form1::~Form1() = default;

} // namespace trelvane
