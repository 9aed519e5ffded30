#pragma once
/// The main window as every window test starts with it: TF_Baum built by the Qt backend from
/// its layout, with the dialogs the test gives installed for as long as the fixture lives.
/// Zeige shows it maximized, as the program does, and waits until it has the focus.

#include "support/skriptdialoge.h"

#include "backends/qt/fenster.h"
#include "backends/qt/paintbox.h"
#include "gui/dialoge.h"
#include "ui/baumformular.h"

#include <QAction>
#include <QObject>

#include <memory>

class TFensterUnterTest {
public:
    /// Installs `dialoge` (scripted or real) and builds the window, not yet shown.
    explicit TFensterUnterTest(TDialoge& dialoge);
    TFensterUnterTest(const TFensterUnterTest&) = delete;
    TFensterUnterTest& operator=(const TFensterUnterTest&) = delete;

    /// Shows the window as the program does and waits until it is active; false if it never
    /// gets there.
    [[nodiscard]] bool Zeige();

    TF_Baum& Form() const { return *form; }
    THauptfenster& Fenster() const;
    TNativPaintBox& PaintBox() const;
    /// The menu item or menu of that name in the native menu, or null.
    QAction* Aktion(const char* name) const;
    /// True when every pixel of the paint box's picture has the window colour.
    bool Leer() const;

private:
    TDialogeEingesetzt eingesetzt;
    TNativFensterbau bau;
    std::unique_ptr<TF_Baum> form;
};

/// True when every pixel of the picture has the window colour of `pb`'s palette.
bool Leer(const TNativPaintBox& pb);

/// Base of the window tests whose dialogs are scripted: before every test function a shown
/// window `f` with the scripted dialogs `dialoge`; after it, both are gone and no node of the
/// test's own kind (support/zaehlknoten.h) is left alive.
class TSkriptFensterTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TSkriptDialoge> dialoge;
    std::unique_ptr<TFensterUnterTest> f;

private slots:
    void init();
    void cleanup();
};
