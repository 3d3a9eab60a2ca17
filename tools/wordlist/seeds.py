"""Hand-written seed material of the word list: rude words, insults and slurs written by us, with
the sound-alike spellings players use to slip past a filter. gen_curse_words.py expands these
into the full list. Every string here is ours.

Notation: a family is a list of slots; each slot is a space-separated string of alternatives, the
usual spelling first. A family produces every combination of its slots, in slot order.
"""

# ---- One-character entries: syllables that occur only in curses or in spellings made to dodge a
# filter (checked against an ordinary Korean dictionary: no everyday word holds them).
ONE_SYLLABLE = ("좆 썅 봊 븅 뷁 쉣 옘 좃 졷 쓉 싑 쒸 쌰 씝 뷩 쉑 쎾 쌲 뱔 붤 봘 쉨 섺 쌬 좄 쫃 뵹 죶 "
                "븽 뼝").split()
ONE_JAMO = "ㅗ"          # the raised middle finger
ONE_IDEOGRAPH = "凸"      # the same gesture drawn as a character

# ---- Two-syllable Korean families (curse word, then its sound-alike spellings).
FAMILIES_2 = {
    "ssibal": ["씨 시 쒸 쉬 싀 쓰 씝 씌 쓔 슈 싑 쓉 십 씹 스",
               "발 빨 팔 펄 벌 뻘 바 빠 봘 뱔 붤 불 뿔 볼 밸 벨 뺠 뽤 빡 뿰"],
    "byeongsin": ["병 븅 빙 벙 븽 뷩 뵹 뱡 볭 뼝 붱 븡 뱅",
                  "신 씬 싄 띤 시 씐 싱"],
    "jiral": ["지 찌 즤 쥐 즈 쮜 짖", "랄 럴 롤 랼 랔 뢀 럴"],
    "jonna": ["존 졸 좆 죤 쥰 젼 좃 쫀 줜 졷 좄 죶 쫃 조",
              "나 라 내 니 낸 나 네 넴 라"],
    "saekki": ["새 쌔 섀 쉐 쒜 쉑 쎄 쌬 섺 쌲 쌕 세 쉨",
               "끼 키 퀴 끠 꺄 기 뀌 캬"],
    "gae_x": ["개 게 깨",
              "년 놈 뇬 좆 씹 쌍 잡 빡 같 새 색 쉑 섀 쌔 좃 늠 넘 쉨 씝 졷"],
    "x_nom": ["썅 쌍 잡 씹 좆 창 쌰 씝 좃 상 졷 쓉",
              "놈 년 뇬 늠 넘 뇽 련 롬"],
    "emchang": ["엠 앰 엡 얨 앱", "창 챵 촹 쨩 쳥"],
    "yeombyeong": ["염 옘 얌 욤 엽", "병 뱅 뼝 븅 빙"],
    "nimi": ["니 늬 느 닝 뉘", "미 믜 뮈 므"],
    "neugeum": ["느 늬 니 누 뉴", "금 검 굼 겜"],
    "aemi": ["애 에 얘 예", "미 비 믜 뷔 뮈"],
    "ssip_x": ["씹 씝 쓉 싑",
               "새 덕 창 할 질 선 팔 발 년 놈 색 쌔 탱 쉑 섀 극 물 뇬 충 련"],
    "jot_x": ["좆 좃 졷 죶 좄 쫃 좉",
              "밥 같 까 나 도 만 물 병 빠 털 망 뺑 놈 년 대 되 돼 쩌 뇌 집 찐 꼴 빨 키"],
    "deungsin": ["등 뜽 덩 둥 똥", "신 씬 싄 띤"],
    "byeongttak": ["병 븅 빙 뷩 븽 벙 뵹 뼝", "딱 닥 띡 딲"],
    "dakchyeo": ["닥 닭 딱 닦 닼", "쳐 처 쵸 춰 쳐"],
    "kkeojyeo": ["꺼 거 커 꺼", "저 쪄 졍 져"],
    "dwaejyeo": ["뒈 디 듸 뒤 뒝", "져 저 짐 졌"],
    "sekseu": ["섹 쎅 쎾 섺 쌕", "스 쓰 쑤 쮸"],
    "ppeokkyu": ["뻐 빠 뻑 퍽 퍼 법 뽀 뿌", "큐 뀨 큥"],
    "ttalttal": ["딸 땰 떨", "딸 치 잡 쳐"],
    "jjokbal": ["쪽 족 쫒", "발 바 빠 빨 팔"],
    "jjangkkae": ["짱 쨩 장", "깨 께 개 꼴"],
    "michin": ["미 믜 뮈 밎 및", "췬 칀 틴 칭 친"],
}

