// The service worker: keeps the whole game (files.json lists it) in one cache named after the site's version,
// so the game starts and plays with no network. A new version fills its own cache before it takes over, then
// drops the old one; the saved game lives in IndexedDB, which no cache change touches.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'eightrooms-' + VERSION;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const files = await (await fetch('files.json', {cache: 'no-store'})).json();
    const cache = await caches.open(CACHE);
    // Checked with the server: a file from an older version must not slip into this one's cache (an
    // unchanged file is not sent again).
    await cache.addAll(files.map(f => new Request(f, {cache: 'no-cache'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('eightrooms-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The game's own files from the cache; anything else (the bug report's post) goes to the network as it is.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const url = new URL(request.url);
    const hit = await cache.match(url.pathname.endsWith('/') ? './' : request, {ignoreSearch: true});
    return hit || fetch(request);
  })());
});
