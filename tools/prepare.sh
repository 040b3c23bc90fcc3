# Shared by ./play and ./check: installs what is missing, and builds. It is sourced, not run.

game_packages=(g++ cmake ninja-build pkgconf libpugixml-dev librsvg2-dev libcairo2-dev libpango1.0-dev
    libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev libssl-dev ca-certificates fonts-quicksand xdg-utils)
check_packages=(libgtest-dev libgmock-dev clang-format-14 xvfb xauth xdotool x11-apps)

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. Under their Debian names, you need:"
        echo "  $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
}
