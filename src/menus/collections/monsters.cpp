/*
 * Runs the monster encyclopedia: a list of monsters under area headings, beside a window with the
 * model, rewards and skills of the row under the cursor. List entries of 0 or more are monsters,
 * negative ones headings. A cursor move calls OnZukanButton, which drops the old model, asks for
 * the new record and starts genCnt; menu_zukan_ctrl counts it down and calls LoadShownModel, and
 * until then zukan_model_draw shows a loading window. The value texts read the shared record in
 * slot 0, so they fit the monster under the cursor and no other.
 */
#include "menus/collections/monsters.h"

#include <algorithm>
#include <vector>
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/hud/enemy_panels.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_loading.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "data/monster_tables.h"
#include "data/name_texts.h"
#include "data/shell_menu_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/secret_room.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "menus/collections/browsing.h"
#include "menus/collections/hub.h"
#include "menus/driver.h"
#include "menus/home/warp_menu.h"
#include "menus/items/descriptions.h"
#include "menus/items/item_list.h"
#include "pictures/collections.h"
#include "pictures/intents.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kModelLoadFrames = 5;
constexpr int kShownModelSlot = 6;
constexpr int kHiddenModelSlot = 3;
// Marks an empty place among a monster's skills, and answers for a monster outside the skill
// table. It must be filtered out before skill_data_tbl is indexed.
constexpr int kNoMonsterSkill = 999;
constexpr int kMonsterSkillLines = 5;
constexpr int kFirstLabyrinthPoint = 4;
constexpr int kPointNeverOpenedByBoost = 17;
constexpr std::u16string_view kHiddenValue = u"？？？";

// Each monster has two bits: it has been seen, and its entry has been looked at.
void SetMonsterBit(gameSystem& game, int bit) {
  // Monster 5 has bit 10 for seen and bit 11 for opened. The range is not tested here, so callers
  // test it first.
  byte_bit_set(game.gameLibWork.scr_flg, flag::kMonstersSeen, flag::kMonstersSeenBytes, bit, 1);
}

// Heading -2 is area 0 and -5 is area 3. -1 is kept out of this scheme, and zukan_data_touroku
// uses it for an unseen monster.
constexpr int AreaOfHeading(int entry) { return -entry - 2; }

// OnZukanButton asks for no record on a heading or an unseen monster, so this may still belong to
// an earlier row. The texts therefore test the seen flag before they read it.
const MonsterRecord& ShownMonster(const gameSystem& game) {
  return game.gameLibWork.monster_dat_tbl[0];
}

std::u16string MonsterRewardText(gameSystem& game, int monster, int column, int level_column) {
  if (!IsZukanShowFlag(game, monster)) return std::u16string(kHiddenValue);
  const MonsterRecord& record = ShownMonster(game);
  // A table value of 0 shows as dashes. Any other is scaled to the level and raised to at least 1,
  // so a reward that scales down to 0 reads 1.
  if (record[column] == 0) return u"－－－－－－－";
  return get_str_large_num(
      std::max<int64_t>(
          1, BtlEmyDataGet(record[column], record[monster_column::kLevel], level_column)),
      1);
}

// The table value is shown as it stands, without the level and difficulty scaling that HP gets.
std::u16string MonsterValueText(gameSystem& game, int monster, int column) {
  return IsZukanShowFlag(game, monster) ? ToText(ShownMonster(game)[column])
                                        : std::u16string(kHiddenValue);
}

// The nearest monster in the direction of `step`, round the ends of the list.
int NextMonsterRow(const ListData& list, int row, int step) {
  // Adding the length keeps the sum from going negative: in a list of 10, row 0 with step -1 gives
  // (0 - 1 + 10) % 10 = 9. The list must hold at least one monster, or the loop would not end.
  do row = (row + step + list.length) % list.length;
  while (list.have_item_list[row] < 0);
  return row;
}