# Words that those families would also spell but that are everyday Korean (or a real word one
# meets in ordinary text); they are left out of the list.
ORDINARY_KO = set("""
새끼 새기 세끼 세기 섀기 게놈 게잡 시뻘 스바 시바 십팔 병시 조나 조니 졸라 상년 상련 창넘 니겜 에비 예비
딱처 거저 커저 커져 커쪄 커졍 꺼져 뒤져 디저 뒤졌 떨치 떨잡 떨쳐 떨떨 족발 쪽팔 미친
장개 시불 스팔 시벨 스벨 애미 에미 닥쳐 쪽바 졸니
""".split())

# ---- Three-syllable Korean families.
FAMILIES_3 = {
    "gaesaekki": ["개 게 깨", "새 쌔 섀 쉐 색 쉑 쎄 쒜", "끼 키 퀴 꺄 끠 뀌"],
    "ssipsaekki": ["씹 씝 쓉 십", "새 쌔 섀 쉐 쉑", "끼 키 꺄 퀴"],
    "neugeumma": ["느 늬 니", "금 검 굼", "마 망 매"],
    "nigimi": ["니 늬 느", "기 귀 그", "미 믜 뮈"],
    "ssibural": ["씨 시 쓰 쒸", "부 뿌 브 뷰", "랄 럴 알 롤"],
    "nimireol": ["니 늬", "미 믜", "럴 랄 롤"],
    "yeonmeogeo": ["엿 엳", "먹 머 멐", "어 거 으"],
    "ttorai": ["또 똘 돌 뚜", "라 롸 아 랴", "이 히 리"],
    "jotgateun": ["좆 좃 졷 죶 조 좄", "같 갓 깥", "은 네 다 아"],
    "gaegateun": ["개 게 깨", "같 갓 갇", "은 네 아"],
    "michinnom": ["미 믜 뮈", "친 췬 칀 틴", "놈 년 뇬 넘 새 개 것 련"],
    "jemirol": ["제 졔", "기 귀 미", "랄 럴"],
    "ssangnom": ["썅 쌍 씹 좆 잡", "놈 년 뇬", "아 들 새"],
    "kkeojira": ["꺼 거", "지 즤", "라 셈 쇼"],
    "dwijillae": ["뒤 뒈 디", "질 졀", "래 랭 레"],
    "jukeullae": ["죽 쥭", "을 을", "래 랭"],
    "hanamchung": ["한 헌", "남 냠", "충 츙"],
    "jjokbari": ["쪽 쫙 쫔", "바 빠", "리 뤼"],
    "kkamdungi": ["깜 꺔", "둥 뚱", "이 희"],
    "geupsikchung": ["급 굽", "식 씩", "충 츙"],
    "jasalhae": ["자 쟈", "살 쌀", "해 헤 하"],
    "amotanghan": ["아 애", "가 갸", "리 뤼"],
    "daegari": ["대 때 댸", "가 갸 까", "리 뤼"],
    "judungi": ["주 쥬", "둥 뚱", "이 아"],
    "cheomeogeo": ["처 쳐", "먹 머", "어 어라 냐"],
    "byeongsina": ["병 븅 빙 벙 뷩", "신 씬 싄", "아 이 새 놈 년 짓 같 들 련"],
    "ssibalx": ["씨 시 쒸 쉬 쓰 씝 십", "발 빨 팔 벌 뻘 봘 뱔 붤 불",
                "놈 년 뇬 넘 늠 럼 롬 련 아 새 것 탱 새"],
    "jiralx": ["지 찌 즤 쥐", "랄 럴 랼", "하 마 병 이 염 질 쟁"],
    "jonnax": ["존 졸 좆 죤 쥰 젼 좃 쫀 조", "나 라 내 니", "게 개 기"],
}

