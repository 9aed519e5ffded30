// What a screen reader and a keyboard-only user get from the program, under the offscreen
// platform: the names of the menu items, the dialog's field and buttons and the message boxes,
// the diagram's description of the tree, the way through every menu by accelerator letters,
// where the focus goes, and the program's icon.

#include "support/baumtext.h"
#include "support/qt/dialogdiener.h"
#include "support/qt/fenster.h"
#include "support/skriptdialoge.h"

#include "backends/qt/dialoge.h"
#include "platform/win1252.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString Text(QObject* objekt, QAccessible::Text art)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    return zugang ? zugang->text(art) : QStringLiteral("<kein Zugang>");
}

QString Beschreibung(const TFensterUnterTest& f)
{
    return Text(&f.PaintBox(), QAccessible::Description);
}

/// The menu as a screen reader walks it: one line per item, indented by its depth, with the
/// name it announces and, in brackets, the key that reaches it.
QStringList Gliederung(QAccessibleInterface* menue, int tiefe = 0)
{
    QStringList zeilen;
    for (int i = 0; i < menue->childCount(); ++i) {
        QAccessibleInterface* eintrag = menue->child(i);
        const QString einzug(2 * tiefe, u' ');
        if (eintrag->role() == QAccessible::Separator) {
            // A line with no name: a screen reader has nothing to say of it.
            zeilen << einzug + "-" + eintrag->text(QAccessible::Name);
            continue;
        }
        QString zeile = einzug + eintrag->text(QAccessible::Name);
        if (const QString taste = eintrag->text(QAccessible::Accelerator); !taste.isEmpty())
            zeile += " [" + taste + "]";
        if (eintrag->state().disabled)
            zeile += " (gesperrt)";
        zeilen << zeile;
        for (int k = 0; k < eintrag->childCount(); ++k)
            if (eintrag->child(k)->role() == QAccessible::PopupMenu)
                zeilen << Gliederung(eintrag->child(k), tiefe + 1);
    }
    return zeilen;
}

/// Every interface below `wurzel`, depth first.
void Sammle(QAccessibleInterface* wurzel, QList<QAccessibleInterface*>& alle)
{
    for (int i = 0; i < wurzel->childCount(); ++i) {
        alle << wurzel->child(i);
        Sammle(wurzel->child(i), alle);
    }
}

/// The accelerator letters that lead from the menu bar to `ziel`, or empty if none does.
QList<QChar> Weg(const QList<QAction*>& aktionen, QAction* ziel)
{
    for (QAction* a : aktionen) {
        const qsizetype marke = a->text().indexOf(u'&');
        if (marke < 0 || marke + 1 >= a->text().size())
            continue;
        const QChar buchstabe = a->text()[marke + 1].toUpper();
        if (a == ziel)
            return {buchstabe};
        if (a->menu())
            if (QList<QChar> rest = Weg(a->menu()->actions(), ziel); !rest.isEmpty())
                return QList<QChar>{buchstabe} + rest;
    }
    return {};
}

} // namespace

class ZugangTest : public TSkriptFensterTest {
    Q_OBJECT

private slots:
    void diagramTellsWhatTheTreeHolds()
    {
        QAccessibleInterface* diagramm = QAccessible::queryAccessibleInterface(&f->PaintBox());
        QCOMPARE(diagramm->text(QAccessible::Name), QStringLiteral("Baumdiagramm"));
        QCOMPARE(diagramm->role(), QAccessible::Chart);
        QAccessibleTextInterface* text = diagramm->textInterface();
        QVERIFY(text != nullptr);
        // The description and the text a braille display shows are one and the same.
        const auto pruefe = [&](const QString& erwartet) {
            QCOMPARE(Beschreibung(*f), erwartet);
            QCOMPARE(text->text(0, text->characterCount()), erwartet);
        };
        pruefe(QStringLiteral("Integer-Baum: leer"));

        // Each menu command leaves the description matching the tree.
        dialoge->antworten = {"50", "30", "70", "40", TSkriptDialoge::Abbrechen};
        for (int i = 0; i < 5; ++i)
            f->Aktion("mi_Einf")->trigger();
        pruefe(QStringLiteral("Integer-Baum: 50 (links 30 (rechts 40), rechts 70)"));
        dialoge->antworten = {"30"};
        QTest::keyClick(&f->Fenster(), Qt::Key_F3);
        pruefe(QStringLiteral("Integer-Baum: 50 (links 40, rechts 70)"));
        dialoge->antworten = {"abc"}; // the error box; the tree stays
        QTest::keyClick(&f->Fenster(), Qt::Key_F4);
        pruefe(QStringLiteral("Integer-Baum: 50 (links 40, rechts 70)"));

        // A new tree names its kind, also when it is the kind of the tree before.
        f->Aktion("mi_string")->trigger();
        pruefe(QStringLiteral("String-Baum: leer"));
        f->Aktion("mi_punkt")->trigger();
        pruefe(QStringLiteral("Punkt-Baum: leer"));
        f->Aktion("mi_integer")->trigger();
        pruefe(QStringLiteral("Integer-Baum: leer"));

        // Texts with characters beyond ASCII are read as they are shown.
        f->Aktion("mi_adresse")->trigger();
        pruefe(QStringLiteral("Adress-Baum: leer"));
        dialoge->antworten = {"Müller"_w1252, "Jörg"_w1252, "04109", "Leipzig"};
        f->Aktion("mi_Einf")->trigger();
        pruefe(QStringLiteral("Adress-Baum: Jörg Müller, wohnt in 04109 Leipzig"));
    }

