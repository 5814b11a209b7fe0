# Sourced: a headless Wine session for the Windows test programs.
#
# wine_session_start BUILD_DIR  prepares (once) a 32-bit prefix in BUILD_DIR/wine/prefix with
#   the null graphics driver and a private zh_CN.GBK locale (code page 936), starts one
#   persistent wineserver (killed on exit), and lays out the drives of the run:
#     T:          a fresh scratch folder ($WINE_SCRATCH), given to the tests as VESDOC_TEST_DIR
#     T:\bin      the test programs and vesdoc.dll, copied there
#     A:..Y:      the other free letters point at T:\drives\<letter>, which does not exist, so
#                 the drive is unmapped until a test creates that folder
#     Z:          removed, so that no test reaches the Linux file system by accident
# wine_run SECONDS PROGRAM ARGS...  runs a program of T:\bin under timeout.
# wine_gtest PROGRAM  runs every test of a GoogleTest program of T:\bin, one process each.

wine_session_start() {
  local build=$1
  WINE_DIR=$PWD/$build/wine
  export WINEPREFIX=$WINE_DIR/prefix WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES='mscoree,mshtml='  # no Mono or Gecko installer prompts
  WINE_LOCALE=zh_CN.GBK
  if [ ! -d "$WINE_DIR/locale/$WINE_LOCALE" ]; then
    mkdir -p "$WINE_DIR/locale"
    localedef -i zh_CN -f GBK "$WINE_DIR/locale/$WINE_LOCALE" ||
      [ -f "$WINE_DIR/locale/$WINE_LOCALE/LC_CTYPE" ]
  fi
  if [ ! -f "$WINEPREFIX/.vesdoc-ready" ]; then
    rm -rf "$WINEPREFIX"
    wine_env env -u DISPLAY timeout 300 wineboot -i >/dev/null 2>&1
    # The graphics driver is fixed per server session: set it, then start a new server.
    wine_env timeout 120 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
      >/dev/null 2>&1
    wine_env timeout 120 wineserver -w
    touch "$WINEPREFIX/.vesdoc-ready"
  fi
  wine_env timeout 30 wineserver -k 2>/dev/null || true
  # The server and Wine's own services outlive the programs: started with no terminal, they
  # hold no pipe of the caller open.
  wine_env wineserver -p </dev/null >/dev/null 2>&1
  trap wine_session_end EXIT
  wine_env timeout 120 wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1

  WINE_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/vesdoc-wine-XXXXXX")
  mkdir -p "$WINE_SCRATCH/bin"
  local dos=$WINEPREFIX/dosdevices letter
  rm -f "$dos/z:"
  ln -sfn "$WINE_SCRATCH" "$dos/t:"
  for letter in a b d e f g h i j k l m n o p q r s u v w x y; do
    ln -sfn "$WINE_SCRATCH/drives/$letter" "$dos/$letter:"
  done
}

wine_session_end() {
  wine_env timeout 30 wineserver -k 2>/dev/null || true
  [ -n "${WINE_SCRATCH:-}" ] && rm -rf "$WINE_SCRATCH"
}

# Wine takes its code page from the Linux locale.
wine_env() { LOCPATH=$WINE_DIR/locale LC_ALL=$WINE_LOCALE "$@"; }

wine_run() {
  local seconds=$1 program=$2
  shift 2
  # Started in T:\, a directory that Windows can name.
  (cd "$WINE_SCRATCH" &&
    wine_env env VESDOC_TEST_DIR='T:\' timeout "$seconds" wine "T:\\bin\\$program" "$@")
}

# wine_gtest PROGRAM  runs each test of a GoogleTest program of T:\bin in a process of its own,
# as CTest does on Linux: the library's static state starts afresh for every test. Prints the
# output of failed tests and a summary; fails when a test failed.
wine_gtest() {
  local program=$1 suite="" line name out rc failed=() skipped=0 count=0
  local names=()
  while IFS= read -r line; do
    line=${line%$'\r'}
    line=${line%%#*}
    line=${line%"${line##*[![:space:]]}"}
    [ -z "$line" ] && continue
    if [[ $line != " "* ]]; then
      suite=$line
    else
      names+=("$suite${line##* }")
    fi
  done < <(wine_run 120 "$program" --gtest_list_tests | sed -n '/^Running main/!p')
  [ ${#names[@]} -gt 0 ] || { echo "$program lists no tests" >&2; return 1; }
  out=$WINE_SCRATCH/test-output.txt
  for name in "${names[@]}"; do
    count=$((count + 1))
    rc=0
    wine_run 120 "$program" --gtest_filter="$name" --gtest_brief=1 >"$out" 2>&1 || rc=$?
    if [ $rc -ne 0 ]; then
      failed+=("$name")
      tr -d '\r' <"$out"
    elif grep -q 'SKIPPED \]' "$out"; then
      skipped=$((skipped + 1))
    fi
  done
  echo "$program: $count tests, each in its own process: ${#failed[@]} failed, $skipped skipped"
  [ ${#failed[@]} -eq 0 ] || { printf 'FAILED %s\n' "${failed[@]}"; return 1; }
}
