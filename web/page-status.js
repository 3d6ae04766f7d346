// One line beside the window that tells what the page itself did (a link
// run, a link copied, a picture saved); screen readers hear it as it changes.
'use strict';

const PageStatus = {
  say(text) {
    document.getElementById('page-status').textContent = text;
  },
};
