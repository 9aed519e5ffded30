#pragma once
/// Internal to the Qt paint box: the texts of its drawings, converted for Qt and measured in
/// its font, kept from one drawing to the next (gui/textcache.h). A change of font forgets
/// every text.

#include "backends/qt/text.h"
#include "gui/textcache.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstdint>

/// A text as Qt draws it (Windows-1252 decoded), and its width.
struct TQtText {
    QString text;
    std::int32_t breite;
};

class TQtTextCache : public TTextCache<TQtText> {
public:
    explicit TQtTextCache(const QFont& schrift)
        : TTextCache([this](std::string_view t) {
              QString q = ZuQString(t);
              const std::int32_t breite = masse.horizontalAdvance(q);
              return TQtText{std::move(q), breite};
          }),
          schrift(schrift), masse(schrift)
    {
    }

    /// Effects: measures from now on in `neu`; if it differs from the current font, every kept
    /// text is forgotten.
    void SetzeSchrift(const QFont& neu)
    {
        if (neu == schrift)
            return;
        schrift = neu;
        masse = QFontMetrics(schrift);
        Vergiss();
    }
    const QFont& Schrift() const { return schrift; }
    const QFontMetrics& Masse() const { return masse; }

private:
    QFont schrift;
    QFontMetrics masse;
};
