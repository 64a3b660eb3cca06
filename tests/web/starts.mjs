// Starts the game again and again as a phone on the emulated line of measure.mjs, each time in a
// new browser on a fresh profile, and tells how long each took to show the splash screen, whether
// the page's own or the game's first frame, how many of those looked unlike the replay tool's
// shot, and how long after it the game drew its own. Chromium's emulation of the line now and then
// stops every transfer of a page, while the server and the page still answer; a start that waits
// too long is given the line unslowed, to tell such a stall from the game's own.
// Usage: node tests/web/starts.mjs WEB_FOLDER REPLAY_TOOL [COUNT]
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {differingPixels, line, openPhone, replayShot, serve, splashShown, watch}
  from "./browser.mjs";

const [folder, replayTool] = process.argv.slice(2, 4).map((path) => resolve(path));
const count = Number(process.argv[4] ?? 10);
// Five times the slowest start seen.
const kPatience = 15000;
// As the web test allows.
const kTextSlack = 24;

const server = await serve(folder);
const scratch = mkdtempSync(join(tmpdir(), "latchkey-starts-"));
const wanted = replayShot(replayTool, ["# the splash screen"], scratch);
const times = [];
const gameAfter = []; // from the splash screen to the game's own first frame
let byGame = 0; // splash screens that only the game's first frame showed
let wrong = 0; // splash screens unlike the replay's
let stalls = 0;
let lineStalls = 0;
try {
  for (let i = 0; i < count; ++i) {
    const profile = mkdtempSync(join(scratch, "profile-"));
    const {browser, page} = await openPhone(profile);
    try {
      await page.evaluateOnNewDocument(watch);
      await page.setBypassServiceWorker(true);
      const network = await page.createCDPSession();
      await network.send("Network.emulateNetworkConditions", line);
      await page.goto(`http://localhost:${server.port}/`);
      const shown = () => splashShown(page, kPatience).catch(() => null);
      let splash = await shown();
      if (!splash) {
        await network.send("Network.emulateNetworkConditions",
          {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
        splash = await shown();
        splash ? ++lineStalls : ++stalls;
        console.error(`start ${i + 1}: no splash screen in ${kPatience / 1000} s; ` +
          (splash ? "shown once the line was no longer slowed" : "nor once the line was unslowed"));
        continue;
      }
      times.push(splash.time);
      if (!splash.byPage) ++byGame;
      const off = await differingPixels(page, wanted, scratch);
      if (off > kTextSlack) ++wrong;
      await page.waitForFunction(() => window.draws.length > 0, {timeout: kPatience});
      gameAfter.push(await page.evaluate(() => window.draws[0]) - splash.time);
      console.error(`start ${i + 1}: splash screen at ${splash.time.toFixed(0)} ms` +
        `${splash.byPage ? "" : ", by the game"}, ${off} pixels off; the game's own ` +
        `${gameAfter.at(-1).toFixed(0)} ms later`);
    } finally {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    }
  }
} finally {
  server.kill();
  rmSync(scratch, {recursive: true, force: true});
}
const sorted = (values) => [...values].sort((a, b) => a - b);
const ms = (value) => (value === undefined ? "-" : `${value.toFixed(0)} ms`);
const spread = (values) => {
  const all = sorted(values);
  return `fastest ${ms(all[0])}, median ${ms(all[Math.floor(all.length / 2)])}, ` +
    `slowest ${ms(all.at(-1))}`;
};
console.log(`${count} fresh starts: ${stalls} without a splash screen, ${lineStalls} stalled by the ` +
  `line's emulation, ${times.filter((time) => time > 2000).length} over 2 s, ${byGame} shown first ` +
  `by the game, ${wrong} unlike the replay's`);
console.log(`To the splash screen: ${spread(times)}`);
console.log(`From it to the game's own first frame: ${spread(gameAfter)}`);
