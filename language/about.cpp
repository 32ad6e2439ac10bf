#include "language/about.h"
#include "language/helpwindows.h"

#include "workspace/form1.h"

#include <QDir>

#ifndef TRELVANE_HOME_PAGE_HOST
#error "TRELVANE_HOME_PAGE_HOST (scheme and host of the makers' web site) is set by the build"
#endif

namespace trelvane {

#define CTL(name, container) name(*this, container, QStringLiteral(#name))

AboutForm::AboutForm(Form1& main)
    : Form(main.windowSystem(), QStringLiteral("frmAbout")), CTL(Frame2, nullptr),
      CTL(Picture1, nullptr), CTL(Frame1, nullptr), CTL(Label1, &Frame1), CTL(Label2, &Frame1),
      CTL(Label3, &Frame1), CTL(Line1, nullptr), CTL(Line2, nullptr), CTL(Frame3, nullptr),
      CTL(lblDisclaimer, &Frame3), CTL(cmdOK, nullptr), m_main(main) {
    setCaption(QStringLiteral("About MyApp"));
    setWidth(5730);
    setHeight(4425);
    setWindowKind(WindowKind::dialog(StartUpPosition::CenterOwner));
    setOwner(&main);
    centreOn(main);

    Frame2.move(120, 0, 5415, 1215);
    Picture1.move(600, 240, 4575, 855);
    Picture1.setCaption(applicationTitle());
    Picture1.setAlignment(Alignment::Center);
    Picture1.setFontSize(24);
    Picture1.setFontBold(true);
    Frame1.move(120, 1320, 5415, 1815);
    Label1.move(120, 240, 5175, 615);
    Label2.move(120, 960, 5175, 255);
    Label3.move(120, 1440, 5175, 255);
    Line1.move(0, 3240, 5730, 15);
    Line1.setBackColor(SeparatorGrey);
    Line2.move(0, 3255, 5730, 30);
    Line2.setBackColor(SeparatorWhite);
    Frame3.move(120, 3360, 4095, 975);
    lblDisclaimer.move(120, 120, 3855, 735);
    cmdOK.move(4320, 3720, 1260, 345);
    cmdOK.setCaption(QStringLiteral("OK"));
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);

    Label2.onClick = [this] { Label2_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    // The link underlines while the pointer is on it; the form and the frames around it take the
    // underline off again. The other labels, the logo and the button leave it as it is.
    Label2.onMouseMove = [this] { Label2.setFontUnderline(true); };
    for (Control* c : std::initializer_list<Control*>{&Frame1, &Frame2, &Frame3, &lblDisclaimer}) {
        c->onMouseMove = [this] { Label2.setFontUnderline(false); };
    }
}

#undef CTL

void AboutForm::Load() {
    const QString title = applicationTitle();
    const QChar cr(u'\r');
    setCaption(QStringLiteral("Info su ") + title);
    Frame1.setCaption(title + QStringLiteral(" - Versione %1.%2.%3")
                                  .arg(Form1::VersionMajor)
                                  .arg(Form1::VersionMinor)
                                  .arg(Form1::VersionRevision));
    const QString first = m_main.InterfaceText(QStringLiteral("ABOUT_DESC_LAB_R1"));
    const QString second = m_main.InterfaceText(QStringLiteral("ABOUT_DESC_LAB_R2"));
    Label1.setCaption(cr + first + cr + second);
    Label2.setCaption(QStringLiteral("Homepage: ") + m_main.homePageAddress());
    Label3.setCaption(m_main.InterfaceText(QStringLiteral("ABOUT_TRADBY")));
    lblDisclaimer.setCaption(m_main.InterfaceText(QStringLiteral("ABOUT_DISCL_LAB")));
}

void AboutForm::Label2_Click() {
    m_main.OpenWebAddress(*this, m_main.homePageAddress());
}

void AboutForm::cmdOK_Click() {
    close();
}

void AboutForm::Deactivate() {
    // The box keeps the user until it is closed.
    cmdOK.setFocus();
}

void AboutForm::MouseMove() {
    Label2.setFontUnderline(false);
}

// ---- the Help menu ----

QString Form1::homePageAddress() const {
    const QString host = QString::fromUtf8(TRELVANE_HOME_PAGE_HOST);
    return linguaselez == QLatin1String("Italiano") ? host + QStringLiteral("/it/TLV/")
                                                    : host + QStringLiteral("/it/TLV/en/");
}

void Form1::OpenWebAddress(Form& form, const QString& address) {
    // The system's default handler opens it; a failure (no handler, no network) is not reported.
    (void)form;
    m_platform.system().openUrl(address);
}

void Form1::help1_Click() {
    // The first ticked language item decides which read-me is shown.
    const char* fileName = nullptr;
    if (opz21.checked()) {
        fileName = "LEGGIMI.txt";
    } else if (opz22.checked()) {
        fileName = "readme.txt";
    } else if (opz23.checked()) {
        fileName = nullptr;
    } else if (opz24.checked()) {
        fileName = "Leeme.txt";
    } else {
        fileName = "LEGGIMI.txt";
    }
    const QString text =
        fileName ? LeggiFileProgramma(m_platform.programFolder() + QDir::separator() +
                                      QLatin1String(fileName))
                 : QStringLiteral("French ReadMe file as not been realized. I hope it will be "
                                  "ready for next version!");
    helpWindows().ReadmeWin->Text1.setText(text);
    // The frame names the read-me of the language in force, also when the window was created
    // anew or the table view emptied the caption.
    helpWindows().ReadmeWin->Frame1.setCaption(InterfaceText(QStringLiteral("README_LAB")));
    helpWindows().ReadmeWin->show();
}

void Form1::help2_Click() {
    helpWindows().frmAbout->show();
}

} // namespace trelvane
