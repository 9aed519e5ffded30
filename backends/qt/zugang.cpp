#include "backends/qt/zugang.h"

#include "backends/qt/dialoge.h"
#include "backends/qt/paintbox.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextLayout>

namespace {

/// The run of text attributes around `stelle` in a text of `laenge` characters that carries
/// none: the whole text, so that runs joined one after the other cover it to its end. Past the
/// end, or in the empty text, the run is empty, where `stelle` is.
void GanzerLauf(int stelle, int laenge, int* anfang, int* ende)
{
    if (stelle >= 0 && stelle < laenge) {
        *anfang = 0;
        *ende = laenge;
    } else {
        *anfang = *ende = stelle;
    }
}

/// The diagram: a chart whose text is the tree as the window describes it. Nothing in it can
/// be selected or changed; the caret is only the reading position of a screen reader.
///
/// The text is not drawn as such, yet it has a place on the screen: it is laid out as lines
/// over the diagram, wrapped at its width, in the diagram's font. A screen reader's review of
/// the screen (Orca's flat review) reads only text that has a place, and so reads the tree
/// line by line, word by word and character by character, where it is drawn.
class TDiagrammZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TDiagrammZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return qBound(0, schreibmarke, characterCount()); }
    void setCursorPosition(int stelle) override
    {
        schreibmarke = qBound(0, stelle, characterCount());
    }

    QString text(int anfang, int ende) const override
    {
        const QString ganz = Text();
        anfang = qBound(0, anfang, int(ganz.size()));
        ende = ende < 0 ? int(ganz.size()) : qBound(anfang, ende, int(ganz.size()));
        return ganz.mid(anfang, ende - anfang);
    }
    int characterCount() const override { return int(Text().size()); }

    // Lines are those of the layout; words, characters and sentences as Qt finds them.
    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override
    {
        if (grenze != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(stelle, grenze, anfang, ende);
        return Zeile(Zeilennummer(stelle) - 1, anfang, ende);
    }
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override
    {
        if (grenze != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(stelle, grenze, anfang, ende);
        return Zeile(Zeilennummer(stelle) + 1, anfang, ende);
    }
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override
    {
        if (grenze != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(stelle, grenze, anfang, ende);
        return Zeile(Zeilennummer(stelle), anfang, ende);
    }

    QRect characterRect(int stelle) const override
    {
        const QTextLayout& satz = Satz();
        if (stelle < 0 || stelle >= characterCount())
            return {};
        const QTextLine zeile = satz.lineForTextPosition(stelle);
        if (!zeile.isValid())
            return {};
        const qreal von = zeile.cursorToX(stelle);
        const qreal bis = zeile.cursorToX(stelle + 1);
        const QRect r =
            QRectF(qMin(von, bis), zeile.y(), qAbs(bis - von), zeile.height()).toAlignedRect();
        return r.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QTextLayout& satz = Satz();
        const QPointF hier = widget()->mapFromGlobal(punkt);
        for (int i = 0; i < satz.lineCount(); ++i) {
            const QTextLine zeile = satz.lineAt(i);
            if (zeile.rect().contains(hier))
                return qMin(zeile.xToCursor(hier.x(), QTextLine::CursorOnCharacter),
                            characterCount() - 1);
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}

    QString attributes(int stelle, int* anfang, int* ende) const override
    {
        GanzerLauf(stelle, characterCount(), anfang, ende);
        return {};
    }

private:
    QString Text() const { return widget()->accessibleDescription(); }

    /// The text laid out over the diagram, made anew when the text, the width or the font
    /// has changed since the last question.
    const QTextLayout& Satz() const
    {
        const QString text = Text();
        const int breite = qMax(1, widget()->width());
        if (satz.text() == text && satzBreite == breite && satz.font() == widget()->font() &&
            satz.lineCount() > 0)
            return satz;
        satz.clearLayout();
        satz.setText(text);
        satz.setFont(widget()->font());
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(umbruch);
        satzBreite = breite;
        qreal y = 0;
        satz.beginLayout();
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(breite);
            zeile.setPosition(QPointF(0, y));
            y += zeile.height();
        }
        satz.endLayout();
        return satz;
    }

    /// The number of the line that holds `stelle` (-2 the caret); the end of the text belongs
    /// to the last line.
    int Zeilennummer(int stelle) const
    {
        if (stelle == -2)
            stelle = cursorPosition();
        const QTextLayout& satz = Satz();
        const QTextLine zeile = satz.lineForTextPosition(qBound(0, stelle, characterCount()));
        return zeile.isValid() ? zeile.lineNumber() : satz.lineCount() - 1;
    }

    /// The line `nummer`, from its first character to the first of the next; none outside.
    QString Zeile(int nummer, int* anfang, int* ende) const
    {
        const QTextLayout& satz = Satz();
        if (nummer < 0 || nummer >= satz.lineCount()) {
            *anfang = *ende = -1;
            return {};
        }
        const QTextLine zeile = satz.lineAt(nummer);
        *anfang = zeile.textStart();
        *ende = zeile.textStart() + zeile.textLength();
        return text(*anfang, *ende);
    }

    int schreibmarke = 0;
    mutable QTextLayout satz;
    mutable int satzBreite = 0;
};

/// The input field: what Qt gives a QLineEdit, through the field's public functions, with the
/// attribute runs mended (see zugang.h). The field is never one for a password and has no
/// placeholder text.
class TFeldZugang : public QAccessibleWidget,
                    public QAccessibleTextInterface,
                    public QAccessibleEditableTextInterface {
public:
    explicit TFeldZugang(TEingabeFeld* w) : QAccessibleWidget(w, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Value ? Feld()->text() : QAccessibleWidget::text(art);
    }
    void setText(QAccessible::Text art, const QString& text) override
    {
        if (art != QAccessible::Value) {
            QAccessibleWidget::setText(art, text);
            return;
        }
        Feld()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (index != 0 || !Feld()->hasSelectedText())
            return;
        *anfang = Feld()->selectionStart();
        *ende = Feld()->selectionEnd();
    }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Feld()->deselect();
    }
    void setSelection(int index, int anfang, int ende) override
    {
        if (index == 0)
            Feld()->setSelection(anfang, ende - anfang);
    }

    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int stelle) override { Feld()->setCursorPosition(stelle); }

    QString text(int anfang, int ende) const override
    {
        return anfang > ende ? QString() : Feld()->text().mid(anfang, ende - anfang);
    }
    // An offset of -2 stands for the caret, as AT-SPI has it.
    QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(Stelle(stelle), grenze, anfang, ende);
    }
    QString textAfterOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override
    {
        return QAccessibleTextInterface::textAfterOffset(Stelle(stelle), grenze, anfang, ende);
    }
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override
    {
        return QAccessibleTextInterface::textAtOffset(Stelle(stelle), grenze, anfang, ende);
    }
    int characterCount() const override { return int(Feld()->text().size()); }

    QRect characterRect(int stelle) const override
    {
        QRect r = Feld()->Zeichenzelle(stelle);
        if (r.isEmpty())
            return {};
        r.moveTopLeft(Feld()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        Feld()->setCursorPosition(ende);
        Feld()->setCursorPosition(anfang);
    }

    QString attributes(int stelle, int* anfang, int* ende) const override
    {
        GanzerLauf(stelle, characterCount(), anfang, ende);
        return {};
    }

    void deleteText(int anfang, int ende) override
    {
        Feld()->setText(Feld()->text().remove(anfang, ende - anfang));
    }
    void insertText(int stelle, const QString& text) override
    {
        Feld()->setText(Feld()->text().insert(stelle, text));
    }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        Feld()->setText(Feld()->text().replace(anfang, ende - anfang, text));
    }

