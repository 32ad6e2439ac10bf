/*
 * Drives the form model through a TestPlatform and checks lifetime, batches, window state, error
 * handling, clicks, captions, lists and tab order. Code under test is entered in two ways: by
 * direct property calls, as a program would make them, and by user actions, some of them wrapped
 * in dispatchUserEvent. The wrapper matters for lifetime, since work deferred during an event is
 * carried out even when the event fails. Tests share no state; the platform, forms and controls
 * are locals, declared so that whatever is referred to outlives its user.
 */
#include "model/dispatcher.h"
#include "model/form.h"
#include "model/formslot.h"
#include "model/menuitem.h"
#include "model/runtimeerror.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"
#include "testplatform.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <vector>

using namespace trelvane;

namespace {

// A form whose close can be refused and whose Load and Unload calls are counted. The constructor
// body runs after Text1 is built, so "design" is in place on a new instance before anyone can edit
// it.
class Dialog final : public Form {
public:
    explicit Dialog(WindowSystem& ws) : Form(ws, QStringLiteral("Dialog")) {
        Text1.setText(QStringLiteral("design"));
    }
    TextBox Text1{*this, nullptr, QStringLiteral("Text1")};
    int loads = 0;
    bool refuse = false;
    int unloads = 0;

protected:
    void Load() override { ++loads; }
    // Writes cancel in both cases, so flipping refuse on a live form decides the next close.
    void QueryUnload(bool& cancel) override { cancel = refuse; }
    void Unload() override { ++unloads; }
};

TEST(FormLifetime, CreatedHiddenOnFirstTouchAndRecreatedWithDesignValuesAfterClose) {
    TestPlatform platform;
    FormSlot<Dialog> slot([&] { return std::make_unique<Dialog>(platform); });
    // Has to come before the first slot-> access, because that access is what creates the form;
    // asking isLoaded must not create it.
    EXPECT_FALSE(slot.isLoaded());
    slot->Text1.setText(QStringLiteral("edited"));
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_FALSE(slot->visible());
    EXPECT_EQ(slot->loads, 1);
    // Closing inside an event lets the destroyed count be checked as soon as dispatchUserEvent
    // returns.
    dispatchUserEvent([&] { EXPECT_TRUE(slot->close()); });
    EXPECT_FALSE(slot.isLoaded());
    // The arrow finds the slot empty and builds a second Dialog. That gives two forms created
    // against one destroyed, and "edited" is gone with the first.
    EXPECT_EQ(slot->Text1.text(), QStringLiteral("design"));
    EXPECT_EQ(platform.createdForms.size(), 2u);
    EXPECT_EQ(platform.destroyedForms.size(), 1u);
}

TEST(FormLifetime, QueryUnloadCanCancelTheClose) {
    TestPlatform platform;
    FormSlot<Dialog> slot([&] { return std::make_unique<Dialog>(platform); });
    slot->refuse = true;
    slot->show();
    EXPECT_FALSE(slot->close());
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_TRUE(slot->visible());
    // A refused close stops before Unload, so code placed there can rely on the form really going
    // away.
    EXPECT_EQ(slot->unloads, 0);
}

TEST(FormLifetime, ClosingFromItsOwnHandlerIsSafe) {
    TestPlatform platform;
    FormSlot<Dialog> slot([&] { return std::make_unique<Dialog>(platform); });
    // The handler belongs to a text box inside the form being closed. The form therefore has to
    // stay alive until the key press has unwound, although the slot is already empty afterwards.
    slot->Text1.onChange = [&] { slot->close(); };
    dispatchUserEvent([&] { slot->Text1.userKeyPress(u'x'); });
    EXPECT_FALSE(slot.isLoaded());
}

TEST(FormBatch, ObserverHearsTheOutermostBeginAndEndAndOwnedWindowsShareIt) {
    struct Recorder : FormObserver {
        std::vector<QString> heard;
        void formChanged(Form&, Property) override {}
        void batchBegun(Form& form) override {
            heard.push_back(form.name() + QStringLiteral(" begun"));
        }
        void batchEnded(Form& form) override {
            heard.push_back(form.name() + QStringLiteral(" ended"));
        }
    } recorder;
    TestPlatform platform;
    Form main(platform, QStringLiteral("Main"));
    Form owned(platform, QStringLiteral("Owned"));
    // Ownership alone makes owned report inBatch below; no batch is ever begun on it directly.
    owned.setOwner(&main);
    main.setObserver(&recorder);
    EXPECT_FALSE(main.inBatch());
    {
        // Begins the batch here and ends it at the closing brace, so the checks after the block
        // see the state once the destructor has run.
        const Form::Batch outer(main);
        EXPECT_TRUE(main.inBatch());
        EXPECT_TRUE(owned.inBatch());
        // A nested pair goes from one open batch to two and back to one. Neither step is heard,
        // and the batch stays open.
        main.beginBatch();
        main.endBatch();
        EXPECT_TRUE(main.inBatch());
        EXPECT_EQ(recorder.heard, std::vector<QString>{QStringLiteral("Main begun")});
    }
    EXPECT_FALSE(main.inBatch());
    EXPECT_FALSE(owned.inBatch());
    // An end without a begin changes nothing.
    main.endBatch();
    EXPECT_FALSE(main.inBatch());
    EXPECT_EQ(recorder.heard,
              (std::vector<QString>{QStringLiteral("Main begun"), QStringLiteral("Main ended")}));
    main.setObserver(nullptr);
}

TEST(MainWindowState, SizingWhileNotNormalRaises384AndChangesNothing) {
    TestPlatform platform;
    Form form(platform, QStringLiteral("Main"));
    form.setWidth(1000);
    form.setHeight(800);
    for (WindowState state : {WindowState::Maximized, WindowState::Minimized}) {
        form.setWindowState(state);
        // The braced list compiles only while both setters have the same signature and are not
        // overloaded.
        for (auto set : {&Form::setWidth, &Form::setHeight}) {
            try {
                (form.*set)(5);
                // Reached when the setter did not throw. The failure is not fatal, so the other
                // setter and state are still tried.
                ADD_FAILURE() << "sizing accepted";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), 384);
            }
        }
        // The refused 5 must leave no trace, and the size read back is the one set while the
        // window was normal.
        EXPECT_EQ(form.width(), 1000);
        EXPECT_EQ(form.height(), 800);
    }
    form.setWindowState(WindowState::Normal);
    form.setWidth(900);
    EXPECT_EQ(form.width(), 900);
}

