// What a page hands to Web Audio, for the tests that play sound.

// Before the page's scripts: every AudioContext made, every buffer started
// (its channels as they were handed over), every connection to the
// loudspeakers, every stop.
export function watchWebAudio() {
  const seen = { contexts: 0, started: [], connected: 0, stopped: 0 };
  window.seenAudio = seen;
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...options) {
      super(...options);
      seen.contexts += 1;
    }
  };
  const { start, stop } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...options) {
    const buffer = this.buffer;
    seen.started.push({
      rate: buffer.sampleRate,
      channels: Array.from({ length: buffer.numberOfChannels }, (_, i) => Array.from(buffer.getChannelData(i))),
      at: performance.now(),
    });
    return start.apply(this, options);
  };
  AudioBufferSourceNode.prototype.stop = function (...options) {
    seen.stopped += 1;
    return stop.apply(this, options);
  };
  const { connect } = AudioNode.prototype;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) seen.connected += 1;
    return connect.call(this, target, ...rest);
  };
}
