/*
 * Reads JSON layouts into a tree of objects under one root clip and answers look-ups in it.
 * Layout::add_text parses a file and passes its objects to add_objects, which recurses through
 * nested clips, keeps siblings in layer order and rebuilds the index of which objects stand on
 * which views. Several files may add to the same root, labels and answers. Layout::finish then
 * builds the indexes by name and by kind, which hold places in the sorted lists, so it has to run
 * after the last file and before those look-ups. An error while a file's text is read surfaces as
 * a FileError with the file's name.
 */
#include "runtime/layout.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "runtime/file_error.h"
#include "runtime/regular_file.h"

namespace latchkey {
namespace {

using Json = nlohmann::json;

// Small enough that a checked number fits an int and that index_views can add 1 to a last view
// without overflow.
constexpr int kLargestNumber = 1'000'000;

// The layouts nest seven deep. Far deeper would only come from a broken file, and would run the
// reader out of stack.
constexpr int kDeepest = 100;

// Counts the brackets outside strings: a fraction of the cost of a callback from the parser, which
// slowed the reading of the layouts by a fifth.
bool nests_too_deep(std::string_view json) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (in_string) {
      if (c == '\\') ++i;  // the escaped character
      // After a skipped character c is still the backslash, so an escaped quote does not end the
      // string.
      in_string = c != '"';
    } else if (c == '[' || c == '{') {
      // A hundred open brackets pass; the next one is refused.
      if (++depth > kDeepest) return true;
    } else if (c == ']' || c == '}') {
      // A mismatched closer can make the count too low for what follows, but the parser stops with
      // an error at that closer and never gets to the deeper part.
      --depth;
    } else {
      in_string = c == '"';
    }
  }
  return false;
}

// Appends `value` as written until `text` is `length` long, and visits no more of it than that.
void quote(const Json& value, std::string& text, std::size_t length) {
  if (text.size() >= length) return;
  if (!value.is_structured()) {
    // A single long string goes in whole, so the text may overshoot the length; the caller cuts
    // it.
    text += value.dump();
    return;
  }
  text += value.is_array() ? '[' : '{';
  for (auto item = value.begin(); item != value.end() && text.size() < length; ++item) {
    if (item != value.begin()) text += ',';
    if (value.is_object()) text += Json(item.key()).dump() + ':';
    quote(*item, text, length);
  }
  // If the loop stopped early, the text has already reached the length, so this bracket falls
  // beyond the caller's cut.
  text += value.is_array() ? ']' : '}';
}

// The start of the value as written, short enough for a message.
std::string quote(const Json& value) {
  constexpr std::size_t kLongestQuote = 60;
  std::string text;
  quote(value, text, kLongestQuote);
  return text.substr(0, kLongestQuote);
}

// Callers also pass plain strings, such as an unknown key. They convert to JSON strings and so
// appear in quotes in the message.
[[noreturn]] void reject(const Json& value, const std::string& expected) {
  throw std::invalid_argument("expected " + expected + ", found " + quote(value));
}

// Returns its argument so that a loop can check and walk it in one go. Unchecked, a loop over a
// JSON object would walk its values, and one over a single number would yield that number, so a
// mistake could pass for a list.
const Json& list(const Json& value) {
  if (!value.is_array()) reject(value, "a list");
  return value;
}

// Gives the underlying map, so that loops can unpack keys and values. It is a reference into the
// value and lives no longer than that.
const Json::object_t& table(const Json& value) {
  if (!value.is_object()) reject(value, "an object");
  return value.get_ref<const Json::object_t&>();
}

