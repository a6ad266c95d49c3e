// SPDX-License-Identifier: MIT
// The player's own photo (picswapPage.photo): a photo chosen or dropped onto the page, decoded by
// the browser and converted by the game's converter into the next puzzle's picture, and the button
// that brings the shipped picture back.
'use strict';

(function () {
  const { DATA_DIR, SHIPPED_DIR, storage } = window.picswapPage;
  const { notice, squarePixels, photoInput, photoButton, shippedPicture } =
    window.picswapPage.elements;
  // Larger photos are refused before decoding: their pixels alone would take hundreds of MB.
  const MAX_PHOTO_PIXELS = 40e6;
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

  async function photoPixels(file) {
    const bitmap = await createImageBitmap(file);
    try {
      if (bitmap.width * bitmap.height > MAX_PHOTO_PIXELS) return null;
      const scratch = document.createElement('canvas');
      scratch.width = bitmap.width;
      scratch.height = bitmap.height;
      const context = scratch.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    } finally {
      bitmap.close();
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
  async function usePhoto(file) {
    notice.textContent = 'Reading the photo...';
    let image;
    try {
      image = await photoPixels(file);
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
    if (e.dataTransfer.files.length > 0) usePhoto(e.dataTransfer.files[0]);
  });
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
