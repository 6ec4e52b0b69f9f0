package com.vantor.ads;

/** The stand-in share sheet of the tests. */
public final class ShareHelper {
    public static String last = "";
    public static void share(String title, String subject, String text) { last = title + "|" + subject + "|" + text; }
}
