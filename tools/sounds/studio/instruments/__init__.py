"""What a recipe's line can play. Each instrument takes the random source, then the line's values."""

from . import elements, machines, magic, sampled, struck, voices

INSTRUMENTS = {name: instrument
               for family in (elements, machines, magic, sampled, struck, voices)
               for name, instrument in family.INSTRUMENTS.items()}
