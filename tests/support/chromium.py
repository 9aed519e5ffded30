"""Chromium as the tests and benchmarks run it."""

# The real browser, not Debian's wrapper script /usr/bin/chromium, which adds flags of its own
# (extensions, remote extensions) that a test has no use for.
CHROMIUM = "/usr/lib/chromium/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# How every run starts it: as root without its sandbox, without a GPU, and without its own
# connections, which this machine refuses and the network test would count as the page's.
CHROMIUM_FUER_TESTS = ("--no-sandbox", "--disable-gpu", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync", "--no-first-run")
