// What the browser tests share: a static server for the site on 127.0.0.1, Chromium found on the machine, and
// the phone the page is shown on.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
               '.svg': 'image/svg+xml', '.otf': 'font/otf', '.data': 'application/octet-stream'};

// Serves the site's files (GET only); `sent` counts what went out, per path. `server.rewrite(path, fn)` changes a
// file as served (a new version of the site, without building one).
function serve(root, port = 0) {
  const sent = {};
  const rewrites = {};
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end(); return; }
      const rewrite = rewrites[url.pathname];
      if (rewrite) body = Buffer.from(rewrite(body.toString('utf8')));
      // Revalidated as a real server would: an unchanged file is not sent again.
      const modified = rewrite ? new Date().toUTCString() : fs.statSync(file).mtime.toUTCString();
      if (req.headers['if-modified-since'] === modified) { res.writeHead(304).end(); return; }
      sent[url.pathname] = (sent[url.pathname] || 0) + body.length;
      sent.total = (sent.total || 0) + body.length;
      res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                          'Cache-Control': 'no-cache', 'Last-Modified': modified});
      res.end(body);
    });
  });
  server.sent = sent;
  server.rewrite = (pathname, fn) => { rewrites[pathname] = fn; };
  return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// Debian's chromium on PATH (or CHROMIUM): the tests never download a browser.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try { fs.accessSync(p, fs.constants.X_OK); return p; } catch { /* next */ }
    }
  }
  throw new Error('chromium is not on PATH (Debian package chromium; or set CHROMIUM)');
}

// No calls home from the browser (the machine's network is closed), and sound only after a touch, as phones do.
function chromiumArgs() {
  return ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
          '--disable-component-update', '--disable-sync', '--autoplay-policy=document-user-activation-required'];
}

const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
               locale: 'en-US'};

module.exports = {serve, findChromium, chromiumArgs, PHONE};
