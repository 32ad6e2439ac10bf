#include "states/statesession.h"

#include "common/fileservices.h"
#include "platform/platform.h"
#include "platform/regularfile.h"
#include "states/slotfile.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace trelvane {

namespace {

// One progress step of a bar: full at `limit`, otherwise the accumulator rounded down.
void advanceBar(Label& bar, double& accumulator, double step, double limit) {
    if (accumulator + step >= limit) {
        bar.setWidth(static_cast<int>(limit));
    } else {
        accumulator += step;
        bar.setWidth(static_cast<int>(std::floor(accumulator)));
    }
}

using DialogLabel = Label LoadDialogForm::*;

// Reads up to `count` bytes at `offset`, never past the end of the file: a file shorter than
// its header says gives what it holds, and nothing is allocated by the header's word alone.
QByteArray readAt(QFile& file, qint64 offset, qint64 count) {
    const qint64 size = file.size();
    if (count <= 0 || offset >= size || !file.seek(offset)) {
        return QByteArray();
    }
    return file.read(std::min(count, size - offset));
}

struct RunningFlag {
    explicit RunningFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningFlag() { m_flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
    bool& m_flag;
};

} // namespace

StateSession::StateSession(Platform& platform, Parts parts, Steps steps,
                           FormSlot<StateFolderForm>::Factory makeStateFolder,
                           FormSlot<StateNamesForm>::Factory makeStateNames)
    : LoadDialog([this] {
          auto dialog = std::make_unique<LoadDialogForm>(m_platform.windows());
          dialog->setOwner(&m_parts.window);
          dialog->Command1.onClick = [this] { LoadCancelled = -1; };
          return dialog;
      }),
      StateFolder(std::move(makeStateFolder)), StateNames(std::move(makeStateNames)),
      m_platform(platform), m_parts(parts), m_steps(std::move(steps)) {}

bool StateSession::pauseAndCancelled() {
    m_platform.eventLoop().processPendingEvents();
    return LoadCancelled != 0;
}

// Phases 1 and 2: the text goes into the pane by chunks of 1000, 200 and 50 characters and then
// one character at a time, each appended to the pane's whole text. The window is touched anew
// for every step, since the user may close it during a pause. False when cancelled.
bool StateSession::loadTextPhase(TextBox& pane, const QString& text, DialogLabel track,
                                 DialogLabel bar) {
    const qsizetype length = text.size();
    qsizetype read = 0;
    double accumulator = 0;
    const auto stage = [&](qsizetype size) {
        const double width = ((*LoadDialog).*track).width();
        const double step = width / static_cast<double>(length) * static_cast<double>(size);
        while (length - read >= size) {
            advanceBar((*LoadDialog).*bar, accumulator, step, ((*LoadDialog).*track).width());
            pane.appendText(QStringView(text).mid(read, size));
            read += size;
            if (pauseAndCancelled()) {
                return false;
            }
        }
        return true;
    };
    const auto blockStage = [&](qsizetype size, qsizetype below) {
        const qsizetype left = length - read;
        if (length <= size || left < size || left >= below) {
            return true;
        }
        m_steps.applyLoadDialogTexts();
        LoadDialog->show();
        return stage(size);
    };
    if (length > 0) {
        if (!blockStage(1000, std::numeric_limits<qsizetype>::max()) || !blockStage(200, 1000) ||
            !blockStage(50, 200) || !stage(1)) {
            return false;
        }
    }
    Label& barLabel = (*LoadDialog).*bar;
    barLabel.setWidth(((*LoadDialog).*track).width());
    barLabel.setBorder(true);
    return true;
}

// Phase 3: one string read a character at a time into `target`, half the bar's way.
bool StateSession::loadStringByCharacters(const QString& text, QString& target, double& accumulator,
                                          double limit) {
    if (text.isEmpty()) {
        return true;
    }
    const double step = (((*LoadDialog).Label6.width()) / 2.0) / text.size();
    for (const QChar ch : text) {
        advanceBar(LoadDialog->Label7, accumulator, step, limit);
        target += ch;
        if (pauseAndCancelled()) {
            return false;
        }
    }
    return true;
}

QString StateSession::SlotFilePath() const {
    QString folder =
        m_steps.setting(QStringLiteral("Last Folders"), QStringLiteral("sstate-folder"));
    if (folder.isEmpty()) {
        folder = m_platform.programFolder();
    }
    const QString used = m_steps.setting(QStringLiteral("Options"), QStringLiteral("slotused"));
    return folder + QDir::separator() + QStringLiteral("slot") +
           (used.isEmpty() ? QStringLiteral("1") : used) + QStringLiteral(".tsf");
}

void StateSession::SaveTranslationState() {
    Parts& w = m_parts;
    const QString path = SlotFilePath();
    const AnsiCodec& codec = m_platform.codec();
    SlotFile::Content c;
    c.text1 = codec.encode(w.boxtesto1.text());
    c.text2 = codec.encode(w.boxtesto2.text());
    if (c.text1.size() > SlotFile::Max3Bytes || c.text2.size() > SlotFile::Max3Bytes) {
        // A text longer than its field can hold is not cut: the save is refused and the slot
        // file stays as it was.
        m_steps.showWriteError();
        return;
    }
    // Names, annotations, the caret and the maxima are clipped to their fields' ranges, so the
    // header always describes exactly the strings that follow.
    c.name1 = SlotFile::encodeWithin(codec, w.nomefile1, SlotFile::Max1Byte);
    c.name2 = SlotFile::encodeWithin(codec, w.nomefile2, SlotFile::Max1Byte);
    c.note1 = SlotFile::encodeWithin(codec, w.Text2.text(), SlotFile::Max2Bytes);
    c.note2 = SlotFile::encodeWithin(codec, w.Text3.text(), SlotFile::Max2Bytes);
    c.caret =
        static_cast<quint32>(std::clamp<qint64>(w.boxtesto2.selStart(), 0, SlotFile::Max3Bytes));
    const auto maximum = [](const TextBox& box) {
        bool ok = false;
        const qint64 value = box.text().toLongLong(&ok);
        return static_cast<quint16>(ok ? std::clamp<qint64>(value, 0, SlotFile::Max2Bytes) : 0);
    };
    c.max1 = maximum(w.max1);
    c.max2 = maximum(w.max2);
    c.tableFlag = w.opz32.enabled() ? 1 : 0;
    c.dteFlag = w.opz33.checked() ? 1 : 0;
    c.counterMode = w.opz411.checked() ? 1 : (w.opz412.checked() ? 2 : 0);
    c.breakAsOne = w.opz42.checked() ? 1 : 0;
    c.endString = w.opz43.enabled() && w.opz43.checked() ? 1 : 0;
    c.minimize = w.Check1.value() == 1 ? 1 : 0;
    c.table = codec.encode(w.tblfilecontent);

    // The new state is written beside the old file and takes its place when complete, so a
    // failed save leaves the last state whole; a shorter state leaves no old bytes. Any failure
    // (a missing slot folder, a full disk, a read-only slot file) shows the write-error box.
    if (FileServices::replaceWholeBytes(path, SlotFile::compose(c)) !=
        FileServices::WriteResult::Ok) {
        m_steps.showWriteError();
    }
}

void StateSession::LoadTranslationState() {
    Parts& w = m_parts;
    RunningFlag running(m_loadRunning);
    // The load is one batch of changes: the views show its appends at their own pace and the
    // rest once it ends.
    const Form::Batch batch(w.window);
    // The pauses let events through: while the load runs the window takes no input, so nothing
    // typed reaches a pane between two chunks (the progress window takes its Cancel click).
    struct InputHold {
        explicit InputHold(Form& f) : form(f), was(f.enabled()) { form.setEnabled(false); }
        ~InputHold() { form.setEnabled(was); }
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;
        Form& form;
        bool was;
    } hold(w.window);

    // Clear the working state.
    LoadCancelled = 0;
    w.max1.setText(QStringLiteral("0"));
    w.max2.setText(QStringLiteral("0"));
    w.boxtesto1.setText(QString());
    w.boxtesto2.setText(QString());
    m_steps.unloadTable();

    // A slot file that cannot be opened, or is no regular file (a pipe would hang the load, a
    // device never end), fails the magic test like a missing one.
    QFile file;
    QByteArray magic;
    if (openRegularFile(file, SlotFilePath()) == RegularOpen::Opened) {
        magic = file.read(SlotFile::MagicSize);
    }
    if (magic.size() != SlotFile::MagicSize ||
        magic.compare(SlotFile::magic(), Qt::CaseInsensitive) != 0) {
        m_steps.showStateFormatError();
        w.Label1.setCaption(m_steps.paneTitle(1));
        w.nomefile1.clear();
        w.Label10.setCaption(m_steps.paneTitle(2));
        w.nomefile2.clear();
        return;
    }
    const SlotFile::Header h = SlotFile::parseHeader(
        readAt(file, SlotFile::MagicSize, SlotFile::HeaderEnd - SlotFile::MagicSize));
    const AnsiCodec& codec = m_platform.codec();

    const auto cancel = [this] {
        if (LoadDialogForm* dialog = LoadDialog.ifLoaded()) {
            dialog->close();
        }
    };

    // Phases 1 and 2: the texts.
    if (!loadTextPhase(w.boxtesto1, codec.decode(readAt(file, SlotFile::HeaderEnd, h.text1Length)),
                       &LoadDialogForm::Label1, &LoadDialogForm::Label2) ||
        !loadTextPhase(w.boxtesto2, codec.decode(readAt(file, h.text2Offset(), h.text2Length)),
                       &LoadDialogForm::Label4, &LoadDialogForm::Label5)) {
        cancel();
        return;
    }

    // Phase 3: the names fill the bar once, the annotations once more.
    const double width = LoadDialog->Label6.width();
    double accumulator = 0;
    w.nomefile1.clear();
    if (h.name1Length == 0) {
        w.Label1.setCaption(m_steps.paneTitle(1));
    } else {
        if (!loadStringByCharacters(codec.decode(readAt(file, h.name1Offset(), h.name1Length)),
                                    w.nomefile1, accumulator, width / 2)) {
            cancel();
            return;
        }
        w.nomefile1.remove(QChar(u'\0'));
        w.Label1.setCaption(m_steps.namedPaneTitle(1, w.nomefile1));
    }
    w.nomefile2.clear();
    if (h.name2Length == 0) {
        w.Label10.setCaption(m_steps.paneTitle(2));
    } else {
        if (!loadStringByCharacters(codec.decode(readAt(file, h.name2Offset(), h.name2Length)),
                                    w.nomefile2, accumulator, width)) {
            cancel();
            return;
        }
        w.nomefile2.remove(QChar(u'\0'));
        w.Label10.setCaption(m_steps.namedPaneTitle(2, w.nomefile2));
    }
    accumulator = 0;
    for (const auto& [box, offset, length] :
         {std::tuple{&w.Text2, h.note1Offset(), h.note1Length},
          std::tuple{&w.Text3, h.note2Offset(), h.note2Length}}) {
        box->setText(QString());
        // Gathered here and given to the box once: the box shows the same text as when every
        // character is appended, without copying the whole annotation for each one.
        QString note;
        const bool complete = loadStringByCharacters(codec.decode(readAt(file, offset, length)),
                                                     note, accumulator, width);
        note.remove(QChar(u'\0'));
        box->setText(note);
        if (!complete) {
            cancel();
            return;
        }
    }

    // The table, the options, the maxima and the caret.
    w.tblfilecontent.clear();
    if (h.tableFlag == 1) {
        const qint64 offset = h.tableOffset();
        const QString table = codec.decode(readAt(file, offset, file.size() - offset));
        w.tblfilecontent.reserve(table.size());
        // A character table is a few kilobytes; a foreign file can end in megabytes. Past the
        // first 64 KB the pauses come once per 4096 characters, so such a tail cannot keep the
        // load running for minutes.
        constexpr qsizetype pauseEachUpTo = 65536;
        constexpr qsizetype pauseStepBeyond = 4096;
        for (qsizetype i = 0; i < table.size(); ++i) {
            w.tblfilecontent += table[i];
            const bool pause =
                i < pauseEachUpTo || (i + 1) % pauseStepBeyond == 0 || i + 1 == table.size();
            if (pause && pauseAndCancelled()) {
                cancel();
                return;
            }
        }
        w.opz31.setChecked(true);
        w.opz32.setEnabled(true);
        w.opz34.setEnabled(true);
        m_steps.parseTable();
    }
    if (h.dteFlag == 1) {
        w.opz33.setChecked(true);
        m_steps.updateDteColumn();
    }
    if (h.counterMode == 1 || h.counterMode == 2) {
        w.opz411.setChecked(h.counterMode == 1);
        w.opz412.setChecked(h.counterMode == 2);
    }
    // Flag bytes other than 0 and 1 leave the option as it is.
    if (h.breakAsOne <= 1) {
        w.opz42.setChecked(h.breakAsOne == 1);
    }
    if (h.endString <= 1) {
        w.opz43.setChecked(h.endString == 1);
    }
    if (h.minimize <= 1) {
        w.Check1.setValue(h.minimize);
    }
    w.max1.setText(QString::number(h.max1));
    w.max2.setText(QString::number(h.max2));
    m_steps.recountBothTexts();
    w.boxtesto2.setSelStart(static_cast<int>(h.caret));
    w.boxtesto2.setFocus();
    cancel();
}

} // namespace trelvane
