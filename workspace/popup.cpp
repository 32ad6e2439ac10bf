#include "workspace/popup.h"

#include "model/runtimeerror.h"
#include "workspace/form1.h"
#include "workspace/numberrules.h"

namespace trelvane {

Popup::Popup(Form1& main)
    : Form(main.windowSystem(), QStringLiteral("Popup")),
      Label1(*this, nullptr, QStringLiteral("Label1")),
      Text1(*this, nullptr, QStringLiteral("Text1"), false),
      Command1(*this, nullptr, QStringLiteral("Command1")),
      Text2(*this, nullptr, QStringLiteral("Text2"), false), m_main(main) {
    setWidth(3570);
    setHeight(1140);
    // A tool window's title bar with its close box and no caption text.
    WindowKind kind = WindowKind::dialog(StartUpPosition::CenterOwner, FormBorder::FixedToolWindow);
    kind.movable = false;
    setWindowKind(kind);
    setOwner(&main);
    centreOn(main);

    Label1.move(120, 120, 3330, 255);
    Label1.setAlignment(Alignment::Center);
    Label1.setCaption(QStringLiteral("Numero max di caratteri:"));
    Text1.move(120, 480, 2295, 285);
    Text1.setText(QStringLiteral("0"));
    Command1.move(2520, 480, 930, 285);
    Command1.setCaption(QStringLiteral("Ok"));
    Text2.move(120, 840, 735, 285);
    Text2.setText(QStringLiteral("Text2"));
    Text2.setVisible(false);

    Text1.onChange = [this] { Text1_Change(); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Popup::Text1_Change() {
    // Only a number may stand in the box: anything else empties it as a whole.
    if (!Text1.text().isEmpty() && !readsAsNumber(Text1.text())) {
        Text1.setText(QString());
    }
}

void Popup::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == KeyCode::Enter) {
        Command1_Click();
    }
}

void Popup::Command1_Click() {
    TextBox& target = m_main.popupcalled == 1 ? m_main.max1 : m_main.max2;
    double value = 0;
    // The box holds a number or nothing (its Change handling clears anything else).
    if (readsAsNumber(Text1.text(), &value)) {
        qint32 n = 0;
        try {
            n = integerPart32(value);
            // The hidden box takes only 0 to 65535: that is the check.
            Text2.setMaxLength(n);
        } catch (const RuntimeError& e) {
            if (e.number() != ErrorNumber::InvalidPropertyValue &&
                e.number() != ErrorNumber::Overflow) {
                throw;
            }
            m_main.ShowInvalidValueError();
            Text1.setText(QStringLiteral("65535"));
            Text2.setMaxLength(65535);
            return;
        }
        target.setText(QString::number(n));
    } else {
        target.setText(QStringLiteral("0"));
    }
    close();
}

void Popup::Deactivate() {
    // Holds the user until a value is confirmed or the window is closed.
    Text1.setFocus();
}

} // namespace trelvane
