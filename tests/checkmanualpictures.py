#!/usr/bin/env python3
"""Are the pictures of every manual the build rendered embedded as makemanual
means them to be, in a PDF that reads without a complaint?

usage: checkmanualpictures.py RESOURCE_DIR

For each help*.pdf: no picture is JPEG (the screenshots' letters would blur);
every picture without transparency (the screenshots) is indexed, a byte a
pixel; and poppler reads every page (pdfinfo, and pdftoppm at a low
resolution) without an error or a warning, which a cross-reference table out
of step with the objects would bring. Prints one line per PDF, and exits 1
if one fails."""
import glob
import os
import subprocess
import sys


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True, encoding="utf-8")
    return result.returncode, result.stdout, result.stderr.strip()


def pictures(pdf):
    """(type, colour, encoding, object) of each image that pdfimages lists."""
    code, out, err = run("pdfimages", "-list", pdf)
    if code != 0 or err:
        raise RuntimeError(f"pdfimages -list: {err}")
    rows = []
    for line in out.splitlines()[2:]:
        fields = line.split()
        # page num type width height color comp bpc enc interp object ...
        rows.append((fields[2], fields[5], fields[8], int(fields[10])))
    return rows


def check(pdf):
    """What is wrong with the PDF, or None."""
    rows = pictures(pdf)
    if not rows:
        return "no pictures at all"
    masked = {obj for kind, _, _, obj in rows if kind == "smask"}
    for kind, colour, encoding, obj in rows:
        if kind != "image":
            continue
        if encoding == "jpeg":
            return f"picture {obj} is JPEG"
        if obj not in masked and colour != "index":
            return f"picture {obj} has no transparency but is {colour}, not indexed"
    code, _, err = run("pdfinfo", pdf)
    if code != 0 or err:
        return f"pdfinfo: {err}"
    with_scratch = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"manualpictures-{os.getpid()}")
    code, _, err = run("pdftoppm", "-r", "10", "-gray", pdf, with_scratch)
    for page in glob.glob(with_scratch + "*"):
        os.remove(page)
    if code != 0 or err:
        return f"pdftoppm: {err}"
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pdfs = sorted(glob.glob(os.path.join(sys.argv[1], "help*.pdf")))
    if not pdfs:
        sys.exit(f"no help*.pdf in {sys.argv[1]}")
    failed = 0
    for pdf in pdfs:
        try:
            fault = check(pdf)
        except RuntimeError as error:
            fault = str(error)
        if fault:
            failed += 1
            print(f"FAILED: {os.path.basename(pdf)}: {fault}")
        else:
            print(f"{os.path.basename(pdf)}: pictures as meant, {os.path.getsize(pdf)} bytes")
    print(f"{len(pdfs)} manuals, {failed} with a fault")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
