"""Reads the `.recipes` files."""

import re
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path

from . import values

# How loud each kind of sound is to be at its caller's volume, in LUFS.
ROLES = {"effect": -21, "music": -31, "ambience": -37}

TOKEN = re.compile(r'"[^"]*"|\S+')
COMMENT = re.compile(r"(^|\s)#.*")


class RecipeError(Exception):
    pass


@contextmanager
def blame(place):
    """Reports whatever goes wrong inside as a mistake at that place in a recipe."""
    try:
        yield
    except (ValueError, TypeError, LookupError, OSError) as error:
        raise RecipeError(f"{place}: {error}") from error


@dataclass
class Line:
    """An instrument and the effects it goes through; with no `when`, effects for all that stands above."""
    place: str
    when: str
    level: str
    calls: list


@dataclass
class Recipe:
    name: str
    folder: Path
    is_part: bool
    role: str = "effect"
    volumes: tuple = (1.0,)
    trim: float = 0.0
    loop: float = 0.0
    lines: list = field(default_factory=list)

    @property
    def output(self):
        return self.folder / f"{self.name}.ogg"


def _heading(tokens, folder):
    if len(tokens) < 2 or tokens[0] not in ("sound", "part"):
        raise ValueError("expected 'sound NAME' or 'part NAME'")
    recipe = Recipe(tokens[1], folder, is_part=tokens[0] == "part")
    for option in tokens[2:]:
        key, _, text = option.partition("=")
        if option in ROLES:
            recipe.role = option
        elif option.endswith("dB"):
            recipe.trim = float(option[:-2])
        elif key == "volume":
            recipe.volumes = tuple(map(float, text.split(",")))
        elif key == "loop":
            recipe.loop = values.number(text)
        else:
            raise ValueError(f"unknown option '{option}'")
    return recipe


def _line(tokens, place):
    when, level, calls = "" if tokens[0] == "|" else tokens[0], "0", [[]]
    for token in tokens[1:]:
        if token == "|":
            calls.append([])
        elif token.endswith("dB"):
            level = token[:-2]
        else:
            calls[-1].append(token)
    if not all(calls):
        raise ValueError("expected an instrument or an effect")
    return Line(place, when, level, calls)


def _read(path, book):
    recipe = None
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        tokens = TOKEN.findall(COMMENT.sub("", text))
        if not tokens:
            continue
        place = f"{path}:{number}"
        with blame(place):
            if recipe and text[0].isspace():
                recipe.lines.append(_line(tokens, place))
                continue
            recipe = _heading(tokens, path.parent)
            if book.setdefault(recipe.name, recipe) is not recipe:
                raise ValueError(f"'{recipe.name}' is defined twice")


def read_all(content):
    """Every sound and part under the content folder, by name."""
    book = {}
    for path in sorted(content.rglob("*.recipes")):
        _read(path, book)
    return book


def select(book, names):
    """The sounds with these names or in these folders; all of them when no name is given."""
    sounds = [recipe for recipe in book.values() if not recipe.is_part]
    chosen = []
    for name in names:
        found = [sound for sound in sounds if name in (sound.name, sound.folder.name)]
        if not found:
            raise RecipeError(f"there is no sound or folder '{name}'")
        chosen += found
    return chosen or sounds
