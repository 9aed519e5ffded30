// The crossing between Qt's strings and the program's Windows-1252, and the composing of typed
// text (gui/eingabe.h) held against Qt's full Unicode composition (NFC): the program's rule
// knows only the compositions that matter for Windows-1252, and must agree with NFC wherever
// NFC gives a text that Windows-1252 has.

#include "backends/qt/text.h"
#include "gui/eingabe.h"

#include <QtTest>

#include <string>

namespace {

/// What Qt's full composition gives, in Windows-1252.
std::string MitQt(const QString& text)
{
    return AusQString(text.normalized(QString::NormalizationForm_C));
}

/// The characters of Windows-1252, as Qt has them.
QList<QChar> Zeichensatz()
{
    QList<QChar> zeichen;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            zeichen << ZuQString(std::string(1, char(b))).at(0);
    return zeichen;
}

} // namespace

class QtTextTest : public QObject {
    Q_OBJECT

private slots:
    // Every text the program has shows as itself and comes back unchanged.
    void everyByteThereAndBack()
    {
        std::string alle;
        for (int b = 1; b < 256; ++b)
            if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                alle += char(b);
        QCOMPARE(ZuQString(alle).size(), qsizetype(alle.size()));
        QCOMPARE(AusQString(ZuQString(alle)), alle);
        QCOMPARE(ZuQString("\x80\x81\x9F"), QStringLiteral(u"\u20AC?\u0178"));
        QCOMPARE(AusQString(QStringLiteral(u"\U0001F333\u0142")), std::string("??"));
    }

    // A letter of Windows-1252 typed as its letter and its mark is taken as the letter.
    void everyComposedLetterFromItsParts()
    {
        for (const QChar z : Zeichensatz()) {
            const QString zerlegt = QString(z).normalized(QString::NormalizationForm_D);
            QCOMPARE(feld::Antwort(Utf16Ansicht(zerlegt)), AusQString(QString(z)));
        }
    }

    // Where NFC's result has a code for every character, the rule gives exactly that; where it
    // has none for some character, the rule's answer has a "?" too (perhaps one more, as for
    // a letter with two marks that Windows-1252 has no letter for). Checked for every character
    // of the first plane alone, and for every character of Windows-1252 followed by one mark
    // of the block of combining marks or by two of the marks that compose with a letter.
    void agreesWithQtsComposition()
    {
        int verglichen = 0;
        QStringList abweichend;
        const auto vergleiche = [&](const QString& text) {
            ++verglichen;
            const std::string erwartet = MitQt(text);
            const std::string antwort = feld::Antwort(Utf16Ansicht(text));
            const bool passt = erwartet.find('?') == std::string::npos
                                   ? antwort == erwartet
                                   : antwort.find('?') != std::string::npos;
            if (!passt) {
                QStringList codes;
                for (const QChar z : text)
                    codes << QString::number(z.unicode(), 16);
                abweichend << codes.join(u' ') + ": " + QString::fromLatin1(antwort) +
                                  " instead of " + QString::fromLatin1(erwartet);
            }
        };
        for (char16_t z = 1; z != 0; ++z)
            if (z < 0xD800 || z > 0xDFFF)
                vergleiche(QString(QChar(z)));

        QList<char16_t> marken;
        for (char16_t m = 0x0300; m <= 0x036F; ++m)
            marken << m;
        const QList<char16_t> komponierend = {
            0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x0309,
            0x030A, 0x030B, 0x030C, 0x030F, 0x0311, 0x031B, 0x0323, 0x0324, 0x0325,
            0x0326, 0x0327, 0x0328, 0x032D, 0x032E, 0x0330, 0x0331, 0x0338, 0x0342};
        for (const QChar z : Zeichensatz()) {
            for (const char16_t m : marken)
                vergleiche(QString(z) + QChar(m));
            for (const char16_t m1 : komponierend)
                for (const char16_t m2 : komponierend)
                    vergleiche(QString(z) + QChar(m1) + QChar(m2));
        }
        QVERIFY2(abweichend.isEmpty(),
                 qPrintable(QString::number(abweichend.size()) + " differ, among them: " +
                            abweichend.mid(0, 20).join(QStringLiteral("; "))));
        QVERIFY(verglichen > 200000);
    }
};

QTEST_MAIN(QtTextTest)
#include "text_test.moc"
