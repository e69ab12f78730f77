#!/usr/bin/python3
"""The Windows faces the program asks for, made from the Liberation faces
the Linux build draws with, for the checks under Wine: Wine has neither
Arial nor Microsoft Sans Serif, and a face it lacks is drawn with whatever
it finds, a serif face as often as not, so captions run wider than on
Windows and on Linux alike.

    stand-in-fonts.py OUT_DIR MS_SANS_SERIF_STRETCH

Arial, Times New Roman and Courier New are Liberation Sans, Serif and Mono
under the Windows names and file names (the Liberation faces are drawn to
their metrics). Microsoft Sans Serif, which the program draws "MS Sans
Serif" with on Windows, is narrower than Arial; Linux draws "MS Sans Serif"
as Liberation Sans condensed to MS_SANS_SERIF_STRETCH percent, and its
stand-in is that same face condensed once and for all, so a caption
measured under Wine is measured as on Linux. Like Windows' own, it comes in
the regular weight alone: bold is made from it.

Needs python3-fonttools. Writes OUT_DIR/*.ttf; the files stay on this
machine (the tests' Wine prefix), never in the zip or the installer.
"""
import os
import sys

from fontTools.ttLib import TTFont

LIBERATION = "/usr/share/fonts/truetype/liberation"
# Windows' file names for its faces, and the Liberation files behind them.
RENAMED = {
    "Arial": {"arial": "Sans-Regular", "arialbd": "Sans-Bold", "ariali": "Sans-Italic", "arialbi": "Sans-BoldItalic"},
    "Times New Roman": {"times": "Serif-Regular", "timesbd": "Serif-Bold", "timesi": "Serif-Italic",
                        "timesbi": "Serif-BoldItalic"},
    "Courier New": {"cour": "Mono-Regular", "courbd": "Mono-Bold", "couri": "Mono-Italic", "courbi": "Mono-BoldItalic"},
}


def rename(font, family):
    """Gives |font| the family |family| in every record that names it."""
    style = font["name"].getDebugName(2) or "Regular"
    full = family if style == "Regular" else f"{family} {style}"
    names = {1: family, 3: f"{full}; stand-in from Liberation", 4: full,
             6: full.replace(" ", "") .replace("Regular", "")}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
        elif record.nameID in (16, 17, 21, 22):
            record.string = family if record.nameID in (16, 21) else style


def condense(font, factor):
    """Draws every glyph |factor| as wide: outlines, advances and kerning."""
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * factor)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((factor, 1))
            glyph.coordinates.toInt()
        # The hinting instructions stay: they keep stems whole at small
        # sizes, where Wine draws without smoothing. The tables of widths
        # made by hinting at the full width go.
    for table in ("hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]
    for name, (advance, _) in font["hmtx"].metrics.items():
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        font["hmtx"].metrics[name] = (round(advance * factor), getattr(glyph, "xMin", 0))
    font["hhea"].advanceWidthMax = max(a for a, _ in font["hmtx"].metrics.values())
    font["OS/2"].xAvgCharWidth = round(font["OS/2"].xAvgCharWidth * factor)
    if "kern" in font:
        for subtable in font["kern"].kernTables:
            subtable.kernTable = {pair: round(value * factor) for pair, value in subtable.kernTable.items()}
    if "GPOS" in font:
        for lookup in font["GPOS"].table.LookupList.Lookup:
            for subtable in lookup.SubTable:
                condense_pairs(subtable, factor)


def condense_pairs(subtable, factor):
    """Narrows the horizontal values of a pair-kerning subtable."""
    if getattr(subtable, "ExtSubTable", None) is not None:
        subtable = subtable.ExtSubTable
    records = []
    for pair_set in getattr(subtable, "PairSet", None) or []:
        records += [v for r in pair_set.PairValueRecord for v in (r.Value1, r.Value2)]
    for class1 in getattr(subtable, "Class1Record", None) or []:
        records += [v for r in class1.Class2Record for v in (r.Value1, r.Value2)]
    for value in records:
        for field in ("XPlacement", "XAdvance"):
            if value is not None and getattr(value, field, None):
                setattr(value, field, round(getattr(value, field) * factor))


def main():
    out_dir, stretch = sys.argv[1], int(sys.argv[2])
    os.makedirs(out_dir, exist_ok=True)
    for family, files in RENAMED.items():
        for file_name, source in files.items():
            font = TTFont(f"{LIBERATION}/Liberation{source}.ttf")
            rename(font, family)
            font.save(f"{out_dir}/{file_name}.ttf")
    font = TTFont(f"{LIBERATION}/LiberationSans-Regular.ttf")
    condense(font, stretch / 100)
    rename(font, "Microsoft Sans Serif")
    font.save(f"{out_dir}/micross.ttf")


if __name__ == "__main__":
    main()
