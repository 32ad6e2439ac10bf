#pragma once

#include "common/sharedservices.h"
#include "language/about.h"
#include "language/readmewin.h"
#include "model/form.h"
#include "model/formslot.h"
#include "model/menuitem.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"
#include "platform/platform.h"
#include "workspace/contextmenu.h"
#include "workspace/find.h"
#include "workspace/panecount.h"
#include "workspace/popup.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace trelvane {

class StateSession;

// The main window: the two panes, their counter rows, the notes row, the status bar, the DTE
// column and the menu bar, and the program's working state as public members. Each subsystem
// defines its handlers of Form1 in its own folder.
class Form1 final : public Form, public SharedServices {
public:
    explicit Form1(Platform& platform);
    ~Form1() override;

    Platform& platform() const { return m_platform; }

    // The release shown in the caption.
    static constexpr int VersionMajor = 1;
    static constexpr int VersionMinor = 1;
    static constexpr int VersionRevision = 1;
    // What the borders, title bar and menu bar of the design system add to the client area, in
    // twips: the window's outer size is the client area plus these.
    static constexpr int kFrameWidth = 120;
    static constexpr int kFrameHeight = 795;

    // ---- working state ----
    QString tblfilecontent;
    QString onlythischars;
    bool returnok = false;
    QString listadte;
    qint16 quantedte = 0;
    qint16 dteusatetxt1 = 0;
    qint16 dteusatetxt2 = 0;
    qint32 boxtesto1selstart = 0;
    qint32 boxtesto2selstart = 0;
    qint32 boxtesto1sellength = 0;
    qint32 boxtesto2sellength = 0;
    qint32 trovatotxt1posiz = 0;
    qint32 trovatotxt2posiz = 0;
    QString testocercato;
    bool casesearch = false;
    QString nomefile1;
    QString nomefile2;
    // "True" or "False": the pane changed since start-up.
    QString nonsalvato1;
    QString nonsalvato2;
    qint16 popupcalled = 0;
    qint16 ultimomodificato = 0;
    // linguaselez, the interface language, is kept with the shared services.
    QString winver;

    // ---- base layout: the main window's layout as designed, in twips, recorded once at
    // start-up; every size preset places the controls at these values plus its offsets ----
    qint32 Form1_Height = 0, Form1_Width = 0;
    qint32 Frame1_Height = 0, Frame1_Width = 0;
    qint32 BoxTesto1_Height = 0, BoxTesto1_Width = 0;
    qint32 Label10_Top = 0;
    qint32 BoxTesto2_Height = 0, BoxTesto2_Width = 0, BoxTesto2_Top = 0;
    qint32 Label2_Top = 0, Label2_Left = 0;
    qint32 num1_Top = 0, num1_Left = 0;
    qint32 Command1_Top = 0, Command1_Left = 0;
    qint32 Label11_Top = 0, Label11_Left = 0;
    qint32 Label3_Top = 0, Label3_Left = 0;
    qint32 rem1_Top = 0, rem1_Left = 0, rem1_Width = 0;
    qint32 max1_Top = 0, max1_Left = 0, max1_Width = 0;
    qint32 Frame2_Top = 0, Frame2_Left = 0, Frame2_Width = 0;
    qint32 Check3_Top = 0, Check3_Left = 0;
    qint32 Label13_Top = 0, Label13_Left = 0, Label13_Width = 0;
    qint32 Label7_Top = 0, Label7_Left = 0;
    qint32 num2_Top = 0, num2_Left = 0;
    qint32 Command2_Top = 0, Command2_Left = 0;
    qint32 Label12_Top = 0, Label12_Left = 0;
    qint32 Label6_Top = 0, Label6_Left = 0;
    qint32 rem2_Top = 0, rem2_Left = 0, rem2_Width = 0;
    qint32 max2_Top = 0, max2_Left = 0, max2_Width = 0;
    qint32 Frame3_Top = 0, Frame3_Left = 0, Frame3_Width = 0;
    qint32 Label9_Top = 0, Label9_Left = 0, Label9_Width = 0;
    qint32 Frame4_Top = 0, Frame4_Left = 0, Frame4_Width = 0, Frame4_Height = 0;
    qint32 Label4_Top = 0, Label4_Left = 0, Label4_Width = 0, Label4_Height = 0;
    qint32 Text3_Top = 0, Text3_Left = 0, Text3_Width = 0, Text3_Height = 0;
    qint32 Label5_Left = 0, Label5_Top = 0;
    qint32 Text2_Top = 0, Text2_Left = 0, Text2_Width = 0, Text2_Height = 0;
    qint32 Text1_Top = 0, Text1_Width = 0;
    qint32 Text4_Top = 0, Text4_Left = 0, Text4_Width = 0;
    qint32 Text5_Top = 0, Text5_Left = 0, Text5_Width = 0;
    qint32 Text6_Top = 0, Text6_Left = 0, Text6_Width = 0;
    qint32 dtelist_Width = 0, dtelist_Height = 0, dtelist_Left = 0;
    qint32 dteok1_Top = 0, dteok1_Left = 0, dteok1_Width = 0;
    qint32 dteok2_Top = 0, dteok2_Left = 0, dteok2_Width = 0;
    qint32 Label8_Top = 0, Label8_Left = 0, Label8_Width = 0;
    qint32 Label14_Top = 0, Label14_Left = 0, Label14_Width = 0;

