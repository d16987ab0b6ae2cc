// The page's side of the game's module (built in ahead of it): the canvas it draws on, the
// options of the page's address, where its output goes, the browser storage that keeps its
// files, and the calls the page's script may make. The toolchain's minifier reads no
// destructuring, so there is none here.
'use strict';

(() => {
  const message = document.getElementById('message');
  const show = (text) => {
    message.textContent = text;
    message.hidden = false;
  };

  Module['canvas'] = document.getElementById('canvas');
  Module['canvas'].addEventListener('contextmenu', (event) => event.preventDefault());

  // index.html?headless&seed=7 runs as `ludo --headless --seed 7`.
  Module['arguments'] = [];
  new URLSearchParams(location.search).forEach((value, name) => {
    Module['arguments'].push(`--${name}`);
    if (value !== '') Module['arguments'].push(value);
  });

  // Standard output and error: into a script call's answer while one runs, otherwise into the
  // console line by line. The last line of standard error says why the game cannot start.
  let captured = null;
  let lastError = '';
  const decoder = new TextDecoder();
  const lineWriter = (toConsole, remember) => {
    let line = [];
    return (byte) => {
      if (byte === null) return;
      if (captured) return void captured.push(byte);
      if (byte !== 10) return void line.push(byte);
      const text = decoder.decode(new Uint8Array(line));
      line = [];
      if (remember) lastError = text;
      toConsole(text);
    };
  };
  Module['stdout'] = lineWriter((text) => console.log(text), false);
  Module['stderr'] = lineWriter((text) => console.warn(text), true);

  // The files the game keeps (under SDL's folder for them, /libsdl) live in the browser's
  // IndexedDB: read back before the game starts, stored again after each change.
  const KEPT = '/libsdl';
  let storing = false;
  let storeAgain = false;
  const store = () => {
    if (storing) return void (storeAgain = true);
    storing = true;
    FS.syncfs(false, (error) => {
      storing = false;
      if (error) console.warn(`ludo: the game's files could not be kept: ${error}`);
      if (storeAgain) {
        storeAgain = false;
        store();
      }
    });
  };
  const kept = (path) => typeof path === 'string' && path.startsWith(`${KEPT}/`);
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(() => {
    FS.mkdir(KEPT);
    FS.mount(IDBFS, {}, KEPT);
    addRunDependency('kept files');
    FS.syncfs(true, (error) => {
      if (error) console.warn(`ludo: the game's files cannot be read back: ${error}`);
      removeRunDependency('kept files');
    });
    const WRITING = 3;  // O_WRONLY | O_RDWR
    const close = FS.close;
    const rename = FS.rename;
    const unlink = FS.unlink;
    FS.close = (stream) => {
      const wrote = kept(stream.path) && (stream.flags & WRITING) !== 0;
      close(stream);
      if (wrote) store();
    };
    FS.rename = (from, to) => {
      rename(from, to);
      if (kept(from) || kept(to)) store();
    };
    FS.unlink = (path) => {
      unlink(path);
      if (kept(path)) store();
    };
  });

  // The service worker (sw.js) keeps this build for play with no network. It is registered
  // only once the first frame shows, when every file of the build is in the page, and then
  // asked to look for a newer build: one it finds is kept whole and is the next start's, and
  // never mixes its files with this one's. With no network the look fails, and the kept build
  // plays on.
  const keepForOffline = () => {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js')
      .then((registration) => registration.update())
      .catch(() => {});
  };

  Module['ludoEvent'] = (event) => {
    if (event === 'first-frame') {
      window.ludoFirstFrameMs = performance.now();
      message.hidden = true;
      window.ludoReady = true;
      keepForOffline();
    } else if (event === 'ended') {
      show('Thanks for playing. Reload the page to play again.');
    } else if (event === 'failed') {
      show(`The game cannot start: ${lastError || 'see the console'}`);
    }
  };
  Module['onAbort'] = (why) => show(`The game stopped: ${why}`);

  // Text entry (a room's code). SDL reads a real keyboard's keys and text on the canvas, but a
  // phone shows its on-screen keyboard only for a focused text field: while the game takes
  // text, the page's own field, out of sight, has the focus. What is typed into it, whole (a
  // keyboard's composition once it ends, a word it corrected, a paste), goes to the game as
  // typed text, and an erasure as Backspace; keys still reach SDL as on the canvas, but not
  // their text, which comes through the field alone. The field always holds one space, so an
  // erasure in a field that looks empty is seen. A tap that takes the focus away while the
  // game takes text gives it back: a touch is what lets a phone show its keyboard.
  const typing = document.getElementById('typing');
  const KEPT_TEXT = ' ';
  let takesText = false;
  const resetField = () => {
    typing.value = KEPT_TEXT;
    typing.setSelectionRange(KEPT_TEXT.length, KEPT_TEXT.length);
  };
  const focusField = () => {
    resetField();
    typing.focus({ preventScroll: true });
  };
  const typed = (text) => {
    const bytes = lengthBytesUTF8(text) + 1;
    const copy = Module['_malloc'](bytes);
    if (!copy) return;
    stringToUTF8(text, copy, bytes);
    Module['_ludo_page_typed'](copy);
    Module['_free'](copy);
  };
  const handOver = () => {
    const text = typing.value;
    if (text === '') Module['_ludo_page_erased']();
    else typed(text.startsWith(KEPT_TEXT) ? text.slice(KEPT_TEXT.length) : text);
    resetField();
  };
  typing.addEventListener('input', (event) => {
    if (!event.isComposing) handOver();
  });
  typing.addEventListener('compositionend', handOver);
  typing.addEventListener('keypress', (event) => event.stopPropagation());
  // Ctrl+V (Cmd+V) pastes into the field; SDL's own paste has no browser clipboard to read.
  const pastes = (event) => event.key.toLowerCase() === 'v' && (event.ctrlKey || event.metaKey);
  for (const kind of ['keydown', 'keyup'])
    typing.addEventListener(kind, (event) => {
      if (pastes(event)) event.stopPropagation();
    });
  Module['canvas'].addEventListener('pointerup', () => {
    if (takesText && document.activeElement !== typing) focusField();
  });
  Module['ludoTextEntry'] = (on) => {
    takesText = on;
    if (on) focusField();
    else typing.blur();
  };

  // Copied text (a room's code) goes to the browser's clipboard; a page served over plain
  // http from another machine has no clipboard API, and copies the older way.
  Module['ludoCopyText'] = (text) => {
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).catch((error) => console.warn(`ludo: nothing copied: ${error}`));
      return true;
    }
    const field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('readonly', '');
    field.className = 'out-of-sight';
    document.body.appendChild(field);
    field.select();
    const copied = document.execCommand('copy');
    field.remove();
    if (takesText) focusField();
    return copied;
  };

  // ludoScript(lines) runs lines of the script language of `ludo --headless` on the page's
  // game and returns { status, output }: what they printed, standard output and error in the
  // order written, and the run's exit status once a line ended it (null while it goes on).
  // The text goes on the module's heap: the stack holds far less than a long script.
  window.ludoScript = (lines) => {
    captured = [];
    const bytes = lengthBytesUTF8(lines);
    const text = Module['_malloc'](bytes + 1);
    try {
      if (text) stringToUTF8(lines, text, bytes + 1);
      const status = Module['_ludo_run_script'](text, bytes);
      return { status: status < 0 ? null : status, output: decoder.decode(new Uint8Array(captured)) };
    } finally {
      Module['_free'](text);
      captured = null;
    }
  };
  // The game time in seconds, and the frames drawn so far.
  window.ludoGameSeconds = () => Module['_ludo_game_seconds']();
  window.ludoFramesDrawn = () => Module['_ludo_frames_drawn']();
})();
