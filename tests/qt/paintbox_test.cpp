// The Qt paint box, checked by reading the pixels of its picture. Positions come from the
// layout of the tree drawing and the font's own metrics; glyph shapes are never compared with
// stored pixels, only with what QPainter draws for the same text in the same font.

#include "backends/qt/paintbox.h"

#include "support/baumtext.h"
#include "support/geometrie.h"
#include "support/qt/referenzbild.h"

#include "backends/qt/fenster.h"
#include "display/baumanzeige.h"
#include "ui/baumformular.h"

#include <QAccessible>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace {

QFont Schrift() { return QtSchrift(Fensterschrift); }

std::unique_ptr<TNativPaintBox> NeueBox(int breite = 400, int hoehe = 300)
{
    auto pb = std::make_unique<TNativPaintBox>();
    pb->setFont(Schrift());
    pb->resize(breite, hoehe);
    pb->Refresh();
    return pb;
}

QColor Fensterfarbe(const QWidget& w) { return w.palette().color(QPalette::Window); }

bool IstFarbe(const QImage& bild, int x, int y, const QColor& farbe)
{
    return bild.pixel(x, y) == farbe.rgb();
}

bool Dunkel(const QImage& bild, int x, int y)
{
    const QRgb punkt = bild.pixel(x, y);
    return ::Dunkel(qRed(punkt), qGreen(punkt), qBlue(punkt));
}

/// The pixels of `bereich` that are not `farbe`.
int Abweichend(const QImage& bild, const QRect& bereich, const QColor& farbe)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += IstFarbe(bild, x, y, farbe) ? 0 : 1;
    return n;
}

int Dunkle(const QImage& bild, const QRect& bereich)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += Dunkel(bild, x, y) ? 1 : 0;
    return n;
}

QImage Ausschnitt(const QImage& bild, const QRect& bereich) { return bild.copy(bereich); }

/// The contrast ratio of two colours as WCAG defines it, from 1 (the same) to 21 (black and
/// white).
double Kontrast(const QColor& a, const QColor& b)
{
    const auto leuchtdichte = [](const QColor& c) {
        const auto kanal = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// Counts the paint events that reach a widget.
class TMalZaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

} // namespace

class QtPaintBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void drawsTheTreeByTheLayout();
    void textCellCovers();
    void coloursFromThePalette();
    void standardColoursAsBefore();
    void darkPaletteKeepsContrast_data();
    void darkPaletteKeepsContrast();
    void accessibleAsChartWithText();
    void refreshClears();
    void resizeClears_data();
    void resizeClears();
    void showsEveryStep();
    void clipsAtTheEdge();
    void withoutArea();
    void windows1252Texts_data();
    void windows1252Texts();
    void measureFollowsTextAndFont();
};

// Qt reports misuse of a painter only as a warning.
void QtPaintBoxTest::init() { QTest::failOnWarning(QRegularExpression(".")); }