    // ---- controls, in design order ----
    Frame Frame1;
    Label Label1;
    TextBox boxtesto1;
    Label Label2;
    TextBox num1;
    CommandButton Command1;
    Label Label11;
    TextBox rem1;
    Label Label3;
    TextBox max1;
    Frame Frame2;
    CheckBox Check3;
    Label Label13;
    CheckBox Check1;
    Label Label15;
    Label Label10;
    TextBox boxtesto2;
    Label Label7;
    TextBox num2;
    CommandButton Command2;
    Label Label12;
    TextBox rem2;
    Label Label6;
    TextBox max2;
    Frame Frame3;
    CheckBox Check2;
    Label Label9;
    Frame Frame4;
    Label Label4;
    TextBox Text2;
    Label Label5;
    TextBox Text3;
    TextBox Text1;
    TextBox Text4;
    TextBox Text5;
    TextBox Text6;
    Timer Timer1;
    Label Label8;
    ListBox dtelist;
    Label Label14;
    CommandButton dteok1;
    CommandButton dteok2;

    // ---- menu tree, in menu order ----
    MenuItem filemenu;
    MenuItem filemenu1;
    MenuItem filemenu2;
    MenuItem filemenu3;
    MenuItem filerecenti;
    MenuItem filerecenti1;
    MenuItem filerecenti11, filerecenti12, filerecenti13, filerecenti14, filerecenti15,
        filerecenti16, filerecenti17;
    MenuItem filerecenti2;
    MenuItem filerecenti21, filerecenti22, filerecenti23, filerecenti24, filerecenti25,
        filerecenti26, filerecenti27;
    MenuItem filerecenti3;
    MenuItem filerecenti31, filerecenti32, filerecenti33, filerecenti34, filerecenti35,
        filerecenti36, filerecenti37;
    MenuItem filerecenti4;
    MenuItem filerecenti5;
    MenuItem mnSep1;
    MenuItem filemenu4;
    MenuItem filemenu5;
    MenuItem mnSep2;
    MenuItem filesstate;
    MenuItem filelstate;
    MenuItem fileopzstate;
    MenuItem fileopzstate1;
    MenuItem fileopzstate11, fileopzstate12, fileopzstate13, fileopzstate14, fileopzstate15;
    MenuItem fileopzstate2;
    MenuItem fileopzstate3;
    MenuItem mnSep3;
    MenuItem filemenu7;
    MenuItem editmnu;
    MenuItem edit2;
    MenuItem edit3;
    MenuItem mnSep4;
    MenuItem edit4;
    MenuItem edit5;
    MenuItem opz;
    MenuItem opz1;
    MenuItem opz11, opz12, opz13, opz14, opz15, opz16, opz17, opz18;
    MenuItem opz2;
    MenuItem opz21, opz22, opz23, opz24;
    MenuItem opz3;
    MenuItem opz31;
    MenuItem opz32;
    MenuItem mnSep5;
    MenuItem opz33;
    MenuItem mnSep6;
    MenuItem opz34;
    MenuItem opz4;
    MenuItem opz41;
    MenuItem opz411;
    MenuItem opz412;
    MenuItem opz42;
    MenuItem opz43;
    MenuItem opz5;
    MenuItem opz51;
    MenuItem opz52;
    MenuItem mnSep7;
    MenuItem opz6;
    MenuItem opz7;
    MenuItem help;
    MenuItem help1;
    MenuItem mnSep8;
    MenuItem help2;

