// The main window on Qt under the offscreen platform: the window built from its layout, the
// native menu against the expected menu, the function keys, new trees, redrawing, activation,
// closing, and errors in handlers. The dialogs are scripted here; dialog_test.cpp drives the
// real ones. The form's own table and handlers are tested without a toolkit in tests/ui.

#include "support/menueerwartung.h"
#include "support/qt/fenster.h"
#include "support/skriptdialoge.h"
#include "support/zaehlknoten.h"

#include "platform/win1252.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

/// Every action below the menu bar, by object name, with the shown captions of the menus
/// above it.
QMap<QString, QPair<QStringList, QAction*>> Eintraege(QMenuBar& leiste)
{
    // Keyed by object name, so two actions of the same name would leave one entry, the later one;
    // nativeMenuAsExpected() relies on distinct names when it compares sizes.
    QMap<QString, QPair<QStringList, QAction*>> eintraege;
    // A std::function, because the lambda has to call itself by name. The path is passed by value,
    // so that what one submenu adds to it does not show in its neighbours.
    std::function<void(const QList<QAction*>&, QStringList)> sammle =
        [&](const QList<QAction*>& aktionen, QStringList pfad) {
            for (QAction* a : aktionen) {
                eintraege[a->objectName()] = {pfad, a};
                // A submenu's own action is entered above with the path that leads to it; only
                // what lies below gets its caption added.
                if (QMenu* m = a->menu())
                    sammle(m->actions(), pfad + QStringList{a->text()});
            }
        };
    sammle(leiste.actions(), {});
    return eintraege;
}

QStringList QtListe(const std::vector<std::string>& utf8)
{
    QStringList liste;
    for (const std::string& s : utf8)
        liste << QString::fromStdString(s);
    return liste;
}

/// Runs the application's event loop, does `schliesse` in it, and tells whether the loop
/// ended by itself because the last window closed (a watchdog ends it after 5 s otherwise).
template <typename Schliesse>
bool LaeuftBisZumSchliessen(Schliesse schliesse)
{
    // The zero timer fires only once exec() is running. Closing the window before that would be
    // too early to end a loop that has not begun.
    QTimer::singleShot(0, schliesse);
    QTimer wachhund;
    wachhund.setSingleShot(true);
    // The exit code tells the two ends apart: 1 from the watchdog, 0 when Qt quits after the last
    // window. Being local, the timer dies with this call and cannot end a later loop.
    QObject::connect(&wachhund, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    wachhund.start(5000);
    return QCoreApplication::exec() == 0;
}

} // namespace

// The tests are the private slots, which QtTest calls by itself; a slot ending in _data supplies
// the rows for the one named without it. The window f and the scripted dialogs come from the base
// class. The tests count on an empty protokoll and a clear picture at their start.
class WindowTest : public TSkriptFensterTest {
    Q_OBJECT

private slots:
    void layout()
    {
        QMainWindow& w = f->Fenster();
        QCOMPARE(w.windowTitle(), QStringLiteral("Suchbaum-Demonstration"));
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        // The window is maximised at this point, so position and size are read from
        // normalGeometry(), the geometry it returns to.
        QCOMPARE(w.normalGeometry().topLeft(), QPoint(174, 148));
        QCOMPARE(w.normalGeometry().width(), 737);
        // The expected 435 is the height below the menu bar, whose own height depends on font and
        // style: with a bar of 22 pixels the window has to be 457 high.
        QCOMPARE(w.normalGeometry().height() - w.menuBar()->sizeHint().height(), 435);
        QCOMPARE(w.font().family(), QStringLiteral("Arial"));
        // pixelSize() is -1 for a font set in points, so this also checks that the size was given
        // in pixels.
        QCOMPARE(w.font().pixelSize(), 13);
        QCOMPARE(w.centralWidget(), &f->PaintBox());
        QCOMPARE(&f->PaintBox(), f->Form().pb_baum);
        QCOMPARE(w.menuBar()->objectName(), QStringLiteral("mm_quorbel"));
        QVERIFY(f->Leer());
        QCOMPARE(f->PaintBox().Width(), w.centralWidget()->width());
        QCOMPARE(f->Form().suchbaum, nullptr);
        QCOMPARE(f->Form().baumart, TBaumart::Integer);
    }

