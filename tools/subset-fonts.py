#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the layout faces the program embeds: Liberation Sans Regular and Bold cut down to the
Latin-1 characters and the typographic punctuation Portuguese text uses, with their outlines,
hinting and kerning unchanged. A cut-down face is a fraction of the size, so the program maps and
copies far less of it at start.

Liberation is a Reserved Font Name under the SIL Open Font License, which a modified face may not
carry, so the faces are renamed "Rodaluz Sans"; their copyright and licence records stay.

    tools/subset-fonts.py [SOURCE_DIR]

SOURCE_DIR holds LiberationSans-Regular.ttf and LiberationSans-Bold.ttf (default: Debian's
fonts-liberation2). Needs python3-fonttools. Writes assets/fonts/RodaluzSans-*.ttf.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_DIR = pathlib.Path(sys.argv[1] if len(sys.argv) > 1
                          else '/usr/share/fonts/truetype/liberation2')
TARGET_DIR = pathlib.Path(__file__).resolve().parent.parent / 'assets' / 'fonts'
FAMILY = 'Rodaluz Sans'
CHARACTERS = (''.join(map(chr, range(0x20, 0x7F))) + ''.join(map(chr, range(0xA0, 0x100)))
              + '\u2013\u2014\u2018\u2019\u201C\u201D\u2022\u2026\u20AC')
# name IDs: 1 family, 3 unique id, 4 full name, 6 PostScript name, 16 typographic family
RENAMED = {1, 3, 4, 6, 16}


def rename(face):
    for record in face['name'].names:
        if record.nameID in RENAMED:
            text = record.toUnicode()
            text = text.replace('Liberation Sans', FAMILY)
            text = text.replace('LiberationSans', FAMILY.replace(' ', ''))
            record.string = text


def main():
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    options.hinting = True
    options.glyph_names = False
    # Text of digits alone (the marks) has no script, and the faces' kerning tables list no feature
    # for that case, so it is kerned from the old-style 'kern' table.
    options.legacy_kern = True
    options.drop_tables += ['FFTM']
    for style in ('Regular', 'Bold'):
        face = TTFont(SOURCE_DIR / f'LiberationSans-{style}.ttf', recalcTimestamp=False)
        cutter = subset.Subsetter(options)
        cutter.populate(text=CHARACTERS)
        cutter.subset(face)
        rename(face)
        leftover = [r.toUnicode() for r in face['name'].names
                    if r.nameID in RENAMED and 'Liberation' in r.toUnicode()]
        if leftover:
            sys.exit(f'subset-fonts: the reserved name is still in {leftover}')
        target = TARGET_DIR / f'RodaluzSans-{style}.ttf'
        face.save(target)
        print(f'{target}: {target.stat().st_size} bytes, {len(face.getGlyphOrder())} glyphs')


if __name__ == '__main__':
    main()
