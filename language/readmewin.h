#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"
#include "model/textbox.h"

namespace trelvane {

// The read-me window: a fixed dialog that shows a text read-only in a frame, with an OK button
// that closes it. The Help menu shows the read-me file in it, the table menu the loaded table.
class ReadmeWinForm final : public Form {
public:
    explicit ReadmeWinForm(WindowSystem& windows);

    Frame Frame1;
    TextBox Text1;
    CommandButton Command1;

protected:
    void Deactivate() override;
};

} // namespace trelvane
