// The modal dialogs of the page (backends/web/dialoge.h): the input dialog and the message box,
// HTML <dialog> elements opened with showModal. The program opens a dialog and returns; its
// command waits (a coroutine) and goes on the moment the user answers, when the answer is handed
// to it (`gibWeiter`): everything it does then runs within that call, in the same task as the
// answer, before the browser hands over the next key, so that a key pressed right after Enter
// finds the next dialog open, or the window ready.
// Every change of the field goes through the program's rule (gui/eingabe.h), and its answer is
// taken by that rule.
//
// A dialog is answered in one place, `antworte`: by Enter and Escape, by its buttons, by the
// browser's own cancel, and by the keys that waited in the queue (backends/web/tasten.js), which
// `taste` plays into the dialog as its field and buttons would have taken them.

mergeInto(LibraryManager.library, {
  $Dialoge__deps: ['$Texte', 'malloc', 'free'],
  $Dialoge: {
    /// The dialog that waits for its answer: 'eingabe', 'box', or null.
    offen: null,
    /// What the field held after the rule's last word on it.
    feldVorher: '',
    /// Told when a dialog begins to wait for the user, when it has been answered, and when the
    /// program has gone on with the answer; the page connects them to the keys' queue.
    beiOeffnen: function () {},
    beiAntwort: function () {},
    nachAntwort: function () {},
    /// How the program goes on after an answer: at once. A test may hold it back here, to see the
    /// keys that come meanwhile wait in the queue.
    weiter: function (fortsetzung) { fortsetzung(); },

    el: function (id) { return document.getElementById(id); },
    feld: function () { return Dialoge.el('eingabe-feld'); },

    /// The input dialog; its answer is the field's text for OK, null for a cancel.
    frage: function (caption, prompt, text) {
      const feld = Dialoge.feld();
      Dialoge.el('eingabe-titel').textContent = caption;
      Dialoge.el('eingabe-prompt').textContent = prompt;
      feld.value = text;
      Dialoge.feldVorher = text;
      Dialoge.oeffne('eingabe', () => {
        feld.focus();
        feld.select();
      });
    },
    /// A message box; its kind 0 plain, 1 information, 2 error.
    box: function (art, caption, text) {
      Dialoge.el('box-titel').textContent = caption;
      Dialoge.el('box-text').textContent = text;
      const symbol = Dialoge.el('box-symbol');
      symbol.className = ['', 'symbol information', 'symbol fehler'][art];
      // A box without an icon keeps no gap for one.
      symbol.hidden = !art;
      // The focus on the box itself, not on its button: so a screen reader reads its caption
      // and text once as it opens (the box's name, caption and text, in WebKit; its content in
      // Chromium), and again when asked where the focus is.
      Dialoge.oeffne('box', () => Dialoge.el('box').focus());
    },
    oeffne: function (id, fokussiere) {
      Dialoge.offen = id;
      Dialoge.el(id).showModal();
      fokussiere();
      Dialoge.beiOeffnen();
    },

    /// Closes the waiting dialog with `wert` as its answer, and lets the program go on.
    antworte: function (wert) {
      if (!Dialoge.offen) return;
      const id = Dialoge.offen;
      Dialoge.offen = null;
      Dialoge.el(id).close();
      Dialoge.beiAntwort();
      Dialoge.weiter(() => Dialoge.gibWeiter(id, wert));
    },
    /// Hands the answer of the dialog `id` to the program, whose command goes on with it within
    /// this call: up to its next dialog, which may be open when the call returns, or its end.
    gibWeiter: function (id, wert) {
      try {
        if (id === 'eingabe')
          _quorbel_eingabe_antwort(wert === null ? 0 : Texte.block(wert));
        else
          _quorbel_box_geschlossen();
      } catch (fehler) {
        console.error(fehler);
      }
      Dialoge.nachAntwort();
    },
    /// OK: the field's text, or for a box its one answer.
    bestaetige: function () {
      Dialoge.antworte(Dialoge.offen === 'eingabe' ? Dialoge.feld().value : undefined);
    },
    /// Abbrechen, Escape, the browser's cancel; a box has no other answer than OK.
    brichAb: function () {
      Dialoge.antworte(Dialoge.offen === 'eingabe' ? null : undefined);
    },

    /// A key for the waiting dialog (backends/web/tasten.js); true when the dialog took it.
    /// Enter presses the button that has the focus, OK when the field has it; Escape cancels.
    /// A key from the queue (not `echt`) is played into the dialog here, where the browser
    /// would have typed it; any other key that comes from the browser is the field's and the
    /// buttons' own.
    taste: function (t) {
      if (t.key === 'Escape') {
        Dialoge.brichAb();
        return true;
      }
      if (Dialoge.offen === 'box') {
        if (t.key === 'Enter' || t.key === ' ') {
          Dialoge.bestaetige();
          return true;
        }
        return !t.echt;
      }
      const fokus = document.activeElement;
      if (t.key === 'Enter') {
        if (fokus === Dialoge.el('eingabe-abbrechen')) Dialoge.brichAb(); else Dialoge.bestaetige();
        return true;
      }
      if (t.echt) return false;
      Dialoge.spiele(t, fokus);
      return true;
    },

    /// Whether `t` is a key pressed with Alt whose character is the key's own, which the field
    /// does not type (gui/eingabe.h). Alt makes no character of its own on Linux or Windows, but
    /// Option on a Mac or an iPad's keyboard, which the browser reports as Alt, does: "@" with L,
    /// "[" with 5 on a German keyboard, "∫" with B, and those are typed. The page cannot ask the
    /// layout what a key gives without Alt; but a letter A to Z or a digit is never one of
    /// Option's, so with Alt it is the key's own, and any other character was Option's. The
    /// digits of the numeric keypad are left alone: with Alt, Windows types a character by its
    /// code on them ("€" for 0128) once Alt is let go.
    nurMitAlt: function (t) {
      return t.alt && !t.ctrl && !t.meta && /^[a-z0-9]$/i.test(t.key) && !/^Numpad/.test(t.code || '');
    },
    /// A key's character about to go into the field (keypress): kept from it where it came with
    /// Alt as the key's own (nurMitAlt). The key itself is left as it was, the browser's where
    /// the page has no use for it.
    zeichenKommt: function (e) {
      const altGr = e.getModifierState && e.getModifierState('AltGraph');
      if (Dialoge.nurMitAlt({key: e.key, code: e.code, alt: e.altKey && !altGr,
                             ctrl: e.ctrlKey && !altGr, meta: e.metaKey}))
        e.preventDefault();
    },

    /// A key from the queue in the input dialog, as the focused control would take it: Tab
    /// moves the focus round the field and the buttons, Space presses a button, and in the
    /// field a character replaces the selection, Backspace and Delete delete, the arrows, Home
    /// and End move the caret (with Shift, the end of the selection). A key with Ctrl or Cmd
    /// never waits in the queue; any other key does nothing here.
    spiele: function (t, fokus) {
      const feld = Dialoge.feld();
      const ok = Dialoge.el('eingabe-ok');
      const abbrechen = Dialoge.el('eingabe-abbrechen');
      if (t.key === 'Tab') {
        const reihe = [feld, ok, abbrechen];
        const naechstes = reihe[(Math.max(0, reihe.indexOf(fokus)) + (t.shift ? 2 : 1)) % 3];
        naechstes.focus();
        if (naechstes === feld) feld.select();
        return;
      }
      if (fokus !== feld) {
        if (t.key === ' ' && fokus === ok) Dialoge.bestaetige();
        if (t.key === ' ' && fokus === abbrechen) Dialoge.brichAb();
        return;
      }
      const wert = feld.value;
      const anfang = feld.selectionStart;
      const ende = feld.selectionEnd;
      const ersetze = (von, bis, neu) => {
        feld.value = wert.slice(0, von) + neu + wert.slice(bis);
        feld.setSelectionRange(von + neu.length, von + neu.length);
        Dialoge.feldGeaendert();
      };
      // A character is one code point, typed without a shortcut's modifier; Alt (Option on a
      // Mac) counts only where it typed a character of its own (nurMitAlt).
      if ([...t.key].length === 1 && !t.ctrl && !t.meta && !Dialoge.nurMitAlt(t)) {
        ersetze(anfang, ende, t.key);
        return;
      }
      const hinten = Dialoge.zeichenlaenge(wert, anfang, -1);
      const vorn = Dialoge.zeichenlaenge(wert, ende, 1);
      switch (t.key) {
        case 'Backspace': ersetze(anfang === ende ? anfang - hinten : anfang, ende, ''); break;
        case 'Delete': ersetze(anfang, anfang === ende ? ende + vorn : ende, ''); break;
        case 'ArrowLeft':
        case 'ArrowRight':
        case 'Home':
        case 'End': {
          const ziel = t.key === 'Home' ? 0 : t.key === 'End' ? wert.length
            : t.key === 'ArrowLeft' ? (anfang === ende || t.shift ? anfang - hinten : anfang)
            : (anfang === ende || t.shift ? ende + vorn : ende);
          if (!t.shift) feld.setSelectionRange(ziel, ziel);
          else if (t.key === 'ArrowLeft' || t.key === 'Home') feld.setSelectionRange(ziel, ende, 'backward');
          else feld.setSelectionRange(anfang, ziel, 'forward');
          break;
        }
      }
    },
    /// The units of the character before (`richtung` -1) or after (1) the offset `i`: two for a
    /// surrogate pair, none at the field's end.
    zeichenlaenge: function (wert, i, richtung) {
      if (richtung < 0) return i <= 0 ? 0 : i >= 2 && wert.codePointAt(i - 2) > 0xffff ? 2 : 1;
      return i >= wert.length ? 0 : wert.codePointAt(i) > 0xffff ? 2 : 1;
    },

    /// What the rule of the program made of the field, with the caret at `schreibmarke`.
    zeigeFeld: function (text, schreibmarke) {
      const feld = Dialoge.feld();
      feld.value = text;
      feld.setSelectionRange(schreibmarke, schreibmarke);
      Dialoge.feldVorher = text;
    },
    /// Text put into the field from outside (a paste, a drop), through the program's rule.
    setzeInFeld: function (neu) {
      const feld = Dialoge.feld();
      _quorbel_feld_setze(Texte.block(feld.value), feld.selectionStart, feld.selectionEnd, Texte.block(neu));
    },
    /// Any other change of the field, after the field made it.
    feldGeaendert: function () {
      const feld = Dialoge.feld();
      _quorbel_feld_aenderung(Texte.block(Dialoge.feldVorher), Texte.block(feld.value), feld.selectionEnd);
    },
    /// A paste, which the field does not take itself.
    eingefuegt: function (e) {
      e.preventDefault();
      Dialoge.setzeInFeld(e.clipboardData ? e.clipboardData.getData('text/plain') : '');
    },
    /// A drop, likewise.
    vorEingabe: function (e) {
      if (e.inputType === 'insertFromDrop' && e.dataTransfer) {
        e.preventDefault();
        Dialoge.setzeInFeld(e.dataTransfer.getData('text/plain'));
      }
    },
  },

  // A dialog that cannot be shown counts as cancelled, or as closed: the program is told so
  // (0), and its command goes on at once.
  Dialog_Frage__deps: ['$Dialoge'],
  Dialog_Frage: function (caption, captionLaenge, prompt, promptLaenge, text, textLaenge) {
    try {
      Dialoge.frage(Texte.lies(caption, captionLaenge), Texte.lies(prompt, promptLaenge),
                    Texte.lies(text, textLaenge));
      return 1;
    } catch (fehler) {
      console.error(fehler);
      Dialoge.offen = null;
      return 0;
    }
  },

  Dialog_Box__deps: ['$Dialoge'],
  Dialog_Box: function (art, caption, captionLaenge, text, textLaenge, zeilenbreite) {
    try {
      Dialoge.el('box-text').style.maxWidth = zeilenbreite + 'px';
      Dialoge.box(art, Texte.lies(caption, captionLaenge), Texte.lies(text, textLaenge));
      return 1;
    } catch (fehler) {
      console.error(fehler);
      Dialoge.offen = null;
      return 0;
    }
  },

  /// Measured as the box's text (#box-text in seite.html), out of sight: the box is not shown yet.
  Dialog_Texthoehe__deps: ['$Dialoge'],
  Dialog_Texthoehe: function (zeiger, laenge, breite) {
    const probe = document.createElement('p');
    probe.textContent = Texte.lies(zeiger, laenge);
    probe.style.cssText = 'position: fixed; visibility: hidden; margin: 0; white-space: pre-wrap;' +
      ` overflow-wrap: anywhere; width: max-content; max-width: ${breite}px`;
    document.body.appendChild(probe);
    const hoehe = Math.ceil(probe.getBoundingClientRect().height);
    probe.remove();
    return hoehe;
  },
  Dialog_Fensterbreite: function () { return document.documentElement.clientWidth; },
  Dialog_Fensterhoehe: function () { return document.documentElement.clientHeight; },

  Dialog_Feld__deps: ['$Dialoge'],
  Dialog_Feld: function (zeiger, laenge, schreibmarke) {
    Dialoge.zeigeFeld(Texte.lies(zeiger, laenge), schreibmarke);
  },
});
