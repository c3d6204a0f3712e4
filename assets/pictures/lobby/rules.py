"""The three rules pictures that the local server publishes. They describe what localserver/play plays."""

from kit import *
from kit.registry import render

WIDTH, MARGIN = 910, 34


class Page:
    """A long sheet, written from the top down."""

    def __init__(self, title):
        self.body = at(WIDTH / 2 - 190, 18, ribbon(380, 62, title))
        self.y = 96

    def section(self, heading, *lines):
        self.body += at(MARGIN, self.y + 10, rect(0, 0, 8, 30, RED.base, 4) + text(20, 15, heading, 28, RED.dark, anchor="start")
                        + at(140, 15, divider(WIDTH - 2 * MARGIN - 140)))
        self.y += 54
        for words in lines:
            self.body += circle(MARGIN + 8, self.y + 16, 3.5, GOLD.dark) + text(MARGIN + 22, self.y + 16, words, 22, INK, anchor="start", weight="normal")
            self.y += 36

    def hand(self, name, worth, groups):
        """`groups` are like "123m 55p": ranks, then m, p, s or z for characters, dots, bamboo and honours."""
        self.body += at(MARGIN - 4, self.y, list_row(WIDTH - 2 * MARGIN + 8, 76))
        self.body += text(MARGIN + 12, self.y + 24, name, 22, INK, anchor="start") + text(MARGIN + 12, self.y + 52, worth, 19, RED.base, anchor="start")
        x = 250
        for tiles in groups.split():
            for rank in tiles[:-1]:
                self.body += tile(x, self.y + 37, 39, 10 * ("mpsz".index(tiles[-1]) + 1) + int(rank))
                x += 40
            x += 9
        self.y += 80

    def basics(self, wilds):
        self.section("基本规则", "2 至 4 人游戏，使用万、筒、条和字牌共 136 张，每人起手 13 张。", "可以碰、杠，不能吃。" + wilds,
                     "凑成四组顺子或刻子加一对将即可胡牌，七对、十三幺也可以胡。", "选了“可吃胡”才能胡别人打出的牌；抢杠胡总是可以。",
                     "房主先坐庄，之后轮流坐庄；选了“胡牌坐庄”则由胡牌者坐庄。", "牌墙摸到只剩码牌时流局。")
        self.hand("鸡胡", "1 倍", "123m 456p 789s 555z 22p")

    def wilds(self, *options):
        self.section("鬼牌", "鬼牌可以当作任何牌来胡牌；打出的鬼牌不能被碰、杠或胡。", "可选白板做鬼、红中做鬼，或翻鬼：翻出一张牌，它的下一张是鬼。",
                     "无鬼翻倍：胡牌时手中没有鬼牌，倍数翻倍。", "四鬼胡牌：摸齐四张鬼牌即可自摸，算 1 倍。")
        self.section("可选玩法", "无风：去掉东南西北。", "跟庄：其余各家都跟打庄家的第一张牌，庄家付给每家 1 分。", *options)

    def chaoshan_hands(self):
        self.section("牌型倍数", "混一色带碰碰胡 3 倍；清一色带碰碰胡、一色带七对 4 倍。", "豪华七对、混幺九、清幺九 4 倍；十八罗汉（四个杠）5 倍。")
        for name, times in (("碰碰胡", 2), ("混一色", 2), ("清一色", 3), ("七对", 3), ("字一色", 4), ("十三幺", 5)):
            self.hand(name, f"{times} 倍", EXAMPLES[name])

    def scoring(self):
        self.section("计分", "胡牌分 = 2 × 倍数 ×（1 + 中码数）。", "自摸由每家支付；吃胡由点炮者支付；被抢杠者替每家支付。",
                     "暗杠每家付 2 分，补杠每家付 1 分，放杠者替每家付 1 分。", "奖码：胡牌后翻开码牌，指向胡牌者座位的算中码。",
                     "庄家：1、5、9、东；下家：2、6、南、中；", "对家：3、7、西、發；上家：4、8、北、白。")

    def register(self, name):
        """One pixel to the point, as pictures from the web are shown."""
        height = self.y + 24
        body = rect(0, 0, WIDTH, height, PAPER.base) + self.body
        output(name, body, lambda file: render(WIDTH, height, body, file, scale=1))


EXAMPLES = {"碰碰胡": "222m 555p 888s 666z 99m", "混一色": "123s 456s 888s 111z 55z", "清一色": "123p 345p 666p 789p 99p",
            "七对": "11m 44m 22p 77p 33s 88s 55z", "字一色": "111z 222z 555z 666z 77z", "幺九": "111m 999p 111s 444z 99s",
            "十三幺": "19m 19p 19s 1234z 5677z"}

chaoshan = Page("潮汕麻将")
chaoshan.basics("没有鬼牌。")
chaoshan.chaoshan_hands()

push_down = Page("推倒胡")
push_down.basics("可以选用鬼牌。")
push_down.section("牌型倍数", "创建房间时勾选的牌型才按下列倍数计算，几种牌型取最高的一种。", "未勾选时七对算 2 倍，其余算 1 倍。")
for name, times in (("碰碰胡", 2), ("清一色", 4), ("七对", 4), ("幺九", 6), ("字一色", 8), ("十三幺", 8)):
    push_down.hand(name, f"{times} 倍", EXAMPLES[name])
push_down.wilds()

wild = Page("潮汕鬼牌")
wild.basics("可以选用鬼牌。")
wild.wilds("无字：去掉所有字牌，选作鬼牌的除外。", "大小胡：鸡胡以外的牌型，倍数翻倍。", "鸡胡不能吃胡：1 倍的牌不能胡别人打出的牌。")
wild.chaoshan_hands()

for number, page in enumerate((chaoshan, push_down, wild), 1):
    page.scoring()
    page.register(f"server/rules_{number}.png")
