// Prepended to every program built to run under Node (the command line, the
// tests, the timing): the C library sees what a native program on Linux
// sees. Emscripten's defaults are a made-up environment (LANG=C.UTF-8,
// HOME=/home/web_user ...), a umask of 0777, and file names whose parts it
// cuts to 255 bytes before Node opens them (so an overlong name reads as a
// missing file instead of failing with ENAMETOOLONG). And where a native
// program writing into a pipe whose reader has gone (`... | head -1`) is
// ended by SIGPIPE, which the shell reports as status 141, Node ignores the
// signal and the write fails with EPIPE: the program ends with that status.
// (A program that opens no file has no FS; one that reads no environment, no
// ENV.)
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (typeof ENV !== 'undefined') takeTheEnvironment();
  if (typeof FS !== 'undefined') takeLinuxFileRules();
});

function takeTheEnvironment() {
  for (var name in ENV) delete ENV[name];
  // getEnvStrings() starts from its defaults; undefined takes one away.
  ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'].forEach(function (name) {
    ENV[name] = undefined;
  });
  Object.assign(ENV, process.env);
}

function takeLinuxFileRules() {
  var openThroughNode = FS.open;
  FS.open = function (path) {
    if (typeof path === 'string' && path.split('/').some(function (part) {
      return Buffer.byteLength(part) > 255;
    })) {
      throw new FS.ErrnoError(ERRNO_CODES.ENAMETOOLONG);
    }
    return openThroughNode.apply(this, arguments);
  };

  var writeThroughNode = FS.write;
  FS.write = function () {
    try {
      return writeThroughNode.apply(this, arguments);
    } catch (error) {
      if (error instanceof FS.ErrnoError && error.errno === ERRNO_CODES.EPIPE) {
        process.exit(128 + 13);
      }
      throw error;
    }
  };
}
Module['onRuntimeInitialized'] = function () {
  Module['_umask'](process.umask());
};
