"""Building blocks of the screen-template generators: objects with their
rect on the 1080 x 1920 canvas (y up), images, texts, buttons and rigs in
the format of docs/TEMPLATES.md.

    from uitpl import obj, image, text, write
    write(ROOT, "AlertFoo", obj("AlertFoo", stretch=True, comps=[...], children=[...]))
"""
import json
import os


def obj(name, size=None, pos=None, comps=(), children=(), anchor=None, pivot=None, active=True, stretch=False):
    rect = {}
    if stretch:
        rect["stretch"] = True
    if anchor:
        rect["anchorMin"] = list(anchor)
        rect["anchorMax"] = list(anchor)
    if pivot:
        rect["pivot"] = list(pivot)
    if size:
        rect["size"] = list(size)
    if pos:
        rect["pos"] = list(pos)
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = rect
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, sliced=False, raycast=False, color=None, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    c.update(extra)
    return c


def text(s, size, color="#7a4a5a", align="MiddleCenter", rich=False, bold=False):
    c = {"type": "Text", "text": s, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if rich:
        c["richText"] = True
    if bold:
        c["bold"] = True
    return c


def rig(path, animation=None, unit_scale=1.0, loop=True):
    c = {"type": "RigGraphic", "rig": path, "unitScale": unit_scale, "loop": loop, "raycastTarget": False}
    if animation:
        c["animation"] = animation
    return c


def ref(path):
    return {"ref": path}


def write(root, name, tree):
    path = os.path.join(root, "Prefab", "UI", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
