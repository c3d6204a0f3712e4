package org.lanque.mjclient;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

/** Where invitations and shares go on a machine without WeChat: a folder, from which the player passes them on. */
final class Outbox {
    private interface Content {
        byte[] read() throws IOException;
    }

    private final Path folder;

    Outbox(Path dataFolder) {
        folder = dataFolder.resolve("outbox");
    }

    void postText(String kind, String... lines) {
        post(kind, ".txt", () -> (String.join("\n", lines) + "\n").getBytes(StandardCharsets.UTF_8));
    }

    void postPicture(String path) {
        post("picture", ".png", () -> Files.readAllBytes(Path.of(path)));
    }

    private void post(String kind, String ending, Content content) {
        String stem = LocalDateTime.now().format(DateTimeFormatter.ofPattern("yyyyMMdd-HHmmss-")) + kind;
        Path file = folder.resolve(stem + ending);
        for (int copy = 2; Files.exists(file); copy++) file = folder.resolve(stem + "-" + copy + ending);
        try {
            PrivateFiles.write(file, content.read());
            System.out.println("The " + kind + " is in " + file);
        } catch (IOException error) {
            System.err.println("Cannot save the " + kind + ": " + error);
        }
    }
}
