package org.lanque.mjclient;

/** Loads the game's library, and holds the natives that only a desktop needs. */
final class NativeGame {
    static {
        System.loadLibrary("mjclient");
    }

    private NativeGame() {}

    /** Opens the window and plays on this thread until the game ends. Returns the exit code. */
    static native int run(
        String bundleFolder, String dataFolder, String loginHost, String webHost, int width, int height);

    /** Turns 8 kHz mono speech into an AMR-NB file, cut to at most {@code maxBytes}. */
    static native byte[] encodeSpeech(short[] samples, int maxBytes);
}
