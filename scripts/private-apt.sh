# Sourced by the scripts that fetch Debian packages of another architecture
# without installing them (arm64-sysroot.sh, wine32-root.sh): apt with the
# machine's sources and settings (mirror, proxy) but a state of its own under
# DIR, with its own lists and an empty dpkg status, so that the machine's apt
# and dpkg state and its installed packages are not touched.
#   private_apt DIR ARCH PACKAGES...   downloads PACKAGES and everything they
#                                      need into DIR/archives
private_apt() {
  local dir=$1 arch=$2
  shift 2
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/etc/preferences.d"
  : >"$dir/status"
  local options=(
    -o Debug::NoLocking=true
    -o APT::Architecture="$arch"
    -o APT::Architectures::="$arch"
    -o Dir::State="$dir"
    -o Dir::State::Lists="$dir/lists"
    -o Dir::State::status="$dir/status"
    -o Dir::Cache="$dir"
    -o Dir::Cache::archives="$dir/archives"
    -o Dir::Etc::preferencesparts="$dir/etc/preferences.d"
    -o APT::Sandbox::User=root
    -o APT::Update::Post-Invoke-Success::=
  )
  # The lists are read again once a day, or when a package is not in them.
  local stamp=$dir/lists/updated
  if [ ! -f "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440)" ]; then
    apt-get "${options[@]}" update
    touch "$stamp"
  fi
  apt-get "${options[@]}" install --download-only --no-install-recommends -y "$@"
}

#   private_apt_source DIR PACKAGE      downloads the Debian source package
#                                       PACKAGE into DIR and unpacks it into
#                                       DIR/src (apt checks it against the
#                                       archive's signed lists, dpkg-source
#                                       against its .dsc)
private_apt_source() {
  local dir=$1 package=$2
  [ -f "$dir/src/CMakeLists.txt" ] && return 0
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/sources.list.d"
  : >"$dir/status"
  # The machine's sources, for their source packages too.
  rm -f "$dir/sources.list.d"/*
  local source
  for source in /etc/apt/sources.list.d/*.sources; do
    [ -f "$source" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$source" >"$dir/sources.list.d/$(basename "$source")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$dir/sources.list.d/machine.list"
  fi
  local options=(
    -o Debug::NoLocking=true
    -o Dir::State="$dir"
    -o Dir::State::Lists="$dir/lists"
    -o Dir::State::status="$dir/status"
    -o Dir::Cache="$dir"
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$dir/sources.list.d"
    -o APT::Sandbox::User=root
    -o APT::Update::Post-Invoke-Success::=
  )
  apt-get "${options[@]}" update
  (cd "$dir" && apt-get "${options[@]}" source --download-only "$package" &&
    rm -rf src && dpkg-source -x "$package"_*.dsc src)
}
