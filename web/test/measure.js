// The web build's goals measured in headless Chromium as a phone (make measure-web): page load to the complete
// title, the first visit of every view (the frame that first draws it), memory after each view, and the
// whole site's transfer size compressed. Prints the figures; the goals are reported, not asserted.
// usage: node measure.js SITE_DIR [RUNS]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');
const {serve, findChromium, chromiumArgs, PHONE} = require('./harness');

const site = path.resolve(process.argv[2] || 'build-web/site');
const runs = +(process.argv[3] || 5);
// SCALE=1 measures the same phone at device scale 1, to see what the pixel count costs.
const phone = {...PHONE, deviceScaleFactor: +(process.env.SCALE || PHONE.deviceScaleFactor)};

function median(v) { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; }

// Resident memory of the renderer and GPU processes of the browser that runs this profile (its descendants).
function rssMb(profile) {
  const procs = {};
  for (const pid of fs.readdirSync('/proc').filter(p => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'latin1');
      procs[pid] = {ppid: stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1],
                    cmd: fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1')};
    } catch { /* gone */ }
  }
  const root = Object.keys(procs).find(p => procs[p].cmd.includes(`--user-data-dir=${profile}`) &&
                                            !procs[p].cmd.includes('--type='));
  let kb = 0;
  for (const pid of Object.keys(procs)) {
    let up = pid;
    while (up && procs[up] && up !== root) up = procs[up].ppid;
    if (up !== root || !/--type=(renderer|gpu-process)/.test(procs[pid].cmd)) continue;
    try {
      const m = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'latin1'));
      if (m) kb += +m[1];
    } catch { /* gone */ }
  }
  return kb / 1024;
}

async function open(url, profile) {
  const context = await chromium.launchPersistentContext(profile, {executablePath: findChromium(), headless: true,
                                                                  args: chromiumArgs(), ...phone});
  const page = context.pages()[0] || await context.newPage();
  return {context, page};
}

async function loadTime(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.erTrace && Module.erTrace.includes('web started'), null,
                             {timeout: 30000, polling: 5});
  // From the start of the navigation to the first frame of the title (every picture on it drawn).
  return page.evaluate(() => Module.erStartedAt - performance.timeOrigin);
}

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;

  // Transfer: every file of the site, as a server would send it compressed (gzip -9).
  let raw = 0, packed = 0;
  const walk = dir => {
    for (const f of fs.readdirSync(dir, {withFileTypes: true})) {
      const p = path.join(dir, f.name);
      if (f.isDirectory()) walk(p);
      else { const b = fs.readFileSync(p); raw += b.length; packed += zlib.gzipSync(b, {level: 9}).length; }
    }
  };
  walk(site);
  console.log(`site: ${(raw / 1e6).toFixed(2)} MB, ${(packed / 1e6).toFixed(2)} MB compressed (goal <= 20 MB)`);

  const first = [], again = [];
  for (let i = 0; i < runs; i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'eightrooms-measure-'));
    const {context, page} = await open(url, profile);
    first.push(await loadTime(page, url));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 15000}).catch(() => {});
    again.push(await loadTime(page, url));
    if (i === 0) console.log(`first visit: ${(server.sent.total / 1e6).toFixed(2)} MB sent by the server`);
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(`load to the complete title: first visit median ${median(first).toFixed(0)} ms ` +
              `(${first.map(v => v.toFixed(0)).join(', ')}); from the cache ${median(again).toFixed(0)} ms (goal <= 1500 ms)`);

  // The same browser showing an empty page: what its renderer and GPU processes hold without the game.
  const blankProfile = fs.mkdtempSync(path.join(os.tmpdir(), 'eightrooms-measure-'));
  const blank = await open(url, blankProfile);
  await blank.page.goto('about:blank');
  await blank.page.waitForTimeout(1000);
  const baseline = rssMb(blankProfile);
  await blank.context.close();
  fs.rmSync(blankProfile, {recursive: true, force: true});

  // Every view once, in the stage, as a player's first visit: the frame that draws it, and memory after it.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'eightrooms-measure-'));
  const {context, page} = await open(url, profile);
  await loadTime(page, url);
  await page.evaluate(() => Module.ccall('er_start_scene', 'number', ['string'], ['Stage1Scene']));
  await page.waitForTimeout(1500);
  const views = await page.evaluate(() => JSON.parse(Module.ccall('er_view_names', 'string', [], [])));
  const frame = [];
  let peakHeap = 0, peakRss = 0, worst = '';
  for (const v of views) {
    const cost = await page.evaluate(async name => {
      const next = () => new Promise(r => requestAnimationFrame(() => r()));
      await next();
      Module.ccall('er_take_slowest_frame_ms', 'number', [], []);
      Module.ccall('er_show_view', 'number', ['string'], [name]);
      await next();
      await next();
      return Module.ccall('er_take_slowest_frame_ms', 'number', [], []);
    }, v);
    frame.push(cost);
    if (cost >= Math.max(...frame)) worst = v;
    const heap = await page.evaluate(() => (Module.HEAP8.length + (performance.memory ? performance.memory.usedJSHeapSize : 0)) / 1048576);
    peakHeap = Math.max(peakHeap, heap);
    peakRss = Math.max(peakRss, rssMb(profile));
  }
  console.log(`first visit of each of ${views.length} views: median ${median(frame).toFixed(1)} ms, ` +
              `worst ${Math.max(...frame).toFixed(1)} ms (${worst}) (goal <= 16 ms)`);
  console.log(`memory after every view: wasm + JS heap at most ${peakHeap.toFixed(0)} MB; ` +
              `renderer and GPU processes at most ${peakRss.toFixed(0)} MB resident, ${baseline.toFixed(0)} MB of it the ` +
              `same browser's on an empty page (goal <= 300 MB)`);
  await context.close();
  fs.rmSync(profile, {recursive: true, force: true});
  server.close();
}

main().catch(e => { console.error(e.stack || e); process.exit(1); });
