// The page plays online: the game's page in headless chromium, over the browser's WebSocket,
// joins a room that `ludo --headless --server` created on the real ludo-server, both on
// 127.0.0.1, and plays its seat to the game-over screen; the page is refused a room that is not
// there, and says so when no server listens.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { serveFolder } from '../../web/StaticServer.mjs';
import { gameState, launchBrowser, openPage, runScript, waitUntilReady } from './Browser.mjs';

const [site, nativeBuild, source] = process.argv.slice(2);
const nativeLudo = path.join(nativeBuild, 'app', 'ludo', 'ludo');
const matchServer = path.join(nativeBuild, 'server', 'ludo-server');
for (const program of [nativeLudo, matchServer])
  if (!existsSync(program)) throw new Error(`no ${program}: build the release preset first`);
const data = path.join(source, 'data');

// Bounds of a whole match: the commands the two games are given, and the real time it takes.
const MOST_STEPS = 20000;
const MATCH_SECONDS = 240;
const WAIT_MS = 10;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A program's standard output, line by line, each line handed to the first waiter that wants it.
function lineReader(stream) {
  const waiters = [];
  const lines = [];
  createInterface({ input: stream }).on('line', (line) => {
    const waiter = waiters.findIndex((w) => w.wants(line));
    if (waiter >= 0) waiters.splice(waiter, 1)[0].resolve(line);
    else lines.push(line);
  });
  return (wants, seconds, what) => {
    const seen = lines.findIndex(wants);
    if (seen >= 0) return Promise.resolve(lines.splice(seen, 1)[0]);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${what} in ${seconds} s`)), seconds * 1000);
      waiters.push({ wants, resolve: (line) => { clearTimeout(timer); resolve(line); } });
    });
  };
}

// ludo-server on 127.0.0.1 (a free port unless given) with a data folder of its own, its
// computer seats playing at once.
async function startMatchServer(dataDir, port = 0) {
  const child = spawn(matchServer, ['--listen', `127.0.0.1:${port}`, '--data-dir', dataDir, '--data', data,
    '--threads', '1', '--computer-seconds', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await lineReader(child.stdout)((l) => l.startsWith('listening on 127.0.0.1:'), 10,
    'listening line from ludo-server');
  const listening = line.split(':').pop();
  return { child, port: listening, address: `ws://127.0.0.1:${listening}/` };
}

// `ludo --headless --server ADDRESS` over its pipes: each command followed by `state`, whose
// line (the only one that starts with '{') is the answer.
function headlessGame(address) {
  const child = spawn(nativeLudo, ['--headless', '--data', data, '--server', address],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const next = lineReader(child.stdout);
  return {
    child,
    async send(command) {
      child.stdin.write(`${command}\nstate\n`);
      return JSON.parse(await next((l) => l.startsWith('{'), 30, `state after ${command}`));
    },
  };
}

// A port of 127.0.0.1 where nothing listens.
async function closedPort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// What a person at the game taps now: its die when offered, else its furthest piece offered
// (a test ad that covers the board closed first).
function tapFor(state) {
  if (state.ads.interstitial) return 'ad close';
  const seat = state.online?.seat;
  if (state.screen !== 'game' || seat === null) return null;
  if (state.turn === seat && state.diceObjects.some((d) => d.id === seat && d.clickable))
    return 'tap die';
  const offered = state.pieces.filter((p) => p.player === seat && p.clickable);
  if (offered.length === 0) return null;
  const furthest = offered.reduce((a, b) => (b.index > a.index ? b : a));
  return `tap piece ${seat} ${furthest.piece}`;
}

// The record a game shows, in the server's terms.
function shownRecord(state, players) {
  const pieces = Array.from({ length: players }, () => []);
  for (const piece of state.pieces) pieces[piece.player].push(piece.index);
  return { pieces, turn: state.turn, sixRun: state.sixRun, winners: state.winners };
}

// The record the server's journal of room `code` holds after its last turn.
function journalRecord(dataDir, code, players) {
  let record = { pieces: Array.from({ length: players }, () => [-1, -1, -1, -1]), turn: 0,
    sixRun: 0, winners: [] };
  for (const line of readFileSync(path.join(dataDir, 'rooms', `${code}.journal`), 'utf8').split('\n')) {
    if (!line) continue;
    const entry = JSON.parse(line);
    if (entry.record) record = entry.record;
  }
  const { pieces, turn, sixRun, winners } = record;
  return { pieces, turn, sixRun, winners };
}

// Runs script lines on the page, what they printed (the game's log among it) kept in
// `page.printed`.
async function pageRun(page, lines) {
  const { status, output } = await runScript(page, lines);
  page.printed = (page.printed ?? '') + output;
  return status;
}

// The page's state line once it shows what `holds` wants, asked between the page's tasks, in
// which its socket's events come.
async function pageUntil(page, holds, what) {
  for (let i = 0; i < 500; ++i) {
    const state = await gameState(page);
    if (holds(state)) return state;
    await pageRun(page, 'frames 1');
    await pause(WAIT_MS);
  }
  assert.fail(`the page never showed ${what}: ${JSON.stringify((await gameState(page)).online)}`);
}

// The page's problems but the browser's own line for each connection it could not make.
const ownProblems = (page) => page.problems.filter((p) => !/^WebSocket connection to '.*' failed/.test(p));

let site_;
let browser;
let scratch;

before(async () => {
  site_ = await serveFolder(site);
  browser = await launchBrowser();
  scratch = mkdtempSync(path.join(tmpdir(), 'ludo-online-page-'));
});
after(async () => {
  await browser?.close();
  await site_?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function openOnlinePage(address) {
  const page = await openPage(browser, `${site_.url}index.html?headless&server=${encodeURIComponent(address)}`);
  await waitUntilReady(page);
  return page;
}

// The page's rolls before the server is killed and started again on its port and folder.
const ROLLS_BEFORE_THE_CUT = 3;

test('the page joins a room a headless game made, its code typed in small letters into the Online card on the keyboard, and plays its seat through the server to the game-over screen, taking it up again after the server was killed and started again', { timeout: MATCH_SECONDS * 1000 }, async () => {
  const dataDir = mkdtempSync(path.join(scratch, 'server-'));
  let { child: serverProcess, port, address } = await startMatchServer(dataDir);
  const host = headlessGame(address);
  let page;
  try {
    const created = await host.send('online create 2');
    const { code } = created.online;
    assert.match(code, /^[A-Z0-9]+$/);

    // The Online card's code field, typed into on the keyboard, and Enter.
    page = await openOnlinePage(address);
    await pageRun(page, 'tap online\nframes 1\ntap code\nframes 1');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
    await page.keyboard.type(code.toLowerCase());
    await pageRun(page, 'frames 1');
    assert.equal((await gameState(page)).online.entry, code);
    await page.keyboard.press('Enter');
    await pageRun(page, 'frames 1');
    const joined = await pageUntil(page, (s) => s.online.seat !== null, 'its seat');
    assert.equal(joined.online.seat, 1);
    assert.equal(joined.online.code, code);
    assert.equal(joined.online.connection, 'connected');

    await host.send('online start');
    await pageUntil(page, (s) => s.screen === 'game', 'the board');

    // Each game in turn taps what it offers or lets its frames run; the page's calls return
    // to its own tasks, where its socket's events come. Whenever the page is offered its die,
    // the server waits for that roll, so the page shows the record of the server's journal.
    const deadline = Date.now() + MATCH_SECONDS * 1000;
    let hostState = created;
    let pageState = joined;
    let checked = 0;
    for (let step = 0; step < MOST_STEPS && Date.now() < deadline; ++step) {
      if (hostState.screen === 'gameover' && pageState.screen === 'gameover') break;
      if (hostState.screen !== 'gameover') {
        const tap = tapFor(hostState);
        hostState = await host.send(tap ? `${tap}\nframes 2` : 'frames 30');
      }
      if (pageState.screen !== 'gameover') {
        const tap = tapFor(pageState);
        if (tap === 'tap die') {
          assert.deepEqual(shownRecord(pageState, 2), journalRecord(dataDir, code, 2));
          if (++checked === ROLLS_BEFORE_THE_CUT) {
            serverProcess.kill('SIGKILL');
            await pageUntil(page, (s) => s.online.connection === 'reconnecting', 'the connection lost');
            ({ child: serverProcess } = await startMatchServer(dataDir, port));
            pageState = await pageUntil(page, (s) => s.online.connection === 'connected' &&
              tapFor(s) === 'tap die', 'its seat taken up again, its die offered');
            assert.deepEqual(shownRecord(pageState, 2), journalRecord(dataDir, code, 2),
              'the match goes on where it was');
            continue;
          }
        }
        await pageRun(page, tap ? `${tap}\nframes 2` : 'frames 30');
        await pause(tap ? 0 : WAIT_MS);
        pageState = await gameState(page);
      }
    }
    assert.equal(pageState.screen, 'gameover', 'the page came to the game-over screen');
    assert.equal(hostState.screen, 'gameover', 'the headless game came to the game-over screen');
    assert.ok(checked > ROLLS_BEFORE_THE_CUT, 'the page rolled after the server came back');
    assert.match(page.printed, /Online: the connection was lost \(the connection broke\); connecting again/);
    assert.equal(pageState.online.phase, 'over');
    assert.deepEqual(shownRecord(pageState, 2), shownRecord(hostState, 2));
    assert.deepEqual(pageState.rows, hostState.rows);
    const finished = readdirSync(path.join(dataDir, 'finished')).filter((f) => f.startsWith(code));
    assert.equal(finished.length, 1, 'the server logged the finished match');
    const log = JSON.parse(readFileSync(path.join(dataDir, 'finished', finished[0]), 'utf8'));
    assert.deepEqual(pageState.winners, log.order);
    assert.ok(page.printed.includes(`Online: the match is over; its dice came from the seed ${log.seed}`),
      'the page logged the revealed seed');
    assert.ok(!page.printed.includes('disagree'), 'the page agreed with every event');
    assert.deepEqual(ownProblems(page), []);
  } finally {
    await page?.close();
    host.child.kill();
    serverProcess.kill();
  }
});

test('the page is refused a room that is not there, and says so when no server listens', async () => {
  const dataDir = mkdtempSync(path.join(scratch, 'server-'));
  const { child: serverProcess, address } = await startMatchServer(dataDir);
  try {
    const page = await openOnlinePage(address);
    await pageRun(page, 'online join ZZZZZZ');
    const refused = await pageUntil(page, () => page.printed.includes('Online: the server refused: no-room'),
      'the refusal');
    assert.equal(refused.online.connection, 'connected');
    assert.equal(refused.online.code, null);
    assert.deepEqual(page.problems, []);
    await page.close();
  } finally {
    serverProcess.kill();
  }

  const nowhere = `ws://127.0.0.1:${await closedPort()}/`;
  const page = await openOnlinePage(nowhere);
  await pageRun(page, 'online join ABCDEF');
  const failed = await pageUntil(page, (s) => s.online.connection === 'closed', 'the connection closed');
  assert.equal(failed.online.error, `cannot reach the server at ${nowhere}: the browser could not connect`);
  assert.deepEqual(ownProblems(page), []);
  await page.close();
});

test('while the game takes text, the page\'s field has the focus, a tap gives it back, and what is typed into it reaches the game whole', async () => {
  const page = await openPage(browser, `${site_.url}index.html?headless`);
  await waitUntilReady(page);
  // What the field hands the game, seen on its way to the module's own functions (which the
  // toolchain's stubs put in their place at their first call: an empty text types nothing).
  await page.evaluate(() => {
    window.handed = [];
    const empty = Module._malloc(1);
    Module.HEAPU8[empty] = 0;
    Module._ludo_page_typed(empty);
    Module._free(empty);
    const typed = Module._ludo_page_typed;
    const erased = Module._ludo_page_erased;
    Module._ludo_page_typed = (text) => {
      const bytes = Module.HEAPU8.subarray(text, Module.HEAPU8.indexOf(0, text));
      window.handed.push(new TextDecoder().decode(bytes));
      return typed(text);
    };
    Module._ludo_page_erased = () => {
      window.handed.push('<erase>');
      return erased();
    };
  });
  const focused = () => page.evaluate(() => document.activeElement.id);
  const handed = () => page.evaluate(() => window.handed.splice(0));
  // The field as a phone's keyboard changes it: `value`, then an input event of that kind.
  const change = (value, kind, composing = false) => page.evaluate((value, kind, composing) => {
    const field = document.getElementById('typing');
    if (kind === 'compositionstart') return void field.dispatchEvent(new CompositionEvent(kind));
    field.value = value;
    if (kind === 'compositionend') return void field.dispatchEvent(new CompositionEvent(kind));
    field.dispatchEvent(new InputEvent('input', { inputType: kind, isComposing: composing }));
  }, value, kind, composing);

  assert.notEqual(await focused(), 'typing');
  await page.evaluate(() => Module.ludoTextEntry(true));
  assert.equal(await focused(), 'typing');

  await page.keyboard.type('k7m');
  assert.deepEqual(await handed(), ['k', '7', 'm'], 'a real keyboard\'s text, each key once');
  await change('', 'deleteContentBackward');
  await change(' 2', 'insertText');
  await change('', 'compositionstart');
  await change(' p', 'insertCompositionText', true);
  await change(' pq', 'insertCompositionText', true);
  await change(' pq', 'compositionend');
  await change(' K7M2PQ', 'insertFromPaste');
  assert.deepEqual(await handed(), ['<erase>', '2', 'pq', 'K7M2PQ'],
    'an erasure, a key, a composition once it ends, a paste');

  await page.evaluate(() => document.getElementById('typing').blur());
  const box = await page.$eval('#canvas', (canvas) => canvas.getBoundingClientRect().toJSON());
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  assert.equal(await focused(), 'typing', 'a tap gives the field the focus back');

  await page.evaluate(() => Module.ludoTextEntry(false));
  assert.notEqual(await focused(), 'typing');
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  assert.notEqual(await focused(), 'typing', 'once the game takes no text, a tap leaves the focus be');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The site as an https origin serves it: the tab's requests to https://ludo.test/ answered
// from the site's folder by the test, so the page is a secure context with no certificate.
async function openSecurePage(query) {
  const page = await openPage(browser, 'about:blank');
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== 'https://ludo.test') return request.abort();
    const file = path.join(site, path.normalize(url.pathname));
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile())
      return request.respond({ status: 404, body: '' });
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
    return request.respond({ status: 200, body: readFileSync(file),
      contentType: types[path.extname(file)] ?? 'application/octet-stream' });
  });
  await page.goto(`https://ludo.test/index.html${query}`, { waitUntil: 'load' });
  await waitUntilReady(page);
  return page;
}

test('an https page says it reaches the server only at a wss:// address, and does not try a ws:// one that is not the machine\'s own', async () => {
  const address = 'ws://play.example.invalid:8765/';
  const page = await openSecurePage(`?headless&server=${encodeURIComponent(address)}`);
  assert.equal(await page.evaluate(() => window.isSecureContext), true);
  await pageRun(page, 'online join ABCDEF');
  const failed = await pageUntil(page, (s) => s.online.connection === 'closed', 'the connection closed');
  assert.equal(failed.online.error, `cannot reach the server at ${address}: an https page reaches the ` +
    `server only at a wss:// address, not ${address}`);
  assert.ok(!page.problems.some((p) => /Mixed Content|SecurityError/.test(p)), page.problems.join('\n'));
  await page.close();
});
