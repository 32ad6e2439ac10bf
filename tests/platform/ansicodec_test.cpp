#include "platform/ansicodec.h"

#include <QLocale>
#include <gtest/gtest.h>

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
    ASSERT_EQ(codec.codePage(), 932) << "Shift-JIS converter available";
    const QByteArray bytes("\x82\xa0"
                           "a\r\n",
                           5); // HIRAGANA A, a, CR LF
    const QString text = codec.decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("\xe3\x81\x82"
                                      "a\r\n"));
    EXPECT_EQ(codec.encode(text), bytes);
    EXPECT_EQ(codec.encode(QString::fromUtf8("\xc3\xa8")), QByteArray("?"));
}

TEST(AnsiCodec, CodePageFollowsTheLocaleLikeWindows) {
    struct Case {
        const char* locale;
        int codePage;
    };
    const Case cases[] = {{"it_IT", 1252}, {"en_US", 1252}, {"pl_PL", 1250}, {"ru_RU", 1251},
                          {"el_GR", 1253}, {"tr_TR", 1254}, {"ja_JP", 932},  {"zh_CN", 936},
                          {"zh_TW", 950},  {"ko_KR", 949},  {"C", 1252}};
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiCodec::codePageForLocale(QLocale(QLatin1String(c.locale))), c.codePage)
            << c.locale;
    }
}

TEST(AnsiCodec, UnknownCodePageFallsBackTo1252) {
    EXPECT_EQ(AnsiCodec::forCodePage(12345).codePage(), 1252);
}

} // namespace
