# Sourced by scripts/setup.sh: the Windows cross-build (the POSIX-threads variant of mingw-w64),
# Wine with its 32-bit part, and the GBK charmap from which the Wine runs compile their Chinese
# locale. It only adds to the lists; setup.sh installs them, quietly.
for pkg in g++-mingw-w64-i686-posix wine wine32 locales; do
  have "$pkg" || need+=("$pkg")
done
if [[ " ${need[*]} " == *" wine32 "* ]] &&
  ! dpkg --print-foreign-architectures | grep -qx i386; then
  foreign+=(i386)
fi
