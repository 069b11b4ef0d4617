# Shared by ./run and ./test, which call it from the project's root.

# Installs the packages of packages.txt that are not there yet.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local missing=() package as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]; JOBS limits how many compilers run at once.
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == default ]] || folder=build/$preset
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"} >&2
}
