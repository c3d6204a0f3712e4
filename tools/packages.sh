# Sourced by ./play and ./check, from the project's root.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# install_packages SECTION...: installs whatever is missing of those sections of packages.txt.
install_packages() {
    local wanted missing as_root=()
    wanted=$(awk -v sections=" $* " '/^\[/ { on = index(sections, " " substr($0, 2, length - 2) " "); next }
                                     on && /^[a-z]/' packages.txt | sort)
    command -v dpkg-query >/dev/null || fail "this is not a Debian system; the libraries it needs are in packages.txt"
    # shellcheck disable=SC2086
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        awk '$1 == "installed" { print $2 }' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing $missing"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    mkdir -p build
    # shellcheck disable=SC2086
    {
        "${as_root[@]}" apt-get update || true
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
    } >build/install.log 2>&1 || fail "could not install $missing (see build/install.log)"
}
