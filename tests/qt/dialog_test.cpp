// The real dialogs and boxes, driven with key presses under the offscreen platform, alone and
// through the window's commands.

#include "support/baumtext.h"
#include "support/qt/dialogdiener.h"
#include "support/qt/fenster.h"
#include "support/sofort.h"

#include "backends/qt/dialoge.h"
#include "gui/fehler.h"
#include "platform/win1252.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

// Casting the address gives null for another kind of dialog instead of throwing. There is then no
// reference to return, so qFatal ends the whole test program and names the dialog that came.
TEingabeDialog& Eingabe(QDialog& dialog)
{
    auto* eingabe = dynamic_cast<TEingabeDialog*>(&dialog);
    if (eingabe == nullptr)
        qFatal("expected the input dialog, got %s", qPrintable(dialog.windowTitle()));
    return *eingabe;
}

/// Checks a message box, its icon shown for an information or an error and for nothing else,
/// and closes it with its one button.
TDialogDiener::Handler Box(TMeldung::TArt art, const QString& caption, const QString& text)
{
    // Captured by copy, because the handler runs after Box has returned and its parameters are
    // gone.
    return [=](QDialog& dialog) {
        auto* box = dynamic_cast<TMeldungsbox*>(&dialog);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->Art(), art);
        const auto bilder = box->findChildren<QLabel*>();
        // The label with the text has a null pixmap, so only labels that show a picture count:
        // none for a Nachricht, exactly one for the other kinds.
        QCOMPARE(std::ranges::count_if(bilder, [](QLabel* l) { return !l->pixmap().isNull(); }),
                 art == TMeldung::Nachricht ? 0 : 1);
        QCOMPARE(box->Text(), text);
        const auto knoepfe = box->findChildren<QAbstractButton*>();
        QCOMPARE(knoepfe.size(), 1);
        QCOMPARE(knoepfe.front()->text(), QStringLiteral("OK"));
        // The key below goes to the box and not to the button; Enter closes the box only through
        // its default button.
        QVERIFY(qobject_cast<QPushButton*>(knoepfe.front())->isDefault());
        QTest::keyClick(box, Qt::Key_Return);
    };
}

/// Types `text` over the pre-filled answer and confirms with Enter.
TDialogDiener::Handler Tippe(const QString& text)
{
    return [=](QDialog& dialog) {
        Schreibe(Eingabe(dialog).Feld(), text);
        QTest::keyClick(Eingabe(dialog).Feld(), Qt::Key_Return);
    };
}

