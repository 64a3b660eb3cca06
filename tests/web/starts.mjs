// Starts the game again and again as a phone on the emulated line of measure.mjs, each time in a new
// browser on a fresh profile, and tells how long each took to the splash frame, and how many never
// drew it. Chromium's emulation of the line now and then stops every transfer of a page, while the
// server and the page still answer; a start that waits too long is given the line unslowed, to tell
// such a stall from the game's own.
// Usage: node tests/web/starts.mjs WEB_FOLDER REPLAY_TOOL [COUNT]
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {line, openPhone, serve, watch} from "./browser.mjs";

const [folder] = process.argv.slice(2, 3).map((path) => resolve(path));
const count = Number(process.argv[4] ?? 10);
// Five times the slowest start seen.
const kPatience = 15000;

const server = await serve(folder);
const times = [];
let stalls = 0;
let lineStalls = 0;
try {
  for (let i = 0; i < count; ++i) {
    const scratch = mkdtempSync(join(tmpdir(), "latchkey-start-"));
    const {browser, page} = await openPhone(join(scratch, "profile"));
    try {
      await page.evaluateOnNewDocument(watch);
      await page.setBypassServiceWorker(true);
      const network = await page.createCDPSession();
      await network.send("Network.emulateNetworkConditions", line);
      await page.goto(`http://localhost:${server.port}/`);
      const drawn = () => page.waitForFunction(() => window.draws.length > 0, {timeout: kPatience})
        .then(() => true, () => false);
      if (await drawn()) {
        times.push(await page.evaluate(() => window.draws[0]));
        console.error(`start ${i + 1}: ${times.at(-1).toFixed(0)} ms`);
      } else {
        await network.send("Network.emulateNetworkConditions",
          {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
        const late = await drawn();
        late ? ++lineStalls : ++stalls;
        console.error(`start ${i + 1}: no splash frame in ${kPatience / 1000} s; ` +
          (late ? "drawn once the line was no longer slowed" : "nor once the line was unslowed"));
      }
    } finally {
      await browser.close();
      rmSync(scratch, {recursive: true, force: true});
    }
  }
} finally {
  server.kill();
}
times.sort((a, b) => a - b);
const ms = (value) => (value === undefined ? "-" : `${value.toFixed(0)} ms`);
console.log(`${count} fresh starts: ${stalls} without a splash frame, ${lineStalls} stalled by the ` +
  `line's emulation; to the splash frame ` +
  `fastest ${ms(times[0])}, median ${ms(times[Math.floor(times.length / 2)])}, ` +
  `slowest ${ms(times.at(-1))}`);
