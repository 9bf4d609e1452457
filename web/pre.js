// Runs before the game starts: restores the save folder from the page's
// database (before main runs), writes every save back to it at once, and
// turns the page's query into game flags.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
(function () {
  // The database and layout of earlier builds, so their saves are read as they are.
  var DIR = '/save', DB = '/save', STORE = 'FILE_DATA', VERSION = 21;
  var FILE = 32768, PLAIN_FILE = 33188, DIRECTORY = 16384;
  // The stand-in key written instead of one that could not be read.
  var ASIDE = '.next';
  var db = null;
  var heldBack = {};  // path -> true: its stored entry could not be read, and is never written over

  function log(text) { console.warn('[settings] ' + text); }

  function openDb(done) {
    var idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
    if (!idb) { log('this browser keeps no saves (no IndexedDB): progress lasts until the page closes'); return done(null); }
    var req;
    try { req = idb.open(DB, VERSION); } catch (e) { log('cannot open the stored saves: ' + e); return done(null); }
    req.onupgradeneeded = function () {
      var d = req.result, store = d.objectStoreNames.contains(STORE) ? req.transaction.objectStore(STORE)
                                                                      : d.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    req.onsuccess = function () { done(req.result); };
    req.onerror = function (e) { log('cannot open the stored saves: ' + req.error); e.preventDefault(); done(null); };
    req.onblocked = function () { log('the stored saves are held by another tab'); };
  }

  // The bytes of a stored file, whatever form an earlier writer left them in; null if none.
  function bytesOf(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (typeof contents === 'string') return new TextEncoder().encode(contents);
    if (Array.isArray(contents) && contents.every(function (b) { return b === (b & 255); })) return Uint8Array.from(contents);
    return null;
  }

  function timeOf(entry) {
    var t = entry && entry.timestamp;
    var ms = t instanceof Date ? t.getTime() : typeof t === 'number' ? t : NaN;
    return isFinite(ms) ? ms : 0;
  }

  // Reads every entry on its own: one that cannot be read is skipped with a
  // line, never a reason to start empty. A file and its stand-in: the newer
  // readable one is restored.
  function restore(done) {
    var found = {}, bad = {};
    var tx;
    try { tx = db.transaction([STORE], 'readonly'); } catch (e) { log('cannot read the stored saves: ' + e); return done(); }
    var store = tx.objectStore(STORE);
    var keysReq = store.getAllKeys();
    keysReq.onsuccess = function () {
      keysReq.result.forEach(function (key) {
        if (typeof key !== 'string' || key.indexOf(DIR + '/') !== 0) return;
        var req = store.get(key);
        req.onsuccess = function () { found[key] = req.result; };
        req.onerror = function (e) { bad[key] = String(req.error); e.preventDefault(); e.stopPropagation(); };
      });
    };
    keysReq.onerror = function (e) { log('cannot list the stored saves: ' + keysReq.error); e.preventDefault(); };
    tx.oncomplete = tx.onabort = tx.onerror = function () {
      tx.oncomplete = tx.onabort = tx.onerror = null;
      place(found, bad);
      done();
    };
  }

  function place(found, bad) {
    var files = {};
    function consider(path, key) {
      if (bad[key]) { log('skipped the stored entry ' + key + ' (' + bad[key] + ')'); return false; }
      var entry = found[key];
      if (entry === undefined) return true;
      var mode = entry && typeof entry.mode === 'number' ? entry.mode : PLAIN_FILE;
      if ((mode & 61440) === DIRECTORY && !(entry && 'contents' in entry)) {
        try { FS.mkdirTree(path); } catch (e) {}
        return true;
      }
      var bytes = entry ? bytesOf(entry.contents) : null;
      if (!bytes) { log('skipped the stored entry ' + key + ' (not a file this game can read)'); return false; }
      if (!files[path] || timeOf(entry) > files[path].time) files[path] = { bytes: bytes, time: timeOf(entry) };
      return true;
    }
    Object.keys(found).concat(Object.keys(bad)).forEach(function (key) {
      var aside = key.slice(-ASIDE.length) === ASIDE;
      var path = aside ? key.slice(0, -ASIDE.length) : key;
      if (!consider(path, key) && !aside) heldBack[path] = true;
    });
    Object.keys(files).forEach(function (path) {
      try {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, files[path].bytes);
        if (files[path].time) FS.utime(path, files[path].time, files[path].time);
      } catch (e) {
        log('could not restore ' + path + ': ' + e);
        heldBack[path] = true;
      }
    });
    Object.keys(heldBack).forEach(function (path) {
      log('the stored ' + path + ' is kept as it is; this session saves beside it as ' + path + ASIDE);
    });
  }

  function filesIn(dir, out) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..' || /\.tmp$/.test(name)) return;
      var path = dir + '/' + name, st = FS.stat(path);
      if ((st.mode & 61440) === DIRECTORY) filesIn(path, out);
      else if ((st.mode & 61440) === FILE) out.push({ path: path, stat: st });
    });
    return out;
  }

  // Stores the named file, or every file of the save folder when none is
  // named, in one transaction the browser writes to disk before it reports done.
  function store(only) {
    if (!db) return;
    var files;
    try {
      if (only && only.indexOf(DIR + '/') !== 0) return;
      files = only ? [{ path: only, stat: FS.stat(only) }] : filesIn(DIR, []);
    } catch (e) { log('cannot read the save folder: ' + e); return; }
    if (!files.length) return;
    var tx;
    try { tx = db.transaction([STORE], 'readwrite', { durability: 'strict' }); }
    catch (e) { log('could not store the save: ' + e); return; }
    var os = tx.objectStore(STORE);
    files.forEach(function (f) {
      var bytes = FS.readFile(f.path);  // a copy: the game may write the file again meanwhile
      os.put({ timestamp: f.stat.mtime, mode: f.stat.mode, contents: bytes }, heldBack[f.path] ? f.path + ASIDE : f.path);
    });
    tx.onerror = function (e) { log('could not store the save: ' + tx.error); e.preventDefault(); };
  }

  // Called by the game each time it has written a file of the save folder.
  Module.beepStoreSave = function (path) { if (!loading) store(path); };

  // For a grown-up (the game asks behind its gate): the progress to a file,
  // and back from one. A file that is not the game's is refused with a
  // picture; an accepted one replaces the save and the game starts again on it.
  var SAVE = DIR + '/settings.json', MAX_FILE = 1 << 20, loading = false;
  Module.beepSaveToFile = function () {
    var bytes;
    try { bytes = FS.readFile(SAVE); } catch (e) { log('no progress to save yet'); return false; }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
    a.download = 'beep-beep-road-progress.json';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 10000);
    return true;
  };
  function looksLikeASave(text) {
    var save;
    try { save = JSON.parse(text); } catch (e) { return false; }
    if (!save || typeof save !== 'object' || Array.isArray(save)) return false;
    var parts = ['int', 'float', 'text'].filter(function (k) { return k in save; });
    return parts.length > 0 && parts.every(function (k) {
      return save[k] && typeof save[k] === 'object' && !Array.isArray(save[k]);
    });
  }
  function refuse(why) {
    log('the chosen file was not loaded: ' + why);
    if (Module.beepShowRefused) Module.beepShowRefused();
  }
  function replaceSave(bytes) {
    loading = true;
    Module.beepHeld = true;  // the game writes nothing more over it
    var done = function () { location.reload(); };
    try {
      FS.writeFile(SAVE, bytes);
      if (!db) return done();
      var tx = db.transaction([STORE], 'readwrite', { durability: 'strict' });
      tx.objectStore(STORE).put({ timestamp: new Date(), mode: PLAIN_FILE, contents: bytes },
                                heldBack[SAVE] ? SAVE + ASIDE : SAVE);
      tx.oncomplete = done;
      tx.onerror = function (e) { log('could not store the loaded progress: ' + tx.error); e.preventDefault(); done(); };
    } catch (e) { log('could not load the progress: ' + e); done(); }
  }
  Module.beepLoadFromFile = function () {
    var input = document.getElementById('beep-load-file');
    if (!input) {
      input = document.createElement('input');
      input.type = 'file';
      input.id = 'beep-load-file';
      input.accept = '.json,application/json';
      input.style.display = 'none';
      document.body.appendChild(input);
      input.addEventListener('change', function () {
        var file = input.files && input.files[0];
        input.value = '';
        if (!file) return;
        if (file.size > MAX_FILE) return refuse('too large (' + file.size + ' bytes)');
        file.arrayBuffer().then(function (buffer) {
          var bytes = new Uint8Array(buffer), text;
          try { text = new TextDecoder('utf-8', { fatal: true }).decode(bytes); } catch (e) { return refuse('not text'); }
          if (!looksLikeASave(text)) return refuse('not a saved game');
          replaceSave(bytes);
        }, function (e) { refuse(String(e)); });
      });
    }
    input.click();
  };
  // Everything once more whenever the page is hidden or left.
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && !loading) store(null);
    });
    window.addEventListener('pagehide', function () { if (!loading) store(null); });
  }

  Module.preRun.push(function () {
    FS.mkdir(DIR);
    addRunDependency('restore-save');
    openDb(function (opened) {
      db = opened;
      if (!db) return removeRunDependency('restore-save');
      restore(function () { removeRunDependency('restore-save'); });
    });
  });
})();
(function () {
  var args = ['--data-dir', '/save'];
  if (typeof location !== 'undefined') {
    var q = new URLSearchParams(location.search);
    if (q.has('autoplay')) args.push('--autoplay');
    if (q.has('stats')) args.push('--stats');
    var scene = q.get('scene');
    if (scene && /^[A-Za-z0-9_]{1,40}$/.test(scene)) args.push('--scene', scene);
    else if (scene) console.warn('[app] no scene named "' + scene.slice(0, 40) + '": starting as usual');
    var seed = q.get('seed');
    if (seed && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);
  }
  Module.arguments = args;
})();
