// The page's own tools beside the window: "Copia link" puts on the
// clipboard a link that replays the session (session-record.js), "Salva
// immagine" saves the plot's pixels, exactly, as a PNG file, "Lezione" opens
// the lesson's window as F1 does.
'use strict';

(() => {
  // Chromium's limit of an address; others' are lower still.
  const LongestLink = 2 * 1024 * 1024;

  function link() {
    const base = window.location.href.split('#')[0];
    return `${base}${LinkRunner.Prefix}${encodeURIComponent(SessionRecord.script())}`;
  }

  async function copyLink() {
    const address = link();
    if (address.length > LongestLink) {
      PageStatus.say(`Il link sarebbe di ${address.length} caratteri: i browser non aprono indirizzi di più di 2 MB.`);
      return;
    }
    try {
      await navigator.clipboard.writeText(address);
      PageStatus.say('Link copiato negli appunti.');
    } catch {
      // No clipboard for the page (an old browser, or none allowed): the
      // link to copy by hand.
      window.prompt('Copia questo link:', address);
      PageStatus.say('Link pronto da copiare.');
    }
  }

  function savePicture() {
    const shown = document.querySelector('.window .paintbox');
    const picture = shown && Controls.picture(shown);
    if (!picture) return;
    // One pixel for each of the plot's, whatever the screen's pixel ratio.
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    canvas.getContext('2d').putImageData(picture, 0, 0);
    canvas.toBlob((png) => {
      if (!png) {
        PageStatus.say("L'immagine non si può salvare in questo browser.");
        return;
      }
      const address = URL.createObjectURL(png);
      const save = document.createElement('a');
      save.href = address;
      save.download = 'interpolazione.png';
      document.body.append(save);
      save.click();
      save.remove();
      setTimeout(() => URL.revokeObjectURL(address), 10000);
      PageStatus.say('Immagine salvata: interpolazione.png.');
    }, 'image/png');
  }

  document.getElementById('copy-link').addEventListener('click', copyLink);
  document.getElementById('save-picture').addEventListener('click', savePicture);
  // A browser may keep F1 for itself: the lesson opens from here too.
  document.getElementById('open-lesson').addEventListener('click', () => Controls.help());
})();
