<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CBridgeSetupDialog</name>
    <message>
        <source>設定 - </source>
        <translation>Settings - </translation>
    </message>
    <message>
        <source>エンジンの設定</source>
        <translation>The engine&apos;s own</translation>
    </message>
    <message>
        <source>コマンドライン(&amp;L):</source>
        <translation>Command &amp;line:</translation>
    </message>
    <message>
        <source>プロトコル(&amp;P):</source>
        <translation>&amp;Protocol:</translation>
    </message>
    <message>
        <source>読みの深さ (NBoard)(&amp;D):</source>
        <translation>Search &amp;depth (NBoard):</translation>
    </message>
    <message>
        <source>1手の秒数 (GTP)(&amp;S):</source>
        <translation>&amp;Seconds per move (GTP):</translation>
    </message>
    <message>
        <source>表示名(&amp;N):</source>
        <translation>Display &amp;name:</translation>
    </message>
    <message>
        <source>1手の制限時間 (秒)(&amp;T):</source>
        <translation>&amp;Time limit per move (seconds):</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>起動しています...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>成功: </source>
        <translation>Success: </translation>
    </message>
    <message>
        <source>失敗: </source>
        <translation>Failed: </translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation>The settings could not be stored</translation>
    </message>
</context>
<context>
    <name>CEvalDialog</name>
    <message>
        <source>着手</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>評価値算出</source>
        <translation>Evaluation values</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>評価値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>着手場所を選択して下さい</source>
        <translation>Please choose the square to play</translation>
    </message>
</context>
<context>
    <name>CEvalGraph</name>
    <message>
        <source>PNG ファイルに保存(&amp;S)...</source>
        <translation>&amp;Save as PNG file...</translation>
    </message>
    <message>
        <source>評価グラフの保存</source>
        <translation>Save the evaluation graph</translation>
    </message>
    <message>
        <source>PNG ファイルを保存できませんでした</source>
        <translation>The PNG file could not be saved</translation>
    </message>
</context>
<context>
    <name>CGameChooserDialog</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>棋譜の選択</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>%1 局の棋譜があります。開く棋譜を選んでください。</source>
        <translation>%1 games. Choose the game to open.</translation>
    </message>
    <message>
        <source>%1 局の棋譜のうち %2 局を読みました。開く棋譜を選んでください。</source>
        <translation>%1 games, of which %2 were read. Choose the game to open.</translation>
    </message>
    <message>
        <source>
読めない棋譜 %1 局は一覧にありません。</source>
        <translation>
%1 games that cannot be read are not listed.</translation>
    </message>
    <message>
        <source>
%1 局目より後の %2 局は読んでいません。</source>
        <translation>
Games after game %1 not read: %2.</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CGameController</name>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>入門用</source>
        <translation>Beginner&apos;s routine</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>不正な定石です

Error Line: %d</source>
        <translation>The joseki file is invalid

Error Line: %d</translation>
    </message>
    <message>
        <source>定石ファイルが見つかりません</source>
        <translation>The joseki file cannot be found</translation>
    </message>
    <message>
        <source>はパスです</source>
        <translation> passes</translation>
    </message>
    <message>
        <source>コンピュータ同士の対局です
観戦しますか？

中断するには [ESC] を押してください</source>
        <translation>The computer plays both sides
Do you want to watch?

Press [ESC] to stop the game</translation>
    </message>
    <message>
        <source> が思考中です</source>
        <translation> is thinking</translation>
    </message>
    <message>
        <source>少しお待ちください...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>COM(黒)&gt; </source>
        <translation>COM(Black)&gt; </translation>
    </message>
    <message>
        <source>COM(白)&gt; </source>
        <translation>COM(White)&gt; </translation>
    </message>
    <message>
        <source>指定打ち(黒)&gt; </source>
        <translation>Only move(Black)&gt; </translation>
    </message>
    <message>
        <source>指定打ち(白)&gt; </source>
        <translation>Only move(White)&gt; </translation>
    </message>
    <message>
        <source>USER(黒)&gt; </source>
        <translation>USER(Black)&gt; </translation>
    </message>
    <message>
        <source>USER(白)&gt; </source>
        <translation>USER(White)&gt; </translation>
    </message>
    <message>
        <source>棋譜を保存しますか？</source>
        <translation>Save the record?</translation>
    </message>
</context>
<context>
    <name>CGameEndDialog</name>
    <message>
        <source>新規対局(&amp;S)</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CGameExchange</name>
    <message>
        <source>%d局目: </source>
        <translation>Game %d: </translation>
    </message>
    <message>
        <source>%d手目 </source>
        <translation>Move %d </translation>
    </message>
    <message>
        <source>GGFの棋譜がありません</source>
        <translation>The text holds no GGF game</translation>
    </message>
    <message>
        <source>棋譜が途中で終わっています</source>
        <translation>The game ends in the middle</translation>
    </message>
    <message>
        <source>GGFの書式として読めない文字があります: </source>
        <translation>Characters that are not GGF: </translation>
    </message>
    <message>
        <source>オセロの棋譜 (GM[Othello]) ではありません</source>
        <translation>Not an Othello game (GM[Othello])</translation>
    </message>
    <message>
        <source>8×8 の盤の棋譜ではありません: </source>
        <translation>Not a game on the 8x8 board: </translation>
    </message>
    <message>
        <source>石の少ない方が勝つ対局 (アンチ) の棋譜は読めません: </source>
        <translation>Games that the side with fewer discs wins (anti) cannot be read: </translation>
    </message>
    <message>
        <source>開始局面 (BO) が読めません</source>
        <translation>The start position (BO) cannot be read</translation>
    </message>
    <message>
        <source> は手として読めません</source>
        <translation> cannot be read as a move</translation>
    </message>
    <message>
        <source> は打てない手です</source>
        <translation> is not a legal move</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>手が多すぎます</source>
        <translation>Too many moves</translation>
    </message>
    <message>
        <source>黒 </source>
        <translation>Black </translation>
    </message>
    <message>
        <source>白 </source>
        <translation>White </translation>
    </message>
    <message>
        <source>結果 </source>
        <translation>Result </translation>
    </message>
    <message>
        <source>棋譜情報&gt; </source>
        <translation>Game&gt; </translation>
    </message>
    <message>
        <source>%d手</source>
        <translation>%d moves</translation>
    </message>
    <message>
        <source>]

