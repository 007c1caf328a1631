"""The assembler of event scripts. docs/scripts.md describes its source language."""
