// The crossing between Qt's Unicode and the program's Windows-1252: text from the toolkit is
// composed first (Unicode NFC), so that a letter with a combining mark after it gets the code
// of its composed form, and what has no code in Windows-1252 still becomes "?".

#include "platform/qt/qttext.h"

#include <QtTest>

class TestQtText : public QObject {
    Q_OBJECT

private slots:
    void ausQString_data();
    void ausQString();
    void zuQStringUndZurueck();
};

void TestQtText::ausQString_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QByteArray>("win1252");

    QTest::newRow("composed umlauts stay") << QStringLiteral(u"Grüße")
                                           << QByteArray("Gr\xFC\xDF"
                                                         "e");
    QTest::newRow("a with combining diaeresis") << QStringLiteral(u"a\u0308") << QByteArray("\xE4");
    QTest::newRow("capital U with combining diaeresis") << QStringLiteral(u"U\u0308ber")
                                                        << QByteArray("\xDC"
                                                                      "ber");
    QTest::newRow("e with combining acute")
        << QStringLiteral(u"Cafe\u0301") << QByteArray("Caf\xE9");
    QTest::newRow("angstrom sign, composed to A with ring")
        << QStringLiteral(u"\u212B") << QByteArray("\xC5");
    QTest::newRow("q with diaeresis has no composed form")
        << QStringLiteral(u"q\u0308") << QByteArray("q?");
    QTest::newRow("a mark left over after composing")
        << QStringLiteral(u"a\u0308\u0301") << QByteArray("\xE4?");
    QTest::newRow("composed form outside Windows-1252")
        << QStringLiteral(u"c\u030C") << QByteArray("?");
    QTest::newRow("mark alone") << QStringLiteral(u"\u0308") << QByteArray("?");
    QTest::newRow("ligature is not decomposed") << QStringLiteral(u"\uFB01") << QByteArray("?");
    QTest::newRow("Hangul jamo, one syllable")
        << QStringLiteral(u"\u1100\u1161") << QByteArray("?");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestQtText::ausQString()
{
    QFETCH(QString, unicode);
    QFETCH(QByteArray, win1252);
    QCOMPARE(QByteArray::fromStdString(AusQString(unicode)), win1252);
}

// Every text the program has shows as itself and comes back unchanged: no character of
// Windows-1252 is changed by the composing.
void TestQtText::zuQStringUndZurueck()
{
    std::string alle;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            alle += char(b);
    QCOMPARE(AusQString(ZuQString(alle)), alle);
}

QTEST_MAIN(TestQtText)
#include "qttext_test.moc"
