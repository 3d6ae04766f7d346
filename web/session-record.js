// The session as a script of the replay tool's language, for "Copia link":
// what was done on the window since the page opened, or since the last
// "Cancella". Fields are written into a script only when they matter, just
// before a click (a release reads no field); after a "Cancella" the script
// starts again with what a fresh window needs to be in the same state: the
// zoom and colour the window keeps, its mode and its fields' texts.
'use strict';

const SessionRecord = (() => {
  // The window's names (window/Unit1.form).
  const Fields = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6'];
  const Clear = 'Button3', Draw = 'Button1', Mode = 'Button4';
  const Zoom = 'Edit3', Colour = ['Edit4', 'Edit5', 'Edit6'];

  let lines = [];
  let known = {};          // each field's text as the script leaves it
  let fresh = null;        // a fresh window's settings and texts

  const field = (name) => document.getElementById(name);
  const setting = (which) => Module._WebPlotSetting(which);
  const settings = () => ({ zoom: setting(0), colour: [setting(1), setting(2), setting(3)], preset: setting(4) });
  const texts = () => Object.fromEntries(Fields.map((name) => [name, field(name).value]));

  // The window as it starts, before any script or user.
  function start() {
    fresh = { ...settings(), texts: texts() };
    known = { ...fresh.texts };
  }

  // The typed fields that differ from what the script has set.
  function typed() {
    for (const name of Fields) {
      const el = field(name);
      if (el.disabled || el.value === known[name]) continue;
      lines.push(`set ${name} ${el.value}`);
      known[name] = el.value;
    }
  }

  function set(name, text) {
    if (known[name] === text) return;
    lines.push(`set ${name} ${text}`);
    known[name] = text;
  }

  // After a "Cancella": a fresh window brought to this one's state.
  function restart() {
    lines = [];
    known = { ...fresh.texts };
    const now = settings(), shown = texts();
    const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
    if (now.zoom !== fresh.zoom || !same(now.colour, fresh.colour)) {
      // "Disegna" keeps the zoom and the colour it is given, "Cancella"
      // wipes what it drew.
      set(Zoom, String(now.zoom));
      Colour.forEach((name, i) => set(name, String(now.colour[i])));
      lines.push(`click ${Draw}`, `click ${Clear}`);
    }
    if (now.preset !== fresh.preset) lines.push(`click ${Mode}`);
    for (const name of Fields) if (!field(name).disabled) set(name, shown[name]);
    for (const name of Fields) known[name] = shown[name];
  }

  // Only what is done to the main window is in the replay tool's language:
  // the lesson's own buttons are not; what they do to the main window (its
  // nodes: "Cancella" and releases on the plot) comes as such.
  const onMainWindow = (element) => field(Fields[0]).closest('.window').contains(element);

  Controls.watch({
    before(action) {
      if (!fresh || !onMainWindow(action.element)) return;
      if (action.kind === 'click') {
        typed();
        lines.push(`click ${action.element.id}`);
      } else {
        lines.push(`release ${action.x} ${action.y}`);
      }
    },
    after(action) {
      if (!fresh) return;
      if (action.kind === 'click' && action.element.id === Clear && onMainWindow(action.element)) restart();
      // The program writes fields too (the counters): not typed.
      for (const name of Fields) known[name] = field(name).value;
    },
  });

  // A link's script has run, up to its line `last`: kept as it is, in one
  // piece (a long one is not split line by line in one task).
  function ran(script, last) {
    known = texts();
    if (last <= 0) return;
    let end = -1;
    for (let n = 0; n < last; ++n) {
      end = script.indexOf('\n', end + 1);
      if (end === -1) break;
    }
    lines.push(end === -1 ? script : script.slice(0, end));
  }

  function script() {
    typed();
    return lines.map((line) => `${line}\n`).join('');
  }

  return { start, ran, script };
})();
