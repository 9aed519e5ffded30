// The window on a screen with two device pixels to a logical one (ctest runs this program
// with QT_SCALE_FACTOR=2): the diagram is drawn at the screen's resolution and shown pixel for
// pixel, not drawn at one pixel per logical pixel and then enlarged. The paint box alone, its
// sizes and line widths at that ratio, is checked in tests/qt/qtpaintbox_hidpi_test.cpp.

#include "support/baumtext.h"
#include "support/skriptdialoge.h"

#include "platform/qt/qtpaintbox.h"
#include "ui/baumformular.h"

#include <QAction>
#include <QtTest>

namespace {

/// `text` as QPainter draws it in the paint box's font and colours, the cell's top-left
/// corner at `ecke`, on a picture like `vorbild` at the given pixel ratio.
QImage Vorlage(const TQtPaintBox& pb, const QImage& vorbild, qreal verhaeltnis, QPoint ecke,
               const QString& text)
{
    QImage bild(vorbild.size() / vorbild.devicePixelRatio() * verhaeltnis, vorbild.format());
    bild.setDevicePixelRatio(verhaeltnis);
    bild.setDotsPerMeterX(vorbild.dotsPerMeterX());
    bild.setDotsPerMeterY(vorbild.dotsPerMeterY());
    bild.fill(pb.palette().color(QPalette::Window));
    QPainter p(&bild);
    p.setFont(pb.font());
    p.setPen(pb.palette().color(QPalette::WindowText));
    p.drawText(ecke + QPoint(0, QFontMetrics(pb.font()).ascent()), text);
    return bild;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dialoge = std::make_unique<TSkriptDialoge>();
        fenster = std::make_unique<TF_Baum>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QCOMPARE(fenster->pb_baum->devicePixelRatioF(), 2.0);
    }
    void cleanup()
    {
        fenster.reset();
        dialoge.reset();
    }

    void bildInGeraetepixeln()
    {
        fenster->suchbaum = IntBaum({50, 30, 70, 20});
        fenster->mi_aktual->trigger();
        const QImage bild = fenster->pb_baum->Bild().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        QCOMPARE(bild.size(), fenster->pb_baum->size() * 2);

        // The widget shows the picture pixel for pixel.
        const QImage gezeigt =
            fenster->pb_baum->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.size(), bild.size());
        QVERIFY(gezeigt == bild);
    }

    void textScharf()
    {
        TQtPaintBox& pb = *fenster->pb_baum;
        pb.Refresh();
        const QPoint ecke(20, 40);
        const QString text = QStringLiteral("Wurzel 50 (3|4)");
        pb.Canvas().TextOut(ecke.x(), ecke.y(), "Wurzel 50 (3|4)");
        const QImage bild = pb.Bild();
        const QRect zelle(
            ecke * 2,
            QSize(pb.Canvas().TextWidth("Wurzel 50 (3|4)"), pb.Canvas().TextHeight("W")) * 2);

        // The glyphs are those QPainter draws at the screen's resolution...
        const QImage scharf = Vorlage(pb, bild, 2.0, ecke, text);
        QCOMPARE(bild.copy(zelle), scharf.copy(zelle));
        // ...which are not those drawn at one pixel per logical pixel and enlarged.
        const QImage grob = Vorlage(pb, bild, 1.0, ecke, text).scaled(bild.size());
        QVERIFY(grob.copy(zelle).convertToFormat(bild.format()) != scharf.copy(zelle));
    }

private:
    std::unique_ptr<TSkriptDialoge> dialoge;
    std::unique_ptr<TF_Baum> fenster;
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
