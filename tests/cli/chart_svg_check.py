#!/usr/bin/env python3
"""The chart command's SVG pictures of the sample vehicle, held to the
sample's own month figures (examples/sample-months.csv): each parses as
XML, draws a bar for every quarter with data as tall as its figure on the
value axis, says the figures in its text alternative, reaches for nothing
outside itself, and, where rsvg-convert is installed, renders to a PNG of
the size it states."""

import csv
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
CELL_HEIGHT = 16
MARGIN = 8
PLOT_ROWS = 23
BAR_ROWS = PLOT_ROWS - 5  # caption, label row, zero line, two axis rows
ZERO_Y = MARGIN + (PLOT_ROWS - 3) * CELL_HEIGHT
FORBIDDEN_TAGS = {"script", "style", "foreignObject", "image", "a", "use", "iframe"}

failures = []


def fail(message):
    failures.append(message)


def cents(text):
    return round(float(text) * 100) if text else None


def tenths(text):
    return round(float(text) * 10) if text else None


def quarter_figures(months_csv):
    """Per calendar quarter: cost in cents, miles in tenths, whole gallons."""
    quarters = {}
    with open(months_csv, newline="") as f:
        for row in csv.DictReader(f):
            year, month = map(int, row["Month"].split("-"))
            q = quarters.setdefault((year, (month - 1) // 3), {"cost": None, "miles": None, "gallons": None})
            for key, value in (("cost", cents(row["Total Expenses"])), ("miles", tenths(row["Miles Driven"])),
                               ("gallons", int(row["Gallons"]) if row["Gallons"] else None)):
                if value is not None and value > 0:
                    q[key] = (q[key] or 0) + value
    return [quarters[k] for k in sorted(quarters)]


def measure_value(q, measure):
    cost, miles, gallons = q["cost"], q["miles"], q["gallons"]
    if measure == "cost":
        return cost
    if measure == "miles":
        return miles
    if measure == "cost-per-mile":
        return cost * 10 // miles if cost and miles else None
    return miles // gallons if miles and gallons else None


def round_top(maximum):
    power = 10
    while True:
        for factor in (1, 2, 5):
            if maximum <= factor * power:
                return factor * power
        power *= 10


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_outside_references(root, measure):
    for element in root.iter():
        tag = element.tag.replace(SVG, "")
        if tag in FORBIDDEN_TAGS:
            fail(f"{measure}: <{tag}> in the picture")
        for name, value in element.attrib.items():
            if name.endswith("href") or name.startswith("on"):
                fail(f"{measure}: attribute {name} on <{tag}>")
            if "url(" in value or "://" in value:
                fail(f"{measure}: outside reference {value!r} on <{tag}>")
        if element.text and ("@import" in element.text or "://" in element.text):
            fail(f"{measure}: outside reference in the text of <{tag}>")


def check_measure(vantrell, sample, quarters, measure, scratch):
    run = subprocess.run([vantrell, "chart", measure, sample, "--svg"], capture_output=True)
    if run.returncode != 0 or run.stderr:
        fail(f"{measure}: status {run.returncode}, {run.stderr!r}")
        return
    try:
        root = ET.fromstring(run.stdout)
    except ET.ParseError as error:
        fail(f"{measure}: not XML: {error}")
        return
    if root.tag != SVG + "svg":
        fail(f"{measure}: the root is {root.tag}")
    width, height = int(root.get("width")), int(root.get("height"))
    if root.get("viewBox") != f"0 0 {width} {height}":
        fail(f"{measure}: viewBox {root.get('viewBox')} for {width}x{height}")

    title = root.find(SVG + "title")
    desc = root.find(SVG + "desc")
    if title is None or not title.text or desc is None or not desc.text:
        fail(f"{measure}: no title or description")
        return
    check_outside_references(root, measure)

    values = [measure_value(q, measure) for q in quarters]
    shown = [v for v in values if v is not None]
    top = round_top(max(shown))
    bars = [r for r in root.iter(SVG + "rect") if "bar" in (r.get("class") or "").split()]
    if len(bars) != len(shown):
        fail(f"{measure}: {len(bars)} bars for {len(shown)} quarters with data")
    for i, (bar, value) in enumerate(zip(bars, shown)):
        expected = value * BAR_ROWS * CELL_HEIGHT / top
        bar_height, bar_y = float(bar.get("height")), float(bar.get("y"))
        if abs(bar_height - expected) > 0.006 or abs(bar_y + bar_height - ZERO_Y) > 0.011:
            fail(f"{measure}: bar {i} is {bar_height} high at {bar_y}, its figure {value} makes {expected:.2f}")
    # The text alternative names each quarter's figure, as the labels write it.
    for value in shown:
        divisor = 100 if measure in ("cost", "cost-per-mile") else 10
        digits = 2 if divisor == 100 else 1
        text = f"{value // divisor:,}.{value % divisor:0{digits}d}"
        if text not in desc.text:
            fail(f"{measure}: the description lacks {text}")

    renderer = shutil.which("rsvg-convert")
    if renderer:
        svg_path = os.path.join(scratch, measure + ".svg")
        png_path = os.path.join(scratch, measure + ".png")
        with open(svg_path, "wb") as f:
            f.write(run.stdout)
        render = subprocess.run([renderer, svg_path, "-o", png_path], capture_output=True)
        if render.returncode != 0 or render.stderr:
            fail(f"{measure}: rsvg-convert: status {render.returncode}, {render.stderr!r}")
        elif png_size(png_path) != (width, height):
            fail(f"{measure}: rendered {png_size(png_path)}, stated {(width, height)}")


def main():
    vantrell, examples = sys.argv[1], sys.argv[2]
    sample = os.path.join(examples, "SAMPLE.VTL")
    quarters = quarter_figures(os.path.join(examples, "sample-months.csv"))
    with tempfile.TemporaryDirectory() as scratch:
        for measure in ("cost", "cost-per-mile", "mpg", "miles"):
            check_measure(vantrell, sample, quarters, measure, scratch)
    if not shutil.which("rsvg-convert"):
        print("rsvg-convert is not installed: the pictures were not rendered")
    for message in failures:
        print(message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
