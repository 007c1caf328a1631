/*
 * Runs the gacha pages: choosing a box, the question before a draw, the results and the contents
 * of a box. selKakin names the page that StepGachaPage steps, and selGrp the step within it.
 * PutRequest fixes count and price and goes to a question or a refusal; a yes leads to
 * gatya_result_init, which draws, plays the capsules and shows the prizes, from where the request
 * can be repeated. The pages share listData, scrollData and tabData, so leaving a page must
 * restore what the next one reads. gatya_npc_flag marks a gacha opened by menu_gatya_init and not
 * from the hub.
 */
#include "economy/gacha/screens.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/flow/battlers/target_queries.h"
#include "data/economy_texts.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/capsules.h"
#include "economy/gacha/prize.h"
#include "economy/gacha/stickers.h"
#include "economy/inventory.h"
#include "menus/collections/cards.h"
#include "menus/collections/stickers.h"
#include "menus/driver.h"
#include "menus/home/shop_hub.h"
#include "menus/home/top_menu.h"
#include "menus/items/item_data.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/labyrinth_header.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "script/messages/game_calls.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/text_util.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/list_layouts.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

using Top = GatyaMenuData;
using Results = GatyaResultMenuData;

constexpr int kGachaOkKey = KEY_DIR_22;
constexpr int kNextBoxScreenButton = 101;
constexpr int kAfterFirstDraw = 79;  // of var::kStoryProgress

// The system sheets of the gacha.
constexpr int kIconSheet = 1;
constexpr int kHubSheet = 2;
constexpr int kBoxSheet = 7;

// Goes on to the question, or to the message that says why not. `ten` asks for as many copies as
// the ten-draw button offers, else for one.
void PutRequest(gameSystem& game, bool ten, int question_step, int message_step) {
  auto& app = game.gameLibWork;
  OnSoundOK(game);
  app.gatya_ten = ten;
  // The price follows from the count, and GetGatyaDialogText reads both, so these steps keep their
  // order. An empty text means that nothing stands in the way of the question.
  app.gatya_count = ten ? GetGatyaCountMax(game, app.gatya_mode) : 1;
  app.gatya_point = GetGatyaPoint(game, app.gatya_count);
  app.selAsk = 0;
  menu_dialog_reset(game);
  app.diaStr = GetGatyaDialogText(game, false);
  app.selGrp = app.diaStr.empty() ? question_step : message_step;
}

bool IsDrawAnswered(gameSystem& game) {
  return dialog_ctrl(game, Top::DIALOG_KEY, Top::DIALOG_KEY_OFFSET, 0, true, false);
}

void ShowBox(gameSystem& game, int box) {
  // The exchange stores the new box and yields the old one, so choosing the box already shown
  // makes no sound.
  if (std::exchange(game.gameLibWork.gatya_mode, box) != box) OnSoundOK(game);
}

// A box tab, the box contents and leaving end the frame; a request does not, so that the highlight
// may still move in it. The box does not change under a question just put, which names its price.
void StepGachaButtons(gameSystem& game) {
  auto& app = game.gameLibWork;
  int button = -1;
  int tab = -1;
  if (get_tap_key(game, Top::LIST_KEY, 0, button)) {
    app.selPos = button;
  } else if (get_tap_key(game, Top::TAB_KEY, Top::TAB_KEY_OFFSET, tab)) {
    return ShowBox(game, tab);
  } else if (!app.isGachaEvent && OnTap(game, Top::SOFT_KEY, screen_button::kListExtra)) {
    OnSoundOK(game);
    return gatya_box_init(game);
  }
  if (OnCancel(game)) {
    OnSoundCancel(game);
    return gatya_top_ret(game);
  }
  if (OnSelect(game, button)) PutRequest(game, app.selPos != 0, Top::GROUP_DIALOG, Top::GROUP_OK);
  // Steps on to the next box and wraps: with 4 tabs, box 3 leads to (3 + 1) mod 4 = 0.
  if (app.selGrp != Top::GROUP_DIALOG && IsButtonDownSoftKey(game, kNextBoxScreenButton, true))
    ShowBox(game, SafeMod(app.gatya_mode + 1, game.tabData.length));
  // There are only two buttons, 0 for one copy and 1 for the ten-draw, so up and down alike swap
  // them.
  if (app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    OnSoundCur(game);
    app.selPos = 1 - app.selPos;
  }
}

