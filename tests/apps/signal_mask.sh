# Sourced by the checks that look at how a running program takes a signal, from /proc.
#   signal_bit <pid> <field> <signal number>   whether the signal stands in the field of the
#                                              process's status: SigCgt (a handler of its own),
#                                              SigIgn (ignored)
signal_bit() {
  local mask
  mask="$(awk -v field="$2:" '$1 == field {print $2}' "/proc/$1/status" 2>/dev/null)"
  [ -n "$mask" ] && (((16#$mask >> ($3 - 1)) & 1))
}
