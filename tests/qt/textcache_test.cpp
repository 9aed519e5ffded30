// The paint box's text cache with Qt: every answer is the text as Qt draws it and its width, in
// the font of the moment, and a change of font forgets every text. The cache's own rules, what
// it keeps and forgets and how it finds a text again, are tested without a toolkit in
// tests/gui/textcache_test.cpp.

#include "backends/qt/textcache_p.h"

#include "backends/qt/fenster.h"
#include "ui/baumformular.h"

#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

QFont Schrift(int pixel = Fensterschrift.Height, bool fett = false)
{
    QFont schrift = QtSchrift(Fensterschrift);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

/// Distinct texts whose widths differ from their neighbours' in most fonts.
std::vector<std::string> Texte(int anzahl, int ab = 0)
{
    std::vector<std::string> texte;
    for (int i = ab; i < ab + anzahl; ++i)
        texte.push_back(std::string(1 + i % 5, "Wil1m"[i % 5]) + std::to_string(i));
    return texte;
}

/// One drawing: each text asked for its width and then drawn, as the tree drawing does.
void Zeichnung(TQtTextCache& cache, const std::vector<std::string>& texte)
{
    cache.NeueZeichnung();
    for (const std::string& t : texte) {
        cache.Gemessen(t);
        cache.Gemessen(t);
    }
}

/// The cache's answer for `text` (ASCII) against the text itself and Qt's measurement of it in
/// `schrift`.
bool Richtig(TQtTextCache& cache, const std::string& text, const QFont& schrift)
{
    const TQtText& gemessen = cache.Gemessen(text);
    const QString erwartet = QString::fromLatin1(text.data(), qsizetype(text.size()));
    return gemessen.text == erwartet &&
           gemessen.breite == QFontMetrics(schrift).horizontalAdvance(erwartet);
}

} // namespace

class QtTextCacheTest : public QObject {
    Q_OBJECT

private slots:
    void convertsAndMeasures_data();
    void convertsAndMeasures();
    void fontChangeForgetsEverything();
};

// Windows-1252 bytes become their characters, the euro sign too (where Latin-1 has a control
// code), and the width is Qt's for that text in the cache's font.
void QtTextCacheTest::convertsAndMeasures_data()
{
    QTest::addColumn<QFont>("schrift");
    QTest::addColumn<QByteArray>("win1252");
    QTest::addColumn<QString>("unicode");
    const struct {
        const char* name;
        QFont schrift;
    } schriften[] = {{"window font", Schrift()}, {"large bold", Schrift(24, true)}};
    for (const auto& s : schriften) {
        const auto zeile = [&](const char* fall) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(s.name, fall)));
        };
        *zeile("digits") << s.schrift << QByteArray("-2147483648") << QStringLiteral("-2147483648");
        *zeile("umlauts") << s.schrift << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF")
                          << QStringLiteral(u"ÄÖÜäöüß");
        *zeile("euro") << s.schrift << QByteArray("\x80 5") << QStringLiteral(u"€ 5");
        *zeile("address") << s.schrift << QByteArray("J\xFCrgen M\xFCller, wohnt in 50667 K\xF6ln")
                          << QStringLiteral(u"Jürgen Müller, wohnt in 50667 Köln");
        *zeile("empty") << s.schrift << QByteArray() << QString();
    }
}

void QtTextCacheTest::convertsAndMeasures()
{
    QFETCH(QFont, schrift);
    QFETCH(QByteArray, win1252);
    QFETCH(QString, unicode);
    TQtTextCache cache(schrift);
    const std::string text = win1252.toStdString();
    const int breite = QFontMetrics(schrift).horizontalAdvance(unicode);
    // Measured, kept, and found again in the next drawing.
    for (int zeichnung = 0; zeichnung < 2; ++zeichnung) {
        cache.NeueZeichnung();
        QCOMPARE(cache.Gemessen(text).text, unicode);
        QCOMPARE(cache.Gemessen(text).breite, breite);
    }
    QCOMPARE(cache.Statistik().gemessen, std::uint64_t(1));
}

// Texts measured in one font are worthless in another: a change forgets them all, and an equal
// font keeps them.
void QtTextCacheTest::fontChangeForgetsEverything()
{
    TQtTextCache cache(Schrift());
    const std::vector<std::string> texte = Texte(50);
    Zeichnung(cache, texte);
    cache.SetzeSchrift(Schrift());
    QCOMPARE(cache.Anzahl(), texte.size());

    const QFont gross = Schrift(21);
    cache.SetzeSchrift(gross);
    QCOMPARE(cache.Anzahl(), std::size_t(0));
    QCOMPARE(cache.Masse().height(), QFontMetrics(gross).height());
    // In the middle of a drawing, too: the rest of it is measured in the new font.
    cache.NeueZeichnung();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (i == texte.size() / 2)
            cache.SetzeSchrift(Schrift());
        QVERIFY(Richtig(cache, texte[i], i < texte.size() / 2 ? gross : Schrift()));
    }
}

QTEST_MAIN(QtTextCacheTest)
#include "textcache_test.moc"
