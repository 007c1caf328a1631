"""The pictures of the tutorial charts: a title over a row of figures, each with a caption."""

from kit import *

WIDTH, HEIGHT, CELL = 880, 420, 260


def step(shape, tone, text):
    return [at(45, 0, 170, 170, icon(shape, tone)), at(0, 182, CELL, 40, label(text, 24, PARCHMENT))]


def chart(number, title, *steps, joined=True):
    """With `joined`, arrows lead from each step to the next."""
    left = (WIDTH - CELL * len(steps)) / 2
    arrows = [at(left + CELL * i - 20, 205, 40, 40, arrow(90)) for i in range(1, len(steps)) if joined]
    image(f"set1_{number}", WIDTH, HEIGHT,
          at(0, 24, WIDTH, HEIGHT - 24, panel(INDIGO, 14)), at(0, 50, WIDTH, 48, label(title, 36, GOLD.mid)),
          at(140, 106, WIDTH - 280, 4, rule()), arrows,
          [at(left + CELL * i, 140, CELL, 230, step(*each)) for i, each in enumerate(steps)])


def legend(number, title, *steps):
    chart(number, title, *steps, joined=False)


CARD, ENEMY = ("card-random", GOLD), ("daemon-skull", CRIMSON)
DECK, GRAVEYARD = ("card-draw", GOLD, "山札"), ("tombstone", SILVER, "墓地")
ROWS = ("sword-brandish", CRIMSON, "前衛"), ("walk", GOLD, "中衛"), ("heart-plus", GREEN, "後衛")

chart(116, "スワイプ", ("card-pickup", GOLD, "カードに触れて"), ("card-play", GOLD, "上へ動かし"), (*ENEMY, "離して発動"))
chart(117, "ダブルタップ", ("click", GOLD, "タップで選び"), ("click", EMBER, "もう一度タップ"), (*ENEMY, "発動"))
chart(118, "先行選択", ("crosshair", CRIMSON, "先に敵を選び"), (*CARD, "カードを使う"))
chart(119, "随時選択", (*CARD, "カードを使い"), ("crosshair", CRIMSON, "そのつど敵を選ぶ"))
chart(120, "ラビリンスへ", ("house", BRASS, "拠点"), ("magic-portal", VIOLET, "ラビリンスゲート"), ("maze", TEAL, "探索へ出発"))
chart(121, "プロフィール", ("person", AZURE, "仲間を選ぶ"), ("quill-ink", GOLD, "名前の変更"))
chart(122, "ひみつの部屋", ("crystal-growth", VIOLET, "邪光石"), ("padlock-open", GOLD, "機能を解放"))
chart(123, "シープカード", ("crossed-swords", CRIMSON, "戦闘に勝利"), ("sheep", SILVER, "シープカード"))
chart(124, "シープカード枠", ("sheep", SILVER, "３枚まで保管"), ("card-pickup", GOLD, "手札に加える"), ("card-burn", EMBER, "使い切り"))
chart(125, "前衛が狙われる", (*ENEMY, "敵の攻撃"), ROWS[0])
chart(126, "チェンジ", *ROWS)
chart(127, "後衛の回復", ("cycle", TEAL, "後衛に下がる"), ("heart-plus", GREEN, "ターンごとにＨＰ＋２"))
legend(128, "隊列", *ROWS)
chart(129, "実績", ("checklist", AZURE, "条件を満たす"), ("trophy-cup", GOLD, "達成"), ("present", ROSE, "報酬を受け取る"))
chart(130, "敵のパワーアップ", ("hourglass", GOLD, "カウントが０に"), (*ENEMY, "敵の攻撃が強化"))
chart(131, "前衛が倒れたら", ("broken-heart", CRIMSON, "前衛が倒れる"), ("cycle", TEAL, "自動でチェンジ"))
chart(132, "戦闘の流れ", ("wingfoot", GREEN, "ＳＰＤ順に行動"), (*CARD, "カードを使う"), ("laurels-trophy", GOLD, "敵を全て倒す"))
chart(133, "ルーレット", ("spinning-wheel", ROSE, "１日３回"), ("two-coins", GOLD, "ゾルコイン・邪光石"))
chart(134, "マナとコスト", ("crystal-shine", AZURE, "マナを払う"), (*CARD, "カードが発動"), GRAVEYARD)
legend(135, "敵の行動予告", ("broadsword", CRIMSON, "攻撃"), ("upgrade", GOLD, "強化"), ("death-skull", VIOLET, "妨害"))
legend(136, "状態変化", ("biceps", CRIMSON, "剛力"), ("snail", AZURE, "鈍足"), ("magnifying-glass", GOLD, "説明を見る"))
legend(137, "戦闘の報酬", (*CARD, "カード"), ("gem-pendant", TEAL, "秘宝"), ("two-coins", GOLD, "ＧＯＬＤ"))
chart(138, "除外", (*CARD, "カードを使う"), ("card-burn", EMBER, "この戦闘では戻らない"))
chart(139, "シールド", (*ENEMY, "ダメージ"), ("shield", AZURE, "シールドが減る"), ("hearts", ROSE, "残りはＨＰへ"))
chart(140, "保持", ("hourglass", GOLD, "ターン終了"), ("poker-hand", GOLD, "手札に残る"))
legend(141, "使用不可", ("card-discard", IRON, "手札からは使えない"))
chart(142, "カルマ", ("evil-book", VIOLET, "カルマを背負う"), ("open-treasure-chest", GOLD, "報酬が増える"))
chart(143, "テーマ", ("spell-book", AZURE, "テーマを選ぶ"), ("poker-hand", GOLD, "デッキが決まる"))
legend(144, "レアマス", ("open-treasure-chest", GOLD, "レア宝箱"), ("shop", TEAL, "激安カード屋"))
chart(145, "全体攻撃", (*ENEMY, "「全体」の予告"), ("three-friends", AZURE, "全員にダメージ"))
chart(146, "報酬の入れ替え", ("card-exchange", TEAL, "各階層で１回"), (*CARD, "別の候補"))
chart(147, "ターン終了", ("crystal-shine", IRON, "マナを使い切る"), ("hourglass", GOLD, "ターン終了"), ("poker-hand", GOLD, "新しい手札"))
chart(148, "山札の補充", GRAVEYARD, ("cycle", TEAL, "シャッフル"), DECK)
chart(149, "お邪魔カード", (*ENEMY, "敵の妨害"), ("card-joker", VIOLET, "お邪魔カード"), DECK)
