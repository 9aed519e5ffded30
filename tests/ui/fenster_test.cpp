// The main window under the offscreen platform: its layout, its menu, the new-tree and redraw
// commands, the placeholders, closing, and errors in handlers. The dialogs are scripted here;
// dialog_test.cpp drives the real ones.

#include "support/skriptdialoge.h"
#include "support/zaehlknoten.h"

#include "platform/qt/menue.h"
#include "platform/qt/qtpaintbox.h"
#include "platform/win1252.h"
#include "ui/baumformular.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

/// True when every pixel of the picture has the window colour.
bool Leer(const TQtPaintBox& pb)
{
    // In RGB32, pixel() reports full opacity, as does rgb() of the palette's colour. Without the
    // conversion, equal colours could differ in their alpha byte.
    const QImage bild = pb.Bild().convertToFormat(QImage::Format_RGB32);
    const QRgb farbe = pb.palette().color(QPalette::Window).rgb();
    // Stops at the first pixel that differs. A picture without pixels counts as empty.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != farbe)
                return false;
    return true;
}

/// Every action below the menu bar, by object name, with the shown captions of the menus
/// above it.
QMap<QString, QPair<QStringList, QAction*>> Eintraege(QMenuBar& leiste)
{
    QMap<QString, QPair<QStringList, QAction*>> eintraege;
    // A std::function rather than auto, because the lambda calls itself for submenus. The path is
    // passed by value, so each level extends its own copy and the entries after a submenu see the
    // old one.
    std::function<void(const QList<QAction*>&, QStringList)> sammle =
        [&](const QList<QAction*>& aktionen, QStringList pfad) {
            for (QAction* a : aktionen) {
                if (QMenu* m = a->menu()) {
                    // A submenu is filed under the name of its QMenu, not of the action that opens
                    // it. Its path holds the menus above it without itself: mi_export has
                    // "&Datei", mi_preorder has "&Datei" and "&Export".
                    eintraege[m->objectName()] = {pfad, a};
                    sammle(m->actions(), pfad + QStringList{a->text()});
                } else {
                    eintraege[a->objectName()] = {pfad, a};
                }
            }
        };
    sammle(leiste.actions(), {});
    return eintraege;
}

/// Runs the application's event loop, does `schliesse` in it, and tells whether the loop
/// ended by itself because the last window closed (a watchdog ends it after 5 s otherwise).
template <typename Schliesse>
bool LaeuftBisZumSchliessen(Schliesse schliesse)
{
    // With a delay of 0 the call waits until the loop is running. Closing the window before exec()
    // would leave nothing to end the loop, and the watchdog would have to do it.
    QTimer::singleShot(0, schliesse);
    QTimer wachhund;
    wachhund.setSingleShot(true);
    // The exit code tells the two endings apart: 1 from the watchdog, 0 when Qt quits after the
    // last window has closed.
    QObject::connect(&wachhund, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    wachhund.start(5000);
    return QCoreApplication::exec() == 0;
}

// Hangs counting nodes into the window's own tree without any dialog or drawing. The tree is moved
// into Einfuegen and its root taken back, so the first key becomes the root of an empty tree: 5,
// 3, 8 gives 5 with 3 and 8 below.
void FuelleMitZaehlknoten(TF_Baum& fenster, std::initializer_list<int> schluessel)
{
    for (const int s : schluessel) {
        bool vorhanden = false;
        fenster.suchbaum =
            Einfuegen(std::move(fenster.suchbaum),
                      std::unique_ptr<TSuchBaum>(std::make_unique<TZaehlknoten>(s)), vorhanden);
    }
}

} // namespace

class FensterTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The scripted dialogs must be in place before the window is built, so that no real dialog
        // can open and block the test.
        dialoge = std::make_unique<TSkriptDialoge>();
        fenster = std::make_unique<TF_Baum>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void cleanup()
    {
        // The window goes first because it owns the tree; its nodes have to be gone before they
        // are counted.
        fenster.reset();
        dialoge.reset();
        // Runs after each test, so a node that any of them lost shows up here even if the test
        // itself did not look.
        QCOMPARE(TZaehlknoten::Lebend(), 0);
    }

    void layout()
    {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Suchbaum-Demonstration"));
        // windowState is a set of flags, so the maximized bit is tested on its own. The position
        // below is that of the normal state, which the maximized window does not show.
        QVERIFY(fenster->windowState() & Qt::WindowMaximized);
        QCOMPARE(fenster->normalGeometry().topLeft(), QPoint(174, 148));
        QCOMPARE(fenster->font().family(), QStringLiteral("Arial"));
        QCOMPARE(fenster->font().pixelSize(), 13);
        QCOMPARE(fenster->centralWidget(), fenster->pb_baum);
        QCOMPARE(fenster->menuBar(), fenster->mm_quorbel);
        QVERIFY(Leer(*fenster->pb_baum));
        // The paint box must fill the window, as the tree is laid out by its width.
        QCOMPARE(fenster->pb_baum->Width(), fenster->centralWidget()->width());
        QCOMPARE(fenster->suchbaum, nullptr);
        QCOMPARE(fenster->baumart, 0);
    }

    // The column wirkung is a small code for the test below: empty for a submenu, "geschlossen",
    // "baumart" with a digit, "gezeichnet", or otherwise the beginning of the first entry in the
    // dialogs' log.
    void menue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pfad");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QString>("wirkung");

        const QString nni = QStringLiteral("\nDiese Option ist noch nicht implementiert.");
        const QStringList datei{"&Datei"}, export_{"&Datei", "&Export"}, bearbeiten{"&Bearbeiten"},
            neu{"&Bearbeiten", "&Neuer Baum"}, baum{"&Bearbeiten", "&Baum"},
            knoten{"&Bearbeiten", "&Knoten"}, ansicht{"&Ansicht"},
            eigen{"&Ansicht", "&Baumeigenschaften"};
        // The name serves twice, as the row's label and as the object name to look up. Names and
        // keys are plain ASCII, so fromLatin1 is enough; captions with umlauts come in as QString.
        const auto zeile = [](const char* name, QStringList pfad, const QString& gezeigt,
                              const char* taste, const QString& wirkung) {
            QTest::newRow(name) << QString::fromLatin1(name) << pfad << gezeigt
                                << QString::fromLatin1(taste) << wirkung;
        };
        zeile("mi_datei", {}, "&Datei", "", "");
        zeile("mi_export", datei, "&Export", "", "");
        zeile("mi_preorder", export_, "P&reOrder", "",
              "Nachricht PreOrder-Traversierung des Baumes" + nni);
        zeile("mi_inorder", export_, "&InOrder", "",
              "Nachricht InOrder-Traversierung des Baumes" + nni);
        zeile("mi_postorder", export_, "&PostOrder", "",
              "Nachricht PostOrder-Traversierung des Baumes" + nni);
        zeile("mi_levelorder", export_, "&LevelOrder", "",
              "Nachricht LevelOrder-Traversierung des Baumes" + nni);
        zeile("mi_import", datei, "&Import", "", "Nachricht Import des Binärbaumes" + nni);
        zeile("mi_beenden", datei, "&Beenden", "", "geschlossen");
        zeile("mi_bearbeiten", {}, "&Bearbeiten", "", "");
        zeile("mi_neuerbaum", bearbeiten, "&Neuer Baum", "", "");
        // No mark of their own: the menu gives them I, S, P and A.
        zeile("mi_integer", neu, "&Integer", "", "baumart 0");
        zeile("mi_string", neu, "&String", "", "baumart 1");
        zeile("mi_punkt", neu, "&Punkt", "", "baumart 2");
        zeile("mi_adresse", neu, "&Adresse", "", "baumart 3");
        zeile("mi_baum", bearbeiten, "&Baum", "", "");
        zeile("mi_ausgleich", baum, "&Ausgleichen", "",
              "Nachricht Ausgleichen eines Knotens im Baum" + nni);
        zeile("mi_knoten", bearbeiten, "&Knoten", "", "");
        zeile("mi_Einf", knoten, "&Einfügen", "F4", "Eingabe Einfügen#Geben Sie die Zahl an:");
        zeile("mi_entf", knoten, "&Löschen", "F3", "Eingabe Löschen#Geben Sie die Wurzel an:");
        zeile("mi_ansicht", {}, "&Ansicht", "", "");
        zeile("mi_aktual", ansicht, "&Aktualisieren", "F5", "gezeichnet");
        zeile("mi_baumeigen", ansicht, "&Baumeigenschaften", "", "");
        zeile("mi_balH", eigen, "Baum&höhe", "F7", "Nachricht Höhenbalance eines Knotens" + nni);
        zeile("mi_balG", eigen, "Baum&gewicht", "F8",
              "Nachricht Gewichtsbalance eines Knotens" + nni);
        zeile("mi_anzknoten", eigen, "&Knotenanzahl", "F9",
              "Nachricht Ermittlung der Knotenanzahl im Baum" + nni);
        zeile("mi_weg", eigen, "mittlerer &Weg", "F10",
              "Nachricht Ermittlung der mittleren Weglänge im Baum" + nni);
    }

    void menue()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pfad);
        QFETCH(QString, gezeigt);
        QFETCH(QString, taste);
        QFETCH(QString, wirkung);

        const auto eintraege = Eintraege(*fenster->mm_quorbel);
        QVERIFY2(eintraege.contains(name), qPrintable(name));
        const auto [istPfad, aktion] = eintraege[name];
        QCOMPARE(istPfad, pfad);
        QCOMPARE(aktion->text(), gezeigt);
        // For an empty taste the expected sequence is empty too, so an item with an unexpected
        // shortcut fails as well as one with the wrong key.
        QCOMPARE(aktion->shortcut(), QKeySequence(taste));
        QVERIFY(aktion->isEnabled());
        QVERIFY(aktion->isVisible());
        // Submenus have no handler to try; it is enough that they carry a menu.
        if (wirkung.isEmpty()) {
            QVERIFY(aktion->menu() != nullptr);
            return;
        }

        // The handler the item reaches, told by what it does to a tree with one node.
        fenster->baumart = wirkung.startsWith("Eingabe") ? 0 : 2;
        FuelleMitZaehlknoten(*fenster, {5});
        if (wirkung == "geschlossen") {
            // Closing has to be seen from inside a running event loop, as the end of the program
            // is part of what is checked.
            QVERIFY(LaeuftBisZumSchliessen([&] { aktion->trigger(); }));
            QVERIFY(!fenster->isVisible());
            // The window object still exists here, so it was the closing, not the destructor, that
            // released the tree.
            QCOMPARE(fenster->suchbaum, nullptr);
            return;
        }
        aktion->trigger();
        if (wirkung.startsWith("baumart")) {
            // The last character of the code is the expected kind, for example 3 in "baumart 3". A
            // new tree also means that the old node is gone and the picture blank.
            QCOMPARE(fenster->baumart, wirkung.back().digitValue());
            QCOMPARE(fenster->suchbaum, nullptr);
            QVERIFY(Leer(*fenster->pb_baum));
        } else if (wirkung == "gezeichnet") {
            QVERIFY(dialoge->protokoll.empty());
            QVERIFY(!Leer(*fenster->pb_baum));
        } else {
            // Only the first log entry is compared, and only its beginning, because an input line
            // goes on with the suggested text, which is random.
            QVERIFY(!dialoge->protokoll.empty());
            const QString erste = QString::fromStdString(Win1252ZuUtf8(dialoge->protokoll.front()));
            QVERIFY2(erste.startsWith(wirkung), qPrintable(erste));
        }
    }

    // Marks already set are collected before any are given out, even from later items. So "Stern"
    // loses S to "&Sonne" and T to the "&Tag" after it and gets the e; "stab" then falls back to
    // a.
    void automatischeAccelerators()
    {
        QCOMPARE(MitAccelerators({"Integer", "String", "Punkt", "Adresse"}),
                 QStringList({"&Integer", "&String", "&Punkt", "&Adresse"}));
        // Letters taken by a mark or by an earlier item are skipped, case aside.
        QCOMPARE(MitAccelerators({"&Sonne", "Stern", "-", "stab", "&Tag"}),
                 QStringList({"&Sonne", "St&ern", "-", "st&ab", "&Tag"}));
        // "&&" is a literal ampersand and not a mark, so the first item still needs one and takes
        // A. For "ab" the a is gone and b is left.
        QCOMPARE(MitAccelerators({"A && B", "ab"}), QStringList({"&A && B", "a&b"}));
        // If all letters of a caption are taken, it stays without a mark and no letter is used
        // twice.
        QCOMPARE(MitAccelerators({"x", "x"}), QStringList({"&x", "x"}));
    }

    void platzhalterUnterTasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("titel");
        QTest::newRow("F7") << int(Qt::Key_F7) << "Höhenbalance eines Knotens";
        QTest::newRow("F8") << int(Qt::Key_F8) << "Gewichtsbalance eines Knotens";
        QTest::newRow("F9") << int(Qt::Key_F9) << "Ermittlung der Knotenanzahl im Baum";
        QTest::newRow("F10") << int(Qt::Key_F10) << "Ermittlung der mittleren Weglänge im Baum";
    }

    void platzhalterUnterTasten()
    {
        QFETCH(int, taste);
        QFETCH(QString, titel);
        // Sets kind 1, so that the later check shows the placeholders did not fall back to the
        // starting kind 0. It also empties the tree, so the nodes have to be added afterwards.
        fenster->mi_stringClick();
        FuelleMitZaehlknoten(*fenster, {2, 1, 3});
        fenster->mi_aktualClick();
        // Taken after the redraw, so the comparison at the end shows that the placeholder neither
        // cleared nor redrew anything different.
        const QImage vorher = fenster->pb_baum->Bild();

        QTest::keyClick(fenster.get(), Qt::Key(taste));
        // Exactly one box: a key bound twice, or handled by both window and menu, would leave none
        // or two.
        QCOMPARE(dialoge->protokoll.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(Win1252ZuUtf8(dialoge->protokoll[0])),
                 "Nachricht " + titel + "\nDiese Option ist noch nicht implementiert.");
        QCOMPARE(fenster->baumart, 1);
        // Three living nodes mean that the tree was neither released nor extended.
        QCOMPARE(TZaehlknoten::Lebend(), 3);
        QCOMPARE(fenster->pb_baum->Bild(), vorher);
        QCOMPARE(QApplication::activePopupWidget(), nullptr); // F10 opened no menu
    }

    void f6IstNichtBelegt()
    {
        // F6 lies between the bound keys F5 and F7; it must bring neither a dialog nor a menu.
        QTest::keyClick(fenster.get(), Qt::Key_F6);
        QVERIFY(dialoge->protokoll.empty());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void tastenFuerBefehle()
    {
        fenster->mi_integerClick();
        // One answer for each of the three dialogs to come: the insertion, the same insertion
        // again, and the deletion.
        dialoge->antworten = {"7", "7", "7"};
        QTest::keyClick(fenster.get(), Qt::Key_F4);
        QCOMPARE(fenster->suchbaum->AlsText(), std::string("7"));
        QVERIFY(!Leer(*fenster->pb_baum));
        QTest::keyClick(fenster.get(), Qt::Key_F4);
        // The second 7 ends in the information box. The deletion further down finds a single 7,
        // and removing it leaves the tree empty.
        QCOMPARE(dialoge->protokoll.back(), std::string("Information Element bereits vorhanden."));
        fenster->pb_baum->Refresh();
        QTest::keyClick(fenster.get(), Qt::Key_F5);
        QVERIFY(!Leer(*fenster->pb_baum));
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        // Removing the last node must leave a null pointer, and the command has to clear the
        // picture although there is nothing left to draw.
        QCOMPARE(fenster->suchbaum, nullptr);
        QVERIFY(Leer(*fenster->pb_baum));
    }

    void neuerBaumJederArt()
    {
        // The last kind appears twice in a row: choosing the kind that is already set must still
        // discard the tree and not be skipped as no change.
        for (const auto& [aktion, art] : {std::pair{fenster->mi_integer, 0},
                                          {fenster->mi_string, 1},
                                          {fenster->mi_punkt, 2},
                                          {fenster->mi_adresse, 3},
                                          {fenster->mi_adresse, 3}}) {
            FuelleMitZaehlknoten(*fenster, {5, 3, 8});
            fenster->mi_aktualClick();
            QVERIFY(!Leer(*fenster->pb_baum));
            aktion->trigger();
            // Counts the nodes themselves, as a null suchbaum alone would not show whether they
            // were freed.
            QCOMPARE(TZaehlknoten::Lebend(), 0);
            QCOMPARE(fenster->suchbaum, nullptr);
            QCOMPARE(fenster->baumart, art);
            QVERIFY(Leer(*fenster->pb_baum));
        }
        QVERIFY(dialoge->protokoll.empty());
    }

    void aktualisierenZeichnetDasselbeBildUndLeertBeiLeeremBaum()
    {
        // With no tree, redrawing is allowed and leaves a blank picture.
        fenster->mi_aktualClick();
        QVERIFY(Leer(*fenster->pb_baum));
        FuelleMitZaehlknoten(*fenster, {5, 3, 8});
        fenster->mi_aktualClick();
        const QImage erstes = fenster->pb_baum->Bild();
        fenster->mi_aktualClick();
        // Drawing again over an existing picture must give the same pixels, so nothing of the
        // first drawing may shift or add up.
        QCOMPARE(fenster->pb_baum->Bild(), erstes);
        // A change of size clears the picture; the redraw lays the tree out anew.
        fenster->showNormal();
        fenster->resize(500, 400);
        // The new size arrives through the event loop, so the width is polled until it changes.
        // The picture is looked at only then.
        QTRY_VERIFY(fenster->pb_baum->Width() != erstes.width());
        QVERIFY(Leer(*fenster->pb_baum));
        fenster->mi_aktualClick();
        QVERIFY(!Leer(*fenster->pb_baum));
    }

    void formActivateNurEinmal()
    {
        // Kind 2 differs from the kind 0 set at start-up, so a second run of the start-up code
        // would be noticed by the change.
        fenster->mi_punktClick();
        // Activations after the start-up: coming back from a dialog, from another program,
        // or after being hidden and shown again.
        QEvent aktiv(QEvent::WindowActivate);
        // sendEvent delivers at once, so the handler has finished before the window is hidden.
        // Hiding and showing then brings on a real activation.
        QApplication::sendEvent(fenster.get(), &aktiv);
        fenster->hide();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        // Two answers make one point. If the kind had gone back to numbers, the tree would hold a
        // plain number and not "(1|2)".
        dialoge->antworten = {"1", "2"};
        fenster->mi_Einf->trigger();
        QCOMPARE(fenster->baumart, 2);
        QCOMPARE(fenster->suchbaum->AlsText(), std::string("(1|2)"));
    }

    void schliessenGibtDenBaumFrei()
    {
        FuelleMitZaehlknoten(*fenster, {5, 3, 8, 1});
        QVERIFY(LaeuftBisZumSchliessen([&] { fenster->close(); }));
        // Checked while the window object still exists, so the nodes must have been released by
        // the closing itself.
        QCOMPARE(TZaehlknoten::Lebend(), 0);
        QCOMPARE(fenster->suchbaum, nullptr);
        QVERIFY(dialoge->protokoll.empty()); // no question asked
    }

    void fehlerImHandlerZeigtDieFehlerbox()
    {
        fenster->mi_punktClick();
        dialoge->antworten = {"1", "2"};
        fenster->mi_Einf->trigger();
        fenster->mi_aktualClick();
        const QImage bild = fenster->pb_baum->Bild();
        // Neither answer is a number, and the box names 'xyz', the second. The second coordinate
        // is therefore converted first, and the test holds the command to that order.
        dialoge->antworten = {"abc", "xyz"};
        QTest::keyClick(fenster.get(), Qt::Key_F4);
        // The log is in Windows-1252, so the ü is written as the byte 0xFC. The escape ends there
        // because the l that follows is not a hexadecimal digit.
        QCOMPARE(dialoge->protokoll.back(),
                 std::string("Fehler 'xyz' ist kein g\xFCltiger Integerwert."));
        QCOMPARE(fenster->baumart, 2);
        QCOMPARE(fenster->suchbaum->AlsText(), std::string("(1|2)"));
        QCOMPARE(fenster->pb_baum->Bild(), bild); // nothing drawn
    }

private:
    // Declared before the window, so even without cleanup the window would be destroyed first,
    // while its dialogs still exist.
    std::unique_ptr<TSkriptDialoge> dialoge;
    std::unique_ptr<TF_Baum> fenster;
};

// Supplies main() with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
