package org.lanque.mjclient;

import java.time.Duration;
import java.util.concurrent.Executor;

/**
 * What the library asks of its platform, answered for a desktop. The library finds these methods by name and
 * signature, and calls them on the engine's thread; results go back through the natives, on other threads.
 */
public final class AppBridge {
    private static final int DESKTOP_CHANNEL = 1;
    private static final int WECHAT_LOGIN = 1;
    private static final String SAVED_LOGIN_FILE = "third_platform_login.dat";

    private static AppBridge context;

    private final Options options;
    private final Profile profile;
    private final HeadImages headImages;
    private final Outbox outbox;
    private final VoiceMessages voice;
    private final Executor reports = Workers.named("reports", 1);
    private final Executor downloads = Workers.named("downloads", 4);

    private AppBridge(Options options) {
        this.options = options;
        profile = new Profile(options.data());
        if (!options.nickname().isEmpty())
            rename(options.nickname());
        headImages = new HeadImages(options.data(), Duration.ofSeconds(15));
        outbox = new Outbox(options.data());
        voice = new VoiceMessages(options.data(), options.microphoneFile(), AppBridge::OnZJHMedioRecordStop);
    }

    /** The servers hear a nickname only with a fresh authorisation, so the game must not reuse its saved login. */
    private void rename(String nickname) {
        if (nickname.equals(profile.nickname()))
            return;
        options.data().resolve(SAVED_LOGIN_FILE).toFile().delete();
        profile.setNickname(nickname);
    }

    static void install(Options options) {
        context = new AppBridge(options);
    }

    public static Object JNIGetContext() {
        return context;
    }

    // Device and channel

    public static int JNIGetMyChannelID() {
        return DESKTOP_CHANNEL;
    }

    public static String JNIGetMyChannelName() {
        return "desktop";
    }

    public static String JNIGetDeviceID() {
        return context.profile.deviceId();
    }

    public static String JNIGetDeviceModel() {
        return "Desktop " + System.getProperty("os.arch");
    }

    public static String JNIGetOSVersion() {
        return System.getProperty("os.name");
    }

    /** A desktop has no SIM card, and so no carrier either. */
    public static String JNIGetDeviceIMSI() {
        return "";
    }

    public static String JNIGetTelephoneoperator() {
        return "";
    }

    /** The anti-abuse (fangshua) id that the hall server gave this device. */
    public static String JniGetSavedFangShuaUUID() {
        return context.profile.antiAbuseId();
    }

    public void JniSaveSaveFangShuaUUID(String id) {
        profile.setAntiAbuseId(id);
    }

    // Login and pictures

    /** There is no WeChat to show the secret to: the data folder's own player is authorised at once. */
    public void JNISendLoginRequest(String appSecret) {
        reports.execute(() -> {
            String headImage = "http://" + options.webHost() + "/head/" + profile.portrait() + ".png";
            JavaOnWeixinQQLoginEventNotify(
                WECHAT_LOGIN, 1, profile.openId(), profile.unionId(), profile.nickname(), profile.sex(), headImage, 0);
        });
    }

    public void JNIDownloadUserHeadImgFile(String url, int userId) {
        downloads.execute(() -> {
            String path = headImages.download(url);
            AndroidNotifyDownloadFileResult(url, path, path.isEmpty() ? 0 : 1);
        });
    }

    // Sharing

    public void JNIShareImageWXRequest(String path, int wechatScene) {
        outbox.postPicture(path);
    }

    public void JNISendInviteFriendRequest(String roomNumber, String rules, String ruleSetName, String url) {
        outbox.postText("invitation", ruleSetName + " 房间号: " + roomNumber, rules, url);
    }

    public void JNISendShareFriendOrQuanRequest(String wechatScene, String url, String title, String description) {
        outbox.postText("link", title, description, url);
    }

    // Payment

    /** No money moves, so only the local server may be told that it did. */
    public void JNIStartAddtionCommonPay_Android_Method(int payInterface, String userId, String notifyUrl, String appId,
        String appKey, int productId, int diamondCount, String orderNumber, int priceInFen, String privateInfo,
        int payMethod, String productName) {
        boolean paid = options.localServer();
        System.out.printf("Simulated payment of %.2f yuan: %s%n", priceInFen / 100.0,
            paid ? "reported as paid to the local server" : "reported as failed, since no money moved");
        reports.execute(() -> AndroidAddtionCommonPayResult(payInterface, paid ? 1 : 0, 0, 0));
    }

    // Voice

    public String JniStartInputAudioRecord() {
        return voice.start();
    }

    public void JniStopInputAudioRecord() {
        voice.stop();
    }

    public String JniGetServerGameChatAduioFileSaveFileName() {
        return voice.freshPath().toString();
    }

    // Reports to the library

    static native void JavaOnWeixinQQLoginEventNotify(
        int loginType, int ok, String openId, String unionId, String nickname, int sex, String headImageUrl, int extra);

    static native void AndroidNotifyDownloadFileResult(String url, String savedPath, int ok);

    static native void OnZJHMedioRecordStop(String path);

    static native void AndroidAddtionCommonPayResult(int payInterface, int result, int unused, int extra);
}
