// The window under hostile input, with the real dialogs: every row of the conformance table
// (support/befehlsfaelle.h) typed key by key or pasted through the clipboard into the real
// dialogs, long messages, many key presses with the window resized in between, and a
// degenerate tree of 10,000 levels. Whatever is typed or pasted, the user is told what went
// wrong, in a box that shows its whole message inside the screen, and the tree survives whole.
// ctest runs this program twice: on the offscreen platform's usual screen and on one of
// 640 x 480.

#include "support/baumtext.h"
#include "support/befehlsfaelle.h"
#include "support/qt/dialogdiener.h"
#include "support/qt/fenster.h"

#include "backends/qt/dialoge.h"
#include "display/baumanzeige.h"
#include "gui/eingabe.h"
#include "keys/suchbaumarten.h"
#include "platform/win1252.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

QString Qt8(const std::string& utf8) { return QString::fromStdString(utf8); }

/// Types `text` over the selected pre-filled text, key by key, and confirms; for the empty
/// text, deletes it.
TDialogDiener::Handler Antwort(const QString& text)
{
    return [=](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>();
        QVERIFY(feld != nullptr);
        feld->selectAll();
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Delete);
        Schreibe(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    };
}

/// Closes a box, remembering its text in `texte`.
TDialogDiener::Handler Merke(QStringList& texte)
{
    return [&texte](QDialog& dialog) {
        auto* box = dynamic_cast<TMeldungsbox*>(&dialog);
        QVERIFY(box != nullptr);
        texte.append(box->Text());
        QTest::keyClick(box, Qt::Key_Return);
    };
}

/// Puts `text` on the clipboard and pastes it over the pre-filled answer with Ctrl+V.
void FuegeEin(QLineEdit* feld, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}

