"""Pictures that are drawn by hand, as SVG files."""

from pathlib import Path

ART = Path(__file__).parent.parent


def drawing(name):
    """The file `name`.svg below content/art/, stretched over the box. Its root needs a viewBox."""
    source = (ART / f"{name}.svg").read_text(encoding="utf-8")
    root, body = source.split(">", 1)
    view = root.split('viewBox="')[1].split('"')[0]
    return lambda width, height: (
        f'<svg width="{width}" height="{height}" viewBox="{view}" preserveAspectRatio="none">{body}')
