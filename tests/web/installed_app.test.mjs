// The game's page as an installed web app, in headless chromium emulating a phone: installable
// (its manifest and service worker as the browser reads them), filling the phone's screen,
// replaced whole by a new build served in its place, and played with the server stopped.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serveFolder } from '../../web/StaticServer.mjs';
import {
  gameState, launchBrowser, openPage, playFirstTurn, pointAt, runScript, screenshot, waitUntilReady,
} from './Browser.mjs';

const [site, source, screens] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// A phone's notch above and its home bar below.
const SAFE_AREA = { top: 47, bottom: 34, left: 0, right: 0 };
// Player 0 rolls the six a full yard always gets and brings its first piece out.
const FIRST_MOVE = 'toggle mode local\ntoggle count 2\ntap play\nframes 1\ntap die\nwait 1.2\n' +
                   'tap piece 0 0\nwait 1';

let folder;
let profile;
let server;
let browser;

// The site is served from a copy, which a test makes into a new build; the browser keeps its
// profile (the installed worker and its cache) when it is started again, as a phone does.
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'ludo-app-'));
  profile = mkdtempSync(path.join(tmpdir(), 'ludo-app-profile-'));
  cpSync(site, folder, { recursive: true });
  server = await serveFolder(folder);
  browser = await launchBrowser({ userDataDir: profile });
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
  rmSync(profile, { recursive: true, force: true });
});

const url = (file = '') => `${server.url}${file}`;

// The cache the served build's worker keeps it in, and the files it lists.
function servedBuild() {
  const worker = readFileSync(path.join(folder, 'sw.js'), 'utf8');
  return {
    cache: /const CACHE = '([^']+)'/.exec(worker)[1],
    files: JSON.parse(/const FILES = (\[[^\]]*\])/.exec(worker)[1].replaceAll("'", '"')),
  };
}

// The caches of the page's origin, each with the files it holds.
const caches = (page) => page.evaluate(async () => {
  const kept = {};
  for (const name of await window.caches.keys()) {
    const requests = await (await window.caches.open(name)).keys();
    kept[name] = requests.map((request) => new URL(request.url).pathname.slice(1)).sort();
  }
  return kept;
});

async function openOnPhone(address) {
  const page = await openPage(browser, address, PHONE);
  await waitUntilReady(page);
  return page;
}


