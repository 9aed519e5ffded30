// The window on a screen with two device pixels to a logical one (ctest runs this program
// with QT_SCALE_FACTOR=2): the diagram is drawn at the screen's resolution and shown pixel for
// pixel, not drawn at one pixel per logical pixel and then enlarged. The paint box alone, its
// sizes and line widths at that ratio, is checked in tests/qt/paintbox_hidpi_test.cpp.

#include "support/baumtext.h"
#include "support/qt/fenster.h"
#include "support/qt/referenzbild.h"
#include "support/skriptdialoge.h"

#include <QtTest>

class HiDpiTest : public TSkriptFensterTest {
    Q_OBJECT

private slots:
    void pictureInDevicePixels()
    {
        QCOMPARE(f->PaintBox().devicePixelRatioF(), 2.0);
        f->Form().suchbaum = IntBaum({50, 30, 70, 20});
        f->Aktion("mi_aktual")->trigger();
        const QImage bild = f->PaintBox().Bild().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        QCOMPARE(bild.size(), f->PaintBox().size() * 2);

        // The widget shows the picture pixel for pixel.
        const QImage gezeigt = f->PaintBox().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.size(), bild.size());
        QVERIFY(gezeigt == bild);
    }

    void sharpText()
    {
        TNativPaintBox& pb = f->PaintBox();
        pb.Refresh();
        const QPoint ecke(20, 40);
        const QString text = QStringLiteral("Wurzel 50 (3|4)");
        pb.Canvas().TextOut(ecke.x(), ecke.y(), "Wurzel 50 (3|4)");
        const QImage bild = pb.Bild();
        const QRect zelle(
            ecke * 2,
            QSize(pb.Canvas().TextWidth("Wurzel 50 (3|4)"), pb.Canvas().TextHeight("W")) * 2);

        // The glyphs are those QPainter draws at the screen's resolution...
        const QImage scharf = Referenzbild(pb, ecke, text, 2.0);
        QCOMPARE(bild.copy(zelle), scharf.copy(zelle));
        // ...which are not those drawn at one pixel per logical pixel and enlarged.
        const QImage grob = Referenzbild(pb, ecke, text, 1.0).scaled(bild.size());
        QVERIFY(grob.copy(zelle).convertToFormat(bild.format()) != scharf.copy(zelle));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
