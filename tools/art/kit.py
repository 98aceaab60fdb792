"""The art kit: one import that gives every drawing part (shapes, materials, room shell, furniture, locks, font).

Parts are plain functions that return SVG fragments (strings); kit_core.document() wraps fragments into a picture
with the gradients they used. See tools/art/README.md for the list of parts and the style rules.
"""

from kit_closeup import *  # noqa: F401,F403
from kit_core import *  # noqa: F401,F403
from kit_font import *  # noqa: F401,F403
from kit_items import *  # noqa: F401,F403
from kit_furniture import *  # noqa: F401,F403
from kit_hint import *  # noqa: F401,F403
from kit_locks import *  # noqa: F401,F403
from kit_materials import *  # noqa: F401,F403
from kit_motifs import *  # noqa: F401,F403
from kit_people import *  # noqa: F401,F403
from kit_room import *  # noqa: F401,F403
from kit_school import *  # noqa: F401,F403
from kit_story import *  # noqa: F401,F403
from kit_ui import *  # noqa: F401,F403
