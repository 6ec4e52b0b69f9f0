#!/usr/bin/python3
"""The maker server beside nginx, serving the same folder in one run: requests a second and
99th-percentile latency (wrk) at 1, 50 and 200 concurrent clients for a small JSON file and for
a 5 MB page data file, and peak resident memory (proportional: shared pages counted once)
while 8 clients download a 100 MB file at once.
The folder is made here from a seed. Prints a table and the smallest throughput ratio.

    bench/maker_server_bench.py [--server PATH] [--nginx PATH] [--seconds N] [--seed N]

Needs wrk and nginx (scripts/install-deps.sh installs both).
"""
import argparse
import os
import random
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG_PATH = "/client/configitem/strandix/googleplay"
DATA_PATH = "/index.data"
BIG_PATH = "/utilpro/gif/big.gif"


def make_folder(where, seed):
    rng = random.Random(seed)
    root = os.path.join(where, "root")
    os.makedirs(os.path.join(root, "gif"))
    settings = [{"conKey": k, "conValue": str(rng.randint(30, 120))}
                for k in ("InterPeriod", "AdTimer_P1", "AdTimer_P2", "AdTimer_P3", "AdTimer_P4")]
    with open(os.path.join(root, "configuration.json"), "w") as f:
        f.write("[\n" + ",\n".join(
            f'  {{"conKey": "{s["conKey"]}", "conValue": "{s["conValue"]}"}}' for s in settings) + "\n]\n")
    with open(os.path.join(root, "index.data"), "wb") as f:
        f.write(rng.randbytes(5 * 1024 * 1024))
    with open(os.path.join(root, "gif", "big.gif"), "wb") as f:
        for _ in range(100):
            f.write(rng.randbytes(1024 * 1024))
    with open(os.path.join(root, "index.html"), "w") as f:
        f.write("<!doctype html><script src=index.js></script>\n")
    os.chmod(where, 0o755)
    for dirpath, dirnames, filenames in os.walk(where):
        os.chmod(dirpath, 0o755)
        for name in filenames:
            os.chmod(os.path.join(dirpath, name), 0o644)
    return root


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(port, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError(f"nothing answers on port {port}")


def start_maker(server, root, where):
    port = free_port()
    log = open(os.path.join(where, "maker.log"), "w")
    process = subprocess.Popen([server, "--root", root, "--port", str(port)],
                               stdout=subprocess.DEVNULL, stderr=log)
    wait_for(port)
    return process, [process.pid], port


def start_nginx(nginx, root, where):
    port = free_port()
    d = os.path.join(where, "nginx")
    os.makedirs(os.path.join(d, "tmp"), exist_ok=True)
    conf = os.path.join(d, "nginx.conf")
    with open(conf, "w") as f:
        f.write(f"""daemon off;
worker_processes auto;
pid {d}/nginx.pid;
error_log {d}/error.log;
events {{ worker_connections 4096; }}
http {{
  access_log {d}/access.log;  # as the maker server logs every request
  sendfile on;
  client_body_temp_path {d}/tmp; proxy_temp_path {d}/tmp; fastcgi_temp_path {d}/tmp;
  uwsgi_temp_path {d}/tmp; scgi_temp_path {d}/tmp;
  server {{
    listen 127.0.0.1:{port} backlog=1024;
    root {root};
    include {ROOT}/tools/maker-server/nginx/strandix-maker.conf;
  }}
}}
""")
    process = subprocess.Popen([nginx, "-p", d, "-c", conf, "-e", f"{d}/error.log"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(port)
    time.sleep(0.3)  # the workers start
    children = subprocess.run(["pgrep", "-P", str(process.pid)], capture_output=True, text=True)
    pids = [process.pid] + [int(p) for p in children.stdout.split()]
    return process, pids, port


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def memory_kb(pids):
    """Resident memory summed over the processes (kB): as the kernel counts each (Rss), and
    with pages shared between processes counted once (Pss)."""
    rss = pss = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            pass
    return rss, pss


def wrk(port, path, clients, seconds):
    threads = min(clients, 8)
    out = subprocess.run(["wrk", "-t", str(threads), "-c", str(clients), "-d", f"{seconds}s",
                          "--latency", f"http://127.0.0.1:{port}{path}"],
                         capture_output=True, text=True, check=True).stdout
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    p99 = re.search(r"99%\s+([\d.]+)(us|ms|s)\b", out)
    scale = {"us": 0.001, "ms": 1.0, "s": 1000.0}[p99.group(2)]
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    if errors:
        raise RuntimeError(f"{errors.group(1)} error answers from port {port}{path}")
    return rate, float(p99.group(1)) * scale


def download_peak(port, pids, downloads=8):
    """Peak resident memory (kB, summed over the server's processes) while `downloads`
    clients fetch the 100 MB file at the same time."""
    baseline = memory_kb(pids)
    done = threading.Event()
    peak = list(baseline)

    def sample():
        while not done.is_set():
            rss, pss = memory_kb(pids)
            peak[0], peak[1] = max(peak[0], rss), max(peak[1], pss)
            time.sleep(0.005)

    def fetch():
        with urllib.request.urlopen(f"http://127.0.0.1:{port}{BIG_PATH}", timeout=60) as r:
            got = 0
            while True:
                piece = r.read(1 << 20)
                if not piece:
                    break
                got += len(piece)
        assert got == 100 * 1024 * 1024, f"{got} bytes"

    sampler = threading.Thread(target=sample)
    sampler.start()
    clients = [threading.Thread(target=fetch) for _ in range(downloads)]
    for c in clients:
        c.start()
    for c in clients:
        c.join()
    done.set()
    sampler.join()
    return baseline, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--server", default=os.path.join(
        ROOT, "build/release/tools/maker-server/strandix-maker-server"))
    parser.add_argument("--nginx", default=shutil.which("nginx") or "/usr/sbin/nginx")
    parser.add_argument("--seconds", type=int, default=5, help="per measurement (default 5)")
    parser.add_argument("--seed", type=int, default=24, help="of the folder's files (default 24)")
    args = parser.parse_args()
    for tool in (args.server, args.nginx, shutil.which("wrk")):
        if not tool or not os.path.exists(tool):
            sys.exit(f"maker server bench: {tool or 'wrk'} is missing (scripts/install-deps.sh)")

    where = tempfile.mkdtemp(prefix="strandix-maker-bench-")
    try:
        root = make_folder(where, args.seed)
        servers = {"maker": start_maker, "nginx": start_nginx}
        figures = {}
        # Memory first, each server freshly started, so that the peak is the downloads' own.
        for name, start in servers.items():
            process, pids, port = start(args.nginx if name == "nginx" else args.server, root, where)
            try:
                figures[(name, "memory")] = download_peak(port, pids)
            finally:
                stop(process)
        # Both running, measured in turn for each row, so that a busy moment of the machine
        # falls on both alike.
        running = {}
        try:
            for name, start in servers.items():
                running[name] = start(args.nginx if name == "nginx" else args.server, root, where)
            for label, path in (("small JSON", CONFIG_PATH), ("5 MB data", DATA_PATH)):
                for clients in (1, 50, 200):
                    for name, (_, _, port) in running.items():
                        figures[(name, label, clients)] = wrk(port, path, clients, args.seconds)
            maker_pid = running["maker"][1][0]
            with open(f"/proc/{maker_pid}/status") as f:
                figures["maker peak"] = next(int(line.split()[1]) for line in f
                                             if line.startswith("VmHWM:"))
        finally:
            for process, _, _ in running.values():
                stop(process)
        print(f"{'file':<12}{'clients':>8}{'maker req/s':>14}{'p99 ms':>9}"
              f"{'nginx req/s':>14}{'p99 ms':>9}{'ratio':>8}")
        ratios = []
        for label in ("small JSON", "5 MB data"):
            for clients in (1, 50, 200):
                (mr, mp), (nr, np_) = figures[("maker", label, clients)], figures[("nginx", label, clients)]
                ratios.append((mr / nr, f"{label}, {clients} clients"))
                print(f"{label:<12}{clients:>8}{mr:>14.0f}{mp:>9.2f}{nr:>14.0f}{np_:>9.2f}{mr / nr:>8.2f}")
        print("resident memory during 8 parallel downloads of the 100 MB file, MB"
              " (Rss; Pss: pages shared between processes counted once):")
        for name in servers:
            (base_rss, base_pss), (peak_rss, peak_pss) = figures[(name, "memory")]
            print(f"  {name}: idle {base_rss / 1024:.1f} (Pss {base_pss / 1024:.1f}),"
                  f" peak {peak_rss / 1024:.1f} (Pss {peak_pss / 1024:.1f})")
        print(f"  maker: peak {figures['maker peak'] / 1024:.1f} over the request runs above"
              f" (up to 200 clients at once)")
        worst = min(ratios)
        print(f"smallest throughput ratio (maker / nginx): {worst[0]:.2f} ({worst[1]})")
    finally:
        shutil.rmtree(where, ignore_errors=True)


if __name__ == "__main__":
    main()
