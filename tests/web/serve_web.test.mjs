// scripts/serve-web, the local web server, as a client that sends anything would meet it: a
// target that is no URL is answered 400 and a file it may not read 403, and it stays up for
// the next request. Only raw requests to 127.0.0.1, a few, each with a time limit.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';

const [source] = process.argv.slice(2);
const REPLY_MS = 5000;
// Permissions do not hold for root: the server then runs as nobody.
const NOBODY = 65534;

let folder;
let server;
let port;

before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'ludo-serve-'));
  chmodSync(folder, 0o755);
  writeFileSync(path.join(folder, 'index.html'), '<p>ludo</p>\n');
  writeFileSync(path.join(folder, 'secret.txt'), 'not for the server\n');
  chmodSync(path.join(folder, 'secret.txt'), 0o000);
  const asNobody = process.getuid() === 0 ? { uid: NOBODY, gid: NOBODY } : {};
  server = spawn(path.join(source, 'scripts', 'serve-web'), [folder],
    { stdio: ['ignore', 'pipe', 'inherit'], ...asNobody });
  port = await new Promise((resolve, reject) => {
    const late = setTimeout(() => reject(new Error('serve-web printed no address')), REPLY_MS);
    let printed = '';
    server.stdout.on('data', (chunk) => {
      printed += chunk;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(printed);
      if (!found) return;
      clearTimeout(late);
      resolve(Number(found[1]));
    });
    server.once('exit', (status) => reject(new Error(`serve-web ended with ${status}`)));
  });
});
after(() => {
  server?.kill();
  rmSync(folder, { recursive: true, force: true });
});

// The status line the server answers a raw request with.
function statusOf(request) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1', () => socket.write(request));
    let reply = '';
    socket.setTimeout(REPLY_MS, () => socket.destroy(new Error(`no answer to ${request}`)));
    socket.on('data', (chunk) => {
      reply += chunk;
      if (reply.includes('\r\n')) {
        resolve(reply.slice(0, reply.indexOf('\r\n')));
        socket.destroy();
      }
    });
    socket.on('error', reject);
    socket.on('end', () => resolve(reply));
  });
}

const get = (target) => `GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`;

test('a target that is no URL is a bad request, and the server stays up', async () => {
  assert.equal(await statusOf(get('http://[')), 'HTTP/1.1 400 Bad Request');
  assert.equal(await statusOf(get('/')), 'HTTP/1.1 200 OK');
});

test('a file the server may not read is forbidden, and the server stays up', async () => {
  assert.equal(await statusOf(get('/secret.txt')), 'HTTP/1.1 403 Forbidden');
  assert.equal(await statusOf(get('/index.html')), 'HTTP/1.1 200 OK');
  assert.equal(server.exitCode, null, 'still running');
});
