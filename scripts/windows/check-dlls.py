#!/usr/bin/env python3
"""Checks that a folder of the Windows program holds every DLL it needs.

No windeployqt runs on a Linux host, so the list of DLLs the zip carries is
written out by hand (scripts/windows/package). This check reads the import
tables of the program and of every DLL and plugin in the folder
(objdump -p), follows each import into the folder, and fails on any DLL that
is neither there nor part of Windows itself. It also names the DLLs in the
folder that nothing imports and that are not plugins, which only add weight.

    check-dlls.py FOLDER   (the folder with veltrano.exe at its top)
"""
import os
import subprocess
import sys

# DLLs every Windows 10 and 11 has in System32, that a Qt Widgets program
# built with mingw-w64 may import. The C runtime msvcrt.dll is one of them.
WINDOWS_DLLS = {
    name.lower()
    for name in """
    advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll
    cfgmgr32.dll d2d1.dll d3d9.dll d3d11.dll d3d12.dll dnsapi.dll dwmapi.dll
    dwrite.dll dxgi.dll gdi32.dll gdiplus.dll hid.dll imm32.dll iphlpapi.dll
    kernel32.dll mpr.dll msvcrt.dll ncrypt.dll netapi32.dll ntdll.dll
    ole32.dll oleaut32.dll opengl32.dll powrprof.dll propsys.dll rpcrt4.dll
    secur32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll
    userenv.dll usp10.dll uxtheme.dll version.dll winmm.dll winspool.drv
    ws2_32.dll wtsapi32.dll
    """.split()
}


def imports(path):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], check=True,
                         capture_output=True, text=True).stdout
    return [line.split("DLL Name:", 1)[1].strip() for line in out.splitlines() if "DLL Name:" in line]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check-dlls.py FOLDER")
    top = sys.argv[1]
    shipped = {name.lower(): name for name in os.listdir(top)}
    pe_files = []
    for folder, _, names in os.walk(top):
        pe_files += [os.path.join(folder, n) for n in sorted(names) if n.lower().endswith((".exe", ".dll"))]
    plugins = [p for p in pe_files if os.path.dirname(p) != top]
    roots = [p for p in pe_files if p.lower().endswith(".exe")] + plugins
    missing = []
    used = set()
    seen = set()
    todo = list(roots)
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        for name in imports(path):
            key = name.lower()
            if key in shipped:
                used.add(key)
                todo.append(os.path.join(top, shipped[key]))
            elif key not in WINDOWS_DLLS and not key.startswith(("api-ms-win-", "ext-ms-win-")):
                missing.append(f"{os.path.relpath(path, top)} imports {name}, which is not in the folder")
    unused = [shipped[k] for k in sorted(shipped) if k.endswith(".dll") and k not in used]
    print(f"check-dlls: {len(seen)} files read, "
          f"{len([p for p in pe_files if os.path.dirname(p) == top and p.lower().endswith('.dll')])} DLLs "
          f"and {len(plugins)} plugins in {top}")
    for line in unused:
        print(f"check-dlls: {line} is imported by nothing")
    for line in missing:
        print(f"check-dlls: MISSING: {line}", file=sys.stderr)
    if missing or unused:
        sys.exit(1)


if __name__ == "__main__":
    main()
