package org.lanque.mjclient;

import java.nio.file.Path;

/**
 * What ./play has settled, handed over as system properties.
 *
 * @param bundle the folder that holds res/
 * @param data the writable folder
 * @param localServer whether the servers are the local stand-in, where nothing costs money
 * @param nickname empty to keep the one that the data folder has
 * @param microphoneFile a WAV file that stands in for the microphone, or empty
 */
record Options(Path bundle, Path data, String loginHost, String webHost, boolean localServer, String nickname,
    String microphoneFile, int width, int height) {
    static Options fromSystemProperties() {
        String loginHost = System.getProperty("mj.server", "127.0.0.1");
        return new Options(folder("mj.bundle"), folder("mj.data"), loginHost, System.getProperty("mj.web", loginHost),
            Boolean.getBoolean("mj.local"), System.getProperty("mj.name", ""), System.getProperty("mj.microphone", ""),
            Integer.getInteger("mj.width", 1280), Integer.getInteger("mj.height", 720));
    }

    private static Path folder(String property) {
        String value = System.getProperty(property, "");
        if (value.isEmpty())
            throw new IllegalArgumentException(property + " is not set; start the game with ./play");
        return Path.of(value).toAbsolutePath();
    }
}
