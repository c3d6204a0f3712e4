package org.lanque.mjclient;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.time.Duration;
import java.util.Set;
import java.util.UUID;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** Fetches players' pictures. Other players choose the addresses, so nothing about one is trusted. */
final class HeadImages {
    static final int MAX_BYTES = 2 << 20;
    private static final Set<String> SCHEMES = Set.of("http", "https");

    private final Path folder;
    private final int timeLimitMillis;

    HeadImages(Path dataFolder, Duration timeLimit) {
        folder = dataFolder.resolve("heads");
        timeLimitMillis = (int) timeLimit.toMillis();
    }

    /** Blocks until the picture is saved, and returns its path; "" when that failed. */
    String download(String address) {
        Path file = folder.resolve(UUID.nameUUIDFromBytes(address.getBytes(StandardCharsets.UTF_8)) + ".png");
        try {
            PrivateFiles.write(file, fetch(new URL(address)));
            return file.toString();
        } catch (IOException | RuntimeException failure) {
            return "";
        }
    }

    private byte[] fetch(URL url) throws IOException {
        if (!SCHEMES.contains(url.getProtocol()))
            throw new IOException("not a web address");
        // It follows a redirect only within the same scheme.
        HttpURLConnection connection = (HttpURLConnection) url.openConnection();
        connection.setConnectTimeout(timeLimitMillis);
        connection.setReadTimeout(timeLimitMillis);
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeLimitMillis);
        // Headers that trickle in never trip the read time-out.
        CompletableFuture.delayedExecutor(timeLimitMillis, TimeUnit.MILLISECONDS).execute(connection::disconnect);
        try (InputStream body = connection.getInputStream()) {
            if (connection.getResponseCode() != HttpURLConnection.HTTP_OK)
                throw new IOException("no picture");
            byte[] picture = readBefore(deadline, body);
            if (picture.length == 0 || picture.length < connection.getContentLengthLong())
                throw new IOException("cut short");
            return picture;
        }
    }

    private static byte[] readBefore(long deadline, InputStream body) throws IOException {
        ByteArrayOutputStream picture = new ByteArrayOutputStream();
        byte[] piece = new byte[8192];
        for (int count = 0; count >= 0; count = body.read(piece)) {
            picture.write(piece, 0, count);
            if (picture.size() > MAX_BYTES)
                throw new IOException("too large");
            if (System.nanoTime() - deadline > 0)
                throw new IOException("too slow");
        }
        return picture.toByteArray();
    }
}
