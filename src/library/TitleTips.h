#pragma once
// Contents entries longer than the tree is wide show whole in a tooltip over them; elsewhere the
// tree keeps its own tooltip.
class TOutline;

void ShowWholeTitlesInToolTips(TOutline* tree);
