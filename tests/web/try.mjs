import { serveFolder } from '../../web/StaticServer.mjs';
import { launchBrowser, openPage, waitUntilReady, screenshot } from './Browser.mjs';
const server = await serveFolder(process.argv[2]);
const browser = await launchBrowser();
const page = await openPage(browser, `${server.url}index.html${process.argv[3] || ''}`);
page.on('console', (m) => console.log('console', m.type(), m.text()));
try { await waitUntilReady(page); } catch (e) { console.log(String(e)); }
console.log('first frame', await page.evaluate(() => window.ludoFirstFrameMs));
await screenshot(page, '/tmp/web2-try/a.png');
const r = await page.evaluate(() => window.ludoScript('state'));
console.log(JSON.stringify(r).slice(0, 3000));
await browser.close(); await server.close();
