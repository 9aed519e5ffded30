/*
 * Builds the real Qt window for a test, shows it and gives access to its native parts. The
 * accessors go through the form's window, which the fixture's own Qt builder made; their unchecked
 * casts rely on that. The scripted test base creates dialogs and window before each test and
 * releases them afterwards.
 */
#include "support/qt/fenster.h"

#include "support/zaehlknoten.h"

#include <QMenu>
#include <QtTest>

// Members are built in declaration order: dialogs installed, builder, then form, which needs the
// builder. Destruction runs backwards, so the form goes first.
TFensterUnterTest::TFensterUnterTest(TDialoge& dialoge)
    : eingesetzt(dialoge), form(std::make_unique<TF_Baum>(bau))
{
}

bool TFensterUnterTest::Zeige()
{
    static_cast<TNativFenster&>(form->Fenster()).Zeige();
    return QTest::qWaitForWindowActive(&Fenster());
}

THauptfenster& TFensterUnterTest::Fenster() const
{
    return static_cast<TNativFenster&>(form->Fenster()).Hauptfenster();
}

TNativPaintBox& TFensterUnterTest::PaintBox() const
{
    return static_cast<TNativFenster&>(form->Fenster()).QtPaintBox();
}

QAction* TFensterUnterTest::Aktion(const char* name) const
{
    const QString gesucht = QString::fromLatin1(name);
    // A menu is answered with its own action, so callers handle menus and items alike.
    if (auto* menue = Fenster().findChild<QMenu*>(gesucht))
        return menue->menuAction();
    return Fenster().findChild<QAction*>(gesucht);
}

bool TFensterUnterTest::Leer() const { return ::Leer(PaintBox()); }

bool Leer(const TNativPaintBox& pb)
{
    // RGB32 makes pixels opaque, as rgb() is, so the comparison sees colour only.
    const QImage bild = pb.Bild().convertToFormat(QImage::Format_RGB32);
    const QRgb farbe = pb.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != farbe)
                return false;
    return true;
}

void TSkriptFensterTest::init()
{
    dialoge = std::make_unique<TSkriptDialoge>();
    f = std::make_unique<TFensterUnterTest>(*dialoge);
    QVERIFY(f->Zeige());
}

void TSkriptFensterTest::cleanup()
{
    // The window refers to the dialogs, so it goes first; nodes are counted once its tree is gone.
    f.reset();
    dialoge.reset();
    QCOMPARE(TZaehlknoten::Lebend(), 0);
}
