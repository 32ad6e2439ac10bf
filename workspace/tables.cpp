#include "common/fileservices.h"
#include "language/helpwindows.h"
#include "model/characters.h"
#include "workspace/form1.h"
#include "workspace/numberrules.h"

#include <algorithm>
#include <limits>

namespace trelvane {

namespace {

// The table text cut at every CR into at most 255 parts; the last part keeps the rest of the
// text, CRs included. An empty text has no part.
QStringList tablePartsOf(const QString& text) {
    constexpr int MaxParts = 255;
    QStringList parts;
    if (text.isEmpty()) {
        return parts;
    }
    qsizetype from = 0;
    while (parts.size() < MaxParts - 1) {
        const qsizetype cr = text.indexOf(QChar(u'\r'), from);
        if (cr < 0) {
            break;
        }
        parts.append(text.mid(from, cr - from));
        from = cr + 1;
    }
    parts.append(text.mid(from));
    return parts;
}

// Positions and lengths are in characters: a character outside the BMP is one, like any other.
// 1-based position of the first `marker` in `part`, 0 when absent.
qsizetype positionOf(QStringView part, char16_t marker) {
    const qsizetype at = part.indexOf(QChar(marker));
    return at < 0 ? 0 : characterCount(part.left(at)) + 1;
}

// The last `n` characters of `part`.
QString lastCharacters(QStringView part, qsizetype n) {
    qsizetype from = part.size();
    for (qsizetype i = 0; i < n && from > 0; ++i) {
        const bool pair =
            from >= 2 && part[from - 1].isLowSurrogate() && part[from - 2].isHighSurrogate();
        from -= pair ? 2 : 1;
    }
    return part.mid(from).toString();
}

// An entry whose first `marker` stands at `markerPos` (1-based) on a first line, followed by
// `tail` characters, or one place further on a later line that starts with its LF. Only the
// marker's position and the part's length count; the code characters are never read.
bool entryOf(const QString& part, char16_t marker, qsizetype markerPos, qsizetype tail) {
    const qsizetype pos = positionOf(part, marker);
    const qsizetype len = characterCount(part);
    return (pos == markerPos + 1 && len == markerPos + 1 + tail) ||
           (pos == markerPos && len == markerPos + tail);
}

} // namespace

void Form1::ParseTblContent(const QString& name) {
    returnok = false;
    onlythischars.clear();
    for (const QString& part : tablePartsOf(tblfilecontent)) {
        if (entryOf(part, u'=', 3, 1)) {
            onlythischars += lastCharacters(part, 1);
        } else if (entryOf(part, u'*', 1, 2)) {
            returnok = true;
        } else if (entryOf(part, u'/', 1, 2)) {
            opz43.setEnabled(true);
        } else if (entryOf(part, u'=', 3, 2)) {
            // The count is 16 bits: pairs past its largest value are ignored.
            if (quantedte < std::numeric_limits<qint16>::max()) {
                ++quantedte;
                listadte += lastCharacters(part, 2) + QLatin1Char('|');
                opz33.setEnabled(true);
            }
        }
    }
    if (!name.isEmpty()) {
        const QString before = InterfaceText(QStringLiteral("WIN_STATBAR_TBLOK_P1"));
        const QString after = InterfaceText(QStringLiteral("WIN_STATBAR_TBLOK_P2"));
        Text1.setText(before + name + after);
    }
}

void Form1::opz31_Click() {
    const QString section = QStringLiteral("Last Folders");
    const QString key = QStringLiteral("tblload-last");
    // The text files' open dialog with a filter and a title of its own, in the dialog record's
    // order: the filter's text, then the title.
    FileDialogOptions options = FileDialogOptions::forOpening(getSetting(section, key));
    options.filters = {
        {InterfaceText(QStringLiteral("DIAL_OPEN_TBL_FILTER0")), QStringLiteral("*.TBL")}};
    options.title = InterfaceText(QStringLiteral("DIAL_OPEN_TBL_WINTIT"));
    const FileDialogResult chosen = m_platform.fileDialogs().openFile(options);
    if (!chosen.ok) {
        return;
    }
    tblfilecontent = LeggiFile(chosen.path);
    QString name = chosen.fileTitle;
    name.remove(QChar(u'\0'));
    saveSetting(section, key, FileServices::folderOfPath(chosen.path));
    opz31.setChecked(true);
    opz32.setEnabled(true);
    opz34.setEnabled(true);
    ParseTblContent(name);
}

void Form1::opz32_Click() {
    unloadTable();
    RecountBothTexts();
}

// Forgets the table and its pairs, switches DTE handling off and shows the default message.
void Form1::unloadTable() {
    opz31.setChecked(false);
    opz32.setEnabled(false);
    opz34.setEnabled(false);
    dtelist.clear();
    listadte.clear();
    quantedte = 0;
    dteusatetxt1 = 0;
    dteusatetxt2 = 0;
    opz43.setEnabled(false);
    Text1.setText(InterfaceText(QStringLiteral("WIN_STATBAR_DEFMSG")));
    if (opz33.checked()) {
        opz33.setEnabled(false);
        opz33.setChecked(false);
        HideDteColumn();
    } else if (opz33.enabled()) {
        opz33.setEnabled(false);
    }
}

void Form1::opz33_Click() {
    opz33.setChecked(!opz33.checked());
    UpdateDteColumn();
}

void Form1::UpdateDteColumn() {
    if (opz18.checked() || opz17.checked()) {
        opz33.setChecked(false);
        const QString first = InterfaceText(QStringLiteral("ERR_DTEBAR_RES1"));
        const QString second = InterfaceText(QStringLiteral("ERR_DTEBAR_RES2"));
        msgBox(first + QChar(u'\r') + second, MsgBox::Information | MsgBox::OkOnly);
        return;
    }
    if (opz33.checked()) {
        ShowDteColumn();
        Label8.setCaption(InterfaceText(QStringLiteral("WIN_DTE_LIST")));
        Label14.setCaption(InterfaceText(QStringLiteral("WIN_DTE_TXTN")));
        // At most `quantedte` parts; the last one keeps the rest of the text.
        const qsizetype count = std::max<qsizetype>(quantedte, 0);
        qsizetype from = 0;
        for (qsizetype i = 0; i < count && from <= listadte.size(); ++i) {
            QString part;
            if (i == count - 1) {
                part = listadte.mid(from);
                from = listadte.size() + 1;
            } else {
                const qsizetype bar = listadte.indexOf(QLatin1Char('|'), from);
                if (bar < 0) {
                    part = listadte.mid(from);
                    from = listadte.size() + 1;
                } else {
                    part = listadte.mid(from, bar - from);
                    from = bar + 1;
                }
            }
            if (part.endsWith(QLatin1Char('|'))) {
                part.remove(QLatin1Char('|'));
            }
            dtelist.addItem(part, static_cast<int>(i));
        }
    } else if (dtelist.visible()) {
        dteusatetxt1 = 0;
        dteusatetxt2 = 0;
        dtelist.clear();
        HideDteColumn();
    } else {
        return;
    }
    RecountBothTexts();
}

void Form1::opz34_Click() {
    helpWindows().ReadmeWin->Text1.setText(tblfilecontent);
    helpWindows().ReadmeWin->Frame1.setCaption(QString());
    helpWindows().ReadmeWin->show();
}

void Form1::insertDtePair(int pane) {
    TextBox& box = pane == 1 ? boxtesto1 : boxtesto2;
    const TextBox& remaining = pane == 1 ? rem1 : rem2;
    const TextBox& maximum = pane == 1 ? max1 : max2;
    const qint32 start = pane == 1 ? boxtesto1selstart : boxtesto2selstart;
    qint32& length = pane == 1 ? boxtesto1sellength : boxtesto2sellength;
    const bool separated = opz412.checked();
    const QString pair =
        separated ? QLatin1Char('{') + dtelist.text() + QLatin1Char('}') : dtelist.text();
    // The headroom goes straight to the pane's MaxLength, within what a text box takes (text 1's
    // own 65500 cap is for its maximum, not for this room).
    const auto setPaneMaxLength = [&](qint64 value) {
        box.setMaxLength(std::clamp<qint64>(value, 0, 65535));
    };

    if (Text4.text() == QLatin1String("INS")) {
        box.setSelLength(1);
        if (box.selText() == QStringLiteral("\r")) {
            box.setSelLength(0);
            return;
        }
        if (length != 0) {
            box.setSelStart(start);
            box.setSelLength(length);
        }
        box.setSelText(QString());
        length = 0;
    }
    const QString unlimited = InterfaceText(pane == 1 ? QStringLiteral("WIN_TEXT1_RESCHR_TEXT")
                                                      : QStringLiteral("WIN_TEXT2_RESCHR_TEXT"));
    if (length != 0) {
        box.setSelStart(start);
        box.setSelLength(length);
        box.setSelText(pair);
        return;
    }
    if (remaining.text() == QLatin1String("0") && remaining.text() != unlimited) {
        return;
    }
    if (box.maxLength() != 0) {
        const bool oneLeft = remaining.text() == QLatin1String("1");
        const int headroom = separated ? (oneLeft ? 4 : 3) : (oneLeft ? 2 : 1);
        // The maximum's integer part under the locale's number rules (the maximum box keeps a
        // number such as "12.7" or "1e3" as it was given), and the pairs as the count after the
        // overwrite step's deletion left them.
        double number = 0;
        const qint64 max = readsAsNumber(maximum.text(), &number) ? integerPartWithin(number) : 0;
        const qint16 pairsUsed = pane == 1 ? dteusatetxt1 : dteusatetxt2;
        setPaneMaxLength(max + pairsUsed + headroom);
    }
    box.setSelStart(start);
    box.setSelText(pair);
    if (box.maxLength() != 0) {
        // Never down to 0, which would lift the limit altogether.
        const qint64 lowered = box.maxLength() - (separated ? 3 : 1);
        if (lowered > 0) {
            setPaneMaxLength(lowered);
        }
    }
}

void Form1::dteok1_Click() {
    insertDtePair(1);
}
void Form1::dteok2_Click() {
    insertDtePair(2);
}
void Form1::dtelist_DblClick() {
    insertDtePair(2);
}

} // namespace trelvane