void JumpToNextArea(gameSystem& game) {
  if (game.listData.length <= 1) return;
  ScrollData& scroll = game.scrollData;
  int row = scroll.idx;
  // Finds the next heading after the cursor, going round past the last row; the cursor then goes
  // to the row below it. The table needs at least one heading, and a monster after each, since row
  // + 1 is used unchecked.
  do row = (row + 1) % game.listData.length;
  while (game.listData.have_item_list[row] >= 0);
  scroll.idx = row + 1;
  // With idx 10, a margin of 50 and an ofs_y of 100 this is 500 - 100 - 12 = 388. The 12 comes off
  // after the limit at 0, so a row near the top gives -12.
  scroll.pos = std::max(0, scroll.idx * scroll.margin - scroll.ofs_y) - 12;
  // zukan_list_ctrl returns before its own scroll update when the soft key is tapped, so that
  // frame's update is made here.
  UpdateScrollPos(game, scroll, ZukanMenuData::LIST_KEY | ZukanMenuData::DRAG_KEY);
}

// A model that the view tables do not list is shown as their last, which is shown as most are.
template <typename Table>
auto ViewOfModel(const Table& table, int model) {
  // With 40 rows, model 39 takes its own row and model 57 takes row 39. A negative model is not
  // caught; the mask in LoadShownModel rules it out.
  return model < std::ssize(table) ? table[model] : table.back();
}

bool IdlesAsBox(const gameSystem& game, const MonsterRecord& record) {
  constexpr int kFirstChestGroup = 999;
  constexpr int kLastChestGroup = 1003;
  // OnZukanButton stored the monster's number as the group, so the range 999 to 1003, both ends
  // included, is compared with a monster number here.
  const int group = game.gameLibWork.now_monster_group_tbl[0];
  return (record[monster_column::kTraits] & monster_trait::kIdlesAsBox) ||
         (group >= kFirstChestGroup && group <= kLastChestGroup);
}

void LoadShownModel(gameSystem& game) {
  const MonsterRecord& record = ShownMonster(game);
  // The view tables go by the low byte, so 0x0203 looks up row 3, while zukan_mon_img_get is given
  // the full number.
  const int model = record[monster_column::kModel] & 0xFF;
  const auto scale = ViewOfModel(GDAT::mon_zukan_scale_tbl, model);
  const auto camera = ViewOfModel(GDAT::zukan_mon_cam_tbl, model);
  zukan_mon_img_get(game, record[monster_column::kModel], 0, scale.x, scale.y, 1);
  game._cam.x = camera.x;
  game._cam.y = camera.y;
  if (IdlesAsBox(game, record)) BtlObjAnimationSet(game, kShownModelSlot, "Tbox");
  game.gameLibWork.camLayerChgCount = kModelLoadFrames;
  game.zukanModelDrawFlag = true;
}

void DrawMonsterSkills(gameSystem& game, int monster, int x, int y) {
  const auto& layout = LayoutData::Get().m_zukanMenuLayoutData.descriptionData;
  std::vector<int> listed;
  for (int k = 0; k < kMonsterSkillLines; ++k) {
    const int skill = GetZukanSkillID(monster, k);
    // Empty places and repeats are skipped before y moves on, so they leave no gap: 12, 12, 999,
    // 30, 999 fills two lines, 12 and 30.
    if (skill == kNoMonsterSkill || std::ranges::count(listed, skill) > 0) continue;
    listed.push_back(skill);
    paint::Picture(game, GetZukanSkillIcon(skill, -1), x + layout.icon_pos.x, y + layout.icon_pos.y,
                   layout.icon_scale);
    if (GDAT::skill_data_tbl[skill].target == card_target::kSide)
      paint::Picture(game, ptn::kIntentAll, x + layout.all_pos.x, y + layout.all_pos.y,
                     layout.all_scale);
    paint::TextRight(game, GetSkillName(skill), x + layout.skill_name_x, y + layout.str_pos.y);
    y += layout.margin_y;
  }
}

}  // namespace

bool IsZukanShowFlag(gameSystem& game, int zukanID) {
  // The first test turns away headings, the second numbers past the end of the bit field: 100
  // bytes would hold 800 bits, enough for monsters 0 to 399.
  return zukanID >= 0 && 2 * zukanID < 8 * flag::kMonstersSeenBytes &&
         byte_bit_get(game.gameLibWork.scr_flg, flag::kMonstersSeen, flag::kMonstersSeenBytes,
                      2 * zukanID) != 0;
}

