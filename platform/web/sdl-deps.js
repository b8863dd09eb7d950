// SDL's own JavaScript calls these helpers of emscripten's; a port of SDL would pull them in, a library built from
// source does not. A function that needs them, included in every link, brings them along.
mergeInto(LibraryManager.library, {
  qel_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  qel_sdl_helpers: function () {},
});
