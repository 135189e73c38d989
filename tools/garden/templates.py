"""The garden's rigs (docs/RIG.md) and screen templates (docs/TEMPLATES.md)."""
import math

import hubnodes  # the scenery, lights and buttons around the plots

PLANT = "Texture/PlantSceneUI/PlantSceneUI#"
SCENE = "Texture/FlowerSceneBg/FlowerSceneBg#"

# The plots: two rows of four places on the shelves, in land-table order
# (the back row first, so the front row's flowers draw over the back row's
# pots), left of the HUD's column of buttons on the right.
LAYER_W, LAYER_X, LAYER_Y = 900, -60, -235
PLOT_W, PLOT_H = 180, 160
PLOT_X = (-307, -102, 102, 307)
PLOT_Y = (225, -225)
SOIL_Y = 52  # the soil line above the plot's centre, where the flower stands
TALL = 172   # the grown stem's height (tools/garden/flowers.py)
FLOWER_SCALE = 1.25  # canvas units per picture pixel of the flower


# Rigs -------------------------------------------------------------------------

def _slot(name, bone, attachment=None, color=None):
    s = {"name": name, "bone": bone}
    if attachment:
        s["attachment"] = attachment
    if color:
        s["color"] = color
    return s


def flower_rig():
    slots = [("zhongzi", "base"), ("miao", "base"), ("huabao", "stem"), ("hua", "top")]
    return {
        "rig": {"name": "flower", "atlas": "Spine/Garden/flower_tpl"},
        "bones": [{"name": "root"}, {"name": "base", "parent": "root"}, {"name": "stem", "parent": "base"},
                  {"name": "top", "parent": "stem", "y": TALL}],
        "slots": [_slot(n, b, n) for n, b in slots],
        # One template per slot, named like it: the growth states put their
        # pictures in its place.
        "skins": [{"name": "default", "attachments": {n: {n: {"type": "region", "path": "tpl"}} for n, _ in slots}}],
        "animations": {"idle": {"duration": 3, "bones": {
            "stem": {"rotate": [[0, 0, "smooth"], [1.5, 2.5, "smooth"], [3, 0]]},
            "top": {"rotate": [[0, 0, "smooth"], [1.5, -2, "smooth"], [3, 0]]}}}},
    }


def _fx_rig(name, parts, animation):
    bones = [{"name": "root"}] + [{"name": p["name"], "parent": "root", "x": p["x"], "y": p["y"]} for p in parts]
    slots = [_slot(p["name"], p["name"], p["name"], p.get("color", "#ffffff00")) for p in parts]
    skins = [{"name": "default", "attachments": {p["name"]: {p["name"]: {"type": "region", "path": p["pic"]}}
                                                 for p in parts}}]
    return {"rig": {"name": name, "atlas": "Spine/Garden/garden_fx"}, "bones": bones, "slots": slots,
            "skins": skins, "animations": {"animation": animation}}


def _fade(t0, t_in, t_hold, t_out):
    return [[0, "#ffffff00"], [t0, "#ffffff00"], [t0 + t_in, "#ffffffff"], [t0 + t_in + t_hold, "#ffffffff"],
            [t0 + t_in + t_hold + t_out, "#ffffff00"]]


