#!/usr/bin/python3
"""Makes the workbooks saved by other writers that the importer's tests read (writer_*.xlsx).

A developer's tool, run by hand when the fixtures are to be made again; the tests only read
the checked-in workbooks. Each workbook is written by a real writer: Debian's python3-xlsxwriter
(a library that computes no formula), or Gnumeric's converter `ssconvert` (a spreadsheet
program, from a .csv or from one of the xlsxwriter workbooks, so that its parts are its own).
Most follow the model sheet of tests/app/spreadsheet_importer_noapp_test.cpp: a header row,
then one model a row in columns 1..8 (#, model, code, channels, bays, Mbps, picture, framed).

  writer_texts_xlsxwriter.xlsx   formatted texts whose runs begin or end with spaces, a run
                                 that is one space, line breaks, tabs, doubled spaces; a
                                 capability sheet (active) whose series type is such a text
  writer_texts_gnumeric.xlsx     the same saved by Gnumeric (no xml:space, indented parts)
  writer_numbers_xlsxwriter.xlsx round numbers in code, channel, bay and bandwidth columns
  writer_numbers_gnumeric.xlsx   the same numbers typed into a .csv, saved by Gnumeric
  writer_formulas_xlsxwriter.xlsx formulas with xlsxwriter's placeholder result 0 in a
                                 workbook that asks to be recalculated when opened
  writer_formulas_unsaved.xlsx   the same with every formula's result removed and the
                                 recalculation request dropped: formulas without a saved
                                 value, as writers that compute nothing but write no
                                 placeholder save them (made by editing the xlsxwriter
                                 workbook, since no writer here saves such formulas)
  writer_formulas_gnumeric.xlsx  the xlsxwriter formulas computed and saved by Gnumeric
  writer_escapes_xlsxwriter.xlsx names holding "_x0020_" and control characters, which the
                                 writer escapes as _xHHHH_
  writer_escapes_gnumeric.xlsx   the same saved by Gnumeric
  writer_dates_gnumeric.xlsx     dates typed into a .csv ("1/2/2024", "2024-03-04 10:30",
                                 "3/4" of the year the fixture is made), saved by Gnumeric
  writer_dates_xlsxwriter.xlsx   dates and times in built-in and custom formats, next to
                                 numbers in formats that show no date
  writer_dates_1904.xlsx         a date in a workbook of the 1904 date system

Usage: make_writer_workbooks.py [output folder]   (default: this script's folder)
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import xlsxwriter

HEADER = ["#", "Model", "Code", "Channels", "Bays", "Mbps", "Picture", "Framed"]


def write_row(sheet, row, values, formats=None):
    """values: a text, a number, a formula ("=..."), or a list of rich runs (text or format)."""
    for column, value in enumerate(values):
        if isinstance(value, list):
            sheet.write_rich_string(row, column, *value)
        elif isinstance(value, str) and value.startswith("="):
            sheet.write_formula(row, column, value)
        elif isinstance(value, str):
            sheet.write_string(row, column, value)
        elif isinstance(value, datetime.datetime):
            sheet.write_datetime(row, column, value, formats[column])
        elif value is not None:
            sheet.write_number(row, column, value, formats[column] if formats else None)


def texts(path):
    book = xlsxwriter.Workbook(path)
    bold = book.add_format({"bold": True})
    italic = book.add_format({"italic": True})
    models = book.add_worksheet("Models")
    write_row(models, 0, HEADER)
    write_row(models, 1, [1, ["NVR ", bold, "X8"], [bold, "NVR", " ", italic, "X8"], 4, 1, 40,
                          ["RV-pic", bold, " 7.png"], "  framed\tpic.png "])
    write_row(models, 2, [2, "line one\nline two", "two  spaces", 8, 2, 80, "RV.png", ""])
    capability = book.add_worksheet("Capability")
    capability.write_rich_string(0, 0, "RV ", bold, "Pro")
    capability.write_string(1, 1, " 16 ")
    capability.activate()
    book.close()


def numbers_rows():
    return [[1, "M1", 100000, 1000000, 0.0001, 100000, "p1.png", ""],
            [2, "M2", 2.5, 200000, 2, 200000, "p2.png", ""],
            [3, "M3", 0.1 + 0.2, 16, 1, 1e20, "p3.png", ""]]


def numbers(path):
    book = xlsxwriter.Workbook(path)
    models = book.add_worksheet("Models")
    write_row(models, 0, HEADER)
    for i, row in enumerate(numbers_rows(), 1):
        write_row(models, i, row)
    book.close()


def formulas(path):
    book = xlsxwriter.Workbook(path)
    models = book.add_worksheet("Models")
    write_row(models, 0, HEADER)
    write_row(models, 1, [1, "M1", '=">"&"16"', "=2*8", 1, 40, "p.png", ""])
    write_row(models, 2, [2, "M2", "QZ2", "=4*4", 2, 80, "p.png", ""])
    book.close()


def without_results(source, target):
    """The workbook with every formula's saved value and the recalculation request removed."""
    with zipfile.ZipFile(source) as zin, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            data = zin.read(item.filename)
            if item.filename.startswith("xl/worksheets/"):
                data, n = re.subn(rb"(</f>)<v>[^<]*</v>", rb"\1", data)
                assert n > 0, "no formula results"
            if item.filename == "xl/workbook.xml":
                data, n = re.subn(rb' fullCalcOnLoad="1"', b"", data)
                assert n == 1, "no recalculation request"
            zout.writestr(item, data)


