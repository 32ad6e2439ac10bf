#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"

namespace trelvane {

class Form1;

// The about box: the program's title and version, two description lines, the link to the
// makers' home page, the translator's line and the disclaimer. It takes its texts from the
// language in force when it is created, and keeps the focus while it is open.
class AboutForm final : public Form {
public:
    explicit AboutForm(Form1& main);

    // Grey and white line of the etched separator between the version frame and the disclaimer.
    static constexpr Color SeparatorGrey = 0x00808080;
    static constexpr Color SeparatorWhite = 0x00FFFFFF;

    Frame Frame2;
    // The logo: the program's name in large bold letters.
    Label Picture1;
    Frame Frame1;
    Label Label1;
    Label Label2;
    Label Label3;
    Label Line1;
    Label Line2;
    Frame Frame3;
    Label lblDisclaimer;
    CommandButton cmdOK;

    void Label2_Click();
    void cmdOK_Click();

protected:
    void Load() override;
    void Deactivate() override;
    void MouseMove() override;

private:
    Form1& m_main;
};

} // namespace trelvane
