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
// moments: every key the game has taped is there before the game draws its next frame. A file
// that only grew since it was stored (a tape takes a line a key) gets just its new bytes, as
// one more chunk after the ones stored; any other change, or too many chunks, stores it whole
// again. A store that fails stops the storing and says so once on the page's status line (the
// program's stderr); play goes on.
// window.quota.stored() tells whether every change has reached the database (for the tests).
Module.quotaStorage = (() => {
  // 'files': key the file's absolute path, value {contents, mode}; 'chunks': key [path, n],
  // value the bytes that follow chunk n - 1 (or the contents). A file is its contents and then
  // its chunks in order.
  const FILES = 'files', CHUNKS = 'chunks', VERSION = 2;
  // A file of more chunks is stored whole again: its load stays a few reads, and a long game's
  // tape is rewritten once for this many keys rather than at every one.
  const MOST_CHUNKS = 256;
  let database = null;
  let kept = [];
  const stored = new Map();  // path -> {ino, mtime, size, mode, chunks} as last stored
  // Node number -> the lowest byte written or cut since the last store, from the file system's
  // own write and truncate, so that a file that only grew is told from one written over.
  const touched = new Map();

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
  const chunksOf = (path) => IDBKeyRange.bound([path], [path, []]);

  const touch = (node, from) => {
    const lowest = touched.get(node.id);
    if (lowest === undefined || from < lowest) touched.set(node.id, from);
  };
  const watchWrites = () => {
    const write = FS.write, truncate = FS.truncate;
    FS.write = (stream, buffer, offset, length, position, canOwn) => {
      const written = write(stream, buffer, offset, length, position, canOwn);
      touch(stream.node, typeof position == 'number' ? position : stream.position - written);
      return written;
    };
    FS.truncate = (path, length) => {
      truncate(path, length);
      touch(typeof path == 'string' ? FS.lookupPath(path, {follow: true}).node : path, length);
    };
  };

  // The regular files below `folder` by path, as they are now.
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
      if (FS.isDir(entry.mode)) {
        files(path, found);
      } else if (FS.isFile(entry.mode)) {
        found.set(path, {ino: entry.ino, mtime: entry.mtime.getTime(), size: entry.size,
                         mode: entry.mode});
      }
    }
    return found;
  };
  const current = () => {
    const found = new Map();
    for (const folder of kept) files(folder, found);
    return found;
  };
  const same = (was, is) => was && was.ino === is.ino && was.mtime === is.mtime &&
                            was.size === is.size && was.mode === is.mode &&
                            !touched.has(is.ino);
  // Only bytes were added after those stored: the same file, nothing before its stored end
  // written or cut.
  const grew = (was, is) => was && was.ino === is.ino && was.mode === is.mode &&
                            is.size >= was.size && !(touched.get(is.ino) < was.size) &&
                            was.chunks < MOST_CHUNKS;
  const changed = (now) => [...now].some(([path, is]) => !same(stored.get(path), is)) ||
                           [...stored.keys()].some((path) => !now.has(path));
  const bytes = (path, from, to) => {
    const stream = FS.open(path, 'r');
    try {
      const read = new Uint8Array(to - from);
      FS.read(stream, read, 0, read.length, from);
      return read;
    } finally {
      FS.close(stream);
    }
  };

  const store = async () => {
    if (!database) return;
    const now = current();
    if (!changed(now)) {
      touched.clear();  // writes elsewhere
      return;
    }
    try {
      const transaction = database.transaction([FILES, CHUNKS], 'readwrite');
      const whole = transaction.objectStore(FILES), chunks = transaction.objectStore(CHUNKS);
      const next = new Map();
      now.forEach((is, path) => {
        const was = stored.get(path);
        let count = 0;
        if (same(was, is)) {
          count = was.chunks;
        } else if (grew(was, is)) {
          count = was.chunks;
          if (is.size > was.size) chunks.put(bytes(path, was.size, is.size), [path, count++]);
        } else {
          chunks.delete(chunksOf(path));
          whole.put({contents: FS.readFile(path), mode: is.mode}, path);
        }
        next.set(path, Object.assign({chunks: count}, is));
      });
      stored.forEach((was, path) => {
        if (now.has(path)) return;
        whole.delete(path);
        chunks.delete(chunksOf(path));
      });
      await committed(transaction);
      stored.clear();
      next.forEach((is, path) => stored.set(path, is));
      touched.clear();
    } catch (failure) {
      database = null;
      err(`Saving is off: the browser's storage refused the game's files (${reason(failure)});` +
          ' play goes on.');
    }
  };

  // Reads every kept file back into the folders, each its contents and chunks joined.
  const load = async (opened) => {
    const reading = opened.transaction([FILES, CHUNKS], 'readonly');
    const whole = reading.objectStore(FILES), chunks = reading.objectStore(CHUNKS);
    const [paths, records, parts, pieces] = await Promise.all(
        [settled(whole.getAllKeys()), settled(whole.getAll()), settled(chunks.getAllKeys()),
         settled(chunks.getAll())]);
    const following = new Map();  // path -> its chunks, in order (the keys sort so)
    parts.forEach(([path], index) => {
      if (!following.has(path)) following.set(path, []);
      following.get(path).push(pieces[index]);
    });
    const counts = new Map();
    paths.forEach((path, index) => {
      if (!inside(path)) return;
      const parts = [records[index].contents, ...(following.get(path) || [])];
      const contents = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
      parts.reduce((at, part) => (contents.set(part, at), at + part.length), 0);
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')), 0o700);
      FS.writeFile(path, contents);
      FS.chmod(path, records[index].mode);
      counts.set(path, parts.length - 1);
    });
    current().forEach((is, path) => {
      stored.set(path, Object.assign({chunks: counts.get(path) || 0}, is));
    });
    touched.clear();
  };

  window.quota.stored = () => !database || !changed(current());

  return {
    async open(folders) {
      kept = folders.map((folder) => folder.replace(/\/+$/, ''));
      watchWrites();
      Module.quotaCanvas.whenWaiting(store);
      try {
        if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
        const opening = indexedDB.open('quota', VERSION);
        opening.onupgradeneeded = () => {
          const made = opening.result.objectStoreNames;
          if (!made.contains(FILES)) opening.result.createObjectStore(FILES);
          if (!made.contains(CHUNKS)) opening.result.createObjectStore(CHUNKS);
        };
        const opened = await settled(opening);
        await load(opened);
        database = opened;
        return '';
      } catch (failure) {
        return `the browser gives this page no storage (${reason(failure)})`;
      }
    },
  };
})();
