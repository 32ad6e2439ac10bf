#include "workspace/form1.h"

namespace trelvane {

// The operating-system probe, the base layout and the size presets are not built yet: start-up
// calls them at their places and they change nothing.
void Form1::DetectWindowsVersion() {}
void Form1::CaptureBaseLayout() {}
void Form1::ApplySavedSizePreset(const QString& preset) {
    (void)preset;
}
void Form1::ChooseSizePresetForScreen(qint16 width, qint16 height) {
    (void)width;
    (void)height;
}

} // namespace trelvane
