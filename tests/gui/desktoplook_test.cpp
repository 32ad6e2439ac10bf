// How the view looks on this desktop: system colours, frames, labels, fonts, the icon and Qt's
// own texts in the system's language.

#include "qt/controlbinding.h"
#include "qt/simplewidgets.h"
#include "qt/systemintegration.h"
#include "runningprogram.h"
#include "states/loaddialog.h"
#include "states/statesession.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace trelvane;

// Qt Test runs these slots in the order declared here. Each slot that needs the program starts a
// RunningProgram of its own, so forms and layouts do not carry over. What is set on QApplication
// does: the window icon set by everyWindowShowsTheProgramIcon stays for the slot after it.
class DesktopLookTest : public QObject {
    Q_OBJECT
private slots:
    void systemColoursTakeThePaletteRoleTheirNameSays();
    void loadDialogBarsShowInTheActiveTitleBarColour();
    void framesKeepTheirBorderAboveTheControlsInside();
    void labelsShowTheirWholeCaption();
    void fontFallbackFindsInstalledFacesWithAFoundry();
    void everyWindowShowsTheProgramIcon();
    void standardButtonsFollowTheSystemLanguage();
};

void DesktopLookTest::systemColoursTakeThePaletteRoleTheirNameSays() {
    // Every role its own colour, so a colour taken from the wrong role shows.
    QPalette palette;
    // Role r gets red 10 + 6r in the Active group and 13 + 6r in the Disabled one, so role 0 has
    // 10 and 13, role 1 has 16 and 19. Red must stay within 255, which leaves space for 41 roles
    // (13 + 6 * 40 = 253).
    int shade = 10;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(shade, 0, 0));
            shade += 3;
        }
    }
    // Values with the high bit set name a system colour by the index in their low bits. The last
    // row has an index without a colour and must fall back on the Window role.
    const struct {
        Color color;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    } cases[] = {
        {0x80000002, QPalette::Active, QPalette::Highlight},       // active title bar
        {0x80000005, QPalette::Active, QPalette::Base},            // window background
        {0x8000000F, QPalette::Active, QPalette::Button},          // button face
        {0x80000008, QPalette::Active, QPalette::Text},            // window text
        {0x80000009, QPalette::Active, QPalette::HighlightedText}, // title bar text
        {0x8000000D, QPalette::Active, QPalette::Highlight},       // highlight
        {0x80000010, QPalette::Active, QPalette::Dark},            // button shadow
        {0x80000011, QPalette::Disabled, QPalette::Text},          // grey text
        {0x80000012, QPalette::Active, QPalette::ButtonText},      // button text
        {0x80000014, QPalette::Active, QPalette::Light},           // button highlight
        {0x80000015, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
        {0x80000016, QPalette::Active, QPalette::Midlight},        // 3D light
        {0x80000017, QPalette::Active, QPalette::ToolTipText},     // tool tip text
        {0x80000018, QPalette::Active, QPalette::ToolTipBase},     // tool tip background
        {0x80000050, QPalette::Active, QPalette::Window},          // no such system colour
    };
    for (const auto& c : cases) {
        // The expected colour is read back from the same palette, so the rows name only group and
        // role. A failure prints the value in hexadecimal, as the table writes it.
        QVERIFY2(colorFor(c.color, palette) == palette.color(c.group, c.role),
                 qPrintable(QString::number(c.color, 16)));
    }
    // Without the high bit the value is a plain colour with red in its lowest byte: 0x00336699 is
    // red 0x99, green 0x66, blue 0x33.
    QCOMPARE(colorFor(0x00336699, palette), QColor(0x99, 0x66, 0x33));
}

void DesktopLookTest::loadDialogBarsShowInTheActiveTitleBarColour() {
    RunningProgram p;
    LoadDialogForm& dialog = *p.form->states().LoadDialog;
    dispatchUserEvent([&] {
        for (Label* bar : {&dialog.Label2, &dialog.Label5, &dialog.Label7}) {
            // Half the track gives each bar an area to take a pixel from.
            bar->setWidth(LoadDialogForm::TrackWidth / 2);
        }
        dialog.show();
    });
    // The view is asked for after show() and checked, because everything below goes through this
    // pointer.
    FormView* view = p.platform.viewOf(dialog);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (const char* name : {"Label2", "Label5", "Label7"}) {
        // A view's widgets carry the name of their control as object name, which is how a Label of
        // the form is found again as a QLabel.
        auto* bar = view->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(bar, name);
        const QImage shown = bar->grab().toImage();
        // The middle pixel is compared, clear of whatever is drawn at the bar's edges.
        QCOMPARE(shown.pixel(shown.width() / 2, shown.height() / 2), highlight.rgb());
        // If the highlight were the same as the background, the comparison above would pass for a
        // bar that cannot be seen.
        QVERIFY(highlight != bar->parentWidget()->palette().color(QPalette::Window));
    }
}

