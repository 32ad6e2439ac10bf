#include "qt/controlbinding.h"

#include "qt/formview.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>
#include <iterator>

namespace trelvane {

namespace {

// A family as QFontDatabase lists it, without the foundry Qt adds where several foundries
// supply the same family ("Nimbus Sans [urw]").
QStringView withoutFoundry(QStringView family) {
    if (family.endsWith(QLatin1Char(']'))) {
        const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
        if (open > 0) {
            return family.left(open);
        }
    }
    return family;
}

} // namespace

QString closestInstalledFamily(const QStringList& choices, const QStringList& installed) {
    for (const QString& choice : choices) {
        for (const QString& family : installed) {
            if (withoutFoundry(family).compare(choice, Qt::CaseInsensitive) == 0) {
                return family;
            }
        }
    }
    return {};
}

QRect pixelBox(const Control& control) {
    return QRect(twipsToPixels(control.left()), twipsToPixels(control.top()),
                 twipsToPixels(control.width()), twipsToPixels(control.height()));
}

QFont fontForControl(const Control& control) {
    const QString& face = control.fontName();
    static const char* const fixedFaces[] = {"courier", "mono", "console", "fixedsys", "terminal"};
    bool fixed = false;
    for (const char* f : fixedFaces) {
        fixed = fixed || face.contains(QLatin1String(f), Qt::CaseInsensitive);
    }
    // The face itself, else the closest installed one: the Windows faces are narrow, and the
    // design's labels and buttons are sized for them.
    static const QStringList fixedChoices = {QStringLiteral("Courier New"),
                                             QStringLiteral("Liberation Mono"),
                                             QStringLiteral("DejaVu Sans Mono")};
    static const QStringList proportionalChoices = {
        QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
        QStringLiteral("DejaVu Sans Condensed")};
    QStringList choices = fixed ? fixedChoices : proportionalChoices;
    choices.prepend(face);
    const QString family = closestInstalledFamily(choices, QFontDatabase::families());
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont
                                                                    : QFontDatabase::GeneralFont)
                                  : QFont(family);
    font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
    font.setPointSizeF(control.fontSize() > 0 ? control.fontSize() : 8.25);
    font.setBold(control.fontBold());
    font.setUnderline(control.fontUnderline());
    return font;
}

namespace {

struct SystemColorRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours by their index (the low byte of 0x80000000 + index), each taken from the
// desktop palette role that plays the same part.
constexpr SystemColorRole systemColorRoles[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop background
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Active, QPalette::Mid},             // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu background
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 title bar text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Active, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey (disabled) text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Active, QPalette::WindowText},      // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tool tip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tool tip background
    {QPalette::Active, QPalette::Window},          // 25 (no system colour)
    {QPalette::Active, QPalette::Link},            // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // 27 active title bar gradient
    {QPalette::Active, QPalette::Mid},             // 28 inactive title bar gradient
    {QPalette::Active, QPalette::Highlight},       // 29 highlighted menu item
    {QPalette::Active, QPalette::Window},          // 30 menu bar
};

} // namespace

QColor colorFor(Color color, const QPalette& palette) {
    if (color & 0x80000000u) {
        const std::uint32_t index = color & 0x7FFFFFFFu;
        if (index < std::size(systemColorRoles)) {
            const SystemColorRole& r = systemColorRoles[index];
            return palette.color(r.group, r.role);
        }
        return palette.color(QPalette::Active, QPalette::Window);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void applyCommonProperty(const Control& control, QWidget& widget, Property property) {
    switch (property) {
    case Property::Geometry:
        widget.setGeometry(pixelBox(control));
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
