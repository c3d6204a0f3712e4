package org.lanque.mjclient;

import static org.lanque.mjclient.Probe.expect;

import com.sun.net.httpserver.HttpServer;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Duration;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;

/** The desktop's Java side, with the game's real natives behind it. */
final class DesktopTest {
    private static final Path DATA = Path.of(System.getProperty("mj.data"));
    private static final String TEXT = "红中🀄";

    public static void main(String[] arguments) throws Exception {
        Files.createDirectories(DATA);
        NativeGame.encodeSpeech(new short[0], 0); // Loads the game's library.
        answersTheLibrarysCalls();
        reportsReachTheLibrary();
        recordsWhatFitsAMessage();
        downloadsOnlyWholeSmallWebFiles();
        System.exit(0);
    }

    private static void answersTheLibrarysCalls() throws IOException {
        Options options = new Options(DATA, DATA, "host", "host", true, TEXT, wav(1).toString(), 0, 0);
        Path savedLogin = DATA.resolve("third_platform_login.dat");
        for (boolean nameIsNew : List.of(true, false)) {
            Files.writeString(savedLogin, "login");
            AppBridge.install(options);
            expect(Files.exists(savedLogin), !nameIsNew, "whether the saved login is kept");
        }
        String[] answers = Probe.callEverything(TEXT, 1).split("\\|");
        expect(answers[0] + " " + answers[1], "1 desktop", "channel");
        expect(answers[7], TEXT, "a text that went through the library and back");
        expect(answers[8].equals(answers[9]), false, "two voice files share a path");

        Profile nextStart = new Profile(DATA);
        expect(List.of(nextStart.deviceId(), nextStart.antiAbuseId(), nextStart.nickname()),
            List.of(answers[2], TEXT, TEXT), "the kept profile");
        expect(new Profile(DATA.resolve("other")).deviceId().equals(answers[2]), false, "two folders share an id");

        String picture = Files.writeString(DATA.resolve("screenshot.png"), "picture").toString();
        Probe.sharePicture(picture);
        Probe.sharePicture(picture);
        List<String> outbox = new ArrayList<>();
        for (Path file : Files.newDirectoryStream(DATA.resolve("outbox"))) outbox.add(Files.readString(file));
        outbox.sort(null);
        expect(outbox,
            List.of("picture", "picture", "title\n" + TEXT + "\nhttp://share\n",
                TEXT + " 房间号: 123456\n8局\uFFFD\nhttp://invite\n"),
            "the outbox");
    }

    private static void reportsReachTheLibrary() {
        AppBridge.JavaOnWeixinQQLoginEventNotify(1, 1, null, "", "\uDC00", 0, TEXT, 0);
        AppBridge.AndroidNotifyDownloadFileResult(null, null, 1);
        AppBridge.OnZJHMedioRecordStop(TEXT);
        AppBridge.AndroidAddtionCommonPayResult(-1, 1, 0, 0);
    }

    private static void recordsWhatFitsAMessage() throws Exception {
        BlockingQueue<String> reported = new LinkedBlockingQueue<>();
        expect(new VoiceMessages(DATA, DATA.resolve("absent.wav").toString(), reported::add).start(), "", "no source");
        for (int seconds : new int[] {2, 40}) {
            VoiceMessages voice = new VoiceMessages(DATA, wav(seconds).toString(), reported::add);
            String path = voice.start();
            voice.stop();
            voice.stop();
            expect(path, reported.poll(1, TimeUnit.MINUTES), "the reported path");
            long size = Files.size(Path.of(path));
            expect(size <= 20480 && Math.abs(size - Math.min(800 * seconds, 20480)) < 32, true, "a size of " + size);
        }
        expect(reported.size(), 0, "further reports");
    }

    private static void downloadsOnlyWholeSmallWebFiles() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        serve(server, "/good", 200, 5, 5);
        serve(server, "/gone", 404, 5, 5);
        serve(server, "/cut", 200, 50, 5);
        serve(server, "/huge", 200, 0, HeadImages.MAX_BYTES + 1);
        serve(server, "/moved", 302, 5, 5);
        server.createContext("/silent", exchange -> {});
        server.start();

        String site = "http://127.0.0.1:" + server.getAddress().getPort();
        HeadImages images = new HeadImages(DATA, Duration.ofMinutes(1));
        Path saved = Path.of(images.download(site + "/good?/../../escape"));
        expect(saved.getParent(), DATA.resolve("heads"), "the picture's folder");
        expect(Files.size(saved), 5L, "the picture's size");
        for (String bad : List.of(site + "/gone", site + "/cut", site + "/huge", site + "/moved", "file:///etc/passwd",
                 "http://host:99999/", "")) {
            expect(images.download(bad), "", bad);
        }
        expect(new HeadImages(DATA, Duration.ofMillis(200)).download(site + "/silent"), "", "a silent server");
    }

    private static void serve(HttpServer server, String path, int status, int promised, int sent) {
        server.createContext(path, exchange -> {
            exchange.getResponseHeaders().add("Location", "file:///etc/passwd");
            exchange.sendResponseHeaders(status, promised);
            exchange.getResponseBody().write(new byte[sent]);
            exchange.getResponseBody().flush();
            exchange.getResponseBody().close();
        });
    }

    /** Stereo at 22,050 Hz, so that it has to be converted. */
    private static Path wav(int seconds) throws IOException {
        Path file = DATA.resolve(seconds + ".wav");
        AudioFormat format = new AudioFormat(22050, 16, 2, true, false);
        int frames = 22050 * seconds;
        AudioInputStream sound = new AudioInputStream(new ByteArrayInputStream(new byte[frames * 4]), format, frames);
        AudioSystem.write(sound, AudioFileFormat.Type.WAVE, file.toFile());
        return file;
    }
}
