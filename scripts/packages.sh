# The Debian packages that the scripts need, and how to install them. Sourced, not run.

build_packages=(g++ cmake ninja-build pkg-config ccache mold python3 clang-format)
# What the programs link with; scripts/arm64 fetches the same for the other processor.
library_packages=(
    libsdl2-dev libsdl2-ttf-dev libpng-dev libfontconfig-dev libopenal-dev libsqlite3-dev libssl-dev
    libcurl4-openssl-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libbenchmark-dev
)
runtime_packages=(fonts-dosis fonts-wqy-microhei ca-certificates)
asset_packages=(librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox)
# xfonts-base gives the X server the fonts of SDL's message box.
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev sqlite3 xvfb xauth xfonts-base xdotool x11-apps dpkg-dev file)

# Installs those of the named packages that aren't there yet.
install_missing() {
    local package status missing=() as_root=()
    for package in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null || true)
        grep -qx installed <<<"$status" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