def water_rig():
    xs = (-34, -12, 10, 30, -22, 20)
    parts = [{"name": "d%d" % i, "x": x, "y": 0, "pic": "drop"} for i, x in enumerate(xs)]
    bones, slots = {}, {}
    for i, p in enumerate(parts):
        t0 = (i % 4) * 0.14 + (i // 4) * 0.07
        bones[p["name"]] = {"translate": [[0, 0, 0], [t0, 0, 0], [t0 + 0.5, 0, -78]]}
        slots[p["name"]] = {"color": _fade(t0, 0.05, 0.35, 0.1)}
    return _fx_rig("water", parts, {"duration": 1.1, "bones": bones, "slots": slots})


def burst_rig(name, pic, count, radius, duration, rise=0.0):
    parts = [{"name": "p%d" % i, "x": 0, "y": 0, "pic": pic} for i in range(count)]
    bones, slots = {}, {}
    for i, p in enumerate(parts):
        a = math.radians(i * 360 / count + 15)
        dx, dy = math.sin(a) * radius, math.cos(a) * radius * 0.8 + rise
        bones[p["name"]] = {"translate": [[0, 0, 0, "smooth"], [duration * 0.6, round(dx, 1), round(dy, 1)],
                                          [duration, round(dx * 1.1, 1), round(dy - rise * 0.6, 1)]],
                            "scale": [[0, 0.3, 0.3, "smooth"], [duration * 0.3, 1.2, 1.2, "smooth"],
                                      [duration, 0.6, 0.6]]}
        slots[p["name"]] = {"color": _fade(0, 0.05, duration * 0.6, duration * 0.3)}
    return _fx_rig(name, parts, {"duration": duration, "bones": bones, "slots": slots})


def notes_rig():
    parts = [{"name": "n0", "x": 0, "y": 0, "pic": "note1"}, {"name": "n1", "x": 26, "y": -6, "pic": "note2"},
             {"name": "n2", "x": -14, "y": 8, "pic": "note1"}]
    bones, slots = {}, {}
    for i, p in enumerate(parts):
        t0 = i * 0.8
        sway = 14 if i % 2 == 0 else -14
        bones[p["name"]] = {"translate": [[0, 0, 0], [t0, 0, 0, "smooth"], [t0 + 0.8, sway, 34, "smooth"],
                                          [t0 + 1.6, 0, 68]]}
        slots[p["name"]] = {"color": _fade(t0, 0.25, 0.9, 0.45)}
    return _fx_rig("notes", parts, {"duration": 2.4, "bones": bones, "slots": slots})


def stars_rig():
    spots = [(-78, 40), (70, 70), (-50, 170), (58, 200), (0, 250), (-88, 120), (86, 140)]
    parts = [{"name": "s%d" % i, "x": x, "y": y, "pic": "star" if i % 2 == 0 else "sparkle"}
             for i, (x, y) in enumerate(spots)]
    bones, slots = {}, {}
    for i, p in enumerate(parts):
        t0 = (i * 0.23) % 1.6
        bones[p["name"]] = {"scale": [[0, 0.2, 0.2], [t0, 0.2, 0.2, "smooth"], [t0 + 0.4, 1.1, 1.1, "smooth"],
                                      [min(1.6, t0 + 0.8), 0.2, 0.2]]}
        slots[p["name"]] = {"color": _fade(t0, 0.3, 0.1, 0.4)}
    return _fx_rig("stars", parts, {"duration": 1.6, "bones": bones, "slots": slots})


def rigs():
    return {
        "flower": flower_rig(),
        "water": water_rig(),
        "seedpop": burst_rig("seedpop", "sparkle", 6, 80, 1.0),
        "coins": burst_rig("coins", "coin", 7, 90, 0.9, rise=50),
        "notes": notes_rig(),
        "stars": stars_rig(),
    }


# Templates ----------------------------------------------------------------------

def node(name, rect=None, comps=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect if rect is not None else {"stretch": True}
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def at(w, h, x=0, y=0, **extra):
    r = {"size": [w, h], "pos": [x, y]}
    r.update(extra)
    return r


def img(sprite, raycast=False, sliced=False, color=None):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    return c


def text(s, size, color="#5a3d5c", align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": s, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        c["bold"] = True
    return c


def rig(path, animation=None, loop=True):
    c = {"type": "RigGraphic", "rig": path, "loop": loop, "raycastTarget": False}
    if animation:
        c["animation"] = animation
    return c


def ref(p):
    return {"ref": p}


def plot(key, x, y):
    base = "PlantLayer/" + key + "/"
    fields = {name: ref(base + name) for name in ("Select", "Lock", "flowerTypeIcon", "waterNode", "animIcon",
                                                 "starFogYellow", "musicalNotes", "coinsExplosion",
                                                 "flowerSpine", "_Image")}
    fields["lock_txt"] = ref(base + "Lock/lock_txt")
    return node(key, at(PLOT_W, PLOT_H, x, y), [
        img(PLANT + "huapen_1", raycast=True),
        {"type": "Button", "onClick": [{"target": "PlantLayer/" + key, "component": "FlowerScript",
                                        "method": "ClickItem"}]},
        dict({"type": "FlowerScript", "skeletonDataAsset": "Spine/Garden/flower", "applyPMA": True}, **fields),
    ], [
        node("_Image", at(136, 36, 0, SOIL_Y + 2), [img(PLANT + "tudui")]),
        node("flowerSpine", at(10, 10, 0, SOIL_Y), [dict(rig("Spine/Garden/flower", "idle"), unitScale=FLOWER_SCALE),
                                                    {"type": "FlowerSpineScript", "templateSkinName": "default"}],
             active=False),
        node("Lock", at(76, 92, 0, 6), [img(PLANT + "suo")], [
            node("tag", at(110, 46, 0, -66), [img(PLANT + "lock_tag", sliced=True)]),
            node("lock_txt", at(110, 46, 0, -66), [text("LV.1", 30, "#ffffff", bold=True)])]),
        node("Select", at(214, 184, 0, 0), [img(PLANT + "select")], active=False),
        node("starFogYellow", at(10, 10, 0, SOIL_Y), [rig("Spine/Garden/stars", "animation")], active=False),
        node("musicalNotes", at(10, 10, -70, SOIL_Y + 110), [rig("Spine/Garden/notes", "animation")],
             active=False),
        node("coinsExplosion", at(10, 10, 0, SOIL_Y + 90), [rig("Spine/Garden/coins", None, loop=False)],
             active=False),
        node("waterNode", at(10, 10, -30, SOIL_Y + 86), None, [
            node("drops", at(10, 10), [rig("Spine/Garden/water", None, loop=False)])], active=False),
        node("animIcon", at(150, 172, 10, SOIL_Y + 170), [img(PLANT + "shuihu"), {"type": "FlowerPopAnimator"}], [
            node("flowerIcon", at(80, 80, 0, 10), [img("Texture/IconUI/SeedIconUI/SeedIconUI#seed_101")]),
            node("flowerSpine", at(10, 10), [rig("Spine/Garden/seedpop", None, loop=False)]),
        ], active=False),
        node("flowerTypeIcon", at(116, 128, 84, SOIL_Y + 80), [img(PLANT + "qipao", raycast=True)], [
            node("icon", at(72, 72, 0, 10), [img(PLANT + "tag_water")])], active=False),
    ])


def rank_tab(i, label):
    return node("Tab%d" % i, at(112, 64, -470 + i * 118, 0), [
        img(PLANT + "tab_off", raycast=True, sliced=True),
        {"type": "Toggle", "isOn": i == 0, "group": ref("seedNode/RankBtnNode"),
         "graphic": ref("seedNode/RankBtnNode/Tab%d/On" % i)},
    ], [
        node("On", None, [img(PLANT + "tab_on", sliced=True)]),
        node("Text", None, [text(label, 32, "#ffffff" if i == 0 else "#8c77dc", bold=True)]),
    ])


def seed_bag():
    tabs = ["全部", "C", "B", "A", "S", "L", "SP"]
    return node("seedNode", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "size": [1080, 480],
                             "pos": [0, -480]}, [
        img(PLANT + "bag_panel", raycast=True, sliced=True),
        {"type": "seedNodeScript", "content": ref("seedNode/Scroll View/Viewport/Content"),
         "seedPrefab": {"template": "Prefab/ItemPrefab/SeedItem"}, "RankBtnNode": ref("seedNode/RankBtnNode"),
         "addSeed": ref("seedNode/addSeed"), "ScrollView": ref("seedNode/Scroll View")},
    ], [
        node("RankBtnNode", at(1000, 64, 0, 180), [{"type": "ToggleGroup", "allowSwitchOff": False}],
             [rank_tab(i, t) for i, t in enumerate(tabs)]),
        node("ShopBtn", at(96, 96, 352, 180), [img(PLANT + "btn_shop", raycast=True), {
            "type": "Button", "onClick": [{"target": "seedNode", "component": "seedNodeScript",
                                           "method": "ShopBtnClick"}]}]),
        node("Image", at(96, 96, 470, 180), [img(PLANT + "btn_close_down", raycast=True), {"type": "Button"}]),
        node("Scroll View", at(1020, 250, 0, -30), [
            {"type": "ScrollRect", "content": ref("seedNode/Scroll View/Viewport/Content"),
             "viewport": ref("seedNode/Scroll View/Viewport"), "horizontal": True, "vertical": False,
             "movementType": "Clamped"}], [
            node("Viewport", None, [{"type": "RectMask2D"}, img(PLANT + "bag_panel", raycast=True, color="#ffffff00")],
                 [node("Content", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0],
                                   "pos": [0, 0]}, [
                     {"type": "HorizontalLayoutGroup", "spacing": 18, "paddingLeft": 16, "paddingRight": 16,
                      "paddingTop": 20, "childAlignment": "UpperLeft"},
                     {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])])]),
        node("addSeed", at(900, 250, 0, -30), None, [
            node("Bag", at(220, 180, -230, 0), [img(PLANT + "empty_bag")]),
            node("Text", at(560, 120, 150, 0), [text("种子袋空空的，\n点右上角的商店买些种子吧", 36, "#8c6fa8")]),
        ], active=False),
    ])


def seed_item():
    return node("SeedItem", at(170, 214), [
        img(PLANT + "bag_cell", raycast=True, sliced=True),
        {"type": "SeedItemScript", "nameTxt": ref("nameTxt"), "countTxt": ref("countTxt"),
         "flowerIocn": ref("flowerIocn")},
    ], [
        node("Image", at(124, 142, 0, 18), [img("Texture/IconUI/SeedIconUI/SeedIconUI#zhongzibao_C")]),
        node("flowerIocn", at(72, 72, 0, 30), [img("Texture/IconUI/SeedIconUI/SeedIconUI#seed_101")]),
        node("nameTxt", at(164, 40, 0, -82), [text("樱花", 28, bold=True)]),
        node("countTxt", at(80, 40, 52, 86), [text("x1", 28, "#b8336a", "MiddleRight", bold=True)]),
    ])


def win_grow_flower(land_keys):
    plots = []
    for i, key in enumerate(land_keys):
        plots.append(plot(key, PLOT_X[i % 4], PLOT_Y[0] if i < 4 else PLOT_Y[1]))
    return node("WinGrowFlower", {"stretch": True}, [
        # the HUD opens before it and stays shown above it
        {"type": "WinGrowFlower", "m_IsFullBG": False, "seedNode": ref("seedNode"),
         "downBtnNode": ref("DownBtnNode"), "PlantLayer": ref("PlantLayer"), "LightMgr": ref("LightMgr"),
         "ChallengeLevelTips": ref("TipMask/ChallengeLevelTips")},
        {"type": "UICanvasScript", "seedPrefab": {"template": "Prefab/ItemPrefab/SeedItem"},
         "SeedNode": ref("seedNode")},
    ], [
        hubnodes.background(),
        hubnodes.fence(),
        node("PlantLayer", at(LAYER_W, 900, LAYER_X, LAYER_Y), [img(SCENE + "day_jiazi"), {"type": "PalyerLayerScript"}],
             plots),
        hubnodes.flower_down(),
        hubnodes.effects(),
        hubnodes.lights(),
        node("ChangeBtn", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "size": [240, 120],
                           "pos": [-40, 60]}, [img(PLANT + "btn_back", raycast=True, sliced=True),
                                               {"type": "Button"}], [
            node("Text", None, [text("回家", 50, "#ffffff", bold=True)])]),
        hubnodes.sand_button(),
        node("DownBtnNode", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "size": [1080, 230],
                             "pos": [0, 20]}, None, [
            node("SowBtn", at(170, 170, -380, 110), [img(PLANT + "btn_sow", raycast=True), {"type": "Button"}], [
                node("Text", at(200, 50, 0, -104), [text("播种", 40, "#ffffff", bold=True)])]),
        ]),
        seed_bag(),
        hubnodes.challenge_tip(),
    ])
