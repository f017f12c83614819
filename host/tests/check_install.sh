#!/bin/sh
# Installs a build into a scratch prefix and checks the installed host:
# - exactly bin/tetrad-host, bin/xmlres, lib/tetrad/modules/TetradExt.so and
#   the sample resource set (every .xml and image of the source folder, at
#   the same place under share/tetrad) are installed, nothing else;
# - no installed binary keeps a search path into the build tree;
# - run from another working directory, with no options and an empty
#   environment, the host finds its module and resources by its own
#   location: it lists the module's elements, fills the room list from the
#   installed lobby and renders the main window; xmlres checks the set.
# usage: check_install.sh BUILD_DIR SOURCE_RESOURCE_DIR
set -u
if [ $# -ne 2 ]; then
    echo "usage: check_install.sh BUILD_DIR SOURCE_RESOURCE_DIR" >&2
    exit 2
fi
build=$1
sources=$2
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
scratch=$(cd "$scratch" && pwd -P)
prefix=$scratch/prefix
status=0
fail() {
    echo "FAIL $*" >&2
    status=1
}

if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log" >&2
    fail "cmake --install"
    exit 1
fi

# The layout, file by file.
{
    printf '%s\n' bin/tetrad-host bin/xmlres lib/tetrad/modules/TetradExt.so
    (cd "$sources" && find . -type f \( -name '*.xml' -o -name '*.bmp' -o -name '*.png' -o -name '*.ico' \) |
        sed 's|^\./|share/tetrad/|')
} | sort >"$scratch/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/installed"
if ! diff "$scratch/expected" "$scratch/installed" >"$scratch/layout.diff"; then
    fail "installed files differ from the layout ('<' missing, '>' unexpected):"
    cat "$scratch/layout.diff" >&2
fi

build_abs=$(cd "$build" && pwd -P)
for binary in bin/tetrad-host bin/xmlres lib/tetrad/modules/TetradExt.so; do
    [ -f "$prefix/$binary" ] || continue
    if readelf -d "$prefix/$binary" | grep -E 'R(UN)?PATH' | grep -q "$build_abs"; then
        fail "$binary searches the build tree:"
        readelf -d "$prefix/$binary" | grep -E 'R(UN)?PATH' >&2
    fi
done

# Runs a program from an empty folder with an empty environment (a home of
# its own for the registry file); output in $scratch/out, status in $ran.
mkdir -p "$scratch/elsewhere" "$scratch/home"
run() {
    (cd "$scratch/elsewhere" && env -i HOME="$scratch/home" "$@") >"$scratch/out" 2>&1
    ran=$?
}
expect() {  # expect TEXT WHAT: the last run succeeded and printed TEXT
    if [ "$ran" -ne 0 ] || ! grep -qF -- "$1" "$scratch/out"; then
        fail "$2 (exit $ran):"
        cat "$scratch/out" >&2
    fi
}

host=$prefix/bin/tetrad-host
run "$host" elements
expect "tetradext ($prefix/lib/tetrad/modules/TetradExt.so)" "tetrad-host elements: no installed module"
expect "  containerclickstat" "tetrad-host elements: the module's elements are missing"
run "$host" rooms
expect "room 107 " "tetrad-host rooms: the installed lobby did not load"
run "$host" render MainWindow --out main.png
expect "main.png" "tetrad-host render"
if [ "$(head -c 8 "$scratch/elsewhere/main.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "tetrad-host render wrote no PNG file"
fi
run "$prefix/bin/xmlres" check "$prefix/share/tetrad/main.xml"
expect "loaded" "xmlres check of the installed resource set"
exit $status
