#include "ui/baumformular.h"

#include "display/baumanzeige.h"
#include "platform/dialoge.h"
#include "platform/qt/menue.h"
#include "platform/qt/qtpaintbox.h"
#include "platform/qt/qttext.h"
#include "platform/zufall.h"
#include "ui/baumbefehle.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <string>

TF_Baum* F_Baum = nullptr;

TF_Baum::TF_Baum(QWidget* eltern) : TForm(eltern)
{
    setWindowTitle(QStringLiteral("Suchbaum-Demonstration"));
    setWindowIcon(QIcon(QStringLiteral(":/quorbel/quorbel.svg")));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    setFont(schrift);

    BaueMenue();
    pb_baum = new TQtPaintBox(this);
    pb_baum->setObjectName(QStringLiteral("pb_baum"));
    pb_baum->setAccessibleName(QStringLiteral("Baumdiagramm"));
    // Focusable by Tab, so that a screen reader announces the diagram and its description when
    // the window gets the focus back from a dialog. It takes no keys: they stay shortcuts.
    pb_baum->setFocusPolicy(Qt::TabFocus);
    BeschreibeBaum();
    setCentralWidget(pb_baum);

    // Bounds when not maximized; the paint box gets 737 x 435 below the menu bar.
    move(174, 148);
    resize(737, 435 + mm_quorbel->sizeHint().height());
    setWindowState(Qt::WindowMaximized);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
}

TF_Baum::~TF_Baum() = default;

void TF_Baum::BaueMenue()
{
    mm_quorbel = menuBar();
    // Menus keep the desktop's font; the window's own font is for the drawing.
    mm_quorbel->setFont(QApplication::font(mm_quorbel));

    const auto menue = [](QWidget* oben, const char* name, const QString& caption) {
        auto* m = new QMenu(caption, oben);
        m->setObjectName(QString::fromLatin1(name));
        if (auto* leiste = qobject_cast<QMenuBar*>(oben))
            leiste->addMenu(m);
        else
            static_cast<QMenu*>(oben)->addMenu(m);
        return m;
    };
    const auto eintrag = [this](QMenu* oben, const char* name, const QString& caption,
                                void (TF_Baum::*handler)(), Qt::Key taste = Qt::Key_unknown) {
        auto* a = new QAction(caption, oben);
        a->setObjectName(QString::fromLatin1(name));
        if (taste != Qt::Key_unknown)
            a->setShortcut(QKeySequence(taste));
        oben->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] {
            FuehreAus([&] { (this->*handler)(); });
            FuehreAus([this] { BeschreibeBaum(); });
        });
        return a;
    };

    mi_datei = menue(mm_quorbel, "mi_datei", QStringLiteral("&Datei"));
    mi_export = menue(mi_datei, "mi_export", QStringLiteral("&Export"));
    mi_preorder =
        eintrag(mi_export, "mi_preorder", QStringLiteral("P&reOrder"), &TF_Baum::mi_preorderClick);
    mi_inorder =
        eintrag(mi_export, "mi_inorder", QStringLiteral("&InOrder"), &TF_Baum::mi_inorderClick);
    mi_postorder = eintrag(mi_export, "mi_postorder", QStringLiteral("&PostOrder"),
                           &TF_Baum::mi_postorderClick);
    mi_levelorder = eintrag(mi_export, "mi_levelorder", QStringLiteral("&LevelOrder"),
                            &TF_Baum::mi_levelorderClick);
    mi_import = eintrag(mi_datei, "mi_import", QStringLiteral("&Import"), &TF_Baum::mi_importClick);
    MI_Trenner_Datei1 = mi_datei->addSeparator();
    MI_Trenner_Datei1->setObjectName(QStringLiteral("MI_Trenner_Datei1"));
    mi_beenden =
        eintrag(mi_datei, "mi_beenden", QStringLiteral("&Beenden"), &TF_Baum::mi_beendenClick);

    mi_bearbeiten = menue(mm_quorbel, "mi_bearbeiten", QStringLiteral("&Bearbeiten"));
    mi_neuerbaum = menue(mi_bearbeiten, "mi_neuerbaum", QStringLiteral("&Neuer Baum"));
    mi_integer =
        eintrag(mi_neuerbaum, "mi_integer", QStringLiteral("Integer"), &TF_Baum::mi_integerClick);
    mi_string =
        eintrag(mi_neuerbaum, "mi_string", QStringLiteral("String"), &TF_Baum::mi_stringClick);
    mi_punkt = eintrag(mi_neuerbaum, "mi_punkt", QStringLiteral("Punkt"), &TF_Baum::mi_punktClick);
    mi_adresse =
        eintrag(mi_neuerbaum, "mi_adresse", QStringLiteral("Adresse"), &TF_Baum::mi_adresseClick);
    mi_baum = menue(mi_bearbeiten, "mi_baum", QStringLiteral("&Baum"));
    mi_ausgleich = eintrag(mi_baum, "mi_ausgleich", QStringLiteral("&Ausgleichen"),
                           &TF_Baum::mi_ausgleichClick);
    mi_knoten = menue(mi_bearbeiten, "mi_knoten", QStringLiteral("&Knoten"));
    mi_Einf = eintrag(mi_knoten, "mi_Einf", QStringLiteral("&Einfügen"),
                      &TF_Baum::mi_einfuegenClick, Qt::Key_F4);
    mi_entf = eintrag(mi_knoten, "mi_entf", QStringLiteral("&Löschen"), &TF_Baum::mi_loeschenClick,
                      Qt::Key_F3);

    mi_ansicht = menue(mm_quorbel, "mi_ansicht", QStringLiteral("&Ansicht"));
    mi_aktual = eintrag(mi_ansicht, "mi_aktual", QStringLiteral("&Aktualisieren"),
                        &TF_Baum::mi_aktualClick, Qt::Key_F5);
    mi_baumeigen = menue(mi_ansicht, "mi_baumeigen", QStringLiteral("&Baumeigenschaften"));
    mi_balH = eintrag(mi_baumeigen, "mi_balH", QStringLiteral("Baum&höhe"), &TF_Baum::mi_balHClick,
                      Qt::Key_F7);
    mi_balG = eintrag(mi_baumeigen, "mi_balG", QStringLiteral("Baum&gewicht"),
                      &TF_Baum::mi_balGClick, Qt::Key_F8);
    mi_anzknoten = eintrag(mi_baumeigen, "mi_anzknoten", QStringLiteral("&Knotenanzahl"),
                           &TF_Baum::mi_anzknotenClick, Qt::Key_F9);
    mi_weg = eintrag(mi_baumeigen, "mi_weg", QStringLiteral("mittlerer &Weg"),
                     &TF_Baum::mi_wegClick, Qt::Key_F10);

    SetzeAccelerators(*mm_quorbel);
}

