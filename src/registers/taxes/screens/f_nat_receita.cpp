/*
 * Runs the register of revenue natures, with the current operation held as a letter in Operacao.
 * iniciaOperacao works in two stages under the same letter: without a code on screen it asks for
 * one, and with a record loaded it opens the editing, the deletion or the browsing. carrega joins
 * the two, since it fills the fields and then starts the same operation again. ocioso clears the
 * screen but leaves Operacao as it was, which lets saving and loading resume the operation
 * afterwards. Reads and writes go through TNaturezaReceitaBO on the main connection, and the
 * access level is asked for again each time the rights are applied.
 */
#include "registers/taxes/screens/f_nat_receita.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "registers/taxes/natureza_receita_bo.h"
#include "registers/taxes/screens/f_pesq_nat_receita.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The pattern also accepts an empty text, so the field can be cleared. The validator belongs to
// the edit and is destroyed with it.
QLineEdit* editDigitosNatureza(QWidget* Pai, const char* Nome, int Maximo)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Maximo);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

void maiusculasNatureza(QLineEdit* Campo)
{
    // textEdited fires only for what the user types, so the setText inside doesn't call this again
    // and values set by mostra are left as stored. The cursor is saved first because setText sends
    // it to the end, which would spoil typing in the middle of a word.
    QObject::connect(Campo, &QLineEdit::textEdited, Campo, [Campo](const QString& Texto) {
        const int cursor = Campo->cursorPosition();
        Campo->setText(Texto.toUpper());
        Campo->setCursorPosition(cursor);
    });
}

// Puts the reason on a line of its own, so the text passed needs no space at the end.
QString comMotivoNatureza(const QString& Texto, const std::exception& e)
{
    return Texto + QLatin1Char('\r') + MensagemDe(e);
}

}  // namespace

