#!/usr/bin/python3
"""Finishes a built page folder: writes its service worker (sw.js, from the template, with
every file of the page and the hash of its content, so that a new build is a new worker and
the browser fetches again only what changed) and a precompressed copy (.gz) of each larger
file beside it.

    scripts/web-finish.py PAGE_FOLDER SERVICE_WORKER_TEMPLATE
"""
import gzip
import hashlib
import json
import os
import sys

page, template = sys.argv[1], sys.argv[2]
files = {}
for name in sorted(os.listdir(page)):
    path = os.path.join(page, name)
    if not os.path.isfile(path) or name.endswith(".gz") or name == "sw.js":
        continue
    data = open(path, "rb").read()
    files[name] = hashlib.sha256(data).hexdigest()[:16]
    if len(data) > 1024 and not name.endswith(".svg"):
        packed = path + ".gz"
        if not os.path.exists(packed) or os.path.getmtime(packed) < os.path.getmtime(path):
            with open(packed, "wb") as f:
                f.write(gzip.compress(data, compresslevel=9, mtime=0))
version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
worker = open(template, encoding="utf-8").read()
worker = worker.replace("/*FILES*/{}", json.dumps(files)).replace("/*VERSION*/''", json.dumps(version))
with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as f:
    f.write(worker)
