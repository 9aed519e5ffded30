// The window under hostile input, with the real dialogs: whatever is typed, the user is told
// what went wrong and the tree survives whole. And a degenerate tree of 10,000 levels.

#include "dialogdiener.h"

#include "support/baumtext.h"

#include "display/baumanzeige.h"
#include "keys/suchbaumarten.h"
#include "platform/qt/qtdialoge.h"
#include "platform/qt/qtpaintbox.h"
#include "ui/baumformular.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

/// Replaces the pre-filled text by `text` and confirms.
TDialogDiener::Handler Antwort(const QString& text)
{
    // Captured by value, because the handler runs when the dialog opens, long after the argument
    // of Antwort is gone.
    return [=](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>();
        QVERIFY(feld != nullptr);
        feld->selectAll();
        // Clearing is a step of its own: with an empty text nothing is typed afterwards, and
        // without the Delete the suggestion would stay and be confirmed.
        QTest::keyClick(feld, Qt::Key_Delete);
        Schreibe(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    };
}

/// Closes a box, remembering its text in `texte`.
TDialogDiener::Handler Merke(QStringList& texte)
{
    // Writes into the caller's list, which therefore has to live until the handler has run or been
    // removed.
    return [&texte](QDialog& dialog) {
        // An input dialog where a box was expected gives a null pointer, so the mix-up is reported
        // as a failure and not typed into.
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box != nullptr);
        texte.append(box->text());
        QTest::keyClick(box, Qt::Key_Return);
    };
}

// Builds the same shape for each kind, 50 at the root with 30 and 70 below. As texts the two-digit
// keys sort the same way as the numbers; points and addresses repeat the key in all their parts.
std::unique_ptr<TSuchBaum> Startbaum(int art)
{
    std::unique_ptr<TSuchBaum> baum;
    for (int i : {50, 30, 70}) {
        std::unique_ptr<TSuchBaum> k;
        const std::string s = std::to_string(i);
        switch (art) {
        case 0:
            k = std::make_unique<TIntSuchbaum>(i);
            break;
        case 1:
            k = std::make_unique<TStringSuchbaum>(s);
            break;
        case 2:
            k = std::make_unique<TPointSuchbaum>(i, i);
            break;
        default:
            k = std::make_unique<TAdressSuchbaum>(s, s, s, s);
            break;
        }
        Fuege(baum, std::move(k));
    }
    return baum;
}

} // namespace

