"""The layouts of the five tabbed create-room screens. What each widget sends is in Classes/createroom."""

from .frame import Page, Row, boxes, radios, round_boxes, screen, tabs

# Rows


def hands(pattern, count=4):
    return Row("局数", radios(*((pattern.format(n), f"{n}局") for n in (8, 16, 24, 48)[:count])))


def players(pattern, counts=(4, 3, 2)):
    return Row("人数", radios(*((pattern.format(n), f"{n}人") for n in counts)))


def win_type(prefix):
    return Row("胡牌", radios((f"{prefix}_zimo", "自摸胡"), (f"{prefix}_chihu", "可吃胡")))


def birds(prefix, title="奖马"):
    return Row(title, radios((f"{prefix}_wuma", "无马"), *((f"{prefix}_{n}ma", f"{n}马") for n in (2, 4, 6, 8))))


def dealer(rotates="CheckBox_lunzhuang", winner_deals="CheckBox_hupaizuozhuang"):
    return Row("坐庄", round_boxes((rotates, "轮庄"), (winner_deals, "胡牌坐庄")))


def honours(prefix):
    return Row("字牌", boxes((f"{prefix}_wuzi", "无字"), (f"{prefix}_wufeng", "无风")))


def rules(*captions):
    return Row("玩法", boxes(*captions))


def wild_kind(pattern, widgets=radios):
    kinds = (("wugui", "无鬼"), ("baibanzuogui", "白板做鬼"), ("fongzhongzuogui", "红中做鬼"), ("fangui", "翻鬼"))
    return Row("鬼牌", widgets(*((pattern.format(kind), words) for kind, words in kinds)))


def wild_boxes(prefix):
    return Row("有鬼时", boxes((f"{prefix}_wuguijiabei", "无鬼翻倍"), (f"{prefix}_siguihupai", "四鬼胡牌")))


def wild_rules(big_and_small, follow, plain_hand):
    return rules((big_and_small, "大小胡"), (follow, "跟庄"), (plain_hand, "鸡胡不能吃胡"))


# Pages that several screens have


def plain(node, *rows, lengths=4):
    return Page(node, "text_fangkashu", [hands("cjfj_{}ju", lengths), *rows, birds("cjfj")])


def chaoshan(node, lengths=4):
    return plain(node, win_type("cjfj"), dealer(), lengths=lengths)


def chaoshan_wild(node, lengths=4):
    return Page(node, "text_fangkashu_guipai", [
        hands("guipai_jushu_{}", lengths), win_type("guipai"), dealer(), honours("guipai_wanfa"),
        wild_rules("checkbox_xiaohu_guipai", "CheckBox_genzhuang", "CheckBox_jihubuchuhu"),
        wild_kind("guipai_{}"), wild_boxes("guipai_ckb"), birds("guipai")])


def push_down(node, *rows, lengths=4):
    return Page(node, "text_fangkashu_tuidaohu", [
        hands("tuidaohu_{}ju", lengths), *rows, dealer("tuidaohu_lunzhuang", "tuidaohu_hupaizuohu"),
        rules(("tuidaohu_budaifeng", "不带风"), ("tuidaohu_gengzhuang", "跟庄")),
        Row("七对", round_boxes(("tuidaohu_7dui2bei", "七对2倍"), ("tuidaohu_7dui4bei", "七对4倍"))),
        Row("加倍", boxes(("tuidaohu_pengpenghu2bei", "碰碰胡2倍"), ("tuidaohu_qingyise4bei", "清一色4倍"),
                        ("tuidaohu_quanfeng8bei", "全风8倍"), ("tuidaohu_13yao8bei", "十三幺8倍"),
                        ("tuidaohu_yao96bei", "幺九6倍"))),
        wild_kind("tuidaohu_{}"), wild_boxes("tuidaohu"), birds("tuidaohu", "中马")])


def concealed_hand(node):
    return Page(node, "text_fangkashu_tuidaohu", [
        Row("局数", radios(("mq_8ju", "8局"), ("mq16ju", "16局"), ("mq_24ju", "24局"), ("mq_48ju", "48局"))),
        win_type("mq"), dealer("mq_lunzhuang", "mq_hupaizuohu"),
        Row("门清", round_boxes(("mq_menqingjiabei", "门清加倍"), ("mq_bumenqing", "不加倍"))),
        honours("mq"), wild_rules("mq_xiaohu", "mq_genzhuang", "mq_jihu"),
        wild_kind("tuidaohu_{}"), wild_boxes("tuidaohu"), birds("tuidaohu")])


# Screens

CHAOSHAN_TABS = (("cjfj_csmj", "潮汕麻将"), ("cjfj_csgp", "潮汕鬼牌"), ("cjfj_tdh", "推倒胡"))