// Only builds and connects. The rights and the starting state wait for the first showEvent.
TFNatReceita::TFNatReceita(QWidget* Pai) : TFrmChildBasico(Pai)
{
    setObjectName(NomeForm());
    setWindowTitle(QStringLiteral("Cadastro de Natureza da Receita"));

    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Nine digits keep toInt within range: the largest value, 999999999, is below the 2147483647
    // that a 32-bit int holds.
    EdtId = editDigitosNatureza(this, "EdtId", 9);
    EdtId->setMaximumWidth(100);
    EdtCodNat = editDigitosNatureza(this, "EdtCodNat", 3);
    EdtCodNat->setMaximumWidth(60);
    EdtDescricao = new QPlainTextEdit(this);
    EdtDescricao->setObjectName(QStringLiteral("EdtDescricao"));
    // Enter makes a new line in this field, so Tab has to be the way out, as the label beside it
    // tells the user.
    EdtDescricao->setTabChangesFocus(true);
    EdtDescricao->setMinimumWidth(420);
    EdtDescricao->setFixedHeight(110);
    // Letters typed go upper case.
    connect(EdtDescricao, &QPlainTextEdit::textChanged, this, [this] {
        // QPlainTextEdit has no signal for typed text alone, so this runs for text set by code
        // too, and a stored description shows in upper case as well. Text that is already upper
        // case leaves at once.
        const QString t = EdtDescricao->toPlainText();
        if (t == t.toUpper())
            return;
        QTextCursor cursor = EdtDescricao->textCursor();
        const int posicao = cursor.position();
        // Without the blocker setPlainText would emit textChanged and enter this handler again. It
        // also sends the cursor to the start, hence the position saved above and put back below.
        const QSignalBlocker bloqueio(EdtDescricao);
        EdtDescricao->setPlainText(t.toUpper());
        cursor = EdtDescricao->textCursor();
        cursor.setPosition(posicao);
        EdtDescricao->setTextCursor(cursor);
    });
    EdtTabela = new QLineEdit(this);
    EdtTabela->setObjectName(QStringLiteral("EdtTabela"));
    EdtTabela->setMaxLength(100);
    maiusculasNatureza(EdtTabela);
    auto* descricao = new QWidget(this);
    auto* linha = new QHBoxLayout(descricao);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(EdtDescricao, 1);
    auto* dica = new QLabel(QStringLiteral("Para sair\nTecle <TAB>."), descricao);
    dica->setObjectName(QStringLiteral("LblSair"));
    linha->addWidget(dica, 0, Qt::AlignTop);
    form->addRow(QStringLiteral("Código"), EdtId);
    form->addRow(QStringLiteral("Natureza"), EdtCodNat);
    form->addRow(QStringLiteral("Descrição"), descricao);
    form->addRow(QStringLiteral("Tabela"), EdtTabela);
    raiz->addLayout(form);

    auto* botoes = new QGridLayout;
    // The button is taken by reference to its pointer, so that the lambda fills the member itself.
    auto botao = [&](QPushButton*& B, const char* Nome, const QString& Caption, int Linha, int Coluna) {
        B = new QPushButton(Caption, this);
        B->setObjectName(QLatin1String(Nome));
        B->setAutoDefault(false);
        botoes->addWidget(B, Linha, Coluna);
    };
    botao(BtInc, "BtInc", QStringLiteral("&Inclusão"), 0, 0);
    botao(BtAlt, "BtAlt", QStringLiteral("&Alteração"), 0, 1);
    botao(BtExc, "BtExc", QStringLiteral("&Exclusão"), 0, 2);
    botao(BtCons, "BtCons", QStringLiteral("&Consulta"), 0, 3);
    botao(BtPesq, "BtPesq", QStringLiteral("&Pesquisa"), 0, 4);
    botao(BtLista, "BtLista", QStringLiteral("&Lista"), 0, 5);
    botao(BtSair, "BtSair", QStringLiteral("&Sair"), 0, 6);
    botao(BtAnterior, "BtAnterior", QStringLiteral("&Anterior"), 1, 0);
    botao(BtProximo, "BtProximo", QStringLiteral("&Próximo"), 1, 1);
    botao(BtCancelar, "BtCancelar", QStringLiteral("&Cancelar"), 1, 2);
    botao(BtOk, "BtOk", QStringLiteral("&Ok"), 1, 3);
    botao(btnVideoTrei, "btnVideoTrei", QStringLiteral("Vídeo"), 1, 6);
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    raiz->addLayout(botoes);

    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setSizeGripEnabled(false);
    painelStatus_ = new QLabel(BarraStatus);
    painelStatus_->setMinimumWidth(120);
    BarraStatus->addWidget(painelStatus_);
    raiz->addWidget(BarraStatus);

    connect(BtInc, &QPushButton::clicked, this, &TFNatReceita::BtIncClick);
    connect(BtAlt, &QPushButton::clicked, this, &TFNatReceita::BtAltClick);
    connect(BtExc, &QPushButton::clicked, this, &TFNatReceita::BtExcClick);
    connect(BtCons, &QPushButton::clicked, this, &TFNatReceita::BtConsClick);
    connect(BtPesq, &QPushButton::clicked, this, &TFNatReceita::BtPesqClick);
    connect(BtLista, &QPushButton::clicked, this, &TFNatReceita::BtListaClick);
    connect(BtOk, &QPushButton::clicked, this, &TFNatReceita::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFNatReceita::BtCancelarClick);
    connect(BtAnterior, &QPushButton::clicked, this, &TFNatReceita::BtAnteriorClick);
    connect(BtProximo, &QPushButton::clicked, this, &TFNatReceita::BtProximoClick);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFNatReceita::btnVideoTreiClick);
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
    EdtDescricao->clear();
}

TFNatReceita::~TFNatReceita() = default;

TCustomConnection* TFNatReceita::banco() const
{
    return ConexaoPrincipal();
}

