// Keeps every file of the game that the page has fetched, so that it plays again offline.
// scripts/web names the cache after the build, so that a new build replaces the old files.
const kCache = "latchkey-@BUILD@";
const kPage = ["./", "index.html", "latchkey.js", "latchkey.wasm", "files.json",
               "manifest.webmanifest"];

// The first visit fetches all it needs before the worker has taken over; the page then hands it
// the list, and the worker fetches them again from the browser's cache.
self.addEventListener("install", () => self.skipWaiting());

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
                    .then((names) => Promise.all(
                            names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
                    .then(() => self.clients.claim()));
});

self.addEventListener("message", (event) => {
  const files = [...kPage, ...(event.data.keep || [])];
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(files.map(async (file) => {
    if (!(await cache.match(file))) await cache.add(file);
  }))).catch(() => {}));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(kCache).then(async (cache) => {
    const kept = await cache.match(event.request, {ignoreSearch: true});
    if (kept) return kept;
    const response = await fetch(event.request);
    if (response.ok) await cache.put(event.request, response.clone());
    return response;
  }));
});
