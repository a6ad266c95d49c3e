// SPDX-License-Identifier: MIT
// picswap's service worker: keeps the whole site in one cache, so that the page loads and plays
// with no network once it has been opened, and installs as an app. The build writes the site's
// version (a digest of its files) and its file list in here, so a new version of the site makes
// a byte-different worker: the browser installs it on the next visit, it fetches the new files,
// takes over, and drops the old cache.
'use strict';

const VERSION = '@PICSWAP_SITE_VERSION@';
const FILES = [@PICSWAP_SITE_FILES@];
const PREFIX = 'picswap-site-';
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
  // 'no-cache' asks the server again for every file, so no stale copy from the browser's HTTP
  // cache goes into a new version; an unchanged file costs one revalidation.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Every page of the site is the one page: its query (a pinned clock, a shared board) is read by the
// page itself, so a navigation is answered with the cached page whatever its query.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const cached = request.mode === 'navigate'
    ? caches.match('./', { cacheName: CACHE })
    : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(cached.then((response) => response || fetch(request)));
});
