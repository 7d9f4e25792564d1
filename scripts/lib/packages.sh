# The Debian packages that building, testing and running need, installed when missing.
build_packages=(
    cmake ninja-build g++ clang pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libcli11-dev
    libturbojpeg0-dev libstb-dev libassimp-dev
    libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
    assimp-testmodels assimp-utils libjpeg-turbo-progs time
    libx11-dev xvfb
    clang
)

install_build_packages() {
    local missing=()
    for package in "${build_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "== installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
