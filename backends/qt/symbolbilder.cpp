// Run while building: renders the program's icon at the sizes an X11 window carries, with
// Qt's own SVG icon engine, into files of bare pixels (32-bit premultiplied ARGB in the
// machine's byte order, row after row) that the program shows as they are, without loading
// that engine, decoding or rendering anything at start-up (backends/qt/symbol.cpp).
//
//   symbolbilder quorbel.svg ZIELORDNER      writes ZIELORDNER/quorbel-16.argb, -32, -64, -128

#include "backends/qt/symbol.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: symbolbilder SVG ZIELORDNER\n");
        return 2;
    }
    const QIcon symbol(QString::fromLocal8Bit(argv[1]));
    const QDir ziel(QString::fromLocal8Bit(argv[2]));
    for (const int groesse : VorgezeichneteSymbolgroessen) {
        const QImage bild = symbol.pixmap(QSize(groesse, groesse), 1.0)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QString datei = ziel.filePath(QStringLiteral("quorbel-%1.argb").arg(groesse));
        QFile aus(datei);
        const auto laenge = qint64(groesse) * groesse * 4;
        if (bild.size() != QSize(groesse, groesse) || bild.sizeInBytes() != laenge ||
            !aus.open(QIODevice::WriteOnly) ||
            aus.write(reinterpret_cast<const char*>(bild.constBits()), laenge) != laenge) {
            std::fprintf(stderr,
                         "symbolbilder: cannot render %s at %d pixels into %s "
                         "(is Qt's SVG icon engine, libqt6svg6, installed?)\n",
                         argv[1], groesse, qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