// Nothing is stored, so a level changed while the screen is open counts from the next time the
// rights are applied.
QString TFNatReceita::nivel()
{
    QString n;
    FNivelAcesso(this, n);
    return n;
}

QString TFNatReceita::Status() const
{
    return painelStatus_->text();
}

void TFNatReceita::defineStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}


// Decides between the two stages of iniciaOperacao: a blank EdtId means that no record has been
// chosen yet.
bool TFNatReceita::temCodigo() const
{
    return !EdtId->text().trimmed().isEmpty();
}

void TFNatReceita::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Later shows must not reach ocioso, which would wipe an operation in progress, nor register
    // the routine again.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    ocioso();
}

bool TFNatReceita::event(QEvent* Evento)
{
    const bool r = TFrmChildBasico::event(Evento);
    // Applies the rights again when the user comes back to the window, but only until a first
    // operation has set Operacao, as ocioso doesn't empty it.
    if (Evento->type() == QEvent::WindowActivate && mostrado_ && Operacao.isEmpty())
        aplicaDireitos();
    return r;
}

// ---------------------------------------------------------------- states

void TFNatReceita::aplicaDireitos()
{
    const QString n = nivel();
    if (n == QLatin1String("3")) {
        BtAlt->setEnabled(true);
        BtExc->setEnabled(true);
    } else if (n == QLatin1String("2")) {
        for (QPushButton* b : {BtInc, BtAlt, BtCons, BtPesq, BtLista})
            b->setEnabled(true);
        BtExc->setEnabled(false);
    } else if (n == QLatin1String("1")) {
        for (QPushButton* b : {BtInc, BtAlt, BtExc})
            b->setEnabled(false);
        for (QPushButton* b : {BtCons, BtPesq, BtLista})
            b->setEnabled(true);
    } else {
        // No right on the screen: no operation at all.
        for (QPushButton* b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista})
            b->setEnabled(false);
    }
}

// Enables every operation first and then lets the rights cut them down; in the other order the
// rights would be undone. Operacao is kept on purpose of its callers: carrega and salva pass it to
// iniciaOperacao right after this.
void TFNatReceita::ocioso()
{
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista})
        b->setEnabled(true);
    for (QLineEdit* e : {EdtId, EdtCodNat, EdtTabela}) {
        e->clear();
        e->setEnabled(false);
    }
    EdtDescricao->clear();
    EdtDescricao->setEnabled(false);
    for (QPushButton* b : {BtAnterior, BtProximo, BtOk, BtCancelar})
        b->setEnabled(false);
    defineStatus(QString());
    aplicaDireitos();
}

