#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"

#include <array>

namespace trelvane {

class Form1;

// The dialog that names the five slots: one box a slot, and OK saves all five names and shows
// them in the slot items' captions.
class StateNamesForm final : public Form {
public:
    explicit StateNamesForm(Form1& main);

    static constexpr int SlotCount = 5;

    Frame Frame1;
    TextBox Text1;
    Frame Frame2;
    TextBox Text2;
    Frame Frame3;
    TextBox Text3;
    Frame Frame4;
    TextBox Text4;
    Frame Frame5;
    TextBox Text5;
    Frame Frame6;
    Label Label1;
    CommandButton OKButton;
    CommandButton CancelButton;

    // The name box of slot 1 to 5.
    TextBox& nameBox(int slot);

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void Load() override;
    void Deactivate() override;

private:
    Form1& m_main;
};

} // namespace trelvane
