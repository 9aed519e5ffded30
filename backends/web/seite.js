// The page of quorbel: what the program shows in the browser, and how the browser's events
// reach the program. The program calls the functions at the end of this file and of the page's
// other parts (backends/web/seite.h); the page calls the program's exported functions
// (quorbel_waehle, quorbel_befehl_laeuft, quorbel_hat_inhalt; in dialoge.js quorbel_feld_setze,
// quorbel_feld_aenderung and the dialogs' answers, quorbel_eingabe_antwort and
// quorbel_box_geschlossen). No other command can start while one runs: the program's commands
// begin in `fuehreAus` alone, which takes one only while the keys are 'frei' (tasten.js), and the
// window refuses one too (gui/fensterregeln.h). What is
// shown and what a typed answer becomes are the program's rules (gui/); the page only
// translates them to HTML, the canvas and the browser's events.
//
// The page's parts, each with its own state: texte.js (how texts cross), leinwand.js (the
// canvas), menue.js (the menu bar), dialoge.js (the dialogs), tasten.js (the keys and their
// queue). This part runs the commands, gives the window's keys their meaning, keeps the tree
// from being lost by leaving the page, and wires the parts to the browser's events, in one
// place (richteEin).

mergeInto(LibraryManager.library, {
  $Seite__deps: ['$Texte', '$Leinwand', '$Menueleiste', '$Dialoge', '$Tasten'],
  $Seite: {
    /// The program has started (Seite_Zeige), and has not yet ended.
    laeuft: false,
    beendet: false,

    el: function (id) { return document.getElementById(id); },

    /// Runs the program's command numbered `nummer`. It may wait for its dialogs; meanwhile and
    /// until it has ended, keys go to its dialogs or wait (tasten.js). Afterwards the diagram
    /// has the keyboard again.
    fuehreAus: function (nummer) {
      if (Seite.beendet || Tasten.zustand !== 'frei') return;
      Menueleiste.schliesseAlle();
      Tasten.beschaeftigt();
      try {
        _quorbel_waehle(nummer);
      } catch (fehler) {
        console.error(fehler);
      }
      Seite.nachProgramm();
    },
    /// After the program has gone on, with a command or with an answer: once no command runs
    /// and no dialog is open, the diagram has the keyboard again.
    nachProgramm: function () {
      if (Seite.beendet || Dialoge.offen || Seite.befehlLaeuft()) return;
      Leinwand.el().focus();
      Tasten.bereit('frei');
    },
    befehlLaeuft: function () {
      try {
        return _quorbel_befehl_laeuft() !== 0;
      } catch (fehler) {
        console.error(fehler);
        return false;
      }
    },

    /// The program's own keys: the function keys of its commands, Alt with the underlined
    /// letter of a menu of the bar, and Alt alone. Alt with another character than a plain
    /// letter (a Mac's Option key types "å" or "@" so) is not one of them.
    programmtaste: function (t) {
      if (t.key === 'AltAllein') return true;
      if (/^F\d+$/.test(t.key))
        return !t.alt && !t.ctrl && !t.meta && !t.shift && t.key in Menueleiste.funktionstasten;
      return t.alt && !t.ctrl && !t.meta && /^[a-z]$/i.test(t.key) && Menueleiste.obenMit(t.key) !== null;
    },

    /// The letter of a key pressed with Alt: the character it typed, or, where Alt (Option on a
    /// Mac or an iPad's keyboard) made it type another one ("∫" for B), the letter of its key.
    buchstabe: function (t) {
      if (/^[a-z]$/i.test(t.key)) return t.key;
      const taste = /^Key([A-Z])$/.exec(t.code || '');
      return taste ? taste[1] : t.key;
    },

    /// A key for the window, while no command runs; true when the window used it. A key from
    /// the queue that the window has no use for does nothing, but Tab, which takes the keyboard
    /// from the diagram to the menu bar as the browser's focus order would.
    fensterTaste: function (t) {
      if (/^F\d+$/.test(t.key)) {
        if (!Seite.programmtaste(t)) return false;
        Seite.fuehreAus(Menueleiste.funktionstasten[t.key]);
        return true;
      }
      if (t.key === 'AltAllein') {
        Menueleiste.altAllein();
        return true;
      }
      if (t.alt && !t.ctrl && !t.meta && [...t.key].length === 1)
        return Menueleiste.oeffneMitBuchstabe(Seite.buchstabe(t)) || !t.echt;
      if (Menueleiste.hatFokus()) return Menueleiste.taste(t) || !t.echt;
      if (!t.echt && t.key === 'Tab') Menueleiste.eintraege(Menueleiste.leiste())[0].focus();
      return !t.echt;
    },

    /// Whether the window holds a tree the user would lose; none before the program has
    /// started.
    hatInhalt: function () {
      if (!Seite.laeuft) return false;
      try {
        return _quorbel_hat_inhalt() !== 0;
      } catch (fehler) {
        return true;
      }
    },
    /// Leaving the page, or loading it anew, asks first through the browser's own prompt while
    /// there is a tree to lose; "Beenden" has ended the program before and asks nothing.
    verlassen: function (e) {
      if (Seite.beendet || !Seite.hatInhalt()) return;
      e.preventDefault();
      e.returnValue = '';
    },

    /// The web app manifest, made in memory for a page on a server: so that the page can be
    /// installed, and on a tablet's home screen starts full screen without the browser's bars.
    /// Its icons are those of the page, its colours those of the scheme in force (made anew when
    /// the scheme changes); it is built from what the page's head says.
    manifest: function () {
      if (!/^https?:$/.test(location.protocol) || typeof Blob === 'undefined') return;
      const alt = document.querySelector('link[rel="manifest"]');
      if (alt) {
        URL.revokeObjectURL(alt.href);
        alt.remove();
      }
      const kopf = name => document.querySelector(`meta[name="${name}"]`);
      const adresse = location.href.split('#')[0];
      // The colours of the scheme in force: the first theme colour whose media query holds.
      const farbe = [...document.querySelectorAll('meta[name="theme-color"]')]
        .find(m => !m.media || matchMedia(m.media).matches).content;
      const daten = {
        name: document.title, short_name: kopf('apple-mobile-web-app-title').content, lang: 'de',
        start_url: adresse, scope: new URL('.', adresse).href, display: 'standalone',
        background_color: farbe, theme_color: farbe,
        icons: [{src: document.querySelector('link[rel=apple-touch-icon]').href, sizes: '192x192', type: 'image/png'},
                {src: document.querySelector('link[rel=icon]').href, sizes: 'any', type: 'image/svg+xml'}],
      };
      const link = document.createElement('link');
      link.rel = 'manifest';
      link.href = URL.createObjectURL(new Blob([JSON.stringify(daten)], {type: 'application/manifest+json'}));
      document.head.appendChild(link);
    },

    /// Shows the page before its program has started, as the program will have it: the menu
    /// bar written into the page while it was built, the diagram filled with the window's
    /// colour and given the keyboard. The keys wait in the queue until the program is ready
    /// (Seite_Zeige), and then go to it in order. Runs once, before the program's WebAssembly is
    /// compiled (backends/web/vorlauf.js).
    oeffne: function () {
      Seite.richteEin();
      Tasten.beschaeftigt();
      Menueleiste.uebernimm();
      Seite.el('seite').hidden = false;
      Leinwand.leeren();
      Leinwand.el().focus();
    },

    /// The program could not start (its WebAssembly damaged, or a browser that cannot run it):
    /// the page says so in place of its window, which takes no more input.
    nichtGestartet: function (fehler) {
      console.error('quorbel: ' + fehler);
      Seite.beendet = true;
      Seite.el('seite').hidden = true;
      Seite.el('nicht-gestartet').hidden = false;
    },

    /// Wires the page's parts to each other and to the browser's events, once.
    richteEin: function () {
      Menueleiste.befehl = Seite.fuehreAus;
      Menueleiste.zurueck = () => Leinwand.el().focus();
      Dialoge.beiOeffnen = () => {
        Leinwand.verstumme();
        Tasten.bereit('dialog');
      };
      Dialoge.beiAntwort = () => Tasten.beschaeftigt();
      Dialoge.nachAntwort = Seite.nachProgramm;
      Tasten.fenster = Seite.fensterTaste;
      Tasten.dialog = Dialoge.taste;
      Tasten.programmtaste = Seite.programmtaste;
      Tasten.aktiv = () => !Seite.beendet;

      document.addEventListener('keydown', Tasten.gedrueckt, true);
      document.addEventListener('keyup', Tasten.losgelassen, true);
      addEventListener('blur', Tasten.vergiss);
      document.addEventListener('pointerdown', Tasten.vergiss, true);

      const leiste = Menueleiste.leiste();
      leiste.addEventListener('click', e => { if (Tasten.zustand === 'frei') Menueleiste.klick(e); });
      leiste.addEventListener('pointerover', Menueleiste.zeigerUeber);
      document.addEventListener('pointerdown', e => { if (!leiste.contains(e.target)) Menueleiste.schliesseAlle(); });

      const feld = Dialoge.feld();
      feld.addEventListener('keypress', Dialoge.zeichenKommt);
      feld.addEventListener('paste', Dialoge.eingefuegt);
      feld.addEventListener('beforeinput', Dialoge.vorEingabe);
      feld.addEventListener('input', e => { if (!e.isComposing) Dialoge.feldGeaendert(); });
      feld.addEventListener('compositionend', () => Dialoge.feldGeaendert());
      Seite.el('eingabe-abbrechen').addEventListener('click', () => Dialoge.brichAb());
      for (const id of ['eingabe', 'box']) {
        const dialog = Seite.el(id);
        dialog.querySelector('form').addEventListener('submit', e => {
          e.preventDefault();
          Dialoge.bestaetige();
        });
        dialog.addEventListener('cancel', e => {
          e.preventDefault();
          Dialoge.brichAb();
        });
      }

      // A new size of the window, or a pinch on a tablet: the picture made to match at once,
      // once a frame.
      let geplant = false;
      const passeAn = () => {
        if (geplant || Seite.beendet) return;
        geplant = true;
        requestAnimationFrame(() => {
          geplant = false;
          if (!Seite.beendet) Leinwand.passeAn();
        });
      };
      addEventListener('resize', passeAn);
      if (window.visualViewport) visualViewport.addEventListener('resize', passeAn);
      // The window moved to a screen of another pixel ratio, with no change of size: asked anew
      // for each ratio.
      const verhaeltnis = () => {
        matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
          .addEventListener('change', () => { passeAn(); verhaeltnis(); }, {once: true});
      };
      verhaeltnis();
      // Another colour scheme: the same picture in the new colours, at once.
      for (const abfrage of ['(prefers-color-scheme: dark)', '(forced-colors: active)'])
        matchMedia(abfrage).addEventListener('change', () => {
          if (Seite.beendet) return;
          Leinwand.farbenGeaendert();
          Seite.manifest();
        });

      addEventListener('beforeunload', Seite.verlassen);
      Seite.manifest();
    },
  },

  Seite_Titel__deps: ['$Seite'],
  Seite_Titel: function (zeiger, laenge) {
    document.title = Texte.lies(zeiger, laenge);
  },

  /// The page's file name, decoded, as a block for the program, which makes its title of it.
  Seite_Programmname__deps: ['$Seite'],
  Seite_Programmname: function () {
    let datei = location.pathname.split('/').pop() || '';
    try {
      datei = decodeURIComponent(datei);
    } catch (fehler) {
      // Not UTF-8 (an old server's "B%E4ume.html"): the name as it stands in the address.
    }
    return Texte.block(datei);
  },

  Seite_Zeige__deps: ['$Seite'],
  Seite_Zeige: function () {
    Seite.laeuft = true;
    Leinwand.leeren();
    Leinwand.el().focus();
    // Once the program's start is over (the window activated, main returned), and unless an
    // error box opened meanwhile: the keys that waited then run their commands as any key
    // does, from the page's events.
    // The mark tells the start's benchmark (bench/web/startpaare_web.py) when that was.
    queueMicrotask(() => {
      Seite.nachProgramm();
      if (performance.mark) performance.mark('quorbel-bereit');
    });
  },

  Seite_Beendet__deps: ['$Seite'],
  Seite_Beendet: function () {
    Seite.beendet = true;
    Seite.el('seite').hidden = true;
    Seite.el('beendet').hidden = false;
    window.close();
  },
});
