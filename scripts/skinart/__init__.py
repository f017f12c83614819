"""Drawing of the sample skin's images (see scripts/make-skin-art.py)."""
