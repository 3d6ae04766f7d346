# Waiting for a server a test started until it answers. Sourced by the
# harnesses. A loaded machine (two busy cores) takes seconds where an idle one
# takes milliseconds, so the bound is generous, and the message names the
# server that never answered rather than leaving a reader to fail later.
#
#   wait_until_answers NAME COMMAND...
#     runs COMMAND every 0.2 s until it succeeds, for at most ANSWER_WAIT
#     seconds (default 60); then fails naming NAME.
ANSWER_WAIT=${ANSWER_WAIT:-60}

wait_until_answers() {
  local name=$1
  shift
  local deadline=$((SECONDS + ANSWER_WAIT))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $name did not answer within $ANSWER_WAIT s" >&2
      return 1
    fi
    sleep 0.2
  done
}

# An X server answers when a client can open it and read its screens.
x_display_answers() { xdpyinfo -display "$1"; }