// Closes the results, the gacha, the hub and the home menu, and lets the story go on.
void EndGachaTutorial(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundOK(game);
  gatya_result_ret(game);
  menu_kakin_ret(game);
  menu_kakin_ret(game);
  KyotenBupRelease(game);
  menuTopObjRelease(game);
  RestoreFieldLight(game);
  app.mnuFlg = 0;
  app.map_rewrite_flg = 1;
  game.shared_data.key_spr_not_draw = 0;
  app.scr_flg[flag::kReturnToBase] = 0;
  app.scr_flg[flag::kRestartScript] = 1;
  app.scr_hensu[var::kStoryProgress] = kAfterFirstDraw;
  app.scr_hensu[var::kHomeBaseOpen] = 0;
  app.isGachaEvent = app.isKyotenMenuOpen = false;
  game.game_q_save_flg = 0;
  // Only a message that called the gacha (game_function::kBaseOrGacha) while flag::kReturnToBase
  // was set comes here with its call still running. Nothing above reports the call's end, so that
  // message would wait for ever, and its skip, which needs no call at all, would stay off.
  if (app.scr_hensu[var::kFunctionResult] == game_call::kRunning) menu_gatya_ret(game);
}

void StepResultList(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int result = item_list_ctrl(game, game.listData, game.scrollData, app.selTab,
                                    game.tabData.length, Results::GetKeyData());
  if (result == ListData::RESULT_ON_TAB)
    set_gatya_result_list(game, game.gatya_tab_tbl[app.selTab]);
  if (result != ListData::RESULT_ON_CANCEL) return;
  if (app.isGachaEvent) return EndGachaTutorial(game);
  app.sftKeyChg = soft_key_label::kBack;
  // The offer repeats the request just drawn; the highlight may have moved since it was put.
  PutRequest(game, app.gatya_ten, Results::GROUP_DIALOG, Results::GROUP_OK);
  // Cleared after PutRequest, because GetGatyaDialogText may just have filled it when coins are
  // short.
  app.diaSubStr.clear();
}

// The scroll state is built from this very list, so both are replaced together; an old one would
// go on describing another list.
void InstallPrizeList(gameSystem& game, const ListData& list, const ScrollLayoutData& layout) {
  game.listData = list;
  game.scrollData = CreateScrollData(0, list, layout, 0);
}

}  // namespace

void gatya_top_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = Top::GROUP_LIST;
  app.selPha = app.selPos = app.selTab = app.selAsk = app.itemIdx = app.itemIdxSta = 0;
  app.itemIdxStaKeep = 1;
  app.selKakin = hub_page::kGacha;
  LoadSystemSheet(game, kIconSheet);
  game.tabData = GetGatyaTabData(game);
  // The box kept by gatya_top_ret may have no tab now, so it is checked against the tabs just
  // built: with 2 tabs, a stored 3 opens box 0.
  const int last_box = app.scr_hensu[var::kGachaBox];
  app.gatya_mode = last_box >= 0 && last_box < game.tabData.length ? last_box : 0;
}

void gatya_top_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selGrp == Top::GROUP_LIST) {
    StepGachaButtons(game);
  } else if (app.selGrp == Top::GROUP_OK) {
    if (ConfirmMessage(game, kGachaOkKey)) app.selGrp = Top::GROUP_LIST;
  } else if (IsDrawAnswered(game)) {
    // Set before gatya_result_init, which chooses its own selGrp; set afterwards, it would
    // overwrite GROUP_EFFECT. An answer other than 1 just stays on this page.
    app.selGrp = Top::GROUP_LIST;
    if (app.selAsk == 1) gatya_result_init(game);
  }
}

// Keeps the shown box for the next gatya_top_init, then leaves the way the gacha was entered:
// through menu_gatya_ret if menu_gatya_init opened it, else through menu_kakin_ret.
void gatya_top_ret(gameSystem& game) {
  game.gameLibWork.scr_hensu[var::kGachaBox] = static_cast<int16_t>(game.gameLibWork.gatya_mode);
  image_delete(game, image_slot::kSystem1);
  image_delete(game, image_slot::kSystem5);
  (game.gatya_npc_flag ? menu_gatya_ret : menu_kakin_ret)(game);
}

