// The menu bar of the page, and how it answers the mouse, a finger and the keys, as a desktop
// program's menu bar does. Its markup is the form's menu, written into the page while it is built
// (backends/web/anfang.h): the roles of an accessible menu bar (menubar, menu, menuitem,
// separator), the accelerator letters underlined, the function keys shown beside their entries.
// Choosing an entry that runs a command hands its number to `befehl`; Escape out of the bar gives
// the keyboard back through `zurueck` (both set where the page is wired, backends/web/seite.js).

mergeInto(LibraryManager.library, {
  $Menueleiste: {
    /// The function keys of the commands: "F4" -> the command's number.
    funktionstasten: {},
    befehl: function (nummer) {},
    zurueck: function () {},

    leiste: function () { return document.getElementById('menueleiste'); },
    /// Takes the bar over as the page shows it: its commands' function keys.
    uebernimm: function () {
      for (const eintrag of Menueleiste.leiste().querySelectorAll('[aria-keyshortcuts][data-nummer]'))
        Menueleiste.funktionstasten[eintrag.getAttribute('aria-keyshortcuts')] = Number(eintrag.dataset.nummer);
    },

    /// The entries of a menu (the element with role menu or menubar) that can take the focus.
    eintraege: function (menue) {
      return Array.from(menue.children).map(li => li.firstElementChild)
        .filter(e => e && e.getAttribute('role') === 'menuitem');
    },
    untermenue: function (eintrag) {
      return eintrag.nextElementSibling && eintrag.nextElementSibling.getAttribute('role') === 'menu'
        ? eintrag.nextElementSibling : null;
    },
    /// The entry whose menu `menue` is, null for the bar.
    oberEintrag: function (menue) {
      return menue.getAttribute('role') === 'menu' ? menue.previousElementSibling : null;
    },
    /// The entry of the bar whose underlined letter is `buchstabe`, or null.
    obenMit: function (buchstabe) {
      const b = buchstabe.toUpperCase();
      return Menueleiste.eintraege(Menueleiste.leiste()).find(e => e.dataset.akzent === b) || null;
    },
    hatFokus: function () { return Menueleiste.leiste().contains(document.activeElement); },

    oeffne: function (eintrag, fokus) {
      const menue = Menueleiste.untermenue(eintrag);
      if (!menue) return;
      // Menus on other paths close; those above stay open.
      for (const offen of document.querySelectorAll('[role=menu]:not([hidden])'))
        if (!offen.contains(eintrag) && offen !== menue) Menueleiste.schliesse(offen);
      menue.hidden = false;
      eintrag.setAttribute('aria-expanded', 'true');
      if (fokus) Menueleiste.eintraege(menue)[0].focus();
    },
    schliesse: function (menue) {
      for (const tiefer of menue.querySelectorAll('[role=menu]')) tiefer.hidden = true;
      menue.hidden = true;
      const eintrag = Menueleiste.oberEintrag(menue);
      if (eintrag) eintrag.setAttribute('aria-expanded', 'false');
      for (const e of menue.querySelectorAll('[aria-expanded=true]')) e.setAttribute('aria-expanded', 'false');
    },
    schliesseAlle: function () {
      for (const menue of document.querySelectorAll('#menueleiste > li > [role=menu]')) Menueleiste.schliesse(menue);
    },
    /// Moves the focus to the entry `schritt` places on in `liste`, round the end.
    gehe: function (liste, von, schritt) {
      const i = liste.indexOf(von);
      liste[(i + schritt + liste.length) % liste.length].focus();
    },
    /// Chooses an entry: a command runs, a menu opens (or, on the bar, closes again).
    waehle: function (eintrag, fokus) {
      if (Menueleiste.untermenue(eintrag)) {
        if (eintrag.getAttribute('aria-expanded') === 'true' && eintrag.parentElement.parentElement === Menueleiste.leiste())
          Menueleiste.schliesseAlle();
        else
          Menueleiste.oeffne(eintrag, fokus);
        return;
      }
      Menueleiste.befehl(Number(eintrag.dataset.nummer));
    },

    /// Alt with an underlined letter of the bar: its menu opens with the keyboard in it.
    oeffneMitBuchstabe: function (buchstabe) {
      const eintrag = Menueleiste.obenMit(buchstabe);
      if (!eintrag) return false;
      eintrag.focus();
      Menueleiste.oeffne(eintrag, true);
      return true;
    },
    /// Alt alone: the keyboard goes to the bar, or from it back to the diagram.
    altAllein: function () {
      if (Menueleiste.hatFokus()) {
        Menueleiste.schliesseAlle();
        Menueleiste.zurueck();
      } else {
        Menueleiste.eintraege(Menueleiste.leiste())[0].focus();
      }
    },

    /// A key (backends/web/tasten.js) while the keyboard is in the bar or one of its menus, as
    /// in a desktop program's menu bar. True when the bar took it. A key from the queue (not
    /// `echt`) that the bar leaves to the browser is one the browser would have done nothing
    /// with here but move the focus: Tab then leaves the bar for the diagram.
    taste: function (t) {
      const eintrag = document.activeElement && document.activeElement.closest('[role=menuitem]');
      if (!eintrag) return false;
      const menue = eintrag.parentElement.parentElement;
      const leiste = menue === Menueleiste.leiste();
      const liste = Menueleiste.eintraege(menue);
      const oben = Menueleiste.eintraege(Menueleiste.leiste());
      const wurzel = leiste ? eintrag : oben.find(o => o.parentElement.contains(menue));
      switch (t.key) {
        case 'ArrowDown':
          if (leiste) Menueleiste.oeffne(eintrag, true); else Menueleiste.gehe(liste, eintrag, 1);
          return true;
        case 'ArrowUp':
          if (leiste) {
            Menueleiste.oeffne(eintrag, false);
            const l = Menueleiste.eintraege(Menueleiste.untermenue(eintrag));
            l[l.length - 1].focus();
          } else {
            Menueleiste.gehe(liste, eintrag, -1);
          }
          return true;
        case 'ArrowRight':
        case 'ArrowLeft': {
          const rechts = t.key === 'ArrowRight';
          if (rechts && !leiste && Menueleiste.untermenue(eintrag)) {
            Menueleiste.oeffne(eintrag, true);
            return true;
          }
          if (!rechts && !leiste && Menueleiste.oberEintrag(menue) !== wurzel) {
            const ueber = Menueleiste.oberEintrag(menue);
            Menueleiste.schliesse(menue);
            ueber.focus();
            return true;
          }
          // Along the bar to the menu beside, opened if one was open.
          const offen = !leiste || eintrag.getAttribute('aria-expanded') === 'true';
          Menueleiste.schliesseAlle();
          const neben = oben[(oben.indexOf(wurzel) + (rechts ? 1 : -1) + oben.length) % oben.length];
          neben.focus();
          if (offen) Menueleiste.oeffne(neben, true);
          return true;
        }
        case 'Home': liste[0].focus(); return true;
        case 'End': liste[liste.length - 1].focus(); return true;
        case 'Enter': case ' ': Menueleiste.waehle(eintrag, true); return true;
        case 'Escape':
          if (leiste) {
            Menueleiste.schliesseAlle();
            Menueleiste.zurueck();
          } else {
            const ueber = Menueleiste.oberEintrag(menue);
            Menueleiste.schliesse(menue);
            ueber.focus();
          }
          return true;
        case 'Tab':
          Menueleiste.schliesseAlle();
          if (t.echt) return false;
          Menueleiste.zurueck();
          return true;
        default: {
          const buchstabe = !t.ctrl && !t.meta && [...t.key].length === 1 ? t.key.toUpperCase() : '';
          const treffer = buchstabe && liste.find(l => l.dataset.akzent === buchstabe);
          if (!treffer) return false;
          treffer.focus();
          Menueleiste.waehle(treffer, true);
          return true;
        }
      }
    },

    /// A click or tap on the bar: the entry under it is chosen. Keyboard's clicks (detail 0)
    /// take the focus into an opened menu, a pointer's do not.
    klick: function (e) {
      const eintrag = e.target.closest('[role=menuitem]');
      if (eintrag) Menueleiste.waehle(eintrag, e.detail === 0);
    },
    /// A mouse over another entry of the bar while a menu is open opens that entry's menu, as in
    /// a desktop program; touch and keys never need it.
    zeigerUeber: function (e) {
      const eintrag = e.target.closest('[role=menuitem]');
      if (!eintrag || e.pointerType !== 'mouse') return;
      const offen = document.querySelector('#menueleiste > li > [role=menu]:not([hidden])');
      if (offen && Menueleiste.untermenue(eintrag) && eintrag.getAttribute('aria-expanded') !== 'true')
        Menueleiste.oeffne(eintrag, false);
    },
  },

  /// The program takes the bar over: see backends/web/seite.h.
  Menue_Uebernimm__deps: ['$Menueleiste', '$Texte'],
  Menue_Uebernimm: function (zeiger, laenge) {
    const befehle = [];
    for (const eintrag of Menueleiste.leiste().querySelectorAll('[data-nummer]'))
      befehle[Number(eintrag.dataset.nummer)] = eintrag.dataset.name + '\n';
    return befehle.join('') === Texte.lies(zeiger, laenge) ? 1 : 0;
  },
});