    // ---- counting, maximum lengths, pane input and the DTE column ----
    // The pop-up edit menus of the panes and the maximum pop-up.
    FormSlot<trelvane::ContextMenu> contextmenu{[this] {
        auto menus = std::make_unique<trelvane::ContextMenu>(windowSystem());
        connectContextMenu(*menus);
        return menus;
    }};
    // Wires the pop-up items to their handlers each time the menus are created.
    void connectContextMenu(trelvane::ContextMenu& menus);
    FormSlot<trelvane::Popup> Popup{[this] { return std::make_unique<trelvane::Popup>(*this); }};

    // Counting as the game counts.
    void boxtesto1_Change();
    void boxtesto2_Change();
    void RecountBothTexts();
    void SetText1MaxLength(qint32 v);
    void opz411_Click();
    void opz412_Click();
    void opz42_Click();
    void opz43_Click();

    // Maximum lengths.
    void max1_KeyPress(int& KeyAscii);
    void max2_KeyPress(int& KeyAscii);
    void max1_Click();
    void max2_Click();
    void max1_Change();
    void max2_Change();
    void Command1_Click();
    void Command2_Click();

    // Pane input, caret sync, lock boxes, key states and their options.
    void boxtesto1_KeyPress(int& KeyAscii);
    void boxtesto2_KeyPress(int& KeyAscii);
    void boxtesto1_KeyUp(int KeyCode, int Shift);
    void boxtesto2_KeyUp(int KeyCode, int Shift);
    void boxtesto1_MouseDown(int Button, int Shift, int X, int Y);
    void boxtesto2_MouseDown(int Button, int Shift, int X, int Y);
    void boxtesto1_LostFocus();
    void boxtesto2_LostFocus();
    void Check3_Click();
    void Check2_Click();
    void Timer1_Timer();
    void opz51_Click();
    void opz52_Click();
    void opz6_Click();
    void opz7_Click();

    // The DTE column: each call moves the controls relative to where they stand.
    void ShowDteColumn();
    void HideDteColumn();

private:
    // What differs between the twin handlers of text 1 (number 1) and text 2 (number 2).
    struct PaneTwin;
    PaneTwin paneTwin(int number);
    // The parts of each pane's count, kept from change to change.
    PaneCounter paneCount1{boxtesto1};
    PaneCounter paneCount2{boxtesto2};
    void paneChange(const PaneTwin& t);
    void applyPaneCount(const PaneTwin& t);
    void applyPaneLimit(const PaneTwin& t);
    enum class CountEffect { BoxesAndLimit, LimitOnly };
    void countPane(const PaneTwin& t, CountEffect effect);
    void maxKeyPressOrClick(int number);
    void maxChange(const PaneTwin& t);
    void setAsMaximum(const PaneTwin& t);
    void paneKeyPress(const PaneTwin& t, int& KeyAscii);
    void paneMouseDown(const PaneTwin& t, int Button);
    void rememberSelection(const PaneTwin& t);
    void caretSync(const PaneTwin& t);
    void toggleLock(TextBox& pane);
    void connectCountingHandlers();

public:
    // ---- operating-system probe, size presets, line mode and minimised text 1 ----
    void ApplySizePreset800x600Full();
    void ApplySizePreset800x600Reduced();
    void ApplySizePreset1024x768Full();
    void ApplySizePreset1024x768Reduced();
    void ApplySizePreset1280x1024Full();
    void ApplySizePreset1280x1024Reduced();
    void ApplySizePreset640x480Full();
    // The size items of Options > Dimensioni.
    void opz11_Click();
    void opz12_Click();
    void opz13_Click();
    void opz14_Click();
    void opz15_Click();
    void opz16_Click();
    void opz17_Click();
    // Line Mode.
    void opz18_Click();
    void ApplyLineModeLayout();
    void ApplyMinimizedText1Layout();
    // Minimise text 1; also runs when a state load changes the box's Value.
    void Check1_Click();

private:
    // `preset` counts the presets in menu order, 0 (800x600 full) to 6 (640x480 full).
    void applySizePreset(int preset);
    void sizeItemClick(int preset);
    void chooseSizeItem(int preset);
    void tickSizeItem(const MenuItem& item);
    void switchDteHandlingOff();
    void connectLayoutHandlers();
    // Where text 1's title stands at design; line mode moves it and the presets put it back.
    qint32 m_designLabel1Left = 0;

public:
    // ---- start-up and exit ----
    void filemenu7_Click();

