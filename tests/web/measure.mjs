// Measures the game in headless Chromium as a phone on a 10 Mbit/s line with 40 ms of latency, from
// a fresh profile: the bytes and the time to the splash frame, and the time from a tap to the frame
// that shows a new view, for the taps of the first tutorial. Prints a Markdown table. The service
// worker is left out, since the line's emulation would not slow what it fetches.
// Usage: node tests/web/measure.mjs WEB_FOLDER REPLAY_TOOL
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {middle, openPhone, serve, sleep} from "./browser.mjs";

const [folder, replayTool] = process.argv.slice(2).map((path) => resolve(path));
const scratch = mkdtempSync(join(tmpdir(), "latchkey-measure-"));
const line = {offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
// A player looks at each view for a while before the next tap.
const kLooking = 1500;
const taps = ["play_btn", "selectlvl_btn1", "bt1_det1", "t1_btn1", "t1_btn2", "t1_btn3", "t1_btn4",
  "t1_btn5", "t1_btn6", "t1_btn7", "t1_btn8", "t1_btn9", "t1_btn10", "t1_btn11", "t1_btn11b",
  "t1_btn12", "t1_btn13", "t1_btn14", "t1_btn15", "t1_btn16", "bt1_btn17"];


// Notes when the game draws, and when the player lets go of the screen.
const watch = () => {
  window.draws = [];
  for (const gl of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const call of ["drawArrays", "drawElements"]) {
      const original = gl.prototype[call];
      gl.prototype[call] = function (...args) {
        const now = performance.now();
        if (window.draws.at(-1) !== now) window.draws.push(now);
        return original.apply(this, args);
      };
    }
  }
  window.addEventListener("touchend", () => (window.released = performance.now()), true);
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(folder);
const {browser, page} = await openPhone(join(scratch, "profile"));
try {
  await page.evaluateOnNewDocument(watch);
  // What the service worker fetches would pass neither the emulated line nor the count.
  await page.setBypassServiceWorker(true);
  const network = await page.createCDPSession();
  await network.send("Network.enable");
  await network.send("Network.emulateNetworkConditions", line);
  const finished = [];
  network.on("Network.loadingFinished", (event) => finished.push(event));
  const started = new Map();
  network.on("Network.requestWillBeSent", (event) => started.set(event.requestId, event.timestamp));

  await page.goto(`http://localhost:${server.port}/`);
  await page.waitForFunction(() => window.draws.length > 0, {timeout: 60000});
  const splash = await page.evaluate(() => window.draws[0]);
  // Network times are on a clock of their own; the page's navigation started at its origin.
  const origin = Math.min(...started.values());
  const bytes = finished
    .filter((event) => (event.timestamp - origin) * 1000 <= splash)
    .reduce((sum, event) => sum + event.encodedDataLength, 0);

  // The splash screen lasts 3 s; the player looks at the menu that follows, and taps.
  await sleep(3000 + kLooking);
  let steps = ["wait 3000"];
  const waits = [];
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
    steps.push(`tap ${name}`);
    await sleep(kLooking);
  }
  const late = await page.evaluate(() => Module.latchkey.waitedFor);
  const waited = late.filter((file) => !file.startsWith("assets/sounds/"));
  const unheard = late.filter((file) => file.startsWith("assets/sounds/"));
  await page.evaluate(() => (window.draws = []));
  await sleep(5000);
  const idleFrames = await page.evaluate(() => window.draws.length);

  const ms = (value) => `${value.toFixed(0)} ms`;
  console.log("| what, on a phone's 10 Mbit/s line with 40 ms latency | measured |");
  console.log("|---|--:|");
  console.log(`| Bytes to the splash frame, from a fresh profile | ${(bytes / 1e6).toFixed(2)} MB |`);
  console.log(`| Time to the splash frame | ${ms(splash)} |`);
  console.log(`| Tap to frame, median of the ${waits.length} taps of tutorial 1 | ${ms(median(waits))} |`);
  console.log(`| The same, slowest | ${ms(Math.max(...waits))} |`);
  console.log(`| Pictures that a frame waited for, after the splash | ${waited.length} |`);
  console.log(`| Sounds wanted before they had come (an effect left out, music begun late) | ${unheard.length} |`);
  console.log(`| Frames drawn in 5 idle seconds | ${idleFrames} |`);
  console.error(late.join("\n"));
} finally {
  await browser.close();
  server.kill();
  rmSync(scratch, {recursive: true, force: true});
}