class FeindlichTest : public QObject {
    Q_OBJECT

private slots:
    // The real dialogs are put in place before the window exists, and the previous ones are kept
    // for cleanup. Waiting for activation matters because the tests send key presses to the
    // window.
    void init()
    {
        vorher = SetzeDialoge(&dialoge);
        diener = std::make_unique<TDialogDiener>();
        fenster = std::make_unique<TF_Baum>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void cleanup()
    {
        // Also covers tests that queue a handler and never ask about it themselves.
        QVERIFY2(diener->Fertig(), "a dialog did not come, or an unexpected one did");
        // Taken down in the reverse order of init: the window first, then the object that answers
        // its dialogs, and last the exchange of the dialogs.
        fenster.reset();
        diener.reset();
        SetzeDialoge(vorher);
    }

    // A row passes with 4 nodes when the insertion worked and with 3 when the input was refused,
    // the key was present, or there was nothing to delete. No row deletes a node successfully.
    void eingaben_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("meldung"); // empty: no box, the tree is drawn
        QTest::addColumn<int>("knoten");      // afterwards; 3 before

        const QString kein = QStringLiteral("'%1' ist kein gültiger Integerwert.");
        const QString umlaute(255, u'ä');
        QTest::newRow("empty number") << 0 << true << QStringList{""} << kein.arg("") << 3;
        QTest::newRow("only blanks") << 0 << true << QStringList{"   "} << kein.arg("   ") << 3;
        // 2^31 - 1 is the largest 32-bit signed value, and the next row is one more. The pair for
        // the smallest value, -2^31, works the same way.
        QTest::newRow("greatest") << 0 << true << QStringList{"2147483647"} << "" << 4;
        QTest::newRow("past greatest")
            << 0 << true << QStringList{"2147483648"} << kein.arg("2147483648") << 3;
        QTest::newRow("smallest") << 0 << true << QStringList{"-2147483648"} << "" << 4;
        QTest::newRow("past smallest")
            << 0 << true << QStringList{"-2147483649"} << kein.arg("-2147483649") << 3;
        // Hexadecimal input may fill all 32 bits: $FFFFFFFF stands for -1 and 0x80000000 for
        // -2147483648. $100000000 needs a 33rd bit and is refused.
        QTest::newRow("hex all bits") << 0 << true << QStringList{"$FFFFFFFF"} << "" << 4;
        QTest::newRow("hex 0x") << 0 << true << QStringList{"0x80000000"} << "" << 4;
        QTest::newRow("hex nine digits")
            << 0 << true << QStringList{"$100000000"} << kein.arg("$100000000") << 3;
        // x32 is 3 * 16 + 2 = 50, the key at the root, so the duplicate is found by value and not
        // by spelling.
        QTest::newRow("hex present")
            << 0 << true << QStringList{"x32"} << "Element bereits vorhanden." << 3;
        QTest::newRow("umlauts as number")
            << 0 << true << QStringList{umlaute} << kein.arg(umlaute) << 3;
        QTest::newRow("delete empty") << 0 << false << QStringList{""} << kein.arg("") << 3;
        QTest::newRow("delete blanks") << 0 << false << QStringList{" "} << kein.arg(" ") << 3;
        QTest::newRow("delete absent")
            << 0 << false << QStringList{"51"} << "Element ist nicht vorhanden." << 3;
        QTest::newRow("text umlauts") << 1 << true << QStringList{umlaute} << "" << 4;
        QTest::newRow("text outside 1252") << 1 << true << QStringList{"łŁ中😀"} << "" << 4;
        // For texts, unlike numbers, empty and blank are keys like any other, so a node is added
        // and no box comes.
        QTest::newRow("text empty") << 1 << true << QStringList{""} << "" << 4;
        QTest::newRow("text blanks") << 1 << true << QStringList{"   "} << "" << 4;
        // Both coordinates are asked for before either is converted, so two answers are queued
        // even though the first is already unusable.
        QTest::newRow("point empty") << 2 << true << QStringList{"", ""} << kein.arg("") << 3;
        QTest::newRow("point bad x") << 2 << true << QStringList{"ä", "1"} << kein.arg("ä") << 3;
        QTest::newRow("point extremes")
            << 2 << true << QStringList{"-2147483648", "2147483647"} << "" << 4;
        QTest::newRow("address empty") << 3 << true << QStringList{"", "", "", ""} << "" << 4;
        QTest::newRow("address umlauts")
            << 3 << true << QStringList{umlaute, umlaute, umlaute, umlaute} << "" << 4;
        QTest::newRow("address delete absent")
            << 3 << false << QStringList{"", "", "", ""} << "Element ist nicht vorhanden." << 3;
    }

    void eingaben()
    {
        QFETCH(int, art);
        QFETCH(bool, einfuegen);
        QFETCH(QStringList, antworten);
        QFETCH(QString, meldung);
        QFETCH(int, knoten);

        // Kind and tree are set together, since the command creates its key from baumart and
        // compares it with the nodes already there.
        fenster->baumart = art;
        fenster->suchbaum = Startbaum(art);
        // Handlers are used up in the order they are queued: one for each input dialog, then the
        // one for the box, if a box is expected.
        for (const QString& a : antworten)
            diener->Dann(Antwort(a));
        QStringList meldungen;
        if (!meldung.isEmpty())
            diener->Dann(Merke(meldungen));
        Druecke(*fenster, einfuegen ? Qt::Key_F4 : Qt::Key_F3);
        // Checked before the texts are compared: it tells whether all queued dialogs came and no
        // other did. In rows without a message this is what rules out a box.
        QVERIFY(diener->Fertig());
        if (!meldung.isEmpty())
            QCOMPARE(meldungen, QStringList{meldung});
        QCOMPARE(Knotenzahl(fenster->suchbaum.get()), std::size_t(knoten));
    }

