#include "backends/qt/fenster.h"

#include "backends/qt/paintbox.h"
#include "backends/qt/symbol.h"
#include "backends/qt/text.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

namespace {

QKeySequence Taste(TShortCut taste)
{
    if (taste == TShortCut::Keiner)
        return {};
    return QKeySequence(Qt::Key_F1 + (static_cast<int>(taste) - 1));
}

/// Adds the items to `menue` (the menu bar or a menu), submenus with their items.
void BaueMenue(QWidget& menue, const std::vector<TMenuItem*>& items, TFensterregeln& regeln)
{
    for (TMenuItem* item : items) {
        const TMenueEintrag e = regeln.Eintrag(*item);
        QAction* aktion = nullptr;
        if (e.art == TMenueEintrag::Untermenue) {
            auto* untermenue = new QMenu(ZuQString(e.caption), &menue);
            untermenue->setObjectName(QString::fromStdString(std::string(e.name)));
            // The opened menu carries the name of its entry, as a screen reader announces it;
            // Qt would leave it unnamed.
            untermenue->setAccessibleName(ZuQString(e.beschriftung.text));
            BaueMenue(*untermenue, item->Items, regeln);
            aktion = untermenue->menuAction();
        } else {
            aktion = new QAction(ZuQString(e.caption), &menue);
            aktion->setSeparator(e.art == TMenueEintrag::Trenner);
            aktion->setShortcut(Taste(e.taste));
            QObject::connect(aktion, &QAction::triggered, aktion,
                             [&regeln, nummer = e.nummer] { regeln.Waehle(nummer); });
        }
        aktion->setObjectName(QString::fromStdString(std::string(e.name)));
        menue.addAction(aktion);
    }
}

} // namespace

QFont QtSchrift(const TFont& schrift)
{
    QFont q(ZuQString(schrift.Name));
    q.setPixelSize(schrift.Height);
    return q;
}

void THauptfenster::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    regeln.Aktiviert();
}

void THauptfenster::closeEvent(QCloseEvent* ereignis)
{
    regeln.Schliesst();
    ereignis->accept();
}

TNativFenster::TNativFenster(TForm& form)
    : hauptfenster(std::make_unique<THauptfenster>(form)), zustand(form.WindowState)
{
    QMainWindow& w = *hauptfenster;
    w.setWindowTitle(ZuQString(form.Caption));
    w.setWindowIcon(Programmsymbol());
    w.setAttribute(Qt::WA_QuitOnClose);
    w.setFont(QtSchrift(form.Font));

    if (form.Menu != nullptr) {
        QMenuBar* leiste = w.menuBar();
        leiste->setObjectName(QString::fromStdString(form.Menu->Name));
        // Menus keep the desktop's font; the window's own font is for the drawing.
        leiste->setFont(QApplication::font(leiste));
        BaueMenue(*leiste, form.Menu->Items, hauptfenster->regeln);
    }

    pb = new TNativPaintBox(&w);
    // Focusable by Tab, so that a screen reader announces the diagram and its description when
    // the window gets the focus back from a dialog. It takes no keys: they stay shortcuts.
    pb->setFocusPolicy(Qt::TabFocus);
    w.setCentralWidget(pb);

    // Qt sizes a window by its client area, the menu bar included.
    w.move(form.Bounds.Left, form.Bounds.Top);
    w.resize(form.ClientWidth,
             form.ClientHeight + (w.menuWidget() ? w.menuWidget()->sizeHint().height() : 0));
    if (zustand == TWindowState::wsMaximized)
        w.setWindowState(Qt::WindowMaximized);
}

TNativFenster::~TNativFenster() = default;

TPaintBox& TNativFenster::PaintBox() { return *pb; }

void TNativFenster::Close() { hauptfenster->close(); }

void TNativFenster::Zeige()
{
    if (zustand == TWindowState::wsMaximized)
        hauptfenster->showMaximized();
    else
        hauptfenster->show();
    hauptfenster->activateWindow();
}

std::unique_ptr<TFenster> TNativFensterbau::BaueFenster(TForm& form)
{
    return std::make_unique<TNativFenster>(form);
}
