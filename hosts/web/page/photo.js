// SPDX-License-Identifier: MIT
// The player's own photo (picswapPage.photo): a photo chosen or dropped onto the page, decoded by
// the browser and converted by the game's converter into the next puzzle's picture, and the button
// that brings the shipped picture back. A dropped file the browser cannot read as a picture is
// offered as a score file.
'use strict';

(function () {
  const { DATA_DIR, SHIPPED_DIR, storage, scores } = window.picswapPage;
  const { notice, squarePixels, photoInput, photoButton, shippedPicture } =
    window.picswapPage.elements;
  // The converter averages the photo down to the board's 280 x 161 pixels: a million pixels of the
  // photo still give it four a side to average for each, so the page decodes no more than that
  // where the decoder can scale as it decodes (JPEG), and scales down to it what it must decode
  // whole. That keeps the page's memory for any photo under about 100 MB, and the game's own.
  const DECODED_PIXELS = 1e6;
  // A photo the decoder cannot scale is decoded whole first: larger ones are refused unread.
  const MAX_WHOLE_PIXELS = 16e6;
  const PUZZLE_FILES = ['RIREZ.grh', 'RIREZ.pal'];

  // Whether the puzzle picture in the data directory is the player's own.
  function photoInUse() {
    const FS = Module.FS;
    const stored = FS.readFile(DATA_DIR + '/RIREZ.grh');
    const shipped = FS.readFile(SHIPPED_DIR + '/RIREZ.grh');
    return stored.length !== shipped.length || stored.some((byte, i) => byte !== shipped[i]);
  }
  // Offers the shipped picture back while the player's own photo is the puzzle's.
  function showShippedChoice() {
    shippedPicture.hidden = !photoInUse();
  }

  // The photo's size as it is shown (turned as its camera says), from its header: the browser
  // decodes an image's pixels only when it is drawn.
  async function photoSize(file) {
    const url = URL.createObjectURL(file);
    try {
      const image = new Image();
      await new Promise((resolve, reject) => {
        image.onload = resolve;
        image.onerror = () => reject(new Error('not a picture'));
        image.src = url;
      });
      return { width: image.naturalWidth, height: image.naturalHeight };
    } finally {
      URL.revokeObjectURL(url);
    }
  }
  // The photo decoded at about target's size where the decoder can scale (a JPEG's), else whole
  // and scaled after; null when it is too large to decode whole.
  async function decodeFor(file, size, target) {
    if (window.ImageDecoder && file.type === 'image/jpeg') {
      const decoder = new ImageDecoder({ data: file.stream(), type: file.type,
                                         desiredWidth: target.width, desiredHeight: target.height });
      try {
        return (await decoder.decode()).image;
      } finally {
        decoder.close();
      }
    }
    if (size.width * size.height > MAX_WHOLE_PIXELS) return null;
    return createImageBitmap(file, { resizeWidth: target.width, resizeHeight: target.height,
                                     resizeQuality: 'high' });
  }
  // The photo of this size as RGBA pixels at no more than DECODED_PIXELS, or null when it is too
  // large.
  async function photoPixels(file, size) {
    const scale = Math.min(1, Math.sqrt(DECODED_PIXELS / (size.width * size.height)));
    const target = { width: Math.max(1, Math.round(size.width * scale)),
                     height: Math.max(1, Math.round(size.height * scale)) };
    const decoded = await decodeFor(file, size, target);
    if (!decoded) return null;
    try {
      const scratch = document.createElement('canvas');
      scratch.width = target.width;
      scratch.height = target.height;
      const context = scratch.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.drawImage(decoded, 0, 0, target.width, target.height);
      return context.getImageData(0, 0, target.width, target.height);
    } finally {
      decoded.close();
    }
  }
  function convert(image) {
    const pointer = Module._malloc(image.data.length);
    if (!pointer) return { result: 1, message: 'The photo is too large for this device.' };
    try {
      Module.HEAPU8.set(image.data, pointer);
      // Called directly: ccall would take the game's pending sleep for this call's own.
      const result = Module._picswap_web_convert(image.width, image.height, pointer,
                                                 squarePixels.checked ? 1 : 0);
      return { result, message: Module.UTF8ToString(Module._picswap_web_convert_message()) };
    } finally {
      Module._free(pointer);
    }
  }
  // Uses the file as the next puzzle's photo; size is its size where it is known already.
  async function usePhoto(file, size = null) {
    notice.textContent = 'Reading the photo...';
    let image;
    try {
      image = await photoPixels(file, size || await photoSize(file));
    } catch (error) {
      notice.textContent = 'This file is not a picture this browser can read; the puzzle keeps ' +
                           'its picture.';
      return;
    }
    if (!image) {
      notice.textContent = 'This photo is too large for this device; the puzzle keeps its picture.';
      return;
    }
    const { result, message } = convert(image);
    if (result !== 0) {
      notice.textContent = `${message} The puzzle keeps its picture.`;
      return;
    }
    notice.textContent = `Your photo is the next puzzle.${message ? ' ' + message : ''}`;
    shippedPicture.hidden = false;
    await storage.storeFiles(PUZZLE_FILES);
  }

  photoButton.addEventListener('click', () => photoInput.click());
  photoInput.addEventListener('change', () => {
    if (photoInput.files.length > 0) usePhoto(photoInput.files[0]);
    photoInput.value = '';
  });
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    if (e.dataTransfer.files.length > 0) useDropped(e.dataTransfer.files[0]);
  });
  // What the browser reads as a picture is a photo; anything else may be a score file.
  async function useDropped(file) {
    let size;
    try {
      size = await photoSize(file);
    } catch (error) {
      scores.importScores(file, 'This file is neither a picture nor a score file; the puzzle ' +
                                'keeps its picture and the page its scores.');
      return;
    }
    usePhoto(file, size);
  }
  shippedPicture.addEventListener('click', async () => {
    for (const name of PUZZLE_FILES) {
      Module.FS.writeFile(DATA_DIR + '/' + name, Module.FS.readFile(SHIPPED_DIR + '/' + name));
    }
    notice.textContent = 'The next puzzle uses the shipped picture.';
    // The button goes; the focus, when it had it, goes to its neighbour.
    if (document.activeElement === shippedPicture) photoButton.focus();
    shippedPicture.hidden = true;
    await storage.storeFiles(PUZZLE_FILES);
  });

  window.picswapPage.photo = { showShippedChoice };
}());
