// What the web test and the measurements share: the phone, the server and the way to a tap.
import {spawn} from "node:child_process";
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
