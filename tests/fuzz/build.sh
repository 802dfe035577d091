#!/bin/sh
# Builds the fuzzers with clang and libFuzzer (into build-fuzz/, or the folder given), e.g.
#   tests/fuzz/build.sh && build-fuzz/ini_fuzz -max_total_time=600 build-fuzz/corpus tests/fuzz/ini_corpus
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-fuzz}
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Core) \
    "$root/tests/fuzz/ini_fuzz.cpp" "$root/platform/IniFile.cpp" "$root/platform/TextFile.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/ini_fuzz"

# The document-file fuzzer: decode and encode round trip, line breaks and declarations.
#   build-fuzz/textfile_fuzz -max_total_time=300 build-fuzz/text_corpus tests/fuzz/text_corpus
mkdir -p "$out/text_corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Core) \
    "$root/tests/fuzz/textfile_fuzz.cpp" "$root/platform/TextFile.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/textfile_fuzz"

# The markup's styling: it ends, and styles the same from any line start or cut short.
#   build-fuzz/markup_fuzz -max_total_time=300 build-fuzz/markup_corpus tests/fuzz/markup_corpus
mkdir -p "$out/markup_corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root" \
    "$root/tests/fuzz/markup_fuzz.cpp" "$root/platform/MarkupLexer.cpp" -o "$out/markup_fuzz"

# moc's output for a header whose class is a QObject, into the output folder.
moc() {
    /usr/lib/qt6/libexec/moc -I"$root" "$root/$1" -o "$out/moc_$(basename "$1" .h).cpp"
    echo "$out/moc_$(basename "$1" .h).cpp"
}

# The start-tag reader and the merge: offsets, a round trip, and merges that change only what
# the dialog changed.
#   build-fuzz/tag_fuzz -max_total_time=600 build-fuzz/tag_corpus tests/fuzz/tag_corpus
mkdir -p "$out/tag_corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Core gumbo) \
    "$root/tests/fuzz/tag_fuzz.cpp" "$root/tags/TagReader.cpp" "$root/tags/TagMerge.cpp" \
    $(pkg-config --libs Qt6Core gumbo) -o "$out/tag_fuzz"

# The recovery file's reader: read, written again and read back the same.
#   build-fuzz/recovery_fuzz -max_total_time=600 build-fuzz/recovery_corpus tests/fuzz/recovery_corpus
mkdir -p "$out/recovery_corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Core) \
    "$root/tests/fuzz/recovery_fuzz.cpp" "$root/editor/RecoveryStore.cpp" \
    "$(moc editor/RecoveryStore.h)" "$root/platform/TextFile.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/recovery_fuzz"

# The map file's reader (NCSA form): every line a figure or a fault, figures as their shapes say.
#   build-fuzz/mapfile_fuzz -max_total_time=600 build-fuzz/mapfile_corpus tests/fuzz/mapfile_corpus
mkdir -p "$out/mapfile_corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Widgets gumbo tidy) \
    "$root/tests/fuzz/mapfile_fuzz.cpp" "$root/checks/PageCheck.cpp" "$root/checks/LineIndex.cpp" \
    "$root/checks/MarkupCheck.cpp" "$root/checks/Finding.cpp" "$root/imaging/ImageMan.cpp" \
    "$(moc imaging/ImageMan.h)" "$root/platform/TextFile.cpp" \
    $(pkg-config --libs Qt6Widgets gumbo tidy) -o "$out/mapfile_fuzz"
