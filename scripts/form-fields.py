#!/usr/bin/env python3
"""Writes a form's named controls as fields, apart from the code that builds them.

For FORM.ui (whose uic class is Ui::NAME) it writes into OUTDIR:
  fields_FORM.h    struct Form::NAME: one pointer per named control, and setupUi
  fields_FORM.cpp  Form::NAME::setupUi: runs uic's Ui::NAME::setupUi, keeps the pointers

Code that reaches the controls includes fields_FORM.h, which changes only
when a control is added, renamed or given another class; moving a control or
changing its settings recompiles fields_FORM.cpp alone. Each file is written
only when its text changes, so that its users are not rebuilt for nothing.

Kept beside uic, which it runs through rather than replaces: uic alone puts
the controls and their whole building (geometry, settings) in one ui_FORM.h,
and the 33 files that include the forms' headers (handlers, suites,
benchmarks) would all compile again at every move of a control. A pointer
to Ui::NAME kept in the form (Qt's usual way) hides the building but also
the controls, which the handlers and suites reach by name; QUiLoader would
find them at run time, by string, with Qt UiTools loaded at every start.

Usage: form-fields.py FORM.ui OUTDIR
"""
import pathlib
import sys
import xml.etree.ElementTree as ET


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.write_text(text, encoding="utf-8")


def main(ui_path, out_dir):
    ui = pathlib.Path(ui_path)
    root = ET.parse(ui).getroot()
    name = root.findtext("class").strip()
    top = root.find("widget")
    headers = {c.findtext("class").strip(): c.findtext("header").strip() for c in root.iter("customwidget")}
    controls = [(w.get("class"), w.get("name")) for w in top.iter("widget") if w is not top]
    classes = sorted({cls for cls, _ in controls} | {top.get("class")})
    includes = sorted({'"%s"' % headers[c] if c in headers else "<%s>" % c for c in classes})
    stem = ui.stem

    header = ["// Generated from %s by scripts/form-fields.py: do not edit." % ui.name, "#pragma once", ""]
    header += ["#include %s" % i for i in includes]
    header += ["", "namespace Form {", "", "struct %s" % name, "{"]
    header += ["    %s *%s = nullptr;" % (cls, control) for cls, control in controls]
    header += ["", "    void setupUi(%s *root);" % top.get("class"), "};", "", "}  // namespace Form", ""]

    source = ["// Generated from %s by scripts/form-fields.py: do not edit." % ui.name,
              '#include "fields_%s.h"' % stem, '#include "ui_%s.h"' % stem, "",
              "void Form::%s::setupUi(%s *root)" % (name, top.get("class")), "{",
              "    Ui::%s ui;" % name, "    ui.setupUi(root);"]
    source += ["    %s = ui.%s;" % (control, control) for _, control in controls]
    source += ["}", ""]

    out = pathlib.Path(out_dir)
    write_if_changed(out / ("fields_%s.h" % stem), "\n".join(header))
    write_if_changed(out / ("fields_%s.cpp" % stem), "\n".join(source))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