// Letra may be a reference to Operacao itself, as in the calls from carrega and salva, so it can
// change while exclui runs. Decisions after that call must look at Operacao.
void TFNatReceita::iniciaOperacao(const QString& Letra)
{
    Operacao = Letra;
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista})
        b->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{EdtId, EdtCodNat, EdtDescricao, EdtTabela})
        w->setEnabled(false);
    // EdtId stays blocked: an inclusion has no code typed by the user.
    if (Letra == QLatin1String("I")) {
        defineStatus(QStringLiteral("Inclusão"));
        for (QWidget* w : std::initializer_list<QWidget*>{EdtCodNat, EdtDescricao, EdtTabela, BtCancelar, BtOk})
            w->setEnabled(true);
        EdtCodNat->setFocus();
    } else if (Letra == QLatin1String("A")) {
        defineStatus(QStringLiteral("Alteração"));
        BtCancelar->setEnabled(true);
        BtOk->setEnabled(true);
        BtAnterior->setEnabled(false);
        BtProximo->setEnabled(false);
        // With a record loaded its fields open and EdtId stays blocked, so the alteration can't
        // move to another code. Without one, only EdtId opens.
        if (temCodigo()) {
            for (QWidget* w : std::initializer_list<QWidget*>{EdtCodNat, EdtDescricao, EdtTabela})
                w->setEnabled(true);
            EdtCodNat->setFocus();
        } else {
            EdtId->setEnabled(true);
            EdtId->setFocus();
        }
    } else if (Letra == QLatin1String("E")) {
        defineStatus(QStringLiteral("Exclusão"));
        BtOk->setEnabled(true);
        // A deletion done or declined has passed through ocioso, so the code is blank and the
        // second call lands in the branch that asks for the next one. For a nature in use, exclui
        // has already changed Operacao to "C" and shown the record for consultation, and nothing
        // more happens here.
        if (temCodigo()) {
            exclui();
            if (Operacao == QLatin1String("E"))
                iniciaOperacao(Operacao);
        } else {
            EdtId->setEnabled(true);
            BtCancelar->setEnabled(true);
            EdtId->setFocus();
        }
    } else if (Letra == QLatin1String("C")) {
        defineStatus(QStringLiteral("Consulta"));
        BtCancelar->setEnabled(true);
        if (temCodigo()) {
            BtAnterior->setEnabled(true);
            BtProximo->setEnabled(true);
            // Opens alteration and deletion for the loaded record according to the level. The loop
            // after it is needed because levels "1" and "2" also enable consultation and search
            // here, which don't belong with a record on screen.
            aplicaDireitos();
            for (QPushButton* b : {BtInc, BtPesq, BtCons, BtOk})
                b->setEnabled(false);
            BtProximo->setFocus();
        } else {
            BtOk->setEnabled(true);
            EdtId->setEnabled(true);
            EdtId->clear();
            EdtId->setFocus();
            BtAnterior->setEnabled(false);
            BtProximo->setEnabled(false);
        }
    }
}

void TFNatReceita::BtIncClick()
{
    // Clears the fields first because iniciaOperacao doesn't, and a code left in EdtId would go
    // with the new record to salva.
    ocioso();
    iniciaOperacao(QStringLiteral("I"));
}

void TFNatReceita::BtAltClick()
{
    iniciaOperacao(QStringLiteral("A"));
}

void TFNatReceita::BtExcClick()
{
    iniciaOperacao(QStringLiteral("E"));
}

void TFNatReceita::BtConsClick()
{
    iniciaOperacao(QStringLiteral("C"));
}

void TFNatReceita::BtCancelarClick()
{
    ocioso();
}

void TFNatReceita::BtPesqClick()
{
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista})
        b->setEnabled(false);
    defineStatus(QStringLiteral("Pesquisando..."));
    // The chosen record brings only its Id from here; carrega reads the rest again and opens the
    // consultation. Giving up the search goes back to the idle screen.
    const std::optional<TNatReceita> escolhida = TFPesqNatReceita::Escolher(this);
    if (!escolhida) {
        ocioso();
        return;
    }
    EdtId->setText(QString::number(escolhida->Id));
    Operacao = QStringLiteral("C");
    carrega();
}

// ---------------------------------------------------------------- records

void TFNatReceita::mostra(const TNatReceita& Natureza)
{
    EdtId->setText(QString::number(Natureza.Id));
    EdtCodNat->setText(Natureza.CodReceita.trimmed());
    EdtDescricao->setPlainText(Natureza.DescReceita);
    EdtTabela->setText(Natureza.Tabela.trimmed());
}

// Reads the record of EdtId and resumes the current operation. A database error leaves the screen
// as it is, while an unknown code clears it and asks again under the same letter. True means the
// record was found, not that it is still on screen: under "E" iniciaOperacao may already have
// deleted it.
bool TFNatReceita::carrega()
{
    std::optional<TNatReceita> n;
    try {
        n = TNaturezaReceitaBO(banco()).Retorna(EdtId->text().trimmed().toInt());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    if (!n) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Natureza da receita não cadastrada!"));
        ocioso();
        iniciaOperacao(Operacao);
        return false;
    }
    // The fields must be filled before the operation resumes, since under "E" that goes straight
    // to exclui, which reads EdtCodNat and asks for confirmation with the record in view.
    mostra(*n);
    iniciaOperacao(Operacao);
    return true;
}

