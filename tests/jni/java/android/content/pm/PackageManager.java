package android.content.pm;

/** Stand-in for the platform's package manager: knows one package, as the test sets it. */
public class PackageManager {
    public static class NameNotFoundException extends Exception {
        public NameNotFoundException(String name) { super(name); }
    }

    public static String knownPackage = "com.vantor.strandix";
    public static int versionCode = 0;
    public static int lastFlags = -1;

    public PackageInfo getPackageInfo(String packageName, int flags) throws NameNotFoundException {
        lastFlags = flags;
        if (!packageName.equals(knownPackage)) throw new NameNotFoundException(packageName);
        PackageInfo info = new PackageInfo();
        info.versionCode = versionCode;
        return info;
    }
}
