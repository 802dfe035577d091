#!/bin/sh
# Builds the settings-file fuzzer with clang and libFuzzer:
#   tests/fuzz/build.sh && build-fuzz/ini_fuzz -max_total_time=600 build-fuzz/corpus tests/fuzz/ini_corpus
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-fuzz}
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Core) \
    "$root/tests/fuzz/ini_fuzz.cpp" "$root/platform/IniFile.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/ini_fuzz"

# The document-file fuzzer: decode and encode round trip, line breaks and declarations.
#   build-fuzz/textfile_fuzz -max_total_time=300 build-fuzz/text_corpus tests/fuzz/text_corpus
mkdir -p "$out/text_corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -DQT_NO_CAST_FROM_ASCII \
    -I"$root" $(pkg-config --cflags Qt6Core) \
    "$root/tests/fuzz/textfile_fuzz.cpp" "$root/platform/TextFile.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/textfile_fuzz"

# The markup's styling: it ends, and styles the same from any line start or cut short.
#   build-fuzz/markup_fuzz -max_total_time=300 build-fuzz/markup_corpus tests/fuzz/markup_corpus
mkdir -p "$out/markup_corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I"$root" \
    "$root/tests/fuzz/markup_fuzz.cpp" "$root/platform/MarkupLexer.cpp" -o "$out/markup_fuzz"
