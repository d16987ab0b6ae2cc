// The service worker of one build of the site (written as sw.js by web/WriteServiceWorker.cmake):
// it keeps every file of the build in one cache named by the hash of those files, so the game
// plays with no network, and a new build replaces the old one whole, never file by file.
'use strict';

const CACHE = 'ludo-@LUDO_BUILD_HASH@';
const FILES = [@LUDO_BUILD_FILES@];

// The whole build, fetched past the browser's HTTP cache; one file that cannot be had fails
// the install, and the build that was there plays on.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

// Every other build's cache goes once this one is complete and takes over.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('ludo-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A file of the build comes from the cache, whatever the address's options (index.html?seed=7);
// the folder's address is its index.html. Anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let file = url.pathname.slice(scope.pathname.length);
  if (file === '' || file.endsWith('/')) file += 'index.html';
  if (!FILES.includes(file)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(new URL(file, scope).href))
    .then((kept) => kept || fetch(request)));
});
