<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CEvalDialog</name>
    <message>
        <source>着手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値算出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>場所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>着手場所を選択して下さい</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGameController</name>
    <message>
        <source>黒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不正な定石です

Error Line: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石ファイルが見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>はパスです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンピュータ同士の対局です
観戦しますか？

中断するには [ESC] を押してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> が思考中です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>少しお待ちください...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM(黒)&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM(白)&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定打ち(黒)&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定打ち(白)&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER(黒)&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER(白)&gt; </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGameEndDialog</name>
    <message>
        <source>新規対局(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGameScore</name>
    <message>
        <source>黒の %d 石勝ちです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白の %d 石勝ちです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引き分けです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終局 - %d 対 %d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvalis ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>進む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>ツールバー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値の表示(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示項目(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードの空きの数(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手数(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータスバーを隠す(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 キーを押すとヘルプを表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物理メモリ: %1KB
空き物理メモリ: %2KB
ユーザー名: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブラウザの起動に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNimboSetupDialog</name>
    <message>
        <source>探索する深さは 3 以上でなければなりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全先読みは 0 以上でなければなりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>必勝先読みは完全先読み以上でなければなりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定 - Nimbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>思考を表示する(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>思考を高速化する（すこし弱くなる）(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石ファイルを使う(&amp;J)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クライアントの定石を使用する(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimboの強さを選択して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱い(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>強い(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石ファイルが見つかりません
ファイル名を確認して下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不正な定石です

Error Line: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimbo - 定石読み込み</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COutputWindow</name>
    <message>
        <source>アウトプット</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPelkoSetupDialog</name>
    <message>
        <source>１～１６までの現実的な数値でなければなりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１～２４までの現実的な数値でなければなりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｴﾗｰ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelko RVS オプション設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>思考の表示&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石の利用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中盤読み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全読み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayRecordDialog</name>
    <message>
        <source>棋譜を再生</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初手から再生する(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の位置から再生する(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackCommands</name>
    <message>
        <source>棋譜を再生中です...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESCで棋譜の再生を終了します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜の再生&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生を開始しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜の再生を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>設定する項目がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石通りです</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayerDialog</name>
    <message>
        <source>対局者設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先手(&amp;B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後手(&amp;W):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;F)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディレクトリ(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒白交代(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入門用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定する項目がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>の接続に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPluginCatalog</name>
    <message>
        <source>の接続に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者設定&gt; 外部リバーシルーチンを切断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者設定&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>に接続しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordCommands</name>
    <message>
        <source>ボードの設定を有効にしますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordFileCommands</name>
    <message>
        <source>が開けません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記譜の読み込みに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手番設定に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グローバルメモリを確保できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グローバルメモリをロックできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードをオ－プンできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードの内容を空にできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードにデータを設定できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードをオープンできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>]

この棋譜を読み込みますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSearchDirDialog</name>
    <message>
        <source>外部リバーシルーチンを読み込むフォルダを選択して下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索ディレクトリの設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>マルチスレッド対応(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミリ秒のディレイをかける(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスを自動化する(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定打ちを自動化する(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンピュータ同士の対局開始時に警告を表示する(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キーボードカーソルを使用する(&amp;K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アニメーションする(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミリ秒のディレイをかける(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全ての石を同時にひっくり返す(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>効果音を鳴らす(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アニメーション中も効果音を鳴らす(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サウンドファイルを使う(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終局時に効果音を鳴らす(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値を表示する(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード座標を表示する(&amp;Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次に置いた手を表示する(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旧式のツールバーを使用する(&amp;O) &lt;再起動後に有効&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>システムトレイにアイコンを表示する(&amp;I) &lt;再起動後に有効&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウインドウサイズを記憶する(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先手の石</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後手の石</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石が置ける位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最後に置いた位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マス目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード座標</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キーボードカーソル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石探索に使用する定石ファイル(&amp;S):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最善手探索に使用する外部リバーシルーチン(&amp;B):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示言語 / Language(&amp;L):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSettingsCommands</name>
    <message>
        <source>定石読み込み&gt; %d 個の定石を読み込みました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetupPages</name>
    <message>
        <source>基本的な設定を行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１手あたり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードの空きの数(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手数(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サウンドに関する設定を行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参照(&amp;R)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参照(&amp;B)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カーソルの設定を行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標準(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旧バージョン(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルールの設定を行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本方式(J)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アメリカ方式(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOS方式(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の設定を行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>研究に関する設定を行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数を入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetupPropertySheet</name>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本１</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本２</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カーソル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>研究</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatusPanes</name>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終局</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白番</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒番</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStudyCommands</name>
    <message>
        <source>定石探索&gt; 現在の手に定石はありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在の手に定石はありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石探索&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>の接続に失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> が最善手を探索しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>少しお待ちください...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> が最善手です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最善手探索&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESCで完全先読みを中止します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全先読み&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先読みを開始しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全先読みを終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先読みを中断しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先読みを終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>必要な DLL ファイル &quot;Nimbo.rvs&quot; が見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新版の Nimbo.rvs をインストールして下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値算出中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値算出&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>算出を開始しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>算出を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値算出を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESCで終盤解析を終了します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終盤解析&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析を開始しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終盤解析を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>開始(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局を開始する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局を中止する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規対局開始(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを初期化して対局を開始する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規対局開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者設定(&amp;P)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者を設定する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アプリケーションを終了する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アプリケーションの終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直前の手まで戻す(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直前の手まで戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先頭へ移動(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局面を最初に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初に移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１手戻す(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局面を１つ戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１手戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１手進める(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局面を１つ進める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１手進める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最後へ移動(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局面を最後にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最後に移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜をクリップボードにコピーする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードのテキストを棋譜として読み込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜を開く(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜を開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜の保存(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜を保存する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜の保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜の再生(&amp;R)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜を再生する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜の再生</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード初期化(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを初期化する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード初期化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード設定(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを設定する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒先手(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先手を黒で開始する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒先手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白先手(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先手を白で開始する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白先手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白黒反転(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード上の石を反転する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白黒反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てを除去(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード上の全ての石を除去する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てを除去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを上下反転する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを左右反転する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左回転(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを左に90度回転する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右回転(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボードを右に90度回転する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石探索(&amp;J)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石を探索する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石探索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最善手探索(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最善手を探索する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最善手探索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全先読み(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終盤を完全に読み切る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全先読み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値算出(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>着手可能箇所の評価値を得る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価値算出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終盤解析(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手が最善手だったかを調べる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終盤解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>環境設定(&amp;E)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>環境設定をする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツールバーの表示(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツールバーを表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツールバーの表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータスバーの表示(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータスバーを表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータスバーの表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アウトプットの表示(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アウトプットを表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アウトプットの表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプを表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプの使い方(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプの使い方を表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプの使い方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホームページ [Mossgrove] を開きます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報を表示する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>研究(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web の表示(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始(&amp;A)	Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対局者設定(&amp;P)...	F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード初期化(&amp;C)	Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボード設定(&amp;B)	Ctrl-E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>環境設定(&amp;E)...	F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜を開く(&amp;O)...	Ctrl-O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>棋譜を保存(&amp;S)...	Ctrl-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...	F1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>棋譜ファイル(*.kif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定石ファイル(*.jsk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サウンドファイル(*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IllegalMoveText</name>
    <message>
        <source>コンピュータが不正な位置に置こうとしました
外部リバーシルーチンのエラーです

[%d, %d] - 外部リバーシルーチンの指定した位置
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PipaPlugin</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RiloPlugin</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報 - Rilo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyAnalysis</name>
    <message>
        <source>%c%d を調べています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%c%d から読み切りを開始します. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%c%d を調べています. [%+d %c%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%d手 %s %c%d： 最善手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%d手 %s %c%d： %c%d が最善手 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  黒%d石勝ち</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  白%d石勝ち</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  引き分け</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>レジストリ情報を削除しますか</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