namespace {

// Every frame of the window: its border runs through its caption's middle, above and clear of
// every control inside, and the caption breaks the line.
void checkFrames(QWidget* window) {
    // The search goes through all levels, so frames nested in frames are in this list too. A
    // failing QVERIFY leaves only this function, so callers must ask currentTestFailed() after
    // each call.
    const QList<FrameWidget*> frames = window->findChildren<FrameWidget*>();
    // With no frames the loop would check nothing and the test would still pass.
    QVERIFY(!frames.isEmpty());
    for (FrameWidget* frame : frames) {
        const QString name = frame->objectName();
        const QRect caption = frame->captionRect();
        const int top = frame->borderTop();
        if (!frame->title().isEmpty()) {
            QVERIFY2(!caption.isEmpty(), qPrintable(name));
            // One pixel of tolerance, because a caption of even height has no middle row: for rows
            // 0 to 13 QRect::center() gives 6, and 7 is just as near.
            QVERIFY2(std::abs(caption.center().y() - top) <= 1, qPrintable(name));
            // TextShowMnemonic measures the title as drawn, without the ampersand that marks its
            // shortcut letter.
            QVERIFY2(frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width() <=
                         caption.width(),
                     qPrintable(name));
        }
        // Direct children only, because geometry() is relative to the parent. The children of a
        // nested frame are checked when the outer loop comes to that frame.
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString what = name + QLatin1Char('/') + child->objectName();
            // At least one free row stays between the border and the control: with the border at
            // row 6, a child may start at row 8 but not at 7.
            QVERIFY2(child->geometry().top() > top + 1, qPrintable(what));
            QVERIFY2(!child->geometry().intersects(caption), qPrintable(what));
        }
        // The pixel checks below need a frame that is shown and wide enough to have some line
        // beyond its caption. The geometry checks above have run for the others as well.
        if (!frame->isVisibleTo(window) || frame->width() < 40) {
            continue;
        }
        // The line shows at its row beyond the caption, and not across the caption's text.
        const QImage shown = frame->grab().toImage();
        const QRgb line = frame->palette().color(QPalette::Dark).rgb();
        // Column width - 8 lies near the right end, where the line should have resumed after the
        // caption.
        QVERIFY2(shown.pixel(frame->width() - 8, top) == line, qPrintable(name));
        if (!caption.isEmpty()) {
            // One pixel inside each end of the caption, so a line running on under either end of
            // the text is found.
            QVERIFY2(shown.pixel(caption.left() + 1, top) != line, qPrintable(name));
            QVERIFY2(shown.pixel(caption.right() - 1, top) != line, qPrintable(name));
        }
    }
}

} // namespace

void DesktopLookTest::framesKeepTheirBorderAboveTheControlsInside() {
    for (const char* lingua : {"ita", "eng"}) {
        RunningProgram p{QLatin1String(lingua)};
        QVERIFY(QTest::qWaitForWindowExposed(p.view));
        checkFrames(p.view);
        // The failure in checkFrames ended only that function. Stopping here adds the language to
        // the report and keeps later windows from being checked after a failure.
        if (QTest::currentTestFailed()) {
            QFAIL(lingua);
        }
        LoadDialogForm& dialog = *p.form->states().LoadDialog;
        dispatchUserEvent([&] { dialog.show(); });
        FormView* view = p.platform.viewOf(dialog);
        QVERIFY(view && QTest::qWaitForWindowExposed(view));
        checkFrames(view);
        if (QTest::currentTestFailed()) {
            QFAIL(lingua);
        }
    }
    // The other windows with frames, opened from their menu items.
    const struct {
        // A pointer to member and a lambda without captures need no Form1 to exist yet, so the
        // table can be built once and applied to the new program of each round.
        MenuItem Form1::*item;
        Form& (*form)(Form1&);
    } windows[] = {
        {&Form1::edit4, [](Form1& f) -> Form& { return *f.Find; }},
        {&Form1::fileopzstate2, [](Form1& f) -> Form& { return *f.states().StateFolder; }},
        {&Form1::fileopzstate3, [](Form1& f) -> Form& { return *f.states().StateNames; }},
        {&Form1::help2, [](Form1& f) -> Form& { return *f.frmAbout; }},
    };
    for (const auto& w : windows) {
        RunningProgram p{QStringLiteral("eng")};
        p.view->actionFor((*p.form).*w.item)->trigger();
        FormView* view = nullptr;
        // The condition is evaluated again until it holds, and the assignment in it looks the view
        // up anew each time, as there may be none right after the trigger. Past this line the view
        // is not null.
        QTRY_VERIFY((view = p.platform.viewOf(w.form(*p.form))) && view->isVisible());
        checkFrames(view);
        if (QTest::currentTestFailed()) {
            QFAIL(qPrintable(view->objectName()));
        }
    }
}

