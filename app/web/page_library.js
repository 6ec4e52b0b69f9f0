// JavaScript the page links in: SDL's sound and timer code calls two helpers of emscripten's
// own library that nothing else asks for; this function's dependencies bring them in.
mergeInto(LibraryManager.library, {
  strandix_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  strandix_keep_sdl_helpers: function () {},
});
