// Each widget's field list serves the template reader and Clone(): every
// field a template sets is read (through the setters' rules) and survives a
// copy, with references pointing into the copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace bw;

namespace {
// One row of the table. The name also becomes part of the test's name, so it must be unique and
// hold just letters, digits or underscores. The check runs twice, first on the object read from
// the template and then on its copy, so it has to look everything up from the object it is given
// and must leave that object unchanged.
struct Case {
  const char* name;
  const char* components;  // the entry's components, JSON
  std::function<void(GameObject* go)> check;
};

// Searches under the object it is given, so for a copy it returns the copy's own Part. A reference
// that still pointed at the original's Part would therefore fail the comparison.
GameObject* ChildOf(GameObject* go) { return go->Find("Part"); }

// Each row's JSON is a whole array, placed as it is into the object that the test body builds. A
// {"ref": ...} can name Part, which carries an Image, or Label, which carries a Text. A failed
// ASSERT inside a check leaves just that lambda, so the copy is still checked after the original
// has failed.
const Case kCases[] = {
    {"Image",
     R"([{"type": "Image", "sprite": "Texture/None/pic_x", "imageType": "Filled", "fillMethod": "Vertical",
         "fillAmount": 1.5, "fillOrigin": 1, "fillClockwise": false, "preserveAspect": true, "color": "#102030",
         "raycastTarget": false, "material": "UI/Gray"}])",
     [](GameObject* go) {
       auto* im = go->GetComponent<Image>();
       ASSERT_TRUE(im);
       // Just the last part of the sprite path is expected here.
       EXPECT_EQ(im->missingSprite(), "pic_x");
       EXPECT_EQ(im->type(), Image::Type::Filled);
       EXPECT_EQ(im->fillMethod(), Image::FillMethod::Vertical);
       EXPECT_EQ(im->fillAmount(), 1.0f);  // clamped as SetFillAmount does
       EXPECT_EQ(im->fillOrigin(), 1);
       EXPECT_FALSE(im->fillClockwise());
       EXPECT_TRUE(im->preserveAspect());
       EXPECT_EQ(im->color(), Color::FromRgba8(0x10, 0x20, 0x30));
       EXPECT_FALSE(im->raycastTarget());
       ASSERT_TRUE(im->material());
       EXPECT_TRUE(im->material()->Grayscale());
     }},
    {"Text",
     R"([{"type": "Text", "text": "abc", "fontSize": 44, "alignment": "LowerRight", "richText": false, "lineSpacing": 1.5,
         "horizontalOverflow": "Overflow", "verticalOverflow": 1, "bold": true}])",
     [](GameObject* go) {
       auto* t = go->GetComponent<Text>();
       ASSERT_TRUE(t);
       EXPECT_EQ(t->text(), "abc");
       EXPECT_EQ(t->fontSize(), 44);
       EXPECT_EQ(t->alignment(), TextAnchor::LowerRight);
       EXPECT_FALSE(t->supportRichText());
       EXPECT_EQ(t->lineSpacing(), 1.5f);
       EXPECT_EQ(t->horizontalOverflow(), Text::HorizontalWrapMode::Overflow);
       // An enum field can be given by name or by number: the horizontal mode is written as
       // "Overflow", this one as 1, and both must give the same mode.
       EXPECT_EQ(t->verticalOverflow(), Text::VerticalWrapMode::Overflow);
       // The template's "bold" flag has no getter of its own here; it shows up as the font style.
       EXPECT_EQ(t->fontStyle(), Text::FontStyle::Bold);
     }},
    {"Button",
     R"([{"type": "Image", "color": "#808080"},
         {"type": "Button", "interactable": false, "normalColor": "#ff0000", "disabledColor": "#00ff00"}])",
     [](GameObject* go) {
       auto* b = go->GetComponent<Button>();
       ASSERT_TRUE(b);
       EXPECT_FALSE(b->interactable());
       EXPECT_EQ(b->normalColor(), Color::FromRgba8(255, 0, 0));
       // The JSON names no target, so the button has to end up with the Image on its own object.
       // In the copy this must be the copy's Image.
       EXPECT_EQ(b->targetGraphic(), go->GetComponent<Image>());
       // Disabled: the image's own grey tinted green.
       EXPECT_EQ(go->GetComponent<Image>()->color().g, Color::FromRgba8(128, 128, 128).g);
       // The tint multiplies channel by channel: red is 128/255 times 0, which gives 0, while
       // green is 128/255 times 1 and stays as it was. The red normalColor plays no part while the
       // button is disabled.
       EXPECT_EQ(go->GetComponent<Image>()->color().r, 0.0f);
     }},
    {"Toggle",
     R"([{"type": "Toggle", "isOn": true, "graphic": {"ref": "Part"}}])",
     [](GameObject* go) {
       auto* t = go->GetComponent<Toggle>();
       ASSERT_TRUE(t);
       EXPECT_TRUE(t->isOn());
       EXPECT_EQ(t->graphic(), ChildOf(go)->GetComponent<Image>());
     }},
    {"Slider",
     R"([{"type": "Slider", "minValue": 2, "maxValue": 10, "wholeNumbers": true, "value": 20, "direction": "TopToBottom",
         "fillRect": {"ref": "Part"}}])",
     [](GameObject* go) {
       auto* s = go->GetComponent<Slider>();
       ASSERT_TRUE(s);
       // The template asks for 20 in a range of 2 to 10, so the upper end is kept.
       EXPECT_EQ(s->value(), 10.0f);  // clamped into the range
       EXPECT_EQ(s->minValue(), 2.0f);
       EXPECT_TRUE(s->wholeNumbers());
       EXPECT_EQ(s->direction(), SlideDirection::TopToBottom);
       EXPECT_EQ(s->fillRect(), RectTransform::Of(ChildOf(go)));
     }},
    {"Scrollbar",
     R"([{"type": "Scrollbar", "size": 2, "numberOfSteps": 5, "value": 0.3, "direction": "BottomToTop",
         "handleRect": {"ref": "Part"}}])",
     [](GameObject* go) {
       auto* s = go->GetComponent<Scrollbar>();
       ASSERT_TRUE(s);
       // A size of 2 is held to 1, the full length of the bar.
       EXPECT_EQ(s->size(), 1.0f);
       EXPECT_EQ(s->numberOfSteps(), 5);
       // Five steps over 0 to 1 lie 1/4 apart: 0, 0.25, 0.5, 0.75 and 1. The template's 0.3 is 1.2
       // steps, which rounds to step 1, so 0.25.
       EXPECT_EQ(s->value(), 0.25f);  // on a step
       EXPECT_EQ(s->direction(), Scrollbar::Direction::BottomToTop);
       EXPECT_EQ(s->handleRect(), RectTransform::Of(ChildOf(go)));
     }},
    {"InputField",
     R"([{"type": "InputField", "characterLimit": 3, "text": "abcdef", "contentType": "Password",
         "textComponent": {"ref": "Label"}}])",
     [](GameObject* go) {
       auto* in = go->GetComponent<InputField>();
       ASSERT_TRUE(in);
       // The limit of 3 applies to text from a template too: "abcdef" is cut to its first three
       // characters.
       EXPECT_EQ(in->text(), "abc");
       EXPECT_EQ(in->contentType(), InputField::ContentType::Password);
       EXPECT_EQ(in->textComponent(), go->Find("Label")->GetComponent<Text>());
       // The label shows one asterisk for each character kept, while the field itself still
       // returns the real text.
       EXPECT_EQ(go->Find("Label")->GetComponent<Text>()->text(), "***");
     }},
    {"ScrollRect",
     R"([{"type": "ScrollRect", "horizontal": true, "vertical": false, "movementType": "Clamped", "inertia": false,
         "elasticity": 0.5, "decelerationRate": 0.2, "scrollSensitivity": 5, "content": {"ref": "Part"}}])",
     [](GameObject* go) {
       auto* s = go->GetComponent<ScrollRect>();
       ASSERT_TRUE(s);
       EXPECT_TRUE(s->horizontal());
       EXPECT_FALSE(s->vertical());
       EXPECT_EQ(s->movementType(), ScrollRect::MovementType::Clamped);
       EXPECT_FALSE(s->inertia());
       EXPECT_EQ(s->elasticity(), 0.5f);
       EXPECT_EQ(s->decelerationRate(), 0.2f);
       EXPECT_EQ(s->scrollSensitivity(), 5.0f);
       EXPECT_EQ(s->content(), RectTransform::Of(ChildOf(go)));
     }},
    {"Groups",
     R"([{"type": "CanvasGroup", "alpha": 0.25, "interactable": false, "blocksRaycasts": false, "ignoreParentGroups": true},
         {"type": "Canvas", "overrideSorting": true, "sortingOrder": 7}, {"type": "Mask", "showMaskGraphic": false}])",
     [](GameObject* go) {
       auto* g = go->GetComponent<CanvasGroup>();
       ASSERT_TRUE(g);
       EXPECT_EQ(g->alpha(), 0.25f);
       EXPECT_FALSE(g->interactable());
       EXPECT_FALSE(g->blocksRaycasts());
       EXPECT_TRUE(g->ignoreParentGroups());
       EXPECT_TRUE(go->GetComponent<Canvas>()->overrideSorting());
       EXPECT_EQ(go->GetComponent<Canvas>()->sortingOrder(), 7);
       EXPECT_FALSE(go->GetComponent<Mask>()->showMaskGraphic());
     }},
    {"VerticalLayout",
     R"([{"type": "VerticalLayoutGroup", "padding": [5, 6], "paddingTop": 9, "spacing": 3, "childAlignment": "MiddleCenter",
         "childControlWidth": true, "childForceExpandHeight": true, "reverseArrangement": true}])",
     [](GameObject* go) {
       auto* g = go->GetComponent<VerticalLayoutGroup>();
       ASSERT_TRUE(g);
       // The pair [5, 6] gives 5 to left and right and 6 to top and bottom; "paddingTop" then
       // replaces the top alone. The values compared are left 5, right 5, top 9, bottom 6.
       EXPECT_EQ(g->padding, (Padding{5, 5, 9, 6}));
       EXPECT_EQ(g->spacing, 3.0f);
       EXPECT_EQ(g->childAlignment, TextAnchor::MiddleCenter);
       EXPECT_TRUE(g->childControlWidth);
       // Not set in the template, so it must stay false; setting the width flag may not switch on
       // the height flag as well.
       EXPECT_FALSE(g->childControlHeight);
       EXPECT_TRUE(g->childForceExpandHeight);
       EXPECT_TRUE(g->reverseArrangement);
     }},
    {"Grid",
     R"([{"type": "GridLayoutGroup", "cellSize": [30, 40], "spacing": [1, 2], "constraint": "FixedRowCount",
         "constraintCount": 3, "paddingLeft": 9},
         {"type": "ContentSizeFitter", "horizontalFit": "MinSize", "verticalFit": "PreferredSize"}])",
     [](GameObject* go) {
       auto* g = go->GetComponent<GridLayoutGroup>();
       ASSERT_TRUE(g);
       EXPECT_EQ(g->cellSize, (Vec2{30, 40}));
       EXPECT_EQ(g->spacing, (Vec2{1, 2}));
       EXPECT_EQ(g->constraint, GridLayoutGroup::Constraint::FixedRowCount);
       EXPECT_EQ(g->constraintCount, 3);
       // A single side can be given without the "padding" pair.
       EXPECT_EQ(g->padding.left, 9.0f);
       auto* f = go->GetComponent<ContentSizeFitter>();
       EXPECT_EQ(f->horizontalFit, ContentSizeFitter::FitMode::MinSize);
       EXPECT_EQ(f->verticalFit, ContentSizeFitter::FitMode::PreferredSize);
     }},
    {"RecycleList",
     R"([{"type": "LayoutElement", "ignoreLayout": true, "preferredWidth": 50, "preferredHeight": 60},
         {"type": "RecycleList", "spacing": 4, "crossSpacing": 2, "columns": 3, "paddingBottom": 8, "item": {"ref": "Part"}}])",
     [](GameObject* go) {
       auto* e = go->GetComponent<LayoutElement>();
       ASSERT_TRUE(e);
       EXPECT_TRUE(e->ignoreLayout);
       EXPECT_EQ(e->preferredWidth, 50.0f);
       EXPECT_EQ(e->preferredHeight, 60.0f);
       auto* l = go->GetComponent<RecycleList>();
       EXPECT_EQ(l->spacing(), 4.0f);
       EXPECT_EQ(l->crossSpacing(), 2.0f);
       EXPECT_EQ(l->columns(), 3);
       EXPECT_EQ(l->padding().bottom, 8.0f);
       // ChildOf() has to find Part even though the list has made it inactive, both here and in
       // the copy.
       EXPECT_EQ(l->itemTemplate(), ChildOf(go));
       EXPECT_FALSE(ChildOf(go)->activeSelf());  // the item template is hidden
     }},
};

