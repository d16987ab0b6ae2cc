// The game's page in headless chromium: what it shows against what `ludo --headless` draws,
// real pointer, touch and key input, a scripted bot match through the page's script call, and
// the page as it is played (hidden tabs, the browser's storage, links, the window's shape).
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serveFolder } from '../../web/StaticServer.mjs';
import {
  gameState as state, launchBrowser, meanDifference, openPage, playFirstTurn, pointAt,
  runScript as run, screenshot, waitUntilReady,
} from './Browser.mjs';

const [site, nativeBuild, source, screens] = process.argv.slice(2);
const nativeLudo = path.join(nativeBuild, 'app', 'ludo', 'ludo');
if (!existsSync(nativeLudo)) throw new Error(`no ${nativeLudo}: build the release preset first`);

// WebGL in the page and SDL's software renderer natively smooth a few edges differently.
const SAME_PICTURE = 1.0;
let server;
let browser;
let scratch;

before(async () => {
  server = await serveFolder(site);
  browser = await launchBrowser();
  scratch = mkdtempSync(path.join(tmpdir(), 'ludo-page-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// What `ludo --headless` prints for the script with that seed (standard error too, after).
function nativeRun(seed, script) {
  return execFileSync(nativeLudo, ['--headless', '--seed', String(seed), '--data',
    path.join(source, 'data'), '--assets', path.join(source, 'assets')],
  { input: script, encoding: 'utf8' });
}

// The picture `ludo --headless` draws at 540 x 960 after the script.
function nativePicture(seed, script, name) {
  const file = path.join(scratch, `${name}.png`);
  nativeRun(seed, `${script}\nscreenshot ${file}`);
  return readFileSync(file);
}

// The page at `query`, ready: its first frame shown.
async function openGame(query, size) {
  const page = await openPage(browser, `${server.url}index.html${query}`, size);
  await waitUntilReady(page);
  return page;
}

async function until(page, holds, what) {
  for (let i = 0; i < 100; ++i) {
    if (holds(await state(page))) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`the page never showed ${what}`);
}

test('the selection screen, then the board after a real click on Play, the die touched and Escape pressed, as `ludo --headless` draws them', async () => {
  const page = await openGame('?headless&seed=11');
  await run(page, 'wait 0.5');
  const selection = await screenshot(page, path.join(screens, 'page-selection.png'));
  assert.ok(await meanDifference(browser, selection, nativePicture(11, 'wait 0.5', 'selection')) <
            SAME_PICTURE, 'the selection screen');

  await page.mouse.click(...await pointAt(page, 'play'));
  await run(page, 'frames 61');
  assert.equal((await state(page)).screen, 'game');
  const board = await screenshot(page, path.join(screens, 'page-board.png'));
  const nativeBoard = nativePicture(11, 'wait 0.5\ntap play\nframes 61', 'board');
  assert.ok(await meanDifference(browser, board, nativeBoard) < SAME_PICTURE,
            'the board with its pieces in their yards');
  assert.ok(await meanDifference(browser, board, selection) > 30, 'the board is not what was there');

  const [dieX, dieY] = await pointAt(page, 'die');
  await page.touchscreen.tap(dieX, dieY);
  await run(page, 'frames 150');
  const rolled = await screenshot(page, path.join(screens, 'page-rolled.png'));
  const nativeRolled = nativePicture(11, 'wait 0.5\ntap play\nframes 61\ntap die\nframes 150', 'rolled');
  const dieArea = { x: Math.round(dieX) - 30, y: Math.round(dieY) - 30, width: 60, height: 60 };
  assert.ok(await meanDifference(browser, rolled, board, dieArea) > 8, 'the die rolled');
  assert.ok(await meanDifference(browser, rolled, nativeRolled, dieArea) < SAME_PICTURE,
            'the die shows its face');

  await page.keyboard.press('Escape');
  await run(page, 'frames 1');
  assert.deepEqual((await state(page)).panels, ['leave']);
  assert.deepEqual(page.problems, []);
});

test('a scripted four-player bot match through the page: the transcript of `ludo --headless`, and its game-over screen', async () => {
  const script = readFileSync(path.join(source, 'docs', 'scripts', 'bot-match.ludo'), 'utf8');
  const seed = /^#args --seed (\d+)$/m.exec(script)[1];
  const page = await openGame(`?headless&seed=${seed}`);
  const startLog = page.logged.filter((line) => !line.startsWith('Drawing with'));
  const { status, output } = await run(page, script);
  assert.equal(status, null, 'the run goes on after the script');
  assert.equal([...startLog, ''].join('\n') + output, nativeRun(seed, script));
  assert.equal((await state(page)).screen, 'gameover');

  const shown = await screenshot(page, path.join(screens, 'page-gameover.png'));
  const native = nativePicture(seed, script, 'gameover');
  assert.ok(await meanDifference(browser, shown, native) < SAME_PICTURE, 'the game-over screen');
  assert.deepEqual(page.problems, []);
});

test('a bad line ends the run with the reason `ludo --headless` gives, the next call starts a new run, and Quit ends the game in the page', async () => {
  const page = await openGame('?headless');
  assert.deepEqual(await run(page, 'frames 1\nroll 7'),
                   { status: 2, output: 'script:2: roll must be between 1 and 6\n' });
  assert.deepEqual(await run(page, 'jump'), { status: 2, output: "script:1: unknown command 'jump'\n" });

  assert.equal((await run(page, 'key back\nframes 1\ntap quit\nframes 1')).status, 0);
  await page.waitForFunction(() => !document.getElementById('message').hidden);
  assert.match(await page.$eval('#message', (m) => m.textContent), /Thanks for playing/);
});

test('options of `ludo` that have no meaning in the page are refused on the page', async () => {
  for (const option of ['settings', 'save']) {
    const page = await openPage(browser, `${server.url}index.html?${option}=x.json`);
    await page.waitForFunction(() => /cannot start/.test(document.getElementById('message').textContent));
    assert.equal(await page.$eval('#message', (m) => m.textContent),
                 `The game cannot start: ludo: --${option} is not for the page`);
    await page.close();
  }
});

test('a script call takes a text up to its limit on the module\'s heap, and refuses a longer one with the reason', async () => {
  const page = await openGame('?headless');
  const MOST = 4 * 1024 * 1024;
  // Comment lines, as long as a line may be, up to the byte.
  const line = `# ${'x'.repeat(60000)}\n`;
  const lines = line.repeat(Math.floor(MOST / line.length));
  const longest = `${lines}#${'x'.repeat(MOST - lines.length - 2)}\n`;
  assert.equal(longest.length, MOST);
  assert.deepEqual(await run(page, longest), { status: null, output: '' });
  assert.equal((await state(page)).screen, 'selection', 'the module still works');

  assert.deepEqual(await run(page, longest + '\n'), {
    status: 2, output: `script: the text holds ${MOST + 1} bytes, more than the ${MOST} a call takes\n` });
  assert.equal((await state(page)).screen, 'selection', 'the next call starts a new run');
  assert.deepEqual(page.problems, []);
});

test('as played: a match kept in the browser is offered after a reload, and Continue takes it up on the same board', async () => {
  let page = await openGame('?seed=9');
  await run(page, 'toggle mode local');
  await page.mouse.click(...await pointAt(page, 'play'));
  await until(page, (s) => s.screen === 'game', 'the match');
  const played = await playFirstTurn(page);
  await page.close();

  page = await openGame('?seed=10');
  assert.equal((await state(page)).canContinue, true, 'Continue is offered');
  await page.mouse.click(...await pointAt(page, 'continue'));
  await until(page, (s) => s.screen === 'game', 'the match taken up');
  const continued = await state(page);
  assert.deepEqual(continued.pieces.map((p) => p.index), played.pieces.map((p) => p.index));
  assert.equal(continued.turn, played.turn);
  assert.equal(continued.sixRun, played.sixRun);
  assert.deepEqual(page.problems, []);
});

test('as played: a real click on Play starts a match and the sound, a hidden tab passes no game time, and the settings and kept files outlive a reload', async () => {
  let page = await openGame('?seed=5');
  await page.mouse.click(...await pointAt(page, 'play'));
  // The test before left a match kept in the browser: Play asks first, and gets a new one.
  await until(page, (s) => s.screen === 'game' || s.panels.includes('newmatch'), 'Play answer');
  if ((await state(page)).panels.includes('newmatch'))
    await page.mouse.click(...await pointAt(page, 'new'));
  await until(page, (s) => s.screen === 'game', 'the match');
  // Browsers let a page's sound start once the person has touched it.
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');

  const gameSeconds = () => page.evaluate(() => window.ludoGameSeconds());
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hiddenAt = await gameSeconds();
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.ok(await gameSeconds() - hiddenAt < 0.05, 'game time stood while the tab was hidden');
  await setHidden(false);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.ok(await gameSeconds() - hiddenAt > 0.2, 'game time runs again once it is shown');

  await run(page, 'tap sound\nframes 1');
  assert.equal((await state(page)).sound, 0);
  assert.equal(await page.evaluate(() => localStorage.getItem('ludo.sound')), '0');
  await page.evaluate(() => {
    Module.FS.mkdirTree('/libsdl/ludo');
    Module.FS.writeFile('/libsdl/ludo/kept.txt', 'a saved match');
  });
  await page.waitForFunction(() => Module.FS.syncFSRequests === 0);
  await page.evaluate(() => localStorage.setItem('ludo.speed', 'fast'));
  await page.close();

  page = await openGame('');
  assert.equal((await state(page)).sound, 0, 'the sound setting, read back');
  assert.ok(page.logged.includes('Setting ludo.speed in the browser\'s storage is damaged (not a ' +
                                 'whole number); using the default'), page.logged.join('\n'));
  assert.equal(await page.evaluate(() => Module.FS.readFile('/libsdl/ludo/kept.txt', { encoding: 'utf8' })),
               'a saved match');
  assert.deepEqual(page.problems, []);
});

test('a link opens in a new tab that cannot reach back into the game', async () => {
  const page = await openGame('?headless');
  // The links lead outside this machine: the opening is recorded, not followed.
  await page.evaluate(() => {
    window.opened = [];
    window.open = (...how) => void window.opened.push(how);
  });
  await run(page, 'tap settings\nframes 1\ntap rate\nframes 1');
  const { storePage } = JSON.parse(readFileSync(path.join(source, 'data', 'config.json'), 'utf8'));
  assert.deepEqual(await page.evaluate(() => window.opened),
                   [[storePage, '_blank', 'noopener,noreferrer']]);
});

test('the board fits the browser window in portrait: the full height of a narrow one, letterboxed in a wide one, refitted on a resize', async () => {
  const page = await openGame('?headless&seed=11', { width: 360, height: 740 });
  const canvas = () => page.$eval('#canvas', (c) => {
    const box = c.getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height, pixels: [c.width, c.height] };
  });
  assert.deepEqual(await canvas(), { x: 0, y: 0, width: 360, height: 740, pixels: [360, 740] });

  await page.setViewport({ width: 1280, height: 800 });
  // The browser tells the page of a resize when it next can.
  await page.waitForFunction(() => document.getElementById('canvas').width === 450);
  await run(page, 'frames 1');
  assert.deepEqual(await canvas(), { x: 415, y: 0, width: 450, height: 800, pixels: [450, 800] });
  await page.mouse.click(...await pointAt(page, 'play'));
  await run(page, 'frames 61');
  assert.equal((await state(page)).screen, 'game', 'a click lands where the refitted Play is');
  await screenshot(page, path.join(screens, 'page-wide.png'));
  assert.deepEqual(page.problems, []);
});
