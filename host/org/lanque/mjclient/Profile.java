package org.lanque.mjclient;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.security.SecureRandom;
import java.util.HexFormat;
import java.util.Properties;

/** Who this device and its player are. It is made up on first use and kept, so each data folder is one player. */
final class Profile {
    /** Ids must fit the 32-byte fields of the login records, with a NUL. */
    private static final int ID_BYTES = 12;

    private final Path file;
    private final Properties values = new Properties();

    Profile(Path dataFolder) {
        file = dataFolder.resolve("profile.properties");
        try (InputStream input = Files.newInputStream(file)) {
            values.load(input);
        } catch (NoSuchFileException firstStart) {
            // Everything is made up when it is asked for.
        } catch (IOException | IllegalArgumentException error) {
            System.err.println("Cannot read " + file + ": " + error.getMessage());
        }
    }

    String deviceId() {
        return id("deviceId");
    }

    String openId() {
        return id("openId");
    }

    /** The servers take this as proof of who the player is, so nothing that others see may be part of it. */
    String unionId() {
        return id("unionId");
    }

    String nickname() {
        return values.getProperty("nickname", "雀友" + (1000 + Math.floorMod(openId().hashCode(), 9000)));
    }

    void setNickname(String nickname) {
        set("nickname", nickname);
    }

    /** One of the local server's eight portraits: the one that it picks itself when a saved login names none. */
    int portrait() {
        return 1 + Math.floorMod(unionId().hashCode(), 8);
    }

    /** 1 for a man, 0 for a woman. The odd portraits show men. */
    int sex() {
        return portrait() & 1;
    }

    String antiAbuseId() {
        return values.getProperty("antiAbuseId", "");
    }

    void setAntiAbuseId(String id) {
        set("antiAbuseId", id);
    }

    private synchronized String id(String key) {
        if (values.getProperty(key, "").isEmpty()) {
            byte[] bytes = new byte[ID_BYTES];
            new SecureRandom().nextBytes(bytes);
            set(key, HexFormat.of().formatHex(bytes));
        }
        return values.getProperty(key);
    }

    private synchronized void set(String key, String value) {
        if (value.equals(values.setProperty(key, value)))
            return;
        try {
            ByteArrayOutputStream content = new ByteArrayOutputStream();
            values.store(content, null);
            PrivateFiles.write(file, content.toByteArray());
        } catch (IOException error) {
            System.err.println("Cannot save " + file + ": " + error.getMessage());
        }
    }
}