// Joins the UI world and its roots with one Case per test; GetParam() returns the row.
class WidgetFieldsTest : public UiFixture, public ::testing::WithParamInterface<Case> {};

// Runs one row through the whole path: JSON text, parsed template, live object, check, copy of the
// live object, and the same check again.
TEST_P(WidgetFieldsTest, TemplateFieldsAreReadAndCopied) {
  const Case& c = GetParam();
  // Part and Label are added for every row, also where no field refers to them, so a row needs to
  // supply nothing but its components.
  std::string json = std::string(R"({"name": "W", "rect": {"size": [200, 100]}, "components": )") + c.components +
                     R"(, "children": [
        {"name": "Part", "rect": {"size": [20, 20]}, "components": [{"type": "Image"}]},
        {"name": "Label", "rect": {"size": [20, 20]}, "components": [{"type": "Text"}]}]})";
  std::string error;
  // On failure the parser's message is printed by the assertion below, which helps when a new row
  // has a mistake in its JSON.
  auto tpl = UiTemplate::Parse("W", json, &error);
  ASSERT_TRUE(tpl) << error;
  GameObject* original = tpl->Instantiate(world(), roots.windows);
  ASSERT_TRUE(original);
  {
    // The braces end this trace before the copy is made, so a failure in the copy is not labelled
    // as coming from the template as well.
    SCOPED_TRACE("as read from the template");
    c.check(original);
  }
  // Copied from the live object, not instantiated from the template a second time, so a field
  // missing from the copy shows up here. The original stays alive, which lets a reference into it
  // be told apart from one into the copy.
  GameObject* copy = original->Instantiate(roots.windows);
  ASSERT_TRUE(copy);
  ASSERT_NE(copy, original);
  SCOPED_TRACE("in a copy");
  c.check(copy);
}

// Uses the row's name in place of an index, so a failing test ends in "/Slider" or "/Grid" and one
// widget can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Widgets, WidgetFieldsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
