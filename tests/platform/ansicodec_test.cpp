#include "platform/ansicodec.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <random>

using namespace trelvane;

namespace {

TEST(AnsiCodec, Windows1252MapsTheHighRangeAsWindowsDoes) {
    const AnsiCodec codec = AnsiCodec::forCodePage(1252);
    const QByteArray bytes("\x80\x81\x9f\xe8\xe0", 5);
    const QString text = codec.decode(bytes);
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0].unicode(), 0x20AC) << "0x80 is the euro sign, not U+0080";
    EXPECT_EQ(text[1].unicode(), 0x0081);
    EXPECT_EQ(text[2].unicode(), 0x0178);
    EXPECT_EQ(text[3], QChar(u'è'));
    EXPECT_EQ(codec.encode(text), bytes) << "every byte comes back as it was";
}

TEST(AnsiCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const AnsiCodec codec = AnsiCodec::forCodePage(1252);
    EXPECT_EQ(codec.encode(QString::fromUtf8("a\xe2\x82\xac\xce\xa9z")), QByteArray("a\x80?z"));
    EXPECT_EQ(codec.encode(QString::fromUtf8("\xf0\x9f\x98\x80")), QByteArray("?"))
        << "a character outside the BMP is one question mark";
}

TEST(AnsiCodec, MultiByteCodePageReadsPairsAsOneCharacter) {
    const AnsiCodec codec = AnsiCodec::forCodePage(932);
    ASSERT_EQ(codec.name(), QByteArray("Shift_JIS")) << "Shift-JIS converter available";
    const QByteArray bytes("\x82\xa0"
                           "a\r\n",
                           5); // HIRAGANA A, a, CR LF
    const QString text = codec.decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("\xe3\x81\x82"
                                      "a\r\n"));
    EXPECT_EQ(codec.encode(text), bytes);
    EXPECT_EQ(codec.encode(QString::fromUtf8("\xc3\xa8")), QByteArray("?"));
}

const int kCodePages[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256,
                          1257, 1258, 874,  932,  936,  949,  950};

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}

TEST(AnsiCodec, EveryByteAloneReadsAsOneCharacterAndComesBack) {
    for (const int cp : kCodePages) {
        const AnsiCodec codec = AnsiCodec::forCodePage(cp);
        ASSERT_NE(cp != 1252 && codec.name() == "windows-1252", true)
            << cp << " converter available";
        for (int b = 0; b < 256; ++b) {
            const QByteArray bytes(1, static_cast<char>(b));
            const QString text = codec.decode(bytes);
            ASSERT_EQ(text.size(), 1) << cp << " byte " << b;
            if (b < 0x80) {
                EXPECT_EQ(text[0].unicode(), b) << cp << " ASCII reads as itself";
            }
            EXPECT_EQ(codec.encode(text), bytes) << cp << " byte " << b;
        }
    }
}

TEST(AnsiCodec, RandomBytesComeBackUnchanged) {
    std::mt19937 random(20261230);
    for (const int cp : kCodePages) {
        const AnsiCodec codec = AnsiCodec::forCodePage(cp);
        for (int round = 0; round < 40; ++round) {
            // Half the rounds mostly high bytes, where lead bytes and undefined bytes lie.
            std::uniform_int_distribution<int> byte(round % 2 ? 0x80 : 0x00, 0xFF);
            QByteArray bytes;
            for (int i = 0; i < 400; ++i) {
                bytes += static_cast<char>(byte(random));
            }
            const QByteArray back = codec.encode(codec.decode(bytes));
            ASSERT_EQ(back, bytes) << cp << ": " << hex(bytes).toStdString();
        }
    }
}

TEST(AnsiCodec, BytesTheCodePageLacksReadAsTheirOwnCharacters) {
    struct Case {
        int codePage;
        QByteArray bytes;
        QString text;
    };
    const QChar b82 = AnsiCodec::byteCharacter(0x82);
    const Case cases[] = {
        // A lead byte at the very end, and one before a byte that cannot follow it.
        {932, QByteArray("abc\x82"), QStringLiteral("abc") + b82},
        {932, QByteArray("\x82\r\n"), b82 + QStringLiteral("\r\n")},
        {936, QByteArray("\x81"), QString(AnsiCodec::byteCharacter(0x81))},
        {949, QByteArray("x\xb0"), QStringLiteral("x") + AnsiCodec::byteCharacter(0xB0)},
        {950, QByteArray("\xa4"), QString(AnsiCodec::byteCharacter(0xA4))},
        // Bytes the single-byte code pages leave undefined.
        {1253, QByteArray("a\xd2\xff"),
         QStringLiteral("a") + AnsiCodec::byteCharacter(0xD2) + AnsiCodec::byteCharacter(0xFF)},
        {1255, QByteArray("\xd9"), QString(AnsiCodec::byteCharacter(0xD9))},
        {1257, QByteArray("\xa1"), QString(AnsiCodec::byteCharacter(0xA1))},
        // Bytes 0x00-0x7F are ASCII also where the converter swaps control codes.
        {932, QByteArray("\x1a\x1c\x7f\\~"), QStringLiteral("\x1a\x1c\x7f\\~")},
        // A character with two byte pairs reads as itself from the pair it is written with; the
        // other pair reads as its bytes.
        {932, QByteArray("\x87\x54"), QString(QChar(0x2160))},
        {932, QByteArray("\xfa\x4a"), AnsiCodec::byteCharacter(0xFA) + QStringLiteral("J")},
    };
    for (const Case& c : cases) {
        const AnsiCodec codec = AnsiCodec::forCodePage(c.codePage);
        EXPECT_EQ(codec.decode(c.bytes), c.text)
            << c.codePage << ": " << hex(c.bytes).toStdString();
        EXPECT_EQ(codec.encode(c.text), c.bytes)
            << c.codePage << ": " << hex(c.bytes).toStdString();
    }
}

TEST(AnsiCodec, TypedCharactersTheCodePageCannotHoldAreQuestionMarks) {
    struct Case {
        int codePage;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {932, QStringLiteral("a\u00e8b"), QByteArray("a?b")},
        {1253, QStringLiteral("\u05d0\u03a9"), QByteArray("?\xd9")},
        {936, QString::fromUtf8("\xf0\x9f\x98\x80!"), QByteArray("?!")},
        // The character of a byte is that byte in every code page, also where the byte is a
        // character of its own: bytes read under another code page come back as they were.
        {1252, QString(AnsiCodec::byteCharacter(0xE8)), QByteArray("\xe8")},
        {1253, QString(AnsiCodec::byteCharacter(0xC1)), QByteArray("\xc1")},
        // A private-use character is a character like any other: not a byte.
        {1252, QString(QChar(0xF8E8)), QByteArray("?")},
        // A lone half of a surrogate pair.
        {1251, QString(QChar(0xD800)) + QStringLiteral("z"), QByteArray("?z")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiCodec::forCodePage(c.codePage).encode(c.text), c.bytes) << c.codePage;
    }
}

TEST(AnsiCodec, UnknownCodePageFallsBackTo1252) {
    EXPECT_EQ(AnsiCodec::forCodePage(12345).name(), QByteArray("windows-1252"));
}

} // namespace
