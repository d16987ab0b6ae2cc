// The simulator's page: it loads the module, runs a command line through the page's own
// function, shows the figures, and the screenshot shows the page.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { serveFolder } from '../../web/StaticServer.mjs';
import { launchBrowser, openPage, waitUntilReady, callPage, screenshot, colorsAt } from './Browser.mjs';

const [site, screens] = process.argv.slice(2);
const LINE = '--matches 200 --players 4 --seed 1 --json';
let server;
let browser;

before(async () => {
  server = await serveFolder(site);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function withoutTiming(text) {
  const { seconds, matchesPerSecond, ...figures } = JSON.parse(text);
  return figures;
}

test('the page plays the same matches as the module in node, and shows them', async () => {
  const page = await openPage(browser, `${server.url}sim.html`, { width: 640, height: 480 });
  await waitUntilReady(page);
  const printed = await callPage(page, 'ludoRun', LINE);
  const inNode = execFileSync('node', [path.join(site, 'ludo-sim.js'), ...LINE.split(' ')]);
  assert.deepEqual(withoutTiming(printed), withoutTiming(inNode));
  assert.equal(await page.$eval('#figures', (e) => e.textContent), printed);

  const png = await screenshot(page, path.join(screens, 'sim-page.png'));
  const box = await page.$eval('#figures', (e) => e.getBoundingClientRect().toJSON());
  const [background, figuresPanel] = await colorsAt(browser, png, [[4, 4], [box.x + 4, box.y + 4]]);
  assert.equal(background, '#EEF2F8');
  assert.equal(figuresPanel, '#FFFFFF');
  assert.deepEqual(page.problems, []);
});

test('a bad command line prints the program\'s one-line reason', async () => {
  const page = await openPage(browser, `${server.url}sim.html`);
  await waitUntilReady(page);
  assert.equal(await callPage(page, 'ludoRun', '--players 5'),
               'ludo-sim: --players must be between 2 and 4\n');
});
