// The functions of Dom.h, for the linker: each passes its call on to the
// page's Controls (controls.js), turning the program's texts and pixels
// into the page's.
mergeInto(LibraryManager.library, {
  DomCreate: function (kind, parent) { return Controls.create(kind, parent); },
  DomRemove: function (element) { Controls.remove(element); },
  DomSetName: function (element, name) { Controls.setName(element, UTF8ToString(name)); },
  DomSetBounds: function (element, left, top, width, height) {
    Controls.setBounds(element, left, top, width, height);
  },
  DomNaturalWidth: function (element) { return Controls.naturalWidth(element); },
  DomNaturalHeight: function (element) { return Controls.naturalHeight(element); },
  DomSetEnabled: function (element, enabled) { Controls.setEnabled(element, enabled !== 0); },
  DomSetVisible: function (element, visible) { Controls.setVisible(element, visible !== 0); },
  DomIsVisible: function (element) { return Controls.isVisible(element) ? 1 : 0; },
  DomSetFont: function (element, name, pixels) { Controls.setFont(element, UTF8ToString(name), pixels); },
  DomSetTextColor: function (element, rgb) { Controls.setTextColor(element, rgb >>> 0); },
  DomSetBackground: function (element, rgb) { Controls.setBackground(element, rgb >>> 0); },
  DomSetText: function (element, text) { Controls.setText(element, UTF8ToString(text)); },
  DomGetText__deps: ['malloc'],
  DomGetText: function (element) {
    const text = Controls.getText(element);
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    if (memory) stringToUTF8(text, memory, size);
    return memory;
  },
  DomSetAccessibleName: function (element, name) { Controls.setAccessibleName(element, UTF8ToString(name)); },
  DomSetNamingLabel: function (element, label) { Controls.setNamingLabel(element, label); },
  DomSetDescription: function (element, text) { Controls.setDescription(element, UTF8ToString(text)); },
  DomKeepInStep: function (list, other) { Controls.keepInStep(list, other); },
  DomListAdd: function (element, line) { Controls.listAdd(element, UTF8ToString(line)); },
  DomListClear: function (element) { Controls.listClear(element); },
  DomListSetItemHeight: function (element, pixels) { Controls.listSetItemHeight(element, pixels); },
  DomPaint: function (element, rgba, width, height) {
    Controls.paint(element, HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
  },
  DomSetTabChain: function (elements, count) {
    Controls.setTabChain(Array.from(HEAP32.subarray(elements >> 2, (elements >> 2) + count)));
  },
  DomFocusFirst: function (element) { Controls.focusFirst(element); },
  DomPerformed: function (element, kind, x, y, after) { Controls.performed(element, kind, x, y, after !== 0); },
  DomBringToFront: function (element) { Controls.bringToFront(element); },
  DomCopyText: function (text) { Controls.copyText(UTF8ToString(text)); },
  DomErrorBox: function (title, text) { Controls.errorBox(UTF8ToString(title), UTF8ToString(text)); },
  DomShowCrosshair: function (element, x, y, marks, count, colour, halo) {
    Controls.showCrosshair(element, x, y, Array.from(HEAP32.subarray(marks >> 2, (marks >> 2) + 5 * count)),
      colour >>> 0, halo >>> 0);
  },
  DomAnnounce: function (text) { Controls.announce(UTF8ToString(text)); },
  DomDecimalSeparator: function () { return Controls.decimalSeparator().charCodeAt(0); },
});
