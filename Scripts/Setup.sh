# Shared set-up of ./check, ./play and CI: installs the Debian packages that are missing.
# Sourced, not run; it leaves the working directory at the top of the repository.
#
# As root, or through sudo when it lets the user in, the packages go into the system. Otherwise they
# are unpacked into a folder of the user's own (KAVELO_PACKAGES, by default ~/.cache/kavelo/packages),
# with a package index of its own, and the environment below points the compiler, CMake, pkg-config,
# the loader and the shell at that folder. Nothing there is run at install time: packages are only
# unpacked, which is all that headers, libraries, fonts and programs need.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

kavelo_local_root="${KAVELO_PACKAGES:-${XDG_CACHE_HOME:-$HOME/.cache}/kavelo/packages}"

# The packages of a list (Scripts/Packages.txt by default) that are neither installed in the system
# nor unpacked into the user's folder.
kavelo_missing_packages() {
    local list=${1:-Scripts/Packages.txt} package
    while read -r package; do
        case "$package" in "" | "#"*) continue ;; esac
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" && continue
        grep -qxF "$package" "$kavelo_local_root/unpacked" 2>/dev/null && continue
        echo "$package"
    done <"$list"
}

# Points the build and the shell at the user's folder of packages, when there is one.
kavelo_use_local_packages() {
    [ -d "$kavelo_local_root/root/usr" ] || return 0
    local usr="$kavelo_local_root/root/usr" arch
    arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -dumpmachine)
    export PATH="$usr/bin:$PATH"
    export CMAKE_PREFIX_PATH="$usr${CMAKE_PREFIX_PATH:+:$CMAKE_PREFIX_PATH}"
    # Debian keeps a few headers, as SDL's configuration, in the architecture's include folder, which
    # the compiler searches by itself only below /usr.
    export CPATH="$usr/include/$arch:$usr/include${CPATH:+:$CPATH}"
    export LIBRARY_PATH="$usr/lib/$arch${LIBRARY_PATH:+:$LIBRARY_PATH}"
    export PKG_CONFIG_PATH="$usr/lib/$arch/pkgconfig:$usr/share/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
    local libraries
    libraries=$(cat "$kavelo_local_root/library-path" 2>/dev/null || echo "$usr/lib/$arch")
    export LD_LIBRARY_PATH="$libraries${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    if [ -f "$usr/share/alsa/alsa.conf" ]; then
        export ALSA_CONFIG_DIR="$usr/share/alsa" ALSA_CONFIG_PATH="$usr/share/alsa/alsa.conf"
    fi
    export LIBGL_DRIVERS_PATH="$usr/lib/$arch/dri"
    export __EGL_VENDOR_LIBRARY_DIRS="$usr/share/glvnd/egl_vendor.d:/usr/share/glvnd/egl_vendor.d"
}

# apt-get over the user's own package index and download folder, for a user who is not root.
kavelo_user_apt() {
    apt-get -q -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" \
        -o Dir::State::Lists="$kavelo_local_root/lists" -o Dir::Cache="$kavelo_local_root/cache" "$@"
}

# Unpacks the listed packages, with whatever they need that the system lacks, into the user's folder.
kavelo_unpack_packages() {
    local root="$kavelo_local_root/root" needed deb link target folder
    mkdir -p "$kavelo_local_root/lists/partial" "$kavelo_local_root/cache/archives/partial" \
        "$kavelo_local_root/debs" "$root"
    echo "Not root and no sudo: unpacking the packages into $kavelo_local_root"
    kavelo_user_apt update >/dev/null || return 1
    # What apt would install anew; packages that it would only upgrade are there already.
    needed=$(kavelo_user_apt -s install "$@" | awk '/^Inst / && $3 !~ /^\[/ { print $2 }' | sort -u) || return 1
    (cd "$kavelo_local_root/debs" && for deb in $needed; do
        compgen -G "${deb}_*.deb" >/dev/null || kavelo_user_apt download "$deb" >/dev/null || exit 1
    done) || return 1
    for deb in $needed; do
        dpkg-deb -x "$(compgen -G "$kavelo_local_root/debs/${deb}_*.deb" | head -n1)" "$root" || return 1
    done
    # A link that names a file by its absolute path points at the folder's copy of the file; a link
    # whose file the system already has (a library that apt would only upgrade) points at the
    # system's.
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        if [[ "$target" == /* ]]; then
            if [ -e "$root$target" ]; then ln -sfn "$root$target" "$link"; fi
        elif [ ! -e "$link" ]; then
            target="$(dirname "${link#"$root"}")/$target"
            if [ -e "$target" ]; then ln -sfn "$target" "$link"; fi
        fi
    done < <(find "$root" -type l -print0)
    # pkg-config files and CMake's package files that name a file below /usr which the folder holds
    # name the folder's file instead.
    find "$root/usr" \( -name '*.pc' -o -name '*.cmake' \) -type f -print0 |
        KAVELO_ROOT="$root" xargs -0 -r perl -pi -e \
            's{(?<![\w./-])/usr((?:/[\w.+-]+)*)}{-e "$ENV{KAVELO_ROOT}/usr$1" ? "$ENV{KAVELO_ROOT}/usr$1" : "/usr$1"}ge'
    # Every folder that holds shared libraries (some live in folders of their own, as PulseAudio's).
    local folders=()
    for folder in "$root/lib" "$root/usr/lib"; do [ -d "$folder" ] && folders+=("$folder"); done
    find "${folders[@]}" -regex '.*/[^/]*\.so\(\.[0-9]+\)*' \( -type f -o -type l \) -printf '%h\n' |
        grep -v '/dri$' | sort -u | paste -sd: >"$kavelo_local_root/library-path"
    printf '%s\n' "$@" >>"$kavelo_local_root/unpacked"
    kavelo_use_local_packages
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
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        # sudo is used when it can let the user in: without a password, or by asking at a terminal.
        if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
            sudo="sudo"
        else
            # shellcheck disable=SC2086
            kavelo_unpack_packages $missing
            return
        fi
    fi
    echo "Installing: $missing"
    # shellcheck disable=SC2086
    if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null; }; then
        [ -n "$sudo" ] || return 1
        # shellcheck disable=SC2086
        kavelo_unpack_packages $missing
    fi
}

kavelo_jobs() {
    nproc 2>/dev/null || echo 4
}

kavelo_use_local_packages