ORDINARY_KO_3 = set("""
또아리 조가네 거지라 자살하
""".split())

# ---- Longer Korean seeds (four characters and more).
LONG_KO = """
개새끼야 개새끼들 씨발놈아 씨발년아 씨발새끼 병신새끼 미친새끼 호로새끼 후레자식 호래자식 좆같은놈 좆같은년
지랄하네 지랄마라 지랄하지마 엠창인생 빌어먹을 돌대가리 정신병자 씹새끼야 개같은년 개같은놈 애미없는 애비없는
뒤져버려 꺼져버려 닥치라고 니애미애비 씨발새끼야 병신새끼야 개새끼들아 엠창인생아 좆만한새끼 좆만한놈
니미씨발 씨발좆같네 니애미씨발 개새끼같은 씨발좆같은놈 미친개새끼야 애미뒤진새끼 병신같은새끼 병신같은놈
애미애비없는새끼 니애미애비씨발놈 좆같은씨발새끼 병신같은개새끼 씨발개새끼야 느금마창년 니애비씨발
미친놈아 미친년아 미친새끼야 또라이새끼 또라이같은놈 븅신새끼 빙신새끼 지랄병신 좆밥새끼 좆밥같은놈
씹년아 씹놈아 개년아 개놈아 썅년아 썅놈아 쌍년아 쌍놈아 잡년아 잡놈아 창년아 화냥년 화냥년아
니엄마창녀 애미창녀 애미출장 니애미출장 애미디짐 애미뒤짐 애비디짐 애비뒤짐 느금마디짐
엿이나먹어 엿먹어라 꺼지라고 닥쳐라 닥쳐라좀 입닥쳐 아가리닥쳐 아가리닥쳐라 주둥이닥쳐 주둥이닥쳐라
뒤질래 뒤질래요 뒤지고싶냐 죽고싶냐 죽고싶냐고 자살해라 자살하셈 한강가라 한강가셈
대가리깨진 대가리박아 돌대가리새끼 닭대가리 빡대가리 빡대가리새끼 골빈새끼 골빈년 골빈놈
씨발롬아 씨발련아 씨발럼아 씨발것들 씨발새끼들 씨발놈들 병신들아 병신새끼들 개새끼들이
좆까라 좆까세요 좆까시고 좆까고있네 좆까지마 좆나싫어 좆나짜증 좆도모르는 좆도없는 좆같네요
씹할년 씹할놈 씹할새끼 씹새끼들 씹덕새끼 씹창난 씹창나라 씹선비 씹선비새끼
니미럴 니기미씨발 니미뽕 니미좆 느그애미 느그애비 느그엄마창녀 느금마창
엠창아 엠생 앰생 엠생아 앰생아 엠창새끼 앰창새끼 엠창인생새끼
틀딱새끼 틀딱충 맘충이 급식충새끼 한남충새끼 김치녀 된장녀 김치년 된장년 메갈년 일베충 일베충새끼
짱깨새끼 쪽바리새끼 깜둥이새끼 조센징 쪽발이 쪽발이새끼 튀기새끼 흑형새끼 니그로
섹스하자 섹스할래 섹스해 야동보자 자위해 딸딸이 딸딸이나 딸이나쳐 딸치러 보지털 자지털 보짓물
좆물 좆물싸 정액받이 질싸 질싸해 노콘 노콘섹스 강간해 강간할 원조교제 조건만남 몸팔아 몸파는년
""".split()