bool IsZukanViewed(gameSystem& game, int zukanID) {
  return zukanID >= 0 && 2 * zukanID + 1 < 8 * flag::kMonstersSeenBytes &&
         byte_bit_get(game.gameLibWork.scr_flg, flag::kMonstersSeen, flag::kMonstersSeenBytes,
                      2 * zukanID + 1) != 0;
}

bool IsEmyZukanTouroku(gameSystem& game, int emyID) { return IsZukanShowFlag(game, emyID); }

void mon_zukan_set(gameSystem& game, int monster) {
  // A monster already seen stops here, so the recount runs on the first sighting alone. The bit
  // must be set before the recount, which reads it back through IsZukanShowFlag.
  if (monster < 0 || 2 * monster >= 8 * flag::kMonstersSeenBytes || IsZukanShowFlag(game, monster))
    return;
  SetMonsterBit(game, 2 * monster);
  UpdateEnemyCollectionRate(game);
}

// Keeps the table's order, on which the list code depends: a heading's monsters are the rows from
// it down to the next heading.
ListData GetZukanListData() {
  ListData list(GDAT::mon_zukan_narabi_tbl2.size());
  for (const int entry : GDAT::mon_zukan_narabi_tbl2) list.Add(entry, 0, 0);
  return list;
}

void set_zukan_list(gameSystem& game) { OpenCollectionList(game, GetZukanListData(), 1); }

void menu_zukan_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selTab = app.selPos = app.genCnt = 0;
  // The list and its cursor must be in place before OnZukanButton reads the row under the cursor.
  set_zukan_list(game);
  LoadSystemSheet(game, 1);
  zukan_model_init(game);
  OnZukanButton(game, game.listData.have_item_list[game.scrollData.idx]);
  // menu_zukan_ctrl also fills the third place, where the map version passes its closing function;
  // it looks for cancel itself and calls menu_zukan_ret.
  add_menu(game, menu_zukan_ctrl, menu_zukan_draw, menu_zukan_ctrl);
}

void OnZukanButton(gameSystem& game, int zukanID) {
  auto& app = game.gameLibWork;
  // The old model and its countdown go first, whatever the new row is. A heading or an unseen
  // monster then returns with nothing to show, and no pending load runs for a row already left.
  zukan_mon_img_del(game, 0);
  game.zukanModelDrawFlag = false;
  app.genCnt = 0;
  if (!IsZukanShowFlag(game, zukanID)) return;
  // BtlEmySet is given no monster number, so the group slot is filled before the call.
  app.now_monster_group_tbl[0] = zukanID;
  BtlEmySet(game);
  app.genCnt = kModelLoadFrames;
  // The seen test has already passed for bit 2 * zukanID, and the field has an even number of
  // bits, so the next bit exists as well.
  SetMonsterBit(game, 2 * zukanID + 1);
}

int zukan_list_ctrl(gameSystem& game, const ListData& listData, ScrollData& scrollData,
                    const ListKeyData& keyData) {
  int tapped = -1;
  if (get_tap_key(game, keyData.LIST_KEY, keyData.LIST_KEY_OFFSET, tapped)) {
    // Taps count from the first visible row: with the list at row 4, key 2 means row 6. A tap
    // below the end counts as the last row.
    const int row = std::min(scrollData.GetStartIdx() + tapped, listData.length - 1);
    if (row != scrollData.idx) {
      OnSoundCur(game);
      scrollData.idx = row;
      // The first tap on a row moves the cursor and is then forgotten, so OnSelect is not told of
      // it. A tap on the row already under the cursor is passed on.
      tapped = -1;
    }
  } else if (OnTap(game, keyData.SOFT_KEY, screen_button::kListExtra)) {
    return ListData::RESULT_ON_SOFT;
  }
  if (OnCancel(game)) return ListData::RESULT_ON_CANCEL;
  if (OnSelect(game, tapped)) return ListData::RESULT_ON_SELECT;
  // NextMonsterRow takes a remainder by the length, so an empty list must leave before it.
  if (listData.length == 0) return ListData::RESULT_NONE;

  // While up or down is held the cursor moves and the scroll update is left out; with both held,
  // up wins.
  if (OnHoldUpKey(game) || OnHoldDownKey(game)) {
    MoveListCursor(game, scrollData,
                   NextMonsterRow(listData, scrollData.idx, OnHoldUpKey(game) ? -1 : 1));
  } else {
    UpdateScrollPos(game, scrollData, keyData.LIST_KEY | keyData.DRAG_KEY);
  }
  return ListData::RESULT_NONE;
}

