// SPDX-License-Identifier: MIT
// The page's sound (picswapPage.audio): a Web Audio context started at the player's first gesture,
// as browsers demand, the game's tones scheduled on it, and the context suspended when quiet.
'use strict';

(function () {
  // How far ahead of the audio clock a run of tones is placed: the game learns that a tone has
  // started at its next poll, which a long step (loading a picture) can hold back.
  const AUDIO_LEAD_S = 0.1;
  // A running audio context costs the page CPU even in silence: it is suspended a second after the
  // last sound and resumed for the next.
  const AUDIO_IDLE_MS = 1000;

  let audio = null;
  let audioOffset = null;  // seconds added to a sample's time to place it on the audio clock
  let pendingTail = null;  // the fade-out after the last tone, until the next tone follows it
  let scheduledEnd = 0;  // when on the audio clock the last sound scheduled ends
  let suspendTimer = null;

  function suspendWhenQuiet() {
    clearTimeout(suspendTimer);
    const quietInMs = Math.max(0, (scheduledEnd - audio.currentTime) * 1000) + AUDIO_IDLE_MS;
    suspendTimer = setTimeout(() => {
      if (audio.currentTime >= scheduledEnd) {
        audio.suspend();
      } else {
        suspendWhenQuiet();
      }
    }, quietInMs);
  }

  // Called in every gesture's handler; only the first one starts the context.
  function start() {
    if (!audio) {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      audio = new AudioContextClass();
      // Started within the gesture, which lets the page resume it later without one.
      audio.resume();
      suspendWhenQuiet();
    }
  }

  // Whether every sound scheduled so far has ended.
  function quiet() {
    return !audio || audio.currentTime >= scheduledEnd;
  }

  function sampleRate() {
    return audio ? audio.sampleRate : 0;
  }

  function playSamples(startSample, samples, tail) {
    if (!audio) return;
    if (audio.state === 'suspended') audio.resume();
    const rate = audio.sampleRate;
    if (!tail && pendingTail && pendingTail.startSample === startSample) {
      pendingTail.source.stop();  // the tone goes on: no fade-out between
    }
    let when = startSample / rate + audioOffset;
    if (audioOffset === null || when < audio.currentTime) {
      audioOffset = audio.currentTime + AUDIO_LEAD_S - startSample / rate;
      when = startSample / rate + audioOffset;
    }
    const buffer = audio.createBuffer(1, samples.length, rate);
    buffer.copyToChannel(samples, 0);
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start(when);
    scheduledEnd = Math.max(scheduledEnd, when + samples.length / rate);
    suspendWhenQuiet();
    if (tail) pendingTail = { startSample, source };
  }

  window.picswapPage.audio = { start, quiet, sampleRate, playSamples };
}());
