package org.lanque.mjclient;

/** Starts the game without touching AppBridge, which the test has taken away. */
final class BareLauncher {
    public static void main(String[] arguments) {
        System.exit(NativeGame.run("build", System.getProperty("mj.data"), "127.9.9.9", "127.9.9.9:9", 640, 360));
    }
}