void menu_zukan_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Compared after the input is handled, so a tap, a held key and the area jump reach
  // OnZukanButton by the same path.
  const int before = game.scrollData.idx;
  const int result =
      zukan_list_ctrl(game, game.listData, game.scrollData, ZukanMenuData::GetKeyData());
  if (result == ListData::RESULT_ON_CANCEL) {
    OnSoundOK(game);
    return menu_zukan_ret(game);
  }
  if (result == ListData::RESULT_ON_SOFT) {
    OnSoundOK(game);
    JumpToNextArea(game);
  }
  if (game.scrollData.idx != before)
    OnZukanButton(game, game.listData.have_item_list[game.scrollData.idx]);
  // The call in which the cursor moves sets 5 and at once counts to 4, so the model loads on the
  // fifth call, that one included. Moving on sooner restarts the count, and the monsters passed on
  // the way are not loaded.
  if (app.genCnt != 0 && --app.genCnt == 0) LoadShownModel(game);
}

void menu_zukan_ret(gameSystem& game) {
  constexpr int kSlotFreedOnClosing = 44;  // which no screen of the encyclopedia loads
  image_delete(game, kSlotFreedOnClosing);
  kill_menu(game);
}

void menu_zukan_draw(gameSystem& game) {
  DrawCollectionHeader(game, CollectionMenuData::POS_ENEMY);
  DrawCollectionList(game, ListData::MENU_ZUKAN, 0);
  zukan_description_draw(game, game.listData.have_item_list[game.scrollData.idx], 0, 0);
  MenuSoftButtonDraw(game, ptn::kNextAreaIcon, ptn::kNextAreaCaption, 0, KEY_DIR_10);
}

int GetZukanIcon(gameSystem&, int) { return 0; }

std::u16string GetZukanName(gameSystem& game, int zukanID) {
  return IsZukanShowFlag(game, zukanID) ? MonsterName(game, zukanID) : u"？？？？？？";
}

int GetZukanLabelIcon(int zukanID) { return zukan_label_icon_tbl[AreaOfHeading(zukanID)]; }

std::u16string GetZukanLabelName(gameSystem& game, const ListData& listData, int idx) {
  if (!IsZukanShowMap(game, listData, idx)) return u"未発見のエリア";
  return std::u16string(GDAT::seisoku_point_name[AreaOfHeading(listData.have_item_list[idx])]);
}

bool IsZukanShowMap(gameSystem& game, const ListData& listData, int startIdx) {
  // Walks from the heading to the next heading or the end of the list; one seen monster makes the
  // area known.
  for (int row = startIdx + 1; row < listData.length && listData.have_item_list[row] >= 0; ++row) {
    if (IsZukanShowFlag(game, listData.have_item_list[row])) return true;
  }
  const int area = AreaOfHeading(listData.have_item_list[startIdx]);
  // Areas past the end of the gate table have no gate to test and count as known.
  if (area >= std::ssize(zukan_map_tbl)) return true;
  const int point = zukan_map_tbl[area];
  if (IsOpenWarpPoint(game, point)) return true;
  // Any positive value of this boost makes areas with a point of 4 or more known while their gate
  // is still closed, except point 17.
  return GetHimituValue(game, HimituMenuData::HIMITU_DUNGEON_OPEN) > 0 &&
         point >= kFirstLabyrinthPoint && point != kPointNeverOpenedByBoost;
}

// The icon number and the new mark are accepted but not used. The press offset shifts the name
// together with the button.
int zukan_button_draw(gameSystem& game, int, std::u16string_view name, bool,
                      const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().m_questMenuLayoutData.buttonData;
  const int press =
      button_draw(game, layout.win.w, layout.win.h, window_style::kKeyCap, btnData, color::kWhite);
  paint::FontSize(game, 20);
  paint::TextLeft(game, name, btnData.win_x + layout.name_x + press,
                  paint::TextTop(game, btnData.win_y + layout.win.h / 2 + press));
  return press;
}