TEST(Dispatcher, AnUntrappedErrorEndsTheEventSilently) {
    bool after = false;
    EXPECT_FALSE(dispatchUserEvent([&] {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
        after = true;
    }));
    EXPECT_FALSE(after);
    // A handler that returns normally gives true, which also shows that the failed event did not
    // block the next one.
    EXPECT_TRUE(dispatchUserEvent([] {}));
}

TEST(Dispatcher, AnyExceptionEndsTheEventAndTheProgramGoesOn) {
    // The int is not derived from std::exception, so a dispatcher catching just that base would
    // let it through.
    const std::function<void()> throwers[] = {
        [] { throw std::bad_alloc(); },
        [] { throw std::runtime_error("broken"); },
        [] { throw 42; },
    };
    for (const auto& thrower : throwers) {
        bool destroyed = false;
        EXPECT_FALSE(dispatchUserEvent([&] {
            // Queued before the throw, so the deferred work must also run on the failing path.
            deferDeletion([&] { destroyed = true; });
            thrower();
        }));
        EXPECT_TRUE(destroyed) << "a form closed during the event is still destroyed";
        bool ran = false;
        EXPECT_TRUE(dispatchUserEvent([&] { ran = true; }));
        EXPECT_TRUE(ran);
    }
}

TEST(ClickOnAssignment, CheckAndOptionValueRaiseClickMenusRaiseNothing) {
    TestPlatform platform;
    Form form(platform, QStringLiteral("F"));
    CheckBox check(form, nullptr, QStringLiteral("Check1"));
    OptionButton a(form, nullptr, QStringLiteral("a"));
    OptionButton b(form, nullptr, QStringLiteral("b"));
    MenuItem menu(form, nullptr, QStringLiteral("m"), QStringLiteral("&Menu"));
    MenuItem item(form, &menu, QStringLiteral("i"), QStringLiteral("&Item"));
    int checkClicks = 0;
    int optionClicks = 0;
    int itemClicks = 0;
    check.onClick = [&] { ++checkClicks; };
    b.onClick = [&] { ++optionClicks; };
    item.onClick = [&] { ++itemClicks; };
    check.setValue(1);
    EXPECT_EQ(checkClicks, 1);
    a.setValue(true);
    b.setValue(true);
    // Turning b on counts once. Switching a off as a side effect must not add a click to b.
    EXPECT_EQ(optionClicks, 1);
    EXPECT_FALSE(a.value()) << "one option of a container at a time";
    item.setChecked(true);
    item.setEnabled(false);
    item.userClick();
    // Zero here also covers setChecked and setEnabled above: neither may raise Click.
    EXPECT_EQ(itemClicks, 0) << "a disabled item does not run";
    item.setEnabled(true);
    menu.setEnabled(false);
    item.userClick();
    EXPECT_EQ(itemClicks, 0) << "nor one under a disabled menu";
    menu.setEnabled(true);
    item.userClick();
    // One, not three: the two clicks made while disabled were dropped, not kept for later.
    EXPECT_EQ(itemClicks, 1);
}

