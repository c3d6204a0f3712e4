package org.lanque.mjclient;

/** Stands where a phone has the app's activity. */
public final class Launcher {
    private Launcher() {}

    public static void main(String[] arguments) {
        try {
            Options options = Options.fromSystemProperties();
            AppBridge.install(options);
            System.exit(NativeGame.run(options.bundle().toString(), options.data().toString(), options.loginHost(),
                options.webHost(), options.width(), options.height()));
        } catch (IllegalArgumentException | UnsatisfiedLinkError error) {
            System.err.println("The game cannot start: " + error.getMessage());
            System.exit(1);
        }
    }
}