screen("chuangjianfangjian_2", [
    {"name": "Node_chaoshan_left_1",
     "children": tabs(*CHAOSHAN_TABS, ("cjfj_nnmj", "南宁麻将"), ("cjfj_xwmj", "寻乌麻将"), ("cjfj_xwdg", "寻乌德国"))},
    {"name": "node_jieshi_left", "children": tabs(*((f"{name}_0", words) for name, words in CHAOSHAN_TABS))},
], [
    chaoshan("Node_chaosanmajiang"),
    chaoshan_wild("Node_chaosanguipai"),
    push_down("Node_tuidaohu"),
    Page("Node_nanningmajiang", "text_fangkashu", [
        hands("nanning_{}ju", 2), players("cjfj_{}ren"), win_type("cjfj"),
        rules(("CheckBox_jihubuchihu", "鸡胡不能吃胡")), birds("cjfj")]),
    plain("Node_xunwumajiang", players("xuwu_{}ren"), win_type("cjfj"), wild_kind("guipai_{}"), wild_boxes("guipai_ckb"),
          lengths=2),
], shown_tabs=3)

screen("chuangjianfangjian_7", tabs(*CHAOSHAN_TABS, ("cjfj_nnmj", "广东门清")), [
    chaoshan("Node_chaosanmajiang", lengths=2),
    chaoshan_wild("Node_chaosanguipai", lengths=2),
    push_down("Node_tuidaohu", lengths=2),
    concealed_hand("Node_chaoanmenqing"),
])

screen("chuangjianfangjian_6", tabs(
    ("cjfj_csmj", "广东麻将"), ("cjfj_csgp", "广东推倒胡"), ("cjfj_tdh", "红中王"), ("cjfj_nnmj", "潮汕麻将"),
    ("cjfj_xwmj", "江门推倒胡"), ("cjfj_xwdg", "广东门清"),
), [
    chaoshan("Node_guangdongmajiang"),
    push_down("Node_guangdongtuidaohu"),
    chaoshan("Node_hongzhongmajaing"),
    chaoshan("Node_chaosanmajaing"),
    push_down("Node_jingmentuidaohu", players("tuidaohu_{}ren", (2, 3, 4))),
    concealed_hand("Node_guangdongmenqing"),
])

screen("chuangjianfangjian_4", tabs(
    ("cjfj_xwmj", "寻乌麻将"), ("cjfj_xwdg", "寻乌德国"), ("cjfj_xwmq", "寻乌门清"), ("cjfj_gzmj", "广东麻将"),
), [
    plain("Node_xuwunajiang", players("xuwu_{}ren_0"), win_type("cjfj"), dealer(), wild_kind("guipai_{}_0")),
    Page("Node_xuwudeguo", "text_fangkashu_guipai", [
        hands("guipai_jushu_{}"), players("xuwu_{}ren_0_0"), win_type("guipai"), dealer(), honours("guipai_wanfa"),
        rules(("CheckBox_genzhuang", "跟庄")), wild_kind("guipai_{}"), birds("guipai")]),
    Page("Node_xuwumenqing", "text_fangkashu_tuidaohu", [
        hands("tuidaohu_{}ju"), players("xuwu_{}ren_0_0_0"), win_type("guipai"), dealer(),
        rules(("tuidaohu_menqingfabbei", "门清加倍"), ("guipai_wanfa_wufeng", "无风"), ("CheckBox_genzhuang", "跟庄")),
        wild_kind("tuidaohu_{}"), birds("tuidaohu", "中马")]),
    plain("Node_guangzhoumajiang", players("xuwu_{}ren"), win_type("cjfj"), wild_kind("guipai_{}")),
])

screen("chuangjianfangjian_5", tabs(
    ("cjfj_xwmj", "宁都麻将"), ("cjfj_xwdg", "石城放胡"), ("cjfj_xwmq", "石城寻宝"), ("cjfj_gzmj", "石城红中补牌"),
    ("cjfj_gzcg", "宜黄麻将"),
), [
    chaoshan("Node_ningdumajiang"),
    chaoshan("Node_shichengfanghu"),
    plain("Node_shichengxuanbao", win_type("cjfj"), rules(("CheckBox_deguo", "德国")), wild_kind("guipai_{}", round_boxes)),
    plain("Node_shichengjiazhongmo", win_type("cjfj"), dealer(), rules(("CheckBox_mohongzhongbupai", "摸红中补牌"))),
    plain("Node_yihuangmajiang",
          # Captioned by what they send, which is the opposite of their names.
          Row("封顶", round_boxes(("tuidaohu_fengding20pao", "10炮封顶"), ("tuidaohu_fengding10pao", "20炮封顶"))),
          Row("烧庄", round_boxes(("bushaozhuang", "不烧庄"), ("shangzhuang", "烧庄"))),
          Row("绑炮", round_boxes(("bubangpao", "不绑炮"), ("bang1pao", "绑1炮")))),
])
