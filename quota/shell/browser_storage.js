// quota/shell/browser_storage.js — the page's half of the folders the browser build keeps
// (quota/shell/platform_browser.cpp): the user's folders of the program's in-memory file system,
// kept in the page's IndexedDB so that a reload finds them as the game left them.
//
// Contract: Module.quotaStorage.open(folders) fills the folders from the database and resolves
// to "" or, when the browser gives the page no database (none at all, a private window that
// refuses one, a page that may not have one), to why not; the folders then last as long as the
// page. From then on, each time the program is about to wait for the page (for a frame to be
// shown or for input: Module.quotaCanvas.whenWaiting), the files of those folders that changed
// since the last time are written to the database and those that went are deleted, all in one
// transaction, so that the database always holds the folders as they were at one of those
// moments: every key the game has taped is there before the game draws its next frame. A store that
// fails stops the storing and says so once on the page's status line (the program's stderr);
// play goes on.
// window.quota.stored() tells whether every change has reached the database (for the tests).
Module.quotaStorage = (() => {
  const STORE = 'files';  // key: the file's absolute path; value: {contents, mode}
  let database = null;
  let kept = [];
  const stored = new Map();  // path -> the stamp of the file as last stored

  const settled = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const committed = (transaction) => new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    // An error aborts the transaction; the abort alone comes when the browser ends it.
    transaction.onabort = () => reject(transaction.error || new Error('aborted'));
  });
  const reason = (failure) => (failure && failure.name) || String(failure);
  const inside = (path) => kept.some((folder) => path.startsWith(`${folder}/`));

  // The regular files below `folder` by path, each with a stamp that changes when the file is
  // written to (its size or time) or replaced by another (its node).
  const files = (folder, found = new Map()) => {
    let names = [];
    try {
      names = FS.readdir(folder);
    } catch (missing) {
      return found;  // not made yet
    }
    for (const name of names) {
      if (name === '.' || name === '..') continue;
      const path = `${folder}/${name}`;
      const entry = FS.lstat(path);
      if (FS.isDir(entry.mode)) files(path, found);
      else if (FS.isFile(entry.mode))
        found.set(path, `${entry.ino}:${entry.mtime.getTime()}:${entry.size}`);
    }
    return found;
  };
  const current = () => {
    const found = new Map();
    for (const folder of kept) files(folder, found);
    return found;
  };
  const changed = (now) => [...now].some(([path, stamp]) => stored.get(path) !== stamp) ||
                           [...stored.keys()].some((path) => !now.has(path));

  const store = async () => {
    if (!database) return;
    const now = current();
    if (!changed(now)) return;
    try {
      const transaction = database.transaction(STORE, 'readwrite');
      const files = transaction.objectStore(STORE);
      now.forEach((stamp, path) => {
        if (stored.get(path) !== stamp)
          files.put({contents: FS.readFile(path), mode: FS.lstat(path).mode}, path);
      });
      stored.forEach((stamp, path) => {
        if (!now.has(path)) files.delete(path);
      });
      await committed(transaction);
      stored.clear();
      now.forEach((stamp, path) => stored.set(path, stamp));
    } catch (failure) {
      database = null;
      err(`Saving is off: the browser's storage refused the game's files (${reason(failure)});` +
          ' play goes on.');
    }
  };

  window.quota.stored = () => !database || !changed(current());

  return {
    async open(folders) {
      kept = folders.map((folder) => folder.replace(/\/+$/, ''));
      Module.quotaCanvas.whenWaiting(store);
      try {
        if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
        const opening = indexedDB.open('quota', 1);
        opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
        const opened = await settled(opening);
        const reading = opened.transaction(STORE, 'readonly').objectStore(STORE);
        const [paths, contents] = await Promise.all([settled(reading.getAllKeys()),
                                                     settled(reading.getAll())]);
        paths.forEach((path, index) => {
          if (!inside(path)) return;
          FS.mkdirTree(path.slice(0, path.lastIndexOf('/')), 0o700);
          FS.writeFile(path, contents[index].contents);
          FS.chmod(path, contents[index].mode);
        });
        current().forEach((stamp, path) => stored.set(path, stamp));
        database = opened;
        return '';
      } catch (failure) {
        return `the browser gives this page no storage (${reason(failure)})`;
      }
    },
  };
})();
