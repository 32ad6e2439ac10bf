#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace trelvane {

class Form;
class Control;

// Properties whose change a view must show.
enum class Property {
    Geometry,
    Visible,
    Enabled,
    Locked,
    Caption,
    Text,
    ToolTipText,
    Font,
    BackColor,
    BorderStyle,
    Alignment,
    MaxLength,
    Checked,
    Value,
    Items,
    ListIndex,
    Interval,
    WindowState,
    Selection,
    Shortcut,
    // A shown form asked to come to the front and take the activation.
    Activation,
    // The order in which Tab moves the focus through a form's controls.
    TabIndex,
};

// Colours as the toolkit stores them: 0x00BBGGRR for a fixed colour, or a system colour.
using Color = std::uint32_t;
namespace SystemColor {
constexpr Color ButtonFace = 0x8000000F;
constexpr Color Window = 0x80000005;
} // namespace SystemColor

// What a view learns of a model control. All callbacks run after the model has changed.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void propertyChanged(Control& control, Property property) = 0;
    // A text box's text is about to change in [position, position + removed): the box still
    // holds its old text. A view that keeps part of the old text takes it now.
    virtual void textAboutToBeReplaced(Control& control, int position, int removed) {
        (void)control;
        (void)position;
        (void)removed;
    }
    // A text box's text changed in [position, position + removed) which now holds `inserted`
    // characters of the new text. Sent for every change, so a view can update incrementally.
    virtual void textReplaced(Control& control, int position, int removed, int inserted) {
        (void)control;
        (void)position;
        (void)removed;
        (void)inserted;
    }
    // The selection changed; `scroll` asks the view to bring the caret into sight.
    virtual void selectionChanged(Control& control, bool scroll) {
        (void)control;
        (void)scroll;
    }
};

enum class ControlKind {
    Frame,
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    ListBox,
    Timer,
};

// A control of a form: a name, a container (the form or a frame), geometry in twips relative
// to the container, and the common properties. Controls never own each other; the form owns
// them all as members and lists them in creation order.
class Control {
public:
    Control(Form& form, Control* container, ControlKind kind, QString name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    Form& form() const { return m_form; }
    Control* container() const { return m_container; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    const QString& toolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString& v);

    const QString& fontName() const { return m_fontName; }
    void setFontName(const QString& v);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double v);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool v);
    bool fontUnderline() const { return m_fontUnderline; }
    void setFontUnderline(bool v);

    Color backColor() const { return m_backColor; }
    void setBackColor(Color v);

    // Asks the window system to give this control the keyboard focus.
    void setFocus();

    // The control's place in its form's tab order, 0 first: Tab and Shift+Tab move the focus to
    // the next or previous control that can take it. Controls start in the order their form
    // creates them, the order of its design.
    int tabIndex() const;
    // Moves the control to `index` in the order (kept within the form's controls); the others
    // keep their order around it.
    void setTabIndex(int index);

    // The mouse pointer moved over the control; raises MouseMove while it is enabled.
    void userMouseMove() {
        if (m_enabled && onMouseMove) {
            onMouseMove();
        }
    }
    std::function<void()> onMouseMove;

    void setObserver(ControlObserver* observer) { m_observer = observer; }
    ControlObserver* observer() const { return m_observer; }

protected:
    void notify(Property p) {
        if (m_observer) {
            m_observer->propertyChanged(*this, p);
        }
    }

private:
    Form& m_form;
    Control* m_container;
    ControlKind m_kind;
    QString m_name;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTipText;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
    bool m_fontBold = false;
    bool m_fontUnderline = false;
    Color m_backColor = SystemColor::ButtonFace;
    ControlObserver* m_observer = nullptr;
};

} // namespace trelvane
