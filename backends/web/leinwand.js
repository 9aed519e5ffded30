// The paint box in the page: the canvas below the menu bar (backends/web/paintbox.h). The
// program draws on it at once, line by line and text by text, and the canvas keeps the
// picture. Its picture has the canvas's size in CSS pixels at a scale of device pixels per CSS
// pixel: the screen's pixel ratio, times the zoom of a pinch on a tablet, so that lines and
// texts stay sharp on a Retina iPad and under the fingers.
//
// A change of the canvas's size starts a new, cleared picture, as a desktop paint box's does.
// A change of scale, or of the colour scheme, does not change the picture: the canvas keeps
// what was drawn since it was last cleared, and draws that again, sharper or in the new colours.

mergeInto(LibraryManager.library, {
  $Leinwand__deps: ['$Texte'],
  $Leinwand: {
    element: null,
    schrift: '13px Arial',
    /// The size in CSS pixels and the scale the picture was made for; 0 before the first.
    breite: 0,
    hoehe: 0,
    massstab: 0,
    /// The most device pixels a picture may have: a zoomed-in picture is made no larger. Safari
    /// on iOS refuses a canvas of more than 16 megapixels.
    hoechstensPixel: 4096 * 4096,
    fensterfarbe: '#f0f0f0',
    textfarbe: '#000',
    /// The ascent of the font, by which a text stands on its cell, and the cell's height.
    oberlaenge: 12,
    zeilenhoehe: 15,
    /// What was drawn since the picture was last cleared, in order: [x1, y1, x2, y2] for a line,
    /// [x, y, text] for a text.
    bild: [],

    /// Empties the live region without a word. A modal dialog hides the page from a screen
    /// reader, and closing it brings the page back; a region that still held the last tree
    /// would then be announced again, though nothing changed.
    verstumme: function () {
      document.getElementById('ansage').textContent = '';
    },
    el: function () {
      if (!Leinwand.element) Leinwand.element = document.getElementById('baum');
      return Leinwand.element;
    },

    /// Device pixels per CSS pixel for a picture of `breite` x `hoehe` CSS pixels.
    massstabFuer: function (breite, hoehe) {
      const zoom = window.visualViewport ? Math.max(1, window.visualViewport.scale) : 1;
      const gewuenscht = (window.devicePixelRatio || 1) * zoom;
      return Math.min(gewuenscht, Math.sqrt(Leinwand.hoechstensPixel / Math.max(1, breite * hoehe)));
    },

    /// The drawing context of a picture that has the canvas's present size and scale. A canvas
    /// of another size is cleared; one of another scale is drawn again at the new scale.
    kontext: function () {
      const el = Leinwand.el();
      const breite = el.clientWidth;
      const hoehe = el.clientHeight;
      const massstab = Leinwand.massstabFuer(breite, hoehe);
      const ctx = el.getContext('2d');
      if (breite !== Leinwand.breite || hoehe !== Leinwand.hoehe) {
        Leinwand.bild = [];
        Leinwand.neu(ctx, breite, hoehe, massstab);
      } else if (massstab !== Leinwand.massstab) {
        Leinwand.neu(ctx, breite, hoehe, massstab);
      }
      return ctx;
    },

    neu: function (ctx, breite, hoehe, massstab) {
      const el = Leinwand.el();
      // Rounded to whole pixels, but never above the most a picture may have (massstabFuer keeps
      // the scale below it: cut down, the picture stays so).
      const passt = (breite * massstab + 1) * (hoehe * massstab + 1) <= Leinwand.hoechstensPixel;
      const runde = passt ? Math.round : Math.floor;
      el.width = runde(breite * massstab);
      el.height = runde(hoehe * massstab);
      Leinwand.breite = breite;
      Leinwand.hoehe = hoehe;
      Leinwand.massstab = massstab;
      ctx.setTransform(massstab, 0, 0, massstab, 0, 0);
      Leinwand.male(ctx);
    },

    /// The window's colour over the whole picture, then what was drawn on it.
    male: function (ctx) {
      ctx.font = Leinwand.schrift;
      ctx.fillStyle = Leinwand.fensterfarbe;
      ctx.fillRect(0, 0, Leinwand.breite, Leinwand.hoehe);
      for (const teil of Leinwand.bild) {
        if (teil.length === 4) Leinwand.zieheLinie(ctx, teil[0], teil[1], teil[2], teil[3]);
        else Leinwand.schreibe(ctx, teil[0], teil[1], teil[2]);
      }
    },

    zieheLinie: function (ctx, x1, y1, x2, y2) {
      ctx.strokeStyle = Leinwand.textfarbe;
      ctx.lineWidth = 1;
      ctx.beginPath();
      // Through the middle of the pixels, so that a line of one pixel is one pixel wide.
      ctx.moveTo(x1 + 0.5, y1 + 0.5);
      ctx.lineTo(x2 + 0.5, y2 + 0.5);
      ctx.stroke();
    },

    /// A text on its cell, which it clears first, as a desktop's text output does.
    schreibe: function (ctx, x, y, text) {
      ctx.fillStyle = Leinwand.fensterfarbe;
      ctx.fillRect(x, y, Math.round(ctx.measureText(text).width), Leinwand.zeilenhoehe);
      ctx.fillStyle = Leinwand.textfarbe;
      ctx.fillText(text, x, y + Leinwand.oberlaenge);
    },

    /// The page's colours as they stand (the scheme may have changed meanwhile).
    farben: function () {
      const stil = getComputedStyle(document.body);
      Leinwand.fensterfarbe = stil.backgroundColor;
      Leinwand.textfarbe = stil.color;
    },

    /// The measures of the font.
    messe: function () {
      const ctx = Leinwand.el().getContext('2d');
      ctx.font = Leinwand.schrift;
      const m = ctx.measureText('Hg');
      const unter = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
      // The dots and rings over capitals may reach above the font's ascent (in WebKit "Ä" rises
      // 13 pixels over the baseline of a font whose ascent is 12): a label at the top of the
      // diagram would lose them.
      const ober = Math.max(m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent,
                            ctx.measureText('ÄÅÖÜ').actualBoundingBoxAscent || 0);
      Leinwand.oberlaenge = Math.ceil(ober);
      Leinwand.zeilenhoehe = Math.ceil(ober) + Math.ceil(unter);
    },

    leeren: function () {
      Leinwand.farben();
      Leinwand.messe();
      const ctx = Leinwand.kontext();
      Leinwand.bild = [];
      Leinwand.male(ctx);
    },

    /// After a change of size or scale: the picture made to match at once, so that the canvas
    /// never shows a stretched one.
    passeAn: function () { Leinwand.kontext(); },

    /// After a change of the colour scheme: the same picture in the new colours.
    farbenGeaendert: function () {
      Leinwand.farben();
      Leinwand.male(Leinwand.kontext());
    },
  },

  Pb_Breite__deps: ['$Leinwand'],
  Pb_Breite: function () { return Leinwand.el().clientWidth; },
  Pb_Hoehe__deps: ['$Leinwand'],
  Pb_Hoehe: function () { return Leinwand.el().clientHeight; },

  Pb_Schrift__deps: ['$Leinwand'],
  Pb_Schrift: function (zeiger, laenge, hoehe) {
    Leinwand.schrift = hoehe + 'px "' + Texte.lies(zeiger, laenge) + '", "Liberation Sans", Arimo, Helvetica, sans-serif';
  },

  Pb_Leeren__deps: ['$Leinwand'],
  Pb_Leeren: function () { Leinwand.leeren(); },

  Pb_Linie__deps: ['$Leinwand'],
  Pb_Linie: function (x1, y1, x2, y2) {
    const ctx = Leinwand.kontext();
    Leinwand.bild.push([x1, y1, x2, y2]);
    Leinwand.zieheLinie(ctx, x1, y1, x2, y2);
  },

  Pb_Text__deps: ['$Leinwand'],
  Pb_Text: function (x, y, zeiger, laenge) {
    const ctx = Leinwand.kontext();
    const text = Texte.lies(zeiger, laenge);
    Leinwand.bild.push([x, y, text]);
    Leinwand.schreibe(ctx, x, y, text);
  },

  Pb_Textbreite__deps: ['$Leinwand'],
  Pb_Textbreite: function (zeiger, laenge) {
    return Math.round(Leinwand.kontext().measureText(Texte.lies(zeiger, laenge)).width);
  },

  Pb_Texthoehe__deps: ['$Leinwand'],
  Pb_Texthoehe: function () { return Leinwand.zeilenhoehe; },

  /// The diagram's name for screen readers.
  Pb_Name__deps: ['$Leinwand'],
  Pb_Name: function (zeiger, laenge) {
    Leinwand.el().setAttribute('aria-label', Texte.lies(zeiger, laenge));
  },

  /// The tree as text: the diagram's details, which a screen reader reads in its browse mode
  /// word by word and gives when asked where the focus is, and the live region, which tells it
  /// once when the tree has changed. A redraw of the same tree says nothing.
  Pb_Beschreibung__deps: ['$Leinwand'],
  Pb_Beschreibung: function (zeiger, laenge) {
    const text = Texte.lies(zeiger, laenge);
    const details = document.getElementById('baumtext');
    if (details.textContent === text) return;
    details.textContent = text;
    document.getElementById('ansage').textContent = text;
  },
});
