#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"

namespace trelvane {

class Form1;

// The small window in which a maximum is typed: a key or a click in a maximum box opens it,
// and it writes the checked number into that box. It keeps the focus while it is open; its
// close box leaves without writing anything.
class Popup final : public Form {
public:
    explicit Popup(Form1& main);

    Label Label1;
    TextBox Text1;
    CommandButton Command1;
    // Hidden: its MaxLength checks that the number lies between 0 and 65535.
    TextBox Text2;

    void Command1_Click();
    void Text1_KeyPress(int& KeyAscii);
    void Text1_Change();

protected:
    void Deactivate() override;

private:
    Form1& m_main;
};

} // namespace trelvane
