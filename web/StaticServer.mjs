// Serves one folder over HTTP on 127.0.0.1, read only: what a static web host does for the site.
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wav': 'audio/wav',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// The file a request names, or null when it names nothing inside the folder: the path is
// resolved, symbolic links followed, and anything that ends outside `root` refused.
async function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  let file = path.join(root, path.normalize('/' + decoded));
  try {
    if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
    const real = await realpath(file);
    if (real !== root && !real.startsWith(root + path.sep)) return null;
    return (await stat(real)).isFile() ? real : null;
  } catch {
    return null;
  }
}

function refuse(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text + '\n');
}

// The target of a request as a path, or null when it cannot be parsed.
function pathOf(request) {
  try {
    return new URL(request.url, 'http://127.0.0.1').pathname;
  } catch {
    return null;
  }
}

// Sends the file, or refuses it when it cannot be opened after all (read permission, or gone
// since it was found).
function sendFile(request, response, file, size) {
  const stream = createReadStream(file);
  stream.once('error', (error) => {
    if (response.headersSent) return void response.destroy();
    if (error.code === 'EACCES' || error.code === 'EPERM') return refuse(response, 403, 'forbidden');
    refuse(response, 404, 'not found');
  });
  stream.once('open', () => {
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') {
      stream.destroy();
      return void response.end();
    }
    stream.pipe(response);
  });
}

// Starts serving `folder` on a free port. Resolves to { url, close }. No request, however
// malformed, stops it.
export async function serveFolder(folder) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD')
      return refuse(response, 405, 'only GET and HEAD');
    const urlPath = pathOf(request);
    if (urlPath === null) return refuse(response, 400, 'bad request');
    const file = await fileFor(root, urlPath);
    if (!file) return refuse(response, 404, 'not found');
    try {
      sendFile(request, response, file, (await stat(file)).size);
    } catch {
      refuse(response, 404, 'not found');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
