#!/bin/bash
# Runs the release library and the Java side on a real Java machine that checks every JNI call.
set -u
cd "$(dirname "$0")/../.." || exit 1
. tools/packages.sh

release=build/release
scratch=$(mktemp -d)
log=$scratch/log
game=''
trap '[ -z "$game" ] || kill -9 "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MJ_DEBUG=1 LC_ALL=C.UTF-8
java=(java @host/jvm.options -Xcheck:jni -Djava.library.path="$release")

fail_with_log() {
    tail -n 40 "$log" >&2
    fail "$1"
}

build() {
    { [ -f $release/build.ninja ] || cmake --preset release; } &&
        cmake --build $release --target mjclient mjclient_jar jniprobe resources &&
        javac -encoding UTF-8 -cp $release/mjclient.jar -d "$scratch/tests" tests/host/*.java &&
        javac -encoding UTF-8 -cp "$scratch/tests" -d "$scratch/hostile" tests/host/hostile/*.java &&
        javac -d "$scratch/bare" host/org/lanque/mjclient/NativeGame.java tests/host/BareLauncher.java
}

# verdict NAME STATUS [PATTERN]: a run must end well, with no warning from the checker and no line like PATTERN.
verdict() {
    [ "$2" = 0 ] || fail_with_log "$1 ended with status $2"
    ! grep -E "WARNING|Warning|FATAL|Exception|^missing |${3:-^\$^}" "$log" >&2 || fail "$1 drew the warning above"
    echo "ok: $1"
}

# plays_until SIGNAL NAME JAVA_ARGUMENTS...: the game must reach its first scene, then end cleanly on the signal.
plays_until() {
    local data=$scratch/data-$1
    set -m # Or a background job would ignore SIGINT.
    "${java[@]}" -Dmj.data="$data" "${@:3}" >"$log" 2>&1 &
    game=$!
    set +m
    for _ in {1..600}; do
        [ -f "$data/audioconfig.dat" ] || ! kill -0 $game 2>/dev/null && break
        sleep 0.1
    done
    kill "-$1" $game || fail_with_log "$2 ended by itself"
    timeout 60 tail --pid $game -s 0.1 -f /dev/null || fail_with_log "$2 ignores SIG$1"
    wait $game
    local status=$?
    game=''
    verdict "$2" $status "no Java method"
}

build >"$log" 2>&1 || fail_with_log "the build failed"

nm -D --defined-only --format=just-symbols $release/libmjclient.so | grep -E '^(Java|JNI)_' | sort |
    diff tests/host/exports.txt - || fail "the library exports other natives than tests/host/exports.txt"
echo "ok: exported natives"

"${java[@]}" -Dmj.data="$scratch/数据" -cp "$release/mjclient.jar:$scratch/tests" org.lanque.mjclient.DesktopTest >"$log" 2>&1
verdict "the desktop's Java side" $? "no Java method"
grep -q 'Simulated payment of 6.00 yuan: reported as paid' "$log" || fail_with_log "the payment did not say that it is simulated"

"${java[@]}" -cp "$scratch/hostile:$scratch/tests" org.lanque.mjclient.AppBridge >"$log" 2>&1
verdict "a Java side that throws" $?

plays_until TERM "the game" -Dmj.bundle=build -Dmj.server=127.9.9.9 -jar $release/mjclient.jar
grep -q '^deviceId=' "$scratch/data-TERM/profile.properties" || fail "the game did not ask for its device id"

plays_until INT "the game without a Java side" -cp "$scratch/bare" org.lanque.mjclient.BareLauncher
grep -q 'no Java class' "$log" || fail "the game found a Java side that should not be there"
