// The site in headless Chromium as a phone (390 x 844 CSS pixels, device scale 3, touch): the title, a new game
// through the opening by taps, moves, two locks, a pick-up and a selected item in the stage by touching the
// objects where the page draws them, then the saved game after a killed browser, a reload, a closed tab and
// with no network. Each step is checked in the page's trace and in screenshots.
// usage: node phone.test.js SITE_DIR [SHOT_DIR]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {decode, pixel, difference} = require('./png');
const {serve, findChromium, chromiumArgs, PHONE} = require('./harness');

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(path.dirname(site), 'test-shots'));
fs.mkdirSync(shots, {recursive: true});

let step = 0;
function passed(what) { console.log(`ok ${++step} - ${what}`); }

// The browser with a profile on disk, so that what the page saved outlives the process.
async function launch(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args: chromiumArgs(), ...PHONE,
  });
  return context;
}

// The main browser process of a profile (the one without --type), for killing it as the system would.
function browserPid(profile) {
  for (const pid of fs.readdirSync('/proc').filter(p => /^\d+$/.test(p))) {
    let cmd;
    try { cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1').split('\0'); } catch { continue; }
    if (cmd.includes(`--user-data-dir=${profile}`) && !cmd.some(a => a.startsWith('--type='))) return +pid;
  }
  return 0;
}

class Game {
  constructor(page) { this.page = page; this.seen = 0; }

  async open(url) {
    const t0 = Date.now();
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.erTrace && Module.erTrace.includes('web started'),
                                    null, {timeout: 30000});
    this.seen = 0;
    return Date.now() - t0;
  }
  trace() { return this.page.evaluate(() => Module.erTrace.slice()); }
  // Waits for a trace line (text after the time stamp) from the lines not yet seen; returns its index.
  async waitLine(pattern, timeout = 15000) {
    const re = pattern instanceof RegExp ? pattern : new RegExp('^[0-9.]+ ' + pattern.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$');
    const from = this.seen;
    const handle = await this.page.waitForFunction(([src, flags, from]) => {
      const re = new RegExp(src, flags);
      const i = Module.erTrace.findIndex((l, n) => n >= from && re.test(l));
      return i >= 0 ? i + 1 : 0;
    }, [re.source, re.flags, from], {timeout, polling: 20}).catch(() => null);
    if (!handle) {
      const recent = (await this.trace()).slice(-25).join('\n  ');
      throw new Error(`no trace line ${re} within ${timeout} ms; the last lines:\n  ${recent}`);
    }
    this.seen = await handle.jsonValue();
    return this.seen - 1;
  }
  object(name) {
    return this.page.evaluate(n => JSON.parse(Module.ccall('er_object_on_page', 'string', ['string'], [n])), name);
  }
  saved() { return this.page.evaluate(() => JSON.parse(Module.ccall('er_saved_values', 'string', [], []))); }
  // Touches an object where it is drawn, again while the game does not take it yet (a gate still closed, an
  // animation running), until the trace shows the tap.
  async tap(name, tries = 20) {
    let o = {};
    for (let i = 0; i < tries; i++) {
      o = await this.object(name);
      if (o.error) throw new Error(`${name}: ${o.error}`);
      if (o.shown) {
        await this.page.touchscreen.tap(o.x, o.y);
        // The window traces a touched object by its path.
        try { return await this.waitLine(`tap ${o.path}`, 1500); } catch { /* not taken yet */ }
      } else {
        await this.page.waitForTimeout(300);
      }
    }
    throw new Error(`${name} (${JSON.stringify(o)}) was touched ${tries} times and never taken`);
  }
  // Opens the bug report from the menu, types into its field on the keyboard and sends it.
  async report(text) {
    await this.tap('UI/MenuButton');
    await this.tap('ReportButton');
    await this.touch('ReportInput');  // the field takes the keyboard; no click
    await this.page.keyboard.type(text);
    await this.page.waitForTimeout(300);
    await this.tap('SendButton');
  }
  // Whether the object (a panel's part: it may draw nothing itself) is shown within a few seconds.
  async showsSoon(name, ms = 4000) {
    for (let t = 0; t < ms; t += 100) {
      if ((await this.object(name)).active) return true;
      await this.page.waitForTimeout(100);
    }
    return false;
  }
  // Touches an object where it is drawn, once (an input field: it takes the focus, not a click).
  async touch(name) {
    const o = await this.object(name);
    if (!o.shown) throw new Error(`${name} is not on the screen`);
    await this.page.touchscreen.tap(o.x, o.y);
    await this.page.waitForTimeout(200);
  }
  async shot(name) {
    const file = path.join(shots, name + '.png');
    await this.page.screenshot({path: file});
    return decode(fs.readFileSync(file));
  }
  // The object's box in screenshot pixels.
  async box(name) {
    const o = await this.object(name);
    const k = PHONE.deviceScaleFactor;
    return {x: (o.x - o.w / 2) * k, y: (o.y - o.h / 2) * k, w: o.w * k, h: o.h * k};
  }
  async storeWritten() {
    await this.page.waitForFunction(() => Module.erStore.pending() === 0, null, {timeout: 5000, polling: 5});
  }
}

function bright(rgb) { return rgb[0] + rgb[1] + rgb[2] > 600; }
function black(rgb) { return rgb[0] + rgb[1] + rgb[2] < 12; }

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'eightrooms-phone-'));
  let context = await launch(profile);
  try {
    let game = new Game(context.pages()[0] || await context.newPage());
    const errors = [];
    const watch = page => page.on('pageerror', e => errors.push(e.message));
    watch(game.page);

    // The title, complete: every button drawn with its lettering, the bars above and below black.
    await game.open(url);
    await game.waitLine('ad banner-loaded ca-app-pub-3940256099942544/6300978111');
    await game.page.waitForTimeout(300);
    let img = await game.shot('01-title');
    const ng = await game.box('NewGameButton');
    assert.ok(black(pixel(img, 20, 20)) && black(pixel(img, img.width - 20, img.height - 20)), 'letterbox bars are black');
    assert.ok(bright(pixel(img, ng.x + ng.w * 0.12, ng.y + ng.h / 2)), 'the New game button is drawn');
    let ink = 0;
    for (let x = ng.x; x < ng.x + ng.w; x += 3) if (!bright(pixel(img, x, ng.y + ng.h / 2))) ink++;
    assert.ok(ink > 10, 'the New game button has its lettering');
    assert.strictEqual((await game.object('LoadGameButton')).shown, true);
    passed('the title appears complete, letterboxed in portrait');

    // Turned to landscape and back: the game fits the new shape whole, bars beside it, then fills the width again.
    await game.page.setViewportSize({width: 844, height: 390});
    await game.page.waitForTimeout(500);
    const turned = await game.object('NewGameButton');
    img = await game.shot('01b-title-landscape');
    assert.ok(Math.abs(turned.x - 422) < 2, 'the game is centred on the wide screen');
    assert.ok(turned.w < ng.w / 3 * 0.6, 'the game is scaled down to the height');
    assert.ok(black(pixel(img, 30, img.height / 2)) && black(pixel(img, img.width - 30, img.height / 2)), 'bars beside it');
    assert.ok(bright(pixel(img, (turned.x - turned.w * 0.38) * 3, turned.y * 3)), 'the button is drawn where it is');
    await game.page.setViewportSize(PHONE.viewport);
    await game.page.waitForTimeout(500);
    assert.deepStrictEqual(await game.box('NewGameButton'), ng, 'back in portrait, as before');
    passed('turning the phone re-fits the game, letterboxed either way');

    // The sound's audio context is there from the start; a phone's browser lets it play from the first touch
    // (headless Chromium lets it run before, so only the state after the touch is checked).
    assert.ok(await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext !== undefined), 'sound is open');
    await game.tap('NewGameButton');
    await game.waitLine('load OpeningScene');
    await game.page.waitForTimeout(200);
    const taps = (await game.trace()).filter(l => / tap NewGameButton/.test(l)).length;
    assert.strictEqual(taps, 1, 'one touch is one tap (no mouse event made from it)');
    assert.strictEqual(await game.page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    passed('a new game starts with one touch, and the sound starts with it');

    // The opening, read through by touching the message board's page.
    await game.waitLine(/ text MessageBoard /, 30000);
    img = await game.shot('02-opening');
    const board = await game.box('MessageBoard');
    assert.ok(difference(img, await game.shot('02-opening'), board) < 1, 'the page holds still');
    let pages = 0;
    for (let i = 0; i < 200; i++) {
      const t = await game.trace();
      if (t.some(l => / scene Stage1Scene$/.test(l))) break;
      await game.page.touchscreen.tap(195, 500);
      pages++;
      await game.page.waitForTimeout(250);
    }
    await game.waitLine('view 1_1', 30000);
    const opening = await game.trace();
    assert.ok(opening.some(l => / video play VideoPlayerObject video\/Opening1\.ivf$/.test(l)), 'the first clip plays');
    assert.deepStrictEqual(opening.filter(l => /cannot be played/.test(l)), [], 'every clip decodes');
    passed(`the opening reads through by taps (${pages} touches) and its clips into the stage`);

    // Moves between views; each view draws differently.
    await game.page.waitForTimeout(3500);
    const v11 = await game.shot('03-view-1_1');
    await game.tap('Stage1_1_1_Move_1_4');
    await game.waitLine('view 1_4');
    await game.tap('Stage1_1_4_Move_1_5');
    await game.waitLine('view 1_5');
    await game.page.waitForTimeout(600);
    const v15 = await game.shot('04-view-1_5');
    assert.ok(difference(v11, v15) > 10, 'view 1_5 looks different from view 1_1');
    await game.tap('UnderCursor');
    await game.tap('Stage1_1_4_Move_1_7');
    await game.waitLine('view 1_7');
    passed('moves between views by touching the move spots and cursors');

    // The chalk box's lock, solved by touching its inputs.
    for (const n of [1, 1, 1, 2, 4, 4]) await game.tap(`Stage1_1_7_Input_${n}`);
    await game.waitLine('save openChokeBox=1');
    await game.page.waitForTimeout(5500);  // the box opens: the stage takes no touch meanwhile
    passed('the chalk box lock is solved by touch');

    // The cleaning locker's lock, and the broom inside it picked up.
    for (const name of ['UnderCursor', 'UnderCursor', 'LeftCursor', 'Stage1_3_1_Move_3_7']) await game.tap(name);
    await game.waitLine('view 3_7');
    for (const n of [1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3]) await game.tap(`Stage1_3_7_Input_${n}`);
    await game.waitLine('save openCleanLocker=1');
    await game.page.waitForTimeout(5500);
    await game.tap('Stage1_3_7_ItemGet_Houki');
    await game.waitLine('save getHouki=1');
    // The game holds still until the store has the step, then goes on; the browser is killed at once.
    await game.waitLine('web store written', 5000);
    const savedBeforeKill = await game.saved();
    assert.strictEqual(savedBeforeKill.hasHouki, 1);
    const pid = browserPid(profile);
    assert.ok(pid > 0, 'the browser process is found');
    process.kill(pid, 'SIGKILL');
    await context.close().catch(() => {});
    passed('a pick-up is saved before the game goes on; the browser is killed right after');

    // The browser again: the game continues with the broom.
    context = await launch(profile);
    game = new Game(context.pages()[0] || await context.newPage());
    watch(game.page);
    await game.open(url);
    assert.deepStrictEqual(await game.saved(), savedBeforeKill, 'every saved value came back');
    assert.strictEqual((await game.object('LoadGameButton')).shown, true);
    await game.tap('LoadGameButton');
    await game.waitLine('scene Stage1Scene');
    await game.page.waitForTimeout(3500);
    await game.tap('ItemImageCloseButton', 3).catch(() => {});  // the picked-up item's picture, if it shows again
    assert.strictEqual((await game.object('NA_Houki')).shown, true, 'the broom is in the item strip');
    const slot = await game.box('NA_Houki');
    const unselected = await game.shot('05-continued');
    await game.tap('NA_Houki');
    await game.page.waitForTimeout(300);
    assert.strictEqual((await game.object('Selected_Houki')).shown, true, 'the broom shows as selected');
    const selected = await game.shot('06-item-selected');
    assert.ok(difference(unselected, selected, slot) > 3, 'the selected broom looks selected');
    passed('after the kill, Continue brings the broom back, and it can be selected');

    // The bug report through the browser's fetch: the same form the desktop posts, the thanks shown.
    const posts = [];
    await context.route(/\/formResponse$/, route => {
      posts.push(route.request().postData());
      route.fulfill({status: 200, headers: {'Access-Control-Allow-Origin': '*'}, body: 'thanks'});
    });
    await game.report('door & 引き出し');
    await game.waitLine(/ http 200$/);
    assert.strictEqual(posts.length, 1);
    assert.match(posts[0], /^entry\.\d+=%5B.*door\+%26\+%E5%BC%95%E3%81%8D%E5%87%BA%E3%81%97$/, 'the form as the desktop encodes it');
    await game.shot('06b-report-sent');
    assert.ok(await game.showsSoon('ReportThanks'), 'the thanks are shown');
    await game.shot('06b-report-sent');
    await game.tap('CloseReportButton');
    passed('the bug report posts its form through fetch and thanks the player');

    // A reload, and a closed tab: the same saved game, the same picture.
    const saved = await game.saved();
    await game.page.reload();
    await game.page.waitForFunction(() => Module.erTrace.includes('web started'), null, {timeout: 30000});
    game.seen = 0;
    assert.deepStrictEqual(await game.saved(), saved);
    await game.tap('LoadGameButton');
    await game.waitLine('scene Stage1Scene');
    await game.page.waitForTimeout(3500);
    const reloaded = await game.shot('07-reloaded');
    assert.ok(difference(unselected, reloaded) < 4, 'the continued game looks as it did before the reload');
    await game.page.close();
    game = new Game(await context.newPage());
    watch(game.page);
    await game.open(url);
    assert.deepStrictEqual(await game.saved(), saved);
    passed('a reload and a closed tab keep the saved game');

    // No network: the service worker has the whole game.
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 15000});
    // Chromium's own verdict: the manifest reads cleanly and the site can be installed as an app.
    const cdp = await context.newCDPSession(game.page);
    assert.deepStrictEqual((await cdp.send('Page.getAppManifest')).errors, []);
    assert.deepStrictEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    await cdp.detach();
    passed('the site is an installable app (manifest, icons, service worker)');
    await context.setOffline(true);
    await game.page.reload();
    await game.page.waitForFunction(() => Module.erTrace.includes('web started'), null, {timeout: 30000});
    game.seen = 0;
    assert.deepStrictEqual(await game.saved(), saved);
    img = await game.shot('08-offline-title');
    assert.ok(bright(pixel(img, ng.x + ng.w * 0.12, ng.y + ng.h / 2)), 'the title is drawn offline');
    passed('with no network the game starts from the cache, with its saved game');

    // Offline, the bug report says it cannot connect and sends nothing.
    await game.tap('LoadGameButton');
    await game.waitLine('scene Stage1Scene');
    await game.page.waitForTimeout(3500);
    await game.report('offline');
    await game.waitLine(/ http error Cannot connect to destination host$/);
    assert.ok(await game.showsSoon('ReportError'), 'the player is told it could not be sent');
    assert.strictEqual(posts.length, 1, 'nothing was sent');
    await game.shot('08b-report-offline');
    passed('offline, the bug report says it cannot connect');

    // A new version of the site: its service worker fills a cache of its own, drops the old one, and the saved
    // game stays.
    await context.setOffline(false);
    const before = await game.page.evaluate(() => caches.keys());
    assert.strictEqual(before.length, 1);
    server.rewrite('/sw.js', text => text.replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'"));
    await game.page.evaluate(() => navigator.serviceWorker.getRegistration().then(r => r.update()));
    await game.page.waitForFunction(old => caches.keys().then(k => k.length === 1 && k[0] === old + '-next'),
                                    before[0], {timeout: 30000, polling: 200});
    await game.page.reload();
    await game.page.waitForFunction(() => Module.erTrace.includes('web started'), null, {timeout: 30000});
    assert.deepStrictEqual(await game.saved(), saved, 'the saved game outlives the new version');
    passed('a new version of the site replaces the cache and keeps the saved game');

    assert.deepStrictEqual(errors, [], 'no script errors in the page');
    await context.close();

    // A browser that will not keep the game (private mode, a full disk): the player is told, and the game
    // plays on with every refused save logged.
    const browser = await chromium.launch({executablePath: findChromium(), headless: true, args: chromiumArgs()});
    try {
      // The device language from the browser (navigator.languages), through the desktop's rules: the title in
      // that language, and only the font face of its region fetched.
      for (const [locale, words, face] of [['ja-JP', 'Words_JP', 'JP'], ['ko-KR', 'Words_KR', 'KR'],
                                           ['zh-TW', 'Words_CT', 'TC'], ['de-DE', 'Words_EN', 'JP']]) {
        const ctx = await browser.newContext({...PHONE, locale});
        const g = new Game(await ctx.newPage());
        await g.open(url + '?nosw');
        await g.page.waitForTimeout(300);
        assert.strictEqual((await g.object(`NewGameButton/${words}`)).shown, true, `${locale}: the title's words`);
        const fonts = await g.page.evaluate(() => performance.getEntriesByType('resource')
          .map(e => new URL(e.name).pathname).filter(p => p.includes('/fonts/')));
        assert.deepStrictEqual(fonts, [`/fonts/game-${face}.otf`], `${locale}: one face, the region's`);
        await g.shot(`10-title-${locale}`);
        await ctx.close();
      }
      passed('the title speaks the browser\'s language, with only its region\'s font face fetched');

      for (const [why, refuse] of [
        ['the database cannot be opened', () => {
          IDBFactory.prototype.open = function () { throw new DOMException('no storage in this window', 'InvalidStateError'); };
        }],
        ['a write is over the quota', () => {
          IDBObjectStore.prototype.put = function () { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
        }],
      ]) {
        const ctx = await browser.newContext(PHONE);
        await ctx.addInitScript(refuse);
        const g = new Game(await ctx.newPage());
        await g.open(url + '?nosw');
        await g.tap('NewGameButton');
        await g.waitLine('log save failed: isInitializeOnce');
        await g.waitLine('load OpeningScene');
        const notice = await g.page.evaluate(() => {
          const b = document.getElementById('store-problem');
          return getComputedStyle(b).display !== 'none' ? b.textContent : '';
        });
        assert.match(notice, /not keeping your progress/, `the player is told when ${why}`);
        assert.ok((await g.trace()).some(l => l.startsWith('store-problem ')), 'the trace says why');
        await g.shot(`09-store-refused-${why.split(' ').slice(-1)[0]}`);
        await ctx.close();
        passed(`the player is told when ${why}, and the game plays on`);
      }
    } finally {
      await browser.close();
    }
  } finally {
    await context.close().catch(() => {});
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(`1..${step}`);
}

main().catch(e => { console.error('not ok - ' + (e.stack || e)); process.exit(1); });
