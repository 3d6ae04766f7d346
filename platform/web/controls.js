// The page's side of the browser platform: the elements that stand for the
// window and its controls, their look and their events, and the error box.
// The program (interpolazione.js, through Dom.js) builds and changes them by
// number; what the user does comes back to it through Module._WebClicked
// and Module._WebMouseUp.
'use strict';

const Controls = (() => {
  const Kind = { Form: 0, PaintBox: 1, Label: 2, Edit: 3, Button: 4, ListBox: 5 };
  const elements = [];

  // The design's font is a Windows bitmap font; the page ships Liberation
  // Sans, which has Arial's metrics, and uses it in its place everywhere, as
  // the desktop does where the design's font is missing.
  const designFonts = new Set(['ms sans serif', 'ms shell dlg', 'ms shell dlg 2']);
  function fontStack(name) {
    const ours = '"Liberation Sans", Arimo, Arial, sans-serif';
    if (!name || designFonts.has(name.toLowerCase())) return ours;
    return `"${name.replace(/["\\]/g, '')}", ${ours}`;
  }

  function cssColor(rgb) {
    const r = rgb & 0xff, g = (rgb >>> 8) & 0xff, b = (rgb >>> 16) & 0xff;
    return `rgb(${r}, ${g}, ${b})`;
  }

  function element(id) {
    return elements[id] || null;
  }

  // F1 and Escape go to the window they are pressed in before its control:
  // what the window takes is the program's, not the browser's.
  const formKeys = { F1: 0, Escape: 1 };

  function createWindow(id) {
    const win = document.createElement('section');
    win.className = 'window';
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.id = `caption-${elements.length}`;
    const client = document.createElement('div');
    client.className = 'client';
    win.append(caption, client);
    win.setAttribute('aria-labelledby', caption.id);
    win.hidden = true;
    win.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey || !(e.key in formKeys)) return;
      if (Module._WebFormKey(id, formKeys[e.key])) {
        e.preventDefault();
        e.stopPropagation();
      }
    });
    win.client = client;
    win.captionBar = caption;
    // A window beside the main one has a close box, as on the desktop (a
    // phone has no Escape); the main window's page has none to close it to.
    if (elements.some((el) => el && el.classList && el.classList.contains('window'))) {
      const title = document.createElement('span');
      title.id = `${caption.id}-title`;
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Chiudi');
      close.addEventListener('click', () => Module._WebClose(id));
      caption.append(title, close);
      win.setAttribute('aria-labelledby', title.id);
      win.captionBar = title;
    }
    document.getElementById('desktop').append(win);
    return win;
  }

  function createPaintBox(id) {
    const canvas = document.createElement('canvas');
    canvas.className = 'paintbox';
    canvas.width = 0;
    canvas.height = 0;
    // The buttons held, to tell each one's release when several are.
    let held = 0;
    const report = (e, button) => {
      const shift = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) |
        (e.buttons & 1 ? 8 : 0) | (e.buttons & 2 ? 16 : 0) | (e.buttons & 4 ? 32 : 0);
      // The screen's pixel under the pointer, counted from the corner of
      // the window's client area, to the plot's pixel by the program's rule
      // of every platform, as on the desktop.
      const client = canvas.parentElement.getBoundingClientRect();
      const ratio = window.devicePixelRatio || 1;
      const x = Module._WebPlotPixel((e.clientX - client.left) * ratio, ratio) - canvas.offsetLeft;
      const y = Module._WebPlotPixel((e.clientY - client.top) * ratio, ratio) - canvas.offsetTop;
      userAction({ kind: 'release', element: canvas, x, y }, () => Module._WebMouseUp(id, button, shift, x, y));
      canvas.dispatchEvent(new Event('plotrelease', { bubbles: true }));
    };
    // A finger's tap enters a point as a release does; a drag or a pinch
    // that starts on the plot is the browser's, which moves or zooms the
    // page (and then cancels the touch), and enters nothing.
    const touches = new Map();
    const TapSlop = 10;  // screen pixels a tap may wander
    const scale = () => (window.visualViewport ? window.visualViewport.scale : 1);
    canvas.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'touch') {
        touches.set(e.pointerId, { x: e.clientX, y: e.clientY, tap: touches.size === 0 });
        if (touches.size > 1) for (const touch of touches.values()) touch.tap = false;
        return;
      }
      // The release comes here too, wherever the pointer is by then.
      canvas.setPointerCapture(e.pointerId);
      held = e.buttons;
      e.preventDefault();
    });
    // A further button pressed or released while one pressed on the paint
    // box is held.
    canvas.addEventListener('pointermove', (e) => {
      if (e.pointerType === 'touch') {
        const touch = touches.get(e.pointerId);
        if (touch && Math.hypot(e.clientX - touch.x, e.clientY - touch.y) * scale() > TapSlop) touch.tap = false;
        return;
      }
      if (held === 0 || e.button < 0) return;
      if (e.buttons < held) report(e, e.button);
      held = e.buttons;
    });
    canvas.addEventListener('pointerup', (e) => {
      if (e.pointerType === 'touch') {
        const touch = touches.get(e.pointerId);
        touches.delete(e.pointerId);
        if (touch && touch.tap) report(e, 0);
        return;
      }
      if (held === 0) return;  // no press on the paint box before it
      held = e.buttons;
      report(e, e.button);
    });
    canvas.addEventListener('pointercancel', (e) => {
      touches.delete(e.pointerId);
      held = 0;
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    return canvas;
  }

  // The keyboard's crosshair on a paint box. The plot takes the focus from
  // the keyboard only (last in the tab order, see setTabChain; a click leaves
  // the focus where it was); its arrows (Shift: by ten), Space and Return go
  // to the program, which moves the crosshair or enters a point where it is,
  // as a release there would, and has it drawn (showCrosshair); A plays the
  // plot, + and - change its speed.
  const plotKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, ' ': 4, Enter: 4,
                     a: 5, A: 5, '+': 6, '-': 7 };

  function enableKeyboardCrosshair(canvas, id) {
    canvas.tabIndex = 0;
    canvas.addEventListener('mousedown', (e) => e.preventDefault());
    canvas.addEventListener('focus', () => Module._WebPlotFocus(id, 1));
    canvas.addEventListener('blur', () => Module._WebPlotFocus(id, 0));
    canvas.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey || !(e.key in plotKeys)) return;
      const key = plotKeys[e.key];
      const press = () => {
        if (Module._WebPlotKey(id, key, e.shiftKey ? 1 : 0, e.repeat ? 1 : 0)) e.preventDefault();
      };
      // Space or Return enters a point as a release at the crosshair's
      // pixel does, and is told to the page's watchers as that release.
      const at = canvas.crosshairAt;
      if (key !== 4 || e.repeat || !at) {
        press();
        return;
      }
      userAction({ kind: 'release', element: canvas, x: at.x, y: at.y }, press);
      canvas.dispatchEvent(new Event('plotrelease', { bubbles: true }));
    });
  }

  // Over the canvas, on a canvas of its own that takes no pointer: the
  // plot's pixels stay the program's.
  function showCrosshair(id, x, y, marks, colour, halo) {
    const canvas = element(id);
    canvas.crosshairAt = { x, y };
    let overlay = canvas.crosshair;
    if (!overlay) {
      overlay = document.createElement('canvas');
      overlay.className = 'crosshair';
      overlay.setAttribute('aria-hidden', 'true');
      canvas.after(overlay);
      canvas.crosshair = overlay;
    }
    overlay.hidden = marks.length === 0;
    if (overlay.hidden) return;
    const width = canvas.picture ? canvas.picture.width : canvas.clientWidth;
    const height = canvas.picture ? canvas.picture.height : canvas.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    Object.assign(overlay.style, { left: canvas.style.left, top: canvas.style.top, width: `${width}px`, height: `${height}px` });
    overlay.width = Math.round(width * ratio);
    overlay.height = Math.round(height * ratio);
    const context = overlay.getContext('2d');
    context.clearRect(0, 0, overlay.width, overlay.height);
    const at = (v) => Math.round(v * ratio);
    for (let i = 0; i + 4 < marks.length; i += 5) {
      const [x, y, w, h, isHalo] = marks.slice(i, i + 5);
      context.fillStyle = cssColor(isHalo ? halo : colour);
      context.fillRect(at(x), at(y), at(x + w) - at(x), at(y + h) - at(y));
    }
  }

  function createListBox() {
    const list = document.createElement('div');
    list.className = 'listbox';
    list.setAttribute('role', 'listbox');
    list.tabIndex = 0;
    list.itemHeight = 13;
    list.selected = -1;
    list.partners = new Set();
    list.addEventListener('scroll', () => {
      for (const other of partners(list)) {
        if (other.scrollTop !== list.scrollTop) other.scrollTop = list.scrollTop;
      }
    });
    list.addEventListener('pointerdown', (e) => {
      const row = e.target.closest('[role="option"]');
      if (row && row.parentElement === list) chooseLine(list, Array.prototype.indexOf.call(list.children, row));
    });
    list.addEventListener('keydown', (e) => {
      const count = list.children.length;
      if (count === 0) return;
      const page = Math.max(1, Math.floor(list.clientHeight / list.itemHeight) - 1);
      const moves = { ArrowUp: -1, ArrowDown: 1, PageUp: -page, PageDown: page };
      let to;
      if (e.key in moves) to = list.selected < 0 ? 0 : list.selected + moves[e.key];
      else if (e.key === 'Home') to = 0;
      else if (e.key === 'End') to = count - 1;
      else return;
      e.preventDefault();
      chooseLine(list, Math.min(count - 1, Math.max(0, to)));
    });
    return list;
  }

  // A line selected by the user, told to the program.
  function chooseLine(list, index) {
    select(list, index);
    const id = elements.indexOf(list);
    if (id >= 0) Module._WebListSelected(id, list.selected);
  }

  // The lists kept in step with this one (keepInStep): they scroll and
  // select together, so that the lines of one index stay side by side.
  function partners(list) {
    return Array.from(list.partners);
  }

  function keepInStep(id, otherId) {
    const list = element(id), other = element(otherId);
    list.partners.add(other);
    other.partners.add(list);
  }

  // A list read by keyboard: Ctrl+C copies the selected line whole, and a
  // line too long for the list is shown whole beside it while selected.
  function enableListReading(list) {
    list.addEventListener('copy', (e) => {
      const row = list.children[list.selected];
      if (!row) return;
      e.clipboardData.setData('text/plain', row.textContent);
      e.preventDefault();
    });
    list.addEventListener('focus', () => showWholeValue(list));
    list.addEventListener('blur', () => showWholeValue(null));
  }

  let wholeValue = null;

  function showWholeValue(list) {
    const row = list && document.activeElement === list ? list.children[list.selected] : null;
    if (!row || row.scrollWidth <= row.clientWidth) {
      if (wholeValue) wholeValue.hidden = true;
      return;
    }
    if (!wholeValue) {
      wholeValue = document.createElement('div');
      wholeValue.className = 'whole-value';
      // The screen reader has the line whole already, as the option's name.
      wholeValue.setAttribute('aria-hidden', 'true');
    }
    list.parentElement.append(wholeValue);
    wholeValue.textContent = row.textContent;
    wholeValue.style.left = `${list.offsetLeft}px`;
    wholeValue.style.top = `${list.offsetTop + list.clientTop + row.offsetTop - list.scrollTop + row.offsetHeight}px`;
    wholeValue.hidden = false;
  }

  // A new line in view, at the bottom of its list; the lists kept in step
  // follow its scrolling.
  function scrollToLine(list, row) {
    const bottom = row.offsetTop + row.offsetHeight;
    if (bottom > list.scrollTop + list.clientHeight) list.scrollTop = bottom - list.clientHeight;
  }

  // The page's polite live region: what the program announces (a point
  // entered or refused, a curve drawn) is read, and never seen.
  const announcer = document.createElement('div');
  announcer.className = 'announcer';
  announcer.id = 'announcer';
  announcer.setAttribute('role', 'status');
  announcer.setAttribute('aria-live', 'polite');
  document.body.append(announcer);

  function announce(text) {
    // A new line each time: the same words twice are read twice.
    const line = document.createElement('p');
    line.textContent = text;
    announcer.replaceChildren(line);
  }

  function select(list, index) {
    for (const l of [list, ...partners(list)]) {
      const rows = l.children;
      if (l.selected >= 0 && l.selected < rows.length) rows[l.selected].setAttribute('aria-selected', 'false');
      l.selected = index < rows.length ? index : -1;
      if (l.selected >= 0) {
        const row = rows[l.selected];
        row.setAttribute('aria-selected', 'true');
        l.setAttribute('aria-activedescendant', row.id);
      } else {
        l.removeAttribute('aria-activedescendant');
      }
    }
    const row = list.children[index];
    if (row) {
      // Into view, the others with it.
      const top = row.offsetTop, bottom = top + row.offsetHeight;
      if (top < list.scrollTop) list.scrollTop = top;
      else if (bottom > list.scrollTop + list.clientHeight) list.scrollTop = bottom - list.clientHeight;
      for (const other of partners(list)) other.scrollTop = list.scrollTop;
    }
    showWholeValue(list);
  }

  // What the user does to the window, told to whoever watches it (the
  // page's record of the session) before and after the program takes it.
  const watchers = [];
  function watch(watcher) {
    watchers.push(watcher);
  }
  function userAction(action, run) {
    for (const w of watchers) if (w.before) w.before(action);
    run();
    for (const w of watchers) if (w.after) w.after(action);
  }
  // An action the program does as the user would (kind 0 a click, 1 a
  // release at x, y): told to the watchers as the user's is, before and
  // after it runs.
  function performed(id, kind, x, y, after) {
    const action = kind === 0 ? { kind: 'click', element: element(id) } : { kind: 'release', element: element(id), x, y };
    for (const w of watchers) {
      const tell = after ? w.after : w.before;
      if (tell) tell(action);
    }
  }

  // The pixels a paint box shows, one to one (an ImageData), or null.
  function picture(element) {
    return element.picture || null;
  }

  let rowNumber = 0;

  function create(kind, parent) {
    let el;
    const id = elements.length;
    switch (kind) {
      case Kind.Form:
        el = createWindow(id);
        break;
      case Kind.PaintBox:
        el = createPaintBox(id);
        el.setAttribute('role', 'img');
        enableKeyboardCrosshair(el, id);
        break;
      case Kind.Label:
        el = document.createElement('span');
        el.className = 'label';
        // As a label element does for its field.
        el.addEventListener('click', () => {
          if (el.focusTarget && !el.focusTarget.disabled) el.focusTarget.focus();
        });
        break;
      case Kind.Edit:
        el = document.createElement('input');
        el.type = 'text';
        el.className = 'edit';
        el.spellcheck = false;
        el.autocomplete = 'off';
        break;
      case Kind.Button:
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'button';
        el.addEventListener('click', () => userAction({ kind: 'click', element: el }, () => Module._WebClicked(id)));
        break;
      case Kind.ListBox:
        el = createListBox();
        enableListReading(el);
        break;
      default:
        throw new Error(`no control of kind ${kind}`);
    }
    elements.push(el);
    if (kind !== Kind.Form) element(parent).client.append(el);
    return id;
  }

  function remove(id) {
    const el = element(id);
    if (el) el.remove();
    elements[id] = null;
  }

  function setName(id, name) {
    const el = element(id);
    el.id = name;
    el.dataset.name = name;
  }

  // A width or height below zero: the element's own (a label's text).
  function setBounds(id, left, top, width, height) {
    const el = element(id);
    if (el.classList.contains('window')) {
      el.style.width = `${width}px`;
      el.style.height = `${height}px`;
      return;
    }
    el.style.left = `${left}px`;
    el.style.top = `${top}px`;
    el.style.width = width < 0 ? '' : `${width}px`;
    el.style.height = height < 0 ? '' : `${height}px`;
  }

  function naturalWidth(id) {
    return Math.ceil(element(id).getBoundingClientRect().width);
  }

  function naturalHeight(id) {
    return Math.ceil(element(id).getBoundingClientRect().height);
  }

  function setEnabled(id, enabled) {
    const el = element(id);
    if ('disabled' in el) el.disabled = !enabled;
    else el.setAttribute('aria-disabled', String(!enabled));
  }

  function setVisible(id, visible) {
    element(id).hidden = !visible;
  }

  function isVisible(id) {
    const el = element(id);
    return el.isConnected && el.getClientRects().length > 0;
  }

  function setFont(id, name, pixels) {
    const el = element(id);
    if (name) el.style.fontFamily = fontStack(name);
    if (pixels > 0) el.style.fontSize = `${pixels}px`;
  }

  function setTextColor(id, rgb) {
    element(id).style.color = cssColor(rgb);
  }

  function setBackground(id, rgb) {
    const el = element(id);
    (el.client || el).style.backgroundColor = cssColor(rgb);
  }

  function setText(id, text) {
    const el = element(id);
    if (el.classList.contains('window')) {
      // The tab keeps the page's own title (index.html).
      el.captionBar.textContent = text;
    } else if (el instanceof HTMLInputElement) {
      el.value = text;
    } else {
      el.textContent = text;
    }
  }

  function getText(id) {
    const el = element(id);
    if (el.classList.contains('window')) return el.captionBar.textContent;
    return el instanceof HTMLInputElement ? el.value : el.textContent;
  }

  // An element's own name wins over its label's, as a screen reader
  // takes aria-labelledby before aria-label.
  function applyName(el) {
    if (el.ownName) {
      el.setAttribute('aria-label', el.ownName);
      el.removeAttribute('aria-labelledby');
    } else if (el.namingLabel) {
      el.removeAttribute('aria-label');
      el.setAttribute('aria-labelledby', el.namingLabel.id);
    } else {
      el.removeAttribute('aria-label');
      el.removeAttribute('aria-labelledby');
    }
  }

  function setAccessibleName(id, name) {
    const el = element(id);
    el.ownName = name;
    applyName(el);
  }

  function setDescription(id, text) {
    element(id).setAttribute('aria-description', text);
  }

  function setNamingLabel(id, labelId) {
    const el = element(id);
    const label = labelId >= 0 ? element(labelId) : null;
    if (el.namingLabel) el.namingLabel.focusTarget = null;
    el.namingLabel = label;
    if (label) label.focusTarget = el;
    applyName(el);
  }

  function listAdd(id, line) {
    const list = element(id);
    const row = document.createElement('div');
    row.setAttribute('role', 'option');
    row.setAttribute('aria-selected', 'false');
    row.id = `row-${++rowNumber}`;
    row.textContent = line;
    // The whole value, where the list is too narrow for it.
    row.title = line;
    row.style.height = row.style.lineHeight = `${list.itemHeight}px`;
    list.append(row);
    list.lastAdded = row;
    settleScroll(list);
  }

  // A list's scrolling brought up to date once the program's event is over
  // (back to the top after a clear, then its last new line into view): done
  // at every line, the page would be laid out anew for each line of a long
  // list (the lesson's).
  function settleScroll(list) {
    if (list.settling) return;
    list.settling = true;
    queueMicrotask(() => {
      list.settling = false;
      if (list.toTop) list.scrollTop = 0;
      list.toTop = false;
      if (list.lastAdded && list.lastAdded.parentElement === list) scrollToLine(list, list.lastAdded);
      list.lastAdded = null;
    });
  }

  function listClear(id) {
    const list = element(id);
    list.replaceChildren();
    list.selected = -1;
    list.removeAttribute('aria-activedescendant');
    list.toTop = true;
    list.lastAdded = null;
    settleScroll(list);
  }

  function listSetItemHeight(id, pixels) {
    const list = element(id);
    list.itemHeight = pixels;
    for (const row of list.children) row.style.height = row.style.lineHeight = `${pixels}px`;
  }

  // The canvas shows its pixels one to one on CSS pixels. Where a CSS pixel
  // is a whole number of the screen's pixels, the browser widens each to a
  // block; at a fractional ratio every pixel that is not the background is
  // drawn as a mark of one whole size (the ratio rounded up) over a
  // background filled first, centred where the pixel falls and kept within
  // the canvas, so that every line keeps one width and every dot one size.
  function paint(id, rgba, width, height) {
    const canvas = element(id);
    canvas.picture = new ImageData(new Uint8ClampedArray(rgba), width, height);
    show(canvas);
  }

  function show(canvas) {
    const picture = canvas.picture;
    if (!picture) return;
    const { width, height } = picture;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    const ratio = window.devicePixelRatio || 1;
    if (Math.abs(ratio - Math.round(ratio)) < 1e-6) {
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').putImageData(picture, 0, 0);
      return;
    }
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const context = canvas.getContext('2d');
    const pixels = new Uint32Array(picture.data.buffer);
    const background = pixels.length > 0 ? mostFrequent(pixels) : 0;
    const block = Math.ceil(ratio - 1e-6);
    // The first screen pixel of the mark of pixel p along an axis of
    // `extent` screen pixels.
    const mark = (p, extent) =>
      Math.min(Math.max(Math.floor(p * ratio + (ratio - block) / 2 + 0.5), 0), Math.max(0, extent - block));
    const colour = (p) => `rgb(${p & 0xff}, ${(p >>> 8) & 0xff}, ${(p >>> 16) & 0xff})`;
    context.fillStyle = colour(background);
    context.fillRect(0, 0, canvas.width, canvas.height);
    for (let y = 0; y < height; ++y) {
      const top = mark(y, canvas.height);
      let x = 0;
      while (x < width) {
        const p = pixels[y * width + x];
        let end = x + 1;
        while (end < width && pixels[y * width + end] === p) ++end;
        if (p !== background) {
          // A run of one colour: its first mark to its last.
          const left = mark(x, canvas.width);
          context.fillStyle = colour(p);
          context.fillRect(left, top, mark(end - 1, canvas.width) + block - left, block);
        }
        x = end;
      }
    }
  }

  function mostFrequent(pixels) {
    const counts = new Map();
    let best = pixels[0], bestCount = 0;
    for (let i = 0; i < pixels.length; i += 7) {
      const n = (counts.get(pixels[i]) || 0) + 1;
      counts.set(pixels[i], n);
      if (n > bestCount) { best = pixels[i]; bestCount = n; }
    }
    return best;
  }

  // The screen's pixel ratio changes when the page is zoomed or moved to
  // another screen.
  function watchPixelRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      for (const el of elements) if (el instanceof HTMLCanvasElement) show(el);
      watchPixelRatio();
    }, { once: true });
  }
  watchPixelRatio();

  // Tab follows the tab order: the elements are put in that order at the
  // end of their window, where the labels are not; the other elements that
  // take the focus (the plot) after them, so that the designed order stays
  // as it is.
  function setTabChain(ids) {
    const chain = ids.map(element);
    const client = chain.length > 0 ? chain[0].parentElement : null;
    if (!client) return;
    const others = Array.from(client.children).filter((el) => el.tabIndex >= 0 && !chain.includes(el));
    for (const el of [...chain, ...others]) client.append(el);
  }

  function focusFirst(id) {
    const win = element(id);
    const first = Array.from(win.client.children).find((el) => el.tabIndex >= 0 && !el.disabled && !el.hidden);
    // Without scrolling: on a phone the page stays where it was fitted.
    if (first) first.focus({ focusVisible: true, preventScroll: true });
  }

  // The error boxes, one after the other: a box raised while one is open
  // waits for it to close.
  const waiting = [];
  let openBox = null;

  function errorBox(title, text) {
    waiting.push({ title, text });
    if (!openBox) openNextBox();
  }

  function openNextBox() {
    const next = waiting.shift();
    if (!next) {
      openBox = null;
      return;
    }
    const dialog = document.getElementById('error-box');
    dialog.querySelector('.caption').textContent = next.title;
    dialog.querySelector('.message').textContent = next.text;
    const before = document.activeElement;
    openBox = dialog;
    dialog.addEventListener('close', () => {
      if (before && before.isConnected && typeof before.focus === 'function') before.focus();
      openNextBox();
    }, { once: true });
    dialog.showModal();
    dialog.querySelector('button').focus();
  }

  function setUpErrorBox() {
    const dialog = document.getElementById('error-box');
    dialog.querySelector('button').addEventListener('click', () => dialog.close());
    // Return closes it wherever the focus is in it; Escape closes any modal
    // dialog by itself.
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        dialog.close();
      }
    });
  }

  // The window in view, with the keyboard inside it.
  function bringToFront(id) {
    const win = element(id);
    win.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    if (!win.contains(document.activeElement)) focusFirst(id);
  }

  // The Copy of a button: the clipboard's API where the page may use it,
  // else the browser's own command on a text selected for it.
  function copyText(text) {
    const byCommand = () => {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('aria-hidden', 'true');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      const before = document.activeElement;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
      if (before && typeof before.focus === 'function') before.focus({ preventScroll: true });
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(byCommand);
    else byCommand();
  }

  // F1 in the program's first window, as the page's own "Lezione" does it.
  function help() {
    const id = elements.findIndex((el) => el && el.classList.contains('window'));
    if (id >= 0) Module._WebFormKey(id, formKeys.F1);
  }

  // The browser's language names the separator, as the user's regional
  // settings do on the desktop. A tag that is no language tag ("C", "POSIX",
  // "en_US.UTF-8", empty: what some browsers pass on from the system's
  // locale) or one the browser has no numbers for gives the full stop, the
  // desktop's default, never a refusal.
  function decimalSeparator() {
    const tag = navigator.language;
    let known = [];
    try {
      if (typeof tag === 'string' && tag !== '') known = Intl.NumberFormat.supportedLocalesOf([tag]);
    } catch {
      // not a language tag
    }
    if (known.length === 0) return '.';
    const parts = new Intl.NumberFormat(known).formatToParts(1.5);
    const decimal = parts.find((p) => p.type === 'decimal');
    // A separator of more than one character cannot be held: the full stop
    // stands in, as on the desktop.
    return decimal && decimal.value.length === 1 && decimal.value.charCodeAt(0) < 128 ? decimal.value : '.';
  }

  return {
    create, remove, setName, setBounds, naturalWidth, naturalHeight, setEnabled, setVisible, isVisible,
    setFont, setTextColor, setBackground, setText, getText, setAccessibleName, setNamingLabel, setDescription,
    keepInStep, listAdd, listClear, listSetItemHeight, paint,
    setTabChain, focusFirst, errorBox, setUpErrorBox, decimalSeparator, watch, picture, showCrosshair, announce,
    bringToFront, copyText, help, performed,
  };
})();
