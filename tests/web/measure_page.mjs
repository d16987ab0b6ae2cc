// node measure_page.mjs SITE: the page's figures, measured in headless chromium on this machine,
// as rows of a Markdown table (what, target, figure) for docs/FIGURES.md: the download, what
// the service worker keeps, page load to the first frame, and the CPU a frame takes while a
// four-player bot match plays (player 0 tapped as soon as it may be).
import { readFileSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { serveFolder } from '../../web/StaticServer.mjs';
import { launchBrowser, openPage, waitUntilReady } from './Browser.mjs';

const site = process.argv[2];
const PAGE_FILES = ['index.html', 'ludo.js', 'ludo.wasm', 'ludo.data'];
const LOADS = 5;
const MATCH_SECONDS = 20;
const TICKS_PER_SECOND = 100;  // the kernel's clock ticks in /proc/PID/stat

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const megabytes = (bytes) => `${(bytes / 1024 / 1024).toFixed(2)} MB`;
const row = (what, target, figure) => console.log(`| ${what} | ${target} | ${figure} |`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;

function downloadSize() {
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  for (const name of PAGE_FILES) {
    const bytes = readFileSync(path.join(site, name));
    const zipped = gzipped(bytes);
    const squeezed = brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    row(`\`${name}\``, '', `${kilobytes(bytes.length)}; gzip -9 ${kilobytes(zipped)}, brotli ${kilobytes(squeezed)}`);
    raw += bytes.length;
    gzip += zipped;
    brotli += squeezed;
  }
  row('download, the page\'s four files above', '≤ 3 MB compressed',
      `${megabytes(gzip)} with gzip -9, ${megabytes(brotli)} with brotli; ${megabytes(raw)} uncompressed`);
}

// The service worker keeps every file of the site at its install (but hidden ones).
function keptSize() {
  const files = readdirSync(site, { recursive: true })
    .filter((name) => !name.split(path.sep).some((part) => part.startsWith('.')))
    .map((name) => path.join(site, name))
    .filter((file) => statSync(file).isFile());
  let raw = 0;
  let gzip = 0;
  for (const file of files) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    gzip += gzipped(bytes);
  }
  row('kept for offline play by the service worker at its install, every file of the site',
      '≤ 3 MB compressed', `${megabytes(gzip)} with gzip -9 of each file, ${megabytes(raw)} as kept (${files.length} files)`);
}

// CPU seconds of the browser's processes so far (every process below it, the GPU's with its
// software WebGL among them).
function browserCpuSeconds(browserPid) {
  const parents = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = readFileSync(`/proc/${entry}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone since it was listed
    }
  }
  const below = (pid) => pid === browserPid || (parents.has(pid) && pid > 1 && below(parents.get(pid)));
  let total = 0;
  for (const [pid, used] of ticks) if (below(pid)) total += used;
  return total / TICKS_PER_SECOND;
}

async function firstFrames(browser, url) {
  const times = [];
  for (let i = 0; i < LOADS; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 540, height: 960 });
    await page.goto(url);
    await page.waitForFunction(() => window.ludoReady === true, { timeout: 30000 });
    times.push(await page.evaluate(() => window.ludoFirstFrameMs));
    await context.close();
  }
  row('page load to the first frame', '', `${median(times).toFixed(0)} ms (median of ${LOADS} loads, served from this machine)`);
}

async function botMatch(browser, url) {
  const page = await openPage(browser, `${url}?seed=3`);
  await waitUntilReady(page);
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  // Seconds of the page's main thread: busy in all, and running script (the module, its calls
  // into WebGL among them).
  const mainThread = async () => {
    const { metrics } = await client.send('Performance.getMetrics');
    const value = (name) => metrics.find((metric) => metric.name === name).value;
    return { busy: value('TaskDuration'), script: value('ScriptDuration') };
  };
  // The taps for player 0 cost main-thread time that is not the game's: it is timed and taken off.
  await page.evaluate(() => {
    window.scriptSeconds = 0;
    const run = window.ludoScript;
    window.ludoScript = (lines) => {
      const start = performance.now();
      try {
        return run(lines);
      } finally {
        window.scriptSeconds += (performance.now() - start) / 1000;
      }
    };
  });
  const script = (lines) => page.evaluate((lines) => window.ludoScript(lines), lines);
  await script('toggle mode bot\ntoggle count 4\ntap play');

  const framesBefore = await page.evaluate(() => window.ludoFramesDrawn());
  const mainBefore = await mainThread();
  const allBefore = browserCpuSeconds(browser.process().pid);
  const ends = Date.now() + MATCH_SECONDS * 1000;
  while (Date.now() < ends) {
    const state = JSON.parse((await script('state')).output.trim().split('\n').pop());
    if (state.screen === 'gameover') break;
    if (state.ads.interstitial) await script('ad close');
    const piece = state.pieces.find((p) => p.player === 0 && p.clickable);
    if (piece) await script(`tap piece 0 ${piece.piece}`);
    else if (state.buttons.some((b) => b.name === 'die') && state.turn === 0) await script('tap die');
    await sleep(250);
  }
  const frames = await page.evaluate(() => window.ludoFramesDrawn()) - framesBefore;
  const scripted = await page.evaluate(() => window.scriptSeconds);
  const mainAfter = await mainThread();
  const busy = mainAfter.busy - mainBefore.busy - scripted;
  const module = mainAfter.script - mainBefore.script - scripted;
  const all = browserCpuSeconds(browser.process().pid) - allBefore - scripted;
  const perFrame = (seconds) => {
    const micro = seconds / frames * 1e6;
    return micro < 1000 ? `${micro.toFixed(0)} µs` : `${(micro / 1000).toFixed(1)} ms`;
  };
  row('CPU a frame during a four-player bot match, 540 × 960', '',
      `${perFrame(module)} running the module (the game and its WebGL calls); ${perFrame(busy)} of the page's main thread in all; ${perFrame(all)} for the whole browser, its software WebGL included (${frames} frames)`);
}

const server = await serveFolder(site);
const browser = await launchBrowser();
try {
  downloadSize();
  keptSize();
  await firstFrames(browser, `${server.url}index.html`);
  await botMatch(browser, `${server.url}index.html`);
} finally {
  await browser.close();
  await server.close();
}
