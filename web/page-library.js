// The page's functions for the program (FragmentReplay.cpp), for the linker.
mergeInto(LibraryManager.library, {
  // An error box whose text is given with its length: a NUL byte quoted
  // from a link's script is shown, not taken for the text's end.
  PageErrorBox: function (title, text, length) {
    Controls.errorBox(UTF8ToString(title), new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
  },
  PageInItalian: function (problem, length) {
    const italian = LinkRunner.inItalian(new TextDecoder().decode(HEAPU8.subarray(problem, problem + length)));
    const size = lengthBytesUTF8(italian) + 1;
    const copy = _malloc(size);
    if (copy) stringToUTF8(italian, copy, size);
    return copy;
  },
});
