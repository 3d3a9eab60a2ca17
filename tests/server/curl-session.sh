#!/usr/bin/env bash
# With curl only: a guest reads and writes its own record, is refused (403) on another's record,
# which stays unchanged, and a listener hears a put event when another client writes. Then the
# same server over TLS, given a certificate and key.
set -euo pipefail
server="$1"; resources="$2"
work="$(mktemp -d)"
cleanup() {
  for p in ${pid:-} ${tls:-}; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$server" --data-dir "$work/data" --listen 127.0.0.1:0 --port-file "$work/port" --resources "$resources" \
  >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
base="http://127.0.0.1:$(cat "$work/port")"
db="$base/brisora-user-0.db.local"
fail() { echo "FAIL: $*"; cat "$work/log"; exit 1; }
field() { sed -n "s/.*\"$1\":\"\\([^\"]*\\)\".*/\\1/p"; }

a=$(curl -sf -X POST -d '' "$base/.auth/anonymous"); ta=$(echo "$a" | field token); ua=$(echo "$a" | field uid)
b=$(curl -sf -X POST -d '' "$base/.auth/anonymous"); tb=$(echo "$b" | field token); ub=$(echo "$b" | field uid)
[ -n "$ta" ] && [ -n "$tb" ] && [ "$ua" != "$ub" ] || fail "two guests: $a / $b"

curl -sf -X PUT -H "Authorization: Bearer $ta" -d '{"heartCount":3,"pTime":"t1"}' "$db/users/$ua.json" >/dev/null \
  || fail "own write"
[ "$(curl -sf "$db/users/$ua/heartCount.json?auth=$ta")" = "3" ] || fail "own read"

code=$(curl -s -o "$work/refusal" -w '%{http_code}' -X PUT -H "Authorization: Bearer $tb" -d '{"heartCount":99}' \
  "$db/users/$ua.json")
[ "$code" = "403" ] || fail "another's record: status $code"
[ "$(curl -sf "$db/users/$ua/heartCount.json?auth=$ta")" = "3" ] || fail "the refused write changed the record"

# B listens to A's heart count (readable by anyone signed in); A writes.
curl -sN --max-time 3 -H "Accept: text/event-stream" "$db/users/$ua/heartCount.json?auth=$tb" >"$work/events" &
listener=$!
for _ in $(seq 100); do grep -q '"data":3' "$work/events" 2>/dev/null && break; sleep 0.05; done
curl -sf -X PUT -H "Authorization: Bearer $ta" -d '7' "$db/users/$ua/heartCount.json" >/dev/null || fail "second write"
for _ in $(seq 100); do grep -q '"data":7' "$work/events" && break; sleep 0.05; done
kill "$listener" 2>/dev/null || true
grep -q '^event: put' "$work/events" || fail "no put event: $(cat "$work/events")"
grep -q '"data":7' "$work/events" || fail "the listener missed the write: $(cat "$work/events")"

# A change of one child of a listened record comes as a patch of that child.
curl -sN --max-time 3 -H "Accept: text/event-stream" "$db/users/$ua.json?auth=$ta" >"$work/record-events" &
listener=$!
for _ in $(seq 100); do grep -q '^event: put' "$work/record-events" 2>/dev/null && break; sleep 0.05; done
curl -sf -X PATCH -d '{"pTime":"t2"}' "$db/users/$ua.json?auth=$ta" >/dev/null || fail "patch"
for _ in $(seq 100); do grep -q '^event: patch' "$work/record-events" && break; sleep 0.05; done
kill "$listener" 2>/dev/null || true
grep -A1 '^event: patch' "$work/record-events" | grep -q '"data":{"pTime":"t2"}' \
  || fail "no patch event: $(cat "$work/record-events")"

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 1 \
  -subj "/CN=localhost" -addext "subjectAltName=IP:127.0.0.1" 2>/dev/null
"$server" --data-dir "$work/tls-data" --listen 127.0.0.1:0 --port-file "$work/tls-port" --resources "$resources" \
  --tls-cert "$work/cert.pem" --tls-key "$work/key.pem" >"$work/tls-log" 2>&1 &
tls=$!
for _ in $(seq 100); do [ -s "$work/tls-port" ] && break; sleep 0.05; done
curl -sf --cacert "$work/cert.pem" -X POST -d '' "https://127.0.0.1:$(cat "$work/tls-port")/.auth/anonymous" \
  | grep -q '"token"' || fail "sign-in over TLS: $(cat "$work/tls-log")"
echo "ok"
