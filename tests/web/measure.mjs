// Measures the game in headless Chromium as a phone on a 10 Mbit/s line with 40 ms of latency, from
// a fresh profile: the bytes and the time to the splash screen, and to the game's own first frame;
// the time from a tap to the frame that shows a new view for the taps of the first tutorial, and
// from the first touch to the music. Prints a Markdown table, beside the desktop's figures
// (desktop.py) when given them. The service worker is left out, since the line's emulation would
// not slow what it fetches.
// Usage: node tests/web/measure.mjs WEB_FOLDER REPLAY_TOOL [DESKTOP_JSON]
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {line, listen, middle, openPhone, serve, sleep, splashShown, watch} from "./browser.mjs";

const [folder, replayTool, desktopFile] = process.argv.slice(2).map((path) => resolve(path));
const desktop = desktopFile ? JSON.parse(readFileSync(desktopFile, "utf8")) : null;
const scratch = mkdtempSync(join(tmpdir(), "latchkey-measure-"));
// A player looks at each view for a while before the next tap.
const kLooking = 1500;
// The first tutorial's taps, from the main menu to its end, as a player does them.
const taps = JSON.parse(readFileSync(join(import.meta.dirname, "tutorial1.json"), "utf8"));


const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(folder);
const {browser, page} = await openPhone(join(scratch, "profile"));
try {
  await page.evaluateOnNewDocument(watch);
  await page.evaluateOnNewDocument(listen);
  // What the service worker fetches would pass neither the emulated line nor the count.
  await page.setBypassServiceWorker(true);
  const network = await page.createCDPSession();
  await network.send("Network.enable");
  await network.send("Network.emulateNetworkConditions", line);
  const finished = [];
  network.on("Network.loadingFinished", (event) => finished.push(event));
  const started = new Map();
  const music = new Set(); // its requests
  network.on("Network.requestWillBeSent", (event) => {
    started.set(event.requestId, event.timestamp);
    if (event.request.url.endsWith("/sndmusic.ogg")) music.add(event.requestId);
  });

  await page.goto(`http://localhost:${server.port}/`);
  const {time: splash, byPage} = await splashShown(page, 60000);
  await page.waitForFunction(() => window.draws.length > 0, {timeout: 60000});
  const firstFrame = await page.evaluate(() => window.draws[0]);
  // Network times are on a clock of their own; the page's navigation started at its origin.
  const origin = Math.min(...started.values());
  const bytes = finished
    .filter((event) => (event.timestamp - origin) * 1000 <= splash)
    .reduce((sum, event) => sum + event.encodedDataLength, 0);

  // The splash screen lasts 3 s; the player looks at the menu that follows, and taps.
  await sleep(3000 + kLooking);
  let steps = ["wait 3000"];
  const waits = [];
  let musicAfter;
  let firstTouch;
  for (const name of taps) {
    const state = JSON.parse(execFileSync(replayTool, {input: [...steps, "state"].join("\n") + "\n"}));
    const box = state.targets[name];
    if (!box) throw new Error(`measure: no target ${name}`);
    await page.evaluate(() => (window.draws = []));
    await page.touchscreen.tap(...middle(box));
    await page.waitForFunction(() => window.draws.some((time) => time > window.released),
      {timeout: 30000}).catch(() => {
      throw new Error(`measure: no frame after tap ${name}`);
    });
    waits.push(await page.evaluate(
      () => window.draws.find((time) => time > window.released) - window.released));
    // Browsers allow sound only from the first touch on.
    if (steps.length === 1) {
      await page.waitForFunction(() => window.loudness() > 0.001, {polling: 10, timeout: 10000})
        .catch(() => {
          throw new Error("measure: no music after the first touch");
        });
      firstTouch = await page.evaluate(() => window.released);
      musicAfter = await page.evaluate(() => performance.now() - window.released);
    }
    steps.push(`tap ${name}`);
    await sleep(kLooking);
  }
  const late = await page.evaluate(() => Module.latchkey.waitedFor);
  const waited = late.filter((file) => !file.startsWith("assets/sounds/"));
  // The music is wanted by the main menu, before the first touch lets the page sound at all.
  const unheard = late.filter((file) => file.startsWith("assets/sounds/") &&
    !file.endsWith("/sndmusic.ogg"));
  await page.evaluate(() => (window.draws = []));
  await sleep(5000);
  const idleFrames = await page.evaluate(() => window.draws.length);

  const ms = (value) => `${value.toFixed(0)} ms`;
  const row = (what, phone, onDesktop = "") => console.log(`| ${what} | ${phone} | ${onDesktop} |`);
  const desktopTaps = desktop?.taps ?? [];
  console.log(`| what, the phone on a 10 Mbit/s line with 40 ms latency | phone | desktop${
    desktop ? `, ${desktop.size.join(" x ")}` : ""} |`);
  console.log("|---|--:|--:|");
  row("Bytes to the splash screen, from a fresh profile", `${(bytes / 1e6).toFixed(2)} MB`);
  row(`Time to the splash screen painted, by the ${byPage ? "page" : "game"}`, ms(splash),
    desktop ? `${ms(desktop.launch * 1000)}, median of ${desktop.launches}` : "");
  row("Time to the game's own first frame", ms(firstFrame));
  row(`Tap to frame, median of the ${waits.length} taps of tutorial 1`, ms(median(waits)),
    desktopTaps.length ? ms(median(desktopTaps) * 1000) : "");
  row("The same, slowest", ms(Math.max(...waits)),
    desktopTaps.length ? ms(Math.max(...desktopTaps) * 1000) : "");
  row("Pictures that a frame waited for, after the splash", waited.length);
  row("Effects played before they had come, and so left out", unheard.length);
  const musicCame = finished.find((event) => music.has(event.requestId));
  const musicHere = musicCame ? (musicCame.timestamp - origin) * 1000 : Infinity;
  row("The music here, against the first touch (before it, if negative)", ms(musicHere - firstTouch));
  row("From the first touch to the music heard", ms(musicAfter));
  row("Frames drawn in 5 idle seconds", idleFrames);
  console.error(late.join("\n"));
} finally {
  await browser.close();
  server.kill();
  rmSync(scratch, {recursive: true, force: true});
}
