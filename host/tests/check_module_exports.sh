#!/bin/sh
# Checks that each module given defines exactly the three factory functions
# in its dynamic symbol table and nothing else.
# usage: check_module_exports.sh MODULE.so...
set -u
expected='AfxCreateActionFactory
AfxEnumActionElement
AfxReleaseActionFactory'
status=0
if [ $# -eq 0 ]; then
    echo "check_module_exports.sh: no module given" >&2
    exit 2
fi
for module in "$@"; do
    if ! symbols=$(nm -D --defined-only "$module"); then
        echo "FAIL $module: nm could not read it" >&2
        status=1
        continue
    fi
    names=$(printf '%s\n' "$symbols" | awk 'NF { print $NF }' | sort)
    if [ "$names" != "$expected" ]; then
        echo "FAIL $module defines:" >&2
        printf '%s\n' "$symbols" >&2
        status=1
        continue
    fi
    # All three are functions in the text section.
    if printf '%s\n' "$symbols" | awk 'NF { print $(NF-1) }' | grep -qv '^T$'; then
        echo "FAIL $module: an export is not a function:" >&2
        printf '%s\n' "$symbols" >&2
        status=1
        continue
    fi
    echo "ok   $module"
done
exit $status
