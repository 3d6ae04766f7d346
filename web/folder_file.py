#!/usr/bin/env python3
"""Writes FILE.js, a script that hands the bytes of FILE to the page (as
base64, in window.FolderFiles[NAME]): a page opened from a folder may run
its folder's scripts but not read its files.

    folder_file.py FILE NAME OUTPUT
"""
import base64
import json
import sys


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, name, output = sys.argv[1:]
    with open(source, "rb") as file:
        data = base64.b64encode(file.read()).decode("ascii")
    with open(output, "w", encoding="ascii") as file:
        file.write("// The bytes of %s for a page opened from a folder (page.js).\n" % name)
        file.write("(window.FolderFiles = window.FolderFiles || {})[%s] =\n  '%s';\n" % (json.dumps(name), data))
    return 0


if __name__ == "__main__":
    sys.exit(main())
