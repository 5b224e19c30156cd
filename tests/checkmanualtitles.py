#!/usr/bin/env python3
"""Does every edition of the manual that the build rendered carry its own
title, as text?

usage: checkmanualtitles.py MANUAL_DIR RESOURCE_DIR

For each docs/manual/manual.md (help.pdf) and manual.<language>.md
(help.<language>.pdf): the PDF's Title (pdfinfo) is the edition's first
heading, and its first page gives that heading back as text (pdftotext),
compared without white space, where the title may wrap. An edition rendered
from another edition's text, or with a title whose letters were drawn as
boxes for want of a font, fails, as does an edition the build did not
render. Prints one line per edition, and exits 1 if one fails."""
import os
import re
import subprocess
import sys


def first_heading(markdown_path):
    with open(markdown_path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^# +(.+?)\s*$", line)
            if m:
                return m.group(1)
    return None


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(args)}: {result.stderr.strip()}")
    return result.stdout


def pdf_title(pdf):
    for line in run("pdfinfo", "-enc", "UTF-8", pdf).splitlines():
        if line.startswith("Title:"):
            return line[len("Title:"):].strip()
    return ""


def squeezed(text):
    return re.sub(r"\s+", "", text)


def check(source, pdf):
    """What is wrong with the edition's PDF, or None."""
    heading = first_heading(source)
    if heading is None:
        return f"{os.path.basename(source)} has no first heading (\"# ...\")"
    if not os.path.isfile(pdf):
        return "not rendered by the build"
    title = pdf_title(pdf)
    if title != heading:
        return f"its Title is \"{title}\", the edition's heading \"{heading}\""
    page = run("pdftotext", "-enc", "UTF-8", "-l", "1", pdf, "-")
    if squeezed(heading) not in squeezed(page):
        return (f"its first page does not give back \"{heading}\" as text (boxes for missing "
                f"glyphs?); it begins: {' '.join(page.split())[:160]}")
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    manual_dir, resource_dir = sys.argv[1:]
    editions = []
    for name in sorted(os.listdir(manual_dir)):
        m = re.match(r"^manual(?:\.(.+))?\.md$", name)
        if m:
            pdf = f"help.{m.group(1)}.pdf" if m.group(1) else "help.pdf"
            editions.append((os.path.join(manual_dir, name), os.path.join(resource_dir, pdf)))
    if not editions:
        sys.exit(f"no manual.md in {manual_dir}")
    failed = 0
    for source, pdf in editions:
        try:
            fault = check(source, pdf)
        except RuntimeError as error:
            fault = str(error)
        if fault:
            failed += 1
            print(f"FAILED: {os.path.basename(pdf)}: {fault}")
        else:
            print(f"{os.path.basename(pdf)}: \"{first_heading(source)}\"")
    print(f"{len(editions)} editions, {failed} without their title")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
