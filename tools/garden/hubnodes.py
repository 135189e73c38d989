"""The garden window's hub parts, for its template (tools/gen-garden):
the scenery (background with its clouds and trees, the fence, the flower
bed), the seasonal and time-of-day effects, the 2D lights, the sand-of-time
button and the magazine-challenge tip. Laid out on the 1080 x 1920 canvas
(y up, origin of each position the canvas centre)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from uitpl import image, obj, rig, text  # noqa: E402

SCENE = "Texture/FlowerSceneBg/FlowerSceneBg#"
LIGHT = "Texture/GardenLight/GardenLight#"
HUD = "Texture/HudUI/HudUI#"
HUB = "Texture/PoupUI/GardenHubUI/GardenHubUI#"

# Effect1 to Effect6: spring, summer, autumn, winter, by day, by night.
EFFECTS = ("petals", "butterflies", "leaves", "snow", "motes", "fireflies")


def background():
    """"Bg" with its own picture, the clouds and the trees on the horizon."""
    return obj("Bg", stretch=True, comps=[image("Texture/BG/day_bg", raycast=True), {"type": "FlowerBgMgrScript"}],
               children=[
                   obj("Cloud", (1080, 400), (0, 600), [image(SCENE + "day_cloud")]),
                   obj("FlowerUp", (1080, 360), (0, 520), [image(SCENE + "spring_flower_up")]),
               ])


def fence():
    return obj("Fence", (1080, 160), (0, 400), [image(SCENE + "day_fence")])


def flower_down():
    return obj("FlowerDown", (1080, 360), (0, -720), [image(SCENE + "spring_flower_down")])


def effects():
    return obj("Effect", stretch=True, children=[
        obj("Effect%d" % (i + 1), stretch=True, comps=[rig("Spine/GardenScene/" + name, "play", 1.0)], active=False)
        for i, name in enumerate(EFFECTS)])


def light(name, kind, size=None, pos=None, sprite=None, intensity=1.0, stretch=False, color="#ffffff"):
    c = {"type": "Light2D", "lightType": kind, "intensity": intensity, "color": color}
    if sprite:
        c["sprite"] = LIGHT + sprite
    return obj(name, size, pos, [c], stretch=stretch)


def lights():
    """The light manager with the lights its script finds by name."""
    return obj("LightMgr", stretch=True, comps=[{"type": "LightMgrScript"}], children=[
        light("Global Light 2D", "Global", stretch=True),
        obj("Day Light", stretch=True, children=[
            light("Freeform Light 2D_1", "Freeform", (1100, 1000), (-280, 560), "freeform", 0.1),
            light("Freeform Light 2D_2", "Freeform", (1200, 900), (0, 40), "point", 0.2),
            light("Freeform Light 2D_3", "Freeform", (1300, 800), (160, -620), "freeform", 0.2),
            light("Sprite Light 2D", "Sprite", (1200, 1200), (60, 420), "rays", 1.3),
            # The evening glow over the horizon (only the sunset shows it).
            light("Sprite Light 2D_1", "Sprite", (1600, 900), (0, 380), "horizon", 1.1, color="#ff8a4c"),
            light("Point Light 2D", "Point", (800, 800), (300, 740), "point", 1.0),
        ]),
    ])


def sand_button():
    return obj("sandOfTimeBtn", (150, 150), (-70, 230), [image(HUB + "btn_sand", raycast=True), {"type": "Button"}], [
        obj("Label", (150, 44), (0, -84), [image(HUD + "label", sliced=True)], [
            obj("Text", stretch=True, comps=[text("时之砂", 28, bold=True)])]),
    ], anchor=(1, 0), pivot=(1, 0))


def challenge_tip():
    """The tip rests 206 units above a masked slot under the HUD's top row
    and slides down into it."""
    tip = obj("ChallengeLevelTips", (580, 130), (0, 206), [image(HUD + "banner", sliced=True, raycast=True),
                                                          {"type": "Button"}], [
        obj("Icon", (96, 96), (-236, 4), [image(HUD + "btn_challenge")]),
        obj("Text", (440, 100), (50, 4), [text("", 30, "#7a4a5a", bold=True)]),
    ])
    return obj("TipMask", (600, 170), (0, -355), [{"type": "RectMask2D"}], [tip], anchor=(0.5, 1))
