// The page of quorbel: what the program shows in the browser, and how the browser's events
// reach the program. The program calls the functions below (backends/web/seite.h) and the page
// calls the program's exported functions (quorbel_waehle, quorbel_feld_setze,
// quorbel_feld_aenderung). What is shown and what a typed answer becomes are the program's
// rules (gui/); this file only translates them to HTML, the canvas and the browser's events.

mergeInto(LibraryManager.library, {
  $Seite: {
    /// A command, its dialogs included, is running: the page takes no other.
    beschaeftigt: false,
    beendet: false,
    /// The menus by number (0 is the menu bar), their lists of entries.
    menues: [],
    /// The function keys of the commands: "F4" -> number.
    tasten: {},
    /// What the field held after the rule's last word on it.
    feldVorher: '',
    schrift: '13px Arial',
    /// The pixel ratio the canvas's picture was made for; 0 before the first.
    verhaeltnis: 0,
    fensterfarbe: '#f0f0f0',
    textfarbe: '#000',
    /// The ascent of the font, by which a text stands on its cell.
    oberlaenge: 12,
    zeilenhoehe: 15,
    dekodierer: null,

    el: function (id) { return document.getElementById(id); },

    /// A text of the program: `laenge` UTF-16 units at `zeiger`.
    text: function (zeiger, laenge) {
      if (!Seite.dekodierer) Seite.dekodierer = new TextDecoder('utf-16le');
      return Seite.dekodierer.decode(HEAPU16.subarray(zeiger >> 1, (zeiger >> 1) + laenge));
    },
    /// A JavaScript string into the module's memory, unit by unit (a lone surrogate stays what
    /// it is); the caller frees it.
    schreibe: function (text) {
      const zeiger = _malloc(Math.max(2, 2 * text.length));
      for (let i = 0; i < text.length; ++i) HEAPU16[(zeiger >> 1) + i] = text.charCodeAt(i);
      return zeiger;
    },

    // ---- the canvas ----------------------------------------------------------------------

    leinwand: function () { return Seite.el('baum'); },
    /// The drawing context of a canvas whose picture has the size of its place at the screen's
    /// pixel ratio. A canvas of another size or ratio is made anew, which clears it.
    zeichner: function () {
      const leinwand = Seite.leinwand();
      const verhaeltnis = window.devicePixelRatio || 1;
      const breite = Math.round(leinwand.clientWidth * verhaeltnis);
      const hoehe = Math.round(leinwand.clientHeight * verhaeltnis);
      const ctx = leinwand.getContext('2d');
      if (leinwand.width !== breite || leinwand.height !== hoehe || Seite.verhaeltnis !== verhaeltnis) {
        leinwand.width = breite;
        leinwand.height = hoehe;
        Seite.verhaeltnis = verhaeltnis;
        ctx.setTransform(verhaeltnis, 0, 0, verhaeltnis, 0, 0);
        ctx.fillStyle = Seite.fensterfarbe;
        ctx.fillRect(0, 0, leinwand.clientWidth, leinwand.clientHeight);
      }
      ctx.font = Seite.schrift;
      return ctx;
    },
    /// The page's colours, and the measures of the font, taken anew (a dark scheme may have
    /// come meanwhile).
    farben: function () {
      const stil = getComputedStyle(document.body);
      Seite.fensterfarbe = stil.backgroundColor;
      Seite.textfarbe = stil.color;
      const ctx = Seite.leinwand().getContext('2d');
      ctx.font = Seite.schrift;
      const m = ctx.measureText('Hg');
      const ober = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
      const unter = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
      Seite.oberlaenge = Math.ceil(ober);
      Seite.zeilenhoehe = Math.ceil(ober) + Math.ceil(unter);
    },

    // ---- the menu bar ---------------------------------------------------------------------

    /// The entries of a menu (the element with role menu or menubar) that can take the focus.
    eintraege: function (menue) {
      return Array.from(menue.children).map(li => li.firstElementChild)
        .filter(e => e && e.getAttribute('role') === 'menuitem');
    },
    untermenue: function (eintrag) {
      return eintrag.nextElementSibling && eintrag.nextElementSibling.getAttribute('role') === 'menu'
        ? eintrag.nextElementSibling : null;
    },
    /// The entry whose menu `menue` is, null for the menu bar.
    oberEintrag: function (menue) {
      return menue.getAttribute('role') === 'menu' ? menue.previousElementSibling : null;
    },
    oeffne: function (eintrag, fokus) {
      const menue = Seite.untermenue(eintrag);
      if (!menue) return;
      // Menus on other paths close; those above stay open.
      for (const offen of document.querySelectorAll('[role=menu]:not([hidden])'))
        if (!offen.contains(eintrag) && offen !== menue) Seite.schliesse(offen);
      menue.hidden = false;
      eintrag.setAttribute('aria-expanded', 'true');
      if (fokus) Seite.eintraege(menue)[0].focus();
    },
    schliesse: function (menue) {
      for (const tiefer of menue.querySelectorAll('[role=menu]')) tiefer.hidden = true;
      menue.hidden = true;
      const eintrag = Seite.oberEintrag(menue);
      if (eintrag) eintrag.setAttribute('aria-expanded', 'false');
      for (const e of menue.querySelectorAll('[aria-expanded=true]')) e.setAttribute('aria-expanded', 'false');
    },
    schliesseAlle: function () {
      for (const menue of document.querySelectorAll('#menueleiste > li > [role=menu]')) Seite.schliesse(menue);
    },
    /// Moves the focus to the entry `schritt` places on in `liste`, round the end.
    gehe: function (liste, von, schritt) {
      const i = liste.indexOf(von);
      liste[(i + schritt + liste.length) % liste.length].focus();
    },
    /// Chooses an entry: a command runs, a menu opens.
    waehle: function (eintrag, fokus) {
      if (Seite.untermenue(eintrag)) {
        if (eintrag.getAttribute('aria-expanded') === 'true' && eintrag.parentElement.parentElement.id === 'menueleiste')
          Seite.schliesseAlle();
        else
          Seite.oeffne(eintrag, fokus);
        return;
      }
      Seite.fuehreAus(Number(eintrag.dataset.nummer));
    },
    /// Runs the program's command numbered `nummer`; it may wait for its dialogs, and meanwhile
    /// the page takes no other command. Afterwards the diagram has the keyboard again.
    fuehreAus: function (nummer) {
      if (Seite.beschaeftigt || Seite.beendet) return;
      Seite.schliesseAlle();
      Seite.beschaeftigt = true;
      Promise.resolve(ccall('quorbel_waehle', null, ['number'], [nummer], {async: true}))
        .catch(fehler => console.error(fehler))
        .finally(() => {
          Seite.beschaeftigt = false;
          if (!Seite.beendet) Seite.leinwand().focus();
        });
    },
    /// Keys within the menu bar and its menus, as in a desktop program's menu bar.
    menueTaste: function (e) {
      const eintrag = e.target.closest('[role=menuitem]');
      if (!eintrag) return;
      const menue = eintrag.parentElement.parentElement;
      const leiste = menue.id === 'menueleiste';
      const liste = Seite.eintraege(menue);
      const oben = Seite.eintraege(Seite.el('menueleiste'));
      const wurzel = leiste ? eintrag : oben.find(o => o.parentElement.contains(menue));
      let behandelt = true;
      switch (e.key) {
        case 'ArrowDown':
          if (leiste) Seite.oeffne(eintrag, true); else Seite.gehe(liste, eintrag, 1);
          break;
        case 'ArrowUp':
          if (leiste) { Seite.oeffne(eintrag, false); const l = Seite.eintraege(Seite.untermenue(eintrag)); l[l.length - 1].focus(); }
          else Seite.gehe(liste, eintrag, -1);
          break;
        case 'ArrowRight':
          if (!leiste && Seite.untermenue(eintrag)) { Seite.oeffne(eintrag, true); break; }
          {
            const offen = !leiste || eintrag.getAttribute('aria-expanded') === 'true';
            Seite.schliesseAlle();
            const naechster = oben[(oben.indexOf(wurzel) + 1) % oben.length];
            naechster.focus();
            if (offen) Seite.oeffne(naechster, true);
          }
          break;
        case 'ArrowLeft':
          if (!leiste && Seite.oberEintrag(menue) !== wurzel) {
            const ueber = Seite.oberEintrag(menue);
            Seite.schliesse(menue);
            ueber.focus();
            break;
          }
          {
            const offen = !leiste || eintrag.getAttribute('aria-expanded') === 'true';
            Seite.schliesseAlle();
            const voriger = oben[(oben.indexOf(wurzel) - 1 + oben.length) % oben.length];
            voriger.focus();
            if (offen) Seite.oeffne(voriger, true);
          }
          break;
        case 'Home': liste[0].focus(); break;
        case 'End': liste[liste.length - 1].focus(); break;
        case 'Enter': case ' ': Seite.waehle(eintrag, true); break;
        case 'Escape':
          if (leiste) { Seite.schliesseAlle(); Seite.leinwand().focus(); }
          else { const ueber = Seite.oberEintrag(menue); Seite.schliesse(menue); ueber.focus(); }
          break;
        case 'Tab': Seite.schliesseAlle(); behandelt = false; break;
        default: {
          const taste = e.key.length === 1 && !e.ctrlKey && !e.metaKey ? e.key.toUpperCase() : '';
          const treffer = taste && liste.find(l => l.dataset.akzent === taste);
          if (treffer) { treffer.focus(); Seite.waehle(treffer, true); }
          else behandelt = false;
        }
      }
      if (behandelt) { e.preventDefault(); e.stopPropagation(); }
    },
    /// Keys anywhere on the page: the function keys of the commands before the browser's own
    /// (F3 searches, F5 reloads, F7 and F10 have meanings of their own in browsers), Alt with
    /// an underlined letter, and Alt alone, which takes the keyboard to the menu bar.
    seitenTaste: function (e) {
      if (Seite.beendet || Seite.el('eingabe').open || Seite.el('box').open) return;
      Seite.altAllein = e.key === 'Alt';
      if (/^F\d+$/.test(e.key) && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
        const nummer = Seite.tasten[e.key];
        if (nummer !== undefined) {
          e.preventDefault();
          Seite.fuehreAus(nummer);
        }
        return;
      }
      if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
        const oben = Seite.eintraege(Seite.el('menueleiste'));
        const treffer = oben.find(o => o.dataset.akzent === e.key.toUpperCase());
        if (treffer && !Seite.beschaeftigt) {
          e.preventDefault();
          treffer.focus();
          Seite.oeffne(treffer, true);
        }
      }
    },
    seitenTasteLos: function (e) {
      if (e.key === 'Alt' && Seite.altAllein && !Seite.beschaeftigt && !Seite.beendet &&
          !Seite.el('eingabe').open && !Seite.el('box').open) {
        e.preventDefault();
        const leiste = Seite.el('menueleiste');
        if (leiste.contains(document.activeElement)) { Seite.schliesseAlle(); Seite.leinwand().focus(); }
        else Seite.eintraege(leiste)[0].focus();
      }
      Seite.altAllein = false;
    },

    // ---- the dialogs ----------------------------------------------------------------------

    /// The input dialog; gives the field's text when confirmed, null when cancelled.
    frage: function (caption, prompt, text) {
      const dialog = Seite.el('eingabe');
      const feld = Seite.el('eingabe-feld');
      Seite.el('eingabe-titel').textContent = caption;
      Seite.el('eingabe-prompt').textContent = prompt;
      feld.value = text;
      Seite.feldVorher = text;
      dialog.returnValue = '';
      return new Promise(fertig => {
        dialog.addEventListener('close', () => fertig(dialog.returnValue === 'ok' ? feld.value : null), {once: true});
        dialog.showModal();
        feld.focus();
        feld.select();
      });
    },
    /// What the rule of the program makes of the field: `ergebnis` points at the units, their
    /// number and the caret.
    zeigeFeld: function (ergebnis) {
      const feld = Seite.el('eingabe-feld');
      const kopf = ergebnis >> 2;
      feld.value = Seite.text(HEAPU32[kopf], HEAPU32[kopf + 1]);
      feld.setSelectionRange(HEAPU32[kopf + 2], HEAPU32[kopf + 2]);
      Seite.feldVorher = feld.value;
    },
    /// Text put into the field from outside (a paste, a drop), through the program's rule.
    setzeInFeld: function (neu) {
      const feld = Seite.el('eingabe-feld');
      const text = Seite.schreibe(feld.value);
      const zusatz = Seite.schreibe(neu);
      Seite.zeigeFeld(_quorbel_feld_setze(text, feld.value.length, feld.selectionStart,
                                          feld.selectionEnd, zusatz, neu.length));
      _free(text);
      _free(zusatz);
    },
    /// Any other change of the field, after the field made it.
    feldGeaendert: function () {
      const feld = Seite.el('eingabe-feld');
      const vorher = Seite.schreibe(Seite.feldVorher);
      const nachher = Seite.schreibe(feld.value);
      Seite.zeigeFeld(_quorbel_feld_aenderung(vorher, Seite.feldVorher.length, nachher,
                                              feld.value.length, feld.selectionEnd));
      _free(vorher);
      _free(nachher);
    },
    /// A message box; its kind 0 plain, 1 information, 2 error.
    box: function (art, caption, text) {
      const dialog = Seite.el('box');
      Seite.el('box-titel').textContent = caption;
      Seite.el('box-text').textContent = text;
      Seite.el('box-symbol').className = ['', 'symbol information', 'symbol fehler'][art];
      return new Promise(fertig => {
        dialog.addEventListener('close', () => fertig(), {once: true});
        dialog.showModal();
        Seite.el('box-ok').focus();
      });
    },

    /// Wires the page's events once.
    richteEin: function () {
      document.addEventListener('keydown', Seite.seitenTaste, true);
      document.addEventListener('keyup', Seite.seitenTasteLos, true);
      const leiste = Seite.el('menueleiste');
      leiste.addEventListener('keydown', Seite.menueTaste);
      leiste.addEventListener('click', e => {
        const eintrag = e.target.closest('[role=menuitem]');
        if (eintrag && !Seite.beschaeftigt) Seite.waehle(eintrag, e.detail === 0);
      });
      // A mouse over another entry of the bar while a menu is open opens that entry's menu, as
      // in a desktop program; touch and keys never need it.
      leiste.addEventListener('pointerover', e => {
        const eintrag = e.target.closest('[role=menuitem]');
        if (!eintrag || e.pointerType !== 'mouse') return;
        const offen = document.querySelector('#menueleiste > li > [role=menu]:not([hidden])');
        if (offen && Seite.untermenue(eintrag) && eintrag.getAttribute('aria-expanded') !== 'true')
          Seite.oeffne(eintrag, false);
      });
      document.addEventListener('pointerdown', e => {
        if (!leiste.contains(e.target)) Seite.schliesseAlle();
      });
      const feld = Seite.el('eingabe-feld');
      feld.addEventListener('paste', e => {
        e.preventDefault();
        Seite.setzeInFeld(e.clipboardData ? e.clipboardData.getData('text/plain') : '');
      });
      feld.addEventListener('beforeinput', e => {
        if (e.inputType === 'insertFromDrop' && e.dataTransfer) {
          e.preventDefault();
          Seite.setzeInFeld(e.dataTransfer.getData('text/plain'));
        }
      });
      feld.addEventListener('input', e => { if (!e.isComposing) Seite.feldGeaendert(); });
      feld.addEventListener('compositionend', () => Seite.feldGeaendert());
      Seite.el('eingabe-abbrechen').addEventListener('click', () => Seite.el('eingabe').close(''));
      window.addEventListener('resize', () => { if (!Seite.beendet) Seite.zeichner(); });
    },
  },

  Seite_Titel__deps: ['$Seite'],
  Seite_Titel: function (zeiger, laenge) {
    document.title = Seite.text(zeiger, laenge);
  },

  Seite_Programmname__deps: ['$Seite'],
  Seite_Programmname: function (ziel, platz) {
    const datei = decodeURIComponent(location.pathname.split('/').pop() || '');
    const punkt = datei.lastIndexOf('.');
    const name = (punkt > 0 ? datei.slice(0, punkt) : datei) || 'quorbel';
    const n = Math.min(name.length, platz);
    for (let i = 0; i < n; ++i) HEAPU16[(ziel >> 1) + i] = name.charCodeAt(i);
    return n;
  },

  Seite_Zeige__deps: ['$Seite'],
  Seite_Zeige: function () {
    Seite.richteEin();
    Seite.el('seite').hidden = false;
    Seite.farben();
    Seite.zeichner();
    Seite.leinwand().focus();
  },

  Seite_Beendet__deps: ['$Seite'],
  Seite_Beendet: function () {
    Seite.beendet = true;
    Seite.el('seite').hidden = true;
    Seite.el('beendet').hidden = false;
    window.close();
  },

  Menue_Eintrag__deps: ['$Seite'],
  Menue_Eintrag: function (oben, art, zeiger, laenge, unterstrichen, taste, name, nummer) {
    if (Seite.menues.length === 0) Seite.menues.push(Seite.el('menueleiste'));
    const liste = Seite.menues[oben];
    const li = document.createElement('li');
    liste.appendChild(li);
    if (art === 2) {
      li.setAttribute('role', 'separator');
      return -1;
    }
    li.setAttribute('role', 'none');
    const text = Seite.text(zeiger, laenge);
    const knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.setAttribute('role', 'menuitem');
    knopf.dataset.name = UTF8ToString(name);
    knopf.tabIndex = oben === 0 && liste.children.length === 1 ? 0 : -1;
    const beschriftung = document.createElement('span');
    beschriftung.className = 'beschriftung';
    if (unterstrichen >= 0) {
      const u = document.createElement('u');
      u.textContent = text.charAt(unterstrichen);
      beschriftung.append(text.slice(0, unterstrichen), u, text.slice(unterstrichen + 1));
      knopf.dataset.akzent = text.charAt(unterstrichen).toUpperCase();
    } else {
      beschriftung.textContent = text;
    }
    knopf.appendChild(beschriftung);
    const fkey = UTF8ToString(taste);
    if (fkey) {
      const t = document.createElement('span');
      t.className = 'taste';
      // Shown for the eye; a screen reader has it from aria-keyshortcuts, not as part of the name.
      t.setAttribute('aria-hidden', 'true');
      t.textContent = fkey;
      knopf.appendChild(t);
      knopf.setAttribute('aria-keyshortcuts', fkey);
      Seite.tasten[fkey] = nummer;
    }
    li.appendChild(knopf);
    if (art === 0) {
      knopf.dataset.nummer = nummer;
      return -1;
    }
    knopf.setAttribute('aria-haspopup', 'menu');
    knopf.setAttribute('aria-expanded', 'false');
    const menue = document.createElement('ul');
    menue.setAttribute('role', 'menu');
    menue.setAttribute('aria-label', text);
    menue.hidden = true;
    li.appendChild(menue);
    Seite.menues.push(menue);
    return Seite.menues.length - 1;
  },

  Pb_Breite__deps: ['$Seite'],
  Pb_Breite: function () { return Seite.leinwand().clientWidth; },
  Pb_Hoehe__deps: ['$Seite'],
  Pb_Hoehe: function () { return Seite.leinwand().clientHeight; },

  Pb_Schrift__deps: ['$Seite'],
  Pb_Schrift: function (zeiger, laenge, hoehe) {
    Seite.schrift = hoehe + 'px "' + Seite.text(zeiger, laenge) + '", "Liberation Sans", Arimo, Helvetica, sans-serif';
  },

  Pb_Leeren__deps: ['$Seite'],
  Pb_Leeren: function () {
    Seite.farben();
    const ctx = Seite.zeichner();
    ctx.fillStyle = Seite.fensterfarbe;
    ctx.fillRect(0, 0, Seite.leinwand().clientWidth, Seite.leinwand().clientHeight);
  },

  Pb_Linie__deps: ['$Seite'],
  Pb_Linie: function (x1, y1, x2, y2) {
    const ctx = Seite.zeichner();
    ctx.strokeStyle = Seite.textfarbe;
    ctx.lineWidth = 1;
    ctx.beginPath();
    // Through the middle of the pixels, so that a line of one pixel is one pixel wide.
    ctx.moveTo(x1 + 0.5, y1 + 0.5);
    ctx.lineTo(x2 + 0.5, y2 + 0.5);
    ctx.stroke();
  },

  Pb_Text__deps: ['$Seite'],
  Pb_Text: function (x, y, zeiger, laenge) {
    const ctx = Seite.zeichner();
    const text = Seite.text(zeiger, laenge);
    ctx.fillStyle = Seite.fensterfarbe;
    ctx.fillRect(x, y, Math.round(ctx.measureText(text).width), Seite.zeilenhoehe);
    ctx.fillStyle = Seite.textfarbe;
    ctx.fillText(text, x, y + Seite.oberlaenge);
  },

  Pb_Textbreite__deps: ['$Seite'],
  Pb_Textbreite: function (zeiger, laenge) {
    return Math.round(Seite.zeichner().measureText(Seite.text(zeiger, laenge)).width);
  },

  Pb_Texthoehe__deps: ['$Seite'],
  Pb_Texthoehe: function () { return Seite.zeilenhoehe; },

  Pb_Name__deps: ['$Seite'],
  Pb_Name: function (zeiger, laenge) {
    Seite.leinwand().setAttribute('aria-label', Seite.text(zeiger, laenge));
  },

  Pb_Beschreibung__deps: ['$Seite'],
  Pb_Beschreibung: function (zeiger, laenge) {
    const text = Seite.text(zeiger, laenge);
    Seite.el('baumtext').textContent = text;
    // Said by a screen reader when it changes, as the other backends announce it.
    Seite.el('ansage').textContent = text;
  },

  Dialog_Frage__deps: ['$Seite', 'malloc'],
  Dialog_Frage: function (caption, captionLaenge, prompt, promptLaenge, text, textLaenge) {
    return Asyncify.handleAsync(async () => {
      const antwort = await Seite.frage(Seite.text(caption, captionLaenge),
                                        Seite.text(prompt, promptLaenge),
                                        Seite.text(text, textLaenge));
      if (antwort === null) return 0;
      const block = _malloc(4 + 2 * antwort.length);
      HEAPU32[block >> 2] = antwort.length;
      for (let i = 0; i < antwort.length; ++i) HEAPU16[((block + 4) >> 1) + i] = antwort.charCodeAt(i);
      return block;
    });
  },

  Dialog_Box__deps: ['$Seite'],
  Dialog_Box: function (art, caption, captionLaenge, text, textLaenge) {
    return Asyncify.handleAsync(async () => {
      await Seite.box(art, Seite.text(caption, captionLaenge), Seite.text(text, textLaenge));
    });
  },
});
