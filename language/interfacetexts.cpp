/*
 * Puts the texts of one language section onto the main window, its menus, the pop-up edit menus,
 * the read-me frame and the dialogs. Most of the work is done by lists that pair a control or menu
 * item with a key; small lambdas walk them in order and send each key through InterfaceText. Texts
 * that depend on the window's state, such as the recent lists, the remaining boxes and the status
 * bar, are handled between the lists, because they may be replaced only under a condition. The
 * dialogs come last, through one applier each, all with the same section.
 */
#include "language/helpwindows.h"
#include "states/statesession.h"
#include "workspace/form1.h"
#include "workspace/numberrules.h"

namespace trelvane {

namespace {

// Sets a caption through the concrete type, chosen by kind(). The casts are unchecked, so kind()
// has to agree with the object's real class. For other kinds, a text box for instance, nothing is
// set, although the caller has already looked the text up.
void setCaptionOf(Control& control, const QString& text) {
    switch (control.kind()) {
    case ControlKind::Label:
        static_cast<Label&>(control).setCaption(text);
        break;
    case ControlKind::Frame:
        static_cast<Frame&>(control).setCaption(text);
        break;
    case ControlKind::CommandButton:
        static_cast<CommandButton&>(control).setCaption(text);
        break;
    default:
        break;
    }
}

enum class TextProperty { Caption, ToolTip };

// One row sets one property, so a control with both a caption and a tooltip needs two rows, as
// Label2 does. The pointers do not own anything: they refer to members of the form and to string
// literals.
struct ControlText {
    Control* control;
    TextProperty property;
    const char* key;
};

// Menu items get only a caption, so this row has no property field.
struct MenuText {
    MenuItem* item;
    const char* key;
};

} // namespace

// Every text is looked up anew in the section `language`; a missing key shows "0" and is
// written back to the file, in the order of the lookups.
void Form1::ApplyInterfaceTexts(const QString& language) {
    // Binds the section once for the lookups below. QLatin1String is enough for the keys because
    // they are plain ASCII.
    const auto text = [&](const char* key) { return InterfaceText(language, QLatin1String(key)); };
    // Looks up and sets one row at a time, so the order of rows in a list is also the order in
    // which missing keys reach the language file.
    const auto menus = [&](std::initializer_list<MenuText> list) {
        for (const MenuText& m : list) {
            m.item->setCaption(text(m.key));
        }
    };

    menus({{&filemenu, "MEN_FILE"},
           {&filemenu1, "MEN_FILE_OP1"},
           {&filemenu2, "MEN_FILE_OP2"},
           {&filemenu3, "MEN_FILE_OP3"},
           {&filerecenti, "MEN_FILE_RECENT"},
           {&filerecenti1, "MEN_FILE_RECENT_T1"},
           {&filerecenti2, "MEN_FILE_RECENT_T2"},
           {&filerecenti3, "MEN_FILE_RECENT_T12"},
           {&filerecenti5, "MEN_FILE_RECENT_CLE"}});

    // Entry 1 of a recent list shows the none-text of whichever language was in force; it takes
    // the new language's text. A path stays.
    for (MenuItem* first : {&filerecenti11, &filerecenti21, &filerecenti31}) {
        // The caption alone tells whether the entry is a placeholder, and the language it was
        // written in is not passed in, so the none-texts of all four sections are collected. This
        // is done anew for each of the three lists.
        QStringList noneTexts;
        for (const char* section : {"Italiano", "English", "Français", "Español"}) {
            // The section names hold ç and ñ in UTF-8. Read as Latin-1, each of those letters
            // would become two characters and the section would not be found.
            noneTexts.append(
                InterfaceText(QString::fromUtf8(section), QStringLiteral("MEN_FILE_RECENT_NONE")));
        }
        // Whole captions are compared, with case. With English being applied, a caption equal to
        // the Italian none-text is in the list and is replaced by the English one; a path such as
        // C:\a.txt matches none of the four and is kept.
        if (noneTexts.contains(first->caption(), Qt::CaseSensitive)) {
            first->setCaption(text("MEN_FILE_RECENT_NONE"));
        }
    }

    // The three recent lists share one key for their clearing entry, so the same text is looked up
    // once per list.
    menus({{&filerecenti17, "MEN_FILE_RECENT_TCLE"},
           {&filerecenti27, "MEN_FILE_RECENT_TCLE"},
           {&filerecenti37, "MEN_FILE_RECENT_TCLE"},
           {&filemenu4, "MEN_FILE_SV1"},
           {&filemenu5, "MEN_FILE_SV2"},
           {&filesstate, "MEN_FILE_SSTATE_SAVE"},
           {&filelstate, "MEN_FILE_SSTATE_LOAD"},
           {&fileopzstate, "MEN_FILE_SSTATE_OP"},
           {&fileopzstate1, "MEN_FILE_SSTATE_OP_SLN"},
           {&fileopzstate2, "MEN_FILE_SSTATE_OP_FOLD"},
           {&fileopzstate3, "MEN_FILE_SSTATE_OP_REN"},
           {&filemenu7, "MEN_FILE_EXIT"},
           {&editmnu, "MEN_MOD"},
           {&edit2, "MEN_MOD_UNDO"},
           {&edit3, "MEN_MOD_REDO"},
           {&edit4, "MEN_MOD_FIND"},
           {&edit5, "DIAL_FIND_B2"},
           {&opz, "MEN_OPZ"},
           {&opz1, "MEN_OPZ_DIM"},
           {&opz11, "MEN_OPZ_DIM_800_F"},
           {&opz12, "MEN_OPZ_DIM_800_R"},
           {&opz13, "MEN_OPZ_DIM_1024_F"},
           {&opz14, "MEN_OPZ_DIM_1024_R"},
           {&opz15, "MEN_OPZ_DIM_1280_F"},
           {&opz16, "MEN_OPZ_DIM_1280_R"},
           {&opz17, "MEN_OPZ_DIM_640_F"},
           {&opz2, "MEN_OPZ_LNG"},
           {&opz21, "MEN_OPZ_LNG_IT"},
           {&opz22, "MEN_OPZ_LNG_EN"},
           {&opz3, "MEN_OPZ_TBL"},
           {&opz31, "MEN_OPZ_TBL_LOADTBL"},
           {&opz32, "MEN_OPZ_TBL_DISTBL"},
           {&opz33, "MEN_OPZ_TBL_DTEENABLE"},
           {&opz34, "MEN_OPZ_TBL_SHOWTBL"},
           {&opz4, "MEN_OPZ_COUNT"},
           {&opz41, "MEN_OPZ_COUNT_MODES"},
           {&opz411, "MEN_OPZ_COUNT_MODES_STD"},
           {&opz412, "MEN_OPZ_COUNT_MODES_SBF"},
           {&opz42, "MEN_OPZ_COUNT_OPZRETURN"},
           {&opz43, "MEN_OPZ_COUNT_OPZENDSTR"},
           {&opz5, "MEN_OPZ_CHRTYP"},
           {&opz51, "MEN_OPZ_CHRTYP_FIX"},
           {&opz52, "MEN_OPZ_CHRTYP_PROP"},
           {&opz6, "MEN_OPZ_SINC"},
           {&opz7, "MEN_OPZ_ASK"},
           {&help, "MEN_HLP"},
           {&help1, "MEN_HLP_RM"},
           {&help2, "MEN_HLP_ABOUT"}});

    // The property decides where the text goes: a tooltip can be set on any Control, while a
    // caption has to pass through setCaptionOf, which knows the concrete types.
    const auto controls = [&](std::initializer_list<ControlText> list) {
        for (const ControlText& c : list) {
            const QString value = text(c.key);
            if (c.property == TextProperty::ToolTip) {
                c.control->setToolTipText(value);
            } else {
                setCaptionOf(*c.control, value);
            }
        }
    };
    // Both pane titles get this ending in code. A language text that already ended in "):" would
    // show it twice.
    const QString closeTitle = QStringLiteral("):");
    // The pane titles take the plain form: the file name is not repeated.
    Label1.setCaption(text("WIN_TEXT1_LAB") + closeTitle);
    // Label3 and max1 share a tooltip key, as do Label13 and Check3, and Label15 and Check1, so
    // pointing at either of a pair shows the same help. The text box and the check boxes have no
    // caption row.
    controls({{&Label2, TextProperty::Caption, "WIN_TEXT1_NCHR_LAB"},
              {&Label2, TextProperty::ToolTip, "WIN_TTIP_NCHR_LAB"},
              {&Command1, TextProperty::Caption, "WIN_TEXT1_NCHR_SET"},
              {&Command1, TextProperty::ToolTip, "WIN_TTIP_NCHR_SET"},
              {&Label11, TextProperty::Caption, "WIN_TEXT1_RESCHR_LAB"},
              {&Label11, TextProperty::ToolTip, "WIN_TTIP_RESCHR"},
              {&Label3, TextProperty::Caption, "WIN_TEXT1_MAXCHR_LAB"},
              {&Label3, TextProperty::ToolTip, "WIN_TTIP_MAXCHR"},
              {&max1, TextProperty::ToolTip, "WIN_TTIP_MAXCHR"},
              {&Frame2, TextProperty::Caption, "WIN_OPZTXT1_LAB"},
              {&Label13, TextProperty::Caption, "WIN_OPZTXT1_OPZ1"},
              {&Label13, TextProperty::ToolTip, "WIN_TTIP_OPZTXT1_OPZ1"},
              {&Check3, TextProperty::ToolTip, "WIN_TTIP_OPZTXT1_OPZ1"},
              {&Label15, TextProperty::Caption, "WIN_OPZTXT1_OPZ2"},
              {&Label15, TextProperty::ToolTip, "WIN_TTIP_OPZTXT1_OPZ2"},
              {&Check1, TextProperty::ToolTip, "WIN_TTIP_OPZTXT1_OPZ2"}});
    Label10.setCaption(text("WIN_TEXT2_LAB") + closeTitle);
    // The second pane has its own caption keys but reuses the first pane's tooltip keys for the
    // character number, remaining and maximum fields. Changing one of those tooltips changes both
    // panes.
    controls({{&Label7, TextProperty::Caption, "WIN_TEXT2_NCHR_LAB"},
              {&Label7, TextProperty::ToolTip, "WIN_TTIP_NCHR_LAB"},
              {&Command2, TextProperty::Caption, "WIN_TEXT2_NCHR_SET"},
              {&Command2, TextProperty::ToolTip, "WIN_TTIP_NCHR_SET"},
              {&Label12, TextProperty::Caption, "WIN_TEXT2_RESCHR_LAB"},
              {&Label12, TextProperty::ToolTip, "WIN_TTIP_RESCHR"},
              {&Label6, TextProperty::Caption, "WIN_TEXT2_MAXCHR_LAB"},
              {&Label6, TextProperty::ToolTip, "WIN_TTIP_MAXCHR"},
              {&max2, TextProperty::ToolTip, "WIN_TTIP_MAXCHR"},
              {&Frame3, TextProperty::Caption, "WIN_OPZTXT2_LAB"},
              {&Label9, TextProperty::Caption, "WIN_OPZTXT2_OPZ1"},
              {&Label9, TextProperty::ToolTip, "WIN_TTIP_OPZTXT2_OPZ1"},
              {&Check2, TextProperty::ToolTip, "WIN_TTIP_OPZTXT2_OPZ1"}});

    // The pop-up edit menus of the panes (touching them creates the hidden menu form).
    trelvane::ContextMenu& popup = *contextmenu;
    // Applies the same seven keys to the items of one pane, so both pop-up menus read alike. All
    // parameters have the same type: two swapped arguments would compile and put a text on the
    // wrong item.
    const auto popupItems = [&](MenuItem& annulla, MenuItem& taglia, MenuItem& copia,
                                MenuItem& incolla, MenuItem& elimina, MenuItem& seleziona,
                                MenuItem& apri) {
        menus({{&annulla, "WIN_CONT_ANN"},
               {&taglia, "WIN_CONT_CUT"},
               {&copia, "WIN_CONT_COP"},
               {&incolla, "WIN_CONT_PAS"},
               {&elimina, "WIN_CONT_DEL"},
               {&seleziona, "WIN_CONT_SEL"},
               {&apri, "WIN_CONT_OPE"}});
    };
    popupItems(popup.annulla1, popup.taglia1, popup.copia1, popup.incolla1, popup.elimina1,
               popup.seleziona1, popup.apri1);
    popupItems(popup.annulla2, popup.taglia2, popup.copia2, popup.incolla2, popup.elimina2,
               popup.seleziona2, popup.apri2);

    controls({{&Label8, TextProperty::Caption, "WIN_DTE_LIST"},
              {&Label14, TextProperty::Caption, "WIN_DTE_TXTN"}});

    // A remaining box shows the unlimited text only while its maximum is 0; otherwise it keeps
    // its count.
    const auto unlimited = [&](TextBox& rem, const TextBox& max, const char* key) {
        // The value starts at 0, so the result of readsAsNumber has to be tested as well;
        // otherwise a maximum that is not a number would pass for 0. With a maximum of "0" the box
        // gets the unlimited text, with "35" it is left alone and no lookup takes place.
        double value = 0;
        if (readsAsNumber(max.text(), &value) && value == 0) {
            rem.setText(text(key));
        }
    };
    unlimited(rem1, max1, "WIN_TEXT1_RESCHR_TEXT");
    unlimited(rem2, max2, "WIN_TEXT2_RESCHR_TEXT");

    controls({{&Label4, TextProperty::Caption, "WIN_NOTE_N1"},
              {&Label5, TextProperty::Caption, "WIN_ANNOTAZ_LABEL"}});

    // While a table is loaded the status bar keeps its message.
    if (!opz31.checked()) {
        Text1.setText(text("WIN_STATBAR_DEFMSG"));
    }

    // Reaching through the slot creates the window if there is none; nothing here shows it.
    helpWindows().ReadmeWin->Frame1.setCaption(text("README_LAB"));

    // These run last, so keys missing for the dialogs are written back after those of the main
    // window.
    ApplyFindTexts(language);
    ApplyStateFolderTexts(language);
    ApplyStateNamesTexts(language);
    ApplyLoadDialogTexts(language);
}

// Same pattern as the other dialog appliers: going through the slot makes sure there is a dialog
// to write to, and every text comes from the section passed in.
void Form1::ApplyLoadDialogTexts(const QString& language) {
    LoadDialogForm& dialog = *states().LoadDialog;
    const auto text = [&](const char* key) { return InterfaceText(language, QLatin1String(key)); };
    dialog.setCaption(text("DIAL_SSTATE_LDIAL_WINTIT"));
    dialog.Label3.setCaption(text("DIAL_SSTATE_LDIAL_LAB"));
    dialog.Frame1.setCaption(text("DIAL_SSTATE_LDIAL_PH1"));
    dialog.Frame2.setCaption(text("DIAL_SSTATE_LDIAL_PH2"));
    dialog.Frame3.setCaption(text("DIAL_SSTATE_LDIAL_PH3"));
    dialog.Command1.setCaption(text("DIAL_SSTATE_LDIAL_CAN"));
}

} // namespace trelvane