// Both bounds are allowed values.
double number(const Json& value, int least = -kLargestNumber, int most = kLargestNumber) {
  if (!value.is_number() || value.get<double>() < least || value.get<double>() > most) {
    reject(value, "a number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return value.get<double>();
}

// A number written as 3.0 is refused, since the parser stores it as a fraction. The range is
// checked before the cast, so the cast cannot overflow.
int whole_number(const Json& value, int least = -kLargestNumber, int most = kLargestNumber) {
  if (!value.is_number_integer()) reject(value, "a whole number");
  return static_cast<int>(number(value, least, most));
}

template <typename T>
T choice(const Json& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
  // A value that is not a string matches no word and ends in the error below, which names the
  // first word as an example.
  for (const auto& [word, meaning] : choices) {
    if (value.is_string() && value.get_ref<const std::string&>() == word) return meaning;
  }
  reject(value, "a word such as " + std::string(choices.begin()->first));
}

Colour colour(const Json& value) {
  const auto text = value.get<std::string>();
  const char* end = text.data() + text.size();
  Colour rgb = 0;
  // The length is checked first, so there is something after the # to read. A character that is no
  // hex digit stops from_chars short of the end: #12345g is refused, while #ff8000 gives 0xff8000.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    reject(value, "#rrggbb");
  }
  return rgb;
}

// Left and top may be negative, for objects that start off the stage; width and height may not.
Rect rect(const Json& value) {
  if (list(value).size() != 4) reject(value, "left, top, width and height");
  return {number(value[0]), number(value[1]), number(value[2], 0), number(value[3], 0)};
}

// Keeps the views sorted and free of duplicates, as the binary searches in Clip::has_view,
// next_view and previous_view need.
void add_view(ObjectLayout& clip, int view) {
  auto& views = clip.own_views;
  const auto place = std::lower_bound(views.begin(), views.end(), view);
  if (place == views.end() || *place != view) views.insert(place, view);
}

// A view listed by number comes to exist in `clip`; a range only covers views that do.
ViewRange view_range(const Json& value, ObjectLayout& clip) {
  if (!value.is_array()) {
    const int view = whole_number(value, 1);
    add_view(clip, view);
    return {view, view};
  }
  if (value.size() != 2) reject(value, "a first and a last view");
  const int first = whole_number(value[0], 1);
  // The first view is the least value for the last, so [3, 3] is a range of one view and [7, 3] is
  // refused.
  return {first, whole_number(value[1], first)};
}

std::vector<std::string> flags(const Json& value) {
  std::vector<std::string> names;
  for (const Json& flag : list(value)) {
    if (!flag.is_string()) reject(flag, "a flag's name");
    names.push_back(flag.get<std::string>());
  }
  return names;
}

FlaggedPicture flagged_picture(const Json& value) {
  FlaggedPicture flagged;
  for (const auto& [key, each] : table(value)) {
    if (key == "picture") {
      each.get_to(flagged.picture);
    } else if (key == "when" || key == "unless") {
      (key == "when" ? flagged.when : flagged.unless) = flags(each);
    } else {
      reject(key, "picture, when or unless");
    }
  }
  // A picture without a condition is refused, as are conditions without a picture.
  if (flagged.picture.empty() || (flagged.when.empty() && flagged.unless.empty())) {
    reject(value, "a picture and the flags that show it");
  }
  return flagged;
}

// Declared early because the reading is recursive: read_key calls this for nested objects, and
// this calls read_object, which calls read_key.
void add_objects(const Json& entries, ObjectLayout& clip);

// Fills in one property of the object. The clip that holds the object is needed too, because a
// view listed by number is added to that clip.
void read_key(const std::string& key, const Json& value, ObjectLayout& object, ObjectLayout& clip) {
  if (key == "kind") {
    object.kind = choice<Kind>(value, {{"picture", Kind::kPicture},
                                       {"button", Kind::kButton},
                                       {"text", Kind::kText},
                                       {"clip", Kind::kClip}});
  } else if (key == "name") {
    value.get_to(object.name);
  } else if (key == "views") {
    for (const Json& views : list(value)) object.views.push_back(view_range(views, clip));
  } else if (key == "box") {
    object.box = rect(value);
  } else if (key == "hit") {
    object.hit = rect(value);
  } else if (key == "solid") {
    value.get_to(object.solid);
  } else if (key == "layer") {
    object.layer = whole_number(value);
  } else if (key == "picture") {
    value.get_to(object.picture);
  } else if (key == "fill") {
    object.fill = colour(value);
  } else if (key == "visible") {
    value.get_to(object.visible);
  } else if (key == "alpha") {
    object.alpha = number(value, 0, 1);
  } else if (key == "rotation") {
    // Stored wrapped, so 270 in the file becomes -90.
    object.rotation = wrap_degrees(number(value));
  } else if (key == "tint") {
    object.tint = colour(value);
  } else if (key == "text") {
    value.get_to(object.text);
  } else if (key == "font") {
    object.style.font = choice<Font>(value, {{"sans", Font::kSans}, {"mono", Font::kMono}});
  } else if (key == "size") {
    object.style.size = number(value, 1, kStageHeight);
  } else if (key == "colour") {
    object.style.colour = colour(value);
  } else if (key == "objects") {
    // Here the object itself takes the role of the holding clip. Whether it is of that kind is
    // checked in read_object, once all its keys are read.
    add_objects(value, object);
  } else if (key == "slot") {
    object.slot = whole_number(value, 1, ObjectLayout::kSlots);
  } else if (key == "stops") {
    // Unlike the rotation, these are kept as written and not wrapped.
    for (const Json& stop : list(value)) object.stops.push_back(number(stop));
  } else if (key == "when" || key == "unless") {
    (key == "when" ? object.when : object.unless) = flags(value);
  } else if (key == "pictures") {
    for (const Json& entry : list(value)) object.pictures.push_back(flagged_picture(entry));
  } else if (key == "aim") {
    // Where the tutorials point on a hotspot: only the shell's bake reads it.
    if (list(value).size() != 2) reject(value, "a point");
    // Checked and then dropped, so that a malformed point still makes the file fail.
    number(value[0]);
    number(value[1]);
  } else {
    throw std::invalid_argument("unknown key");
  }
}

ObjectLayout read_object(const Json& entry, ObjectLayout& clip) {
  ObjectLayout object;
  for (const auto& [key, value] : table(entry)) {
    // Each level of nesting puts its key and name in front of the message, so an error deep inside
    // reads as a path from the outer object to the faulty key.
    try {
      read_key(key, value, object, clip);
    } catch (const std::exception& error) {
      const std::string name = quote(entry.value("name", Json("an object")));
      throw std::invalid_argument(Json(key).dump() + " of " + name + ": " + error.what());
    }
  }
  for (const char* key : {"kind", "views", "box"}) {
    if (!entry.contains(key)) reject(entry, std::string("an object with ") + key);
  }
  if (entry.contains("objects") && object.kind != Kind::kClip) reject(entry, "a clip");
  // These defaults depend on the box and the kind, so they wait until all keys are read. Without a
  // key of its own, only a button is solid.
  if (!entry.contains("hit")) object.hit = object.box;
  if (!entry.contains("solid")) object.solid = object.kind == Kind::kButton;
  // Clips below the root start on view 1, so it has to exist even if no object inside lists it by
  // number.
  if (object.kind == Kind::kClip) add_view(object, 1);
  return object;
}

// Cuts the view numbers into pieces within which the same objects stand, so a long range costs no
// more than a short one. Objects on views 1 to 3 and 3 to 5 give the starts 1, 3, 4 and 6, and the
// pieces {0}, {0, 1}, {1} and {}.
void index_views(ObjectLayout& clip) {
  auto& [starts, pieces, entering, names, named] = clip.index;
  starts.clear();
  for (const ObjectLayout& object : clip.objects) {
    for (const ViewRange views : object.views) {
      starts.push_back(views.first);
      starts.push_back(views.last + 1);
    }
  }
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  pieces.assign(starts.size(), {});
  // Going through the objects in order leaves each piece ascending, which Clip::find and
  // Clip::place_objects rely on.
  for (unsigned i = 0; i < clip.objects.size(); ++i) {
    for (const ViewRange views : clip.objects[i].views) {
      // Both searches hit exactly, since the first view and the one after the last were put among
      // the starts above.
      const auto first = std::lower_bound(starts.begin(), starts.end(), views.first);
      const auto end = std::lower_bound(first, starts.end(), views.last + 1);
      for (auto piece = pieces.begin() + (first - starts.begin());
           piece != pieces.begin() + (end - starts.begin()); ++piece) {
        // As i only grows, a duplicate could only be the last entry, so looking there is enough.
        if (piece->empty() || piece->back() != i) piece->push_back(i);  // ranges may overlap
      }
    }
  }
}

void index_for_play(ObjectLayout& clip) {
  auto& [starts, pieces, entering, names, named] = clip.index;
  entering.assign(pieces.size(), {});
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    // What is recorded is the position within the piece, not in the clip's whole list.
    // Clip::objects() has the same order, so the position fits there directly.
    for (unsigned at = 0; at < pieces[piece].size(); ++at) {
      const ObjectLayout& object = clip.objects[pieces[piece][at]];
      ObjectLayout::Entering& concerned = entering[piece];
      if (object.kind == Kind::kButton) concerned.buttons.push_back(at);
      if (object.kind == Kind::kClip) concerned.clips.push_back(at);
      if (!object.when.empty() || !object.unless.empty()) concerned.flagged.push_back(at);
    }
  }
  names.clear();
  for (const ObjectLayout& object : clip.objects) names.push_back(object.name);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // Objects may share a name, so each name gets a list of places, in ascending order.
  named.assign(names.size(), {});
  for (unsigned i = 0; i < clip.objects.size(); ++i) {
    ObjectLayout& object = clip.objects[i];
    named[std::lower_bound(names.begin(), names.end(), object.name) - names.begin()].push_back(i);
    if (object.kind == Kind::kClip) index_for_play(object);
  }
}

