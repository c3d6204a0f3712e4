package org.lanque.mjclient;

/** The natives of Probe.cpp, and the one assertion that these tests need. */
final class Probe {
    static {
        System.loadLibrary("jniprobe");
    }

    static native String callEverything(String text, int times);

    static native void sharePicture(String path);

    static void expect(Object actual, Object expected, String what) {
        if (!actual.equals(expected))
            throw new AssertionError(what + ": got " + actual + ", not " + expected);
    }
}
