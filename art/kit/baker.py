"""Bakes a room: its pictures, its layout and its contact sheets."""

import json
import time
from collections import ChainMap
from collections.abc import Iterable
from itertools import combinations
from typing import NamedTuple

import numpy as np
from mathutils import Vector
from PIL import Image, ImageFilter

from . import aims, crew, develop, layout, memory, targets
from .layout import PICTURE, SMALLEST_TARGET, Box, placed
from .parts import Part
from .photographer import FINAL, NEAR, Photo, Photographer, difference, spread
from .renderer import Renderer
from .room import Thing, clip, label, overlay, piece
from .sheets import Proof, write_sheets, write_state_sheets

ICON = 84
SHADOW = 3


class _Result:
    """What the baking of one view or item leaves behind."""

    def __init__(self):
        self.entries, self.files, self.proofs, self.icons, self.faults = [], [], [], [], []
        # (thing, its place's first view, state, view, picture) for the state sheets
        self.memories = []
        # Captions of the states of things that the sheets show together, by their joint name
        self.captions = {}


class _Overlay(NamedTuple):
    """Remembered things laid over a view, each in one of its states: `members` holds the pairs of
    thing and state, `changes` the view's pose with them so, and then its photo and its patch."""

    members: tuple
    changes: list
    photo: Photo
    sprite: Image.Image
    box: Box

    def things(self):
        return {thing for thing, _ in self.members}


# How many remembered things one overlay shows together at most
TOGETHER = 4