    void nativeMenuAsExpected()
    {
        const auto eintraege = Eintraege(*f->Fenster().menuBar());
        QStringList namen;
        for (const TMenuErwartung& zeile : Menueerwartung()) {
            const QString name = QString::fromLatin1(zeile.name);
            namen << name;
            // Has to come before the lookup: for an unknown name the const map yields a default
            // entry, whose action must not be dereferenced.
            QVERIFY2(eintraege.contains(name), qPrintable(name));
            const auto [pfad, aktion] = eintraege[name];
            QCOMPARE(pfad, QtListe(zeile.pfad));
            if (zeile.wirkung.art == TWirkung::Trenner) {
                QVERIFY(aktion->isSeparator());
                QCOMPARE(aktion->text(), QString()); // a line, nothing written beside it
                // Caption, shortcut and submenu are checked for real items only.
                continue;
            }
            QCOMPARE(aktion->text(), QString::fromStdString(zeile.caption));
            // Both sides are key sequences, so the comparison does not depend on how the key is
            // spelled.
            QCOMPARE(aktion->shortcut(), QKeySequence(QString::fromStdString(zeile.taste)));
            QCOMPARE(aktion->menu() != nullptr, zeile.wirkung.art == TWirkung::Menue);
            QVERIFY(aktion->isEnabled());
            QVERIFY(aktion->isVisible());
        }
        QCOMPARE(eintraege.size(), namen.size()); // nothing more than expected
    }

    void menuItemsRunTheirHandlers_data()
    {
        QTest::addColumn<QString>("name");
        for (const TMenuErwartung& zeile : Menueerwartung())
            if (zeile.wirkung.Waehlbar())
                QTest::newRow(zeile.name) << QString::fromLatin1(zeile.name);
    }

    void menuItemsRunTheirHandlers()
    {
        QFETCH(QString, name);
        const TMenuErwartung& zeile = Menueerwartung(name.toStdString());
        QAction* aktion = f->Aktion(zeile.name);
        QVERIFY(aktion != nullptr);
        const TWirkung& wirkung = zeile.wirkung;

        // The handler the native item reaches, told by what it does to a tree with one node.
        TF_Baum& form = f->Form();
        // Starting from Punkt, the choice of another kind shows in baumart; where a row chooses
        // Punkt itself, only the emptied tree and picture tell. The input rows compare the prompt,
        // which has to be that of an Integer tree.
        form.baumart = wirkung.art == TWirkung::Eingabe ? TBaumart::Integer : TBaumart::Punkt;
        FuelleMitZaehlknoten(form.suchbaum, {5});
        if (wirkung.art == TWirkung::Geschlossen) {
            // Closing needs a running event loop, and afterwards there is no window left to check
            // as the switch does, hence the return.
            QVERIFY(LaeuftBisZumSchliessen([&] { aktion->trigger(); }));
            QVERIFY(!f->Fenster().isVisible());
            QCOMPARE(form.suchbaum, nullptr);
            return;
        }
        aktion->trigger();
        switch (wirkung.art) {
        case TWirkung::Baumart:
            QCOMPARE(form.baumart, wirkung.baumart);
            QCOMPARE(form.suchbaum, nullptr);
            QVERIFY(f->Leer());
            break;
        case TWirkung::Gezeichnet:
            QVERIFY(dialoge->protokoll.empty());
            // The tree was filled without drawing it, so anything in the picture comes from this
            // handler.
            QVERIFY(!f->Leer());
            break;
        case TWirkung::Nachricht: {
            QVERIFY(!dialoge->protokoll.empty());
            // The protocol holds Windows-1252 and the table UTF-8, so the entry is converted
            // first. Only the first entry counts; later ones are not judged.
            const std::string erste = Win1252ZuUtf8(dialoge->protokoll.front());
            QVERIFY2(erste == "Nachricht " + wirkung.text, erste.c_str());
            break;
        }
        case TWirkung::Eingabe: {
            QVERIFY(!dialoge->protokoll.empty());
            const std::string erste = Win1252ZuUtf8(dialoge->protokoll.front());
            // The closing # makes the whole prompt count, not just its beginning; whatever follows
            // it is left open.
            QVERIFY2(erste.starts_with("Eingabe " + wirkung.caption + "#" + wirkung.prompt + "#"),
                     erste.c_str());
            break;
        }
        case TWirkung::Menue:
        case TWirkung::Trenner:
        case TWirkung::Geschlossen:
            QFAIL("an item without a handler of its own in the rows of handlers");
        }
    }