void add_objects(const Json& entries, ObjectLayout& clip) {
  auto& objects = clip.objects;
  // Everything before this point is already in layer order from earlier calls.
  const auto sorted = std::ssize(objects);
  for (const Json& entry : list(entries)) objects.push_back(read_object(entry, clip));
  // Taken only after the loop, because push_back may move the whole list and would leave an
  // earlier iterator dangling.
  const auto added = objects.begin() + sorted;
  const auto by_layer = [](const ObjectLayout& a, const ObjectLayout& b) {
    return a.layer < b.layer;
  };
  // Sort and merge are both stable: within a layer, objects keep the order in which they were
  // written, and those added earlier stay below. Layers 0 and 2 joined by 2 and 1 give 0, 1, old
  // 2, new 2.
  std::stable_sort(added, objects.end(), by_layer);
  std::inplace_merge(objects.begin(), added, objects.end(), by_layer);

  // Built anew each time, since the merge may have shifted the places of older objects.
  index_views(clip);
}

// Adds the objects to every clip of that name within `clip`, and tells whether there was one.
bool add_inside(const std::string& name, const Json& entries, ObjectLayout& clip) {
  bool found = false;
  for (ObjectLayout& object : clip.objects) {
    if (object.kind != Kind::kClip) continue;
    // Searches inside before adding, so that a clip of the same name among the new entries does
    // not receive them as well.
    found |= add_inside(name, entries, object);
    if (object.name == name) {
      add_objects(entries, object);
      found = true;
    }
  }
  return found;
}