class RoomBaker:
    """Writes below `assets`, and keeps sheets and negatives in `workshop`."""

    def __init__(self, room, quality, assets, workshop):
        self.room, self.assets, self.workshop = room, assets, workshop
        self.renderer = Renderer(room.backdrop)
        self.photographer = Photographer(self.renderer, quality, workshop / "negatives")
        self.result = None

    def bake(self, only=None):
        """`only` holds view numbers, close-ups such as "c74" and item names. Returns the faults."""
        room, folder = self.room, self.assets / self.room.folder
        jobs = {str(view.number): (self._screen, view) for view in room.views}
        jobs |= {f"c{view.number}": (self._closeup, view) for view in room.closeups}
        jobs |= {item.name: (self._item, item) for item in room.items}
        if unknown := set(only or ()) - set(jobs):
            return [f"there is no {name} to bake" for name in sorted(unknown)]

        # Views through one camera are baked together, since each is a patch on the one before.
        batches = {}
        for name, (job, subject) in jobs.items():
            if not only or name in only:
                batches.setdefault(subject.camera, []).append((name, job, subject))
        hands = min(3, 1 + len(batches) // 3) if self.photographer.quality == FINAL else 1
        done = ChainMap(*crew.shared_out(list(batches.values()), self._bake_batch, hands))
        results = [done[name] for name in jobs if name in done]
        before = self._baked_before(folder) if only else {}
        entries = before | {name: result.entries for name, result in done.items()}

        def gathered(*kinds):
            names = [name for name, (job, _) in jobs.items() if job in kinds]
            return [each for name in names for each in entries.get(name, [])]

        closeups = gathered(self._closeup)
        layout.write_layout(
            folder,
            labels={f"level_{room.level}": room.views[0].number},
            answers=room.answers,
            objects=gathered(self._screen, self._item),
            inside=closeups and {"examine_mc": closeups},
        )
        if only:
            # What the views baked again named before and nothing names now.
            kept = _pictures(entries.values())
            stale = {folder.parent / each for each in _pictures(before.get(name) for name in done)}
            stale -= {folder.parent / each for each in kept}
        else:
            stale = set(folder.glob("*.webp")).difference(*(each.files for each in results))
        for each in stale:
            each.unlink(missing_ok=True)
        self._write_sheets(results)
        return [fault for each in results for fault in each.faults]

    def _bake_batch(self, batch):
        done = {}
        for name, job, subject in batch:
            start = time.monotonic()
            self.result = done[name] = _Result()
            self.result.entries = job(name, subject)
            print(f"{name} ({time.monotonic() - start:.1f} s)", end=" ", flush=True)
        return done

    def _baked_before(self, folder):
        path, entries = folder / "layout.json", {}
        old = json.loads(path.read_text()) if path.exists() else {}
        for each in old.get("objects", []):
            name = each["name"].split("_")[1] if "slot" in each else str(each["views"][0])
            entries.setdefault(name, []).append(each)
        for each in old.get("inside", {}).get("examine_mc", []):
            entries.setdefault(f"c{each['views'][0]}", []).append(each)
        return entries

    def _write_sheets(self, results):
        proofs = [proof for each in results for proof in each.proofs]
        icons = [icon for each in results for icon in each.icons]
        quality = self.photographer.quality
        width = 576 if quality == FINAL else quality.size[0]
        print()
        for path in write_sheets(self.workshop, proofs, icons, width, quality != FINAL):
            print(path)
        memories = [each for result in results for each in result.memories]
        names = self._state_names() | {k: v for each in results for k, v in each.captions.items()}
        for path in write_state_sheets(self.workshop, memories, names):
            print(path)

    def _state_names(self):
        """For each thing, a caption for each state."""
        return {
            thing.name: ["as built", *(state.flag for state in thing.states)]
            for thing in self.room.things
        }

    def save(self, name, picture, quality=78):
        """Returns the picture's name in a layout."""
        relative = f"{self.room.folder}/{name}.webp"
        layout.save_picture(picture, self.assets / relative, quality)
        self.result.files.append(self.assets / relative)
        return relative

    def _screen(self, name, view):
        shot = _Shot(self, name, view.number, view.camera, view.pose, view.objects)
        entries = shot.as_whole_picture()
        # Under the hotspots and pieces, which stay where they are.
        remembered = [each for thing in self.room.things for each in shot.remembered(thing, view)]
        entries[1:1] = remembered + shot.joined()
        if view is self.room.views[0]:
            self.save("thumb", shot.proof.picture.convert("RGB").resize((288, 180), Image.LANCZOS))
        if view.back:
            arrow = {"picture": "shell/back.webp", "layer": layout.BACK_LAYER}
            back = self.room.full_name(view.back)
            entries.append(placed("button", [view.number], layout.BACK_ARROW, name=back, **arrow))
        return entries

    def _closeup(self, name, view):
        shot = _Shot(self, name, view.number, view.camera, view.pose, view.objects)
        return shot.as_whole_picture(obstacles=[layout.CLOSE_BUTTON])

    def _item(self, name, item):
        subject = item.camera.subject
        poses = [item.pose, *([item.pose, state.pose] for state in item.states)]
        # One frame for all its states, so that the item keeps its size in the bar as it changes.
        bounds = _union([item.camera.bounds(subject, pose) for pose in poses]).grown(2)
        scale = 1.4 * 2 * ICON / max(bounds.w, bounds.h)
        pictures = []
        for number, pose in enumerate(poses):
            icon = _icon(self.photographer.cutout(item.camera, pose, subject, bounds, scale)[0])
            self.result.icons.append(icon)
            pictures.append(self.save(f"{name}-state{number}" if number else name, icon, 90))
        thing = Thing(name, item.states)
        states = [
            dict(zip(("picture", "when", "unless"), (picture, *memory.conditions(thing, number))))
            for number, picture in enumerate(pictures[1:], 1)
        ]
        slot = layout.slot_box(item.slot)
        button = placed(
            "button",
            layout.EVERY_SCREEN,
            Box.around(*slot.centre, ICON, ICON),
            name=self.room.full_name(name),
            hit=slot,
            picture=pictures[0],
            pictures=states or None,
            layer=layout.ITEM_LAYER,
            visible=False,
            slot=item.slot,
        )
        return [button]


def _union(boxes):
    left, top = min(box.x for box in boxes), min(box.y for box in boxes)
    right, bottom = max(box.x + box.w for box in boxes), max(box.y + box.h for box in boxes)
    return Box(left, top, right - left, bottom - top)


def _icon(cutout):
    """Centres an item in its square, over a shadow that lifts it off the slot."""
    size = 2 * ICON
    cutout = cutout.crop(cutout.getchannel("A").getbbox())
    cutout.thumbnail((size - 26, size - 26), Image.LANCZOS)
    item = Image.new("RGBA", (size, size))
    item.paste(cutout, ((size - cutout.width) // 2, (size - cutout.height) // 2))
    shadow = (
        item.getchannel("A").filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(2))
    )
    icon = Image.new("RGBA", (size, size))
    icon.paste((12, 16, 20, 150), (1, 2), shadow)
    icon.alpha_composite(item)
    return icon


def _left_out(objects):
    for each in objects:
        if isinstance(each, piece):
            yield each.part
        if isinstance(each, (piece, label)) and each.stand_in:
            yield each.stand_in


class _Shot:
    """One view of a room, of the examine view or of a clip, and the objects that stand on it."""

    def __init__(self, baker, name, number, camera, pose, objects):
        self.baker, self.name, self.number, self.camera = baker, name, number, camera
        self.objects = {baker.room.full_name(key): each for key, each in objects.items()}
        self.pose = [pose, [part.gone for part in _left_out(objects.values())]]
        self.photo = baker.photographer.photo(name, camera, self.pose)
        self.overlays = []  # of remembered things, in the order that the game lays them
        self.proof = Proof(name, self.photo.picture)
        baker.result.proofs.append(self.proof)

    def as_whole_picture(self, obstacles=()):
        picture = self.baker.save(self.name, self.photo.picture)
        return [self._placed("picture", PICTURE, picture=picture), *self._entries(obstacles)]

    def as_patch_over(self, below):
        patch = self._patch(self.name, below, self.photo)
        entries = [self._placed("picture", patch[1], picture=patch[2])] if patch else []
        return entries + self._entries()

    def _entries(self, obstacles=()):
        """Large hit areas go below small ones, and what takes no taps on top, in its order."""
        makers = {piece: self._piece, overlay: self._overlay, label: self._label, clip: self._clip}
        made = [makers.get(type(it), self._hotspot)(name, it) for name, it in self.objects.items()]
        made.sort(key=lambda pair: -pair[1].area.area if pair[1] else 0)
        self.proof.targets = [target for _, target in made if target]
        faults = targets.faults(self.proof.targets, obstacles)
        self.baker.result.faults += [f"view {self.name}: {fault}" for fault in faults]
        return [entry for entry, _ in made]

    def _placed(self, kind, box, alpha=1, visible=True, **properties):
        unusual = {"alpha": None if alpha == 1 else alpha, "visible": None if visible else False}
        return placed(kind, [self.number], box, **properties, **unusual)

    def _target(self, name, parts):
        parts = parts if isinstance(parts, (tuple, list)) else [parts]
        numbers = [self.baker.renderer.numbers[each] for part in parts for each in part.family()]
        pixels = np.isin(self.photo.part_numbers, numbers)
        for zone in (part for part in parts if part.extent is not None):
            pixels |= targets.mask_of(self.camera.bounds(zone, self.pose))
        return targets.measured(name, pixels)

    def _patch(self, name, below, photo, within=None):
        patch = difference(below.picture, photo.picture, within)
        return patch and (*patch, self.baker.save(name, patch[0], 88))

    def _near(self, numbers, photo):
        """Where a remembered thing's change can show: on and around the thing in either picture,
        and wherever light or shade shifts evenly. Elsewhere a final's two renders differ by
        grain alone, which would make the overlay as large as the picture."""
        index = np.isin(self.photo.part_numbers, numbers) | np.isin(photo.part_numbers, numbers)
        radius = max(1, round(NEAR * index.shape[1] / PICTURE.w / 2))
        around = develop.blurred(index.astype(np.float32), radius) > 0
        return _scaled(around, photo.picture.size) | spread(self.photo.picture, photo.picture)

    def _hotspot(self, name, parts):
        hotspot, mark = aims.split(parts)
        target = self._target(name, hotspot)
        aim = aims.deepest((target if mark is hotspot else self._target(name, mark)).pixels)
        return self._placed("button", target.area, name=name, aim=aim), target

    def remembered(self, thing, view):
        """Overlays of the thing in the later states for which no other view of its place serves."""
        room = self.baker.room
        numbers = [self.baker.renderer.numbers[each] for each in memory.parts(thing)]
        now = memory.depicted(view.pose, thing)
        entries, cells = [], {now: self.photo.picture}
        for state in range(now + 1, len(thing.states) + 1):
            pose = [memory.posed(view.pose, thing, state), self.pose[1:]]
            if memory.twin(view, room.views, thing, state) or not memory.may_see(
                self.camera, thing, (self.pose, pose)
            ):
                continue
            title = f"{self.name}-{thing.name}{state}"
            photo = self.baker.photographer.photo(title, self.camera, pose, faint=True)
            # Where the index shows none of the thing, a change is noise or light through a door.
            shown = any(memory.seen(numbers, each.part_numbers) for each in (self.photo, photo))
            patch = shown and self._patch(title, self.photo, photo, self._near(numbers, photo))
            if not patch:
                continue
            sprite, box, picture = patch
            when, unless = memory.conditions(thing, state)
            name = f"s{room.number:02}_{thing.name}_state{state}"
            look = {
                "picture": picture,
                "visible": False,
                "when": when or None,
                "unless": unless or None,
            }
            entries.append(self._placed("picture", box, name=name, **look))
            self.overlays.append(_Overlay(((thing, state),), pose[0], photo, sprite, box))
            cells[state] = _laid(self.photo.picture, sprite, box)
            self.baker.result.faults += self._stranded(thing, state)
        place = memory.place_number(view, room.views, thing)
        for state, picture in cells.items():
            small = picture.resize((288, 180), Image.LANCZOS)
            self.baker.result.memories.append((thing.name, place, state, self.name, small))
        return entries

    def joined(self):
        """Each overlay is the view with one thing changed and the rest as built, so where two
        meet, the one laid later shows the other as built. Where both states can hold at once, an
        overlay laid over both shows the things together as they then are; and so on, up to four."""
        entries, order = [], {each.members[0]: i for i, each in enumerate(self.overlays)}
        for size in range(2, TOGETHER + 1):
            made = {}
            for first, second in combinations(self.overlays, 2):
                members = tuple(sorted({*first.members, *second.members}, key=order.get))
                things = first.things() | second.things()
                if len(things) < size or members in made:
                    continue
                meeting = self._meet(first, second)
                if meeting is None:
                    continue
                if len(things) > TOGETHER:
                    names = ", ".join(sorted(thing.name for thing in things))
                    self.baker.result.faults.append(f"view {self.name}: {names} meet in one place")
                if len(things) != size or len(members) != size:
                    continue
                made[members] = self._together(members, first, meeting)
            for members, entry in made.items():
                if entry:
                    entries.append(entry)
        return entries

    def _together(self, members, first, meeting):
        """The overlay of the members together where they meet, over what the game shows of them
        laid apart."""
        room = self.baker.room
        title = "-".join([self.name, *(f"{thing.name}{state}" for thing, state in members)])
        changes = first.changes
        for thing, state in members:
            changes = memory.posed(changes, thing, state)
        pose = [changes, self.pose[1:]]
        photo = self.baker.photographer.photo(title, self.camera, pose, faint=True)
        apart = self.photo.picture
        for each in self.overlays:
            if set(each.members) <= set(members):
                apart = _laid(apart, each.sprite, each.box)
        patch = difference(apart, photo.picture, meeting)
        if not patch:
            return None
        sprite, box = patch
        picture = self.baker.save(title, sprite, 88)
        self.overlays.append(_Overlay(members, changes, photo, sprite, box))
        conditions = [memory.conditions(thing, state) for thing, state in members]
        when = [flag for each, _ in conditions for flag in each]
        unless = [flag for _, each in conditions for flag in each]
        states = (f"{thing.name}{state}" for thing, state in members)
        name = "_".join([f"s{room.number:02}", *states, "together"])
        look = {"picture": picture, "visible": False, "when": when, "unless": unless or None}
        self._remember_together(members, when, apart, _laid(apart, sprite, box))
        return self._placed("picture", box, name=name, **look)

    def _meet(self, first, second):
        """Where the two overlays cover one pixel, or one's change uncovers the other's things:
        there the game would show one of them as built. None if nowhere."""
        size = self.photo.picture.size
        covered = [_covered(each, size) for each in (first, second)]
        meeting = covered[0] & covered[1]
        for one, other, where in ((first, second, covered[0]), (second, first, covered[1])):
            parts = {part for thing in other.things() for part in memory.parts(thing)}
            numbers = [self.baker.renderer.numbers[each] for each in parts]
            meeting |= _scaled(np.isin(one.photo.part_numbers, numbers), size) & where
        return meeting if meeting.any() else None

    def _remember_together(self, members, flags, apart, together):
        """For the state sheets: the overlays laid apart, and then with the one of them all."""
        name = "+".join(thing.name for thing, _ in members)
        self.baker.result.captions[name] = ["laid apart", " + ".join(flags)]
        for state, picture in enumerate((apart, together)):
            small = picture.resize((288, 180), Image.LANCZOS)
            self.baker.result.memories.append((name, self.number, state, self.name, small))

    def _stranded(self, thing, state):
        """A hotspot on nothing but the thing would stay, whatever the overlay shows: that place
        needs a view of its own for the state."""
        own = memory.parts(thing)
        for name, parts in self.objects.items():
            parts = parts if isinstance(parts, (tuple, list)) else [parts]
            if all(isinstance(part, Part) and part in own for part in parts):
                flag = memory.conditions(thing, state)[0] or ["the start"]
                yield f"view {self.name}: {name} stays on {thing.name} once {flag[0]}"

    def _label(self, name, label):
        box = self.camera.bounds(label.part, self.pose)
        size = round(min(box.h * 0.8, box.w * 1.1))
        self.proof.write(label.text, box, size, label.colour)
        style = {"size": size, "colour": label.colour, "font": label.font}
        return self._placed("text", box, name=name, text=label.text, **style), None

    def _overlay(self, name, overlay):
        title = f"{self.name}-{name}"
        photo = self.baker.photographer.photo(title, self.camera, [self.pose, overlay.pose])
        patch = self._patch(title, self.photo, photo)
        if not patch:
            raise ValueError(f"view {self.name}: {name} changes nothing that can be seen")
        sprite, box, picture = patch
        self.proof.lay(sprite, box, alpha=overlay.alpha * overlay.visible)
        target = overlay.tap and self._target(name, overlay.tap)
        look = {"picture": picture, "alpha": overlay.alpha, "visible": overlay.visible}
        kind, hit = ("button", target.area) if target else ("clip", None)
        return self._placed(kind, box, name=name, hit=hit, **look), target

    def _clip(self, name, clip):
        entries = []
        for number, state in enumerate(clip.states, 1):
            title, pose = f"{self.name}-{name}-{number}", [self.pose, state.pose]
            shot = _Shot(self.baker, title, number, self.camera, pose, state.objects)
            if clip.whole and difference(self.photo.picture, shot.photo.picture):
                entries += shot.as_whole_picture()
            else:
                # A view that nothing stands on would not exist.
                entries += shot.as_patch_over(self.photo) or [shot._placed("picture", PICTURE)]
        return self._placed("clip", PICTURE, name=name, visible=clip.visible, objects=entries), None

    def _piece(self, name, piece):
        part, pose = piece.part, [self.pose, piece.part.shown]
        origin = self.camera.place_of(part, pose)
        path = [origin @ Vector((0, 0, height)) for height in (0, *piece.stops)]
        (x, y), *stops = self.camera.project(path).tolist()
        stops = [round(stop[1]) for stop in stops]
        bounds = self.camera.bounds(part, pose)
        reach = np.abs(np.subtract(bounds.centre, (x, y))) * 2 + bounds[2:] + 3
        window = Box.around(x, y, *reach).grown(3 * SHADOW * piece.shadow)
        scale = self.baker.photographer.quality.scale
        sprite, box = self.baker.photographer.cutout(
            self.camera, pose, part, _on_pixels(window, scale)
        )
        sprite = _whitened(sprite) if piece.tint else sprite
        sprite = _shadowed(sprite, SHADOW * scale) if piece.shadow else sprite

        drop = stops[piece.start] - y if stops else 0
        box = box._replace(y=box.y + drop)
        self.proof.lay(sprite, box, piece.angle, piece.alpha * piece.visible, piece.tint)
        target = None
        if piece.tap:
            grip = bounds if piece.tap is True else self.camera.bounds(piece.tap, pose)
            grip = grip._replace(y=grip.y + drop)
            hit, turned = grip.at_least(SMALLEST_TARGET), _turned(grip, (x, y), piece.angle)
            target = targets.Target(name, targets.mask_of(turned), turned.at_least(SMALLEST_TARGET))
        entry = self._placed(
            "button" if target else "clip",
            box,
            name=name,
            hit=hit if target else None,
            picture=self.baker.save(f"{self.name}-{name}", sprite, 90),
            rotation=piece.angle or None,
            alpha=piece.alpha,
            visible=piece.visible,
            tint=piece.tint,
            stops=stops or None,
        )
        return entry, target


def _laid(picture, sprite, box):
    """A picture with a patch laid over it, as the game shows it."""
    laid = picture.convert("RGBA")
    scale = laid.width / PICTURE.w
    sprite = sprite.resize((round(box.w * scale), round(box.h * scale)), Image.BICUBIC)
    laid.alpha_composite(sprite, (round((box.x - PICTURE.x) * scale), round(box.y * scale)))
    return laid.convert("RGB")


def _pictures(entries):
    """Every picture that layout entries name, wherever in them it stands."""
    if isinstance(entries, str):
        return {entries} if entries.endswith(".webp") else set()
    if isinstance(entries, dict):
        entries = entries.values()
    if not isinstance(entries, Iterable):
        return set()
    return set().union(*(_pictures(each) for each in entries))


def _covered(overlay, size):
    """Where in a picture of that size the overlay's patch covers anything."""
    scale = size[0] / PICTURE.w
    left, top = round((overlay.box.x - PICTURE.x) * scale), round(overlay.box.y * scale)
    alpha = overlay.sprite.getchannel("A")
    covered = Image.new("L", size)
    covered.paste(alpha.point(lambda value: 255 if value > 8 else 0), (left, top))
    return np.asarray(covered) > 0


def _scaled(mask, size):
    """A mask of an object-index pass, brought to a picture's size."""
    return np.asarray(Image.fromarray(mask).resize(size, Image.NEAREST))


def _turned(box, pivot, degrees):
    """Where a box's middle goes when it is turned; good enough to check hit areas by."""
    middle = complex(*np.subtract(box.centre, pivot)) * np.exp(1j * np.radians(degrees))
    size = (box.h, box.w) if 45 < degrees % 180 < 135 else (box.w, box.h)
    return Box.around(pivot[0] + middle.real, pivot[1] + middle.imag, *size)


def _on_pixels(box, scale):
    """Grows a box to whole pixels, and moves its middle by a quarter of a pixel at most."""
    corner = np.floor(np.subtract(box[:2], PICTURE[:2]) * scale) / scale + PICTURE[:2]
    size = np.round((box.centre - corner) * 2 * scale) / scale
    return Box(*corner.tolist(), *size.tolist())


def _shadowed(sprite, radius):
    """The shadow is the same all round, so that it stays true when the piece is turned."""
    shadowed = Image.new("RGBA", sprite.size)
    blur = sprite.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    shadowed.putalpha(blur.point(lambda alpha: alpha * 0.8))
    shadowed.alpha_composite(sprite)
    return shadowed


def _whitened(sprite):
    """Makes a piece's face pure white, so that a tint shows on it as exactly that colour."""
    pixels = np.array(sprite, np.float32)
    face = np.median(pixels[pixels[..., 3] > 250][:, :3], axis=0)
    pixels[..., :3] = np.minimum(pixels[..., :3] * 255 / face, 255)
    return Image.fromarray(pixels.astype(np.uint8))
