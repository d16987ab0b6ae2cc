// Runs a module's main with a command line, as a terminal would, and returns what it printed.
// Words are split at spaces; "double quotes" keep spaces in one word.
'use strict';

function ludoSplitCommandLine(line) {
  const words = [];
  for (const match of line.matchAll(/"([^"]*)"|(\S+)/g)) words.push(match[1] ?? match[2]);
  return words;
}

// The settings of an emscripten module (built with callMain exported) that does not run main
// by itself. Once it has loaded, onReady(run) is called: run(line) runs main with that command
// line and returns { status, output }, the exit status and the bytes written to standard
// output and error, in order, as text.
//
// Standard output and error are devices of our own, not the module's terminal, so the program
// sees that they are not a terminal (and draws no progress bar, say).
function ludoCommandLineModule(onReady) {
  let printed = null;
  const write = (byte) => {
    if (byte !== null) printed?.push(byte);
  };
  const module = {
    noInitialRun: true,
    stdout: write,
    stderr: write,
    onRuntimeInitialized() {
      onReady((line) => {
        printed = [];
        try {
          const status = module.callMain(ludoSplitCommandLine(line));
          return { status, output: new TextDecoder().decode(new Uint8Array(printed)) };
        } finally {
          printed = null;
        }
      });
    },
  };
  return module;
}
