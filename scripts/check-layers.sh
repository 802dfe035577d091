#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. From the top down:
#   app > editor > checks, dialogs, site, preview, spelling > imaging > pickers > tags > platform
# Folders on one level may include each other. The installer (setup/) shares no code with the
# editor, so it includes none of these folders. tests/ and bench/ may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# A folder's level; -1 for a folder outside the layers.
level() {
    case $1 in
    platform) echo 0 ;;
    tags) echo 1 ;;
    pickers) echo 2 ;;
    imaging) echo 3 ;;
    checks | dialogs | site | preview | spelling) echo 4 ;;
    editor) echo 5 ;;
    app) echo 6 ;;
    *) echo -1 ;;
    esac
}

folders=(app editor checks dialogs site preview spelling imaging pickers tags platform setup)
bad=0
while IFS= read -r -d '' file; do
    from=${file%%/*}
    from_level=$(level "$from")
    while IFS= read -r line; do
        header=${line#*\"}
        header=${header%%\"*}
        if [[ $header != */* ]]; then
            # The meta-object code moc makes for the file itself, in the build folder.
            [[ $header == *.moc || $header == moc_*.cpp ]] && continue
            # A header beside the file: its own folder.
            [[ -e "$(dirname "$file")/$header" ]] && continue
            echo "$file: \"$header\" is neither beside it nor named with its folder"
            bad=1
            continue
        fi
        to=${header%%/*}
        to_level=$(level "$to")
        ((to_level < 0)) && continue
        if [[ $from == setup ]]; then
            echo "$file: the installer includes \"$header\""
            bad=1
        elif ((to_level > from_level)); then
            echo "$file: \"$header\" is in a layer above $from/"
            bad=1
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files -z --cached --others --exclude-standard -- \
    "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}")

if ((bad)); then
    echo "An include goes up the layers (see scripts/check-layers.sh)." >&2
    exit 1
fi
