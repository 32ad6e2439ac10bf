#pragma once

#include "model/control.h"
#include "model/menuitem.h"

#include <QString>
#include <vector>

namespace trelvane {

class WindowSystem;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// The border a window has, which also says whether the user can size it.
enum class FormBorder { None, Sizable, FixedDialog, FixedToolWindow };

// Where a window first appears: at its Left and Top, centred on its owner, or on the screen.
enum class StartUpPosition { Manual, CenterOwner, CenterScreen };

// What a form asks of the window manager. Set from the form's design values before its window
// exists; the view reads them once, when it creates the window.
struct WindowKind {
    FormBorder border = FormBorder::Sizable;
    bool captionShown = true;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    bool movable = true;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    // Modal: while the form is shown the program's other windows take no input.
    bool modal = false;

    // A fixed dialog (or tool window): no minimise or maximise button, not in the taskbar.
    static WindowKind dialog(StartUpPosition position,
                             FormBorder border = FormBorder::FixedDialog) {
        WindowKind k;
        k.border = border;
        k.minButton = false;
        k.maxButton = false;
        k.showInTaskbar = false;
        k.startUpPosition = position;
        return k;
    }
};

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void formChanged(Form& form, Property property) = 0;
    // The outermost batch of changes on the form began or ended (Form::beginBatch).
    virtual void batchBegun(Form& form) { (void)form; }
    virtual void batchEnded(Form& form) { (void)form; }
};

// A window of the program. It owns its controls and menu items as members of the derived
// class; they register themselves here in declaration order. Geometry is in twips; Width and
// Height are the client area's size.
class Form {
public:
    Form(WindowSystem& windows, QString name);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return m_name; }
    WindowSystem& windowSystem() const { return m_windows; }

    const std::vector<Control*>& controls() const { return m_controls; }
    // The controls in tab order (TabIndex 0 first).
    const std::vector<Control*>& tabOrder() const { return m_tabOrder; }
    int tabIndexOf(const Control& control) const;
    void moveInTabOrder(Control& control, int index);
    const std::vector<MenuItem*>& menus() const { return m_menus; }
    Control* control(const QString& name) const;
    MenuItem* menuItem(const QString& name) const;
    const std::vector<MenuItem*>& allMenuItems() const { return m_allMenuItems; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int v);
    void setTop(int v);
    // While the window is minimised or maximised these raise 384 and change nothing.
    void setWidth(int v);
    void setHeight(int v);
    // Places the form centred over `owner` (both positions in twips).
    void centreOn(const Form& owner) {
        setLeft(owner.left() + (owner.width() - width()) / 2);
        setTop(owner.top() + (owner.height() - height()) / 2);
    }
    WindowState windowState() const { return m_windowState; }
    void setWindowState(WindowState s);
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    // A disabled form takes no keyboard or mouse input; its window stays as it is.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v) {
        if (m_enabled != v) {
            m_enabled = v;
            notify(Property::Enabled);
        }
    }
    // Showing a form that is already shown brings its window to the front and activates it.
    void show();
    Color backColor() const { return m_backColor; }
    void setBackColor(Color c) { m_backColor = c; }
    // A form the user can only size by the program (any border but a sizable one).
    bool fixedSize() const { return m_kind.border != FormBorder::Sizable; }
    const WindowKind& windowKind() const { return m_kind; }
    void setWindowKind(const WindowKind& kind) { m_kind = kind; }
    // The form whose window this one belongs to (kept above it, never lost behind it); nullptr
    // for a window of its own.
    Form* owner() const { return m_owner; }
    void setOwner(Form* owner) { m_owner = owner; }
    // The part of Width and Height taken by the design system's borders, title bar and menu
    // bar: the client area is what remains. 0 where the size is given as the client area.
    int frameWidth() const { return m_frameWidth; }
    int frameHeight() const { return m_frameHeight; }
    void setFrameSize(int width, int height) {
        m_frameWidth = width;
        m_frameHeight = height;
    }
    int clientWidth() const { return m_width - m_frameWidth; }
    int clientHeight() const { return m_height - m_frameHeight; }

    // The close box, or a close asked for by code: QueryUnload may cancel, then Unload runs and
    // the form is closed. Returns true when the form closed.
    bool close();
    bool isClosed() const { return m_closed; }

    // The form lost the activation to another window of the program.
    void userDeactivate() { Deactivate(); }
    // The mouse pointer moved over the form itself (not over one of its controls).
    void userMouseMove() { MouseMove(); }

    void setObserver(FormObserver* o) { m_observer = o; }

    // A batch of changes: code that makes many changes in a row and lets pending events run
    // between them (a state load) brackets them with a begin and an end; batches nest. The
    // observer hears when the outermost one begins and when it ends, so a view may show the
    // changes at its own pace meanwhile and must show what is left when it ends. A batch of a
    // form covers the windows it owns.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batches > 0 || (m_owner && m_owner->inBatch()); }
    // Brackets a scope as one batch.
    class Batch final {
    public:
        explicit Batch(Form& form) : m_form(form) { m_form.beginBatch(); }
        ~Batch() { m_form.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Form& m_form;
    };

    // Called once right after construction, before the window is shown.
    void load() { Load(); }

    // Registration, used by the constructors of controls and menu items.
    void registerControl(Control& c) {
        m_controls.push_back(&c);
        m_tabOrder.push_back(&c);
    }
    void registerMenuItem(MenuItem& m);

    // Set by the holder of a form that destroys it when closed.
    void setClosedCallback(std::function<void()> f) { m_closedCallback = std::move(f); }

protected:
    virtual void Load() {}
    virtual void QueryUnload(bool& cancel) { (void)cancel; }
    virtual void Unload() {}
    virtual void Deactivate() {}
    virtual void MouseMove() {}

private:
    void notify(Property p) {
        if (m_observer) {
            m_observer->formChanged(*this, p);
        }
    }
    WindowSystem& m_windows;
    QString m_name;
    QString m_caption;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    WindowState m_windowState = WindowState::Normal;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_closed = false;
    int m_batches = 0;
    WindowKind m_kind = WindowKind::dialog(StartUpPosition::Manual);
    Form* m_owner = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    Color m_backColor = SystemColor::ButtonFace;
    std::vector<Control*> m_controls;
    std::vector<Control*> m_tabOrder;
    std::vector<MenuItem*> m_menus;
    std::vector<MenuItem*> m_allMenuItems;
    FormObserver* m_observer = nullptr;
    std::function<void()> m_closedCallback;
};

} // namespace trelvane
