# shellcheck shell=bash
# Sourced by the tests that lower a machine-wide setting of the kernel's link guards
# (fs.protected_symlinks) so that only the game's own checks stand between another user and the
# player's files. Such a test runs alone (RUN_SERIAL in CMake), and the setting is put back twice
# over: by the test's EXIT trap (restore_sysctls), and by a watchdog of its own session, outside
# the test's process tree, which waits for the test's process to end however it ends (a ctest
# time-out kills the test with no trap run) and then writes the old value back.
#   lower_sysctl NAME VALUE   e.g. lower_sysctl fs/protected_symlinks 0; false when it cannot be
#                             changed here (the value then stays as it was)

sysctl_restores=()

lower_sysctl() {
    local file=/proc/sys/$1 value=$2 was
    was=$(cat "$file" 2>/dev/null) || return 1
    [[ $was == "$value" ]] && return 0
    # Double-forked and in a session of its own, so no kill of the test's process group or tree
    # reaches it; its output goes nowhere, so ctest does not wait for it either.
    local watchdog
    watchdog=$(
        # shellcheck disable=SC2016 # expanded by the watchdog's own shell
        setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 0.2; done; echo "$2" >"$3"' \
            sysctl-watchdog "$$" "$was" "$file" </dev/null >/dev/null 2>&1 &
        echo $!
    )
    sysctl_restores+=("$was $watchdog $file")
    echo "$value" >"$file" 2>/dev/null
}

restore_sysctls() {
    local entry was watchdog file
    for entry in "${sysctl_restores[@]}"; do
        read -r was watchdog file <<<"$entry"
        echo "$was" >"$file" 2>/dev/null || true
        # Put back already: the watchdog must not write it again once a later test has lowered it.
        kill "$watchdog" 2>/dev/null || true
    done
}
