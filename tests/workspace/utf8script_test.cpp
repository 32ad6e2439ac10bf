// A translator's UTF-8 files on a UTF-8 desktop: a script with accented letters, curly quotes,
// an ellipsis and a character outside the BMP, and a table mapping game bytes to such
// characters. The counts are the game's, and every byte of every file comes back.

#include "fixture.h"
#include "model/characters.h"
#include "states/slotfile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trelvane;
using namespace trelvane::test;

namespace {

constexpr int kUtf8 = 65001;

// U+1D11E, outside the BMP: two UTF-16 code units, one character, one game byte.
const QString kClef = QString::fromUtf8("\xF0\x9D\x84\x9E");

class Utf8Script : public ::testing::Test {
protected:
    void SetUp() override {
        platform.useCodePage(kUtf8);
        writeTestLanguageFile(platform);
        form.load();
        platform.boxes.clear();
        form.opz42.setChecked(false);
    }
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        writeBytes(path, bytes);
        return path;
    }
    void loadTable() {
        const QByteArray table =
            QString(QStringLiteral("80=\u00E0\r\n81=\u00E8\r\n82=\u2026\r\n"
                                   "83=\u201C\r\n84=\u201D\r\n85=") +
                    kClef + QStringLiteral("\r\n86=th\r\n87=\u00E0\u00E9\r\n88=a") + kClef +
                    QStringLiteral("\r\n*0D\r\n"))
                .toUtf8();
        platform.openAnswers.push_back(TestPlatform::chosen(file("game.tbl", table)));
        form.opz31.userClick();
    }
    void open1(const QByteArray& bytes) {
        platform.openAnswers.push_back(TestPlatform::chosen(file("script.txt", bytes)));
        form.filemenu1.userClick();
    }
    TestPlatform platform;
    Form1 form{platform};
    QTemporaryDir dir;
};

TEST_F(Utf8Script, TableEntriesAreCharactersAndTheCountIsTheGames) {
    loadTable();
    EXPECT_EQ(form.onlythischars, QStringLiteral("\u00E0\u00E8\u2026\u201C\u201D") + kClef)
        << "a one-character entry is an allowed character, also outside the BMP";
    EXPECT_EQ(form.listadte, QStringLiteral("th|\u00E0\u00E9|a") + kClef + u'|');
    EXPECT_EQ(form.quantedte, 3);
    EXPECT_TRUE(form.returnok);

    // 15 characters, a line break and "the end": 24 on screen, 25 code units.
    const QString script = QStringLiteral("Pap\u00E0 \u00E8 \u201Cqui\u201D\u2026 ") + kClef +
                           QStringLiteral("\r\nthe end");
    open1(script.toUtf8());
    ASSERT_EQ(form.boxtesto1.text(), script);
    EXPECT_EQ(form.num1.text(), QStringLiteral("24"));
    form.opz42.userClick(); // a line break counts as one, as in the game
    EXPECT_EQ(form.num1.text(), QStringLiteral("23"));
    form.opz33.userClick(); // DTE handling: "th" is one byte
    EXPECT_EQ(form.num1.text(), QStringLiteral("22"));
    form.max1.setText(QStringLiteral("22"));
    EXPECT_EQ(form.rem1.text(), QStringLiteral("0"));
}

TEST_F(Utf8Script, TypedTableCharactersPassAndTakeOnePlaceEach) {
    loadTable();
    form.max2.setText(QStringLiteral("3"));
    form.boxtesto2.setFocus();
    form.boxtesto2.userKeyPress(0x00E8); // è: in the table
    form.boxtesto2.userKeyPress(0x00E9); // é: not in the table
    // A character outside the BMP comes from the view as its two halves.
    form.boxtesto2.userKeyPress(kClef.at(0).unicode());
    form.boxtesto2.userKeyPress(kClef.at(1).unicode());
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("\u00E8") + kClef);
    EXPECT_EQ(form.num2.text(), QStringLiteral("2"));
    EXPECT_EQ(form.rem2.text(), QStringLiteral("1"));
    // The last place takes the clef whole; then nothing more goes in.
    form.boxtesto2.userKeyPress(kClef.at(0).unicode());
    form.boxtesto2.userKeyPress(kClef.at(1).unicode());
    form.boxtesto2.userKeyPress(0x00E0);
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("\u00E8") + kClef + kClef);
    EXPECT_EQ(form.rem2.text(), QStringLiteral("0"));
    // Backspace takes the whole character.
    form.boxtesto2.userKeyPress(KeyCode::Backspace);
    EXPECT_EQ(form.boxtesto2.text(), QStringLiteral("\u00E8") + kClef);
}

