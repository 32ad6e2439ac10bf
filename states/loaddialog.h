#pragma once

#include "model/form.h"
#include "model/simplecontrols.h"

namespace trelvane {

// The progress window of a state load: one frame per phase, each with a track label (its Width
// is the full length) and a bar label over it whose Width shows the progress, and Cancel.
class LoadDialogForm final : public Form {
public:
    explicit LoadDialogForm(WindowSystem& windows);

    // The colour of an active title bar, the bars' background.
    static constexpr Color ActiveTitleBarColor = 0x80000002;
    static constexpr int TrackWidth = 5535;
    static constexpr int BarStartWidth = 15;

    Label Label3;
    Frame Frame1;
    Label Label1;
    Label Label2;
    Frame Frame2;
    Label Label4;
    Label Label5;
    Frame Frame3;
    Label Label6;
    Label Label7;
    CommandButton Command1;

protected:
    void Deactivate() override;
};

} // namespace trelvane