// No button frame is drawn, so there is no press offset to report. The font is left at size 16 for
// what is drawn next.
int zukan_label_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                            const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().m_zukanMenuLayoutData.labelData;
  const int x = btnData.win_x;
  const int y = btnData.win_y;
  draw_win_line(game, x + layout.line.x, y + layout.line.y, layout.line.w, kFullBrightness);
  paint::Picture(game, iconID, x + layout.icon_pos.x, y + layout.icon_pos.y, layout.icon_scale);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, name, x + layout.map_name.x, y + layout.map_name.y, text_style::kOutline);
  paint::FontSize(game, 16);
  return 0;
}

void zukan_map_button_draw(gameSystem& game, std::u16string_view name, int win_x, int win_y,
                           int win_w) {
  const auto& layout = LayoutData::Get().m_zukanMenuLayoutData.labelData;
  draw_win_line(game, win_x + layout.line.x, win_y + layout.line.y, win_w, kFullBrightness);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, name, win_x + layout.map_name.x, win_y + layout.map_name.y,
                 text_style::kOutline);
}

void zukan_data_touroku(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ListData list = GetZukanListData();
  app.have_item_list_max = 0;
  for (int row = 0; row < list.length; ++row) {
    const int entry = list.have_item_list[row];
    const bool monster = entry >= 0;
    const bool seen = monster && IsZukanShowFlag(game, entry);
    // Headings keep their own number, so they stay apart from unseen monsters: 7 unseen becomes
    // -1, 7 seen stays 7, and heading -4 stays -4.
    app.have_item_list[row] = static_cast<int16_t>(monster && !seen ? -1 : entry);
    // The local list is passed, not the work list: IsZukanShowMap stops at the first negative
    // entry and would take the -1 of an unseen monster for the next heading.
    app.menu_one_page_data[row] =
        monster ? GetZukanName(game, entry) : GetZukanLabelName(game, list, row);
    app.shop_price_list[row] = seen && !IsZukanViewed(game, entry);
    ++app.have_item_list_max;
  }
  const auto& layout = LayoutData::Get().m_zukanMenuLayoutData;
  InitScrollPos(game, 0, layout.list.h, layout.list_margin_y, layout.drag.w, layout.drag.h, 0,
                app.have_item_list_max);
}

void menu_zukan_map_init(gameSystem& game) {
  constexpr int kOpeningFrames = 3;
  auto& app = game.gameLibWork;
  menu_warp_init(game);
  app.genFlg = 0;
  app.selOpt = 0;
  app.genCnt = kOpeningFrames;
  app.not_flip_cnt = 1;
  add_menu(game, menu_zukan_map_ctrl, menu_zukan_draw, menu_zukan_map_ret);
}

void menu_zukan_map_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // No model is loaded when this reaches 0, unlike in menu_zukan_ctrl; until then zukan_model_draw
  // shows its loading window.
  if (app.genCnt > 0) --app.genCnt;
}

void menu_zukan_map_ret(gameSystem& game) {
  image_delete(game, image_slot::kStoryBackdrop);
  game.gameLibWork.zukan_jump_flg = 0;
  kill_menu(game);
}

void q_save(gameSystem& /*game*/, int /*x*/, int /*y*/, int /*muki*/) {}

// The offsets move the window and its texts, but not the model or the loading window, which
// zukan_model_draw places without them.
void zukan_description_draw(gameSystem& game, int zukanID, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_zukanMenuLayoutData.descriptionData;
  const int x = layout.main.x + ofs_x;
  const int y = layout.main.y + ofs_y;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  zukan_model_draw(game);

  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  const int left = x + layout.str_pos.x;
  const int top = y + layout.str_pos.y;
  paint::TextLeft(game, u"EXP", left, top);
  paint::TextRight(game, GetZukanEXPText(game, zukanID), left + layout.num_x, top);
  paint::TextLeft(game, u"GOLD", left, top + layout.margin_y);
  paint::TextRight(game, GetZukanGOLDText(game, zukanID), left + layout.num_x,
                   top + layout.margin_y);
  // Seven lines: two for EXP and GOLD, five for the skills. They are drawn for an unseen monster
  // too, whose skill lines stay empty.
  for (int line = 0; line < 2 + kMonsterSkillLines; ++line)
    paint::Divider(game, x + layout.main.w / 2, y + layout.line.y + line * layout.margin_y,
                   layout.line.w);
  if (IsZukanShowFlag(game, zukanID)) DrawMonsterSkills(game, zukanID, x, y + 2 * layout.margin_y);
}

