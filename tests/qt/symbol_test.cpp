// The program's icon: at every size and pixel ratio exactly what Qt's SVG icon engine draws
// from packaging/quorbel.svg. At the sizes rendered while building this catches a rendering
// that is stale, misread or in the wrong byte order; at the others, a wrong hand-over.

#include "backends/qt/symbol.h"

#include <QtTest>

class SymbolTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheSvg_data();
    void sameAsTheSvg();
};

void SymbolTest::sameAsTheSvg_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<qreal>("verhaeltnis");
    for (const int groesse : VorgezeichneteSymbolgroessen)
        QTest::addRow("%d pixels, rendered while building", groesse) << groesse << 1.0;
    QTest::newRow("16 pixels at pixel ratio 2") << 16 << 2.0;
    QTest::newRow("24 pixels") << 24 << 1.0;
    QTest::newRow("48 pixels at pixel ratio 1.5") << 48 << 1.5;
    QTest::newRow("256 pixels") << 256 << 1.0;
}

void SymbolTest::sameAsTheSvg()
{
    QFETCH(int, groesse);
    QFETCH(qreal, verhaeltnis);
    const QSize format(groesse, groesse);
    const QIcon svg(QStringLiteral(":/quorbel/quorbel.svg"));
    const QPixmap erwartet = svg.pixmap(format, verhaeltnis);
    QVERIFY2(!erwartet.isNull(), "the SVG draws nothing: is libqt6svg6 installed?");
    const QPixmap bild = Programmsymbol().pixmap(format, verhaeltnis);
    QCOMPARE(bild.size(), erwartet.size());
    QCOMPARE(bild.devicePixelRatio(), erwartet.devicePixelRatio());
    const auto art = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(bild.toImage().convertToFormat(art), erwartet.toImage().convertToFormat(art));
}

QTEST_MAIN(SymbolTest)
#include "symbol_test.moc"