test('installable: the manifest read without errors, no installability errors, the worker controls the page and keeps every file of the build', async () => {
  const response = await fetch(url('manifest.webmanifest'));
  assert.equal(response.headers.get('content-type'), 'application/manifest+json');

  const page = await openOnPhone(url());
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const devtools = await page.createCDPSession();
  const manifest = await devtools.send('Page.getAppManifest');
  assert.equal(manifest.url, url('manifest.webmanifest'));
  assert.deepEqual(manifest.errors, []);
  const read = JSON.parse(manifest.data);
  assert.equal(read.display, 'fullscreen');
  assert.equal(read.orientation, 'portrait');
  assert.deepEqual(read.icons.map((icon) => [icon.sizes, icon.purpose]),
                   [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
  const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  const { cache, files } = servedBuild();
  assert.ok(files.includes('index.html') && files.includes('ludo.wasm') && files.includes('ludo.data'));
  assert.deepEqual(await caches(page), { [cache]: [...files].sort() });
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('on a phone: the board fills the safe area in portrait, nothing scrolls or zooms under a finger, and a tap lands in the next frame', async () => {
  const page = await openOnPhone(url('index.html?headless&seed=11'));
  const devtools = await page.createCDPSession();
  await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: SAFE_AREA });
  const canvas = () => page.$eval('#canvas', (c) => {
    const box = c.getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  });
  await page.waitForFunction(() => document.getElementById('canvas').getBoundingClientRect().y > 0);
  assert.deepEqual(await canvas(), { x: 0, y: 47, width: 390, height: 844 - 47 - 34 });
  await runScript(page, 'wait 0.5');
  await screenshot(page, path.join(screens, 'app-phone.png'));

  const viewport = () => page.evaluate(() => ({
    scale: visualViewport.scale, scrollY: window.scrollY, offsetTop: visualViewport.offsetTop,
    fits: document.documentElement.scrollHeight <= window.innerHeight,
  }));
  const still = { scale: 1, scrollY: 0, offsetTop: 0, fits: true };
  assert.deepEqual(await viewport(), still);
  // A finger dragged up the screen, and a double tap beside the board.
  await page.touchscreen.touchStart(200, 700);
  for (let y = 650; y >= 150; y -= 50) await page.touchscreen.touchMove(200, y);
  await page.touchscreen.touchEnd();
  await page.touchscreen.tap(195, 20);
  await page.touchscreen.tap(195, 20);
  assert.deepEqual(await viewport(), still);

  await page.touchscreen.tap(...await pointAt(page, 'play'));
  await runScript(page, 'frames 1');
  assert.equal((await gameState(page)).screen, 'game');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a new build served in its place: the game started again takes it whole, and the old build\'s cache goes', async () => {
  const old = servedBuild();
  await browser.close();
  const index = path.join(folder, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('</body>', '<!-- the next build -->\n</body>'));
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${path.join(source, 'web', 'game', 'ServiceWorker.js')}`,
    '-P', path.join(source, 'web', 'WriteServiceWorker.cmake')]);
  const next = servedBuild();
  assert.notEqual(next.cache, old.cache);

  // Started again, the game is the build it kept; its look finds the new one, which takes
  // over once it is kept whole, for the start after. Chromium looks within seconds, but was
  // seen to hold the look back for a minute at times (always, emulating a phone: so this run
  // is a desktop's), hence the long wait.
  browser = await launchBrowser({ userDataDir: profile });
  const page = await openPage(browser, url());
  await waitUntilReady(page);
  const nextBuild = () => page.evaluate(() => document.body.innerHTML.includes('the next build'));
  assert.equal(await nextBuild(), false);
  await page.waitForFunction(async (cache) => {
    const names = await window.caches.keys();
    return names.length === 1 && names[0] === cache;
  }, { polling: 250, timeout: 120000 }, next.cache);
  assert.deepEqual(await caches(page), { [next.cache]: [...next.files].sort() });

  await page.reload({ waitUntil: 'load' });
  await waitUntilReady(page);
  assert.equal(await nextBuild(), true);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('offline: with the server stopped the page loads, plays a match to its first move, reloads, and opens in a new tab', async () => {
  await server.close();
  const page = await openOnPhone(url('index.html?headless&seed=1'));
  assert.equal((await runScript(page, FIRST_MOVE)).status, null);
  const moved = (await gameState(page)).pieces.find((p) => p.player === 0 && p.piece === 0);
  assert.equal(moved.index, 0, 'the first piece stands on its entry cell');

  await page.reload({ waitUntil: 'load' });
  await waitUntilReady(page);
  assert.equal((await gameState(page)).screen, 'selection');

  const tab = await openOnPhone(url());
  assert.equal((await gameState(tab)).screen, 'selection');
  await tab.close();
});

test('offline: a match played a turn, the page reloaded, Continue takes it up on the same board', async (t) => {
  const page = await openOnPhone(url('index.html?seed=3'));
  t.after(() => page.close());
  await runScript(page, 'toggle mode local\ntap play\nframes 1');
  const played = await playFirstTurn(page);

  await page.reload({ waitUntil: 'load' });
  await waitUntilReady(page);
  assert.equal((await gameState(page)).canContinue, true, 'Continue is offered');
  await page.touchscreen.tap(...await pointAt(page, 'continue'));
  await runScript(page, 'frames 1');
  const continued = await gameState(page);
  assert.equal(continued.screen, 'game');
  assert.deepEqual(continued.pieces.map((p) => p.index), played.pieces.map((p) => p.index));
  assert.equal(continued.turn, played.turn);
  assert.deepEqual(page.problems, []);
});
