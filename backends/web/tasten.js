// The keys of the page, as a desktop window's message queue hands them over: in order, none
// dropped and none twice, each to where the focus is when its turn comes.
//
// The program is in one of three states. 'frei': no command runs, and a key goes to the window (its
// function keys, Alt with a menu's letter, the menu bar). 'dialog': a dialog waits for the user,
// and a key goes to it; the program's own keys do nothing there, as in a desktop's modal dialog,
// and are kept from the browser, which would search, reload or open its menu. 'beschaeftigt': the
// program is starting (the page shows its window before; seite.js), or a command runs and waits for
// no one (a dialog has just been answered, the next one is not open yet). A key that comes then
// waits in the queue, kept from the browser too, and is handed over once the program is ready: the
// keys typed while the page opens go to the window, those typed after F4 into the dialog that F4
// opens. Between a dialog's answer and the next dialog, every step is done before the browser hands
// over the next key (dialoge.js), so the queue stays empty there; it is there for any step that a
// browser or a device lets a key come between. A key with Ctrl or Cmd never waits: it stays the
// browser's, as it would be anywhere outside the dialog's field.
//
// Where a key goes is set where the page is wired (backends/web/seite.js): `fenster` and `dialog`
// take a key and say whether they used it; `programmtaste` tells the program's own keys.

mergeInto(LibraryManager.library, {
  $Tasten: {
    zustand: 'frei',
    /// The keys that wait, in order, as {key, code, alt, ctrl, meta, shift}.
    schlange: [],
    leert: false,
    /// Alt went down and no other key since: letting it go is "Alt alone".
    nurAlt: false,
    fenster: function (t) { return false; },
    dialog: function (t) { return false; },
    programmtaste: function (t) { return false; },
    /// False once the program has ended: it takes no key any more.
    aktiv: function () { return true; },
    /// Keys that only modify another one, which wait for nothing.
    MODIFIKATOREN: ['Shift', 'Control', 'Meta', 'AltGraph', 'CapsLock', 'NumLock', 'ScrollLock', 'Fn', 'FnLock', 'OS', 'Hyper', 'Super'],
    /// The function keys a browser would act on at once (find, reload): kept from it even
    /// while an input method composes, which may use F6 to F10 for its own conversions.
    NIE_DES_BROWSERS: ['F3', 'F4', 'F5'],

    beschaeftigt: function () { Tasten.zustand = 'beschaeftigt'; },
    /// The program is ready for keys again, in the window ('frei') or in a dialog ('dialog'):
    /// those that waited are handed over first.
    bereit: function (zustand) {
      Tasten.zustand = zustand;
      Tasten.leere();
    },

    /// Hands key `t` to where it goes now; true when it was used there. `t.echt` tells a key
    /// that comes straight from the browser, whose default the browser does unless it was used,
    /// from one out of the queue, which nobody else will see.
    liefere: function (t) {
      if (Tasten.zustand === 'dialog') return Tasten.programmtaste(t) || Tasten.dialog(t);
      return Tasten.fenster(t);
    },
    /// Hands over the waiting keys, one after the other, until the program is busy again (a key
    /// began a command, or answered a dialog). A key handed over here may open a dialog, which
    /// calls `bereit` again: the keys after it then go on into that dialog, in this same loop.
    leere: function () {
      if (Tasten.leert) return;
      Tasten.leert = true;
      try {
        while (Tasten.schlange.length > 0 && Tasten.zustand !== 'beschaeftigt') {
          if (!Tasten.aktiv()) {
            Tasten.schlange.length = 0;
            break;
          }
          const t = Object.assign(Tasten.schlange.shift(), {echt: false});
          try {
            Tasten.liefere(t);
          } catch (fehler) {
            console.error(fehler);
          }
        }
      } finally {
        Tasten.leert = false;
      }
    },
    /// A key from the browser: waits in the queue, or goes where it goes now.
    nimm: function (e, t) {
      if (Tasten.zustand === 'beschaeftigt' || Tasten.schlange.length > 0) {
        if (t.ctrl || t.meta) return;
        e.preventDefault();
        Tasten.schlange.push(t);
        return;
      }
      if (Tasten.liefere(Object.assign(t, {echt: true}))) e.preventDefault();
    },

    /// keydown, on the whole page before anything else sees it.
    gedrueckt: function (e) {
      if (!Tasten.aktiv()) return;
      // A key inside an input method's composition is the input method's.
      if (e.isComposing || e.keyCode === 229) {
        if (Tasten.NIE_DES_BROWSERS.includes(e.key)) e.preventDefault();
        return;
      }
      if (e.key === 'Alt') {
        Tasten.nurAlt = true;
        return;
      }
      Tasten.nurAlt = false;
      if (Tasten.MODIFIKATOREN.includes(e.key)) return;
      // AltGr types a character (on Windows it comes as Ctrl and Alt together): no modifier.
      const altGr = e.getModifierState && e.getModifierState('AltGraph');
      Tasten.nimm(e, {key: e.key, code: e.code, alt: e.altKey && !altGr, ctrl: e.ctrlKey && !altGr,
                      meta: e.metaKey, shift: e.shiftKey});
    },
    /// keyup: only Alt let go with no other key in between counts, as "AltAllein".
    losgelassen: function (e) {
      if (e.key !== 'Alt' || !Tasten.nurAlt) return;
      Tasten.nurAlt = false;
      if (!Tasten.aktiv()) return;
      Tasten.nimm(e, {key: 'AltAllein', code: '', alt: false, ctrl: false, meta: false, shift: false});
    },
    /// The page lost the keyboard, or a pointer was pressed: a later release of Alt is no
    /// "Alt alone" (Alt+Tab to another window and back, Alt held while clicking).
    vergiss: function () { Tasten.nurAlt = false; },
  },
});