void gatya_result_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  CardImageLoad(game, app.gatya_mode);
  LoadCardFrames(game);
  app.selGrp = Results::GROUP_EFFECT;
  app.selTab = app.itemIdx = app.itemIdxSta = 0;
  app.selKakin = hub_page::kGachaResult;
  app.sftKeyChg = soft_key_label::kNext;
  PerformGachaRequest(game);
  // Without prizes there is nothing for the capsules to show, and front() below needs at least one
  // tab, so the page closes at once.
  if (game.gatya_result_list.empty()) return gatya_result_ret(game);
  StartCapsules(game);
  set_gatya_result_list(game, game.gatya_tab_tbl.front());
  game.tabData = GetGatyaResultTabData(game);
  AddGachaMissions(game);
}

void gatya_result_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selGrp == Results::GROUP_EFFECT) {
    if (!StepCapsules(game)) return;
    app.itemIdx = 0;
    app.selGrp = Results::GROUP_LIST;
    app.genCnt = 5;
  } else if (app.selGrp == Results::GROUP_LIST) {
    StepResultList(game);
  } else if (app.selGrp == Results::GROUP_DIALOG) {
    // A yes starts the whole page over with a new draw; a no leaves it, as does confirming the
    // message that refused the repeat.
    if (IsDrawAnswered(game)) (app.selAsk == 1 ? gatya_result_init : gatya_result_ret)(game);
  } else if (ConfirmMessage(game, kGachaOkKey)) {
    gatya_result_ret(game);
  }
}

// Also closes the box contents, which load theme cards and swap the tabs too. By then tabData
// holds prize types, while the gacha page reads a tab's place as a box, so the box tabs are
// rebuilt.
void gatya_result_ret(gameSystem& game) {
  image_delete(game, image_slot::kThemeCards);
  menu_kakin_ret(game);
  game.tabData = GetGatyaTabData(game);
  game.gatyaBackFlag = false;
}

void gatya_box_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = 0;
  app.selTab = GatyaItemData::TYPE_CARD;
  app.selKakin = hub_page::kGachaBox;
  // Here all three types have a tab, in the order of their numbers, so selTab is the type itself:
  // tab 1 is TYPE_HIHOU. The results may show fewer tabs and must go through gatya_tab_tbl.
  set_gatya_box_list(game, app.selTab);
  LoadCardFrames(game);
  CardImageLoad(game, app.gatya_mode);
}

void gatya_box_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int result = item_list_ctrl(game, game.listData, game.scrollData, app.selTab,
                                    GatyaItemData::TYPE_ALL, CardMenuData::GetKeyData());
  if (result == ListData::RESULT_ON_TAB) set_gatya_box_list(game, app.selTab);
  if (result != ListData::RESULT_ON_CANCEL) return;
  OnSoundCancel(game);
  gatya_result_ret(game);
}

void gatya_help_init(gameSystem& game) { game.gameLibWork.selKakin = hub_page::kGachaHelp; }

void gatya_help_ctrl(gameSystem& game) {
  if (!OnCancel(game)) return;
  OnSoundCancel(game);
  menu_kakin_ret(game);
}

void menu_gatya_init(gameSystem& game) {
  LoadGachaPictures(game);
  gatya_top_init(game);
  // Makes gatya_top_ret leave through menu_gatya_ret, which then releases the pictures loaded
  // above.
  game.gatya_npc_flag = true;
  game.gameLibWork.sftKeyChg = soft_key_label::kBack;
}

void menu_gatya_ctrl(gameSystem& game) {
  // Set before the step, because leaving clears the bit within it; set afterwards, it would switch
  // the layer on again for a gacha just closed.
  game.gameLibWork.cptDrw |= layer::kGacha;
  StepGachaPage(game);
}

