package android.content.pm;

/** Stand-in for the platform's package record: only the field the game reads. */
public class PackageInfo {
    public int versionCode;
}
