#pragma once

#include "model/simplecontrols.h"
#include "qt/controlbinding.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <optional>

namespace trelvane {

// A frame: a container whose children sit at twip positions relative to its top-left corner.
// Its caption sits in the top border line, which runs through the caption's middle, so the
// border stays above the controls placed inside.
class FrameWidget final : public QGroupBox, public ControlBinding {
public:
    FrameWidget(Frame& frame, QWidget* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override { m_frame = nullptr; }
    QWidget* widget() override { return this; }

    // The first row of the border, and the area the caption takes (empty without a caption).
    int borderTop() const;
    QRect captionRect() const;
    // The last column inside the border: a label inside keeps its caption clear of it.
    int innerRight() const { return width() - 3; }

protected:
    void paintEvent(QPaintEvent* e) override;
    // The labels inside take the frame's new width.
    void resizeEvent(QResizeEvent* e) override;

private:
    static constexpr int CaptionIndent = 6;
    static constexpr int CaptionGap = 2;
    Frame* m_frame;
};

class LabelWidget final : public QLabel, public ControlBinding {
public:
    LabelWidget(Label& label, QWidget* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override { m_label = nullptr; }
    QWidget* widget() override { return this; }

    // What a caption is measured in, and what it took: the size and the font drawn condensed.
    struct Measure {
        QString caption;
        QFont font;
        int frameStyle = 0;
        bool oneLine = false;
        int room = 0;
        int roomHeight = 0;
        bool operator==(const Measure&) const = default;
    };
    struct Measured {
        Measure measure;
        QFont font;
        QSize size;
    };

    // The label takes its design size, and grows to show its whole caption with this desktop's
    // font (an AutoSize label takes the caption's width), keeping the edge its alignment keeps.
    // On one line, where that would pass its frame's border or run under a control beside it,
    // the caption is drawn condensed (down to a narrow face's width) to stay clear of them.
    void applyGeometry();

protected:
    // A left click on the label goes to the model as the label's Click.
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The caption as shown: a CR, alone or before LF, is a line break.
    QString shownCaption() const;
    Label* m_label;
    // The design box the last geometry was worked out for.
    QRect m_appliedBox;
    // The caption measured in `measure`: condensed where it must be, the font it takes set.
    Measured measureCaption(const Measure& measure, QFont shownFont);
    std::optional<Measured> m_measure;
};

class ButtonWidget final : public QPushButton, public ControlBinding {
public:
    ButtonWidget(CommandButton& button, QWidget* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override { m_button = nullptr; }
    QWidget* widget() override { return this; }

protected:
    // Enter presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    CommandButton* m_button;
};

// Check boxes and option buttons: the click goes to the model, and the tick shows the model's
// value afterwards.
class CheckBoxWidget final : public QCheckBox, public ControlBinding {
public:
    CheckBoxWidget(CheckBox& box, QWidget* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override { m_box = nullptr; }
    QWidget* widget() override { return this; }

protected:
    void nextCheckState() override {}

private:
    CheckBox* m_box;
};

class OptionWidget final : public QRadioButton, public ControlBinding {
public:
    OptionWidget(OptionButton& option, QWidget* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override { m_option = nullptr; }
    QWidget* widget() override { return this; }

protected:
    void nextCheckState() override {}

private:
    OptionButton* m_option;
};

class ListWidget final : public QListWidget, public ControlBinding {
public:
    ListWidget(ListBox& list, QWidget* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override { m_list = nullptr; }
    QWidget* widget() override { return this; }

private:
    void showItems();
    void showIndex();
    ListBox* m_list;
    bool m_applying = false;
};

// A timer: a QTimer that ticks the model timer while it is enabled and has an interval.
class TimerBinding final : public QObject, public ControlBinding {
public:
    TimerBinding(Timer& timer, QObject* parent);
    void propertyChanged(Control& control, Property property) override;
    void detach() override;
    QWidget* widget() override { return nullptr; }
    QTimer& qtimer() { return m_qtimer; }

private:
    void apply();
    Timer* m_timer;
    QTimer m_qtimer;
};

} // namespace trelvane