void zukan_model_init(gameSystem& game) {
  const auto& [position, angles, field_of_view] = GDAT::zukan_cam_tbl[0];
  game._cam = {position.x, position.y, position.z};
  game._rot = engine::FromEuler({angles.x, angles.y, angles.z});
  game.field_of_view = field_of_view;
  if (game.isCobj3dLoad[kHiddenModelSlot]) game.cobj3d_tbl[kHiddenModelSlot]->SetActive(false);
}

void zukan_model_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  // There are three states: a running count shows the loading window, the draw flag shows the
  // model, and neither leaves the view empty, as for an unseen monster.
  if (app.genCnt != 0) {
    const auto [x, y, width, height] = LayoutData::Get().m_zukanMenuLayoutData.load_win;
    paint::Window(game, x, y, width, height, window_style::kPanel);
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    return paint::TextCentred(game, game.japan ? u"読み込み中..." : u"Now Loading...",
                              x + width / 2, paint::TextTop(game, y + height / 2));
  }
  if (!game.zukanModelDrawFlag) return;

  req_flush(game);
  g3d_req_init(game, 0, 0, kScreenWidth, kScreenHeight, 0.3f, 1000, true);
  draw3d_camera(game, game._cam, game._rot, app._up, game.field_of_view);
  // A screen_ofy of 50 gives 0.5 + 3 = 3.5, so the view takes in more as the offset grows.
  game.gcamComp->orthographic_size = game.screen_ofy / 100.0f + 3;
  if (app.camLayerChgCount > 0) --app.camLayerChgCount;
  if (game.isCobj3dLoad[kShownModelSlot]) g3d_req(game, kShownModelSlot);
  draw3d_end(game);
}

// The monster's number is tested but idx is not; it must be 0 to 4.
int GetZukanSkillID(int zukanID, int idx) {
  return zukanID >= 0 && zukanID < std::ssize(GDAT::monster_skill_tbl)
             ? GDAT::monster_skill_tbl[zukanID][idx]
             : kNoMonsterSkill;
}

std::u16string GetZukanEXPText(gameSystem& game, int zukanID) {
  return MonsterRewardText(game, zukanID, monster_column::kExperience, level_column::kExperience);
}

std::u16string GetZukanGOLDText(gameSystem& game, int zukanID) {
  return MonsterRewardText(game, zukanID, monster_column::kGold, level_column::kGold);
}

std::u16string GetZukanTypeText(gameSystem& game, int zukanID) {
  if (!IsZukanShowFlag(game, zukanID)) return u"？？？？？";
  const int type = ShownMonster(game)[monster_column::kElement];
  return std::u16string(type >= 0 && type < std::ssize(GDAT::zokuNameTbl) ? GDAT::zokuNameTbl[type]
                                                                          : u"");
}

std::u16string GetZukanHPText(gameSystem& game, int zukanID) {
  constexpr int64_t kLargestHp = 99'999'999;
  if (!IsZukanShowFlag(game, zukanID)) return std::u16string(kHiddenValue);
  const MonsterRecord& record = ShownMonster(game);
  int64_t hp = record[monster_column::kHp];
  // A monster with this defence keeps its table HP, without growth by level.
  if (record[monster_column::kDefence] != kImpenetrable)
    hp = BtlEmyDataGet(hp, record[monster_column::kLevel], level_column::kHp);
  // The rate is a percentage and the division comes last, so the fraction is cut: 1201 at 150 is
  // 180150 / 100 = 1801. The arena's monsters skip this, and the cap is applied after it.
  if (!tougijyou_monster_chk(zukanID))
    hp = hp *
         BtlEmyNanidoChangeStatusGet(game, record[monster_column::kLevel], difficulty_rate::kHp) /
         100;
  return ToText(std::min(hp, kLargestHp));
}

std::u16string GetZukanSTRText(gameSystem& game, int zukanID) {
  return MonsterValueText(game, zukanID, monster_column::kStrength);
}

std::u16string GetZukanSPDText(gameSystem& game, int zukanID) {
  return MonsterValueText(game, zukanID, monster_column::kAgility);
}

}  // namespace cathedrion