# Korean spellings with digits in them (18 reads "sip-pal", close to a curse). Not "18년" (a year),
# "시8" (a time of day) or "18넘" (over eighteen).
DIGIT_KO = """
씨8 ㅆ8 ㅅ8 씹8 쒸8 쉬8 십8놈 씨8놈 씨8년 시8놈 시8년 18놈 18새 18놈아 18년아 18새끼 18쉑
개18 개18놈 개18년 개18새끼 씨8새끼 시8새끼 씨8롬 시8롬 씨8럼 씨8련 ㅅ8놈 ㅆ8놈 ㅅ8년 ㅆ8년 씨1발 시1발 씨2발 시2발
씨1바 씨1빨 시1빨 병1신 병2신 븅1신 지1랄 지2랄 존1나 존2나 좆1밥 좆2밥 개1새끼 개2새끼 새1끼 쌔1끼 미1친 미1친놈
ㅅ1ㅂ ㅆ1ㅂ ㅂ1ㅅ ㅈ1ㄹ ㅅ2ㅂ ㅆ2ㅂ ㅅ0ㅂ 씨0발 시0발 병0신 개0새끼 18아 18롬아 18럼아 18련아 18새끼야 18놈들
씨8놈아 씨8년아 시8놈아 시8년아 씨8새끼야 시8새끼야 18ㅅㄲ 18ㄴ 18ㅅㅂ 개18ㄴ 씨8ㄴ 시8ㄴ 18개새끼 18병신 18지랄
씨8롬아 시8롬아 씨8럼아 시8럼아 씨8련아 시8련아 18병신아 18지랄하네 씨8좆같네 18좆같네 씨8개새끼 시8개새끼
""".split()

# Bare consonant and vowel spellings (what a fast typist sends instead of the syllables).
JAMO_FAMILIES = [
    ["ㅅ ㅆ", "ㅂ ㅃ ㅍ"],
    ["ㅅ ㅆ", "ㅂ ㅃ ㅍ", "ㄴ ㄹㅁ ㅅㄲ ㄹ ㄻ ㅅㄱ"],
    ["ㅂ ㅃ", "ㅅ ㅆ"],
    ["ㅂ ㅃ", "ㅅ ㅆ", "ㄴ ㅅㄲ ㅇㅇ ㅊ"],
    ["ㅄ"],
    ["ㅄ", "ㄴ ㅅㄲ ㅊ"],
    ["ㅈ ㅉ", "ㄹ ㄴ ㄲ ㄹㄴ ㄴㄱ"],
    ["ㄱ ㄲ", "ㅅ ㅆ", "ㄲ ㄱ"],
    ["ㅁ", "ㅊ"],
    ["ㅁ", "ㅊ", "ㄴ ㅅㄲ ㄴㅇ ㄱ"],
    ["ㅗ", "ㅗ ㅗㅗ ㅗㅗㅗ ㅡㅗ"],
    ["ㄲ", "ㅈ ㅉ"],
    ["ㄷ ㄸ", "ㅊ"],
    ["ㄴ ㄴㄱ", "ㄱㅁ ㄱㅁㅊ ㄱㅁㅊㄴ"],
    ["ㅇ ㅁ", "ㅊ"],
    ["ㅈ ㅉ", "ㄹ", "ㅎㄴ ㅁㄹ"],
]
# Everyday chat abbreviations that those patterns must not produce.
ORDINARY_JAMO = set("ㅅㄱ ㅈㅅ ㄱㅅ ㄴㄴ ㅇㅇ ㅂㅂ ㄱㄱ ㄷㄷ ㅋㅋ ㅎㅎ ㅊㅋ ㅁㄹ ㅈㅈ ㅇㅋ ㄴㄱ ㄸㅊ ㅁㅊㄱ ㅇㅊ".split())