// Each case starts a program, brings it to one mix of language, layout and DTE column, then
// measures every visible caption three ways: against its own label, against its container, and
// against the controls that might cover it.
void DesktopLookTest::labelsShowTheirWholeCaption() {
    const struct {
        const char* lingua;
        const char* language;
        MenuItem Form1::*layout; // nullptr: the design layout
        bool dte;
    } cases[] = {
        {"ita", "Italiano", nullptr, true},
        {"eng", "English", nullptr, true},
        {"fra", "Français", nullptr, true},
        {"esp", "Español", nullptr, true},
        // The reduced layouts take width off the option frames, the DTE column 500 twips more.
        {"ita", "Italiano", &Form1::opz12, true},
        {"eng", "English", &Form1::opz12, true},
        {"fra", "Français", &Form1::opz12, false},
        {"esp", "Español", &Form1::opz14, true},
        {"ita", "Italiano", &Form1::opz16, true},
        {"ita", "Italiano", &Form1::opz17, false},
        {"eng", "English", &Form1::opz18, false},
        // Line mode: text 2's count caption lies in the frame, its count box on the window.
        {"ita", "Italiano", &Form1::opz18, false},
        {"fra", "Français", &Form1::opz18, false},
        {"esp", "Español", &Form1::opz18, false},
    };
    for (const auto& c : cases) {
        RunningProgram p{QLatin1String(c.lingua)};
        dispatchUserEvent([&] {
            // Layout first, then the column, then the texts, so what is measured below are the
            // captions written for the final arrangement.
            if (c.layout) {
                ((*p.form).*c.layout).userClick();
            }
            if (c.dte) {
                p.form->ShowDteColumn();
            }
            // The captions in the language in force.
            p.form->ApplyInterfaceTexts(QString::fromUtf8(c.language));
        });
        QVERIFY(QTest::qWaitForWindowExposed(p.view));
        // Handles the events the changes have queued before any geometry is read.
        QCoreApplication::processEvents();
        // Shows that the case really reached the state its row claims. Otherwise the measurements
        // would be made on another layout.
        QCOMPARE(p.widget<QLabel>("Label14")->isVisibleTo(p.view), c.dte);
        // Used in the failure messages and as the name of the screenshot; a layout adds the name
        // of its menu item to the language.
        const QByteArray name =
            QByteArray(c.lingua) + (c.layout ? "-" + ((*p.form).*c.layout).name().toUtf8() : "");
        for (QLabel* label : p.view->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(p.view) || label->text().isEmpty()) {
                continue;
            }
            const QRect room = label->contentsRect();
            // Measured with the label's own alignment and wrapping. A wrapped caption that is too
            // long grows in height, an unwrapped one in width, so both are checked below.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            const QString what = QString::fromUtf8(name) + QLatin1Char('/') + label->objectName() +
                                 QStringLiteral(": ") + label->text();
            QVERIFY2(needed.width() <= room.width(), qPrintable(what));
            QVERIFY2(needed.height() <= room.height(), qPrintable(what));
            // Neither cut by the frame around it nor run under a control beside it (the layout
            // may put a control over a label's rows in its own column).
            const QRect shown = needed.translated(label->pos());
            // The needed area, moved by the label's position, is now in the coordinates of this
            // parent, and so are the limits it is compared with.
            QWidget* around = label->parentWidget();
            const auto* frame = dynamic_cast<const FrameWidget*>(around);
            // A frame ends at its inner right edge; any other container ends at its last pixel
            // column.
            const int right = frame ? frame->innerRight() : around->width() - 1;
            QVERIFY2(shown.right() <= right && shown.bottom() < around->height(), qPrintable(what));
            const Control* model = nullptr;
            for (const Control* control : p.form->controls()) {
                model = control->name() == label->objectName() ? control : model;
            }
            // Without a control of this name there is no design position to tell the label's own
            // column by, so the check for covering controls is left out.
            if (!model) {
                continue;
            }
            // The label's place as its control holds it, in twips, turned into pixels.
            const QRect design(twipsToPixels(model->left()), twipsToPixels(model->top()),
                               twipsToPixels(model->width()), twipsToPixels(model->height()));
            // Every control of the window, in this container or another.
            QWidget* client = p.view->client();
            for (QWidget* other : client->findChildren<QWidget*>()) {
                // Left out are the label itself, widgets that are no control of the form,
                // containers the label lies in, hidden widgets and other labels.
                if (other == label || !p.form->control(other->objectName()) ||
                    other->isAncestorOf(label) || !other->isVisibleTo(p.view) ||
                    qobject_cast<QLabel*>(other)) {
                    continue;
                }
                // The other control may lie in another container, so its position goes up to the
                // client area and down again. At (10, 5) in a parent at (100, 50) it is at (110,
                // 55) in the client, and (20, 15) in a container at (90, 40).
                const QRect r(
                    around->mapFrom(client, other->parentWidget()->mapTo(client, other->pos())),
                    other->size());
                // A control that meets the label's design area and spans its full width may cover
                // it. For a label from 100 to 180, one from 96 to 200 is let through, while one
                // that starts at 150 must stay clear of the caption.
                const bool sameColumn = r.intersects(design) && r.left() <= design.left() &&
                                        r.right() >= design.right();
                if (!sameColumn) {
                    QVERIFY2(!r.intersects(shown),
                             qPrintable(what + QStringLiteral(" under ") + other->objectName()));
                }
            }
        }
        QVERIFY(p.saveScreenshot(name.constData()));
    }
}