void TFNatReceita::BtOkClick()
{
    // EdtId is blocked in an inclusion and once a record is loaded, so a blank code matters only
    // while the user is being asked for it.
    if (EdtId->isEnabled() && EdtId->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Preencha o código de natureza da receita!"), EdtId);
        return;
    }
    // Outside an inclusion, three blank fields mean that the record hasn't been loaded yet, so the
    // first OK loads it and the second saves. Erasing all three during an alteration therefore
    // brings the stored record back.
    if (Operacao != QLatin1String("I") && EdtCodNat->text().trimmed().isEmpty()
        && EdtDescricao->toPlainText().trimmed().isEmpty() && EdtTabela->text().trimmed().isEmpty()) {
        carrega();
        return;
    }
    if (EdtCodNat->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Preencha a natureza da receita!"), EdtCodNat);
        return;
    }
    if (EdtDescricao->toPlainText().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Preencha a descrição da receita!"), EdtDescricao);
        return;
    }
    if (Operacao == QLatin1String("C"))
        carrega();
    else if (Operacao == QLatin1String("I") || Operacao == QLatin1String("A"))
        salva();
}

void TFNatReceita::salva()
{
    // In an inclusion EdtId is blank and toInt gives 0 as the Id. The description goes as typed,
    // with its line breaks and outer spaces.
    const TNatReceita n{EdtId->text().trimmed().toInt(), EdtCodNat->text().trimmed(), EdtDescricao->toPlainText(),
                        EdtTabela->text().trimmed()};
    TNaturezaReceitaBO bo(banco());
    try {
        if (Operacao == QLatin1String("I"))
            bo.Inclui(n);
        else
            bo.Altera(n);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Problema ao inserir a natureza da receita. ") + QLatin1Char('\r')
                                    + QStringLiteral("Motivo: ") + MensagemDe(e));
        // What was typed stays on screen, so the user can correct it and press OK again.
        return;
    }
    TMessageUtil::MostrarInformacao(Operacao == QLatin1String("I") ? QStringLiteral("Registros salvos com sucesso.")
                                                                   : QStringLiteral("Registros atualizados com sucesso."));
    // Leaves the form ready for another record under the same letter: blank fields for an
    // inclusion, a request for the next code for an alteration.
    ocioso();
    iniciaOperacao(Operacao);
}

void TFNatReceita::exclui()
{
    TNaturezaReceitaBO bo(banco());
    // The use is looked up by the nature's code as NaturezaCompleta gives it, while the deletion
    // below goes by Id.
    const QString codigo = TNaturezaReceitaBO::NaturezaCompleta(EdtCodNat->text());
    try {
        if (bo.EmUso(codigo)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Esta Natureza está sendo utilizada no Cadastro de")
                                        + QLatin1Char('\r')
                                        + QStringLiteral("Classificação Fiscal, não é possível excluí-la!"));
            // Changing the letter before the call turns the refused deletion into a consultation
            // of the same record, and tells iniciaOperacao, which called this method, not to start
            // "E" again.
            Operacao = QStringLiteral("C");
            iniciaOperacao(Operacao);
            return;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    if (TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão da natureza da receita?"))) {
        try {
            bo.Exclui(EdtId->text().trimmed().toInt());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(comMotivoNatureza(
                QStringLiteral("Ocorreu um erro durante a exclusão da natureza da receita:"), e));
            return;
        }
    }
    // Reached after the deletion and also when the user answers no, so the record leaves the
    // screen in both cases.
    ocioso();
}

// Asks for the neighbour's Id only and lets carrega read and show it, with Operacao still at "C".
// With no neighbour on that side the current record stays on screen.
void TFNatReceita::navega(bool Proximo)
{
    if (Operacao != QLatin1String("C") || !temCodigo())
        return;
    std::optional<int> id;
    try {
        TNaturezaReceitaBO bo(banco());
        const int atual = EdtId->text().trimmed().toInt();
        id = Proximo ? bo.ProximoId(atual) : bo.AnteriorId(atual);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    if (!id) {
        TMessageUtil::MostrarInformacao(Proximo ? QStringLiteral("Natureza da receita posterior não encontrada.")
                                                : QStringLiteral("Natureza da receita anterior não encontrada."));
        return;
    }
    EdtId->setText(QString::number(*id));
    carrega();
}

void TFNatReceita::BtAnteriorClick()
{
    navega(false);
}

void TFNatReceita::BtProximoClick()
{
    navega(true);
}

void TFNatReceita::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("NATRECEITA"));
}

