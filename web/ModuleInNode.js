// Node has fetch, which cannot read a file path: hand it the module's code from the file beside
// this script instead. In a page the module is fetched as usual.
if (typeof process === 'object' && typeof require === 'function' && !Module['wasmBinary']) {
  Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
}