    // ---- operations that later subsystems fill in, called by start-up ----
    void ChooseLanguageFromLocale();
    void DetectWindowsVersion();
    void CaptureBaseLayout();
    void ApplySavedSizePreset(const QString& preset);
    void ChooseSizePresetForScreen(qint16 width, qint16 height);
    void ApplyInterfaceTexts(const QString& language);
    void caricarecent();

    // ---- text files, character tables and DTE pairs, translation states ----
    // The read-me window, also the table view.
    FormSlot<ReadmeWinForm> ReadmeWin{[this] {
        auto window = std::make_unique<ReadmeWinForm>(m_platform.windows());
        window->setOwner(this);
        return window;
    }};

    void filemenu1_Click();
    void filemenu2_Click();
    void filemenu3_Click();
    void filemenu4_Click();
    void filemenu5_Click();
    // The panes' pop-up "Apri File" items.
    void apri1_Click();
    void apri2_Click();
    // The caption above pane 1 or 2: plain, or naming the file.
    QString PaneTitle(int pane);
    QString PaneTitle(int pane, const QString& fileName);
    // The part of a path after its last separator.
    static QString GetFileNameFromPath(const QString& path);

    // ---- recent-file lists ----
    // The three lists of "File recenti". A list lives in its five entry items (an entry's
    // Caption is its full path; nothing else holds the list) and in the settings section
    // "Recent", saved at every change. A list is empty exactly when its entry 1 shows the none
    // text of the language in force.
    enum class RecentList { RecentText1, RecentText2, RecentBoth };
    struct RecentListItems {
        MenuItem* entries[5];
        MenuItem* separator;
        MenuItem* clearItem;
        const char* keyPrefix; // "text1-": the keys are the prefix and the position, 1 to 5
    };
    RecentListItems recentListItems(RecentList list);
    // The caption of entry 1 of an empty list, in the language in force.
    QString RecentNoneText();
    // Puts a just-opened path at the top of its list (or moves its entry there).
    void AddRecentFile(RecentList list, const QString& path);
    void AddRecentFileText1(const QString& path);
    void AddRecentFileText2(const QString& path);
    void AddRecentFileBoth(const QString& path);
    // Entry N (2 to 5) becomes entry 1; the entries above it move down one.
    void MoveRecentEntryToTop(RecentList list, int N);
    // Reports entry p's file as missing, then drops the entry; the entries below move up.
    void RemoveRecentEntry(RecentList list, int p);
    // Empties one list, or all three and disables "Azzera Tutti".
    void ClearRecentList(RecentList list);
    void ClearAllRecentLists();
    // The entries' Clicks reopen their file; the clear items empty their list or all lists.
    void filerecenti11_Click();
    void filerecenti12_Click();
    void filerecenti13_Click();
    void filerecenti14_Click();
    void filerecenti15_Click();
    void filerecenti21_Click();
    void filerecenti22_Click();
    void filerecenti23_Click();
    void filerecenti24_Click();
    void filerecenti25_Click();
    void filerecenti31_Click();
    void filerecenti32_Click();
    void filerecenti33_Click();
    void filerecenti34_Click();
    void filerecenti35_Click();
    void filerecenti17_Click();
    void filerecenti27_Click();
    void filerecenti37_Click();
    void filerecenti5_Click();

private:
    void saveRecentKeys(RecentList list, int from, int to);
    void showRecentListFilled(const RecentListItems& items);
    void openRecentEntry(RecentList list, int P);
    void connectRecentHandlers();

public:
    void ParseTblContent(const QString& name);
    void UpdateDteColumn();
    void opz31_Click();
    void opz32_Click();
    void unloadTable();
    void opz33_Click();
    void opz34_Click();
    void dteok1_Click();
    void dteok2_Click();
    void dtelist_DblClick();

