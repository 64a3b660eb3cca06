// The page's half of the browser host (src/platform/web/web_host.cpp). The game reads its files
// where the desktop keeps them; this writes each there once it has been fetched. Before the game
// starts it fetches only what the splash screen needs; the rooms' layouts and the fonts come while
// the game starts, and pictures when the game first wants them and, ahead of need, those that it says the
// next taps may show.

Module.latchkey = (() => {
  const kAtOnce = 6;
  const kDataFolder = "/libsdl";
  // A path in the list of files, as the game names it in its folder.
  const place = (file) =>
    file.startsWith("fonts/") ? "/usr/share/fonts/truetype/" + file.slice(6) : "/" + file;

  const state = new Map(); // file -> "coming", "here" or "failed"
  const wanted = []; // pictures on show
  const wantedSounds = [];
  // What the main menu, which follows the splash screen, plays comes first of what is ahead, since
  // it is wanted without a tap and heard from the first touch; then the first of the pictures that
  // one tap can reach; then the rest of the sounds (scripts/web orders them). A sound that is
  // played before it has come comes next of all: after the pictures near at hand, since no frame
  // waits for it.
  const kNear = 16;
  let near = [];
  let ahead = [];
  let soundList = [];
  let menuSoundList = [];
  let later = []; // what the start reads after the splash screen
  let menu = [];
  let askedAhead = null; // the list that the game last sent
  let sounds = []; // those sent for, after the first frame
  let menuSounds = [];
  let fetching = 0;
  let drawn = false; // the first frame
  const waitedFor = new Set(); // files that the game wanted after the first frame, not yet here
  let storageReported = false;

  // The pictures that the page shows until the game's first frame (index.html); the game reads
  // them from the browser's cache, as the page has just fetched them.
  const shownByPage = new Set([...document.querySelectorAll("[data-box]")].map((picture) =>
    picture.getAttribute("src")));

  // Fetches a file, and writes it into the file system once that is ready.
  const fetchFile = (file) => {
    state.set(file, "coming");
    ++fetching;
    return fetch(file, shownByPage.has(file) ? {cache: "force-cache"} : {})
      .then((response) => {
        if (!response.ok) throw new Error(response.status);
        return response.arrayBuffer();
      })
      .then((bytes) => fileSystem.then(() => {
        const path = place(file);
        FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        FS.writeFile(path, new Uint8Array(bytes));
        state.set(file, "here");
      }))
      // The game reads a file that did not come, and tells of it as on the desktop.
      .catch(() => state.set(file, "failed"))
      .finally(() => {
        --fetching;
        next();
      });
  };

  const next = () => {
    const rest = sounds.filter((sound) => !state.has(sound));
    for (const queue of [wanted, menuSounds, near, wantedSounds, rest, ahead]) {
      while (fetching < kAtOnce && queue.length) {
        const file = queue.shift();
        if (!state.has(file)) fetchFile(file);
      }
    }
  };

  // The browser fetches the icon for its tab and for the home screen as soon as it is named. The
  // first frame needs it less, so it is named only once that frame has been drawn.
  const linkIcons = () => {
    const link = (rel, href) =>
      document.head.append(Object.assign(document.createElement("link"), {rel: rel, href: href}));
    link("manifest", "manifest.webmanifest");
    link("icon", "assets/shell/icon.png");
  };

  const reportStorage = (problem) => {
    if (storageReported) return;
    storageReported = true;
    console.error("latchkey: the progress cannot be kept in this browser: " + problem);
  };

  // The first files come while the game itself does, and the game starts once they are here.
  let fileSystemReady;
  const fileSystem = new Promise((resolve) => (fileSystemReady = resolve));
  const firstFiles = fetch("files.json")
    .then((response) => response.json())
    .then((list) => {
      soundList = list.sounds.map((sound) => "assets/" + sound);
      menuSoundList = list.menuSounds.map((sound) => "assets/" + sound);
      later = list.later;
      menu = list.menu;
      return Promise.all(list.first.map(fetchFile));
    })
    .catch((error) => console.error("latchkey: files.json: " + error));

  // The browser's storage is opened while the game itself comes. The files can be written only
  // once the game has come.
  Module.preInit = (Module.preInit || []).concat(() => IDBFS.getDB(kDataFolder, () => {}));
  Module.preRun = (Module.preRun || []).concat(() => {
    addRunDependency("latchkey-files");
    FS.mkdir(kDataFolder);
    const folderRead = new Promise((resolve) => {
      try {
        FS.mount(IDBFS, {}, kDataFolder);
        FS.syncfs(true, (error) => {
          if (error) reportStorage(error.message || error);
          resolve();
        });
      } catch (error) {
        reportStorage(error.message || error);
        resolve();
      }
    });
    fileSystemReady();
    Promise.all([folderRead, firstFiles]).then(() => removeRunDependency("latchkey-files"));
    // The line is free for what the start reads after the splash screen.
    for (const file of later) {
      if (!state.has(file)) fetchFile(file);
    }
  });

  return {
    // 0 while the file is coming, 1 once it is here, 2 if it failed to come.
    want(file) {
      const now = state.get(file);
      if (now === "here") return 1;
      if (now === "failed") return 2;
      // The start waits for the rooms' layouts and the fonts while the splash screen is shown; no
      // frame does.
      if (drawn && file.startsWith("assets/") && !file.endsWith(".json")) waitedFor.add(file);
      if (!now) {
        (file.startsWith("assets/sounds/") ? wantedSounds : wanted).push(file);
        next();
      }
      return 0;
    },
    // The pictures that a frame after the first had to wait for, and the sounds wanted before they
    // had come.
    get waitedFor() {
      return [...waitedFor];
    },
    ahead(text) {
      if (text === askedAhead) return;
      askedAhead = text;
      const paths = text.split("\n");
      if (!drawn) {
        linkIcons();
        menuSounds = menuSoundList;
        // The game's first frame, the same splash screen, is drawn in this animation frame.
        requestAnimationFrame(() => document.getElementById("splash").remove());
      }
      drawn = true;
      sounds = soundList;
      ahead = [...menu.splice(0), ...paths.filter((path) => path).map((path) => "assets/" + path)]
        .filter((file) => !state.has(file));
      near = ahead.splice(0, kNear);
      next();
    },
    // The files that have come, for the service worker to keep.
    fetched() {
      return [...state].filter(([, now]) => now === "here").map(([file]) => file);
    },
    // A write reaches the browser's storage whole in one transaction, or not at all.
    keepDataFolder() {
      FS.syncfs(false, (error) => {
        if (error) reportStorage(error.message || error);
      });
    },
  };
})();

// SDL's sound asks for this, which later emscriptens have: a browser starts sound only once the
// player has touched, clicked or typed.
// eslint-disable-next-line no-unused-vars
var autoResumeAudioContext = (context) => {
  const kinds = ["touchend", "mousedown", "keydown"];
  const resume = () => {
    if (context.state !== "suspended") {
      for (const kind of kinds) document.removeEventListener(kind, resume, true);
      return;
    }
    context.resume();
  };
  for (const kind of kinds) document.addEventListener(kind, resume, true);
};

// SDL's sound calls the mixer through this, which this emscripten leaves out.
// eslint-disable-next-line no-unused-vars
var dynCall = (signature, pointer, args) => getWasmTableEntry(pointer)(...args);
