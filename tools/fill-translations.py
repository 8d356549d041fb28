#!/usr/bin/env python3
"""Fills the unfinished texts of the translators' files (ui/translations/*.ts).

After `cmake --build <build> --target ostrel_update_translations` has added
new texts as unfinished, this writes their translations in place:

  tools/fill-translations.py TEXTS.json
      TEXTS.json: {"English source text": {"German": "...", "French": "...", ...}}
      (English may be left out: the source text is its translation.)
  tools/fill-translations.py --from FOLDER
      takes the translation of every unfinished text from the .ts files in
      FOLDER that have it finished (another branch's files, when two
      branches added texts to the same file and the merge kept one side).
  tools/fill-translations.py --accept-same-text
      marks finished the unfinished texts that lupdate's same-text
      heuristic already filled (a text the program has in another place).

Only messages marked unfinished are touched; a plural message is left for
Qt Linguist. Prints what is still unfinished, and exits 1 when anything is.
"""
import argparse
import glob
import html
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "ui", "translations")

MESSAGE = re.compile(r"(<message>.*?</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
UNFINISHED = re.compile(r'<translation type="unfinished">(.*?)</translation>', re.S)
FINISHED = re.compile(r"<translation>(.*?)</translation>", re.S)


def escape(text):
    # As lupdate writes them, so that its next run changes nothing.
    return (html.escape(text, quote=False).replace("'", "&apos;").replace('"', "&quot;")
            .replace("\u00a0", "&#xa0;"))


def finished_texts(path):
    out = {}
    with open(path, encoding="utf-8") as f:
        for m in MESSAGE.finditer(f.read()):
            src, tr = SOURCE.search(m.group(1)), FINISHED.search(m.group(1))
            if src and tr and tr.group(1):
                out[src.group(1)] = tr.group(1)
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("texts", nargs="?")
    parser.add_argument("--from", dest="source_dir")
    parser.add_argument("--accept-same-text", action="store_true")
    args = parser.parse_args()
    wanted = {}
    if args.texts:
        with open(args.texts, encoding="utf-8") as f:
            wanted = json.load(f)
    left = 0
    for path in sorted(glob.glob(os.path.join(TS_DIR, "*.ts"))):
        language = os.path.splitext(os.path.basename(path))[0]
        other = {}
        if args.source_dir:
            candidate = os.path.join(args.source_dir, language + ".ts")
            if os.path.exists(candidate):
                other = finished_texts(candidate)
        with open(path, encoding="utf-8") as f:
            text = f.read()

        def fill(m):
            nonlocal left
            block = m.group(1)
            unfinished = UNFINISHED.search(block)
            if not unfinished or "<numerusform>" in block:
                if unfinished:
                    left += 1
                    print(f"{language}: plural left unfinished: {SOURCE.search(block).group(1)}")
                return block
            source = SOURCE.search(block).group(1)
            plain = html.unescape(source)
            translation = None
            if plain in wanted:
                translation = wanted[plain].get(language, plain if language == "English" else None)
                if translation is not None:
                    translation = escape(translation)
            if translation is None and source in other:
                translation = other[source]
            if translation is None and args.accept_same_text and unfinished.group(1):
                translation = unfinished.group(1)
            if translation is None:
                left += 1
                print(f"{language}: unfinished: {plain}")
                return block
            return block.replace(unfinished.group(0), f"<translation>{translation}</translation>")

        text = MESSAGE.sub(fill, text)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
