/*
 * Marks the actions of a menu bar level by level. The list overload of SetzeAccelerators passes
 * one level's texts through MitAccelerators, sets the results and recurses into submenus, each
 * starting with only its own marks as taken.
 */
#include "platform/qt/menue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QChar Accelerator(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

QStringList MitAccelerators(const QStringList& captions)
{
    // Filled from the whole list first: with "Kopie", "&Kante" the K is gone before "Kopie" is
    // looked at, which becomes "K&opie".
    QList<QChar> vergeben;
    for (const QString& c : captions)
        if (const QChar a = Accelerator(c); !a.isNull())
            vergeben.append(a);

    QStringList ergebnis = captions;
    for (QString& c : ergebnis) {
        if (c == u"-" || !Accelerator(c).isNull())
            continue;
        for (qsizetype i = 0; i < c.size(); ++i) {
            const QChar buchstabe = c[i].toUpper();
            if (c[i].isLetter() && !vergeben.contains(buchstabe)) {
                vergeben.append(buchstabe);
                c.insert(i, u'&');
                break;
            }
        }
    }
    return ergebnis;
}

namespace {
void SetzeAccelerators(const QList<QAction*>& eintraege)
{
    QStringList captions;
    // A separator goes in as "-" instead of being left out, so that `neu[i]` still belongs to
    // `eintraege[i]` below.
    for (const QAction* a : eintraege)
        captions.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    const QStringList neu = MitAccelerators(captions);
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        QAction* a = eintraege[i];
        if (a->isSeparator())
            continue;
        a->setText(neu[i]);
        if (QMenu* untermenue = a->menu())
            SetzeAccelerators(untermenue->actions());
    }
}
} // namespace

void SetzeAccelerators(QMenuBar& leiste) { SetzeAccelerators(leiste.actions()); }