この局面を読み込みますか？</source>
        <translation>]

Read this position?</translation>
    </message>
</context>
<context>
    <name>CGameReview</name>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>第%d手 %s %s： </source>
        <translation>Move %d %s %s: </translation>
    </message>
    <message>
        <source>最善手 (</source>
        <translation>best move (</translation>
    </message>
    <message>
        <source> が最善手  損失 </source>
        <translation> was best  loss </translation>
    </message>
    <message>
        <source>の悪手: </source>
        <translation>&apos;s worst moves: </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%s第%d手 %s (損失 %s)</source>
        <translation>%smove %d %s (loss %s)</translation>
    </message>
</context>
<context>
    <name>CGameScore</name>
    <message>
        <source>黒の %d 石勝ちです</source>
        <translation>Black wins by %d discs</translation>
    </message>
    <message>
        <source>白の %d 石勝ちです</source>
        <translation>White wins by %d discs</translation>
    </message>
    <message>
        <source>引き分けです</source>
        <translation>The game is drawn</translation>
    </message>
    <message>
        <source>終局 - %d 対 %d</source>
        <translation>Game over - %d to %d</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvalis ヘルプ</source>
        <translation>Orvalis Help</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation>The settings could not be stored</translation>
    </message>
    <message>
        <source>ツールバー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>ボード設定</source>
        <translation>Board setup</translation>
    </message>
    <message>
        <source>評価値の表示(&amp;V)</source>
        <translation>Show the &amp;value</translation>
    </message>
    <message>
        <source>表示項目(&amp;I)</source>
        <translation>&amp;Item shown</translation>
    </message>
    <message>
        <source>ボードの空きの数(&amp;S)</source>
        <translation>&amp;Empty squares</translation>
    </message>
    <message>
        <source>手数(&amp;N)</source>
        <translation>Move &amp;number</translation>
    </message>
    <message>
        <source>ステータスバーを隠す(&amp;S)</source>
        <translation>&amp;Hide the status bar</translation>
    </message>
    <message>
        <source>F1 キーを押すとヘルプを表示します</source>
        <translation>For Help, press F1</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvalis</translation>
    </message>
    <message>
        <source>物理メモリ: %1KB
空き物理メモリ: %2KB
ユーザー名: %3</source>
        <translation>Physical memory: %1KB
Free physical memory: %2KB
User name: %3</translation>
    </message>
    <message>
        <source>ブラウザの起動に失敗しました</source>
        <translation>The browser could not be started</translation>
    </message>
    <message>
        <source>評価グラフ</source>
        <translation>Evaluation graph</translation>
    </message>
    <message>
        <source>棋譜</source>
        <translation>Moves</translation>
    </message>
</context>
<context>
    <name>CNimboRoutine</name>
    <message>
        <source>定石を調べています...</source>
        <translation>Looking up the joseki...</translation>
    </message>
</context>
<context>
    <name>CNimboSetupDialog</name>
    <message>
        <source>探索する深さは 3 以上でなければなりません</source>
        <translation>The search depth must be 3 or more</translation>
    </message>
    <message>
        <source>完全先読みは 0 以上でなければなりません</source>
        <translation>The exact lookahead must be 0 or more</translation>
    </message>
    <message>
        <source>必勝先読みは完全先読み以上でなければなりません</source>
        <translation>The win/loss lookahead must be at least the exact lookahead</translation>
    </message>
    <message>
        <source>設定 - Nimbo</source>
        <translation>Settings - Nimbo</translation>
    </message>
    <message>
        <source>思考を表示する(&amp;T)</source>
        <translation>Show the &amp;thinking</translation>
    </message>
    <message>
        <source>思考を高速化する（すこし弱くなる）(&amp;M)</source>
        <translation>Think &amp;faster (a little weaker)</translation>
    </message>
    <message>
        <source>定石ファイルを使う(&amp;J)</source>
        <translation>Use a &amp;joseki file</translation>
    </message>
    <message>
        <source>クライアントの定石を使用する(&amp;C)</source>
        <translation>Use the &amp;client&apos;s joseki</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nimboの強さを選択して下さい。</source>
        <translation>Please choose Nimbo&apos;s strength.</translation>
    </message>
    <message>
        <source>弱い(&amp;E)</source>
        <translation>W&amp;eak</translation>
    </message>
    <message>
        <source>普通(&amp;N)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>強い(&amp;H)</source>
        <translation>&amp;Strong</translation>
    </message>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation>The settings could not be stored</translation>
    </message>
    <message>
        <source>定石ファイルが見つかりません
ファイル名を確認して下さい</source>
        <translation>The joseki file cannot be found
Please check the file name</translation>
    </message>
    <message>
        <source>不正な定石です

Error Line: %1</source>
        <translation>The joseki file is invalid

Error Line: %1</translation>
    </message>
    <message>
        <source>Nimbo - 定石読み込み</source>
        <translation>Nimbo - Loading the joseki</translation>
    </message>
</context>
<context>
    <name>COutputWindow</name>
    <message>
        <source>アウトプット</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>CNewGameDialog</name>
    <message>
        <source>新しい対局</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>あなたの石</source>
        <translation>Your discs</translation>
    </message>
    <message>
        <source>黒 (先手)(&amp;B)</source>
        <translation>&amp;Black (moves first)</translation>
    </message>
    <message>
        <source>白 (後手)(&amp;W)</source>
        <translation>&amp;White (moves second)</translation>
    </message>
    <message>
        <source>相手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>相手の設定・強さ(&amp;S)...</source>
        <translation>Opponent &amp;settings and strength...</translation>
    </message>
    <message>
        <source>対局開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>入門用</source>
        <translation>Beginner&apos;s routine</translation>
    </message>
    <message>
        <source>の接続に失敗しました</source>
        <translation> could not be connected</translation>
    </message>
</context>
<context>
    <name>CPelkoSetupDialog</name>
    <message>
        <source>１～１６までの現実的な数値でなければなりません</source>
        <translation>Please enter a realistic number from 1 to 16</translation>
    </message>
    <message>
        <source>１～２４までの現実的な数値でなければなりません</source>
        <translation>Please enter a realistic number from 1 to 24</translation>
    </message>
    <message>
        <source>ｴﾗｰ</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Pelko RVS オプション設定</source>
        <translation>Pelko RVS options</translation>
    </message>
    <message>
        <source>思考の表示&#x3000;</source>
        <translation>Show the thinking</translation>
    </message>
    <message>
        <source>定石の利用</source>
        <translation>Use the joseki</translation>
    </message>
    <message>
        <source>中盤読み</source>
        <translation>Midgame depth</translation>
    </message>
    <message>
        <source>完全読み</source>
        <translation>Exact reading</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>名人</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation>The settings could not be stored</translation>
    </message>
</context>
<context>
    <name>CPlayRecordDialog</name>
    <message>
        <source>棋譜を再生</source>
        <translation>Replay the record</translation>
    </message>
    <message>
        <source>初手から再生する(&amp;S)</source>
        <translation>From the &amp;start</translation>
    </message>
    <message>
        <source>現在の位置から再生する(&amp;C)</source>
        <translation>From the &amp;current position</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CPlaybackCommands</name>
    <message>
        <source>棋譜を再生中です...</source>
        <translation>Replaying the record...</translation>
    </message>
    <message>
        <source>ESCで棋譜の再生を終了します</source>
        <translation>Press ESC to stop the replay</translation>
    </message>
    <message>
        <source>棋譜の再生&gt;</source>
        <translation>Replay&gt;</translation>
    </message>
    <message>
        <source>再生を開始しました</source>
        <translation>The replay started</translation>
    </message>
    <message>
        <source>黒&gt; </source>
        <translation>Black&gt; </translation>
    </message>
    <message>
        <source>白&gt; </source>
        <translation>White&gt; </translation>
    </message>
    <message>
        <source>再生を終了しました</source>
        <translation>The replay ended</translation>
    </message>
    <message>
        <source>棋譜の再生を終了しました</source>
        <translation>The replay ended</translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>設定する項目がありません</source>
        <translation>There is nothing to set</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>定石通りです</source>
        <translation>Book move</translation>
    </message>
</context>
<context>
    <name>CPlayerDialog</name>
    <message>
        <source>対局者設定</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>先手(&amp;B):</source>
        <translation>&amp;Black (first):</translation>
    </message>
    <message>
        <source>後手(&amp;W):</source>
        <translation>&amp;White (second):</translation>
    </message>
    <message>
        <source>設定(&amp;F)...</source>
        <translation>Settin&amp;gs...</translation>
    </message>
    <message>
        <source>設定(&amp;A)...</source>
        <translation>Setti&amp;ngs...</translation>
    </message>
    <message>
        <source>対局者</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>ディレクトリ(&amp;D)</source>
        <translation>&amp;Directories</translation>
    </message>
    <message>
        <source>黒白交代(&amp;C)</source>
        <translation>Swap &amp;colours</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>入門用</source>
        <translation>Beginner&apos;s routine</translation>
    </message>
    <message>
        <source>設定する項目がありません</source>
        <translation>There is nothing to set</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>の接続に失敗しました</source>
        <translation> could not be connected</translation>
    </message>
</context>
<context>
    <name>CPluginCatalog</name>
    <message>
        <source>の接続に失敗しました</source>
        <translation> could not be connected</translation>
    </message>
    <message>
        <source>対局者設定&gt; 外部リバーシルーチンを切断</source>
        <translation>Players&gt; The reversi routines are disconnected</translation>
    </message>
    <message>
        <source>対局者設定&gt; </source>
        <translation>Players&gt; </translation>
    </message>
    <message>
        <source>に接続しました</source>
        <translation> is connected</translation>
    </message>
</context>
<context>
    <name>CRecordCommands</name>
    <message>
        <source>ボードの設定を有効にしますか？</source>
        <translation>Keep the board as set up?</translation>
    </message>
</context>
<context>
    <name>CRecordFileCommands</name>
    <message>
        <source>が開けません</source>
        <translation> cannot be opened</translation>
    </message>
    <message>
        <source>記譜の読み込みに失敗しました</source>
        <translation>The record could not be read</translation>
    </message>
    <message>
        <source>手番設定に失敗しました</source>
        <translation>The side to move could not be set</translation>
    </message>
    <message>
        <source>グローバルメモリを確保できません</source>
        <translation>Memory cannot be allocated</translation>
    </message>
    <message>
        <source>グローバルメモリをロックできません</source>
        <translation>Memory cannot be locked</translation>
    </message>
    <message>
        <source>クリップボードをオ－プンできません</source>
        <translation>The clipboard cannot be opened</translation>
    </message>
    <message>
        <source>クリップボードの内容を空にできません</source>
        <translation>The clipboard cannot be emptied</translation>
    </message>
    <message>
        <source>クリップボードにデータを設定できません</source>
        <translation>The text cannot be put on the clipboard</translation>
    </message>
    <message>
        <source>クリップボードをオープンできません</source>
        <translation>The clipboard cannot be opened</translation>
    </message>
    <message>
        <source>]

この棋譜を読み込みますか？</source>
        <translation>]

