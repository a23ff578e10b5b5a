#!/usr/bin/env python3
"""Prints what a workbook holds, one tab-separated line per item, for tests.

  sheet   <name>
  height  <row from 0>  <points>
  cell    <row from 0>  <col from 0>  <type>  <value>  <number format>
          <font face>  <font size>  <bold 0/1>  <fill RGB or ->
          <left>  <top>  <right>  <bottom>  <wrap 0/1>  <vertical>  <stored>

type is openpyxl's data type (n number, s text, f formula); a formula's
value is its text with the leading '=', and its stored field the result
the file keeps with it (what programs that do not recalculate show); for
other cells stored is the value. Border fields are the line style
("thin", "medium", ...) or "-". Tabs, newlines and backslashes in texts are
written as \\t, \\n and \\\\.
"""
import sys

import openpyxl


def esc(v):
    s = "" if v is None else str(v)
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def text(v):
    if isinstance(v, float) and v.is_integer():
        v = repr(v)
    return esc(v)


def main(path):
    wb = openpyxl.load_workbook(path)
    stored = openpyxl.load_workbook(path, data_only=True)
    out = sys.stdout
    for ws in wb.worksheets:
        ws_stored = stored[ws.title]
        out.write("sheet\t%s\n" % esc(ws.title))
        for r, dim in sorted(ws.row_dimensions.items()):
            if dim.height is not None:
                out.write("height\t%d\t%s\n" % (r - 1, repr(float(dim.height))))
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and not c.has_style:
                    continue
                f = c.font
                fill = "-"
                if c.fill is not None and c.fill.fill_type == "solid":
                    rgb = c.fill.fgColor.rgb
                    fill = rgb[-6:] if isinstance(rgb, str) else "-"
                b = c.border
                sides = [s.style if s is not None and s.style else "-"
                         for s in (b.left, b.top, b.right, b.bottom)]
                out.write("\t".join([
                    "cell", str(c.row - 1), str(c.column - 1), c.data_type, text(c.value),
                    esc(c.number_format), esc(f.name), repr(float(f.sz)) if f.sz else "-",
                    "1" if f.b else "0", fill] + sides + [
                    "1" if c.alignment.wrap_text else "0", esc(c.alignment.vertical or "-"),
                    text(ws_stored.cell(row=c.row, column=c.column).value)]) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