TEST(MenuCaption, ReadsBackExactlyAsAssignedAndDashIsASeparator) {
    TestPlatform platform;
    Form form(platform, QStringLiteral("F"));
    MenuItem item(form, nullptr, QStringLiteral("i"), QStringLiteral("x"));
    item.setCaption(QStringLiteral("&Salva  "));
    EXPECT_EQ(item.caption(), QStringLiteral("&Salva  "));
    EXPECT_FALSE(item.isSeparator());
    item.setCaption(QStringLiteral("-"));
    EXPECT_TRUE(item.isSeparator());
}

TEST(ListBoxModel, InsertsAtAnIndexClearsAndReportsTheSelectedText) {
    TestPlatform platform;
    Form form(platform, QStringLiteral("F"));
    ListBox list(form, nullptr, QStringLiteral("l"));
    list.addItem(QStringLiteral("b"));
    list.addItem(QStringLiteral("a"), 0);
    // Index 2 equals the current count, which is still accepted and appends; 9 further down lies
    // past the count of 3 and throws.
    list.addItem(QStringLiteral("c"), 2);
    EXPECT_EQ(list.items(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(list.text(), QString());
    int dbl = 0;
    list.onDblClick = [&] {
        ++dbl;
        EXPECT_EQ(list.text(), QStringLiteral("b")) << "selected before DblClick runs";
    };
    list.userDoubleClick(1);
    // Proves the handler ran; otherwise the check inside it would be skipped unnoticed.
    EXPECT_EQ(dbl, 1);
    EXPECT_THROW(list.addItem(QStringLiteral("x"), 9), RuntimeError);
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(list.text(), QString());
}

TEST(TabOrder, StartsInDesignOrderAndAMovedControlKeepsTheOthersInTheirs) {
    TestPlatform platform;
    Form form(platform, QStringLiteral("F"));
    TextBox a(form, nullptr, QStringLiteral("a"));
    CommandButton b(form, nullptr, QStringLiteral("b"));
    CheckBox c(form, nullptr, QStringLiteral("c"));
    const auto names = [&] {
        QStringList n;
        for (const Control* control : form.tabOrder()) {
            n << control->name();
        }
        return n.join(QLatin1Char(' '));
    };
    EXPECT_EQ(names(), QStringLiteral("a b c"));
    EXPECT_EQ(c.tabIndex(), 2);
    // Moving c from 2 to 0 pushes a to 1 and b to 2, without swapping c with a.
    c.setTabIndex(0);
    EXPECT_EQ(names(), QStringLiteral("c a b"));
    EXPECT_EQ(a.tabIndex(), 1);
    // Past the end it goes last; below 0 first.
    c.setTabIndex(99);
    EXPECT_EQ(names(), QStringLiteral("a b c"));
    b.setTabIndex(-5);
    EXPECT_EQ(names(), QStringLiteral("b a c"));
}

} // namespace
