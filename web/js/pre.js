// The page's side of the game (run before the wasm starts): the IndexedDB store, the trace, downloads, and
// what the player is told when the browser cannot keep the game.
'use strict';
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  const DATABASES = ['eightrooms-save', 'eightrooms-settings'];
  const loaded = {};        // database -> {key: value}, as read at start
  const handles = {};       // database -> IDBDatabase
  let pending = 0;
  let writable = typeof indexedDB !== 'undefined';
  let problem = '';

  function tellPlayer(why) {
    if (problem) return;
    problem = why;
    writable = false;
    console.error('store: ' + why);
    if (Module.erTrace) Module.erTrace.push('store-problem ' + why);
    if (Module.onStoreProblem) Module.onStoreProblem(why);
  }

  function open(name) {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(name, 1);
      req.onupgradeneeded = () => req.result.createObjectStore('prefs');
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
      req.onblocked = () => reject(new Error('the database is held by an older copy of the game'));
    });
  }

  function readAll(db) {
    return new Promise((resolve, reject) => {
      const out = {};
      const tx = db.transaction('prefs', 'readonly');
      const cursor = tx.objectStore('prefs').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (c) { out[c.key] = c.value | 0; c.continue(); }
      };
      tx.oncomplete = () => resolve(out);
      tx.onerror = () => reject(tx.error);
    });
  }

  // One transaction a write, strict durability: complete means on disk.
  function write(name, change) {
    const db = handles[name];
    if (!writable || !db) return 0;
    let tx;
    try {
      tx = db.transaction('prefs', 'readwrite', {durability: 'strict'});
      change(tx.objectStore('prefs'));
    } catch (e) {
      tellPlayer(e.message || String(e));
      return 0;
    }
    pending++;
    tx.oncomplete = () => { pending--; };
    tx.onabort = tx.onerror = () => {
      pending--;
      tellPlayer((tx.error && (tx.error.name + ': ' + tx.error.message)) || 'a save was refused');
    };
    if (tx.commit) tx.commit();
    return 1;
  }

  Module.erStore = {
    loadedText(name) {
      const v = loaded[name];
      if (!v) return null;
      return Object.keys(v).map(k => k + '\t' + v[k] + '\n').join('');
    },
    put(name, key, value) { return write(name, s => s.put(value, key)); },
    clear(name) { return write(name, s => s.clear()); },
    pending() { return pending; },
    writable() { return writable; },
    problem() { return problem; },
  };

  // The saved game is read before the game starts, so its first frame already knows it.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency('store');
    const all = DATABASES.map(name => {
      loaded[name] = {};
      if (typeof indexedDB === 'undefined') return Promise.resolve();
      return open(name).then(db => { handles[name] = db; return readAll(db); })
        .then(values => { loaded[name] = values; })
        .catch(e => tellPlayer((e && e.message) || String(e)));
    });
    if (typeof indexedDB === 'undefined') tellPlayer('this browser keeps no data (IndexedDB is missing)');
    // Ask the browser not to evict the saved game under storage pressure.
    if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) navigator.storage.persist();
    Promise.all(all).then(() => removeRunDependency('store'));
  });

  // The trace, line by line, for the page's tests (kept to the last few thousand lines).
  Module.erTrace = [];
  let partial = '';
  Module.erTraceText = text => {
    const lines = (partial + text).split('\n');
    partial = lines.pop();
    for (const l of lines) Module.erTrace.push(l);
    if (Module.erTrace.length > 20000) Module.erTrace.splice(0, Module.erTrace.length - 10000);
  };

  Module.erDownload = (blob, name) => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    Module.erTrace.push('download ' + name);
  };

  // The bug report's post: the same form the desktop sends, its answer handed back to the game.
  Module.erFetch = (address, headers, body, timeoutMs, done) => {
    const answer = (kind, status, error, text) => {
      const e = stringToNewUTF8(error), t = stringToNewUTF8(text);
      Module._er_fetch_answered(done, kind, status, e, t);
      _free(e);
      _free(t);
    };
    const head = {};
    for (const line of headers.split('\n')) {
      const colon = line.indexOf(':');
      if (colon > 0) head[line.slice(0, colon)] = line.slice(colon + 1);
    }
    if (!/^https?:\/\//i.test(address)) { setTimeout(() => answer(1, 0, 'Unsupported protocol', '')); return; }
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    fetch(address, {method: 'POST', headers: head, body, signal: abort.signal, redirect: 'follow',
                    credentials: 'omit', cache: 'no-store'})
      .then(r => r.text().then(text => { clearTimeout(timer); answer(0, r.status, '', text); }))
      .catch(err => {
        clearTimeout(timer);
        answer(1, 0, abort.signal.aborted ? 'Timeout was reached' : 'Could not connect: ' + err.message, '');
      });
  };

  // A file of the site into the page's file system (the font of the player's region).
  Module.erFetchFile = (url, path) => fetch(url)
    .then(r => { if (!r.ok) throw new Error(url + ': HTTP ' + r.status); return r.arrayBuffer(); })
    .then(bytes => {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(bytes));
      return true;
    })
    .catch(e => { console.warn(e.message); return false; });

  // The phone's keyboard for the game's input fields: a canvas brings up none, so while a field has the focus a
  // hidden text box of the page has it too, and what is typed there (composed text included) goes to the game
  // as text input. Keys without text (erase, enter) reach the game as keys, as on the desktop.
  Module.erTextBox = (() => {
    let box = null;
    const send = () => {
      if (box.value) Module.ccall('er_text_typed', null, ['string'], [box.value]);
      box.value = '';
    };
    const make = () => {
      box = document.createElement('input');
      box.type = 'text';
      box.autocomplete = 'off';
      box.setAttribute('autocapitalize', 'off');
      box.setAttribute('aria-label', 'text');
      // 16px: a phone's browser does not zoom into it.
      box.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0';
      box.addEventListener('keypress', e => e.stopPropagation());  // the text arrives as input, once
      box.addEventListener('input', e => { if (!e.isComposing) send(); });
      box.addEventListener('compositionend', send);
      document.body.appendChild(box);
    };
    return {
      show() { if (!box) make(); box.value = ''; box.focus({preventScroll: true}); },
      hide() { if (box) box.blur(); },
    };
  })();

  Module.erStarted = () => {
    Module.erStartedAt = performance.now() + performance.timeOrigin;
    Module.erTrace.push('web started'); if (Module.onGameStarted) Module.onGameStarted();
  };
})();
