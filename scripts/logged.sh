# Sourced: logged LOG COMMAND... runs COMMAND with its output added to LOG, so that a step's
# noise stays out of the terminal; when the command fails, the end of LOG is shown on standard
# error and the script exits with the command's status.
logged() {
  local log=$1 status=0
  shift
  mkdir -p "$(dirname "$log")"
  "$@" >>"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] && return 0
  printf '%s failed (status %d); the end of %s:\n' "$*" "$status" "$log" >&2
  tail -n 40 "$log" >&2
  exit "$status"
}
