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
            // The window places itself (centred on the screen) as it first shows.
            trelvane::dispatchUserEvent([&] { form.show(); });
            result = app.exec();
        }
        platform.formDestroyed(form);
    }
    return result;
}
