#include "model/dispatcher.h"
#include "qt/qtplatform.h"
#include "qt/systemintegration.h"
#include "workspace/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trelvane::setUpApplication(app);
    // The program ends when the main window's close goes through, not when a window hides.
    app.setQuitOnLastWindowClosed(false);

    trelvane::QtPlatform platform;
    int result = 0;
    {
        trelvane::Form1 form(platform);
        platform.setMainForm(form);
        platform.formCreated(form);
        trelvane::dispatchUserEvent([&] { form.load(); });
        if (!form.isClosed()) {
            trelvane::dispatchUserEvent([&] {
                form.show();
                // Centred on the screen, in twips like every position of the model.
                const int tpp = platform.twipsPerPixel();
                form.setLeft(std::max(0, (platform.screenWidthPixels() * tpp - form.width()) / 2));
                form.setTop(std::max(0, (platform.screenHeightPixels() * tpp - form.height()) / 2));
            });
            result = app.exec();
        }
        platform.formDestroyed(form);
    }
    return result;
}
