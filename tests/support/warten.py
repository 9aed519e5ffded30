"""Waiting for a condition in the tests and benchmarks that drive a browser or a screen reader:
nothing waits a fixed time; every wait polls its condition until a deadline, and fails as every
deadline does (tests/support/frist.py): what was waited for, the last step, a screenshot."""

import time

import frist as fristen


def warte(bedingung, was, frist, pause=0.02):
    """Polls `bedingung` every `pause` seconds until it gives something true, and returns that;
    fails after `frist` seconds with `was` and the last value seen."""
    ende = time.monotonic() + frist
    while True:
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() > ende:
            raise fristen.abgelaufen(was, frist, wert)
        time.sleep(pause)