void DesktopLookTest::fontFallbackFindsInstalledFacesWithAFoundry() {
    const QStringList choices = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("DejaVu Sans Condensed")};
    const struct {
        QStringList installed;
        // The name exactly as the system lists it, foundry and letter case included, or an empty
        // string where no choice is installed. A foundry counts only after a space: "Nimbus
        // Sans[urw]" is not taken for "Nimbus Sans".
        QString chosen;
    } cases[] = {
        {{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans [urw]"),
          QStringLiteral("Nimbus Sans [UKWN]")},
         QStringLiteral("Nimbus Sans [urw]")},
        // A longer family that starts with a choice's name is another family.
        {{QStringLiteral("Nimbus Sans Narrow [urw]"), QStringLiteral("DejaVu Sans Condensed")},
         QStringLiteral("DejaVu Sans Condensed")},
        // The earlier choice wins, whatever order the system lists them in.
        {{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("arial")},
         QStringLiteral("arial")},
        {{QStringLiteral("Nimbus Sans[urw]"), QStringLiteral("Ubuntu")}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        QCOMPARE(closestInstalledFamily(choices, c.installed), c.chosen);
    }
}

void DesktopLookTest::everyWindowShowsTheProgramIcon() {
    const QIcon icon = programIcon();
    const QImage picture = icon.pixmap(QSize(32, 32)).toImage();
    QVERIFY(!picture.isNull());
    // A fully transparent picture is not null either, so one pixel in the middle has to be
    // visible.
    QVERIFY(picture.pixelColor(16, 16).alpha() > 0);
    // QTEST_MAIN creates the application here, so the test has to set the icon itself, before any
    // window is made.
    QApplication::setWindowIcon(icon);
    RunningProgram p;
    dispatchUserEvent([&] { p.form->help2.userClick(); });
    for (QWidget* window : {static_cast<QWidget*>(p.view),
                            static_cast<QWidget*>(p.platform.viewOf(*p.form->frmAbout))}) {
        QVERIFY(window);
        // Compared as rendered pixels, since two QIcon objects cannot be compared with each other.
        QCOMPARE(window->windowIcon().pixmap(QSize(32, 32)).toImage(), picture);
    }
}

void DesktopLookTest::standardButtonsFollowTheSystemLanguage() {
    const struct {
        const char* locale;
        QString yes;
    } cases[] = {
        {"it_IT", QStringLiteral("Sì")},
        {"fr_FR", QStringLiteral("Oui")},
        {"es_ES", QStringLiteral("Sí")},
        {"de_DE", QStringLiteral("Ja")},
    };
    // A new box for each call, because a button takes its text when it is created. The ampersand
    // of the shortcut is removed, so "&Yes" compares as "Yes".
    const auto yesText = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
    };
    for (const auto& c : cases) {
        // Each round runs with the previous language still installed, so this also shows that a
        // new one takes its place.
        QVERIFY2(installSystemTranslations(QLocale(QLatin1String(c.locale))), c.locale);
        QCOMPARE(yesText(), c.yes);
    }
    // A locale the system has no Qt texts for leaves them English.
    QVERIFY(!installSystemTranslations(QLocale::c()));
    QCOMPARE(yesText(), QStringLiteral("Yes"));
}

QTEST_MAIN(DesktopLookTest)
#include "desktoplook_test.moc"