// 50(30, 70) on 400 x 300: two levels 150 apart, the children 400 div 4 = 100 to either side.
// Every pixel that is not the window colour lies in a text cell or on a line, every cell holds
// ink and hides the end of the line that reaches it, and every line is drawn between its ends.
void QtPaintBoxTest::drawsTheTreeByTheLayout()
{
    auto pb = NeueBox(400, 300);
    const auto baum = IntBaum({50, 30, 70});
    ZeichneBaum(baum.get(), *pb);

    const QImage& bild = pb->Bild();
    QCOMPARE(bild.size(), QSize(400, 300));
    const QColor fenster = Fensterfarbe(*pb);
    const QFontMetrics fm(Schrift());
    const int h = fm.height();
    auto zelle = [&](const char* text, int xMitte, int y) {
        const int w = fm.horizontalAdvance(QString::fromLatin1(text));
        return QRect(xMitte - w / 2, y, w, h);
    };
    const std::vector<QRect> zellen = {zelle("50", 200, 0), zelle("30", 100, 150),
                                       zelle("70", 300, 150)};
    const std::vector<TStrecke> strecken = {{{200, h}, {100, 150}}, {{200, h}, {300, 150}}};

    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (IstFarbe(bild, x, y, fenster))
                continue;
            bool erklaert = false;
            for (const QRect& z : zellen)
                erklaert = erklaert || z.contains(x, y);
            for (const TStrecke& s : strecken)
                erklaert = erklaert || Abstand(x, y, s) <= 1.0;
            QVERIFY2(erklaert, qPrintable(QStringLiteral("stray pixel at %1,%2").arg(x).arg(y)));
        }

    for (const QRect& z : zellen) {
        QVERIFY2(Dunkle(bild, z) > 10, "a text cell without ink");
        // The cell starts where the layout puts it: beside it, on its rows, nothing is drawn.
        QCOMPARE(Abweichend(bild, QRect(z.left() - 1, z.top(), 1, h), fenster), 0);
        QCOMPARE(Abweichend(bild, QRect(z.right() + 1, z.top(), 1, h), fenster), 0);
    }

    for (const TStrecke& s : strecken) {
        for (const double t : {0.2, 0.5, 0.8}) {
            const int y = qRound(s.von.y + t * (s.bis.y - s.von.y));
            const int xi = qRound(XBei(s, y));
            QVERIFY2(Dunkel(bild, xi - 1, y) || Dunkel(bild, xi, y) || Dunkel(bild, xi + 1, y),
                     qPrintable(QStringLiteral("no line near %1,%2").arg(xi).arg(y)));
        }
        // The line runs up to the child's cell, whose top row (above the glyphs) covers its end.
        const int xOben = qRound(s.bis.x - double(s.bis.x - s.von.x) / (s.bis.y - s.von.y));
        QVERIFY(Dunkel(bild, xOben - 1, 149) || Dunkel(bild, xOben, 149) ||
                Dunkel(bild, xOben + 1, 149));
        QVERIFY(IstFarbe(bild, s.bis.x, 150, fenster));
    }
}

// A text's cell is filled before the text is drawn: whatever lay beneath it is gone, and the
// cell looks exactly as the text alone on a clear box; around the cell, to the pixel, the lines
// stay.
void QtPaintBoxTest::textCellCovers()
{
    auto pb = NeueBox(300, 100);
    TCanvas& c = pb->Canvas();
    const QPoint ecke(60, 30);
    const std::string text = "Wurzel 4711";
    const int w = c.TextWidth(text);
    const int h = c.TextHeight(text);
    for (const int y :
         {ecke.y() - 1, ecke.y() + 1, ecke.y() + h / 2, ecke.y() + h - 2, ecke.y() + h}) {
        c.MoveTo(0, y);
        c.LineTo(299, y);
    }
    c.TextOut(ecke.x(), ecke.y(), text);

    const QImage& bild = pb->Bild();
    const QRect zelle(ecke, QSize(w, h));
    const QImage vorlage = Referenzbild(*pb, ecke, QString::fromStdString(text));
    QCOMPARE(Ausschnitt(bild, zelle), Ausschnitt(vorlage, zelle));
    QCOMPARE(Dunkle(bild, QRect(ecke.x() - 1, ecke.y() - 1, w + 2, 1)), w + 2);
    QCOMPARE(Dunkle(bild, QRect(ecke.x() - 1, ecke.y() + h, w + 2, 1)), w + 2);
    QVERIFY(Dunkel(bild, ecke.x() - 1, ecke.y() + 1));
    QVERIFY(Dunkel(bild, ecke.x() + w, ecke.y() + 1));
}

