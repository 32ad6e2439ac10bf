#include "locales.h"
#include "platform/ansicodec.h"
#include "platform/systemnames.h"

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

namespace {

QByteArray everyByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// Every byte alone, every byte at once and random strings come back unchanged, and every byte
// alone reads as one character.
void expectEveryByteSurvives(const AnsiCodec& codec) {
    SCOPED_TRACE(codec.name().toStdString());
    for (int b = 0; b < 256; ++b) {
        const QByteArray bytes(1, static_cast<char>(b));
        const QString text = codec.decode(bytes);
        ASSERT_EQ(text.size(), 1) << "byte " << b;
        ASSERT_EQ(codec.encode(text), bytes) << "byte " << b;
    }
    EXPECT_EQ(codec.encode(codec.decode(everyByte())), everyByte());
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        std::uniform_int_distribution<int> byte(round % 3 ? 0x80 : 0x00, 0xFF);
        QByteArray bytes;
        for (int i = 0; i < 300; ++i) {
            bytes += static_cast<char>(byte(random));
        }
        ASSERT_EQ(codec.encode(codec.decode(bytes)), bytes) << hex(bytes).toStdString();
    }
}

TEST(Utf8Codec, ValidFilesComeBackByteForByteWithEveryCharacterWhole) {
    const AnsiCodec codec = AnsiCodec::utf8();
    // A byte-order mark, accented letters, curly quotes, an ellipsis, a private-use character
    // (the old escape range), the last BMP character and one outside the BMP.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF"
                                        "Pap\xC3\xA0 \xE2\x80\x9Cs\xC3\xAC\xE2\x80\x9D\xE2\x80\xA6"
                                        "\xEF\xA2\x80\xEF\xBF\xBF\xF0\x9D\x84\x9E\r\n");
    const QString text = codec.decode(bytes);
    EXPECT_EQ(text, QChar(0xFEFF) + QString::fromUtf8(bytes.mid(3)))
        << "the byte-order mark is kept as a character";
    EXPECT_EQ(text.count(QChar(0xF880)), 1);
    EXPECT_TRUE(AnsiCodec::isValidUtf8(bytes));
    EXPECT_EQ(codec.encode(text), bytes);
}

TEST(Utf8Codec, EachByteOfAnInvalidSequenceIsACharacterOfItsOwn) {
    const AnsiCodec codec = AnsiCodec::utf8();
    const auto b = [](unsigned char byte) { return QString(AnsiCodec::byteCharacter(byte)); };
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        // A Windows-1252 script: "Papà." and a euro sign.
        {QByteArray("Pap\xE0.\x80"), QStringLiteral("Pap") + b(0xE0) + u'.' + b(0x80)},
        // A sequence cut short, at the end and before ASCII.
        {QByteArray("\xE2\x80"), b(0xE2) + b(0x80)},
        {QByteArray("\xC3"
                    "a"),
         b(0xC3) + QStringLiteral("a")},
        // Overlong forms, an encoded surrogate (the escapes themselves) and beyond U+10FFFF.
        {QByteArray("\xC0\xAF"), b(0xC0) + b(0xAF)},
        {QByteArray("\xED\xB2\x80"), b(0xED) + b(0xB2) + b(0x80)},
        {QByteArray("\xF4\x90\x80\x80"), b(0xF4) + b(0x90) + b(0x80) + b(0x80)},
        // A stray continuation byte between two whole characters.
        {QByteArray("\xC3\xA8\xA8\xC3\xA8"), QStringLiteral("\u00E8") + b(0xA8) + u'\u00E8'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codec.decode(c.bytes), c.text) << hex(c.bytes).toStdString();
        EXPECT_EQ(codec.encode(c.text), c.bytes) << hex(c.bytes).toStdString();
        EXPECT_FALSE(AnsiCodec::isValidUtf8(c.bytes));
    }
    expectEveryByteSurvives(codec);
}

