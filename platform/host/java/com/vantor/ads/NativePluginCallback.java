package com.vantor.ads;

/** Forwards the host's ad callbacks to the game, which queues them for its main thread. */
public final class NativePluginCallback implements PluginCallback {
    private static native void nativeCallback(int kind, int network, String message);

    @Override public void onOpened(int network, String message) { nativeCallback(0, network, message); }
    @Override public void onFailed(int network, String message) { nativeCallback(1, network, message); }
    @Override public void onRewarded(int network, String message) { nativeCallback(2, network, message); }
    @Override public void onClosed(int network, String message) { nativeCallback(3, network, message); }
}
