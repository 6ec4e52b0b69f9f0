// The page's service worker: keeps every file of one build in a cache of its own, named by the
// hash of all their contents, so that the game starts with no network; a new build is a new
// worker (this file changes with any file), which fetches the files whose hash changed, then
// takes over and drops the old cache. The build fills in the two lists below.
'use strict';
const FILES = /*FILES*/{};     // file name -> hash of its content
const VERSION = /*VERSION*/''; // hash of them all
const CACHE = 'strandix-' + VERSION;
const scope = new URL('./', self.location).href;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // A file whose hash an older cache already holds is copied from it, not fetched again.
    const old = (await caches.keys()).filter((k) => k.startsWith('strandix-') && k !== CACHE);
    for (const [name, hash] of Object.entries(FILES)) {
      let response = null;
      for (const key of old) {
        const kept = await (await caches.open(key)).match(scope + name);
        if (kept && kept.headers.get('x-strandix-hash') === hash) { response = kept; break; }
      }
      if (!response) {
        const fetched = await fetch(scope + name + '?v=' + hash, { cache: 'no-cache' });
        if (!fetched.ok) throw new Error(name + ': HTTP ' + fetched.status);
        const headers = new Headers(fetched.headers);
        headers.set('x-strandix-hash', hash);
        headers.delete('content-encoding');  // the body below is the decoded one
        headers.delete('content-length');
        response = new Response(await fetched.blob(), { status: 200, headers });
      }
      await cache.put(scope + name, response);
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('strandix-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  let name = url.href.startsWith(scope) ? url.pathname.slice(new URL(scope).pathname.length) : null;
  if (name === '') name = 'index.html';
  if (name === null || !(name in FILES)) return;  // not the page's own: the network as usual
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(scope + name);
    return kept || fetch(request);
  })());
});