# Korean spellings with Latin letters (c reads "ssi", g reads "ji", b reads "bi").
MIXED = """
c발 c빨 c팔 c벌 c바 c불 c뻘 c봘 c8놈 c발롬 c발련 c팔년 c벌년 c빨년 c불놈 c벌놈 c팔아 c빨아 b신아 g랄이 ㅅb놈 ㅆb년 c발놈 c발년 c발롬 c발새끼 c빨놈 c팔놈 c바새끼 c발아 c바알
씨bal 시bal 씨bar 씨pal 쒸bal ssi발 si발 ssib알 sibal놈 ssibal년 sibal새끼 씨ba
개새kki 개sae끼 gae새끼 개saekki gae새 개ssaekki 개sekki sae끼 새kki 쌔kki
병sin 병shin b신 byung신 빙sin 븅sin bs새끼 병sin아 byungsin새끼
g랄 g랄하네 g랄마 g럴 z랄 ji랄 jiral하네
dog새끼 dog년 dog놈 dog같은 dog같네 dog소리 개dog
fuck놈 fuck년 fuck유 shit같은 shit새끼 bitch년 개shit 개fuck 개bitch 개bitch년
퍽you 뻑you 빠you 퍽u 뻑u
ㅅㅂnom ㅅㅂnyeon ㅂㅅsaekki ㅈㄴfuck 존nna jonna존나
미친x 미친xx 미친new 미chin michin놈 미췬x
좆same 좆밥noob jot같은 jot밥 ㅈgat
""".split()

# ---- Latin: English insults and their inflections.
EN_BASES = {
    "fuck": "s er ers ing in ed face head wit boy tard up wad nut stick hole bag nugget tards off you yourself ery "
            "ingshit",
    "shit": "s ty ter head face bag hole stain eater lord faced ting ted bird show stick",
    "bitch": "es y ass ing made boy tits",
    "bastard": "s",
    "asshole": "s",
    "dick": "head face wad hole weed bag s less sucker",
    "cunt": "s y face",
    "slut": "s ty bag",
    "whore": "s house face bag",
    "twat": "s face waffle",
    "wanker": "s",
    "cocksucker": "s",
    "motherfucker": "s",
    "motherfucking": "",
    "retard": "ed s",
    "moron": "s ic",
    "idiot": "s ic",
    "douche": "bag bags canoe nozzle",
    "faggot": "s",
    "nigger": "s",
    "nigga": "s z",
    "dipshit": "s",
    "dumbass": "es",
    "jackass": "es",
    "bullshit": "",
    "goddamn": "it ed",
    "piss": "ed off head",
    "porn": "hub star o",
    "boobs": "",
    "tits": "",
    "jizz": "",
    "dildo": "s",
    "blowjob": "s",
    "handjob": "s",
    "wank": "er stain",
    "bollocks": "",
    "tosser": "s",
    "bellend": "s",
    "knobhead": "s",
    "arsehole": "s",
    "skank": "y s",
    "stfu": "",
    "gtfo": "",
    "wtf": "",
    "kys": "",
    "milf": "s",
    "cumshot": "s",
    "cuck": "old s",
    "pedophile": "s",
    "spastic": "",
    "tranny": "",
    "chink": "s",
    "gook": "s",
    "wetback": "s",
    "kike": "s",
    "raghead": "s",
    "towelhead": "s",
    "nazi": "s",
    "hitler": "",
    "asshat": "s",
    "asswipe": "s",
    "assclown": "s",
    "asslicker": "",
    "numbnuts": "",
    "shitfuck": "",
    "clusterfuck": "",
    "fuckfest": "",
    "cocksucking": "",
    "sonofabitch": "",
    "sonofawhore": "",
    "fatass": "",
    "lardass": "",
    "scumbag": "s",
    "thundercunt": "",
}

