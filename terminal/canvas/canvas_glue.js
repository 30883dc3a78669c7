// terminal/canvas_glue.js — the page's half of the canvas backend (terminal/canvas_backend.hpp).
//
// Contract: Module.quotaCanvas draws on the page's <canvas id="quota-canvas"> what the backend
// hands it, cell by cell, and queues the page's keys, mouse and wheel for the backend to take.
// Tiles come from tileset images made from the bytes of the game's own files; a tile's colour
// multiplies its pixels and its alpha scales theirs, as the window's colour and alpha
// modulation does. Text uses the configured font, loaded from the game's font file as a web
// font. The backing store has the picture's pixel size; the page scales it to the tab by a whole
// factor when the tab holds it (crisp), and shrinks it to fit otherwise, aspect kept.
// Mouse positions are turned back into picture pixels, so cells are the same at any scale.
// window.quota.frameText() gives the frame on screen in the headless backend's text form.
// whenWaiting(task) has the asynchronous `task` run, and finish, each time before the program
// waits for the page (for the next frame to be shown or for an event): the page's own work, done
// in step with the game while the game stands still.
Module.quotaCanvas = (() => {
  const WHEEL_UP = 1001, WHEEL_DOWN = 1002, MOUSE_MOVE = 1000, CLOSE = 3;
  // KeyboardEvent.code to the terminal's key codes; the keypad has codes of its own.
  const KEYS = {
    Backspace: 8, Tab: 9, Enter: 13, NumpadEnter: 13, ShiftLeft: 16, ShiftRight: 16,
    ControlLeft: 17, ControlRight: 17, Pause: 19, Escape: 27, Space: 32, PageUp: 33,
    PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39,
    ArrowDown: 40, Insert: 45, Delete: 46, NumpadMultiply: 106, NumpadAdd: 107,
    NumpadSubtract: 109, NumpadDecimal: 110, NumpadDivide: 111, Semicolon: 186, Equal: 187,
    Comma: 188, Minus: 189, Period: 190, Slash: 191, Backquote: 192, BracketLeft: 219,
    Backslash: 220, BracketRight: 221, Quote: 222,
  };
  const keyCode = (code) => {
    if (code in KEYS) return KEYS[code];
    let m = /^Key([A-Z])$/.exec(code);
    if (m) return m[1].charCodeAt(0);
    if ((m = /^Digit([0-9])$/.exec(code))) return 48 + Number(m[1]);
    if ((m = /^Numpad([0-9])$/.exec(code))) return 96 + Number(m[1]);
    if ((m = /^F([0-9]+)$/.exec(code)) && m[1] >= 1 && m[1] <= 12) return 111 + Number(m[1]);
    return 0;
  };
  const BUTTONS = [1, 7, 2];  // left, middle, right
  window.quota = {frameText: () => ''};

  const canvas = document.getElementById('quota-canvas');
  const context = canvas.getContext('2d', {alpha: false});
  const events = [];  // [code, x, y]
  let wake = null;    // resolves a waiting backend when an event comes
  const grid = {columns: 80, rows: 25, cellWidth: 8, cellHeight: 16};
  const tilesets = [];  // by id: ImageBitmap
  const tinted = new Map();
  let font = null;      // {family, size, ascent, height}
  let mouseCell = [-1, -1];
  const waitingTasks = [];
  const runWaitingTasks = async () => {
    for (const task of waitingTasks) await task();
  };

  const push = (code, x = 0, y = 0) => {
    events.push([code, x, y]);
    if (wake) { const w = wake; wake = null; w(); }
  };

  const fit = () => {
    const picture = [canvas.width, canvas.height];
    const room = [window.innerWidth, window.innerHeight];
    let scale = Math.min(room[0] / picture[0], room[1] / picture[1]);
    if (scale >= 1) scale = Math.floor(scale);
    canvas.style.width = `${Math.floor(picture[0] * scale)}px`;
    canvas.style.height = `${Math.floor(picture[1] * scale)}px`;
    canvas.style.imageRendering = scale >= 1 ? 'pixelated' : 'auto';
  };

  const cellAt = (event) => {
    const box = canvas.getBoundingClientRect();
    const px = (event.clientX - box.left) * canvas.width / box.width;
    const py = (event.clientY - box.top) * canvas.height / box.height;
    const cell = (p, size, cells) => Math.min(Math.max(p < 0 ? -1 : Math.floor(p / size), 0),
                                             cells - 1);
    return [cell(px, grid.cellWidth, grid.columns), cell(py, grid.cellHeight, grid.rows)];
  };

  // The browser keeps its own shortcuts (with a modifier, and reload, full screen and tools).
  const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
  window.addEventListener('keydown', (event) => {
    const code = keyCode(event.code);
    if (!code) return;
    const browsers = event.ctrlKey || event.metaKey || event.altKey || BROWSER_KEYS.has(event.code);
    if (!browsers) event.preventDefault();  // no scrolling or searching on the game's keys
    push(code);
  });
  canvas.addEventListener('mousemove', (event) => {
    const [x, y] = cellAt(event);
    if (x === mouseCell[0] && y === mouseCell[1]) return;
    mouseCell = [x, y];
    push(MOUSE_MOVE, x, y);
  });
  canvas.addEventListener('mousedown', (event) => {
    event.preventDefault();
    if (event.button < BUTTONS.length) push(BUTTONS[event.button]);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    if (event.deltaY < 0) push(WHEEL_UP);
    if (event.deltaY > 0) push(WHEEL_DOWN);
  }, {passive: false});
  window.addEventListener('resize', fit);
  window.addEventListener('pagehide', () => push(CLOSE));

  const css = (argb) => `rgb(${(argb >>> 16) & 255},${(argb >>> 8) & 255},${argb & 255})`;

  // The tile multiplied by the colour, its alpha kept; made once per tile and colour.
  const tintedTile = (id, sx, sy, w, h, argb) => {
    const key = `${id}:${sx}:${sy}:${argb & 0xFFFFFF}`;
    let made = tinted.get(key);
    if (!made) {
      made = new OffscreenCanvas(w, h);
      const c = made.getContext('2d');
      c.drawImage(tilesets[id], sx, sy, w, h, 0, 0, w, h);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = css(argb);
      c.fillRect(0, 0, w, h);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(tilesets[id], sx, sy, w, h, 0, 0, w, h);
      tinted.set(key, made);
    }
    return made;
  };

  return {
    configure(columns, rows, cellWidth, cellHeight, title) {
      Object.assign(grid, {columns, rows, cellWidth, cellHeight});
      canvas.width = columns * cellWidth;
      canvas.height = rows * cellHeight;
      if (title !== null) document.title = title;
      fit();
    },
    // Resolves to the new tileset's id, or to a message when the bytes hold no image.
    async loadTileset(bytes) {
      try {
        const image = await createImageBitmap(new Blob([bytes]));
        tilesets.push(image);
        return {id: tilesets.length - 1, width: image.width, height: image.height};
      } catch (failure) {
        return {error: String(failure)};
      }
    },
    async loadFont(bytes, size) {
      try {
        const family = `quota-font-${document.fonts.size}`;
        const face = new FontFace(family, bytes);
        await face.load();
        document.fonts.add(face);
        context.font = `${size}px "${family}"`;
        const metrics = context.measureText('M');
        font = {
          family, size, ascent: metrics.fontBoundingBoxAscent,
          height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent,
        };
        return '';
      } catch (failure) {
        return String(failure);
      }
    },
    begin() {
      context.globalAlpha = 1;
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
    },
    tile(id, sx, sy, w, h, x, y, argb) {
      const alpha = (argb >>> 24) / 255;
      if (alpha === 0) return;
      context.globalAlpha = alpha;
      if ((argb & 0xFFFFFF) === 0xFFFFFF) {
        context.drawImage(tilesets[id], sx, sy, w, h, x, y, w, h);
      } else {
        context.drawImage(tintedTile(id, sx, sy, w, h, argb), x, y);
      }
    },
    glyph(codePoint, x, y, argb) {
      if (!font) return;
      const alpha = (argb >>> 24) / 255;
      if (alpha === 0) return;
      const text = String.fromCodePoint(codePoint);
      context.font = `${font.size}px "${font.family}"`;
      context.globalAlpha = alpha;
      context.fillStyle = css(argb);
      const width = Math.ceil(context.measureText(text).width);
      const left = x + Math.trunc((grid.cellWidth - width) / 2);
      const top = y + Math.trunc((grid.cellHeight - Math.ceil(font.height)) / 2);
      context.fillText(text, left, top + Math.round(font.ascent));
    },
    // The next queued event as [code, x, y], or null.
    take() { return events.length ? events.shift() : null; },
    // Resolves when an event is queued, or after `ms` milliseconds (never when ms < 0).
    async waitForEvent(ms) {
      await runWaitingTasks();
      if (events.length) return;
      return new Promise((resolve) => {
        const timer = ms < 0 ? null : setTimeout(() => { wake = null; resolve(); }, ms);
        wake = () => { clearTimeout(timer); resolve(); };
      });
    },
    // Resolves when the browser has shown the frame drawn so far, or at once when an event
    // comes first, so that the answer to a key is drawn for the very next paint.
    async nextFrame() {
      await runWaitingTasks();
      if (events.length) return;
      return new Promise((resolve) => {
        // The frame may be shown after an event woke the backend, which may wait anew by then.
        const done = () => { if (wake === done) wake = null; resolve(); };
        requestAnimationFrame(done);
        wake = done;
      });
    },
    offerFrameText(text) { window.quota.frameText = text; },
    whenWaiting(task) { waitingTasks.push(task); },
    closed() { window.dispatchEvent(new Event('quota-ended')); },
  };
})();