    void vieleTastendrueckeUndGroessenwechsel()
    {
        // Forty insertions of suggestions, each confirmed with Enter, with the window resized
        // between them; a suggestion that repeats a key gets the information box.
        QStringList meldungen;
        // Whether a suggestion repeats a key is not known in advance, so the box cannot be queued.
        // sonst takes any dialog for which no handler is waiting.
        diener->sonst = Merke(meldungen);
        for (int i = 0; i < 40; ++i) {
            // The window starts maximized, and resize is meant for the normal state. The sizes run
            // from 400 x 300 up to 790 x 495.
            fenster->showNormal();
            fenster->resize(400 + 10 * i, 300 + 5 * i);
            // Return goes to the dialog without touching the field, so the suggestion is confirmed
            // as it stands.
            diener->Dann([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
            const std::size_t vorher = Knotenzahl(fenster->suchbaum.get());
            const qsizetype boxen = meldungen.size();
            Druecke(*fenster, Qt::Key_F4);
            QVERIFY(diener->Fertig());
            // One command adds either a node or a box: if the list of messages has grown, the node
            // count must be the same as before.
            QCOMPARE(Knotenzahl(fenster->suchbaum.get()),
                     vorher + (meldungen.size() > boxen ? 0 : 1));
        }
        // From here on an unplanned dialog is an error again, and the deletions below queue their
        // boxes explicitly.
        diener->sonst = nullptr;
        // Forty commands, each ending in a node or a message, must add up to 40, as the tree was
        // empty at the start.
        QCOMPARE(Knotenzahl(fenster->suchbaum.get()) + meldungen.size(), std::size_t{40});
        for (const QString& m : meldungen)
            QCOMPARE(m, QStringLiteral("Element bereits vorhanden."));
        QCOMPARE(PruefeSuchbaum(fenster->suchbaum.get()), std::string());

        // Twenty deletions of an absent key in a row: a box each, the tree whole.
        const std::size_t knoten = Knotenzahl(fenster->suchbaum.get());
        for (int i = 0; i < 20; ++i) {
            // Suggested numbers have at most three digits, so 1000 cannot be among the keys.
            diener->Dann(Antwort("1000"));
            diener->Dann(Merke(meldungen));
            Druecke(*fenster, Qt::Key_F3);
            QVERIFY(diener->Fertig());
        }
        // The list still holds the messages from the insertions, hence the count of this one text
        // and not the size of the list.
        QCOMPARE(meldungen.count(QStringLiteral("Element ist nicht vorhanden.")), 20);
        QCOMPARE(Knotenzahl(fenster->suchbaum.get()), knoten);
    }

    void kette()
    {
        // 10,000 ascending keys: a chain as deep as it is long.
        constexpr int n = 10000;
        fenster->mi_integerClick();
        // Fuege returns true if the key was already there, so false is the expected answer here.
        // Each key goes below the previous one, and the insertions together pass 10,000 * 9,999 /
        // 2, about 50 million, nodes.
        for (int i = 1; i <= n; ++i)
            QVERIFY(!Fuege(fenster->suchbaum, std::make_unique<TIntSuchbaum>(i)));
        // Height equal to the number of nodes proves the chain. Insertion, height, drawing,
        // deletion and release all have to cope with this depth.
        QCOMPARE(Hoehe(fenster->suchbaum.get()), n);

        fenster->mi_aktualClick();
        const QImage bild = fenster->pb_baum->Bild();
        // The corner must still show the background: drawing 10,000 levels may run far outside the
        // picture but must leave it usable.
        QVERIFY(bild.pixelColor(0, 0) == fenster->pb_baum->palette().color(QPalette::Window));

        // Top, middle and bottom of the chain are offered again; the last one makes the search
        // walk its full length.
        for (int i : {1, n / 2, n})
            QVERIFY(Fuege(fenster->suchbaum, std::make_unique<TIntSuchbaum>(i)));
        std::vector<int> reihenfolge(n);
        std::iota(reihenfolge.begin(), reihenfolge.end(), 1);
        // The generator's fixed seed makes the order the same on each run with the same standard
        // library, so a failure can be repeated.
        std::shuffle(reihenfolge.begin(), reihenfolge.end(), std::mt19937(5));
        // The first half of a permutation holds 5,000 different keys, all present, so each
        // deletion has to succeed. Nodes are removed from all over the chain, not just from its
        // ends.
        for (int k = 0; k < n / 2; ++k)
            QVERIFY(Loesche(fenster->suchbaum, TIntSuchbaum(reihenfolge[k])));
        // Written as n - n / 2 so that it would also hold for an odd n.
        QCOMPARE(Knotenzahl(fenster->suchbaum.get()), std::size_t(n - n / 2));
        QCOMPARE(PruefeSuchbaum(fenster->suchbaum.get()), std::string());
        fenster->mi_aktualClick();
        // The rest goes with a new tree, as deep as it still is.
        fenster->mi_stringClick();
        QCOMPARE(fenster->suchbaum, nullptr);
    }

private:
    // Declared before the window and so destroyed after it, which keeps the dialogs alive for as
    // long as the window may call them.
    TQtDialoge dialoge;
    TDialoge* vorher = nullptr;
    std::unique_ptr<TDialogDiener> diener;
    std::unique_ptr<TF_Baum> fenster;
};

QTEST_MAIN(FeindlichTest)
#include "feindlich_test.moc"