TEST(Utf8Codec, ALoneSurrogateThatStandsForNoByteIsWrittenAsAQuestionMark) {
    const AnsiCodec codec = AnsiCodec::utf8();
    EXPECT_EQ(codec.encode(QString(QChar(0xD800)) + u'z' + QChar(0xDC7F) + QChar(0xDD00)),
              QByteArray("?z??"));
    // The escapes mean their byte in every code page: bytes read under one come back under
    // another.
    const QString read = codec.decode(QByteArray("Pap\xE0"));
    EXPECT_EQ(AnsiCodec::forCodePage(1252).encode(read), QByteArray("Pap\xE0"));
    EXPECT_EQ(AnsiCodec::forCodePage(1252).decode("Pap\xE0"), QString::fromUtf8("Papà"));
}

TEST(CodePageChoice, TheLocalesCharacterSetNamesTheCodePage) {
    struct Case {
        const char* charset;
        const char* name;
    };
    const Case cases[] = {
        {"UTF-8", "UTF-8"},
        {"utf8", "UTF-8"},
        {"ANSI_X3.4-1968", "windows-1252"}, // the C/POSIX locale
        {"", "windows-1252"},
        {"no-such-set", "windows-1252"},
        {"ISO-8859-7", "ISO-8859-7"},
        {"CP1251", "CP1251"},
        {"SJIS", "SJIS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiCodec::forCharset(c.charset).name(), QByteArray(c.name)) << c.charset;
    }
}

// The code page is the locale's own set: compiled here into a private LOCPATH, so the test does
// not depend on the locales the machine has installed.
class LegacyLocales : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        locales = new test::PrivateLocales;
        ready = locales->add(QStringLiteral("el_GR"), QStringLiteral("ISO-8859-7"),
                             QStringLiteral("el_GR.ISO-8859-7")) &&
                locales->add(QStringLiteral("ja_JP"), QStringLiteral("SHIFT_JIS"),
                             QStringLiteral("ja_JP.SJIS")) &&
                locales->add(QStringLiteral("it_IT"), QStringLiteral("UTF-8"),
                             QStringLiteral("it_IT.UTF-8"));
    }
    static void TearDownTestSuite() {
        delete locales;
        locales = nullptr;
    }
    void SetUp() override {
        if (!ready) {
            GTEST_SKIP() << "localedef is missing or cannot build the test locales";
        }
    }
    static inline test::PrivateLocales* locales = nullptr;
    static inline bool ready = false;
};

TEST_F(LegacyLocales, EveryByteSurvivesUnderTheLocalesOwnSet) {
    struct Case {
        const char* locale;
        const char* charset;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"el_GR.ISO-8859-7", "ISO-8859-7", QByteArray("\xE1\xE2 \xD2"),
         QStringLiteral("\u03B1\u03B2 ") + AnsiCodec::byteCharacter(0xD2)},
        {"ja_JP.SJIS", "SHIFT_JIS", QByteArray("\x82\xA0\x82"),
         QStringLiteral("\u3042") + AnsiCodec::byteCharacter(0x82)},
        {"it_IT.UTF-8", "UTF-8", QByteArray("\xC3\xA8\xE8"),
         QStringLiteral("\u00E8") + AnsiCodec::byteCharacter(0xE8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const test::ScopedLocale running(*locales, c.locale);
        const QByteArray charset = localeCharset();
        EXPECT_EQ(charset, QByteArray(c.charset));
        const AnsiCodec codec = AnsiCodec::forCharset(charset);
        EXPECT_EQ(codec.decode(c.bytes), c.text);
        EXPECT_EQ(codec.encode(c.text), c.bytes);
        expectEveryByteSurvives(codec);
    }
}

TEST_F(LegacyLocales, TheCLocaleIsWindows1252AndAMissingLocaleIsKnownByItsName) {
    {
        const test::ScopedLocale running(*locales, "C");
        EXPECT_EQ(AnsiCodec::forCharset(localeCharset()).name(), QByteArray("windows-1252"));
    }
    {
        const test::ScopedLocale running(*locales, "fr_FR.UTF-8"); // not compiled here
        EXPECT_EQ(localeCharset(), QByteArray("UTF-8"));
    }
}

} // namespace
