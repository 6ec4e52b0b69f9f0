import android.content.pm.PackageManager;
import com.vantor.ads.PluginCallback;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/** A stand-in host activity: records what the game calls and answers queries. */
public class TestActivity {
    public static final List<String> calls = new ArrayList<>();

    public void initAds(int network) { calls.add("initAds " + network); }
    public boolean isInterReady(int network) { return network == 3; }
    public void StartShock(long[] pattern, int repeat) { calls.add("StartShock " + pattern.length + " " + repeat); }
    public void facebookTrack(String event, Map<String, String> values) { calls.add("facebookTrack " + event + " " + values.get("level")); }
    public void submitScore(String board, long score) { calls.add("submitScore " + board + " " + score); }
    public void setConsent(int personalised, int measured) { calls.add("setConsent " + personalised + " " + measured); }
    public int getInterLoadedSeconds(int network) { return network == 3 ? 4000 : -1; }
    public void expireInter(int network) { calls.add("expireInter " + network); }
    public void broken(int network) { throw new IllegalStateException("broken host"); }
    public PackageManager getPackageManager() { return new PackageManager(); }
    public String getPackageName() { return "com.vantor.strandix"; }

    public void setCallBackListener(final PluginCallback callback) {
        Thread t = new Thread(() -> callback.onClosed(7, "bye"));
        t.start();
        try { t.join(); } catch (InterruptedException e) { throw new RuntimeException(e); }
    }

    public static String lastCall() { return calls.isEmpty() ? "" : calls.get(calls.size() - 1); }
}