Read this record?</translation>
    </message>
</context>
<context>
    <name>CSearchDirDialog</name>
    <message>
        <source>レジストリへの登録に失敗しました</source>
        <translation>The settings could not be stored</translation>
    </message>
    <message>
        <source>外部リバーシルーチンを読み込むフォルダを選択して下さい</source>
        <translation>Please choose a folder of reversi routines</translation>
    </message>
    <message>
        <source>検索ディレクトリの設定</source>
        <translation>Search directories</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>変更(&amp;S)</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>マルチスレッド対応(&amp;M)</source>
        <translation>&amp;Multi-threaded</translation>
    </message>
    <message>
        <source>ミリ秒のディレイをかける(&amp;T)</source>
        <translation>ms of &amp;delay</translation>
    </message>
    <message>
        <source>パスを自動化する(&amp;P)</source>
        <translation>Automatic &amp;pass</translation>
    </message>
    <message>
        <source>指定打ちを自動化する(&amp;S)</source>
        <translation>Play a &amp;single legal move automatically</translation>
    </message>
    <message>
        <source>コンピュータ同士の対局開始時に警告を表示する(&amp;W)</source>
        <translation>&amp;Warn when a game between computers starts</translation>
    </message>
    <message>
        <source>キーボードカーソルを使用する(&amp;K)</source>
        <translation>Use the &amp;keyboard cursor</translation>
    </message>
    <message>
        <source>アニメーションする(&amp;N)</source>
        <translation>A&amp;nimate</translation>
    </message>
    <message>
        <source>ミリ秒のディレイをかける(&amp;D)</source>
        <translation>ms of &amp;delay</translation>
    </message>
    <message>
        <source>全ての石を同時にひっくり返す(&amp;W)</source>
        <translation>&amp;Flip all discs at once</translation>
    </message>
    <message>
        <source>効果音を鳴らす(&amp;E)</source>
        <translation>Sound &amp;effects</translation>
    </message>
    <message>
        <source>アニメーション中も効果音を鳴らす(&amp;W)</source>
        <translation>Sound effects during the &amp;animation</translation>
    </message>
    <message>
        <source>サウンドファイルを使う(&amp;S)</source>
        <translation>Use a &amp;sound file</translation>
    </message>
    <message>
        <source>終局時に効果音を鳴らす(&amp;F)</source>
        <translation>Sound at the end of a &amp;game</translation>
    </message>
    <message>
        <source>評価値を表示する(&amp;T)</source>
        <translation>Show the e&amp;valuation value</translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>ボード座標を表示する(&amp;Z)</source>
        <translation>Show the board &amp;coordinates</translation>
    </message>
    <message>
        <source>次に置いた手を表示する(&amp;F)</source>
        <translation>Show the next move of the &amp;record</translation>
    </message>
    <message>
        <source>直前の手を表示する(&amp;A)</source>
        <translation>Mark the l&amp;ast move</translation>
    </message>
    <message>
        <source>打てる場所を常に表示する(&amp;H)</source>
        <translation>Always s&amp;how the legal moves</translation>
    </message>
    <message>
        <source>旧式のツールバーを使用する(&amp;O) &lt;再起動後に有効&gt;</source>
        <translation>Use the &amp;old toolbar &lt;after a restart&gt;</translation>
    </message>
    <message>
        <source>システムトレイにアイコンを表示する(&amp;I) &lt;再起動後に有効&gt;</source>
        <translation>Show an &amp;icon in the system tray &lt;after a restart&gt;</translation>
    </message>
    <message>
        <source>ウインドウサイズを記憶する(&amp;R)</source>
        <translation>&amp;Remember the window size</translation>
    </message>
    <message>
        <source>先手の石</source>
        <translation>First player&apos;s discs</translation>
    </message>
    <message>
        <source>後手の石</source>
        <translation>Second player&apos;s discs</translation>
    </message>
    <message>
        <source>ボード</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>石が置ける位置</source>
        <translation>Legal moves</translation>
    </message>
    <message>
        <source>最後に置いた位置</source>
        <translation>Last move</translation>
    </message>
    <message>
        <source>マス目</source>
        <translation>Grid lines</translation>
    </message>
    <message>
        <source>ボード座標</source>
        <translation>Board coordinates</translation>
    </message>
    <message>
        <source>キーボードカーソル</source>
        <translation>Keyboard cursor</translation>
    </message>
    <message>
        <source>定石探索に使用する定石ファイル(&amp;S):</source>
        <translation>Joseki file of the joseki &amp;search:</translation>
    </message>
    <message>
        <source>最善手探索に使用する外部リバーシルーチン(&amp;B):</source>
        <translation>Reversi routine of the &amp;best-move search:</translation>
    </message>
    <message>
        <source>表示言語 / Language(&amp;L):</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>研究に使うコア数 (0: 全コア - 1)(&amp;C)</source>
        <translation>&amp;Cores for study (0: all but one)</translation>
    </message>
    <message>
        <source>変更された棋譜を保存するか確認する(&amp;K)</source>
        <translation>As&amp;k to save a changed record</translation>
    </message>
