# Fetches a Debian source package with `apt-get source` (sourced by build-ruby.sh, never run).
#
# When the machine's apt configuration already has a deb-src entry that offers the package, it is used as
# it is. Otherwise deb-src entries are derived at run time from the machine's own deb entries (same URIs,
# keys and components; the release's codename mapped to the wanted suite) and written into a private apt
# configuration under a temporary directory, so the machine's apt setup is left untouched and no archive
# address is ever written into the project's files.

# Prints deb-src entries derived from the machine's deb entries of the running release, with every suite
# of that release (bookworm, bookworm-updates, bookworm-security, ...) mapped onto <target codename>.
# Output goes to <dir>/derived.sources (deb822) and <dir>/derived.list (one-line format).
orven_derive_src_entries() {
    local target=$1 dir=$2 codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || orven_die "cannot tell this machine's Debian release (no VERSION_CODENAME)"
    local f
    : >"$dir/derived.sources"
    : >"$dir/derived.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # deb822: paragraphs of fields; continuation lines start with white space; copy every field
        # verbatim except Types (deb -> deb-src) and Suites (mapped), and keep only paragraphs that are
        # enabled, of type deb, and name a suite of this release.
        awk -v cur="$codename" -v tgt="$target" '
            function flush(   i, n, name, out, suites, s, keep, types, enabled) {
                if (nf == 0) return
                keep = 0; out = ""; types = ""; enabled = "yes"; suites = ""
                for (i = 1; i <= nf; i++) {
                    name = tolower(key[i])
                    if (name == "types") types = val[i]
                    if (name == "enabled") enabled = tolower(val[i])
                }
                if (enabled ~ /^ *no *$/ || (" " types " ") !~ / deb /) { nf = 0; return }
                for (i = 1; i <= nf; i++) {
                    name = tolower(key[i])
                    if (name == "types") { out = out "Types: deb-src\n"; continue }
                    if (name == "suites") {
                        n = split(val[i], s, /[ \t]+/); suites = ""
                        for (j = 1; j <= n; j++) {
                            if (s[j] == cur || index(s[j], cur "-") == 1) {
                                suites = suites " " tgt substr(s[j], length(cur) + 1); keep = 1
                            }
                        }
                        out = out "Suites:" suites "\n"; continue
                    }
                    out = out key[i] ":" raw[i] "\n"
                }
                if (keep) printf "%s\n", out
                nf = 0
            }
            /^#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { raw[nf] = raw[nf] "\n" $0; next }
            {
                nf++; p = index($0, ":")
                key[nf] = substr($0, 1, p - 1); raw[nf] = substr($0, p + 1)
                val[nf] = raw[nf]; sub(/^[ \t]+/, "", val[nf]); sub(/[ \t]+$/, "", val[nf])
            }
            END { flush() }
        ' "$f" >>"$dir/derived.sources"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        # One-line format: deb [options] URI suite components...
        awk -v cur="$codename" -v tgt="$target" '
            $1 != "deb" { next }
            {
                i = 2
                if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                suite = $(i + 1)
                if (suite != cur && index(suite, cur "-") != 1) next
                $1 = "deb-src"; $(i + 1) = tgt substr(suite, length(cur) + 1)
                print
            }
        ' "$f" >>"$dir/derived.list"
    done
    [ -s "$dir/derived.sources" ] || [ -s "$dir/derived.list" ] ||
        orven_die "no deb entry for '$codename' found in /etc/apt to derive a deb-src entry from"
}

# orven_apt_source <package> <suite codename> <preferred version or ""> <destination dir>
# Unpacks the source package into <destination dir>/src (Debian's patches applied). The preferred version
# is tried first, then the others offered, newest first (an archive may list a version in its index whose
# files it does not serve). Returns 2 when no version of the source can be fetched, 1 on other failures.
orven_apt_source() {
    local pkg=$1 suite=$2 preferred=$3 dest=$4
    local opts=(-o Acquire::Retries=2 -o Acquire::http::Timeout=30)
    local current
    current=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    mkdir -p "$dest"
    if [ "$suite" = "$current" ] && apt-cache showsrc "$pkg" 2>/dev/null | grep '^Package:' >/dev/null; then
        orven_log "using the machine's deb-src entries for $pkg"
    else
        local aptdir="$dest/.apt"
        rm -rf "$aptdir"
        mkdir -p "$aptdir/sources.list.d" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
        orven_derive_src_entries "$suite" "$aptdir/sources.list.d"
        opts+=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$aptdir/sources.list.d"
            -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir/cache"
            -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root
            -o Debug::NoLocking=1)
        orven_log "deriving deb-src entries for '$suite' from the machine's apt sources"
        # A suite that is gone (an older -updates) makes update fail while the rest is usable, so the
        # outcome is judged by which versions can be found and fetched afterwards.
        apt-get -q "${opts[@]}" update >"$aptdir/update.log" 2>&1 || true
    fi
    local versions
    versions=$(apt-cache "${opts[@]}" showsrc "$pkg" 2>/dev/null |
        awk -v p="$pkg" '/^Package:/ { ok = ($2 == p) } ok && /^Version:/ { print $2 }' |
        sort -u | sort -r -V)
    if [ -z "$versions" ]; then
        orven_log "source package $pkg is not offered for '$suite'"
        [ -f "$dest/.apt/update.log" ] && { grep -E '^(E|W|Err):' "$dest/.apt/update.log" | head -5 >&2 || true; }
        return 2
    fi
    local v
    for v in $( (echo "$versions" | grep -Fx -- "$preferred" || true; echo "$versions" | grep -Fvx -- "${preferred:-@}") ); do
        rm -f "$dest"/*.dsc "$dest"/*.tar.* "$dest"/*.diff.gz
        if (cd "$dest" && apt-get -q "${opts[@]}" source --download-only "$pkg=$v" >"$dest/source.log" 2>&1); then
            # apt has checked the files against the signed index; unpack and apply Debian's patches.
            (cd "$dest" && dpkg-source --no-check -x ./*.dsc src >>"$dest/source.log" 2>&1) || {
                tail -5 "$dest/source.log" >&2
                return 1
            }
            return 0
        fi
        orven_log "source $pkg $v is listed but cannot be fetched; trying another version"
    done
    return 2
}
