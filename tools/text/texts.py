#!/usr/bin/env python3
"""Writes resources/Text/TextData.json from the rows below (key, then language -> text).

Languages not given for a row are left out of it, so the game falls back to English.
Run: python3 tools/text/texts.py
"""
import json
import pathlib

LANGS = ["korean", "english", "portuguese", "chinese_traditional", "chinese_simplified", "japanese",
         "russian", "vietnamese", "spanish", "indonesian"]

ROWS = [
    ("popup_nop_network_title", {"korean": "네트워크 연결 없음", "english": "No Network",
        "japanese": "ネットワーク未接続", "spanish": "Sin conexión", "portuguese": "Sem conexão"}),
    ("popup_nop_network_contents", {"korean": "인터넷 연결을 확인해 주세요.\n연결되면 자동으로 다시 시도합니다.",
        "english": "Please check your internet connection.\nWe will try again as soon as it is back.",
        "japanese": "インターネット接続を確認してください。\n接続が戻ると自動で再試行します。",
        "spanish": "Revisa tu conexión a internet.\nVolveremos a intentarlo en cuanto vuelva.",
        "portuguese": "Verifique sua conexão com a internet.\nTentaremos de novo assim que ela voltar."}),
    ("message_check_log_in", {"korean": "로그인 확인 중", "english": "Checking sign-in",
        "japanese": "ログインを確認中", "spanish": "Comprobando inicio de sesión", "portuguese": "Verificando login"}),
    ("word_making_up_brisora", {"korean": "브리소라를 꾸미는 중", "english": "Dressing up Brisora",
        "japanese": "ブリソラを準備中", "spanish": "Preparando Brisora", "portuguese": "Preparando Brisora"}),
    ("word_joining_server", {"korean": "서버에 접속하는 중", "english": "Joining the server",
        "japanese": "サーバーに接続中", "spanish": "Conectando al servidor", "portuguese": "Entrando no servidor"}),
    ("word_now_loading", {"korean": "불러오는 중", "english": "Now loading",
        "japanese": "読み込み中", "spanish": "Cargando", "portuguese": "Carregando"}),
    ("popup_copied", {"korean": "복사되었습니다.", "english": "Copied.",
        "japanese": "コピーしました。", "spanish": "Copiado.", "portuguese": "Copiado."}),
    ("popup_version_update_title", {"korean": "업데이트 안내", "english": "Update Available",
        "japanese": "アップデートのお知らせ", "spanish": "Actualización disponible", "portuguese": "Atualização disponível"}),
    ("popup_version_update_contents", {"korean": "새 버전이 나왔습니다.\n스토어에서 업데이트해 주세요.",
        "english": "A new version is out.\nPlease update from the store.",
        "japanese": "新しいバージョンがあります。\nストアでアップデートしてください。",
        "spanish": "Hay una nueva versión.\nActualiza desde la tienda.",
        "portuguese": "Há uma nova versão.\nAtualize pela loja."}),
    ("popup_quitgame_title", {"korean": "게임 종료", "english": "Quit Game",
        "japanese": "ゲーム終了", "spanish": "Salir del juego", "portuguese": "Sair do jogo"}),
    ("popup_quitgame_contents", {"korean": "게임을 종료하시겠습니까?", "english": "Do you want to quit the game?",
        "japanese": "ゲームを終了しますか？", "spanish": "¿Quieres salir del juego?", "portuguese": "Deseja sair do jogo?"}),
    ("popup_name_length_title", {"korean": "닉네임 길이", "english": "Nickname Length",
        "japanese": "ニックネームの長さ", "spanish": "Longitud del apodo", "portuguese": "Tamanho do apelido"}),
    ("popup_name_length_contents", {"korean": "닉네임은 2글자 이상이어야 합니다.",
        "english": "A nickname needs at least 2 characters.",
        "japanese": "ニックネームは2文字以上にしてください。",
        "spanish": "El apodo necesita al menos 2 caracteres.",
        "portuguese": "O apelido precisa de pelo menos 2 caracteres."}),
    ("popup_prevent_spam_title", {"korean": "사용할 수 없음", "english": "Not Allowed",
        "japanese": "使用できません", "spanish": "No permitido", "portuguese": "Não permitido"}),
    ("message_inappropriate_text", {"korean": "부적절한 단어가 포함되어 있습니다.",
        "english": "This text contains inappropriate words.",
        "japanese": "不適切な言葉が含まれています。",
        "spanish": "El texto contiene palabras inapropiadas.",
        "portuguese": "O texto contém palavras inadequadas."}),
    ("popup_ban_special_character_contents", {"korean": "특수문자는 사용할 수 없습니다.",
        "english": "Special characters cannot be used.",
        "japanese": "特殊文字は使用できません。",
        "spanish": "No se pueden usar caracteres especiales.",
        "portuguese": "Caracteres especiais não podem ser usados."}),
    ("popup_play_service_title", {"korean": "게임 서비스", "english": "Games Service",
        "japanese": "ゲームサービス", "spanish": "Servicio de juegos", "portuguese": "Serviço de jogos"}),
    ("popup_play_service_contents", {"korean": "게임 서비스 계정에 연결하시겠습니까?",
        "english": "Link this account to the games service?",
        "japanese": "ゲームサービスのアカウントと連携しますか？",
        "spanish": "¿Vincular esta cuenta al servicio de juegos?",
        "portuguese": "Vincular esta conta ao serviço de jogos?"}),
    ("popup_missing_search_word_title", {"korean": "검색어를 입력해 주세요.", "english": "Please enter a search word.",
        "japanese": "検索ワードを入力してください。", "spanish": "Escribe una palabra para buscar.",
        "portuguese": "Digite uma palavra para buscar."}),
    ("popup_restart_app", {"korean": "앱을 다시 시작해 주세요.", "english": "Please restart the app.",
        "japanese": "アプリを再起動してください。", "spanish": "Reinicia la aplicación.",
        "portuguese": "Reinicie o aplicativo."}),
    ("popup_ad_fail_title", {"korean": "광고 준비 중", "english": "Ad Not Ready",
        "japanese": "広告を準備中", "spanish": "Anuncio no disponible", "portuguese": "Anúncio indisponível"}),
    ("popup_ad_fail_contents", {"korean": "광고를 불러오지 못했습니다.\n잠시 후 다시 시도해 주세요.",
        "english": "The ad could not be loaded.\nPlease try again in a moment.",
        "japanese": "広告を読み込めませんでした。\nしばらくしてからもう一度お試しください。",
        "spanish": "No se pudo cargar el anuncio.\nInténtalo de nuevo en un momento.",
        "portuguese": "Não foi possível carregar o anúncio.\nTente novamente em instantes."}),
    ("word_ok", {"korean": "확인", "english": "OK", "japanese": "OK", "spanish": "Aceptar", "portuguese": "OK"}),
    ("word_yes", {"korean": "예", "english": "Yes", "japanese": "はい", "spanish": "Sí", "portuguese": "Sim"}),
    ("word_no", {"korean": "아니요", "english": "No", "japanese": "いいえ", "spanish": "No", "portuguese": "Não"}),
    ("word_touch_to_start", {"korean": "화면을 터치하세요", "english": "Touch to start",
        "japanese": "画面をタッチしてください", "spanish": "Toca para empezar", "portuguese": "Toque para começar"}),
    ("popup_overlap_login_contents", {"korean": "다른 기기에서 계정에 로그인했습니다. 게임을 종료합니다.",
        "english": "Your account was signed in on another device. The game will close."}),
    ("word_", {"korean": "알림", "english": "Notice"}),
    ("popup_block_warning", {"korean": "{0}님, 다른 플레이어들이 여러 번 차단했습니다. 더 차단되면 채팅이 제한됩니다.",
        "english": "{0}, other players have blocked you several times. Further blocks will restrict your chat."}),
    ("popup_block_messages", {"korean": "{0}님, 많은 플레이어에게 차단되어 {1} 동안 채팅과 활동이 제한됩니다.",
        "english": "{0}, you were blocked by many players. Chat and activities are restricted for {1}."}),
    ("word_min", {"korean": "분", "english": " min"}),
    ("word_hour", {"korean": "시간", "english": " hour"}),
    ("word_day", {"korean": "일", "english": " day"}),
    ("message_block_spam", {"korean": "지금은 채팅할 수 없습니다.", "english": "You can't chat right now."}),
    ("popup_att_contents", {"korean": "맞춤형 광고를 보여 드리기 위해 앱 설정에서 추적을 허용해 주세요.",
        "english": "To show you ads that suit you, please allow tracking in the app's settings."}),
    ("word_go_setting", {"korean": "설정으로 이동", "english": "Go to Settings"}),
    ("word_close", {"korean": "닫기", "english": "Close"}),
    ("popup_failed_join_room", {"korean": "방 입장에 실패했습니다.", "english": "Failed to join the room.",
        "japanese": "ルームに入れませんでした。", "spanish": "No se pudo entrar en la sala.",
        "portuguese": "Não foi possível entrar na sala."}),
    ("popup_exist_nick_name_contents", {"korean": "이미 사용 중인 닉네임입니다.", "english": "This nickname is already taken.",
        "japanese": "このニックネームはすでに使われています。", "spanish": "Ese apodo ya está en uso.",
        "portuguese": "Este apelido já está em uso."}),
    ("message_save_profile", {"korean": "프로필을 저장했습니다.", "english": "Profile saved.",
        "japanese": "プロフィールを保存しました。", "spanish": "Perfil guardado.", "portuguese": "Perfil salvo."}),
    ("word_cancel", {"korean": "취소", "english": "Cancel"}),
    ("popup_save_character_title", {"korean": "저장", "english": "Save"}),
    ("popup_save_character_contents", {"korean": "캐릭터를 저장할까요?", "english": "Save this character?"}),
    ("popup_reset_character_title", {"korean": "초기화", "english": "Reset"}),
    ("popup_reset_character_contents", {"korean": "캐릭터를 초기화할까요?", "english": "Reset this character to the default outfit?"}),
    ("popup_quit_customizing_title", {"korean": "나가기", "english": "Leave"}),
    ("popup_quit_customizing_contents", {"korean": "저장하지 않고 나갈까요?", "english": "Leave without saving?"}),
]


def main():
    seen = set()
    data = []
    for key, texts in ROWS:
        assert key not in seen, key
        seen.add(key)
        unknown = set(texts) - set(LANGS)
        assert not unknown, (key, unknown)
        row = {"key": key}
        row.update({lang: texts[lang] for lang in LANGS if lang in texts})
        data.append(row)
    out = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Text" / "TextData.json"
    out.write_text(json.dumps({"data": data}, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
