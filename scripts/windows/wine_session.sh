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
