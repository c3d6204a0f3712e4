package org.lanque.mjclient;

import java.io.File;
import java.io.IOException;
import java.nio.file.Path;
import java.time.Duration;
import java.util.UUID;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.function.Consumer;

/** Records voice messages and names the files of received ones. Called on the engine's thread. */
final class VoiceMessages {
    /** The game refuses to send more. */
    static final int MAX_BYTES = 20480;
    private static final Duration KEPT_FOR = Duration.ofHours(1);

    private record Recording(Path file, Microphone microphone, CompletableFuture<Void> written) {}

    private final Path folder;
    private final String microphoneFile;
    private final Consumer<String> onWritten;
    private final Executor recorder = Workers.named("recorder", 1);
    private Recording running;

    /** {@code onWritten} hears the path of each stopped recording, on another thread. */
    VoiceMessages(Path dataFolder, String microphoneFile, Consumer<String> onWritten) {
        folder = dataFolder.resolve("voice");
        this.microphoneFile = microphoneFile;
        this.onWritten = onWritten;
    }

    /** A path that no message has had. Messages are heard once, so this is also when the old ones go. */
    Path freshPath() {
        folder.toFile().mkdirs();
        File[] expired =
            folder.toFile().listFiles(file -> System.currentTimeMillis() - file.lastModified() > KEPT_FOR.toMillis());
        if (expired != null) {
            for (File file : expired) file.delete();
        }
        return folder.resolve(UUID.randomUUID() + ".amr");
    }

    /** Returns the path that the recording will have, or "" when there is nothing to record from. */
    String start() {
        stop();
        try {
            Microphone microphone = Microphone.open(microphoneFile);
            Path file = freshPath();
            running =
                new Recording(file, microphone, CompletableFuture.runAsync(() -> save(microphone, file), recorder));
            return file.toString();
        } catch (IOException error) {
            complain(error);
            return "";
        }
    }

    /** Harmless when nothing is being recorded. A failed recording is reported too: the game waits for it. */
    void stop() {
        if (running == null)
            return;
        String path = running.file().toString();
        running.microphone().stop();
        running.written().whenCompleteAsync((done, failure) -> onWritten.accept(path), recorder);
        running = null;
    }

    private static void save(Microphone microphone, Path file) {
        try {
            short[] speech = microphone.listen();
            if (speech.length > 0)
                PrivateFiles.write(file, NativeGame.encodeSpeech(speech, MAX_BYTES));
        } catch (IOException error) {
            complain(error);
        }
    }

    private static void complain(IOException error) {
        System.err.println("Cannot record: " + error.getMessage());
    }
}
