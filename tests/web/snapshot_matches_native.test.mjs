// The SDL backend as built for the web draws what the native one draws: ludo-snapshot's module,
// run in node, writes the native program's pixels for the same board. The two compilers and
// maths libraries may round a curve differently, which moves a rare edge pixel by one step.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, pixelDifference } from './Browser.mjs';

const [nodePrograms, nativeBuild, source] = process.argv.slice(2);
const moduleSnapshot = path.join(nodePrograms, 'ludo-snapshot.js');
const nativeSnapshot = path.join(nativeBuild, 'app', 'snapshot', 'ludo-snapshot');
const folders = ['--data', path.join(source, 'data'), '--assets', path.join(source, 'assets')];
let browser;
let scratch;

before(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(path.join(tmpdir(), 'ludo-snapshots-'));
});
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const boards = [
  ['--theme', 'bright', '--players', '4', '--color', 'red', '--size', '540x960'],
  ['--theme', 'dark', '--players', '2', '--color', 'blue', '--size', '360x800'],
  ['--theme', 'dark', '--players', '3', '--color', 'yellow', '--size', '1080x1920'],
];

for (const board of boards) {
  test(`ludo-snapshot ${board.join(' ')}`, async () => {
    const drawn = (command, name) => {
      const out = path.join(scratch, name);
      execFileSync(command[0], [...command.slice(1), ...board, ...folders, '--out', out]);
      return readFileSync(out);
    };
    const native = drawn([nativeSnapshot], 'native.png');
    const web = drawn(['node', moduleSnapshot], 'web.png');
    const { channels, differing, largest } = await pixelDifference(browser, native, web);
    assert.ok(largest <= 1 && differing <= channels / 100000,
              `${differing} of ${channels} colour channels differ, by up to ${largest}`);
  });
}