// ---------------------------------------------------------------- list

void TFNatReceita::BtListaClick()
{
    defineStatus(QStringLiteral("Listando..."));
    TListaTexto lista;
    lista.Configuracao = objectName();
    // The 90 columns match the line of 90 dashes printed after each record.
    lista.Largura = 90;
    lista.Titulo = QStringLiteral("RELATORIO DE NATUREZA DA RECEITA");
    lista.Direita = QStringLiteral("Usuário: ") + TSessao::getInstancia()->NomeUsuario();
    // The numbers are the starting columns and must agree with those in Corpo: the code takes 0 to
    // 7, the nature 8 to 17, the description 18 to 59 and the table 60 to 89.
    lista.Colunas = QStringLiteral("Código,00;Natureza,08;Descrição Receita,18;Tabela,60");
    lista.Corpo = [this](ISaidaListaTexto& Saida) {
        for (const TNatReceita& n : TNaturezaReceitaBO(banco()).Lista()) {
            // One record can give several lines. Only the last piece of a line passes true, so a
            // column added after the table has to take that argument over.
            for (const auto& l : TNaturezaReceitaBO::LinhasListagem(n)) {
                Saida.ImprimeTexto(QString(), l.Id, 0, false);
                Saida.ImprimeTexto(QString(), l.Natureza, 8, false);
                Saida.ImprimeTexto(QString(), l.Descricao, 18, false);
                Saida.ImprimeTexto(QString(), l.Tabela, 60, true);
            }
            Saida.ImprimeTexto(QString(), QString(90, QLatin1Char('-')), 0, true);
        }
    };
    // The records are read inside Corpo, not before, so an error of the database while the list is
    // being produced is shown by this catch.
    try {
        listaTexto::imprimir(lista);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    ocioso();
}

// ---------------------------------------------------------------- keys

bool TFNatReceita::TeclaF2(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtInc))
        Tecla = 0;
    return true;
}

bool TFNatReceita::TeclaF3(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtAlt))
        Tecla = 0;
    return true;
}

bool TFNatReceita::TeclaF4(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtExc))
        Tecla = 0;
    return true;
}

bool TFNatReceita::TeclaF5(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtCons))
        Tecla = 0;
    return true;
}

bool TFNatReceita::TeclaF6(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtLista))
        Tecla = 0;
    return true;
}

bool TFNatReceita::TeclaF8(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtPesq))
        Tecla = 0;
    return true;
}

bool TFNatReceita::TeclaEnter(int& Tecla)
{
    // In the description Enter starts a new line (the base form lets it
    // through).
    QWidget* foco = focusWidget();
    // Enter on a filled code does what OK would do at that stage. With the code blank, or in
    // another field, the base form decides.
    if (foco == EdtId && EdtId->isEnabled() && temCodigo()) {
        Tecla = 0;
        carrega();
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFNatReceita::PodeFechar(int&)
{
    // BtCancelar is enabled by each operation and blocked by ocioso, so it tells whether something
    // is in progress. In that case the first request to close only cancels and moves to BtSair,
    // and the next one closes.
    if (!BtCancelar->isEnabled())
        return true;
    ocioso();
    BtSair->setFocus();
    return false;
}
