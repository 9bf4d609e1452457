// Keeps every file of the game on the device, so it starts and plays with no
// network. scripts/web.sh fills in the build's files and the hash of their
// contents, which names the cache: a new build is a new worker, which fetches
// its files while the old one goes on serving, and takes over at the next
// launch (the browser's own rule), never in the middle of a game. The very
// first worker takes over at once (its page waits for it).
'use strict';
var CACHE = 'beepbeep-@HASH@';
var FILES = @FILES@;

self.addEventListener('install', function (event) {
  // The first worker takes over at once: its page waits for it to load the game.
  if (!self.registration.active) self.skipWaiting();
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(FILES.map(function (file) {
      return fetch(new Request(file, { cache: 'no-cache' })).then(function (response) {
        if (!response.ok) throw new Error(file + ': ' + response.status);
        return cache.put(file, response);
      });
    }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('beepbeep-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // A file under any address query (?autoplay...) is the file; the folder is its page.
    var folder = /\/$/.test(new URL(request.url).pathname);
    return cache.match(folder ? 'index.html' : request, { ignoreSearch: true }).then(function (response) {
      return response || fetch(request);
    });
  }));
});