</context>
<context>
    <name>CSettingsCommands</name>
    <message>
        <source>定石読み込み&gt; %d 個の定石を読み込みました</source>
        <translation>Joseki&gt; %d lines were read</translation>
    </message>
</context>
<context>
    <name>CSetupPages</name>
    <message>
        <source>基本的な設定を行います。</source>
        <translation>Basic settings.</translation>
    </message>
    <message>
        <source>１手あたり</source>
        <translation>Per move</translation>
    </message>
    <message>
        <source>ボードの空きの数(&amp;N)</source>
        <translation>&amp;Number of empty squares</translation>
    </message>
    <message>
        <source>手数(&amp;O)</source>
        <translation>&amp;Move number</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>サウンドに関する設定を行います。</source>
        <translation>Sound settings.</translation>
    </message>
    <message>
        <source>参照(&amp;R)...</source>
        <translation>B&amp;rowse...</translation>
    </message>
    <message>
        <source>参照(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>カーソルの設定を行います。</source>
        <translation>Cursor settings.</translation>
    </message>
    <message>
        <source>標準(&amp;D)</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>旧バージョン(&amp;O)</source>
        <translation>&amp;Old version</translation>
    </message>
    <message>
        <source>ルールの設定を行います。</source>
        <translation>Rule settings.</translation>
    </message>
    <message>
        <source>日本方式(J)</source>
        <translation>&amp;Japanese rule</translation>
    </message>
    <message>
        <source>アメリカ方式(&amp;A)</source>
        <translation>&amp;American rule</translation>
    </message>
    <message>
        <source>IOS方式(&amp;I)</source>
        <translation>&amp;IOS rule</translation>
    </message>
    <message>
        <source>色の設定を行います。</source>
        <translation>Colour settings.</translation>
    </message>
    <message>
        <source>設定(&amp;F)</source>
        <translation>Set &amp;first</translation>
    </message>
    <message>
        <source>設定(&amp;W)</source>
        <translation>Set &amp;second</translation>
    </message>
    <message>
        <source>設定(&amp;B)</source>
        <translation>Set &amp;board</translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation>Set &amp;legal</translation>
    </message>
    <message>
        <source>設定(&amp;I)</source>
        <translation>Set &amp;grid</translation>
    </message>
    <message>
        <source>設定(&amp;L)</source>
        <translation>Set las&amp;t</translation>
    </message>
    <message>
        <source>設定(&amp;K)</source>
        <translation>Set &amp;keyboard</translation>
    </message>
    <message>
        <source>設定(&amp;Z)</source>
        <translation>Set &amp;coordinates</translation>
    </message>
    <message>
        <source>研究に関する設定を行います。</source>
        <translation>Study settings.</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>整数を入力してください。</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CSetupPropertySheet</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>基本１</source>
        <translation>Basic 1</translation>
    </message>
    <message>
        <source>基本２</source>
        <translation>Basic 2</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>カーソル</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>研究</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CStatusPanes</name>
    <message>
        <source>設定</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>終局</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>白番</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黒番</source>
        <translation>Black</translation>
    </message>
</context>
<context>
    <name>CStudyCommands</name>
    <message>
        <source>定石探索&gt; 現在の手に定石はありません</source>
        <translation>Joseki search&gt; No joseki move in this position</translation>
    </message>
    <message>
        <source>現在の手に定石はありません</source>
        <translation>No joseki move in this position</translation>
    </message>
    <message>
        <source>定石探索&gt;</source>
        <translation>Joseki search&gt;</translation>
    </message>
    <message>
        <source>の接続に失敗しました</source>
        <translation> could not be connected</translation>
    </message>
    <message>
        <source> が最善手を探索しています</source>
        <translation> seeks the best move</translation>
    </message>
    <message>
        <source>少しお待ちください...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source> が最善手です</source>
        <translation> is the best move</translation>
    </message>
    <message>
        <source>最善手探索&gt; </source>
        <translation>Best move&gt; </translation>
    </message>
    <message>
        <source>ESCで完全先読みを中止します</source>
        <translation>Press ESC to stop the complete lookahead</translation>
    </message>
    <message>
        <source>完全先読み&gt;</source>
        <translation>Complete lookahead&gt;</translation>
    </message>
    <message>
        <source>先読みを開始しました</source>
        <translation>The lookahead started</translation>
    </message>
    <message>
        <source>完全先読みを終了しました</source>
        <translation>The complete lookahead ended</translation>
    </message>
    <message>
        <source>先読みを中断しました</source>
        <translation>The lookahead was stopped</translation>
    </message>
    <message>
        <source>先読みを終了しました</source>
        <translation>The lookahead ended</translation>
    </message>
    <message>
        <source>必要な DLL ファイル &quot;Nimbo.rvs&quot; が見つかりません</source>
        <translation>The needed library &quot;Nimbo.rvs&quot; cannot be found</translation>
    </message>
    <message>
        <source>最新版の Nimbo.rvs をインストールして下さい</source>
        <translation>Please install the latest Nimbo.rvs</translation>
    </message>
    <message>
        <source>評価値算出中...</source>
        <translation>Computing the values...</translation>
    </message>
    <message>
        <source>評価値算出&gt;</source>
        <translation>Evaluation values&gt;</translation>
    </message>
    <message>
        <source>算出を開始しました</source>
        <translation>The computation started</translation>
    </message>
    <message>
        <source>算出を終了しました</source>
        <translation>The computation ended</translation>
    </message>
    <message>
        <source>評価値算出を終了しました</source>
        <translation>The evaluation values ended</translation>
    </message>
    <message>
        <source>ESCで終盤解析を終了します</source>
        <translation>Press ESC to stop the endgame analysis</translation>
    </message>
    <message>
        <source>終盤解析&gt;</source>
        <translation>Endgame analysis&gt;</translation>
    </message>
    <message>
        <source>解析を開始しました</source>
        <translation>The analysis started</translation>
    </message>
    <message>
        <source>解析を中断しました</source>
        <translation>The analysis was interrupted</translation>
    </message>
    <message>
        <source>解析を終了しました</source>
        <translation>The analysis ended</translation>
    </message>
    <message>
        <source>終盤解析を終了しました</source>
        <translation>The endgame analysis ended</translation>
    </message>
</context>
<context>
    <name>CStudyViewCommands</name>
    <message>
        <source>ESCで悪手の検出を中止します</source>
        <translation>Press ESC to stop looking for mistakes</translation>
    </message>
    <message>
        <source>棋譜の悪手&gt;</source>
        <translation>Mistakes&gt;</translation>
    </message>
    <message>
        <source>解析を開始しました</source>
        <translation>Analysis started</translation>
    </message>
    <message>
        <source>第%d手を調べています</source>
        <translation>Looking at move %d</translation>
    </message>
    <message>
        <source>解析を中断しました</source>
        <translation>Analysis interrupted</translation>
    </message>
    <message>
        <source>解析を終了しました</source>
        <translation>Analysis finished</translation>
    </message>
    <message>
        <source>悪手の検出を中断しました</source>
        <translation>Looking for mistakes stopped</translation>
    </message>
    <message>
        <source>悪手の検出を終了しました</source>
        <translation>Looking for mistakes finished</translation>
    </message>
</context>
<context>
    <name>CMoveList</name>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>パス</source>
        <translation>pass</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>対局を開始する</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>対局開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止(&amp;T)</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>対局を中止する</source>
        <translation>Stop the game</translation>
    </message>
    <message>
        <source>対局中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>新規対局開始(&amp;N)</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>ボードを初期化して対局を開始する</source>
        <translation>Start a game on a new board</translation>
    </message>
    <message>
        <source>新規対局開始</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>対局者設定(&amp;P)...</source>
        <translation>&amp;Players...</translation>
    </message>
    <message>
        <source>対局者を設定する</source>
        <translation>Choose the players</translation>
    </message>
    <message>
        <source>対局者設定</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>アプリケーションを終了する</source>
        <translation>Quit the application</translation>
    </message>
    <message>
        <source>アプリケーションの終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>直前の手まで戻す(&amp;U)</source>
        <translation>&amp;Undo to your last move</translation>
    </message>
    <message>
        <source>直前の手まで戻す</source>
        <translation>Undo to your last move</translation>
    </message>
    <message>
        <source>先頭へ移動(&amp;T)</source>
        <translation>&amp;To the start</translation>
    </message>
    <message>
        <source>局面を最初に戻す</source>
        <translation>Go back to the first position</translation>
    </message>
    <message>
        <source>最初に移動</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>１手戻す(&amp;B)</source>
        <translation>&amp;Back one move</translation>
    </message>
    <message>
        <source>局面を１つ戻す</source>
        <translation>Go back one move</translation>
    </message>
    <message>
        <source>１手戻す</source>
        <translation>Back one move</translation>
    </message>
    <message>
        <source>１手進める(&amp;N)</source>
        <translation>Forward o&amp;ne move</translation>
    </message>
    <message>
        <source>局面を１つ進める</source>
        <translation>Go forward one move</translation>
    </message>
    <message>
        <source>１手進める</source>
        <translation>Forward one move</translation>
    </message>
    <message>
        <source>最後へ移動(&amp;L)</source>
        <translation>To the &amp;last move</translation>
    </message>
    <message>
        <source>局面を最後にする</source>
        <translation>Go to the last position</translation>
    </message>
    <message>
        <source>最後に移動</source>
        <translation>To the last move</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>棋譜をクリップボードにコピーする</source>
        <translation>Copy the record&apos;s moves</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>クリップボードのテキストを棋譜として読み込む</source>
        <translation>Paste a record from text</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>棋譜を開く(&amp;O)...</source>
        <translation>&amp;Open record...</translation>
    </message>
    <message>
        <source>棋譜を開く</source>
        <translation>Open a record</translation>
    </message>
    <message>
        <source>棋譜の保存(&amp;S)...</source>
        <translation>&amp;Save record...</translation>
    </message>
    <message>
        <source>棋譜を保存する</source>
        <translation>Save the record</translation>
    </message>
    <message>
        <source>棋譜の保存</source>
        <translation>Save record</translation>
    </message>
    <message>
        <source>棋譜の再生(&amp;R)...</source>
        <translation>&amp;Replay record...</translation>
    </message>
    <message>
        <source>棋譜を再生する</source>
        <translation>Replay the record</translation>
    </message>
    <message>
        <source>棋譜の再生</source>
        <translation>Replay record</translation>
    </message>
    <message>
        <source>ボード初期化(&amp;I)</source>
        <translation>&amp;Initial board</translation>
    </message>
    <message>
        <source>ボードを初期化する</source>
        <translation>Reset the board</translation>
    </message>
    <message>
        <source>ボード初期化</source>
        <translation>Initial board</translation>
    </message>
    <message>
        <source>ボード設定(&amp;E)</source>
        <translation>S&amp;et up the board</translation>
    </message>
    <message>
        <source>ボードを設定する</source>
        <translation>Set up the board</translation>
    </message>
    <message>
        <source>ボード設定</source>
        <translation>Board setup</translation>
    </message>
    <message>
        <source>黒先手(&amp;B)</source>
        <translation>&amp;Black first</translation>
    </message>
    <message>
        <source>先手を黒で開始する</source>
        <translation>Black moves first</translation>
    </message>
    <message>
        <source>黒先手</source>
        <translation>Black first</translation>
    </message>
    <message>
        <source>白先手(&amp;W)</source>
        <translation>&amp;White first</translation>
    </message>
    <message>
        <source>先手を白で開始する</source>
        <translation>White moves first</translation>
    </message>
    <message>
        <source>白先手</source>
        <translation>White first</translation>
    </message>
    <message>
        <source>白黒反転(&amp;C)</source>
        <translation>Swap &amp;colours</translation>
    </message>
    <message>
        <source>ボード上の石を反転する</source>
        <translation>Turn every disc over</translation>
    </message>
    <message>
        <source>白黒反転</source>
        <translation>Swap colours</translation>
    </message>
    <message>
        <source>全てを除去(&amp;A)</source>
        <translation>Remove &amp;all</translation>
    </message>
    <message>
        <source>ボード上の全ての石を除去する</source>
        <translation>Remove every disc</translation>
    </message>
    <message>
        <source>全てを除去</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Flip &amp;vertically</translation>
    </message>
    <message>
        <source>ボードを上下反転する</source>
        <translation>Flip the board top to bottom</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation>Flip &amp;horizontally</translation>
    </message>
    <message>
        <source>ボードを左右反転する</source>
        <translation>Flip the board left to right</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>左回転(&amp;L)</source>
        <translation>Rotate &amp;left</translation>
    </message>
    <message>
        <source>ボードを左に90度回転する</source>
        <translation>Rotate the board to the left</translation>
    </message>
    <message>
        <source>左回転</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>右回転(&amp;R)</source>
        <translation>Rotate &amp;right</translation>
    </message>
    <message>
        <source>ボードを右に90度回転する</source>
        <translation>Rotate the board to the right</translation>
    </message>
    <message>
        <source>右回転</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>定石探索(&amp;J)</source>
        <translation>&amp;Joseki search</translation>
    </message>
    <message>
        <source>定石を探索する</source>
        <translation>Search the opening book</translation>
    </message>
    <message>
        <source>定石探索</source>
        <translation>Joseki search</translation>
    </message>
    <message>
        <source>最善手探索(&amp;S)</source>
        <translation>Best-move &amp;search</translation>
    </message>
    <message>
        <source>最善手を探索する</source>
        <translation>Search for the best move</translation>
    </message>
    <message>
        <source>最善手探索</source>
        <translation>Best-move search</translation>
    </message>
    <message>
        <source>完全先読み(&amp;C)</source>
        <translation>&amp;Complete lookahead</translation>
    </message>
    <message>
        <source>終盤を完全に読み切る</source>
        <translation>Solve the endgame exactly</translation>
    </message>
    <message>
        <source>完全先読み</source>
        <translation>Complete lookahead</translation>
    </message>
    <message>
        <source>評価値算出(&amp;V)</source>
        <translation>Evaluation &amp;values</translation>
    </message>
    <message>
        <source>着手可能箇所の評価値を得る</source>
        <translation>Evaluate every legal move</translation>
    </message>
    <message>
        <source>評価値算出</source>
        <translation>Evaluation values</translation>
    </message>
    <message>
        <source>終盤解析(&amp;F)</source>
        <translation>Endgame anal&amp;ysis</translation>
    </message>
    <message>
        <source>手が最善手だったかを調べる</source>
        <translation>Check if each move was best</translation>
    </message>
    <message>
        <source>終盤解析</source>
        <translation>Endgame analysis</translation>
    </message>
    <message>
        <source>環境設定(&amp;E)...</source>
        <translation>S&amp;ettings...</translation>
    </message>
    <message>
        <source>環境設定をする</source>
        <translation>Change the settings</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ツールバーの表示(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ツールバーを表示する</source>
        <translation>Show the toolbar</translation>
    </message>
    <message>
        <source>ツールバーの表示</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>ステータスバーの表示(&amp;S)</source>
        <translation>&amp;Status bar</translation>
    </message>
    <message>
        <source>ステータスバーを表示する</source>
        <translation>Show the status bar</translation>
    </message>
    <message>
        <source>ステータスバーの表示</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>アウトプットの表示(&amp;O)</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>アウトプットを表示する</source>
        <translation>Show the output window</translation>
    </message>
    <message>
        <source>アウトプットの表示</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>ヘルプを表示する</source>
        <translation>Show the help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ヘルプの使い方(&amp;O)...</source>
        <translation>&amp;Using the help...</translation>
    </message>
    <message>
        <source>ヘルプの使い方を表示する</source>
        <translation>Show how to use the help</translation>
    </message>
    <message>
        <source>ヘルプの使い方</source>
        <translation>Using the help</translation>
    </message>
    <message>
        <source>ホームページ [Mossgrove] を開きます</source>
        <translation>Open Mossgrove&apos;s home page</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Orvalis...</translation>
    </message>
    <message>
        <source>バージョン情報を表示する</source>
        <translation>Show the version information</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvalis</translation>
    </message>
    <message>
        <source>対局(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>棋譜(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>ボード(&amp;B)</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>研究(&amp;S)</source>
        <translation>&amp;Study</translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Web の表示(&amp;W)</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>開始(&amp;A)	Space</source>
        <translation>St&amp;art	Space</translation>
    </message>
    <message>
        <source>対局者設定(&amp;P)...	F2</source>
        <translation>&amp;Players...	F2</translation>
    </message>
    <message>
        <source>ボード初期化(&amp;C)	Delete</source>
        <translation>&amp;Initial board	Delete</translation>
    </message>
    <message>
        <source>ボード設定(&amp;B)	Ctrl-E</source>
        <translation>Set up the &amp;board	Ctrl+E</translation>
    </message>
    <message>
        <source>環境設定(&amp;E)...	F10</source>
        <translation>S&amp;ettings...	F10</translation>
    </message>
    <message>
        <source>棋譜を開く(&amp;O)...	Ctrl-O</source>
        <translation>&amp;Open record...	Ctrl+O</translation>
    </message>
    <message>
        <source>棋譜を保存(&amp;S)...	Ctrl-S</source>
        <translation>&amp;Save record...	Ctrl+S</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...	F1</source>
        <translation>&amp;Help...	F1</translation>
    </message>
    <message>
        <source>局面をコピー(&amp;M)</source>
        <translation>Cop&amp;y position</translation>
    </message>
    <message>
        <source>表示している局面を盤面のテキストとしてクリップボードにコピーする</source>
        <translation>Copy the position as text</translation>
    </message>
    <message>
        <source>局面をコピー</source>
        <translation>Copy position</translation>
    </message>
    <message>
        <source>GGF形式で保存(&amp;G)...</source>
        <translation>Save as &amp;GGF...</translation>
    </message>
    <message>
        <source>棋譜をGGF形式で保存する</source>
        <translation>Save the record as a GGF file</translation>
    </message>
    <message>
        <source>GGF形式で保存</source>
        <translation>Save as GGF</translation>
    </message>
    <message>
        <source>候補手の評価値を表示(&amp;E)</source>
        <translation>Values &amp;on the squares</translation>
    </message>
    <message>
        <source>着手可能箇所の評価値を盤上に表示する</source>
        <translation>Show each legal move&apos;s value</translation>
    </message>
    <message>
        <source>候補手の評価値</source>
        <translation>Values on the squares</translation>
    </message>
    <message>
        <source>棋譜の悪手を調べる(&amp;M)</source>
        <translation>Find the &amp;mistakes of the record</translation>
    </message>
    <message>
        <source>棋譜の各手と最善手との差を調べる</source>
        <translation>Measure each move&apos;s loss</translation>
    </message>
    <message>
        <source>棋譜の悪手を調べる</source>
        <translation>Find the mistakes</translation>
    </message>
    <message>
        <source>評価グラフの表示(&amp;G)</source>
        <translation>Evaluation &amp;graph</translation>
    </message>
    <message>
        <source>評価グラフを表示する</source>
        <translation>Show the evaluation graph</translation>
    </message>
    <message>
        <source>評価グラフの表示</source>
        <translation>Evaluation graph</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>棋譜の表示(&amp;L)</source>
        <translation>&amp;Move List</translation>
    </message>
    <message>
        <source>棋譜の一覧を表示する</source>
        <translation>Show the moves of the record</translation>
    </message>
    <message>
        <source>棋譜の表示</source>
        <translation>Move List</translation>
    </message>
    <message>
        <source>新しい対局(&amp;G)...</source>
        <translation>New &amp;Game...</translation>
    </message>
    <message>
        <source>相手と石を選んで対局を始める</source>
        <translation>Play against the computer</translation>
    </message>
    <message>
        <source>新しい対局</source>
        <translation>New Game</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>棋譜ファイル(*.kif)</source>
        <translation>Game records (*.kif)</translation>
    </message>
    <message>
        <source>定石ファイル(*.jsk)</source>
        <translation>Joseki files (*.jsk)</translation>
    </message>
    <message>
        <source>サウンドファイル(*.wav)</source>
        <translation>Sound files (*.wav)</translation>
    </message>
    <message>
        <source>GGF棋譜ファイル(*.ggf)</source>
        <translation>GGF game files (*.ggf)</translation>
    </message>
    <message>
        <source>PNG ファイル(*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
</context>
<context>
    <name>IllegalMoveText</name>
    <message>
        <source>コンピュータが不正な位置に置こうとしました
外部リバーシルーチンのエラーです

[%d, %d] - 外部リバーシルーチンの指定した位置
</source>
        <translation>The computer tried to play an illegal square
The reversi routine is at fault

[%d, %d] - the square the reversi routine gave
</translation>
    </message>
</context>
<context>
    <name>NimboSearch</name>
    <message>
        <source>KMH(depth = %d) を実行中...</source>
        <translation>Running KMH(depth = %d)...</translation>
    </message>
    <message>
        <source>%c%d から読み切りを開始します. </source>
        <translation>Solving from %c%d. </translation>
    </message>
    <message>
        <source>%c%d から必勝先読みを開始します. </source>
        <translation>Reading win/loss from %c%d. </translation>
    </message>
    <message>
        <source>%c%d から探索を開始します. (depth = %d)</source>
        <translation>Searching from %c%d. (depth = %d)</translation>
    </message>
    <message>
        <source>%c%d を調べています. [%+d %c%d]</source>
        <translation>Examining %c%d. [%+d %c%d]</translation>
    </message>
</context>
<context>
    <name>PelkoSearch</name>
    <message>
        <source>中盤探索： %c%d (%d/%d) を調べています.</source>
        <translation>Midgame search: examining %c%d (%d/%d).</translation>
    </message>
    <message>
        <source>中盤探索： %c%d (%d/%d) を調べています. 最善手[%+d %c%d]</source>
        <translation>Midgame search: examining %c%d (%d/%d). Best[%+d %c%d]</translation>
    </message>
    <message>
        <source>必勝</source>
        <translation>Win/loss</translation>
    </message>
    <message>
        <source>完全</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>%s読み： %c%d (%d/%d) を調べています.</source>
        <translation>%s reading: examining %c%d (%d/%d).</translation>
    </message>
    <message>
        <source>%s読み： %c%d (%d/%d) を調べています. 最善手[%+d %c%d]</source>
        <translation>%s reading: examining %c%d (%d/%d). Best[%+d %c%d]</translation>
    </message>
    <message>
        <source>順序づけ探索</source>
        <translation>Ordering search</translation>
    </message>
</context>
<context>
    <name>PipaPlugin</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>RiloPlugin</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報 - Rilo</source>
        <translation>About - Rilo</translation>
    </message>
</context>
<context>
    <name>StudyAnalysis</name>
    <message>
        <source>%c%d を調べています</source>
        <translation>Examining %c%d</translation>
    </message>
    <message>
        <source>%c%d から読み切りを開始します. </source>
        <translation>Solving from %c%d. </translation>
    </message>
    <message>
        <source>%c%d を調べています. [%+d %c%d]</source>
        <translation>Examining %c%d. [%+d %c%d]</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>第%d手 %s %c%d： 最善手</source>
        <translation>Move %d %s %c%d: best move</translation>
    </message>
    <message>
        <source>第%d手 %s %c%d： %c%d が最善手 </source>
        <translation>Move %d %s %c%d: %c%d is best </translation>
    </message>
    <message>
        <source>  黒%d石勝ち</source>
        <translation>  Black wins by %d</translation>
    </message>
    <message>
        <source>  白%d石勝ち</source>
        <translation>  White wins by %d</translation>
    </message>
    <message>
        <source>  引き分け</source>
        <translation>  Draw</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>レジストリ情報を削除しますか</source>
        <translation>Delete every stored setting?</translation>
    </message>
</context>
</TS>