private:
    TEingabeFeld* Feld() const { return static_cast<TEingabeFeld*>(widget()); }
    int Stelle(int stelle) const { return stelle == -2 ? Feld()->cursorPosition() : stelle; }
};

/// The message box: an alert, named by its caption, whose value is its text. A screen reader
/// reads an alert whole when it opens, where it would read only the focused button of a
/// dialog.
class TMeldungsboxZugang : public QAccessibleWidget {
public:
    explicit TMeldungsboxZugang(TMeldungsbox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return static_cast<TMeldungsbox*>(widget())->Text();
        return QAccessibleWidget::text(art);
    }
};

/// Qt asks with each class name of the object, its own first; these classes have no meta
/// object of their own, so the first name asked for is that of their Qt base.
QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("TNativPaintBox"))
        if (auto* pb = qobject_cast<TNativPaintBox*>(objekt))
            return new TDiagrammZugang(pb);
    if (klasse == QLatin1String("QLineEdit"))
        if (auto* feld = dynamic_cast<TEingabeFeld*>(objekt))
            return new TFeldZugang(feld);
    if (klasse == QLatin1String("QDialog"))
        if (auto* box = dynamic_cast<TMeldungsbox*>(objekt))
            return new TMeldungsboxZugang(box);
    return nullptr;
}

} // namespace

void InstalliereZugang()
{
    static const bool installiert = [] {
        QAccessible::installFactory(&Fabrik);
        return true;
    }();
    (void)installiert;
}
