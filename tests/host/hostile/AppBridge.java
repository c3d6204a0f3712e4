package org.lanque.mjclient;

/** A Java side that throws, answers null and lacks most of its methods. */
public final class AppBridge {
    private static Object context;

    public static Object JNIGetContext() {
        if (context instanceof RuntimeException failure)
            throw failure;
        return context;
    }

    public static int JNIGetMyChannelID() {
        throw new IllegalStateException();
    }

    public static String JNIGetMyChannelName() {
        throw new IllegalStateException();
    }

    public static String JNIGetDeviceID() {
        return null;
    }

    public static String JNIGetDeviceModel() {
        return "half\uD83C";
    }

    public void JNISendLoginRequest(String secret) {
        throw new IllegalStateException();
    }

    public String JniStartInputAudioRecord() {
        return "path";
    }

    public static void main(String[] arguments) {
        for (Object each : new Object[] {null, "not a bridge", new IllegalStateException(), new AppBridge()}) {
            context = each;
            // Often enough for leaked references to draw a warning.
            String answers = Probe.callEverything("text", 200);
            Probe.expect(answers, "0|||half\uFFFD||||||" + (each instanceof AppBridge ? "path" : ""), "answers");
        }
    }
}
