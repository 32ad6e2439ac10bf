#pragma once

#include "model/control.h"

#include <QStringList>
#include <functional>

namespace trelvane {

// A container with a caption.
class Frame final : public Control {
public:
    Frame(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::Frame, std::move(name)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);

private:
    QString m_caption;
};

enum class Alignment { Left, Right, Center };

class Label final : public Control {
public:
    Label(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::Label, std::move(name)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment a);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool v) { m_autoSize = v; }
    bool border() const { return m_border; }
    void setBorder(bool v);
    // A click by the user; ignored while the label is disabled.
    void userClick() {
        if (enabled() && onClick) {
            onClick();
        }
    }

    std::function<void()> onClick;

private:
    QString m_caption;
    Alignment m_alignment = Alignment::Left;
    bool m_autoSize = false;
    bool m_border = false;
};

class CommandButton final : public Control {
public:
    CommandButton(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::CommandButton, std::move(name)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);
    // A click by the user; ignored while the button is disabled.
    void userClick();
    // Enter in the window clicks the default button, Esc the cancel button.
    bool isDefault() const { return m_default; }
    void setDefault(bool v) { m_default = v; }
    bool isCancel() const { return m_cancel; }
    void setCancel(bool v) { m_cancel = v; }

    std::function<void()> onClick;

private:
    QString m_caption;
    bool m_default = false;
    bool m_cancel = false;
};

// Check box (Value 0 unticked, 1 ticked) and option button (Value true/false) share this
// shape: assigning Value from code raises Click, as a click does.
class CheckBox final : public Control {
public:
    CheckBox(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::CheckBox, std::move(name)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);
    int value() const { return m_value; }
    // Raises Click when the value changes.
    void setValue(int v);
    // A click by the user toggles the tick and raises Click.
    void userClick();

    std::function<void()> onClick;

private:
    QString m_caption;
    int m_value = 0;
};

class OptionButton final : public Control {
public:
    OptionButton(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::OptionButton, std::move(name)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& v);
    bool value() const { return m_value; }
    // Setting true clears the other option buttons of the same container and raises Click.
    void setValue(bool v);
    void userClick() {
        if (enabled()) {
            setValue(true);
        }
    }

    std::function<void()> onClick;

private:
    QString m_caption;
    bool m_value = false;
};

class ListBox final : public Control {
public:
    ListBox(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::ListBox, std::move(name)) {}
    const QStringList& items() const { return m_items; }
    int listCount() const { return static_cast<int>(m_items.size()); }
    QString list(int index) const;
    // Inserts at a 0-based index from 0 to listCount(); -1 appends. Another index raises 5.
    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();
    int listIndex() const { return m_listIndex; }
    void setListIndex(int index);
    // The selected entry's text, or "" when none is selected.
    QString text() const;

    // The user selected an entry (or none, -1).
    void userSelect(int index);
    // The user double-clicked an entry: it is selected first, then DblClick runs.
    void userDoubleClick(int index);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

private:
    QStringList m_items;
    int m_listIndex = -1;
};

// Fires onTimer every interval() milliseconds while enabled; the view or the test drives tick().
class Timer final : public Control {
public:
    Timer(Form& form, Control* container, QString name)
        : Control(form, container, ControlKind::Timer, std::move(name)) {}
    int interval() const { return m_interval; }
    void setInterval(int ms);
    // Enabled of a timer switches the ticking on and off.
    void tick() {
        if (enabled() && m_interval > 0 && onTimer) {
            onTimer();
        }
    }

    std::function<void()> onTimer;

private:
    int m_interval = 0;
};

} // namespace trelvane