// Confirms whatever dialog comes without touching its contents, so an input dialog returns its
// suggestion.
TDialogDiener::Handler Enter()
{
    return [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); };
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it. A test first
// queues a handler for each dialog it expects, in the order they must come, and then takes the
// step that opens them.
class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        eingesetzt.emplace(dialoge);
        diener = std::make_unique<TDialogDiener>();
    }
    void cleanup()
    {
        // Asked before the reset, while there is still a diener to ask. It catches a handler left
        // over at the end of a test that does not check this itself.
        QVERIFY2(diener->Fertig(), "a dialog did not come, or an unexpected one did");
        diener.reset();
        eingesetzt.reset();
    }

    void inputDialogLooksAsRequired()
    {
        // Runs while the InputQuery below is still waiting for its answer, so what it types
        // decides the result.
        diener->Dann([](QDialog& dialog) {
            auto& e = Eingabe(dialog);
            QCOMPARE(e.windowTitle(), QStringLiteral("Einfügen"));
            QCOMPARE(e.findChild<QLabel*>()->text(), QStringLiteral("Geben Sie die Zahl an:"));
            QCOMPARE(e.Feld()->text(), QStringLiteral("äb"));
            QCOMPARE(e.Feld()->selectedText(), QStringLiteral("äb"));
            QCOMPARE(e.OkKnopf()->text(), QStringLiteral("OK"));
            QCOMPARE(e.AbbrechenKnopf()->text(), QStringLiteral("Abbrechen"));
            QVERIFY(e.OkKnopf()->isDefault());
            QVERIFY(e.isModal());
            const QPoint mitte = e.screen()->availableGeometry().center();
            // The distance is the sum of the horizontal and vertical offsets. Halving odd sizes
            // can shift a centre by a pixel each way, and 1 + 1 = 2 still passes.
            QVERIFY((e.frameGeometry().center() - mitte).manhattanLength() <= 2);
            Schreibe(e.Feld(), "42"); // replaces the selection
            QTest::keyClick(e.Feld(), Qt::Key_Return);
        });
        // Used in both directions: it holds the suggestion going in and the answer coming out. The
        // program's texts are Windows-1252 bytes, so the umlaut seen in the field also shows the
        // conversion to Qt's Unicode.
        std::string text = "äb"_w1252;
        QVERIFY(Sofort(InputQuery("Einfügen"_w1252, "Geben Sie die Zahl an:", text)));
        QCOMPARE(text, std::string("42"));
    }

    // Qt Test calls this first and then runs cancelKeepsTheText once for each row, with weg
    // choosing how the dialog is left.
    void cancelKeepsTheText_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("the Abbrechen button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }

    void cancelKeepsTheText()
    {
        QFETCH(int, weg);
        diener->Dann([weg](QDialog& dialog) {
            auto& e = Eingabe(dialog);
            // Something new is typed before leaving, so that the unchanged "alt" proves the typed
            // text was dropped and not just never entered.
            Schreibe(e.Feld(), "neu");
            if (weg == 0)
                QTest::mouseClick(e.AbbrechenKnopf(), Qt::LeftButton);
            else if (weg == 1)
                QTest::keyClick(e.Feld(), Qt::Key_Escape);
            else
                e.close();
        });
        std::string text = "alt";
        QVERIFY(!Sofort(InputQuery("Löschen"_w1252, "Geben Sie die Wurzel an:", text)));
        QCOMPARE(text, std::string("alt"));
    }

    void okByMouseAndCharactersOutsideWindows1252()
    {
        diener->Dann([](QDialog& dialog) {
            auto& e = Eingabe(dialog);
            Schreibe(e.Feld(), QStringLiteral("Müßig łódź €"));
            QTest::mouseClick(e.OkKnopf(), Qt::LeftButton);
        });
        std::string text;
        QVERIFY(Sofort(InputQuery("c", "p", text)));
        // The two letters without a Windows-1252 code become one question mark each, while ó and €
        // have codes and stay: 12 characters typed, 12 bytes returned.
        QCOMPARE(text, std::string("Müßig ?ód? €"_w1252));
    }

    void atMost255Characters()
    {
        diener->Dann([](QDialog& dialog) {
            // 300 characters go in and the field keeps the first 255.
            Schreibe(Eingabe(dialog).Feld(), QString(300, u'ä'));
            QCOMPARE(Eingabe(dialog).Feld()->text().size(), 255);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        std::string text;
        QVERIFY(Sofort(InputQuery("c", "p", text)));
        // The umlaut is one byte in Windows-1252, so 255 characters are 255 bytes; in UTF-8 they
        // would be 510.
        QCOMPARE(text, std::string(255, "ä"_w1252[0]));
    }

    void boxes()
    {
        const QString titel = QCoreApplication::applicationName();
        // All three handlers are queued up front and must meet the boxes in the order of the calls
        // below. Only the information box has a caption of its own; the other two carry the
        // application's name.
        diener->Dann(Box(TMeldung::Information, "Information", "Element ist nicht vorhanden."));
        diener->Dann(Box(TMeldung::Nachricht, titel, "Import des Binärbaumes\nzweite Zeile"));
        diener->Dann(Box(TMeldung::Fehler, titel, "'ä' ist kein gültiger Integerwert."));
        Sofort(InformationBox("Element ist nicht vorhanden."));
        Sofort(ShowMessage("Import des Binärbaumes\nzweite Zeile"_w1252));
        // The exception's text has no full stop but the expected box has one: it is added on the
        // way from the throw to the box.
        FuehreAus(
            [] { throw EConvertError(std::string("'ä' ist kein gültiger Integerwert"_w1252)); });
    }

    void insertAndDeleteByKeyboard()
    {
        TFensterUnterTest f(dialoge);
        QVERIFY(f.Zeige());
        TF_Baum& form = f.Form();
        QWidget& fenster = f.Fenster();

        // F4 and Enter grow the tree by the suggestion.
        diener->Dann(Enter());
        Druecke(fenster, Qt::Key_F4);
        // Checked after every key press, so that a missing or extra dialog is reported at the step
        // that caused it and not only in cleanup.
        QVERIFY(diener->Fertig());
        QCOMPARE(Knotenzahl(form.suchbaum.get()), 1u);
        // The suggestion is not known beforehand, so it is read back: with a single node the
        // tree's text is just its key. The later steps build on this key.
        const std::string schluessel = form.suchbaum->AlsText();
        const int zahl = std::stoi(schluessel);
        QVERIFY(zahl >= 0 && zahl <= 999);

        // The same key again: the information box, and the tree stays.
        diener->Dann(Tippe(QString::fromStdString(schluessel)));
        diener->Dann(Box(TMeldung::Information, "Information", "Element bereits vorhanden."));
        Druecke(fenster, Qt::Key_F4);
        QVERIFY(diener->Fertig());
        QCOMPARE(Knotenzahl(form.suchbaum.get()), 1u);

        // An absent key for F3.
        diener->Dann(Tippe(QString::number(zahl + 1)));
        diener->Dann(Box(TMeldung::Information, "Information", "Element ist nicht vorhanden."));
        Druecke(fenster, Qt::Key_F3);
        QVERIFY(diener->Fertig());
        QCOMPARE(Knotenzahl(form.suchbaum.get()), 1u);

        // Not a number: the error box with its full stop.
        diener->Dann(Tippe("abc"));
        diener->Dann(Box(TMeldung::Fehler, QCoreApplication::applicationName(),
                         "'abc' ist kein gültiger Integerwert."));
        Druecke(fenster, Qt::Key_F4);
        QVERIFY(diener->Fertig());
        QCOMPARE(form.suchbaum->AlsText(), schluessel);

        // The key itself for F3.
        diener->Dann(Tippe(QString::fromStdString(schluessel)));
        Druecke(fenster, Qt::Key_F3);
        QVERIFY(diener->Fertig());
        // Deleting the last node leaves a null pointer; that is how the form holds an empty tree.
        QCOMPARE(form.suchbaum, nullptr);
    }

    void textWithUmlautInAStringTree()
    {
        TFensterUnterTest f(dialoge);
        QVERIFY(f.Zeige());
        TF_Baum& form = f.Form();
        QWidget& fenster = f.Fenster();
        // A string tree takes the input as its key, where the form's initial tree rejects text
        // that is not a number.
        form.NeuerBaum(TBaumart::String);
        diener->Dann(Tippe(QStringLiteral("Grüße ł")));
        Druecke(fenster, Qt::Key_F4);
        QVERIFY(diener->Fertig());
        QCOMPARE(form.suchbaum->AlsText(), std::string("Grüße ?"_w1252));
    }

    void windowKeysRestWhileADialogIsOpen()
    {
        TFensterUnterTest f(dialoge);
        QVERIFY(f.Zeige());
        TF_Baum& form = f.Form();
        QWidget& fenster = f.Fenster();
        // Only one handler is queued, so a dialog opened by any of these keys would be unexpected
        // and make Fertig fail. Escape then cancels the first dialog, which is why the tree must
        // still be empty.
        diener->Dann([&fenster](QDialog& dialog) {
            for (const auto taste : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F7, Qt::Key_F10})
                QTest::keyClick(&fenster, taste);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        Druecke(fenster, Qt::Key_F4);
        QVERIFY(diener->Fertig()); // no second dialog or box opened
        QCOMPARE(form.suchbaum, nullptr);
    }

    void placeholderBox()
    {
        TFensterUnterTest f(dialoge);
        QVERIFY(f.Zeige());
        QWidget& fenster = f.Fenster();
        diener->Dann(Box(TMeldung::Nachricht, QCoreApplication::applicationName(),
                         "Ermittlung der Knotenanzahl im Baum\n"
                         "Diese Option ist noch nicht implementiert."));
        Druecke(fenster, Qt::Key_F9);
        QVERIFY(diener->Fertig());
    }

private:
    // Declared first and so destroyed last: eingesetzt is built from it. The other two are made
    // anew for each test, while this one serves them all.
    TNativDialoge dialoge;
    std::optional<TDialogeEingesetzt> eingesetzt;
    std::unique_ptr<TDialogDiener> diener;
};

// The moc file has to follow the class: a Q_OBJECT class defined in a .cpp file gets its slot
// table from there, and the program would not link without it.
QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
