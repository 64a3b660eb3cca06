"""The attic's colours."""

CORNFLOWER, COBALT, NAVY = "#5b88e0", "#2455c8", "#1b2a5c"
SUNFLOWER, OCHRE, POPPY = "#ffc21f", "#d98e1c", "#e03a26"
LEAF, CREAM, UMBER = "#3f8f4f", "#fbf3df", "#41281a"
PAINTS = COBALT, SUNFLOWER, POPPY, LEAF, CREAM, "#f07f1f", "#8a4fb5"
