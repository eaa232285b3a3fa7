#!/usr/bin/env bash
# Runs a compile or a link, then has CheckLayers.cmake judge it: after a compile, the headers that the compiler opened,
# as its depfile names them; after a failed link, what the linker found missing.
#
#     CheckedCompile.sh <cmake> <CheckLayers.cmake> <its -D settings...> -- <command...>
set -u
cmake=$1 script=$2
shift 2
settings=()
while [[ $1 != -- ]]; do
    settings+=("$1")
    shift
done
shift

if [[ " ${settings[*]}" == *" -DLIBRARY="* ]]; then
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if "$@" >"$log" 2>&1; then
        cat "$log" >&2
        exit
    fi
    "$cmake" "${settings[@]}" -DLOG="$log" -P "$script"
    exit 1
fi

"$@" || exit
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
    case ${args[i]} in
    -MF) settings+=("-DDEPFILE=${args[i + 1]}") ;;
    -c) settings+=("-DSOURCE=${args[i + 1]}") ;;
    esac
done
exec "$cmake" "${settings[@]}" -P "$script"