TEST_F(Utf8Script, PaneAndStateSavesKeepEveryByte) {
    // A byte-order mark, private-use and outside-BMP characters, and bytes of no character: a
    // Windows-1252 word, a cut sequence and a binary tail with NULs.
    QByteArray bytes = QByteArray("\xEF\xBB\xBF"
                                  "Pap\xC3\xA0 \xE2\x80\xA6\xEF\xA2\x80") +
                       kClef.toUtf8() + QByteArray("\r\nPap\xE0 \xE2\x82");
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    open1(bytes);
    EXPECT_EQ(form.num1.text(), QString::number(characterCount(form.boxtesto1.text())));
    const QString copy = dir.filePath(QStringLiteral("copy.txt"));
    platform.saveAnswers.push_back(TestPlatform::chosen(copy));
    form.filemenu4.userClick();
    EXPECT_EQ(readBytes(copy), bytes);

    loadTable();
    form.boxtesto2.setText(QStringLiteral("\u201CT\u00E8\u201D ") + kClef);
    form.Text2.setText(QStringLiteral("nota \u00E0"));
    form.filesstate_Click();
    const QString slot = platform.pathInProgramFolder(QStringLiteral("slot1.tsf"));
    const QByteArray saved = readBytes(slot);
    const SlotFile::Header h = SlotFile::parseHeader(saved.mid(SlotFile::MagicSize));
    EXPECT_EQ(h.text1Length, quint32(bytes.size())) << "lengths are byte counts";
    EXPECT_EQ(h.text2Length, quint32(form.boxtesto2.text().toUtf8().size()));
    EXPECT_EQ(saved.mid(SlotFile::HeaderEnd, bytes.size()), bytes);

    const QString text1 = form.boxtesto1.text();
    const QString text2 = form.boxtesto2.text();
    const QString table = form.tblfilecontent;
    form.filelstate_Click();
    EXPECT_EQ(form.boxtesto1.text(), text1);
    EXPECT_EQ(form.boxtesto2.text(), text2);
    EXPECT_EQ(form.tblfilecontent, table);
    EXPECT_EQ(form.Text2.text(), QStringLiteral("nota \u00E0"));
    form.filesstate_Click();
    EXPECT_EQ(readBytes(slot), saved) << "saved again, byte for byte";
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Utf8Script, ASlotFileWrittenUnderWindows1252LoadsWithEveryByte) {
    SlotFile::Content c;
    c.text1 = QByteArray("Pap\xE0 \x93qui\x94\x85\r\n");
    c.text2 = QByteArray("caf\xE8");
    c.name1 = QByteArray("scr\xEDpt.txt");
    c.note1 = QByteArray("\xE0 rifare");
    c.counterMode = 1;
    const QByteArray old = SlotFile::compose(c);
    const QString slot = platform.pathInProgramFolder(QStringLiteral("slot1.tsf"));
    writeBytes(slot, old);
    form.filelstate_Click();
    EXPECT_EQ(form.boxtesto1.text(), QStringLiteral("Pap") + AnsiCodec::byteCharacter(0xE0) + u' ' +
                                         AnsiCodec::byteCharacter(0x93) + QStringLiteral("qui") +
                                         AnsiCodec::byteCharacter(0x94) +
                                         AnsiCodec::byteCharacter(0x85) + QStringLiteral("\r\n"));
    EXPECT_EQ(form.num1.text(), QStringLiteral("13")) << "one character a byte, as before";
    form.filesstate_Click();
    EXPECT_EQ(readBytes(slot), old);
}

TEST_F(Utf8Script, ABinaryFileOpensCountsAndSavesBack) {
    QByteArray bytes;
    quint32 x = 12345;
    for (int i = 0; i < 200000; ++i) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 24);
    }
    open1(bytes);
    EXPECT_EQ(form.num1.text(), QString::number(characterCount(form.boxtesto1.text())));
    const QString copy = dir.filePath(QStringLiteral("copy.bin"));
    platform.saveAnswers.push_back(TestPlatform::chosen(copy));
    form.filemenu4.userClick();
    EXPECT_EQ(readBytes(copy), bytes);
}

} // namespace
