// Drives pages of the web build in Debian's chromium, headless, through puppeteer-core: open a
// page, wait for its ready signal, call its functions, take and read screenshots.
import puppeteer from 'puppeteer-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const CHROMIUM = process.env.LUDO_CHROMIUM || '/usr/bin/chromium';
const READY_SECONDS = 30;

export async function launchBrowser() {
  // Chromium's sandbox refuses to start as root, which CI is.
  const args = process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
}

// Opens `url` in a new tab of the given size (CSS pixels). The page's errors and console
// errors are kept in `page.problems`, so a test can require that there were none.
export async function openPage(browser, url, { width = 540, height = 960 } = {}) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(message.text());
  });
  await page.setViewport({ width, height });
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

// The colours of a PNG at the given points, as '#RRGGBB', decoded by the browser itself.
export async function colorsAt(browser, png, points) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (base64, points) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const hex = (v) => v.toString(16).padStart(2, '0').toUpperCase();
      return points.map(([x, y]) => {
        const [r, g, b] = context.getImageData(x, y, 1, 1).data;
        return `#${hex(r)}${hex(g)}${hex(b)}`;
      });
    }, Buffer.from(png).toString('base64'), points);
  } finally {
    await page.close();
  }
}