// Clearing, cells, glyphs and lines take the colours of the widget's palette: lines the text
// colour, so that they stand out from the window as much as the texts do.
void QtPaintBoxTest::coloursFromThePalette()
{
    auto pb = NeueBox(200, 100);
    QPalette palette = pb->palette();
    const QColor fenster(40, 90, 160);
    const QColor schrift(250, 230, 0);
    palette.setColor(QPalette::Window, fenster);
    palette.setColor(QPalette::WindowText, schrift);
    pb->setPalette(palette);
    pb->Refresh();
    QCOMPARE(Abweichend(pb->Bild(), pb->Bild().rect(), fenster), 0);

    TCanvas& c = pb->Canvas();
    const QPoint ecke(20, 5);
    c.MoveTo(10, 10);
    c.LineTo(190, 10);
    c.TextOut(ecke.x(), ecke.y(), "Text 88");
    c.MoveTo(10, 80);
    c.LineTo(190, 80);
    const QImage& bild = pb->Bild();
    // A solid line one pixel thick, in the text colour.
    for (int x = 10; x < 190; ++x)
        QCOMPARE(bild.pixel(x, 80), schrift.rgb());
    QVERIFY(IstFarbe(bild, 100, 79, fenster) && IstFarbe(bild, 100, 81, fenster));
    // The cell hides the line beneath it, and looks exactly as the text alone; beside the
    // cell the line goes on.
    const QRect zelle(ecke, QSize(c.TextWidth("Text 88"), c.TextHeight("Text 88")));
    QCOMPARE(Ausschnitt(bild, zelle), Ausschnitt(Referenzbild(*pb, ecke, "Text 88"), zelle));
    QCOMPARE(bild.pixel(zelle.left() - 1, 10), schrift.rgb());
    QCOMPARE(bild.pixel(zelle.right() + 1, 10), schrift.rgb());
    int gelb = 0;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x)
            gelb += bild.pixel(x, y) == schrift.rgb() ? 1 : 0;
    QVERIFY2(gelb > 5, "no glyph pixel in the palette's text colour");
}

// Under the standard palette the picture is as it always was: texts on the window colour and
// lines exactly black, one pixel wide and without smoothing.
void QtPaintBoxTest::standardColoursAsBefore()
{
    auto pb = NeueBox(400, 300);
    QCOMPARE(pb->palette().color(QPalette::WindowText), QColor(Qt::black));
    const auto baum = IntBaum({50, 30, 70});
    ZeichneBaum(baum.get(), *pb);
    const QImage& bild = pb->Bild();
    const QFontMetrics fm(Schrift());
    std::vector<QRect> zellen;
    for (const auto& [text, x, y] : {std::tuple{"50", 200, 0}, {"30", 100, 150}, {"70", 300, 150}})
        zellen.push_back(
            QRect(x - fm.horizontalAdvance(text) / 2, y, fm.horizontalAdvance(text), fm.height()));
    int schwarz = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (std::any_of(zellen.begin(), zellen.end(),
                            [&](const QRect& z) { return z.contains(x, y); }) ||
                IstFarbe(bild, x, y, Fensterfarbe(*pb)))
                continue;
            QVERIFY2(
                bild.pixel(x, y) == QColor(Qt::black).rgb(),
                qPrintable(QStringLiteral("a line pixel at %1,%2 is not black").arg(x).arg(y)));
            ++schwarz;
        }
    // Two lines of some 150 rows each.
    QVERIFY(schwarz > 250);
}

// Under dark palettes lines keep the contrast that texts have, at least the 3:1 that WCAG asks
// of graphics, where black lines fell to about 1.3:1.
void QtPaintBoxTest::darkPaletteKeepsContrast_data()
{
    QTest::addColumn<QColor>("fenster");
    QTest::addColumn<QColor>("schrift");
    // qt6ct's colour scheme "darker", under which black lines stood at 1.30:1.
    QTest::newRow("qt6ct darker") << QColor(0x22, 0x20, 0x20) << QColor(Qt::white);
    QTest::newRow("blue-grey, white text") << QColor(0x2a, 0x2e, 0x32) << QColor(0xfc, 0xfc, 0xfc);
    QTest::newRow("near black, dim text") << QColor(0x12, 0x12, 0x12) << QColor(0x90, 0x90, 0x90);
}

