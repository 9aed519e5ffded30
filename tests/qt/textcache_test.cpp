// The paint box's text cache: every answer is the text as Qt draws it and its width, in the
// font of the moment, however the drawings before asked; what it forgets and when; and that a
// drawing in the order of the last finds its texts without looking them up.

#include "backends/qt/textcache_p.h"

#include "backends/qt/fenster.h"
#include "ui/baumformular.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <random>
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

class TestTextCache : public QObject {
    Q_OBJECT

private slots:
    void convertsAndMeasures_data();
    void convertsAndMeasures();
    void rightAnswerWhateverTheOrder();
    void forgetsWhatPiledUp_data();
    void forgetsWhatPiledUp();
    void sameOrderNeedsNoLookup_data();
    void sameOrderNeedsNoLookup();
    void fontChangeForgetsEverything();
};

// Windows-1252 bytes become their characters, the euro sign too (where Latin-1 has a control
// code), and the width is Qt's for that text in the cache's font.
void TestTextCache::convertsAndMeasures_data()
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

void TestTextCache::convertsAndMeasures()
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

// Drawings of a tree that grows, shrinks, is replaced and comes back, in fixed-seed random
// mixes: whichever way each text is found, by the order, by lookup or measured anew after
// being forgotten, it is the right one. A slip in the order's bookkeeping would hand out a
// neighbour's text.
void TestTextCache::rightAnswerWhateverTheOrder()
{
    const QFont schrift = Schrift();
    TQtTextCache cache(schrift);
    const std::vector<std::string> alle = Texte(400);
    std::mt19937 zufall(4711);
    std::vector<std::string> baum(alle.begin(), alle.begin() + 50);
    for (int zeichnung = 0; zeichnung < 200; ++zeichnung) {
        switch (zufall() % 5) {
        case 0: // a node inserted
            baum.insert(baum.begin() + zufall() % (baum.size() + 1), alle[zufall() % 400]);
            break;
        case 1: // a node deleted
            if (!baum.empty())
                baum.erase(baum.begin() + zufall() % baum.size());
            break;
        case 2: // another tree, large or small
            baum.assign(alle.begin(), alle.begin() + zufall() % 400);
            std::shuffle(baum.begin(), baum.end(), zufall);
            break;
        default: // drawn again as it is
            break;
        }
        cache.NeueZeichnung();
        for (const std::string& t : baum) {
            QVERIFY2(Richtig(cache, t, schrift), t.c_str());
            QVERIFY2(Richtig(cache, t, schrift), t.c_str());
        }
    }
    const TQtTextCache::TStatistik& s = cache.Statistik();
    QVERIFY2(s.inReihe > 0 && s.nachgeschlagen > 0 && s.gemessen > 0, "a way left untried");
}

// A drawing's texts are kept for the next; older ones go once they outnumber twice the texts
// of the drawing just ended, plus 64, so the cache follows the tree on the screen.
void TestTextCache::forgetsWhatPiledUp_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("danach");
    QTest::addColumn<int>("behalten");
    // 300 texts, then 10 of them: 300 > 2 * 10 + 64, so only those 10 stay.
    QTest::newRow("few after many") << 300 << 10 << 10;
    // 100 texts, then 100 others: 200 <= 2 * 100 + 64, all stay.
    QTest::newRow("as many others") << 100 << 100 << 200;
    // 60, then 2 of them: 60 <= 2 * 2 + 64, a small tree never sweeps.
    QTest::newRow("small tree") << 60 << 2 << 60;
}

void TestTextCache::forgetsWhatPiledUp()
{
    QFETCH(int, vorher);
    QFETCH(int, danach);
    QFETCH(int, behalten);
    const QFont schrift = Schrift();
    TQtTextCache cache(schrift);
    Zeichnung(cache, Texte(vorher));
    // The second drawing asks for the first texts again when it has fewer, for others else.
    const std::vector<std::string> zweite = Texte(danach, danach < vorher ? 0 : vorher);
    Zeichnung(cache, zweite);
    cache.NeueZeichnung();
    QCOMPARE(cache.Anzahl(), std::size_t(behalten));
    // What stayed is found without measuring; what went is measured again, rightly.
    const std::uint64_t gemessen = cache.Statistik().gemessen;
    for (const std::string& t : zweite)
        QVERIFY(Richtig(cache, t, schrift));
    QCOMPARE(cache.Statistik().gemessen, gemessen);
    for (const std::string& t : Texte(vorher))
        QVERIFY(Richtig(cache, t, schrift));
}

// A command changes at most a node and draws the whole tree again: every text of the drawing
// before is then found where that drawing's order goes on, and a change costs at most one
// lookup or measurement.
void TestTextCache::sameOrderNeedsNoLookup_data()
{
    QTest::addColumn<int>("einfuegen");
    QTest::addColumn<int>("loeschen");
    QTest::addColumn<quint64>("nachgeschlagen");
    QTest::addColumn<quint64>("gemessen");
    QTest::newRow("unchanged") << -1 << -1 << quint64(0) << quint64(0);
    QTest::newRow("one inserted") << 500 << -1 << quint64(0) << quint64(1);
    QTest::newRow("one deleted") << -1 << 500 << quint64(1) << quint64(0);
    QTest::newRow("first deleted") << -1 << 0 << quint64(1) << quint64(0);
    QTest::newRow("inserted at the end") << 1000 << -1 << quint64(0) << quint64(1);
}

void TestTextCache::sameOrderNeedsNoLookup()
{
    QFETCH(int, einfuegen);
    QFETCH(int, loeschen);
    QFETCH(quint64, nachgeschlagen);
    QFETCH(quint64, gemessen);
    const QFont schrift = Schrift();
    TQtTextCache cache(schrift);
    std::vector<std::string> baum = Texte(1000);
    Zeichnung(cache, baum);
    if (einfuegen >= 0)
        baum.insert(baum.begin() + einfuegen, "neu");
    if (loeschen >= 0)
        baum.erase(baum.begin() + loeschen);
    const TQtTextCache::TStatistik vorher = cache.Statistik();
    cache.NeueZeichnung();
    for (const std::string& t : baum)
        QVERIFY(Richtig(cache, t, schrift));
    const TQtTextCache::TStatistik& s = cache.Statistik();
    QCOMPARE(quint64(s.nachgeschlagen - vorher.nachgeschlagen), nachgeschlagen);
    QCOMPARE(quint64(s.gemessen - vorher.gemessen), gemessen);
    QCOMPARE(quint64(s.inReihe - vorher.inReihe), quint64(baum.size()) - nachgeschlagen - gemessen);
}

// Texts measured in one font are worthless in another: a change forgets them all, and an equal
// font keeps them.
void TestTextCache::fontChangeForgetsEverything()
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

QTEST_MAIN(TestTextCache)
#include "textcache_test.moc"