/// Pastes `text` over the pre-filled answer and confirms.
TDialogDiener::Handler Paste(const QString& text)
{
    return [=](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>();
        QVERIFY(feld != nullptr);
        FuegeEin(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    };
}

/// Checks that the input dialog is `erwartet` and does what `antwort` says, as a user at the
/// keyboard: End or Right first where it says, then each of its keys with Alt, which must leave
/// the field as it was; then cancels with Escape, or types or pastes over the selection (the
/// pre-filled text, or nothing after End or Right) and confirms with Enter once the field shows
/// what the answer says.
TDialogDiener::Handler Dialog(const TDialogErwartung& erwartet, const TAntwort& antwort,
                              QStringList& gesehen)
{
    return [=, &gesehen](QDialog& dialog) {
        auto* eingabe = dynamic_cast<TEingabeDialog*>(&dialog);
        QVERIFY2(eingabe != nullptr, qPrintable(dialog.windowTitle()));
        const QString prompt = dialog.findChild<QLabel*>()->text();
        gesehen << dialog.windowTitle() + " / " + prompt + " / " + eingabe->Text();
        const std::string abweichung =
            DialogAbweichung(erwartet, dialog.windowTitle().toStdString(), prompt.toStdString(),
                             eingabe->Text().toStdString());
        QVERIFY2(abweichung.empty(), abweichung.c_str());
        QCOMPARE(eingabe->Feld()->selectedText(), eingabe->Text());
        TEingabeFeld& feld = *eingabe->Feld();
        const QString vorbelegt = feld.text();
        if (antwort.taste != TAntwort::Keine) {
            QTest::keyClick(&feld, antwort.taste == TAntwort::Ende ? Qt::Key_End : Qt::Key_Right);
            QVERIFY2(!feld.hasSelectedText(), qPrintable(feld.selectedText()));
            QCOMPARE(feld.cursorPosition(), vorbelegt.size());
        }
        const QString auswahl = feld.selectedText();
        for (const char zeichen : antwort.alt)
            QTest::keyClick(&feld, zeichen, Qt::AltModifier);
        QCOMPARE(feld.text(), vorbelegt);
        QCOMPARE(feld.selectedText(), auswahl);
        switch (antwort.wie) {
        case TAntwort::Abbrechen:
            QTest::keyClick(&feld, Qt::Key_Escape);
            return;
        case TAntwort::Bestaetigen:
            break;
        case TAntwort::Paste:
            QGuiApplication::clipboard()->setText(Qt8(antwort.text));
            QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
            break;
        case TAntwort::Tippen:
            if (antwort.text.empty())
                QTest::keyClick(&feld, Qt::Key_Delete);
            Schreibe(&feld, Qt8(antwort.text));
            break;
        }
        const std::string anders = FeldAbweichung(antwort, feld.text().toStdString());
        QVERIFY2(anders.empty(), anders.c_str());
        QTest::keyClick(&feld, Qt::Key_Return);
    };
}

/// Notes the box that ends a command, its kind, in `ende`, and closes it.
TDialogDiener::Handler Box(TAusgang& ende)
{
    return [&ende](QDialog& dialog) {
        auto* box = dynamic_cast<TMeldungsbox*>(&dialog);
        QVERIFY(box != nullptr);
        QVERIFY2(box->Art() == TMeldung::Information || box->Art() == TMeldung::Fehler,
                 qPrintable(box->Text()));
        ende = {box->Art() == TMeldung::Information ? TAusgang::Information : TAusgang::Fehler,
                box->Text().toStdString()};
        QTest::keyClick(box, Qt::Key_Return);
    };
}

/// How a box shows its message, for the checks.
struct TGezeigt {
    QString angezeigt; // the text of the label that shows it
    bool imBildschirm = false;
    bool imKasten = false;
    bool ganzHoch = false; // the label is as high as its lines at its width
    int hoehe = 0;
};

/// Looks at the box as it is shown and closes it.
TDialogDiener::Handler Sieh(TGezeigt& g)
{
    return [&g](QDialog& dialog) {
        auto* box = dynamic_cast<TMeldungsbox*>(&dialog);
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto* label = box->findChild<QLabel*>(QStringLiteral("meldungstext"));
        QVERIFY(label != nullptr);
        QVERIFY(label->isVisible());
        g.angezeigt = label->text();
        g.imBildschirm = box->screen()->availableGeometry().contains(box->frameGeometry());
        g.imKasten = box->rect().contains(label->geometry());
        g.ganzHoch = label->heightForWidth(label->width()) <= label->height();
        g.hoehe = label->height();
        QTest::keyClick(box, Qt::Key_Return);
    };
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        diener = std::make_unique<TDialogDiener>();
        f = std::make_unique<TFensterUnterTest>(dialoge);
        QVERIFY(f->Zeige());
    }
    void cleanup()
    {
        QVERIFY2(diener->Fertig(), "a dialog did not come, or an unexpected one did");
        f.reset();
        diener.reset();
    }

    void commandTableThroughTheRealDialogs_data()
    {
        QTest::addColumn<int>("zeile");
        for (std::size_t i = 0; i < Befehlsfaelle().size(); ++i)
            QTest::newRow(Befehlsfaelle()[i].name) << int(i);
    }

    void commandTableThroughTheRealDialogs()
    {
        QFETCH(int, zeile);
        const TBefehlsfall& fall = Befehlsfaelle()[std::size_t(zeile)];
        TF_Baum& form = f->Form();
        form.baumart = fall.art;
        form.suchbaum = fall.vorher();

        QStringList gesehen;
        for (std::size_t i = 0; i < fall.dialoge.size(); ++i)
            diener->Dann(Dialog(fall.dialoge[i], fall.antworten[i], gesehen));
        // A box that the row does not expect fails as one that the servant did not expect.
        TAusgang ende = Gezeichnet;
        if (fall.ergebnis.art != TAusgang::Gezeichnet)
            diener->Dann(Box(ende));
        f->PaintBox().Refresh(); // so that a drawing shows
        Druecke(f->Fenster(), fall.einfuegen ? Qt::Key_F4 : Qt::Key_F3);
        QVERIFY2(diener->Fertig(), qPrintable(gesehen.join(" | ")));

        const std::string abweichung =
            AusgangAbweichung(fall, ende, Win1252ZuUtf8(BaumText(form.suchbaum.get())));
        QVERIFY2(abweichung.empty(), abweichung.c_str());
        // A box leaves the picture as it was; a drawing shows any tree that is not empty.
        QCOMPARE(f->Leer(), fall.ergebnis.art != TAusgang::Gezeichnet || form.suchbaum == nullptr);
    }

    void manyKeyPressesAndResizes()
    {
        // Forty insertions of suggestions, each confirmed with Enter, with the window resized
        // between them; a suggestion that repeats a key gets the information box.
        QStringList meldungen;
        diener->sonst = Merke(meldungen);
        for (int i = 0; i < 40; ++i) {
            f->Fenster().showNormal();
            f->Fenster().resize(400 + 10 * i, 300 + 5 * i);
            diener->Dann([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
            const std::size_t vorher = Knotenzahl(f->Form().suchbaum.get());
            const qsizetype boxes = meldungen.size();
            Druecke(f->Fenster(), Qt::Key_F4);
            QVERIFY(diener->Fertig());
            QCOMPARE(Knotenzahl(f->Form().suchbaum.get()),
                     vorher + (meldungen.size() > boxes ? 0 : 1));
        }
        diener->sonst = nullptr;
        QCOMPARE(Knotenzahl(f->Form().suchbaum.get()) + meldungen.size(), std::size_t{40});
        for (const QString& m : meldungen)
            QCOMPARE(m, QStringLiteral("Element bereits vorhanden."));
        QCOMPARE(PruefeSuchbaum(f->Form().suchbaum.get()), std::string());

        // Twenty deletions of an absent key in a row: a box each, the tree whole.
        const std::size_t knoten = Knotenzahl(f->Form().suchbaum.get());
        for (int i = 0; i < 20; ++i) {
            diener->Dann(Antwort("1000"));
            diener->Dann(Merke(meldungen));
            Druecke(f->Fenster(), Qt::Key_F3);
            QVERIFY(diener->Fertig());
        }
        QCOMPARE(meldungen.count(QStringLiteral("Element ist nicht vorhanden.")), 20);
        QCOMPARE(Knotenzahl(f->Form().suchbaum.get()), knoten);
    }

    void chainOfTenThousand()
    {
        // 10,000 ascending keys: a chain as deep as it is long.
        constexpr int n = 10000;
        f->Form().NeuerBaum(TBaumart::Integer);
        for (int i = 1; i <= n; ++i)
            QVERIFY(!Fuege(f->Form().suchbaum, std::make_unique<TIntSuchbaum>(i)));
        QCOMPARE(Hoehe(f->Form().suchbaum.get()), n);

        f->Form().mi_aktualClick();
        const QImage bild = f->PaintBox().Bild();
        QVERIFY(bild.pixelColor(0, 0) == f->PaintBox().palette().color(QPalette::Window));

        for (int i : {1, n / 2, n})
            QVERIFY(Fuege(f->Form().suchbaum, std::make_unique<TIntSuchbaum>(i)));
        std::vector<int> reihenfolge(n);
        std::iota(reihenfolge.begin(), reihenfolge.end(), 1);
        std::shuffle(reihenfolge.begin(), reihenfolge.end(), std::mt19937(5));
        for (int k = 0; k < n / 2; ++k)
            QVERIFY(Loesche(f->Form().suchbaum, TIntSuchbaum(reihenfolge[k])));
        QCOMPARE(Knotenzahl(f->Form().suchbaum.get()), std::size_t(n - n / 2));
        QCOMPARE(PruefeSuchbaum(f->Form().suchbaum.get()), std::string());
        f->Form().mi_aktualClick();
        // The rest goes with a new tree, as deep as it still is.
        f->Form().NeuerBaum(TBaumart::String);
        QCOMPARE(f->Form().suchbaum, nullptr);
    }

    void longMessageFits_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("paste");
        QTest::newRow("255 nines typed") << QString(255, u'9') << false;
        QTest::newRow("255 wide letters typed") << QString(255, u'W') << false;
        QTest::newRow("a paragraph pasted")
            << QStringLiteral("Ein binärer Suchbaum ordnet seine Schlüssel so, dass links jedes "
                              "Knotens nur kleinere und rechts nur größere stehen; darum findet "
                              "man einen Schlüssel, indem man von der Wurzel aus absteigt und bei "
                              "jedem Knoten nur eine Seite weiterverfolgt.")
            << true;
        QTest::newRow("a short answer") << QStringLiteral("abc") << false;
    }

    // The message quotes the whole answer, and all of it is inside the box, and the box inside
    // the screen: a long word wraps where it reaches the box's edge.
    void longMessageFits()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, paste);
        TGezeigt g;
        diener->Dann(paste ? Paste(antwort) : Antwort(antwort));
        diener->Dann(Sieh(g));
        Druecke(f->Fenster(), Qt::Key_F4);
        QVERIFY(diener->Fertig());

        const QString meldung = "'" + antwort + "' ist kein gültiger Integerwert.";
        QCOMPARE(g.angezeigt, meldung);
        QVERIFY(g.imBildschirm);
        QVERIFY(g.imKasten);
        QVERIFY(g.ganzHoch);
        if (antwort.size() < 10)
            QVERIFY2(g.hoehe < 2 * QFontMetrics(QApplication::font()).height(),
                     "a short message takes more than one line");
        QCOMPARE(f->Form().suchbaum, nullptr);
    }

    // The notice keeps its two lines, each one line of the box.
    void noticeKeepsItsLines()
    {
        TGezeigt g;
        diener->Dann(Sieh(g));
        Druecke(f->Fenster(), Qt::Key_F9);
        QVERIFY(diener->Fertig());
        QCOMPARE(g.angezeigt, QStringLiteral("Ermittlung der Knotenanzahl im Baum\n"
                                             "Diese Option ist noch nicht implementiert."));
        QVERIFY(g.imBildschirm && g.imKasten && g.ganzHoch);
        const int zeile = QFontMetrics(QApplication::font()).height();
        QVERIFY(g.hoehe >= 2 * zeile - 2 && g.hoehe < 3 * zeile);
    }

    // Pasted into the middle, the line breaks become blanks and the caret stands after what was
    // pasted.
    void caretAfterPasting()
    {
        diener->Dann([](QDialog& dialog) {
            auto* f = dialog.findChild<QLineEdit*>();
            f->setText(QStringLiteral("1289"));
            f->setCursorPosition(2);
            QGuiApplication::clipboard()->setText(QStringLiteral("3\n4\n"));
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(f->text(), QStringLiteral("123 489"));
            QCOMPARE(f->cursorPosition(), 5);
            QTest::keyClick(f, Qt::Key_Escape);
        });
        Druecke(f->Fenster(), Qt::Key_F4);
        QVERIFY(diener->Fertig());
    }

private:
    TNativDialoge dialoge;
    std::unique_ptr<TDialogDiener> diener;
    std::unique_ptr<TFensterUnterTest> f;
};

QTEST_MAIN(HostileInputTest)
#include "feindlich_test.moc"
