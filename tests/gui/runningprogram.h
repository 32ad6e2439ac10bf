#pragma once

#include "model/dispatcher.h"
#include "qt/formview.h"
#include "qt/qtplatform.h"
#include "workspace/form1.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

namespace trelvane {

struct ShownMessage {
    QString text;
    int style;
    QString title;
};

// The main window on the real view, with a temporary program folder, settings in memory and
// message boxes answered from a script.
class RunningProgram {
public:
    // `lingua` is the saved language code: "ita" shows the design texts whatever this machine's
    // locale is. `sizePreset` is the saved size choice; empty, the start chooses by the screen.
    explicit RunningProgram(const QString& lingua = QStringLiteral("ita"),
                            const QString& sizePreset = QString())
        : platform(std::make_unique<MemorySettingsStore>(), folder.path()) {
        const QString lang = QStringLiteral(TRELVANE_SOURCE_DIR "/resources/lang_file.ini");
        if (QFile::exists(lang)) {
            QFile::copy(lang, folder.filePath(QStringLiteral("lang_file.ini")));
        }
        platform.messageBoxHook = [this](const QString& text, int style, const QString& title) {
            boxes.push_back({text, style, title});
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            return (style & 7) == MsgBox::YesNo ? MsgBox::AnswerYes : MsgBox::AnswerOk;
        };
        platform.onMainFormClosed = [this] { mainClosed = true; };
        platform.settings().saveSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                        QStringLiteral("lingua"), lingua);
        if (!sizePreset.isEmpty()) {
            platform.settings().saveSetting(applicationTitle(), QStringLiteral("Default Settings"),
                                            QStringLiteral("risoluzione"), sizePreset);
        }
        form = std::make_unique<Form1>(platform);
        platform.setMainForm(*form);
        platform.formCreated(*form);
        dispatchUserEvent([this] { form->load(); });
        dispatchUserEvent([this] { form->show(); });
        view = platform.viewOf(*form);
        view->activateWindow();
    }
    ~RunningProgram() {
        platform.formDestroyed(*form);
        form.reset();
    }

    template <typename T> T* widget(const char* name) {
        return view->findChild<T*>(QLatin1String(name));
    }
    // With TRELVANE_SCREENSHOT_DIR set, saves what the main window shows as <name>.png there.
    bool saveScreenshot(const char* name) {
        const QString folderPath = QString::fromLocal8Bit(qgetenv("TRELVANE_SCREENSHOT_DIR"));
        return folderPath.isEmpty() ||
               view->grab().save(folderPath + QLatin1Char('/') + QLatin1String(name) +
                                 QStringLiteral(".png"));
    }
    QPlainTextEdit* pane2() { return widget<QPlainTextEdit>("boxtesto2"); }

    QTemporaryDir folder;
    QtPlatform platform;
    std::unique_ptr<Form1> form;
    FormView* view = nullptr;
    std::vector<ShownMessage> boxes;
    std::deque<int> answers;
    bool mainClosed = false;
};

} // namespace trelvane
