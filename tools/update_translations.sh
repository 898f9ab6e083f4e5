#!/bin/bash
# Collects the texts of the game into a translation file, adding the new Dutch texts and dropping
# the ones the program no longer shows; the translations already made stay.
#
#   tools/update_translations.sh TS_FILE [SOURCE_DIRECTORY]
#
# TS_FILE is translations/kolomix_<language>.ts (created when missing); SOURCE_DIRECTORY is the
# top of the source tree, by default the current directory. The plain C++ layers mark their texts
# with KOLOMIX_TRANSLATABLE, which lupdate reads as QT_TRANSLATE_NOOP.
set -euo pipefail

ts=$(realpath -m "$1")
cd "${2:-.}"
language=$(basename "$ts" .ts)
language=${language##*_}
/usr/lib/qt6/bin/lupdate -silent -I . -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=KOLOMIX_TRANSLATABLE \
    -source-language nl -target-language "$language" app game halloffame ui -ts "$ts"