void menu_gatya_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
  app.not_flip_cnt = 1;
  app.cptDrw &= ~layer::kGacha;
  // The rest undoes an opening by menu_gatya_init, so it is skipped for a gacha entered from the
  // hub. Taking the flag down here also keeps a second call from releasing the pictures again.
  if (!std::exchange(game.gatya_npc_flag, false)) return;
  ReleaseGachaPictures(game);
  app.scr_hensu[var::kMenuReturn] = 0;
  app.scr_hensu[var::kFunctionRequest] = 0;
}

void StepGachaPage(gameSystem& game) {
  switch (game.gameLibWork.selKakin) {
    case hub_page::kGacha: return gatya_top_ctrl(game);
    case hub_page::kGachaResult: return gatya_result_ctrl(game);
    case hub_page::kGachaHelp: return gatya_help_ctrl(game);
    case hub_page::kGachaBox: return gatya_box_ctrl(game);
    default: return;
  }
}

void LoadGachaPictures(gameSystem& game) {
  LoadSystemSheet(game, kHubSheet);
  LoadSystemSheet(game, kBoxSheet);
}

void ReleaseGachaPictures(gameSystem& game) {
  image_delete(game, image_slot::kSystem2);
  image_delete(game, image_slot::kSystem7);
}

std::u16string GetGatyaDialogText(gameSystem& game, bool /*retryFlag*/) {
  auto& app = game.gameLibWork;
  // In the tutorial a single draw passes without a look at stock or coins.
  if (app.isGachaEvent)
    return app.gatya_count > 1 ? u"初回は１０回zuzガチャに挑戦できません。" : u"";
  // Asked before the single box: once everything is drawn this box is empty too, and the narrower
  // message would hide that.
  if (GetGatyaBoxLeftNumAll(game) == 0)
    return u"全zuzガチャを引き切りました。余ったゾルコインは城下町などで邪光石と交換しよう！";
  if (GetGatyaBoxLeftNum(game, app.gatya_mode) == 0)
    return StringUtils::Format(u"このテーマの{0}の内容は全て獲得済みです", GetGatyaName());

  const std::u16string coins = GetItemName(item::kCoins);
  // TYPE_KAKIN needs no coins, so only other requests are held against the coins owned. While
  // gatyaBackFlag is set, even a request that passes gets a message in place of the question.
  if (GetGatyaPointType(game, app.gatya_count) == Top::TYPE_KAKIN ||
      hen_coin_get(game) >= app.gatya_point)
    return game.gatyaBackFlag
               ? StringUtils::Format(u"{0}が足りないため、{1}を終了します。", coins, GetGatyaName())
               : u"";
  app.diaSubStr =
      StringUtils::Format(u"({0}を引くには、邪光石か{1}が必要です。)", GetGatyaName(), coins);
  return StringUtils::Format(u"{0}が足りないため、{1}を引けません。", coins, GetGatyaName());
}

TabData GetGatyaTabData(gameSystem& game) {
  std::vector<int> pictures;
  for (int box = 0; box < kGachaBoxes; ++box) {
    // A closed box gets no tab, yet ShowBox takes a tab's place as the box number. The two agree
    // only while the open boxes run on from 0 without a gap.
    if (GetGatyaOpenFlag(game, box))
      pictures.insert(pictures.end(), {ptn::kThemeIcon + box, ptn::kThemeTab + box});
  }
  return {TabData::MODE_ICON, pictures};
}

TabData GetGatyaResultTabData(gameSystem& game) {
  // Indexed by prize type, so the order must stay card 0, relic 1, sticker 2, and gatya_tab_tbl
  // may not hold TYPE_ALL.
  constexpr std::array kIcons = {ptn::kGainedCardIcon, ptn::kRelicIcon, ptn::kStickerIcon};
  constexpr std::array kCaptions = {ptn::kCardTabCaption, ptn::kRelicCaption, ptn::kStickerTab};
  std::vector<int> pictures;
  for (const int type : game.gatya_tab_tbl)
    pictures.insert(pictures.end(), {kIcons[type], kCaptions[type]});
  return {TabData::MODE_ICON, pictures};
}

