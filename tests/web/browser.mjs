// What the web test and the measurements share: the phone, the server and the way to a tap.
import {execFileSync, spawn, spawnSync} from "node:child_process";
import {join} from "node:path";
import puppeteer from "puppeteer-core";

export const phone = {
  width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
  isLandscape: true,
};
export const stage = {width: 1080, height: 540};
// The stage letterboxed in the phone's screen, in CSS pixels.
export const scale = Math.min(phone.width / stage.width, phone.height / stage.height);
export const left = (phone.width - stage.width * scale) / 2;
export const top = (phone.height - stage.height * scale) / 2;

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The middle of a box of stage units that the replay tool gives, on the phone's screen.
export const middle = (box) =>
  [left + (box[0] + box[2] / 2) * scale, top + (box[1] + box[3] / 2) * scale];

// Routes what the page plays through a meter, so that the test hears it.
export const listen = () => {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!(target instanceof AudioDestinationNode)) return connect.call(this, target, ...rest);
    // A short window to hear whether it plays, a long one to measure how loud.
    window.meter = this.context.createAnalyser();
    window.longMeter = Object.assign(this.context.createAnalyser(), {fftSize: 32768});
    connect.call(this, window.meter);
    connect.call(window.meter, window.longMeter);
    return connect.call(window.longMeter, target, ...rest);
  };
  const played = (meter) => {
    const samples = new Float32Array(meter ? meter.fftSize : 0);
    meter?.getFloatTimeDomainData(samples);
    return samples;
  };
  window.loudness = () =>
    played(window.meter).reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
  // The root mean square of a stretch of what is played, and of the whole music at full scale,
  // both channels mixed down to one as the meter mixes them.
  const rms = (samples) => Math.sqrt(samples.reduce((sum, x) => sum + x * x, 0) / samples.length);
  window.playedLevel = () => rms(played(window.longMeter));
  window.musicLevel = async () => {
    const bytes = await (await fetch("assets/sounds/sndmusic.ogg")).arrayBuffer();
    const music = await new OfflineAudioContext(2, 1, 44100).decodeAudioData(bytes);
    const [left, right] = [0, 1].map((channel) => music.getChannelData(channel));
    return rms(left.map((sample, i) => (sample + right[i]) / 2));
  };
};

// A phone's line: 10 Mbit/s with 40 ms of latency.
export const line = {offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};

// Notes when the game draws, and when the player lets go of the screen.
export const watch = () => {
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

// Serves the folder on a port that the system chooses, which becomes the server's `port`.
export const serve = (folder) => new Promise((started) => {
  const server = spawn("python3", [join(import.meta.dirname, "../../web/serve.py"), folder, "0"]);
  server.stdout.on("data", (text) => {
    const port = /localhost:(\d+)/.exec(text)?.[1];
    if (port) started(Object.assign(server, {port}));
  });
});

// A browser on the given profile, and a page in it that is the phone.
export const openPhone = async (profile) => {
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: process.getuid() === 0 ? ["--no-sandbox"] : [],
  });
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile"});
  return {browser, page};
};

// When the splash screen was first on the screen, the page's first paint of anything, and whether
// it was the page's own splash or the game's first frame. Waits up to `patience` ms for either.
export const splashShown = async (page, patience) => {
  const paint = () => performance.getEntriesByName("first-contentful-paint")[0]?.startTime;
  const painted = await page.waitForFunction(paint, {timeout: patience});
  const time = await painted.jsonValue();
  const firstFrame = await page.evaluate(() => window.draws[0]);
  return {time, byPage: !(firstFrame <= time)};
};

// The stage without the banner's strip, small, since browsers filter differently.
export const thumbnail = (picture, crop, out) =>
  execFileSync("convert", [picture, "-crop", crop, "+repage", "-resize", "1080x540!",
    "-crop", "1080x480+0+0", "+repage", "-scale", "10%", out]);

// The replay tool's shot after the given steps, as a thumbnail.
export const replayShot = (replayTool, steps, scratch) => {
  const shot = join(scratch, "wanted.png");
  execFileSync(replayTool, {input: [...steps, `shot ${shot}`].join("\n") + "\n"});
  const wanted = join(scratch, "wanted.ppm");
  thumbnail(shot, "1080x540+0+0", wanted);
  return wanted;
};

// The stage on the phone's screen, in its pixels, for convert's -crop.
const stageCrop = (share = 1) => {
  const ratio = phone.deviceScaleFactor;
  const pixels = (length) => Math.round(length * scale * ratio);
  return `${pixels(stage.width)}x${pixels(stage.height * share)}` +
    `+${Math.round(left * ratio)}+${Math.round(top * ratio)}`;
};

// The count of pixels that differ between two pictures of the same size, by more than a little.
export const differing = (picture, other) =>
  Number(spawnSync("compare", ["-metric", "AE", "-fuzz", "8%", picture, other, "null:"],
    {encoding: "utf8"}).stderr); // where compare tells it

// Of the 108 x 48 pixels of the page's thumbnail, how many differ from the wanted one.
export const differingPixels = async (page, wanted, scratch) => {
  const screenshot = join(scratch, "page.png");
  await page.screenshot({path: screenshot});
  thumbnail(screenshot, stageCrop(), join(scratch, "seen.ppm"));
  return differing(join(scratch, "seen.ppm"), wanted);
};

// The stage as the phone shows it, at its full size, without the banner's strip.
export const stageShot = async (page, out) => {
  await page.screenshot({path: out});
  execFileSync("convert", [out, "-crop", stageCrop(480 / 540), "+repage", out]);
};
