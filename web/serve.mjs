// node serve.mjs FOLDER: serves FOLDER until stopped and prints where.
import { readdirSync } from 'node:fs';
import { serveFolder } from './StaticServer.mjs';

const folder = process.argv[2];
const { url } = await serveFolder(folder);
const pages = readdirSync(folder).filter((name) => name.endsWith('.html'));
console.log(`Serving ${folder} at ${url}`);
for (const page of pages) console.log(`  ${url}${page === 'index.html' ? '' : page}`);
