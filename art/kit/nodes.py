"""A terse way to write shader graphs."""

import bpy

from .colour import linear


class Graph:
    """Empties a material's or a world's node tree, and adds nodes to it."""

    def __init__(self, owner):
        owner.use_nodes = True
        self.tree = owner.node_tree
        self.tree.nodes.clear()

    def node(self, kind, *inputs, settings=None, **named):
        """Inputs are given by position or by name: sockets, numbers or colours."""
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in (settings or {}).items():
            setattr(node, name, value)
        for key, value in [*enumerate(inputs), *named.items()]:
            socket = node.inputs[key if isinstance(key, int) else key.replace("_", " ")]
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            elif value is not None:
                socket.default_value = linear(value) if isinstance(value, str) else value
        return node.outputs

    def math(self, operation, *inputs):
        return self.node("Math", *inputs, settings={"operation": operation})[0]

    def stretch(self, vector, factors):
        return self.node("VectorMath", vector, factors, settings={"operation": "MULTIPLY"})[0]

    def remap(self, value, low, high, new_low=0, new_high=1):
        return self.node("MapRange", value, low, high, new_low, new_high)[0]

    def noise(self, vector, scale, detail=1):
        return self.node("TexNoise", vector, Scale=scale, Detail=detail, Roughness=0.62)[0]

    def mix(self, amount, first, second):
        return self.node("MixRGB", amount, first, second)[0]

    def blend(self, amount, first_shader, second_shader):
        return self.node("MixShader", amount, first_shader, second_shader)[0]
