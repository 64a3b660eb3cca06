// Plays the game in headless Chromium as a phone held sideways, by touch: the page's own splash
// screen, which the game's first frame replaces unseen; the first tutorial, with the music stopping
// while the page is hidden and playing at the game's volume until the sound toggle silences it;
// then a restart on the same profile that finds level 2 unlocked; then the same again with the
// server gone. After every step the page has to look like the replay tool's shot of the same steps.
// Usage: node tests/web/phone.mjs WEB_FOLDER REPLAY_TOOL
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {differing, differingPixels, listen, middle, openPhone, replayShot, serve, sleep, splashShown,
  stageShot, watch} from "./browser.mjs";

const [folder, replayTool] = process.argv.slice(2).map((path) => resolve(path));
const tutorial = JSON.parse(readFileSync(join(import.meta.dirname, "tutorial1.json"), "utf8"));
const scratch = mkdtempSync(join(tmpdir(), "latchkey-web-"));
// Of the 108 x 48 pixels compared.
const kTextSlack = 24;
// Of the stage's 2164 x 962 pixels compared, those that two ways of scaling the same pictures may
// give differently: a thousandth.
const kScalingSlack = 2000;

let steps = [];
let browser;
let page;
let server;

const fail = (problem) => {
  throw new Error("web test: " + problem);
};

const replay = (commands) =>
  execFileSync(replayTool, {input: [...steps, commands].join("\n") + "\n", encoding: "utf8"});

// Text is drawn at the size that it has on the screen, and so comes out a little wider or
// narrower than the replay's at 1080 x 540.
const looksRight = async (wanted) => (await differingPixels(page, wanted, scratch)) <= kTextSlack;

// after STEP: notes a step that the page has been given too, and waits for its picture.
const after = async (step) => {
  steps.push(step);
  const wanted = replayShot(replayTool, steps, scratch);
  for (const deadline = Date.now() + 20000; !(await looksRight(wanted));) {
    if (Date.now() > deadline) fail(`the page does not show what it should after '${step}'`);
    await sleep(100);
  }
};

const tap = async (name) => {
  const box = JSON.parse(replay("state")).targets[name] || fail(`no target ${name}`);
  await page.touchscreen.tap(...middle(box));
  await after(`tap ${name}`);
};

const heard = async () => {
  let loudest = 0;
  for (let i = 0; i < 10; ++i, await sleep(50)) {
    loudest = Math.max(loudest, await page.evaluate(() => window.loudness()));
  }
  return loudest > 0.001;
};

// What the music plays at, against its file: the median of a few stretches, since its loudness
// wanders a little.
const volume = async () => {
  const levels = [];
  for (let i = 0; i < 7; ++i, await sleep(400)) levels.push(await page.evaluate(() => window.playedLevel()));
  const median = levels.sort((a, b) => a - b)[3];
  return median / (await page.evaluate(() => window.musicLevel()));
};

// The game plays at 0.4, and the toggle silences it and brings it back.
const soundToggles = async () => {
  const at = await volume();
  if (Math.abs(Math.log(at / 0.4)) > Math.log(1.4)) fail(`the music plays at ${at.toFixed(2)}, not 0.4`);
  await tap("soundfxoff_btn");
  await sleep(300);
  if (await heard()) fail("the sound toggle does not silence the music");
  await tap("soundfxon_btn");
  await sleep(300);
  const again = await volume();
  if (Math.abs(Math.log(again / 0.4)) > Math.log(1.4)) {
    fail(`once toggled on again, the music plays at ${again.toFixed(2)}, not 0.4`);
  }
  console.log(`The music plays at ${at.toFixed(2)}, and at ${again.toFixed(2)} once toggled on again.`);
};

// Until the game has come, the page shows the splash screen itself: the replay's splash screen, as
// the game places it, and so like the game's first frame that its coming changes nothing to see.
const pageSplash = async () => {
  const {browser: alone, page: waiting} = await openPhone(join(scratch, "without-game"));
  try {
    await waiting.evaluateOnNewDocument(watch);
    await waiting.setRequestInterception(true);
    waiting.on("request", (request) =>
      request.url().endsWith(".wasm") ? request.abort() : request.continue());
    await waiting.goto(`http://localhost:${server.port}/`);
    await splashShown(waiting, 20000);
    await sleep(300);
    const wanted = replayShot(replayTool, ["# the splash screen"], scratch);
    const off = await differingPixels(waiting, wanted, scratch);
    if (off > kTextSlack) fail(`the page's splash screen differs from the replay's in ${off} pixels`);
    if (await waiting.evaluate(() => window.draws.length)) fail("the game drew without its code");
    await stageShot(waiting, join(scratch, "page-splash.png"));
  } finally {
    await alone.close();
  }
};

const launch = async () => {
  ({browser, page} = await openPhone(join(scratch, "profile")));
  await page.evaluateOnNewDocument(listen);
  const problems = [];
  page.on("console", (message) => {
    // Chromium's own word on the synthetic touches that the test gives.
    const aside = message.text().startsWith("Ignored attempt to cancel a touch");
    if (message.type() === "error" && !aside) problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  page.problems = problems;
  await page.evaluateOnNewDocument(watch);
  await page.goto(`http://localhost:${server.port}/`);
  await after("# the splash screen");
  await page.waitForFunction(() => window.draws.length > 0);
  await stageShot(page, join(scratch, "game-splash.png"));
  const changed = differing(join(scratch, "page-splash.png"), join(scratch, "game-splash.png"));
  if (changed > kScalingSlack) fail(`the game's first frame changes ${changed} pixels of the page's`);
  await after("wait 3000");
};

try {
  server = await serve(folder);
  await pageSplash();
  await launch();
  // Into the tutorial, whose music then plays; the rest of its taps come after the sound's checks.
  for (const name of tutorial.slice(0, 3)) await tap(name);
  if (!(await heard())) fail("no music in the tutorial");

  // Another tab over the game's hides it.
  const other = await browser.newPage();
  await other.bringToFront();
  if (await page.evaluate(() => document.visibilityState) !== "hidden") fail("the page is not hidden");
  await sleep(300);
  if (await heard()) fail("the music plays on while the page is hidden");
  await page.bringToFront();
  await other.close();
  await sleep(300);
  if (!(await heard())) fail("the music does not start again when the page is shown");
  steps.push("deactivate", "activate");
  await soundToggles();

  for (const name of tutorial.slice(3)) await tap(name);
  replay("expect screen tut_2");
  if (page.problems.length) fail(page.problems.join("\n"));
  await browser.close();

  // The replay keeps no progress, so from the main menu on it goes by the steps of the first run.
  const firstRun = steps;
  steps = [];
  await launch();
  steps = [...firstRun, "tap menu_btn"];
  for (const name of ["play_btn", "selectlvl_btn2", "noskip_btn"]) await tap(name);
  replay("expect screen level_2");
  if (page.problems.length) fail(page.problems.join("\n"));
  await browser.close();

  // With the server gone, the service worker has what the last visits fetched.
  const gone = new Promise((done) => server.once("exit", done));
  server.kill();
  await gone;
  steps = [];
  await launch();
  steps = [...firstRun, "tap menu_btn"];
  for (const name of ["play_btn", "selectlvl_btn2", "noskip_btn"]) await tap(name);
  if (page.problems.length) fail(page.problems.join("\n"));
  console.log("The web test passed.");
} finally {
  await browser?.close();
  server?.kill();
  rmSync(scratch, {recursive: true, force: true});
}
