// Drives pages of the web build in Debian's chromium, headless, through puppeteer-core: open a
// page, wait for its ready signal, call its functions, take and read screenshots.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const CHROMIUM = process.env.LUDO_CHROMIUM || '/usr/bin/chromium';
const READY_SECONDS = 30;

// A profile of its own each time, unless `userDataDir` names one to keep between launches.
export async function launchBrowser({ userDataDir } = {}) {
  // Chromium's sandbox refuses to start as root, which CI is. Without a GPU, WebGL is drawn by
  // SwiftShader, which Chromium wants named for the pages it trusts (ours).
  const args = ['--enable-unsafe-swiftshader'];
  if (process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, userDataDir });
}

// Opens `url` in a new tab of the given viewport (its size in CSS pixels, and what else
// puppeteer's setViewport takes: a phone's density and touch). The page's errors and console
// errors are kept in `page.problems`, so a test can require that there were none, and the
// lines it logged in `page.logged`.
export async function openPage(browser, url, viewport = { width: 540, height: 960 }) {
  const page = await browser.newPage();
  page.problems = [];
  page.logged = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(message.text());
    if (message.type() === 'log') page.logged.push(message.text());
  });
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Waits for the page to set window.ludoReady; fails with the page's problems when it does not.
export async function waitUntilReady(page) {
  try {
    await page.waitForFunction(() => window.ludoReady === true, { timeout: READY_SECONDS * 1000 });
  } catch (error) {
    throw new Error(`the page was not ready in ${READY_SECONDS} s: ${page.problems.join('; ') || error.message}`);
  }
}

// Runs lines of the headless game's script language on the page's game: { status, output }.
export const runScript = (page, lines) => page.evaluate((lines) => window.ludoScript(lines), lines);

// The game's state line, read through the page's script call.
export async function gameState(page) {
  const { output } = await runScript(page, 'state');
  return JSON.parse(output.trim().split('\n').pop());
}

// Where a control a tap reaches now lies on the page, in CSS pixels.
export async function pointAt(page, name) {
  const button = (await gameState(page)).buttons.find((b) => b.name === name);
  assert.ok(button, `${name} cannot be tapped now`);
  return page.$eval('#canvas', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return [box.x + (x + 0.5) * box.width / canvas.width, box.y + (y + 0.5) * box.height / canvas.height];
  }, button.x, button.y);
}

// Plays the first turn of a match the page has just started, through its script call: a full
// yard rolls a six, piece 0 comes out, and the turn ends with another roll and the match kept
// in the browser. Returns the state once the turn is played.
export async function playFirstTurn(page) {
  // The test ads fill on their own; one may cover the board as the match starts.
  if ((await gameState(page)).ads.interstitial) await runScript(page, 'ad close\nframes 1');
  await runScript(page, 'tap die\nframes 70\ntap piece 0 0\nframes 90');
  const played = await gameState(page);
  assert.equal(played.pieces[0].index, 0, 'the piece came out');
  await page.waitForFunction(() => Module.FS.syncFSRequests === 0 &&
                                   Module.FS.analyzePath('/libsdl/ludo/match.json').exists);
  return played;
}

// Calls the page's window[name](...args) and returns its result.
export async function callPage(page, name, ...args) {
  return page.evaluate((name, args) => window[name](...args), name, args);
}

// A PNG of the tab, written to `file` too.
export async function screenshot(page, file) {
  const png = await page.screenshot({ type: 'png' });
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, png);
  return png;
}

// A blank tab whose window.decodePng(base64) gives a PNG's ImageData, decoded by the browser.
async function decodingTab(browser) {
  const page = await browser.newPage();
  await page.evaluate(() => {
    window.decodePng = async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
  });
  return page;
}

async function inDecodingTab(browser, work, ...args) {
  const page = await decodingTab(browser);
  try {
    return await page.evaluate(work, ...args);
  } finally {
    await page.close();
  }
}

const base64 = (png) => Buffer.from(png).toString('base64');

// The colours of a PNG at the given points, as '#RRGGBB'.
export async function colorsAt(browser, png, points) {
  return inDecodingTab(browser, async (encoded, points) => {
    const { data, width } = await window.decodePng(encoded);
    const hex = (v) => v.toString(16).padStart(2, '0').toUpperCase();
    return points.map(([x, y]) => {
      const at = (Math.round(y) * width + Math.round(x)) * 4;
      return `#${hex(data[at])}${hex(data[at + 1])}${hex(data[at + 2])}`;
    });
  }, base64(png), points);
}

// How two PNGs differ: of all their colour channels, how many differ and by how much at most
// (0 and 0 for the same picture; Infinity for pictures of different sizes).
export async function pixelDifference(browser, pngA, pngB) {
  return inDecodingTab(browser, async (a, b) => {
    const [first, second] = [await window.decodePng(a), await window.decodePng(b)];
    if (first.width !== second.width || first.height !== second.height)
      return { channels: first.data.length, differing: Infinity, largest: Infinity };
    let differing = 0;
    let largest = 0;
    for (let i = 0; i < first.data.length; ++i) {
      const difference = Math.abs(first.data[i] - second.data[i]);
      if (difference > 0) ++differing;
      largest = Math.max(largest, difference);
    }
    return { channels: first.data.length, differing, largest };
  }, base64(pngA), base64(pngB));
}

// The mean difference of two PNGs of one size over an area { x, y, width, height } (the whole
// picture when none is given), 0 to 255 per colour channel; Infinity for different sizes.
export async function meanDifference(browser, pngA, pngB, area = null) {
  return inDecodingTab(browser, async (a, b, area) => {
    const [first, second] = [await window.decodePng(a), await window.decodePng(b)];
    if (first.width !== second.width || first.height !== second.height) return Infinity;
    const { x, y, width, height } = area ?? { x: 0, y: 0, width: first.width, height: first.height };
    let sum = 0;
    for (let row = y; row < y + height; ++row)
      for (let column = x; column < x + width; ++column)
        for (let channel = 0; channel < 3; ++channel) {
          const at = (row * first.width + column) * 4 + channel;
          sum += Math.abs(first.data[at] - second.data[at]);
        }
    return sum / (3 * width * height);
  }, base64(pngA), base64(pngB), area);
}