    // Saving and loading a state, with the load's progress window and the dialogs of the slot
    // folder and the slot names (states/).
    StateSession& states() const { return *m_states; }
    // Save and load the state of the current slot; both are ignored while a load runs.
    void filesstate_Click();
    void filelstate_Click();
    void ApplyLoadDialogTexts(const QString& language);

    // ---- translation-state slots, slot folder and slot names ----
    void fileopzstate11_Click();
    void fileopzstate12_Click();
    void fileopzstate13_Click();
    void fileopzstate14_Click();
    void fileopzstate15_Click();
    void fileopzstate2_Click();
    void fileopzstate3_Click();
    // The slot item of slot 1 to 5; its caption for a name ("" gives the plain "&1" to "&5");
    // the settings key of the slot's name.
    MenuItem& slotItem(int slot);
    static QString slotCaption(int slot, const QString& name);
    static QString slotNameKey(int slot);

private:
    // Ticks the slot's item alone and saves it as the current slot.
    void chooseSlot(int slot);
    void connectSlotHandlers();

public:
    // ---- undo, the panes' pop-up edit menus and find ----
    // The find dialog; F3 creates it hidden when it is not open.
    FormSlot<trelvane::Find> Find{[this] { return std::make_unique<trelvane::Find>(*this); }};

    // Undo and redo of the pane changed last (Ctrl+Z, Ctrl+R).
    void edit2_Click();
    void edit3_Click();
    // Edit > Find opens the dialog; Edit > Find next (F3) continues the last search.
    void edit4_Click();
    void edit5_Click();
    // The pop-up edit menus' items, acting on their own pane.
    void annulla1_Click();
    void taglia1_Click();
    void copia1_Click();
    void incolla1_Click();
    void elimina1_Click();
    void seleziona1_Click();
    void annulla2_Click();
    void taglia2_Click();
    void copia2_Click();
    void incolla2_Click();
    void elimina2_Click();
    void seleziona2_Click();

private:
    void connectEditHandlers();
    void connectEditPopupItems(trelvane::ContextMenu& menus);
    int undoTargetNumber() const;
    TextBox& editPane(int number);
    // Sends the one-step undo to the pane changed last; false when that pane is locked.
    bool sendUndoToLastChanged(int& number);
    void cutFrom(TextBox& pane);
    void copyFrom(TextBox& pane);
    void pasteInto(TextBox& pane);
    void deleteIn(TextBox& pane);
    void selectAllIn(TextBox& pane);

public:
    // ---- interface language, read-me window and about box ----
    FormSlot<AboutForm> frmAbout{[this] { return std::make_unique<AboutForm>(*this); }};
    // The language items: tick the item, apply its texts, save its code.
    void opz21_Click();
    void opz22_Click();
    void opz23_Click();
    void opz24_Click();
    // Help: the read-me of the language in force, and the about box.
    void help1_Click();
    void help2_Click();
    // The texts of the find, slot-folder and slot-name dialogs in a language section.
    void ApplyFindTexts(const QString& language);
    void ApplyStateFolderTexts(const QString& language);
    void ApplyStateNamesTexts(const QString& language);
    // The makers' home page: the Italian page while Italian is in force, the English one else.
    QString homePageAddress() const;
    // Opens the address with the system's default handler.
    void OpenWebAddress(Form& form, const QString& address);

private:
    void connectLanguageHandlers();
    void chooseLanguageItem(MenuItem& item);

protected:
    void Load() override;
    void QueryUnload(bool& cancel) override;
    void Unload() override;

private:
    void Form1_Load() { Load(); }
    void applyStartupOptions();
    void applySlotSettings();
    void connectHandlers();
    // Closes the other windows that exist, in the closing order; creates none.
    void closeOtherWindows();
    void closeLoadWindow();
    void closeSlotDialogs();

    // Text files, tables and states.
    void connectFileHandlers();
    void openIntoPane(int pane);
    void showFileOpenedMessage(const QString& name);
    void savePane(int pane);
    void insertDtePair(int pane);

    Platform& m_platform;

    // Defined with the session, whose type this header does not see.
    struct StateSessionDeleter {
        void operator()(StateSession* session) const;
    };
    std::unique_ptr<StateSession, StateSessionDeleter> makeStateSession();
    // Last: it holds references to the controls and is gone before them.
    std::unique_ptr<StateSession, StateSessionDeleter> m_states = makeStateSession();
};

} // namespace trelvane
