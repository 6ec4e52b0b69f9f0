package com.vantor.ads;

/** The ad callbacks the host raises when a full-screen ad opens, fails, rewards or closes. */
public interface PluginCallback {
    void onOpened(int network, String message);
    void onFailed(int network, String message);
    void onRewarded(int network, String message);
    void onClosed(int network, String message);
}
