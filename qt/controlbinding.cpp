#include "qt/controlbinding.h"

#include "qt/formview.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <span>

namespace trelvane {

QFont fontForControl(const Control& control) {
    const QString& face = control.fontName();
    static const char* const fixedFaces[] = {"courier", "mono", "console", "fixedsys", "terminal"};
    bool fixed = false;
    for (const char* f : fixedFaces) {
        fixed = fixed || face.contains(QLatin1String(f), Qt::CaseInsensitive);
    }
    QFont font(face);
    font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
    if (!QFontInfo(font).exactMatch()) {
        // The closest installed face: the Windows faces are narrow, and the design's labels
        // and buttons are sized for them.
        static const char* const fixedChoices[] = {"Courier New", "Liberation Mono",
                                                   "DejaVu Sans Mono"};
        static const char* const proportionalChoices[] = {"Microsoft Sans Serif", "Arial",
                                                          "Liberation Sans", "Nimbus Sans",
                                                          "DejaVu Sans Condensed"};
        const QStringList installed = QFontDatabase::families();
        QString family;
        for (const char* choice : fixed ? std::span<const char* const>(fixedChoices)
                                        : std::span<const char* const>(proportionalChoices)) {
            if (family.isEmpty() && installed.contains(QLatin1String(choice))) {
                family = QLatin1String(choice);
            }
        }
        font = family.isEmpty() ? QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont
                                                                  : QFontDatabase::GeneralFont)
                                : QFont(family);
        font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
    }
    font.setPointSizeF(control.fontSize() > 0 ? control.fontSize() : 8.25);
    font.setBold(control.fontBold());
    font.setUnderline(control.fontUnderline());
    return font;
}

QColor colorFor(Color color, const QPalette& palette) {
    if (color == SystemColor::ButtonFace) {
        return palette.color(QPalette::Active, QPalette::Button);
    }
    if (color == SystemColor::Window) {
        return palette.color(QPalette::Active, QPalette::Base);
    }
    if (color & 0x80000000u) {
        return palette.color(QPalette::Active, QPalette::Window);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void applyCommonProperty(const Control& control, QWidget& widget, Property property) {
    switch (property) {
    case Property::Geometry:
        widget.setGeometry(twipsToPixels(control.left()), twipsToPixels(control.top()),
                           twipsToPixels(control.width()), twipsToPixels(control.height()));
        if (auto* view = dynamic_cast<FormView*>(widget.window())) {
            view->controlsMoved();
        }
        break;
    case Property::Visible:
        widget.setVisible(control.visible());
        if (auto* view = dynamic_cast<FormView*>(widget.window())) {
            view->controlsMoved();
        }
        break;
    case Property::Enabled:
        widget.setEnabled(control.enabled());
        break;
    case Property::ToolTipText:
        widget.setToolTip(control.toolTipText());
        break;
    case Property::Font:
        widget.setFont(fontForControl(control));
        break;
    case Property::BackColor: {
        const bool textBox = control.kind() == ControlKind::TextBox;
        QPalette palette = widget.palette();
        const QColor c = colorFor(control.backColor(), QApplication::palette());
        if (textBox) {
            palette.setColor(QPalette::Base, c);
            // A disabled box keeps the colour the model gives it.
            palette.setColor(QPalette::Disabled, QPalette::Base, c);
        } else if (control.backColor() != SystemColor::ButtonFace) {
            palette.setColor(QPalette::Window, c);
            widget.setAutoFillBackground(true);
        }
        widget.setPalette(palette);
        break;
    }
    default:
        break;
    }
}

void applyAllCommonProperties(const Control& control, QWidget& widget) {
    for (Property p : {Property::Font, Property::BackColor, Property::Geometry,
                       Property::ToolTipText, Property::Enabled, Property::Visible}) {
        applyCommonProperty(control, widget, p);
    }
}

} // namespace trelvane