    void placeholdersUnderFunctionKeys_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("name");
        QTest::newRow("F7") << int(Qt::Key_F7) << "mi_balH";
        QTest::newRow("F8") << int(Qt::Key_F8) << "mi_balG";
        QTest::newRow("F9") << int(Qt::Key_F9) << "mi_anzknoten";
        QTest::newRow("F10") << int(Qt::Key_F10) << "mi_weg";
    }

    void placeholdersUnderFunctionKeys()
    {
        QFETCH(int, taste);
        QFETCH(QString, name);
        TF_Baum& form = f->Form();
        // First the kind, then the nodes: NeuerBaum() empties the tree. String also differs from
        // the initial Integer, so a reset would be noticed.
        form.NeuerBaum(TBaumart::String);
        FuelleMitZaehlknoten(form.suchbaum, {2, 1, 3});
        form.mi_aktualClick();
        const QImage vorher = f->PaintBox().Bild();

        QTest::keyClick(&f->Fenster(), Qt::Key(taste));
        QCOMPARE(dialoge->protokoll.size(), std::size_t{1});
        QCOMPARE(Win1252ZuUtf8(dialoge->protokoll[0]),
                 "Nachricht " + Menueerwartung(name.toStdString()).wirkung.text);
        QCOMPARE(form.baumart, TBaumart::String);
        // Three nodes alive means that the placeholder neither released a node nor added one.
        QCOMPARE(TZaehlknoten::Lebend(), 3);
        QCOMPARE(f->PaintBox().Bild(), vorher);
        QCOMPARE(QApplication::activePopupWidget(), nullptr); // F10 opened no menu
    }

    void f6IsNotBound()
    {
        QTest::keyClick(&f->Fenster(), Qt::Key_F6);
        QVERIFY(dialoge->protokoll.empty());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void functionKeysForCommands()
    {
        TF_Baum& form = f->Form();
        form.NeuerBaum(TBaumart::Integer);
        // One answer for each dialog in turn: the first F4 inserts 7, the second meets the
        // duplicate, F3 deletes 7. F5 asks nothing.
        dialoge->antworten = {"7", "7", "7"};
        QTest::keyClick(&f->Fenster(), Qt::Key_F4);
        QCOMPARE(form.suchbaum->AlsText(), std::string("7"));
        QVERIFY(!f->Leer());
        QTest::keyClick(&f->Fenster(), Qt::Key_F4);
        QCOMPARE(dialoge->protokoll.back(), std::string("Information Element bereits vorhanden."));
        // Clears the picture, so that the check after F5 sees the drawing of F5 and not that of
        // the insertion.
        f->PaintBox().Refresh();
        QTest::keyClick(&f->Fenster(), Qt::Key_F5);
        QVERIFY(!f->Leer());
        QTest::keyClick(&f->Fenster(), Qt::Key_F3);
        // 7 was the only node, so deleting it leaves a null root, and the picture is cleared with
        // it.
        QCOMPARE(form.suchbaum, nullptr);
        QVERIFY(f->Leer());
    }

    void newTreeOfEveryKind()
    {
        TF_Baum& form = f->Form();
        for (const auto& [name, art] : NeueBaeume()) {
            FuelleMitZaehlknoten(form.suchbaum, {5, 3, 8});
            form.mi_aktualClick();
            QVERIFY(!f->Leer());
            f->Aktion(name)->trigger();
            // The count shows that the nodes were really destroyed; a null root alone would not
            // reveal a leak.
            QCOMPARE(TZaehlknoten::Lebend(), 0);
            QCOMPARE(form.suchbaum, nullptr);
            QCOMPARE(form.baumart, art);
            QVERIFY(f->Leer());
        }
        QVERIFY(dialoge->protokoll.empty());
    }

    void redrawDrawsTheSamePictureAndClearsForAnEmptyTree()
    {
        TF_Baum& form = f->Form();
        form.mi_aktualClick();
        QVERIFY(f->Leer());
        FuelleMitZaehlknoten(form.suchbaum, {5, 3, 8});
        form.mi_aktualClick();
        // A copy, which keeps the first picture while the paint box draws again.
        const QImage erstes = f->PaintBox().Bild();
        form.mi_aktualClick();
        QCOMPARE(f->PaintBox().Bild(), erstes);
        // A change of size clears the picture; the redraw lays the tree out anew.
        f->Fenster().showNormal();
        f->Fenster().resize(500, 400);
        // The new size may arrive only with later events, so the width is polled; checking the
        // picture at once could still meet the old one.
        QTRY_VERIFY(f->PaintBox().Width() != erstes.width());
        QVERIFY(f->Leer());
        form.mi_aktualClick();
        QVERIFY(!f->Leer());
    }

    void formActivateRunsOnce()
    {
        TF_Baum& form = f->Form();
        // Not the Integer that layout() finds after start-up: were the start-up activation to run
        // again, the kind would change back and be caught below.
        form.NeuerBaum(TBaumart::Punkt);
        // Activations after the start-up: coming back from a dialog, from another program,
        // or after being hidden and shown again.
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(&f->Fenster(), &aktiv);
        f->Fenster().hide();
        f->Fenster().show();
        QVERIFY(QTest::qWaitForWindowActive(&f->Fenster()));
        // A point takes two answers, 1 and 2, and becomes "(1|2)"; a tree turned back to Integer
        // would not yield that text.
        dialoge->antworten = {"1", "2"};
        f->Aktion("mi_Einf")->trigger();
        QCOMPARE(form.baumart, TBaumart::Punkt);
        QCOMPARE(form.suchbaum->AlsText(), std::string("(1|2)"));
    }

    void closingReleasesTheTree()
    {
        FuelleMitZaehlknoten(f->Form().suchbaum, {5, 3, 8, 1});
        QVERIFY(LaeuftBisZumSchliessen([&] { f->Fenster().close(); }));
        // The form still exists here, so the nodes were released by closing and not by its
        // destructor.
        QCOMPARE(TZaehlknoten::Lebend(), 0);
        QCOMPARE(f->Form().suchbaum, nullptr);
        QVERIFY(dialoge->protokoll.empty()); // no question asked
    }

    void errorInAHandlerShowsTheErrorBox()
    {
        TF_Baum& form = f->Form();
        form.NeuerBaum(TBaumart::Punkt);
        dialoge->antworten = {"1", "2"};
        f->Aktion("mi_Einf")->trigger();
        form.mi_aktualClick();
        const QImage bild = f->PaintBox().Bild();
        // Neither answer is a number, yet the box expected below quotes the second one: the test
        // also pins down which of the two is reported.
        dialoge->antworten = {"abc", "xyz"};
        QTest::keyClick(&f->Fenster(), Qt::Key_F4);
        // The literal is turned into Windows-1252 like the protocol, where ü is one byte instead
        // of the two of UTF-8.
        QCOMPARE(dialoge->protokoll.back(),
                 std::string("Fehler 'xyz' ist kein gültiger Integerwert."_w1252));
        QCOMPARE(form.baumart, TBaumart::Punkt);
        QCOMPARE(form.suchbaum->AlsText(), std::string("(1|2)"));
        QCOMPARE(f->PaintBox().Bild(), bild); // nothing drawn
    }
};

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(WindowTest)
#include "fenster_test.moc"