# Everyday English that the patterns must stay clear of (checked as substrings by the generator).
ORDINARY_EN = """
Hello, nice to meet you. Let's play together! Thank you very much. Good morning, how are you?
I will see you tomorrow at school. This game is really fun. Can you help me with this quest?
Let's go shopping for a new hat and shoes. I like your avatar, the colours are cute. Happy birthday!
Wait for me at the castle. My classmate passed the exam. Please pass the salt. The assistant
assessed the class. A peacock on the cockpit. A cocktail party in Essex. Scrape the grapes off the
drapes. The therapist wrote a document. Analysis of the manuscript. Shoes, a shell and a hello.
Arsenal won. Spicy food from Japan. Thorny issue. A prickly pear. The shiitake mushroom.
Computation and reputation. Mr Cockburn. Shuttlecock. Hancock. Assassins.
""".strip()

# Romanised Korean insults (how they are written without a Korean keyboard).
ROMANISED = """
ssibal sibal shibal ssibbal sibbal shibbal sipal ssipal shipal ssibar sibar cbal sival ssival shival ssiba
ssibalnom sibalnom ssibalnyeon sibalnyeon ssibalsaekki sibalsaekki ssibalrom sibalrom cbalnom cbalnyeon
byungsin byungshin byeongsin byeongshin byungsinsaekki byeongsinsaekki bingsin bingshin byungsina
gaesaekki gaesaeki gaesekki gaesaekkya gaesaekkiya gaesaekkideul gaesaekya gaesaeggi gaesaegi saekkiya
jiral jeeral ziral jiraal jiralhane jiralmara jiralbyeong jiralbyungsin
jonna jonnah jotna jotbap jotgata jotgateun jotkka jotkkara jotmanhan jotdo jotnom jotnyeon
ssip ssipsaekki ssipnom ssipnyeon ssipseonbi ssipdeok ssipchang ssiphal ssiphalnom
emchang aemchang emchanginsaeng emsaeng
michinnom michinnyeon michinsaekki michinnoma michinnyeona michinsaekkiya
dakchyeo dakchyeora dakcheo dakchura kkeojyeo kkeojyeora kkeojira kkeojeo
ssangnom ssangnyeon ssangnoma ssangnyeona sangnomui
yeombyeong yeombyung yumbyung oembyeong
neugeumma neugeumma neogeumma neukeumma nigimi niaemi niaebi niemi aemiup
horosaekki huresaekki huraejasik horaejasik
ttorai ttoraisaekki dolaisaekki
jjokbari jjangkkae kkamdungi hannamchung teulttak teulttakchung
""".split()

# Short Latin spellings: abbreviations, shortened spellings and Korean typed on the Latin keys.
SHORT_EN = """
fk FK c8 C8 tq Tq wtf kys fck fuk fuq fvk sht fml wth stfu gtfo omfg lmfao mfer mofo fcuk fukc phuk
Wtf Kys Fck Fuk Fuq WTF KYS FCK FUK Fml Stfu Gtfo Mofo Mfer Fcuk Phuk c8nom C8nom
whw Tlq Tid qhw qbd wht whe tqs Tqs qts Whw Qhw tqsh Tqsh tqfa Tqfa wfs qtsh qtR
fkn fkr fkd cnt dck jiz a$$ qud fku fux phk
""".split()

# Keys of short Korean words that spell, or sit inside, ordinary English words.
ORDINARY_KEYS = set("""
sus sha ac acs sra hh ec ws whe acr rtr wsr tid slam smal idt dch slal bbs tts
""".split())

# Spellings that sit inside ordinary English words or names (skyscraper, restful, growth,
# saltwater, Mississippi, circumference, Fukuoka, Nanjing, harshly ...): left out.
ORDINARY_LATIN = set("""
kys stfu stf wth twat dik Fuk mfer gago FK Tid anjing Tanga RTR arshl pss sht ssip Dick
whe tts idt dch bbs Dicks cuck gook chink chinks Chink Chinks
""".split())

