# shellcheck shell=bash
# What the project's commands share: the packages that they need, the builds, and the Wine prefix.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

run_packages=(cmake fonts-liberation fonts-wine g++-mingw-w64-x86-64-posix libboost1.81-dev libcli11-dev
    ninja-build wine wine64 wmctrl xz-utils)
# shellcheck disable=SC2034 # read by the scripts that source this file
check_packages=("${run_packages[@]}" ccache clang clang-format dnsmasq-base ethtool git googletest imagemagick iproute2
    iputils-ping libclang-rt-dev procps python3 shellcheck tshark xdotool xvfb)

export WINEPREFIX=${WINEPREFIX:-$root/build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No offers to download Mono or Gecko, no debugger window that would hang after a crash, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
# Wine reads file names in the locale's character set, and in plain ASCII it would garble all others.
[[ $(locale charmap 2>/dev/null) != ANSI_X3.4-1968 ]] || export LC_ALL=C.UTF-8

say() {
    echo "lumbra: $*" >&2
}

fail() {
    say "$@"
    exit 1
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "there is no apt here; this needs the equivalents of these Debian 12 packages: $*"
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo here; please have root install these packages"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get -qq update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [OPTION...]
configure() {
    (cd "$root" && cmake --no-warn-unused-cli --log-level=WARNING --preset "$@" >/dev/null)
}

wine_server_runs() {
    wineserver --kill=0 2>/dev/null
}

set_up_prefix() {
    wineboot --init || return
    # Wine would otherwise answer the hex editor's request for Courier New with a proportional font.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f || return
    # Debian's Wine doesn't find its own font of check marks, arrows and caption buttons.
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
}

# Creates the Wine prefix when it is missing.
prepare_wine() {
    local stamp=$WINEPREFIX/.lumbra-prepared
    [[ -e $stamp ]] && return
    say "preparing the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    if wine_server_runs; then
        # It is somebody else's, and may never end.
        set_up_prefix
    else
        DISPLAY='' set_up_prefix && wineserver --wait
    fi </dev/null >/dev/null 2>&1 || fail "could not create the Wine prefix $WINEPREFIX"
    touch "$stamp"
}

# borrow_prefix FOLDER: goes over to a prefix with a registry, and so a Wine server, of its own. Its files are those of
# the prepared prefix.
borrow_prefix() {
    if [[ ! -e $1/dosdevices ]]; then
        # A server that stays up writes the registry of a new prefix within half a minute.
        while [[ ! -e $WINEPREFIX/user.reg ]] && wine_server_runs; do
            sleep 1
        done
        mkdir -p "$1"
        cp -p "$WINEPREFIX"/*.reg "$WINEPREFIX/.update-timestamp" "$WINEPREFIX/.lumbra-prepared" "$1"
        mkdir "$1/dosdevices"
        ln -s "$WINEPREFIX/drive_c" "$1/drive_c"
        ln -s ../drive_c "$1/dosdevices/c:"
        ln -s / "$1/dosdevices/z:"
    fi
    WINEPREFIX=$1
}

# The first Windows program starts Wine's services and its desktop, which would inherit its output and keep a pipe open
# after it. Without arguments, rundll32 needs both and does nothing.
start_wine_services() {
    wine rundll32 </dev/null >/dev/null 2>&1 || true
}