ListData GetGatyaResultListData(gameSystem& game, int type) {
  ListData list(static_cast<int>(game.gatya_result_list.size()));
  for (const GatyaItemData& prize : game.gatya_result_list) {
    const int id = GetGatyaItemID(prize.gatyaID, prize.idx);
    // The flag is looked at before the row's type, which is still that of the card: such a prize
    // is listed under stickers, by the id of its sticker, and not among the cards.
    if (prize.stickerFlag) {
      if (type == GatyaItemData::TYPE_STICKER) list.Add(GetCardStickerID(id), 1, 1);
    } else if (GetGatyaItemType(prize.gatyaID, prize.idx) == type) {
      list.Add(id, 1, 0);
    }
  }
  return list;
}

void set_gatya_result_list(gameSystem& game, int type) {
  // A request's results scroll on the card list, stickers on the quest list; its ten relics at
  // most fit the relic list that they are drawn on either way.
  const LayoutData& layout = LayoutData::Get();
  InstallPrizeList(game, GetGatyaResultListData(game, type),
                   type == GatyaItemData::TYPE_STICKER ? layout.m_questMenuLayoutData.listData
                                                       : layout.cardMenuData.listData);
}

void set_gatya_box_list(gameSystem& game, int type) {
  const int box = game.gameLibWork.gatya_mode;
  const std::vector<GatyaItemData> rows = GetGatyaList(game, box, type);
  const auto [percent, pool] = GetGatyaItemPopShare(game, type);
  ListData list(static_cast<int>(rows.size()));
  // Filled in step with the list, so that text n belongs to entry n.
  game.gatya_rank_tbl.clear();
  for (const GatyaItemData& row : rows) {
    list.Add(GetGatyaItemID(box, row.idx), 1, row.idx);
    // Cut after the third decimal, as the note under it tells the player.
    const int64_t copies = GetGatyaItemLeftNum(game, box, row.idx);
    // Counted in whole thousandths of a percent: 30 percent, 7 copies and a pool of 200 give 1000
    // * 30 * 7 / 200 = 1050, shown as 1.050. Without ZeroFill the part after the point would read
    // 50. An empty pool gives 0 instead of a division by zero.
    const auto thousandths =
        static_cast<int>(pool == 0 ? 0 : int64_t{1000} * percent * copies / pool);
    game.gatya_rank_tbl.push_back(StringUtils::Format(u"抽選確率：{0}.{1}％", thousandths / 1000,
                                                      ZeroFill(thousandths % 1000, 3)));
  }
  InstallPrizeList(game, list, PrizeListLayout(type));
  // GetGatyaResultTabData builds the tabs from this table, so it has to be set first.
  game.gatya_tab_tbl = {GatyaItemData::TYPE_CARD, GatyaItemData::TYPE_HIHOU,
                        GatyaItemData::TYPE_STICKER};
  game.tabData = GetGatyaResultTabData(game);
}

const ScrollLayoutData& PrizeListLayout(int type) {
  const LayoutData& layout = LayoutData::Get();
  if (type == GatyaItemData::TYPE_STICKER) return layout.m_questMenuLayoutData.listData;
  return type == GatyaItemData::TYPE_CARD ? layout.cardMenuData.listData
                                          : layout.hihouMenuData.listData;
}

ItemData GetStickerData(gameSystem& game, const ListData& listData, int idx) {
  const int id = listData.have_item_list[idx];
  return {id, ptn::kStickerIcon, GetStickerName(game, id), listData.shop_item_list[idx]};
}

// The names come in pairs, of which this takes the second: box 3 reads entry 7.
std::u16string_view GetGatyaName(int gatyaID) { return GDAT::DeckThemeName[2 * gatyaID + 1]; }

// Each box has four entries, the title and then the three lines of GetGatyaText: box 2 has its
// title at 8 and its text at 9 to 11.
std::u16string_view GetGatyaTitle(int gatyaID) { return GDAT::DeckThemeSetumei[4 * gatyaID]; }

std::span<const std::u16string_view> GetGatyaText(int gatyaID) {
  return std::span(GDAT::DeckThemeSetumei).subspan(4 * gatyaID + 1, 3);
}

void kakin_sel_ctrl_init(gameSystem& game, int sel) {
  sel_ctrl_init(game, selection::kVertical, sel, 4);
}

}  // namespace cathedrion