void QtPaintBoxTest::darkPaletteKeepsContrast()
{
    QFETCH(QColor, fenster);
    QFETCH(QColor, schrift);
    auto pb = NeueBox(400, 300);
    QPalette palette = pb->palette();
    palette.setColor(QPalette::Window, fenster);
    palette.setColor(QPalette::WindowText, schrift);
    pb->setPalette(palette);
    const auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    ZeichneBaum(baum.get(), *pb);

    // The worked example's two lowest lines, halfway down: 30 to 20 and 70 to 80.
    const QImage& bild = pb->Bild();
    const int h = QFontMetrics(Schrift()).height();
    double schlechtester = 100;
    int linienpunkte = 0;
    for (const TStrecke& s : {TStrecke{{100, 100 + h}, {50, 200}}, {{300, 100 + h}, {350, 200}}}) {
        const int y = (s.von.y + s.bis.y) / 2;
        for (int x = std::min(s.von.x, s.bis.x); x <= std::max(s.von.x, s.bis.x); ++x) {
            if (Abstand(x, y, s) > 1.0 || IstFarbe(bild, x, y, fenster))
                continue;
            schlechtester = std::min(schlechtester, Kontrast(QColor(bild.pixel(x, y)), fenster));
            ++linienpunkte;
        }
    }
    QVERIFY(linienpunkte >= 2);
    qInfo("line contrast %.2f:1 (text colour %.2f:1, black %.2f:1)", schlechtester,
          Kontrast(schrift, fenster), Kontrast(Qt::black, fenster));
    QVERIFY(schlechtester >= 3.0);
    QCOMPARE(schlechtester, Kontrast(schrift, fenster));
}

// For screen readers and braille displays the box is a chart whose text, read-only, is its
// accessible description as it stands, to be read by word and by character.
void QtPaintBoxTest::accessibleAsChartWithText()
{
    auto pb = NeueBox(200, 100);
    pb->SetAccessibleName("Baumdiagramm");
    pb->SetAccessibleDescription("Integer-Baum: 50 (links 30)");
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(pb.get());
    QVERIFY(zugang != nullptr);
    QCOMPARE(zugang->role(), QAccessible::Chart);
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Baumdiagramm"));
    QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("Integer-Baum: 50 (links 30)"));
    QVERIFY(zugang->state().readOnly);
    QVERIFY(!zugang->state().editable);
    QCOMPARE(zugang->editableTextInterface(), nullptr);

    QAccessibleTextInterface* text = zugang->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 27);
    QCOMPARE(text->text(0, 27), QStringLiteral("Integer-Baum: 50 (links 30)"));
    QCOMPARE(text->text(14, 16), QStringLiteral("50"));
    QCOMPARE(text->text(20, 99), QStringLiteral("nks 30)"));
    int anfang = -1;
    int ende = -1;
    QCOMPARE(text->textAtOffset(19, QAccessible::WordBoundary, &anfang, &ende).trimmed(),
             QStringLiteral("links"));
    QCOMPARE(anfang, 18);
    QCOMPARE(text->textAtOffset(0, QAccessible::CharBoundary, &anfang, &ende), QStringLiteral("I"));
    QCOMPARE(text->textAfterOffset(14, QAccessible::CharBoundary, &anfang, &ende),
             QStringLiteral("0"));
    // One run of attributes over the whole text, so that runs joined end at its end.
    QCOMPARE(text->attributes(26, &anfang, &ende), QString());
    QCOMPARE((std::pair{anfang, ende}), (std::pair{0, 27}));
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(99);
    QCOMPARE(text->cursorPosition(), 27);

    // The text follows the description; nothing of it is kept. (That a change is announced
    // as a change of the text, tests/qt/atspi_test.py sees over AT-SPI: the offscreen
    // platform sends no accessibility events.)
    pb->SetAccessibleDescription("String-Baum: leer");
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("String-Baum: leer"));
    QCOMPARE(text->cursorPosition(), 17);
}

