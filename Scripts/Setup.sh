# Shared set-up of ./check, ./play and CI: installs the Debian packages that are missing.
# Sourced, not run; it leaves the working directory at the top of the repository.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

# The packages of a list (Scripts/Packages.txt by default) that are not installed.
kavelo_missing_packages() {
    local list=${1:-Scripts/Packages.txt} package
    while read -r package; do
        case "$package" in "" | "#"*) continue ;; esac
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done <"$list"
}

# Installs what is missing of a list (Scripts/Packages.txt by default).
kavelo_install_packages() {
    local list=${1:-Scripts/Packages.txt}
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        echo "This is not a Debian system. Install the equivalents of these packages:" >&2
        grep -v '^#' "$list" | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi
    local missing
    missing=$(kavelo_missing_packages "$list" | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Run as root, or install: $missing" >&2
            return 1
        fi
    fi
    # shellcheck disable=SC2086
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null
}

kavelo_jobs() {
    nproc 2>/dev/null || echo 4
}
