"""What the art and sound builds share: errors, outside programs, the cache and the output folder."""

import hashlib
import os
import subprocess
import uuid
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# There is already a program on every core, so rsvg-convert and sox only lose by starting threads of their own.
_ENVIRONMENT = os.environ | {"RAYON_NUM_THREADS": "1", "OMP_NUM_THREADS": "1"}


class AssetError(Exception):
    """A fault in a source file. The message names the file and is shown as it stands."""


def run(command, stdin=b""):
    """Runs a program and returns what it printed."""
    command = [str(word) for word in command]
    try:
        done = subprocess.run(command, input=stdin, capture_output=True, env=_ENVIRONMENT, check=False)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed; run scripts/setup") from None
    if done.returncode != 0:
        complaint = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise AssetError(f"{command[0]} failed: {complaint}")
    return done.stdout


def in_parallel(function, items):
    """Maps on every core. Threads are enough, as the time goes to other programs and to zlib."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def digest(*parts):
    """A name for whatever is made from exactly these values."""
    return hashlib.blake2b(repr(parts).encode(), digest_size=16).hexdigest()


def code_digest(*files):
    """Part of a cache key, so that editing the code that makes a thing remakes it."""
    return digest(*(Path(file).read_bytes() for file in files))


def write_atomically(path, data):
    """Readers, and builds running beside this one, see the old file or the new one, never half of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}.tmp")
    draft.write_bytes(data)
    draft.replace(path)


def publish(folder, files, owned):
    """Makes `folder` hold `files` (name to bytes), and nothing else that matches the pattern `owned`."""
    for name, data in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != data:
            write_atomically(path, data)
    for path in folder.glob(owned):
        if path.name not in files:
            path.unlink(missing_ok=True)


class Cache:
    """Finished work, filed under the digest of what it was made from. Any number of builds may share one."""

    def __init__(self, folder):
        self._folder = Path(folder)

    def get(self, key, make):
        """The bytes filed under `key`; `make` is called only if there are none yet."""
        path = self._folder / key[:2] / key
        try:
            return path.read_bytes()
        except FileNotFoundError:
            data = make()
            write_atomically(path, data)
            return data


def default_cache():
    """One cache for every preset, unless the environment names another."""
    project = Path(__file__).resolve().parents[2]
    return Cache(os.environ.get("SNACKVOLT_ASSET_CACHE") or project / "build" / "asset-cache")
