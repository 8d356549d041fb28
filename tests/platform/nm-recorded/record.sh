#!/bin/sh
# Records what NetworkManager's nmcli answers for the Wi-Fi connections the
# engine's tests hold (tests/platform/NetworkManagerTest.cpp, the stand-in
# tests/common/FakeNetworkManager.h): run as root on a machine with
# Debian's network-manager installed (not needed by the tests themselves).
# NetworkManager runs with its keyfile plugin on a private system bus, in a
# network and mount namespace of its own, so it holds Wi-Fi profiles
# without a Wi-Fi device and touches nothing of the machine's. Two
# throw-away users stand for the desktop user and another user.
#
#   sudo tests/platform/nm-recorded/record.sh > tests/platform/nm-recorded/recorded.txt
#
# Every answer is printed as the text of a C string literal (\n, \\, \xNN).
set -e
if [ "$1" != inside ]; then
  desk=bxnmdesk$$; other=bxnmother$$
  useradd -M -U -s /usr/sbin/nologin "$desk"; useradd -M -U -s /usr/sbin/nologin "$other"
  trap 'userdel "$desk"; userdel "$other"' EXIT
  unshare -n -m "$0" inside "$desk" "$other"
  exit
fi
desk=$2; other=$3
for d in /run/dbus /run/NetworkManager /var/lib/NetworkManager /etc/NetworkManager/system-connections; do
  mkdir -p "$d"; mount -t tmpfs tmpfs "$d"
done
conf=/run/NetworkManager/recording.conf
printf '[main]\nplugins=keyfile\nauth-polkit=false\n[logging]\nlevel=ERR\n' >"$conf"
dbus-daemon --config-file=/usr/share/dbus-1/system.conf --fork --print-pid=3 3>/run/NetworkManager/dbus.pid
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/run/dbus/system_bus_socket
NetworkManager --no-daemon --config="$conf" >/dev/null 2>&1 &
nm=$!
# Both end with the recording: they would outlive the namespace's last shell.
trap 'kill $nm $(cat /run/NetworkManager/dbus.pid); wait $nm' EXIT
for i in $(seq 1 100); do nmcli -t general status >/dev/null 2>&1 && break; sleep 0.1; done

# A keyfile profile: name, uuid, SSID bytes (decimal, ";" after each),
# key management (empty: open), permissions (empty: everyone's).
n=0
profile() {
  f=/etc/NetworkManager/system-connections/p$n.nmconnection; n=$((n + 1))
  { printf '[connection]\nid=%s\nuuid=%s\ntype=wifi\n' "$1" "$2"
    [ -n "$5" ] && printf 'permissions=%s\n' "$5"
    printf '[wifi]\nmode=infrastructure\nssid=%s\n' "$3"
    [ -n "$4" ] && printf '[wifi-security]\nkey-mgmt=%s\npsk=password123\n' "$4"
    printf '[ipv4]\nmethod=auto\n[ipv6]\nmethod=auto\n'; } >"$f"
  chmod 600 "$f"
}
bytes() { printf '%s' "$1" | od -An -tu1 -v | tr -s ' \n' ';;' | sed 's/^;//'; }
U=7d5c2a10-1111-4222-8333-0000000000
profile dbl "${U}01" "$(bytes 'dbl\\slash')" "" ""
profile esc "${U}02" "$(bytes 'esc\:colon')" wpa-psk ""
profile home "${U}03" "$(bytes "$(printf 'Evil\n802-11-wireless.ssid:Home')")" wpa-psk ""
profile cafe "${U}04" "$(bytes "$(printf 'Cafe\n802-11-wireless.ssid:')")" "" ""
profile latin1 "${U}05" "67;97;102;233;" "" ""
profile private "${U}06" "$(bytes 'Private')" wpa-psk "user:$other:;"
profile shared "${U}07" "$(bytes 'Shared')" wpa-psk "user:$desk:;user:$other:;"
profile comma "${U}08" "$(bytes 'Comma')" wpa-psk "user:$other,$desk:;"
nmcli connection reload
sleep 0.5

c() { python3 -c 'import sys; b = sys.stdin.buffer.read(); print("\"" + "".join(chr(x) if 32 <= x < 127 and x not in (34, 92) else {10: "\\n", 34: "\\\"", 92: "\\\\"}.get(x, "\\x%02x" % x) for x in b) + "\"")'; }
say() { printf '%s\n    ' "$1"; }
for who in root "$desk"; do
  say "[$who] -t -f UUID,TYPE connection show"
  su -s /bin/sh "$who" -c 'nmcli -t -f UUID,TYPE connection show' | c
done
for i in 01 02 03 04 05 06 07 08; do
  for f in 802-11-wireless.ssid 802-11-wireless-security.key-mgmt connection.permissions; do
    say "[root] -g $f ... uuid ${U}$i"; nmcli -g $f connection show uuid "${U}$i" | c
  done
  say "[root] -t -f ssid,key-mgmt ... uuid ${U}$i"
  nmcli -t -f 802-11-wireless.ssid,802-11-wireless-security.key-mgmt connection show uuid "${U}$i" | c
done
say "[$desk] -g 802-11-wireless.ssid ... uuid ${U}06"
su -s /bin/sh "$desk" -c "nmcli -g 802-11-wireless.ssid connection show uuid ${U}06 2>&1; echo status \$?" | c
say "[$desk] connection delete uuid ${U}06"
su -s /bin/sh "$desk" -c "nmcli connection delete uuid ${U}06 2>&1; echo status \$?" | c
echo "# desk=$desk other=$other; nmcli $(nmcli --version | sed 's/.*version //')"
