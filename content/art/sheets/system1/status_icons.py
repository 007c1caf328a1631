"""A battler's status changes: harmful ones in an iron rim, helpful ones in brass."""

from kit import *

SIZE = 40


def harm(number, name, shape, tone, *more):
    pattern(number, f"kStatus{name}", SIZE, SIZE, tile(shape, tone, IRON), *more)


def boon(number, name, shape, tone, *more):
    pattern(number, f"kStatus{name}", SIZE, SIZE, tile(shape, tone), *more)


UP, DOWN = at(0, 0, 20, 20, arrow(0, GOLD)), at(0, 0, 20, 20, arrow(180, SILVER))

harm(650, "Panic", "spiral-bloom", ROSE)
harm(658, "Poison", "poison-bottle", VIOLET)
harm(659, "Flinch", "knocked-out-stars", GOLD)
harm(661, "StrengthDown", "shattered-sword", AZURE, DOWN)
harm(662, "SpeedDown", "snail", AZURE, DOWN)
harm(667, "Bound", "crossed-chains", SILVER)
boon(651, "ShieldKept", "bordered-shield", GOLD)
boon(652, "PoisonHeals", "heart-bottle", GREEN)
boon(660, "Resistance", "aura", TEAL)
boon(663, "StrengthUp", "biceps", CRIMSON, UP)
boon(664, "SpeedUp", "wingfoot", GREEN, UP)
boon(665, "Nullify", "magic-shield", VIOLET)
boon(666, "Reflect", "shield-reflect", SILVER)
boon(747, "Shield", "shield", AZURE)
boon(748, "Barrier", "spiked-halo", TEAL)
boon(753, "FlameShield", "fire-shield", EMBER)
