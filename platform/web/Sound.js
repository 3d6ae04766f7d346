// The sound output's side in the page (SoundOutput.cpp): Web Audio. One
// AudioContext, made on the first Play (which a key or a click starts:
// browsers let a context sound only from a user's gesture), plays one buffer
// at a time through an AudioBufferSourceNode. Its end is told to the program
// (WebSoundEnded) with the number Play was given, unless it was stopped or
// replaced first.
mergeInto(LibraryManager.library, {
  $PageSound: { context: null, source: null },

  SoundPlay__deps: ['$PageSound'],
  SoundPlay: function (samples, frames, rate, token) {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    if (!PageSound.context) {
      try {
        PageSound.context = new Context();
      } catch (e) {
        return 0;
      }
    }
    const context = PageSound.context;
    if (context.state === 'suspended') context.resume().catch(() => {});
    // A buffer of no frames is refused: one frame of silence stands for it.
    const buffer = context.createBuffer(2, Math.max(frames, 1), rate);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    const pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + 2 * frames);
    for (let i = 0; i < frames; ++i) {
      left[i] = pcm[2 * i] / 32768;
      right[i] = pcm[2 * i + 1] / 32768;
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = () => {
      if (PageSound.source !== source) return;
      PageSound.source = null;
      Module._WebSoundEnded(token);
    };
    PageSound.source = source;
    source.start();
    return 1;
  },

  SoundStop__deps: ['$PageSound'],
  SoundStop: function () {
    const source = PageSound.source;
    PageSound.source = null;
    if (source) {
      source.onended = null;
      source.stop();
    }
  },
});
