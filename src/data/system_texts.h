#pragma once

#include "data/table_types.h"

// Labels, questions and notices of the user interface.
namespace cathedrion::GDAT {

// Labels of the soft keys.
extern const std::array<Text, 13> sftKeyTbl;

// Answers of the quit dialog.
inline constexpr std::array<Text, 2> ask_str = {u"いいえ", u"は　い"};

// Question lines of each dialog.
extern const std::array<List<Text>, 73> menu_sel_str_tbl;

// Answer buttons of each dialog, the refusal first.
extern const std::array<List<Text>, 74> menu_sel_ans_str_tbl;

// Rows of the controller settings.
inline constexpr std::array<Text, 3> icade_opt_str = {u"iCade 使用", u"決定/攻撃",
                                                      u"戻る/メニュー"};

// Names of controller buttons 4 to 11.
extern const std::array<Text, 8> icade_opt_btn_str;

// Three lines on each choice of the card-use mode, then of the target-choice mode.
extern const std::array<std::array<Text, 6>, 2> keySetMsg;

// The choices of those two modes.
extern const std::array<std::array<Text, 2>, 2> keySetSelMsg;

// Buttons of the review request.
inline constexpr std::array<Text, 2> review_str = {u"レビューを書く", u"戻る"};

// Rows of the menu after a lost battle.
inline constexpr std::array<Text, 4> retry_str = {
    u"邪光石１２０個で全員復活する", u"戦闘を最初からやり直す", u"あきらめてタイトルへ戻る",
    u"復活チケットで全員復活する"};

// The other set of those rows.
inline constexpr std::array<Text, 4> retry_str2 = {
    u"邪光石１２０個で全員復活する", u"戦闘を最初からやり直す", u"あきらめて探索を終える",
    u"復活チケットで全員復活する"};

// What enemies say in battle.
inline constexpr ShortTable<Text, 1> btl_msg_tbl = {{u""}};

// Choices of which data to delete.
inline constexpr std::array<Text, 3> res_del_str = {u"本体データを削除",
                                                    u"外部ストレージのデータを削除", u"キャンセル"};

// Choices of where to download.
inline constexpr std::array<Text, 3> res_down_str = {u"外部ストレージにダウンロード",
                                                     u"本体にダウンロード", u"キャンセル"};

// Choices after a failed download.
inline constexpr std::array<Text, 2> res_redown_str = {u"再ダウンロード", u"キャンセル"};

// A line of a scrolling text.
struct RollLine {
  Text colour;  // colour number, as text
  Text text;
};

// The roll scrolled after the ending; its rows are blank and only set its length.
extern const std::array<RollLine, 2> prologue2_str;

// Notice of the agreement screen, which shows all but the last eight lines.
extern const std::array<Text, 21> eula_qes_msg_str;

// Buttons of the agreement screen.
inline constexpr std::array<Text, 2> eula_qes_str = {u"同意しない", u"同意する"};

// Title of the agreement and the format of its version.
inline constexpr std::array<Text, 2> eula_pp_str = {u"規約等同意事項", u"(ver.{0})"};

// The same in English.
inline constexpr std::array<Text, 2> eeula_pp_str = {u"Agreement & Consent", u"(ver.{0})"};

// Button that opens the font licence.
inline constexpr Text NasuFontButtonStr = u"権利表記について";

// The same in English.
inline constexpr Text eNasuFontButtonStr = u"About License";

// Lines of the font licence.
extern const List<Text> NasuFontLicensesStr;

// The same in English.
extern const List<Text> eNasuFontLicensesStr;

}  // namespace cathedrion::GDAT