void TF_Baum::FormActivate()
{
    Randomize();
    baumart = ArtInteger;
}

void TF_Baum::FormClose() { suchbaum.reset(); }

void TF_Baum::mi_beendenClick() { close(); }

void TF_Baum::NeuerBaum(std::int32_t art)
{
    suchbaum.reset();
    pb_baum->Refresh();
    baumart = art;
}

void TF_Baum::mi_integerClick() { NeuerBaum(ArtInteger); }
void TF_Baum::mi_stringClick() { NeuerBaum(ArtString); }
void TF_Baum::mi_punktClick() { NeuerBaum(ArtPunkt); }
void TF_Baum::mi_adresseClick() { NeuerBaum(ArtAdresse); }

void TF_Baum::mi_aktualClick() { ZeichneBaum(suchbaum.get(), *pb_baum); }

void TF_Baum::mi_einfuegenClick() { Einfuegebefehl(suchbaum, baumart, *pb_baum); }
void TF_Baum::mi_loeschenClick() { Loeschbefehl(suchbaum, baumart, *pb_baum); }

// Titles in Windows-1252: \xE4 is ä, \xF6 is ö.
void TF_Baum::mi_preorderClick() { NochNichtImplementiert("PreOrder-Traversierung des Baumes"); }
void TF_Baum::mi_inorderClick() { NochNichtImplementiert("InOrder-Traversierung des Baumes"); }
void TF_Baum::mi_postorderClick() { NochNichtImplementiert("PostOrder-Traversierung des Baumes"); }
void TF_Baum::mi_levelorderClick()
{
    NochNichtImplementiert("LevelOrder-Traversierung des Baumes");
}
void TF_Baum::mi_importClick() { NochNichtImplementiert("Import des Bin\xE4rbaumes"); }
void TF_Baum::mi_ausgleichClick() { NochNichtImplementiert("Ausgleichen eines Knotens im Baum"); }
void TF_Baum::mi_balHClick() { NochNichtImplementiert("H\xF6henbalance eines Knotens"); }
void TF_Baum::mi_balGClick() { NochNichtImplementiert("Gewichtsbalance eines Knotens"); }
void TF_Baum::mi_anzknotenClick() { NochNichtImplementiert("Ermittlung der Knotenanzahl im Baum"); }
void TF_Baum::mi_wegClick()
{
    NochNichtImplementiert("Ermittlung der mittleren Wegl\xE4nge im Baum");
}

void NochNichtImplementiert(std::string_view titel)
{
    ShowMessage(std::string(titel) + "\nDiese Option ist noch nicht implementiert.");
}

void TF_Baum::BeschreibeBaum()
{
    // Long enough for a tree a class builds by hand; a screen reader reads no more anyway.
    constexpr std::size_t Hoechstens = 2000;
    const QString beschreibung = ZuQString(BaumBeschreibung(suchbaum.get(), Hoechstens));
    if (pb_baum->accessibleDescription() != beschreibung)
        pb_baum->setAccessibleDescription(beschreibung);
}

namespace {

/// Appends the description of the subtree at `knoten` (not empty) to `text`, and stops
/// descending once `text` is longer than `hoechstens`. Every level adds at least " (links "
/// or " (rechts ", so the recursion is no deeper than `hoechstens` / 8, however deep the tree.
void Beschreibe(const TBinBaum* knoten, std::string& text, std::size_t hoechstens)
{
    text += knoten->AlsText();
    const TBinBaum* links = Teilbaum(knoten, 'L');
    const TBinBaum* rechts = Teilbaum(knoten, 'R');
    if (IstLeer(links) && IstLeer(rechts))
        return;
    text += " (";
    if (!IstLeer(links)) {
        text += "links ";
        if (text.size() > hoechstens)
            return;
        Beschreibe(links, text, hoechstens);
        if (!IstLeer(rechts))
            text += ", ";
    }
    if (!IstLeer(rechts)) {
        text += "rechts ";
        if (text.size() > hoechstens)
            return;
        Beschreibe(rechts, text, hoechstens);
    }
    text += ')';
}

} // namespace

std::string BaumBeschreibung(const TBinBaum* baum, std::size_t hoechstens)
{
    if (IstLeer(baum))
        return "Leerer Baum";
    std::string text;
    Beschreibe(baum, text, hoechstens);
    if (text.size() > hoechstens) {
        text.resize(hoechstens);
        text += '\x85';
    }
    return text;
}
