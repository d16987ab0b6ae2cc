// The simulator's module plays exactly the matches of the native program: the same figures for
// a seed, whatever the thread count, apart from the time taken.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';

const [site, nativeBuild] = process.argv.slice(2);
const moduleSim = path.join(site, 'ludo-sim.js');
const nativeSim = path.join(nativeBuild, 'app', 'sim', 'ludo-sim');
if (!existsSync(nativeSim)) throw new Error(`no ${nativeSim}: build the release preset first`);

function figures(command, args) {
  const report = JSON.parse(execFileSync(command[0], [...command.slice(1), ...args, '--json']));
  delete report.seconds;
  delete report.matchesPerSecond;
  delete report.threads;
  return report;
}

const runs = [
  ['--matches', '200', '--players', '4', '--seed', '1'],
  ['--matches', '150', '--players', '3', '--seed', '12345678901234567'],
  ['--matches', '150', '--players', '2', '--seed', '0'],
];

for (const args of runs) {
  test(`ludo-sim ${args.join(' ')}`, () => {
    const native = figures([nativeSim, '--threads', '3'], args);
    assert.equal(native.matches, Number(args[1]));
    assert.deepEqual(figures(['node', moduleSim], args), native);
  });
}
