/*
 * Carries out the model's requests for windows, focus, the clipboard, menus, message boxes, file
 * dialogs and key states with Qt. The map from forms to their FormView windows is the shared
 * state: formCreated fills it, formDestroyed and a window's own destruction empty it, and focus
 * changes and dialog parents are worked out from it. In the other direction, an application-wide
 * event filter sees events before their receivers, drops user input meant for disabled forms and
 * tracks the lock keys that keyState reports. Menu choices and deactivations enter the model
 * through dispatchUserEvent. A hook that is set answers in place of the matching dialog or pop-up
 * menu.
 */
#include "qt/qtplatform.h"

#include "model/dispatcher.h"
#include "model/form.h"
#include "model/menuitem.h"
#include "platform/systemnames.h"
#include "qt/filedialogcheck.h"
#include "qt/formview.h"
#include "qt/framepacer.h"
#include "qt/keyboardindicators.h"
#include "qt/systemintegration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace trelvane {

// A null store is replaced by a FileSettingsStore, and an empty folder by the executable's
// directory, which Qt can tell only once an application object exists.
QtPlatform::QtPlatform(std::unique_ptr<SettingsStore> settings, QString programFolder)
    : m_settings(settings ? std::move(settings) : std::make_unique<FileSettingsStore>()),
      m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                              : std::move(programFolder)),
      m_codec(AnsiCodec::forCharset(localeCharset())) {
    onMainFormClosed = [] { QCoreApplication::quit(); };
    if (qApp) {
        useLegibleDisabledText();
        // A filter on the application object is asked before the receiver's own handlers, which is
        // what lets inputBlocked stop an event for any widget.
        qApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow*) { focusWindowChanged(); });
    }
}

QtPlatform::~QtPlatform() {
    if (qApp) {
        // Deleting windows sends events; with the filter gone they no longer reach eventFilter
        // while the map is being emptied.
        qApp->removeEventFilter(this);
    }
    // Forms still alive here are gone or going: delete their windows without touching them.
    // Owned windows go with their owner's, so each is taken from the map before it is deleted.
    while (!m_views.empty()) {
        FormView* view = m_views.begin()->second;
        m_views.erase(m_views.begin());
        // Drops this view's destroyed handler before the delete. Views owned by this one keep
        // theirs and so take themselves out of the map, which keeps the loop from meeting a
        // pointer already deleted with its owner.
        view->disconnect(this);
        delete view;
    }
}

// ---------------------------------------------------------------- windows

void QtPlatform::formCreated(Form& form) {
    if (m_views.count(&form)) {
        return;
    }
    // The first form created becomes the main form. Once formDestroyed has cleared it, the next
    // form created takes the role.
    if (!m_mainForm) {
        m_mainForm = &form;
    }
    // An owner counts only if its own view is already in the map; otherwise the new window gets no
    // owner.
    FormView* owner = form.owner() ? viewOf(*form.owner()) : nullptr;
    auto* view = new FormView(*this, form, owner);
    // The test asks the view for its form at each call instead of capturing the form, so a view
    // left without a form simply counts as not in a batch.
    FramePacer::pace(*view, [view] {
        const Form* paced = view->form();
        return paced && paced->inBatch();
    });
    m_views[&form] = view;
    // An owned window goes with its owner's: forget it then, whatever the order of the forms.
    connect(view, &QObject::destroyed, this, [this, &form, view] {
        // formDestroyed deletes the view later, and by then a new form may live at the same
        // address with a view of its own. Comparing the view keeps that newer entry in the map.
        const auto it = m_views.find(&form);
        if (it != m_views.end() && it->second == view) {
            m_views.erase(it);
        }
    });
}

void QtPlatform::formDestroyed(Form& form) {
    const auto it = m_views.find(&form);
    if (it == m_views.end()) {
        return;
    }
    FormView* view = it->second;
    // Removed first, so that viewOf and focusWindowChanged no longer find the view while it is
    // detached and hidden.
    m_views.erase(it);
    view->detach();
    view->hide();
    // The view may be inside one of its own event handlers.
    view->deleteLater();
    if (m_mainForm == &form) {
        m_mainForm = nullptr;
    }
}

FormView* QtPlatform::viewOf(const Form& form) const {
    const auto it = m_views.find(&form);
    return it == m_views.end() ? nullptr : it->second;
}