    void menuIsReadOut()
    {
        QAccessibleInterface* leiste =
            QAccessible::queryAccessibleInterface(f->Fenster().menuBar());
        QVERIFY(leiste != nullptr);
        const QStringList erwartet{
            "Datei [Alt+D]",
            "  Export [Alt+E]",
            "    PreOrder [Alt+r]",
            "    InOrder [Alt+I]",
            "    PostOrder [Alt+P]",
            "    LevelOrder [Alt+L]",
            "  Import [Alt+I]",
            "  -",
            "  Beenden [Alt+B]",
            "Bearbeiten [Alt+B]",
            "  Neuer Baum [Alt+N]",
            "    Integer [Alt+I]",
            "    String [Alt+S]",
            "    Punkt [Alt+P]",
            "    Adresse [Alt+A]",
            "  Baum [Alt+B]",
            "    Ausgleichen [Alt+A]",
            "  Knoten [Alt+K]",
            "    Einfügen [F4]",
            "    Löschen [F3]",
            "Ansicht [Alt+A]",
            "  Aktualisieren [F5]",
            "  Baumeigenschaften [Alt+B]",
            "    Baumhöhe [F7]",
            "    Baumgewicht [F8]",
            "    Knotenanzahl [F9]",
            "    mittlerer Weg [F10]",
        };
        QCOMPARE(Gliederung(leiste), erwartet);
    }