void QtPaintBoxTest::refreshClears()
{
    auto pb = NeueBox(300, 200);
    const auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    ZeichneBaum(baum.get(), *pb);
    QVERIFY(Abweichend(pb->Bild(), pb->Bild().rect(), Fensterfarbe(*pb)) > 0);
    pb->Refresh();
    QCOMPARE(Abweichend(pb->Bild(), pb->Bild().rect(), Fensterfarbe(*pb)), 0);
}

// A shown widget is cleared by the change of size itself; a hidden one, which Qt tells of its
// new size only when shown, at the latest by the clearing that starts every drawing.
void QtPaintBoxTest::resizeClears_data()
{
    QTest::addColumn<bool>("sichtbar");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void QtPaintBoxTest::resizeClears()
{
    QFETCH(bool, sichtbar);
    auto pb = NeueBox(300, 200);
    if (sichtbar) {
        pb->show();
        QVERIFY(QTest::qWaitForWindowExposed(pb.get()));
    }
    const auto baum = IntBaum({50, 30, 70});
    ZeichneBaum(baum.get(), *pb);
    pb->resize(250, 180);
    if (!sichtbar)
        pb->Refresh();
    QCOMPARE(pb->Width(), 250);
    QCOMPARE(pb->Height(), 180);
    QCOMPARE(pb->Bild().size(), QSize(250, 180));
    QCOMPARE(Abweichend(pb->Bild(), pb->Bild().rect(), Fensterfarbe(*pb)), 0);
}

// On a shown widget, Refresh has repainted it before it returns; every drawing call asks for
// a repaint, the paint event shows the picture as it is, and drawing goes on after it.
void QtPaintBoxTest::showsEveryStep()
{
    auto pb = NeueBox(200, 100);
    pb->show();
    QVERIFY(QTest::qWaitForWindowExposed(pb.get()));
    QCoreApplication::processEvents();
    TMalZaehler zaehler;
    pb->installEventFilter(&zaehler);

    pb->Refresh();
    QCOMPARE(zaehler.anzahl, 1);

    TCanvas& c = pb->Canvas();
    c.MoveTo(10, 90);
    c.LineTo(190, 90);
    QCOMPARE(zaehler.anzahl, 1);
    QTRY_VERIFY(zaehler.anzahl > 1);
    c.TextOut(20, 20, "17");
    const int bisher = zaehler.anzahl;
    QTRY_VERIFY(zaehler.anzahl > bisher);

    QVERIFY(Dunkel(pb->Bild(), 100, 90));
    QVERIFY(Dunkle(pb->Bild(), QRect(20, 20, c.TextWidth("17"), c.TextHeight("17"))) > 0);
    const QImage gezeigt = pb->grab().toImage().convertToFormat(pb->Bild().format());
    QCOMPARE(gezeigt, pb->Bild());
}

// What reaches past an edge is cut off there; the part inside is drawn.
void QtPaintBoxTest::clipsAtTheEdge()
{
    auto pb = NeueBox(100, 60);
    TCanvas& c = pb->Canvas();
    const int w = c.TextWidth("8888");
    const int h = c.TextHeight("8888");
    c.TextOut(-w / 2, 60 - h / 2, "8888");
    c.MoveTo(-100, -40);
    c.LineTo(200, 110);
    const QImage& bild = pb->Bild();
    QCOMPARE(bild.size(), QSize(100, 60));
    QVERIFY(Dunkle(bild, QRect(0, 60 - h / 2, w / 2, h / 2)) > 0);
    QVERIFY(Dunkel(bild, 50, 35) || Dunkel(bild, 49, 35) || Dunkel(bild, 51, 35));
}

// A box of no size, as before the window is laid out, draws nothing and complains of nothing.
void QtPaintBoxTest::withoutArea()
{
    auto pb = NeueBox(0, 0);
    const auto baum = IntBaum({50, 30, 70});
    ZeichneBaum(baum.get(), *pb);
    QVERIFY(pb->Bild().isNull());
    QCOMPARE(pb->Canvas().TextHeight("50"), QFontMetrics(Schrift()).height());
}

// Texts are Windows-1252 bytes and reach the screen as their characters: measured and drawn
// exactly as Qt measures and draws the same text given in Unicode. The height is the same for
// every text, the empty one included.
void QtPaintBoxTest::windows1252Texts_data()
{
    QTest::addColumn<QByteArray>("win1252");
    QTest::addColumn<QString>("unicode");
    QTest::newRow("a umlaut") << QByteArray("\xE4") << QStringLiteral(u"ä");
    QTest::newRow("umlauts and sharp s")
        << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF") << QStringLiteral(u"ÄÖÜäöüß");
    QTest::newRow("euro, where Latin-1 has a control code")
        << QByteArray("\x80 5") << QStringLiteral(u"€ 5");
    QTest::newRow("address") << QByteArray("J\xFCrgen M\xFCller, wohnt in 50667 K\xF6ln")
                             << QStringLiteral(u"Jürgen Müller, wohnt in 50667 Köln");
    QTest::newRow("point") << QByteArray("(-3|12)") << QStringLiteral(u"(-3|12)");
    QTest::newRow("empty") << QByteArray("") << QString();
}

void QtPaintBoxTest::windows1252Texts()
{
    QFETCH(QByteArray, win1252);
    QFETCH(QString, unicode);
    auto pb = NeueBox(400, 40);
    TCanvas& c = pb->Canvas();
    const std::string text = win1252.toStdString();
    const QFontMetrics fm(Schrift());

    QCOMPARE(c.TextWidth(text), fm.horizontalAdvance(unicode));
    QCOMPARE(c.TextHeight(text), fm.height());

    const QPoint ecke(5, 10);
    c.TextOut(ecke.x(), ecke.y(), text);
    QCOMPARE(pb->Bild(), Referenzbild(*pb, ecke, unicode));
    if (!unicode.isEmpty())
        QVERIFY(pb->Bild() != Referenzbild(*pb, ecke, QString(unicode.size(), u'?')));
}

// Every text is measured as itself over many drawings, whichever texts came before it and
// whichever drawings asked for it, and in the font the widget has now.
void QtPaintBoxTest::measureFollowsTextAndFont()
{
    auto pb = NeueBox(400, 100);
    TCanvas& c = pb->Canvas();
    std::vector<std::string> texte;
    for (int i = 0; i < 300; ++i)
        texte.push_back(std::string(1 + i % 7, char('a' + i % 26)) + std::to_string(i));
    auto pruefe = [&](const QFont& schrift, int von, int bis) {
        const QFontMetrics fm(schrift);
        for (int i = von; i < bis; ++i) {
            const std::string& t = texte[i % texte.size()];
            QCOMPARE(c.TextWidth(t), fm.horizontalAdvance(QString::fromStdString(t)));
            QCOMPARE(c.TextHeight(t), fm.height());
            c.TextOut(0, 0, t);
            QCOMPARE(c.TextWidth(t), fm.horizontalAdvance(QString::fromStdString(t)));
        }
    };
    // Drawings of many texts, then of few, then many again: texts of drawings long past are
    // dropped on the way, and asked for again later.
    for (const auto& [von, bis] : {std::pair{0, 100}, {50, 250}, {240, 250}, {0, 300}}) {
        pb->Refresh();
        pruefe(Schrift(), von, bis);
        if (QTest::currentTestFailed())
            return;
    }
    QFont gross = Schrift();
    gross.setPixelSize(21);
    pb->setFont(gross);
    pruefe(gross, 0, 300);
}

QTEST_MAIN(QtPaintBoxTest)
#include "paintbox_test.moc"
