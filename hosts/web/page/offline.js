// SPDX-License-Identifier: MIT
// Offline play: once the page has loaded, its service worker keeps the site so that the next visit
// plays with no network. Browsers allow a worker only in a secure context (https, or this machine);
// served plainly over a network the page simply plays online.
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext) {
  // After the load, so that fetching the site for the cache never slows the first frame.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn(`picswap: offline play is not available: ${error.message}`);
    });
  });
}