    void everyItemReachableByLetters_data()
    {
        QTest::addColumn<QString>("name");
        // Every command but "Beenden", which ends the test's window (fenster_test closes by
        // the menu); the letters come from the captions, so a letter twice in one menu or one
        // that opens nothing fails here.
        for (const char* name :
             {"mi_preorder", "mi_inorder", "mi_postorder", "mi_levelorder", "mi_import",
              "mi_integer", "mi_string", "mi_punkt", "mi_adresse", "mi_ausgleich", "mi_Einf",
              "mi_entf", "mi_aktual", "mi_balH", "mi_balG", "mi_anzknoten", "mi_weg"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyItemReachableByLetters()
    {
        QFETCH(QString, name);
        auto* ziel = f->Aktion(qPrintable(name));
        QVERIFY(ziel != nullptr);
        const QList<QChar> weg = Weg(f->Fenster().menuBar()->actions(), ziel);
        QVERIFY2(weg.size() >= 2, qPrintable(name));
        QSignalSpy ausgeloest(ziel, &QAction::triggered);
        int ausgeloestGesamt = 0;
        for (QAction* a : f->Fenster().findChildren<QAction*>())
            connect(a, &QAction::triggered, this, [&] { ++ausgeloestGesamt; });

        QTest::keyClick(&f->Fenster(), Qt::Key(weg.front().unicode()), Qt::AltModifier);
        for (qsizetype i = 1; i < weg.size(); ++i) {
            QWidget* offen = QApplication::activePopupWidget();
            QVERIFY2(offen != nullptr, qPrintable(QString("no menu open before ") + weg[i]));
            QTest::keyClick(offen, Qt::Key(weg[i].unicode()));
        }
        QCOMPARE(ausgeloest.count(), 1);
        QCOMPARE(ausgeloestGesamt, 1);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void inputDialogIsReadOut()
    {
        TEingabeDialog dialog(QStringLiteral("Einfügen"), QStringLiteral("Geben Sie die Zahl an:"),
                              QStringLiteral("42"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QCOMPARE(Text(&dialog, QAccessible::Name), QStringLiteral("Einfügen"));
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(dialog.Feld());
        QCOMPARE(feld->role(), QAccessible::EditableText);
        QCOMPARE(feld->text(QAccessible::Name), QStringLiteral("Geben Sie die Zahl an:"));
        QCOMPARE(feld->text(QAccessible::Value), QStringLiteral("42"));
        QVERIFY(feld->state().focused);
        QVERIFY(feld->state().editable);
        QAccessibleTextInterface* text = feld->textInterface();
        QVERIFY(text != nullptr);
        int anfang = -1;
        int ende = -1;
        text->selection(0, &anfang, &ende);
        QCOMPARE((std::pair{anfang, ende}), (std::pair{0, 2}));
        // Each attribute run holds the offset asked for, so that runs joined one after the
        // other end where the text ends, and a screen reader reads the suggestion whole.
        int bis = 0;
        for (int stelle = 0; stelle < text->characterCount(); stelle = std::max(bis, stelle + 1)) {
            text->attributes(stelle, &anfang, &ende);
            QVERIFY(anfang <= stelle && stelle < ende);
            bis = ende;
        }
        QCOMPARE(bis, 2);
        // The text can be read by character around the caret, and changed.
        dialog.Feld()->setCursorPosition(1);
        QCOMPARE(text->textAtOffset(-2, QAccessible::CharBoundary, &anfang, &ende),
                 QStringLiteral("2"));
        QVERIFY(!text->characterRect(1).isEmpty());
        feld->editableTextInterface()->insertText(2, QStringLiteral("7"));
        QCOMPARE(dialog.Feld()->text(), QStringLiteral("427"));
        feld->setText(QAccessible::Value, QStringLiteral("42"));
        QCOMPARE(dialog.Feld()->text(), QStringLiteral("42"));
        dialog.Feld()->selectAll();

        // The prompt is announced as the field's label, too.
        const auto beschriftet = feld->relations(QAccessible::Label);
        QCOMPARE(beschriftet.size(), 1);
        QCOMPARE(beschriftet.front().first->text(QAccessible::Name),
                 QStringLiteral("Geben Sie die Zahl an:"));

        for (auto [knopf, name] :
             {std::pair{dialog.OkKnopf(), "OK"}, std::pair{dialog.AbbrechenKnopf(), "Abbrechen"}}) {
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
            QCOMPARE(zugang->role(), QAccessible::Button);
            QCOMPARE(zugang->text(QAccessible::Name), QString::fromUtf8(name));
        }

        // Tab walks field, OK, Abbrechen and back to the field.
        QList<QWidget*> reihe;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reihe << QApplication::focusWidget();
        }
        QCOMPARE(reihe,
                 (QList<QWidget*>{dialog.OkKnopf(), dialog.AbbrechenKnopf(), dialog.Feld()}));
    }

    void noticeIsReadOut()
    {
        TNativDialoge echte;
        TDialogDiener diener;
        QStringList namen;
        bool okHatFokus = false;
        QAccessible::Role rolle = QAccessible::NoRole;
        QString titel, wert;
        diener.Dann([&](QDialog& dialog) {
            // The box gives its button the focus once it is active, which may take a moment.
            okHatFokus = QTest::qWaitFor([] {
                return QApplication::focusWidget() != nullptr &&
                       Text(QApplication::focusWidget(), QAccessible::Name) == "OK";
            });
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&dialog);
            rolle = box->role();
            titel = box->text(QAccessible::Name);
            wert = box->text(QAccessible::Value);
            QList<QAccessibleInterface*> alle;
            Sammle(box, alle);
            for (QAccessibleInterface* z : alle)
                if (z->role() == QAccessible::StaticText || z->role() == QAccessible::Button)
                    namen << z->text(QAccessible::Name);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        {
            const TDialogeEingesetzt eingesetzt(echte);
            QTest::keyClick(&f->Fenster(), Qt::Key_F9);
        }
        QVERIFY(diener.Fertig());
        QVERIFY2(namen.contains("Ermittlung der Knotenanzahl im Baum\n"
                                "Diese Option ist noch nicht implementiert."),
                 qPrintable(namen.join(" | ")));
        QVERIFY(namen.contains("OK"));
        QVERIFY(okHatFokus);
        // An alert, which a screen reader reads whole as it opens: its caption and its text.
        QCOMPARE(rolle, QAccessible::AlertMessage);
        QCOMPARE(titel, QCoreApplication::applicationName());
        QCOMPARE(wert, "Ermittlung der Knotenanzahl im Baum\n"
                       "Diese Option ist noch nicht implementiert.");
    }

    void focusIsOnTheDiagram()
    {
        // At start-up and whenever a dialog gives the window back, the focus is on the
        // diagram, so a screen reader reads its description, new tree included.
        QTRY_COMPARE(QApplication::focusWidget(), &f->PaintBox());
        QVERIFY(QAccessible::queryAccessibleInterface(&f->PaintBox())->state().focused);

        TNativDialoge echte;
        TDialogDiener diener;
        QString vorschlag;
        diener.Dann([&](QDialog& dialog) {
            vorschlag = static_cast<TEingabeDialog&>(dialog).Text();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        {
            const TDialogeEingesetzt eingesetzt(echte);
            QTest::keyClick(&f->Fenster(), Qt::Key_F4);
        }
        QVERIFY(diener.Fertig());
        QVERIFY(QTest::qWaitForWindowActive(&f->Fenster()));
        QTRY_COMPARE(QApplication::focusWidget(), &f->PaintBox());
        QCOMPARE(Beschreibung(*f), "Integer-Baum: " + vorschlag);
    }

    void windowShowsTheIcon()
    {
        const QIcon symbol = f->Fenster().windowIcon();
        for (const int groesse : {16, 48, 256}) {
            const QImage bild = symbol.pixmap(groesse, groesse).toImage();
            // Without Qt's SVG icon engine (libqt6svg6) the icon is there but draws nothing.
            QVERIFY2(!bild.isNull(), "the icon draws nothing: is libqt6svg6 installed?");
            QCOMPARE(bild.size(), QSize(groesse, groesse));
            // The tile fills the middle; the corners stay clear of it.
            QCOMPARE(qAlpha(bild.pixel(groesse / 2, groesse * 3 / 4)), 255);
            QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
        }
    }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
