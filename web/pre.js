// Runs before the game starts: keeps the save folder in the page's database
// (restored before main runs), and turns the page's query into game flags.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('restore-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('[settings] could not read the stored save: ' + err);
    removeRunDependency('restore-save');
  });
});
(function () {
  var args = ['--data-dir', '/save'];
  if (typeof location !== 'undefined') {
    var q = new URLSearchParams(location.search);
    if (q.has('autoplay')) args.push('--autoplay');
    if (q.has('stats')) args.push('--stats');
    var scene = q.get('scene');
    if (scene && /^[A-Za-z0-9_]{1,40}$/.test(scene)) args.push('--scene', scene);
    var seed = q.get('seed');
    if (seed && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);
  }
  Module.arguments = args;
})();
