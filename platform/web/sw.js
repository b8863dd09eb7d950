// Keeps the game's files for play without a network. Each build is a version of its own: a new one caches its
// files as it installs and drops the older copies once it takes over. The save lives in the browser's IndexedDB,
// which this never touches.
'use strict';
const VERSION = '@QEL_WEB_VERSION@';
const CACHE = 'qel-' + VERSION;
const FILES = [@QEL_WEB_FILES@];

self.addEventListener('install', event => {
  // Revalidated, so a copy in the HTTP cache from an older build is never taken for this one.
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(FILES.map(f => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('qel-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache (the page's query is its command line, not another file); anything else,
// or a file the cache lacks, from the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(request, { ignoreSearch: true }))
    .then(hit => hit || fetch(request)));
});
