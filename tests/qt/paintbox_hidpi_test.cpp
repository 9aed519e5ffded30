// The Qt paint box on a screen with two device pixels per logical pixel. The scale factor
// must be set before the application object exists, so this is a program of its own.

#include "backends/qt/fenster.h"
#include "backends/qt/paintbox.h"
#include "support/geometrie.h"
#include "ui/baumformular.h"

#include <QtTest>

class QtPaintBoxHiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void pictureInDevicePixels();
};

// Drawing calls and sizes stay in logical pixels; the picture holds twice as many pixels each
// way, so what is drawn lands at twice its coordinates and lines are two pixels thick.
void QtPaintBoxHiDpiTest::pictureInDevicePixels()
{
    TNativPaintBox pb;
    const QFont schrift = QtSchrift(Fensterschrift);
    pb.setFont(schrift);
    pb.resize(200, 100);
    pb.Refresh();
    QCOMPARE(pb.devicePixelRatioF(), 2.0);

    QCOMPARE(pb.Width(), 200);
    QCOMPARE(pb.Height(), 100);
    QCOMPARE(pb.Bild().size(), QSize(400, 200));
    QCOMPARE(pb.Bild().devicePixelRatio(), 2.0);

    TCanvas& c = pb.Canvas();
    QCOMPARE(c.TextWidth("4711"), QFontMetrics(schrift).horizontalAdvance("4711"));
    c.MoveTo(10, 60);
    c.LineTo(190, 60);
    c.TextOut(20, 10, "4711");

    const QImage& bild = pb.Bild();
    auto dunkel = [&](int x, int y) {
        const QRgb punkt = bild.pixel(x, y);
        return Dunkel(qRed(punkt), qGreen(punkt), qBlue(punkt));
    };
    // The line at logical y = 60: two device rows, one of them row 120.
    int linie = 0;
    for (int y = 110; y < 130; ++y)
        linie += dunkel(200, y) ? 1 : 0;
    QCOMPARE(linie, 2);
    QVERIFY(dunkel(200, 120));
    const QRect zelle(40, 20, 2 * c.TextWidth("4711"), 2 * c.TextHeight("4711"));
    int innen = 0;
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (dunkel(x, y)) {
                QVERIFY2(zelle.contains(x, y), "ink outside the text's cell");
                ++innen;
            }
    QVERIFY(innen > 20);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QtPaintBoxHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "paintbox_hidpi_test.moc"