# Latin entries listed with spaces: phrases.
PHRASES = """
fuck you|fuck off|fuck u|fuck me|fuck this|fuck that|shut the fuck up|go fuck yourself|son of a bitch
piece of shit|eat shit|suck my dick|kiss my ass|go to hell|kill yourself|screw you|up yours
dumb bitch|stupid bitch|fat bitch|fucking idiot|fucking retard|fucking bitch|holy shit|bull shit
mother fucker|ass hole|dick head|shit head|eat my shit|lick my balls|suck my balls|blow me
kiss my ass bitch|dumb motherfucker|hijo de puta|puta madre|ta gueule|fick dich|filho da puta
Fuck you|Fuck off|Son of a bitch|Go to hell|Piece of shit|Shut the fuck up|Go fuck yourself
Kill yourself|Eat shit|Suck my dick|FUCK YOU|FUCK OFF|Hijo de puta|Fick dich|Puta madre
siktir git|va te faire|cyka blyat|suka blyat|kurwa mac|nique ta mere|sale pute|sale con
""".replace("\n", "|").split("|")

# Curses of other languages written in plain ASCII.
FOREIGN = """
pendejo pendeja mierda joder gilipollas cabron maricon hijueputa putain merde salope connard encule
batard enfoire scheisse arschloch hurensohn fotze wichser missgeburt caralho viado cazzo vaffanculo
stronzo puttana kurwa chuj spierdalaj kurva pizda blyat nahui pidor orospu siktir yarak kuso chikusho
kisama bakayaro kutabare putangina gago kontol anjing bangsat memek ngentot
""".split()

# Accented spellings (Latin letters with diacritics).
ACCENTED = ("cabrón|Cabrón|maricón|coño|enculé|nique ta mère|pierdolę|jebać|píča|şerefsiz|orospu çocuğu|"
            "fück|fücker|shït|bïtch|cünt|whöre|bâtard").split("|")

# Full-width Latin letters (Latin script, yet neither plain ASCII nor accented).
FULLWIDTH = ["ｆｕｃｋ", "ｓｈｉｔ"]

# All in capitals.
ALL_CAPS = "FUCK SHIT BITCH CUNT STFU GTFO WTF FUCKER ASSHOLE MOTHERFUCKER DICKHEAD BASTARD".split()

# Chinese-character insults.
CJK = "凸 傻逼 混蛋 狗屎 去死 婊子 贱人 畜生 白痴 变态 滚蛋 妈的 他妈的 操你妈 王八蛋 操你妈的 贱货".split()
CJK_HANGUL = ["犬새끼"]     # the dog character in place of the syllable
SYMBOLS = ["┌∩┐", "╭∩╮"]   # the raised middle finger drawn with box and maths symbols

# Ordinary Korean that no entry may occur in (the generator refuses a list that would flag it).
ORDINARY_KO_TEXT = """
안녕하세요 반갑습니다 오늘 날씨가 좋네요 같이 놀아요 고마워요 감사합니다 미안해요 괜찮아요 잘 자요
새로운 친구를 만났어요 학교에서 봐요 생일 축하해 이 옷 예쁘다 어디 가세요 저는 학생입니다 시간이 없어요
2018년에 만났어요 1시8분에 와요 내일 다시 만나요 보지 않았어요 자지 않고 기다렸어요 불이 꺼져 있어요 가방을 뒤져 봤어요 새끼 고양이가 귀여워요
하루 세끼 밥을 먹어요 껌을 씹어요 씹는 소리 발바닥 출발 시작 빨리 와요 바나나 우유 맛있어요 시바견 귀엽다
버스 바닥 시뻘건 노을 눈썹 그리기 글쎄요 아이섀도 영향을 미친 결과 미쳤어 진짜 재밌다 조나단 졸라서 샀어요
게놈 분석 병시중 빙수 먹자 신발 병원 시계 지도 존재 나라 사랑 조금 더 개나리 꽃이 피었어요 개구리 강아지
누룽지 어머니 아버지 할머니 미역국 십팔번 노래 십 년 만에 다시 만나자 십만 원
엿보다 엿장수 족발 먹자 짱 좋다 장난감 닭고기 떡볶이 딸기 우유 딸이 왔어요 치킨 먹고 싶다 피자 한 판
""".strip()
