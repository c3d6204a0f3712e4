package org.lanque.mjclient;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.LineUnavailableException;
import javax.sound.sampled.TargetDataLine;
import javax.sound.sampled.UnsupportedAudioFileException;

/** One take of 8 kHz mono speech, from the machine's microphone or from a WAV file that stands in for it. */
final class Microphone {
    private static final int SAMPLE_RATE = 8000;
    private static final AudioFormat FORMAT = new AudioFormat(SAMPLE_RATE, Short.SIZE, 1, true, false);
    private static final int MAX_SECONDS = 30;
    private static final int BYTES_A_SECOND = SAMPLE_RATE * Short.BYTES;

    private final AudioInputStream stream;
    /** Null for a file. */
    private final TargetDataLine line;

    private Microphone(AudioInputStream stream, TargetDataLine line) {
        this.stream = stream;
        this.line = line;
    }

    /** Opens the file, or the real microphone when its name is empty. */
    static Microphone open(String file) throws IOException {
        try {
            if (!file.isEmpty()) {
                AudioInputStream source = AudioSystem.getAudioInputStream(new File(file));
                return new Microphone(AudioSystem.getAudioInputStream(FORMAT, source), null);
            }
            TargetDataLine line = AudioSystem.getTargetDataLine(FORMAT);
            line.open(FORMAT);
            line.start();
            return new Microphone(new AudioInputStream(line), line);
        } catch (UnsupportedAudioFileException | LineUnavailableException | IllegalArgumentException error) {
            throw new IOException(
                file.isEmpty() ? "no microphone (see --microphone)" : file + " is no usable WAV file", error);
        }
    }

    /** Blocks until {@link #stop} or the end of the file, then closes the source. */
    short[] listen() throws IOException {
        byte[] bytes = new byte[MAX_SECONDS * BYTES_A_SECOND];
        int length = 0;
        try (stream) {
            // Small reads, so that little is lost when the line stops. A stopped line reads nothing.
            int count;
            while ((count = stream.read(bytes, length, Math.min(BYTES_A_SECOND / 50, bytes.length - length))) > 0) {
                length += count;
            }
        }
        short[] samples = new short[length / Short.BYTES];
        ByteBuffer.wrap(bytes).order(ByteOrder.LITTLE_ENDIAN).asShortBuffer().get(samples);
        return samples;
    }

    void stop() {
        if (line != null)
            line.close();
    }
}