template <typename Map>
void add_unique(Map& map, const std::string& name, typename Map::mapped_type value) {
  // emplace leaves an existing entry alone, so a name repeated in a later file is an error and
  // does not replace the first.
  if (!map.emplace(name, std::move(value)).second) reject(name, "a name not used before");
}

template <typename Map>
const auto& look_up(const Map& map, std::string_view name, const std::string& what) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::out_of_range("no layout has the " + what + std::string(name));
  return found->second;
}

}  // namespace

// Finds the last start that is not after the view. With the starts 1, 3, 4 and 6, view 5 falls
// into the piece at index 2 and view 0 into none.
std::optional<std::size_t> ObjectLayout::piece_of(int view) const {
  const auto after = std::upper_bound(index.starts.begin(), index.starts.end(), view);
  if (after == index.starts.begin()) return std::nullopt;
  return after - index.starts.begin() - 1;
}

// The span points into the index, so adding more objects to this clip invalidates it.
std::span<const unsigned> ObjectLayout::objects_on(int view) const {
  const auto piece = piece_of(view);
  return piece ? std::span<const unsigned>(index.pieces[*piece]) : std::span<const unsigned>();
}

// Needs Layout::finish to have run, as the lists are made only there. The static empty entry gives
// views before the first start something to refer to.
const ObjectLayout::Entering& ObjectLayout::entering(int view) const {
  static const Entering kNone;
  const auto piece = piece_of(view);
  return piece ? index.entering[*piece] : kNone;
}

std::span<const unsigned> ObjectLayout::objects_named(std::string_view name) const {
  const auto found = std::lower_bound(index.names.begin(), index.names.end(), name);
  if (found == index.names.end() || *found != name) return {};
  return index.named[found - index.names.begin()];
}

void Layout::finish() { index_for_play(root_); }

// No file describes the root itself, so its kind and its size, the whole stage, are set here.
Layout::Layout() {
  root_.kind = Kind::kClip;
  root_.box = root_.hit = {0, 0, kStageWidth, kStageHeight};
}

void Layout::add_file(const std::string& path) { add_text(read_regular_file(path), path); }

// The handler covers the whole body. What was added before an error stays in the layout, so a
// failed one is not fit for use.
void Layout::add_text(std::string_view json, const std::string& file_name) try {
  if (nests_too_deep(json)) {
    throw std::invalid_argument("nested over " + std::to_string(kDeepest) + " deep");
  }
  const Json file = Json::parse(json);
  for (const auto& [key, section] : table(file)) {
    if (key == "labels") {
      for (const auto& [label, screen] : table(section)) {
        add_unique(labels_, label, whole_number(screen, 1));
        // Makes the labelled screen a view of the root even if no object lists it by number, so
        // that Clip::show accepts the label.
        add_view(root_, labels_[label]);
      }
    } else if (key == "answers") {
      for (const auto& [name, answer] : table(section)) {
        add_unique(answers_, name, answer.get<std::vector<std::string>>());
      }
    } else if (key != "objects" && key != "inside") {
      reject(key, "labels, answers, objects or inside");
    }
  }
  // Objects go in first, so that the entries under inside can reach clips from this file as well
  // as from earlier ones.
  if (file.contains("objects")) add_objects(file["objects"], root_);
  if (file.contains("inside")) {
    for (const auto& [clip, entries] : table(file["inside"])) {
      if (!add_inside(clip, entries, root_)) reject(clip, "the name of a clip");
    }
  }
} catch (const std::exception& error) {
  throw FileError(file_name, error.what());
}

// An unknown label throws std::out_of_range, not FileError, since no file is being read here.
int Layout::screen(std::string_view label) const { return look_up(labels_, label, "label "); }

const std::vector<std::string>& Layout::answer(std::string_view name) const {
  return look_up(answers_, name, "answer ");
}

}  // namespace latchkey