def escapes(path):
    book = xlsxwriter.Workbook(path)
    models = book.add_worksheet("Models")
    write_row(models, 0, HEADER)
    write_row(models, 1, [1, "M\x07bell", "QZ_x1", 4, 1, 40, "pic_x0020_.png", "frame\x0bd.png"])
    book.close()


def dates(path):
    book = xlsxwriter.Workbook(path)
    formats = [book.add_format({"num_format": f}) for f in (
        14, "d mmm yyyy", "[h]:mm", "hh:mm:ss", "[$-409]yyyy", 22,
        "0.00", "[Red]0", '"d"0', "General")]
    sheet = book.add_worksheet("Dates")
    when = datetime.datetime(2024, 1, 15, 10, 30)
    write_row(sheet, 0, [when] * 6 + [45306.5] * 4, formats)
    write_row(sheet, 1, [datetime.datetime(1900, 1, 2), datetime.datetime(1900, 2, 28),
                         datetime.datetime(1900, 3, 1), 0.4375, 60, 2958466], formats)
    book.close()


def dates_1904(path):
    book = xlsxwriter.Workbook(path, {"date_1904": True})
    sheet = book.add_worksheet("Dates")
    sheet.write_datetime(0, 0, datetime.datetime(2024, 1, 15), book.add_format({"num_format": 14}))
    sheet.write_number(0, 1, 0, book.add_format({"num_format": 14}))
    book.close()


def csv_text(rows):
    return "".join(",".join(str(v) for v in row) + "\n" for row in rows)


def ssconvert(source, target, *options):
    subprocess.run(["ssconvert", *options, source, target], check=True,
                   env=dict(os.environ, LC_ALL="C.UTF-8"), stderr=subprocess.DEVNULL)


def main():
    out_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
    work = tempfile.mkdtemp(prefix="writer_workbooks_")
    try:
        def out(name):
            return os.path.join(out_dir, name)

        texts(out("writer_texts_xlsxwriter.xlsx"))
        ssconvert(out("writer_texts_xlsxwriter.xlsx"), out("writer_texts_gnumeric.xlsx"))

        numbers(out("writer_numbers_xlsxwriter.xlsx"))
        csv = os.path.join(work, "Models.csv")
        with open(csv, "w", encoding="utf-8") as f:
            f.write(csv_text([HEADER] + [["%.17g" % v if isinstance(v, float) else v for v in row]
                                         for row in numbers_rows()]))
        ssconvert(csv, out("writer_numbers_gnumeric.xlsx"))

        formulas(out("writer_formulas_xlsxwriter.xlsx"))
        without_results(out("writer_formulas_xlsxwriter.xlsx"), out("writer_formulas_unsaved.xlsx"))
        ssconvert(out("writer_formulas_xlsxwriter.xlsx"), out("writer_formulas_gnumeric.xlsx"), "--recalc")

        escapes(out("writer_escapes_xlsxwriter.xlsx"))
        ssconvert(out("writer_escapes_xlsxwriter.xlsx"), out("writer_escapes_gnumeric.xlsx"))

        with open(csv, "w", encoding="utf-8") as f:
            f.write(csv_text([HEADER,
                              [1, "M1", "1/2/2024", 4, 1, 40, "p.png", ""],
                              [2, "M2", "2024-03-04 10:30", 8, 2, 80, "p.png", ""],
                              [3, "M3", "3/4", 16, 2, 80, "p.png", ""]]))
        ssconvert(csv, out("writer_dates_gnumeric.xlsx"))
        dates(out("writer_dates_xlsxwriter.xlsx"))
        dates_1904(out("writer_dates_1904.xlsx"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