void QtPlatform::formClosed(Form& form) {
    if (&form == m_mainForm && onMainFormClosed) {
        onMainFormClosed();
    }
}

void QtPlatform::setFocus(Control& control) {
    FormView* view = viewOf(control.form());
    QWidget* widget = view ? view->widgetFor(control) : nullptr;
    if (!widget) {
        return;
    }
    if (!view->isActiveWindow() && view->isVisible()) {
        // The form being deactivated is taking the activation back. The view is remembered so that
        // focusWindowChanged can tell this return from a move the user made.
        if (m_inDeactivate) {
            m_reclaimingView = view;
        }
        view->activateWindow();
    }
    widget->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::focusWindowChanged() {
    QWindow* focus = QGuiApplication::focusWindow();
    FormView* now = nullptr;
    for (const auto& [form, view] : m_views) {
        // A view has no window handle until its native window exists. Without the first test, such
        // a view would match when no window has the focus, as both sides would be null.
        if (view->windowHandle() && view->windowHandle() == focus) {
            now = view;
        }
    }
    if (!now) {
        return; // a box, a dialog, a menu or another program: no form lost the activation
    }
    // The last active form is kept while a box or another program has the focus. So the sequence
    // A, box, A raises nothing, while A, box, B deactivates A once B gets the focus.
    FormView* before = m_activeView.data();
    m_activeView = now;
    if (m_reclaimingView) {
        // If A's deactivation on the way to B set the focus back into A, A's return ends here and
        // B gets no deactivation of its own. The mark is used up by the next form to get the
        // focus, whichever it is.
        const bool reclaimed = now == m_reclaimingView;
        m_reclaimingView = nullptr;
        if (reclaimed) {
            return;
        }
    }
    if (before && before != now && before->form()) {
        Form* form = before->form();
        // Set just while the handler runs, for setFocus to see. Neither the form nor its view is
        // used after the call, so the handler may destroy them.
        m_inDeactivate = true;
        dispatchUserEvent([form] { form->userDeactivate(); });
        m_inDeactivate = false;
    }
}

QString QtPlatform::clipboardText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void QtPlatform::setClipboardText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

void QtPlatform::showPopupMenu(MenuItem& menu) {
    MenuItem* chosen = nullptr;
    if (popupMenuHook) {
        chosen = popupMenuHook(menu);
    } else {
        QMenu popup(dialogParent());
        std::map<QAction*, MenuItem*> items;
        FormView::fillMenu(popup, menu, items);
        // Blocks until the menu closes. Dismissing it gives a null action, which is not in the
        // map, so nothing is chosen.
        QAction* action = popup.exec(QCursor::pos());
        const auto it = items.find(action);
        chosen = it == items.end() ? nullptr : it->second;
    }
    if (chosen) {
        // Its own event, nested in the caller's: an error in the Click ends only the Click.
        dispatchUserEvent([chosen] { chosen->userClick(); });
    }
}

// The active window comes first, so a box opened from a dialog sits on that dialog and not on the
// form behind it. With no active window and no visible main form the result is null, and the
// dialog has no parent.
QWidget* QtPlatform::dialogParent() const {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    if (m_mainForm) {
        if (FormView* view = viewOf(*m_mainForm); view && view->isVisible()) {
            return view;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- message boxes

QString QtPlatform::messageBoxText(const QString& text) {
    QString shown = text;
    // The pairs must go first: replacing lone CRs before them would turn "a\r\nb" into "a\n\nb",
    // with an extra blank line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    return shown;
}

int QtPlatform::messageBox(const QString& text, int style, const QString& title) {
    const QString shownTitle = title.isEmpty() ? applicationTitle() : title;
    // The hook gets the text with its line breaks unchanged, but the title already filled in.
    if (messageBoxHook) {
        return messageBoxHook(text, style, shownTitle);
    }
    QMessageBox box(dialogParent());
    box.setWindowTitle(shownTitle);
    box.setText(messageBoxText(text));
    // Without this Qt guesses the format, and text that looks like HTML would be shown as markup.
    box.setTextFormat(Qt::PlainText);
    // Bits 4 to 6 choose the icon and the lowest three bits the buttons, independently: a style of
    // 0x24 gives 0x20 here and 4 in the button test below.
    switch (style & 0x70) {
    case MsgBox::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgBox::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgBox::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgBox::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const bool yesNo = (style & 7) == MsgBox::YesNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    // A box with OK alone has one answer, however it was closed.
    if (!yesNo) {
        return MsgBox::AnswerOk;
    }
    // Anything but a click on Yes, closing the box included, counts as No.
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes ? MsgBox::AnswerYes
                                                                       : MsgBox::AnswerNo;
}

// ---------------------------------------------------------------- file dialogs

namespace {
FileDialogResult resultFor(const QString& path) {
    const QFileInfo info(path);
    FileDialogResult r;
    r.ok = true;
    r.path = QDir::cleanPath(info.absoluteFilePath());
    r.fileTitle = info.fileName();
    r.folder = info.absolutePath();
    // The folder ends in exactly one slash: "/data/a.txt" gives "/data/", while for "/a.txt" the
    // path is already "/" and gets no second one.
    if (!r.folder.endsWith(QLatin1Char('/'))) {
        r.folder += QLatin1Char('/');
    }
    return r;
}
} // namespace

FileDialogResult QtPlatform::runFileDialog(const FileDialogOptions& options, bool save) {
    // Qt's own dialog, not the desktop's: it filters "*.TXT" without regard to case, as the
    // program's users expect from their files. The filters show their descriptions alone, as the
    // system dialog shows them.
    QFileDialog dialog(dialogParent(), options.title, options.initialFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList filters;
    for (const FileFilter& f : options.filters) {
        // Qt reads the patterns from the parentheses at the end of each filter string, so they
        // must be there even though the dialog hides them.
        filters << f.description + QStringLiteral(" (") + qtFilterPatterns(f.pattern) +
                       QLatin1Char(')');
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1 and is forced into range: with three filters, 0 selects the
        // first and 9 the third. The list must not be empty here, since std::clamp needs its lower
        // bound to be no greater than its upper one.
        const int index = std::clamp(options.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters.at(index - 1));
    }
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Every check (and the default extension) is made here on the accepted name, with the
    // same rules for the open and the save side, rather than by the dialog's own checks.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The same dialog is run again after a refusal or a declined replacement, so the user goes on
    // from the folder and filter already chosen. Cancelling is the way out without a file.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        const FileDialogCheck check =
            checkFileDialogChoice(options, save, dialog.selectedFiles().constFirst());
        if (check.outcome == FileDialogCheck::Outcome::Refuse) {
            QMessageBox::warning(&dialog, dialog.windowTitle(), check.message);
            continue;
        }
        if (check.outcome == FileDialogCheck::Outcome::AskReplace &&
            QMessageBox::warning(&dialog, dialog.windowTitle(), check.message,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes) {
            continue;
        }
        // The path comes from the check, not from the dialog, because the check may have added the
        // default extension.
        return resultFor(check.path);
    }
}

FileDialogResult QtPlatform::openFile(const FileDialogOptions& options) {
    return openFileHook ? openFileHook(options) : runFileDialog(options, false);
}

FileDialogResult QtPlatform::saveFile(const FileDialogOptions& options) {
    return saveFileHook ? saveFileHook(options) : runFileDialog(options, true);
}

QString QtPlatform::browseForFolder(const QString& title) {
    if (folderHook) {
        return folderHook(title);
    }
    // The empty directory makes Qt start in the working directory; cancelling returns an empty
    // string.
    return QFileDialog::getExistingDirectory(dialogParent(), title, QString(),
                                             QFileDialog::ShowDirsOnly |
                                                 QFileDialog::DontUseNativeDialog);
}

// ---------------------------------------------------------------- keyboard

qint16 QtPlatform::keyState(int virtualKey) const {
    bool toggled = false;
    switch (virtualKey) {
    case VirtualKey::Insert:
        toggled = m_insertToggled;
        break;
    case VirtualKey::Capital:
        // The keyboard's indicator is preferred, because the count kept by eventFilter misses
        // presses made while another program has the focus. That count is used only when the
        // indicator can't be read.
        if (!readLockIndicator(virtualKey, toggled)) {
            toggled = m_capsToggled;
        }
        break;
    case VirtualKey::NumLock:
        if (!readLockIndicator(virtualKey, toggled)) {
            toggled = m_numToggled;
        }
        break;
    default:
        break;
    }
    // The top bit says the key is down and the lowest that it is toggled on. Held and toggled
    // gives 0x8001, which is -32767 as a qint16, so a negative result means the key is down.
    const quint16 held = m_held.count(virtualKey) ? 0x8000 : 0;
    return static_cast<qint16>(held | (toggled ? 1 : 0));
}

namespace {

// The shortcut events belong here because Qt offers a key to shortcuts before it delivers the key
// press; blocking only KeyPress would still let a disabled form's menu shortcuts fire. Paint,
// timer and other events pass.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// The window an event's receiver lies in: a widget's window, or the window of the menu that
// holds an action.
QWidget* windowOf(QObject* receiver) {
    // An action is not a widget, so the search climbs through its parents. A receiver with no
    // widget above it gives null, which inputBlocked lets through.
    for (QObject* o = receiver; o; o = o->parent()) {
        if (o->isWidgetType()) {
            return static_cast<QWidget*>(o)->window();
        }
    }
    return nullptr;
}

} // namespace

bool QtPlatform::inputBlocked(QObject* receiver, const QEvent& event) const {
    // Spontaneous means the window system asked for the close, as when the user clicks the title
    // bar button. A close made by the program itself still works on a disabled form.
    const bool closeByUser = event.type() == QEvent::Close && event.spontaneous();
    if (!isUserInput(event.type()) && !closeByUser) {
        return false;
    }
    QWidget* window = windowOf(receiver);
    // A menu opened from a form's menu bar is a pop-up window of its own, in the form's.
    while (window && window->windowType() == Qt::Popup && window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    // Only form windows are blocked. A message box or dialog is a window of another class, so it
    // stays usable while the form beneath it is disabled.
    const auto* view = dynamic_cast<const FormView*>(window);
    return view && view->form() && !view->form()->enabled();
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (inputBlocked(watched, *event)) {
        // A close event starts out accepted, and its sender reads that flag: without ignore() the
        // window would close although the event was never delivered.
        event->ignore();
        return true;
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key event goes to the window, the focus widget and its parents: count it once.
        if (event == m_lastKeyEvent && key->timestamp() == m_lastKeyTimestamp) {
            return QObject::eventFilter(watched, event);
        }
        m_lastKeyEvent = event;
        m_lastKeyTimestamp = key->timestamp();
        int vk = 0;
        switch (key->key()) {
        case Qt::Key_Insert:
            vk = VirtualKey::Insert;
            break;
        case Qt::Key_CapsLock:
            vk = VirtualKey::Capital;
            break;
        case Qt::Key_NumLock:
            vk = VirtualKey::NumLock;
            break;
        default:
            break;
        }
        if (vk != 0) {
            if (type == QEvent::KeyPress) {
                // A key held down sends repeated presses, but it flips its state once: a press,
                // five repeats and a release change the toggle a single time.
                if (!key->isAutoRepeat()) {
                    if (vk == VirtualKey::Insert) {
                        m_insertToggled = !m_insertToggled;
                    } else if (vk == VirtualKey::Capital) {
                        m_capsToggled = !m_capsToggled;
                    } else {
                        m_numToggled = !m_numToggled;
                    }
                }
                m_held.insert(vk);
            } else if (!key->isAutoRepeat()) {
                m_held.erase(vk);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void QtPlatform::processPendingEvents() {
    // A state load pauses after every chunk it appends, thousands of times a second, and each
    // look at the event queue costs a poll of the display connection: within a millisecond of
    // the last look nothing has come that could not wait for the next one.
    constexpr qint64 kPauseSpacingNs = 1'000'000;
    // The timer is invalid until the first call, so that call always looks at the queue.
    if (m_sincePause.isValid() && m_sincePause.nsecsElapsed() < kPauseSpacingNs) {
        return;
    }
    // Event handlers run inside this call, so forms and their state may have changed when it
    // returns.
    QCoreApplication::processEvents();
    // Started after the events are handled, so the caller gets a full millisecond of work between
    // two looks, however long the handlers took.
    m_sincePause.start();
}

// ---------------------------------------------------------------- system

int QtPlatform::screenWidthPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen connected, the width and the height below fall back to 1024 by 768.
    return screen ? screen->size().width() : 1024;
}

int QtPlatform::screenHeightPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() : 768;
}

QString QtPlatform::localeAbbreviation() const {
    return abbreviatedLanguageName(QLocale::system());
}

bool QtPlatform::osProductName(QString& name) const {
    return readOsReleaseName(QStringLiteral("/etc/os-release"), name);
}

void QtPlatform::openUrl(const QString& url) {
    // Tolerant parsing repairs small mistakes in the address, such as a space that is not
    // percent-encoded.
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

} // namespace trelvane
