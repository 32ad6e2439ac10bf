#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"

namespace trelvane {

class Form1;

// The dialog that chooses the folder of the slot files: the folder is typed or browsed in
// Text1, and OK saves it as it stands.
class StateFolderForm final : public Form {
public:
    explicit StateFolderForm(Form1& main);

    // The folder browser's title, the same in every interface language.
    static QString browserTitle();

    Frame Frame1;
    TextBox Text1;
    CommandButton Command1;
    Frame Frame2;
    Label Label1;
    CommandButton OKButton;
    CommandButton CancelButton;

    void Command1_Click();
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void Load() override;
    void Deactivate() override;

private:
    Form1& m_main;
};

} // namespace trelvane
