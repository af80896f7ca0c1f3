/*
 * Builds the payment terms window in code, registers its controls by name and uses those names as
 * the link between the widgets and the logic. A signal, key or focus change goes through a
 * null-tested pointer to the engine or to one of the two topics, which act on the window through
 * the view methods that take a control's name. The constructor builds the widgets, then connects
 * them; the topics are attached later, and events that arrive before that are dropped. The search
 * grid and the data panel take turns in the same place.
 */
#include "registers/partners/screens/cad_cd_pra.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/rotinas_texto.h"
#include "registers/partners/integracao_cond_pag.h"
#include "registers/partners/pesquisa_cond_pag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fields typed in upper case.
const char* const kMaiusculasCadCdPra[] = {"Descricao", "CodBanco", "CodAgen", "Conta"};

// A numeric edit of the register, right-aligned with thousands separators.
TNumEdit* numeroCadCdPra(QWidget* Dono, int Decimais, int Maximo = 0)
{
    auto* e = new TNumEdit(Dono);
    e->SetDecimals(Decimais);
    e->SetShowSeparator(true);
    e->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Zero means that no limit is set here, so the edit keeps its own default length.
    if (Maximo > 0)
        e->setMaxLength(Maximo);
    return e;
}

QLabel* rotuloCadCdPra(const QString& Texto, QWidget* Dono, const QString& Nome = {})
{
    auto* l = new QLabel(Texto, Dono);
    if (!Nome.isEmpty())
        l->setObjectName(Nome);
    return l;
}

}  // namespace

// Bases are constructed before members, so TVisaoPorControles receives a reference to a controles_
// that does not exist yet. It may keep the reference, but must not use it until the constructor
// body runs.
TCadCdPra::TCadCdPra(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadCdPra>(controles_, *this)
{
    setObjectName(QString::fromLatin1(kNomeForm));
    setWindowTitle(QString::fromUtf8(kTitulo));
    setAttribute(Qt::WA_DeleteOnClose);
    // The widgets must exist and be registered before the three linking steps, because those find
    // each control by name and cast the result without a test.
    montarTela();
    ligarIntegracao();
    ligarPesquisa();
    ligarMotor();
    // This signal covers the whole application, so focoMudou also hears of moves in other windows
    // and has to filter them out.
    connect(qApp, &QApplication::focusChanged, this, &TCadCdPra::focoMudou);
}

TCadCdPra::~TCadCdPra()
{
    // Destroying widgets can move the focus. Without this line focoMudou could be called while the
    // window is being taken apart.
    disconnect(qApp, nullptr, this, nullptr);
    // Every handler unlinked before the engine and its topics go; the
    // widgets, which go last, then reach none of them.
    integracao_ = nullptr;
    pesquisa_ = nullptr;
    motor_ = nullptr;
    ligacoes_.reset();
}

// The handlers read these pointers when an event arrives, not when they are connected, so the
// topics can be set after the constructor, replaced, or set to nullptr to silence their events.
// The window does not take ownership here.
void TCadCdPra::LigarTopicos(TIntegracaoCondPag* Integracao, TPesquisaCondPag* Pesquisa)
{
    integracao_ = Integracao;
    pesquisa_ = Pesquisa;
}

// ------------------------------------------------------------ building

QWidget* TCadCdPra::montarIntegracao()
{
    auto* grupo = new QGroupBox(u"Tipo de Integração"_s);
    grupo->setObjectName(u"gbintegracao"_s);
    // Registrar is given no name, so the object name is set before each call; later lookups
    // through Controle go by that name.
    controles_.Registrar(grupo);
    auto* v = new QHBoxLayout(grupo);
    auto* tipos = new TRadioGroup(QString(), TIntegracaoCondPag::Tipos(), 4, grupo);
    tipos->setObjectName(u"rgTipoIntegracao"_s);
    controles_.Registrar(tipos);
    v->addWidget(tipos);
    auto* dias = rotuloCadCdPra(u"Dias p/ Compensação"_s, grupo, u"Label26"_s);
    controles_.Registrar(dias);
    v->addWidget(dias);
    auto* diasEdit = numeroCadCdPra(grupo, 0, 5);
    diasEdit->setObjectName(u"DiasCompensacao"_s);
    diasEdit->setFixedWidth(60);
    controles_.Registrar(diasEdit);
    v->addWidget(diasEdit);

    caderno_ = new QStackedWidget(grupo);
    caderno_->setObjectName(u"nbDadosFatu"_s);
    controles_.Registrar(caderno_);
    // The page is made without a parent. The stacked widget takes ownership when the page is added
    // to it below.
    auto* bancos = new QWidget;
    bancos->setObjectName(u"Bancos"_s);
    auto* hb = new QHBoxLayout(bancos);
    hb->setContentsMargins(0, 0, 0, 0);
    // Adds a label, a code edit and its list to one page. Both the edit and the list are
    // registered, and the edit is returned so that the caller can set its length or mask.
    const auto par = [&](QWidget* Pagina, QHBoxLayout* H, const QString& Rotulo, const char* Campo, int Largura,
                         const char* Lista, int LarguraLista) {
        H->addWidget(rotuloCadCdPra(Rotulo, Pagina));
        auto* e = new QLineEdit(Pagina);
        e->setObjectName(QString::fromLatin1(Campo));
        e->setFixedWidth(Largura);
        controles_.Registrar(e);
        H->addWidget(e);
        auto* c = new QComboBox(Pagina);
        c->setObjectName(QString::fromLatin1(Lista));
        c->setFixedWidth(LarguraLista);
        controles_.Registrar(c);
        H->addWidget(c);
        return e;
    };
    par(bancos, hb, u"Banco"_s, "CodBanco", 50, "MostraBanco", 170)->setMaxLength(4);
    par(bancos, hb, u"Agência"_s, "CodAgen", 60, "MostraAgencia", 150)->setMaxLength(5);
    par(bancos, hb, u"Conta"_s, "Conta", 110, "MostraConta", 120)->setMaxLength(15);
    hb->addStretch();
    auto* caixa = new QWidget;
    caixa->setObjectName(u"Caixa"_s);
    auto* hc = new QHBoxLayout(caixa);
    hc->setContentsMargins(0, 0, 0, 0);
    QLineEdit* contaCxa = par(caixa, hc, u"C. Cxa"_s, "ContaCxa", 80, "MostraCx", 300);
    // "99.99.999": digits only, kept without the separators.
    contaCxa->setInputMask(u"00.00.000;_"_s);
    // Widens only the drop-down, so long entries can be read while the closed box stays at 300
    // pixels. The lookup works because par has just registered the list.
    static_cast<QComboBox*>(controles_.Controle(u"MostraCx"_s))->view()->setMinimumWidth(373);
    static_cast<QComboBox*>(controles_.Controle(u"MostraBanco"_s))->view()->setMinimumWidth(200);
    hc->addStretch();
    // The order of these two calls sets the page numbers that Indice and DefinirIndice work with:
    // Bancos is 0 and Caixa is 1. Swapping them would show the wrong fields for an index.
    caderno_->addWidget(bancos);
    caderno_->addWidget(caixa);
    v->addWidget(caderno_, 1);
    return grupo;
}

// Stacks the rows of the data panel from top to bottom and returns it for montarTela to place.
// Everything sits in one widget, so Mostrar can hide the whole panel with one call when the grid
// comes up.
QWidget* TCadCdPra::montarDados()
{
    auto* dados = new QWidget(this);
    auto* v = new QVBoxLayout(dados);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    TLinhaControles(dados, controles_, v)
        .rotulo(u"Código"_s)
        .campo(u"CodPrazo"_s, 50)
        .rotulo(u"Descrição"_s)
        .campo(u"Descricao"_s, 220)
        .rotulo(u"Descrição 1º Vencimento"_s)
        .campo(u"DescPriVenc"_s, 140)
        .caixa(u"chkPrazoDesativado"_s, u"Desativado"_s);

    // The schedule: the form, the installments, the due day and the grace.
    auto* linhaCondicao = new QHBoxLayout;
    auto* condicao = new TRadioGroup(u"Condições de Pagamento"_s, {u"Prazos"_s, u"Parcelas"_s}, 2, dados);
    condicao->setObjectName(u"rgCondicao"_s);
    controles_.Registrar(condicao);
    linhaCondicao->addWidget(condicao);
    auto* parcelas = new QGroupBox(dados);
    parcelas->setObjectName(u"gbParcelas"_s);
    controles_.Registrar(parcelas);
    auto* hp = new QHBoxLayout(parcelas);
    hp->addWidget(rotuloCadCdPra(u"Número de Parcelas"_s, parcelas));
    auto* numParcelas = numeroCadCdPra(parcelas, 0, 3);
    numParcelas->setObjectName(u"NumParcelas"_s);
    numParcelas->setFixedWidth(50);
    controles_.Registrar(numParcelas);
    hp->addWidget(numParcelas);
    hp->addWidget(rotuloCadCdPra(u"Intervalo Para o Parcelamento (Dias)"_s, parcelas));
    auto* intervalo = numeroCadCdPra(parcelas, 0, 2);
    intervalo->setObjectName(u"edtInterParcelas"_s);
    intervalo->setFixedWidth(40);
    intervalo->setText(u"30"_s);
    controles_.Registrar(intervalo);
    hp->addWidget(intervalo);
    linhaCondicao->addWidget(parcelas);
    // Both the label and the edit are registered here, so the logic can address the caption by
    // name as well as the field.
    const auto diaCampo = [&](const QString& Rotulo, const QString& NomeRotulo, const QString& Nome) {
        auto* l = rotuloCadCdPra(Rotulo, dados, NomeRotulo);
        controles_.Registrar(l);
        linhaCondicao->addWidget(l);
        auto* e = numeroCadCdPra(dados, 0, 2);
        e->setObjectName(Nome);
        e->setFixedWidth(40);
        controles_.Registrar(e);
        linhaCondicao->addWidget(e);
    };
    diaCampo(u"Vencer Dia"_s, u"LbNumDiaVencer"_s, u"NumDiaVencer"_s);
    diaCampo(u"Carência"_s, u"LbCarencia"_s, u"Carencia"_s);
    linhaCondicao->addStretch();
    v->addLayout(linhaCondicao);

    auto* prazos = new QGroupBox(dados);
    prazos->setObjectName(u"gbPrazos"_s);
    controles_.Registrar(prazos);
    auto* vp = new QVBoxLayout(prazos);
    vp->setContentsMargins(4, 4, 4, 4);
    auto* rolagem = new QScrollArea(prazos);
    rolagem->setObjectName(u"srbPrazos"_s);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    controles_.Registrar(rolagem);
    auto* pares = new QWidget;
    auto* g = new QGridLayout(pares);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    for (int i = 1; i <= 12; ++i) {
        // Six pairs a row: days over percentage.
        const int linha = ((i - 1) / 6) * 4;
        const int coluna = (i - 1) % 6;
        g->addWidget(rotuloCadCdPra(u"Prazo %1"_s.arg(i), pares), linha, coluna);
        auto* prazo = numeroCadCdPra(pares, 0);
        // saidaMotor reads the number back from these names, so "Prazo7" leads to PrazoExit(7) and
        // "Percent7" to PercentExit(7). The prefixes and the range 1 to 12 must stay in step with
        // it.
        prazo->setObjectName(u"Prazo%1"_s.arg(i));
        controles_.Registrar(prazo);
        g->addWidget(prazo, linha + 1, coluna);
        g->addWidget(rotuloCadCdPra(u"Percentual %1"_s.arg(i), pares), linha + 2, coluna);
        // Room for "100,00": the edit counts its decimals and separator too.
        auto* percent = numeroCadCdPra(pares, 2, 6);
        percent->setObjectName(u"Percent%1"_s.arg(i));
        controles_.Registrar(percent);
        g->addWidget(percent, linha + 3, coluna);
    }
    rolagem->setWidget(pares);
    // The height is taken after the grid is filled, since an empty panel would give too small a
    // hint. It keeps both blocks of six in view without vertical scrolling.
    rolagem->setMinimumHeight(pares->sizeHint().height() + 4);
    vp->addWidget(rolagem);
    v->addWidget(prazos);

    // The payment form and the values of the term.
    auto* linhaValores = new QHBoxLayout;
    linhaValores->addWidget(rotuloCadCdPra(u"Forma de Pagamento"_s, dados));
    auto* forma = new QLineEdit(dados);
    forma->setObjectName(u"CodForma"_s);
    forma->setFixedWidth(40);
    forma->setMaxLength(20);
    controles_.Registrar(forma);
    linhaValores->addWidget(forma);
    auto* formas = new QComboBox(dados);
    formas->setObjectName(u"MostraForma"_s);
    formas->setFixedWidth(200);
    controles_.Registrar(formas);
    linhaValores->addWidget(formas);
    // A label is registered only when it has a name. Those with an empty name are plain captions
    // that cannot be reached through controles_.
    const auto valor = [&](const QString& Rotulo, const QString& NomeRotulo, const QString& Nome) {
        auto* l = rotuloCadCdPra(Rotulo, dados, NomeRotulo);
        if (!NomeRotulo.isEmpty())
            controles_.Registrar(l);
        linhaValores->addWidget(l);
        auto* e = numeroCadCdPra(dados, 2, 7);
        e->setObjectName(Nome);
        e->setFixedWidth(70);
        controles_.Registrar(e);
        linhaValores->addWidget(e);
    };
    valor(u"Encargos(%)"_s, {}, u"AumentoPreco1"_s);
    valor(u"R$ Emis. Boleto"_s, {}, u"TxEmissaoBoleto"_s);
    valor(u"Perda(%)"_s, u"LbPerda"_s, u"PercPerda"_s);
    valor(u"Autoriz(%)"_s, u"LbAutoriz"_s, u"PercAutorizado"_s);
    linhaValores->addStretch();
    v->addLayout(linhaValores);

    // The sale type and the switches of the term.
    auto* linhaTipo = new QHBoxLayout;
    auto* tipoVenda = new TRadioGroup(u"Tipo de Venda (Orçamento e Caixa Financeiro)."_s,
                                      {u"Financeiras"_s, u"Convênio"_s, u"Nenhum"_s}, 2, dados);
    tipoVenda->setObjectName(u"TipoVenda"_s);
    controles_.Registrar(tipoVenda);
    linhaTipo->addWidget(tipoVenda, 0, Qt::AlignTop);
    auto* caixas = new QGridLayout;
    caixas->setVerticalSpacing(2);
    const QPair<const char*, QString> switches[] = {
        {"GerarCxaTotal", u"Gerar Caixa com Valor Total"_s},
        {"UtilizaLC", u"Utilizado na Liberação de Crédito"_s},
        {"cbMudaPrazoMedio", u"Validar Prazo Desprezando % Desconto"_s},
        {"cbUtilizaConvenio", u"Condição de Pagamento Vinculada à um Convênio"_s},
        {"chkOutros", u"Exibir prazo de pagamento como 'OUTROS' na NF-e"_s},
        {"cbFormaPgtoApenasReceber", u"Na Nota Fiscal, somente utilizar a forma de pagamento 'Contas a Receber'"_s},
        {"ckGeraLancCH", u"Gera Lançamento de Cheques"_s},
    };
    int n = 0;
    for (const auto& [nome, legenda] : switches) {
        auto* c = new QCheckBox(legenda, dados);
        c->setObjectName(QString::fromLatin1(nome));
        controles_.Registrar(c);
        // The long captions take a row of their own.
        if (n >= 4) {
            // With n = 4, 5 and 6 the rows are 2, 3 and 4, each spanning both columns. The first
            // four boxes fill rows 0 and 1, so the order of the entries in switches decides which
            // captions get a full row.
            caixas->addWidget(c, 2 + (n - 4), 0, 1, 2);
        } else {
            // Two boxes a row: n = 3 lands in row 1, column 1.
            caixas->addWidget(c, n / 2, n % 2);
        }
        ++n;
    }
    linhaTipo->addLayout(caixas, 1);
    v->addLayout(linhaTipo);

    v->addWidget(montarIntegracao());
    return dados;
}

void TCadCdPra::montarTela()
{
    resize(1000, 640);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);
    geral->setSpacing(4);

    dados_ = montarDados();
    geral->addWidget(dados_);

    // The search grid, hidden until Pesquisa; shown, it takes the data's
    // place.
    grade_ = new QTableWidget(0, int(TPesquisaCondPag::Titulos().size()), this);
    grade_->setObjectName(u"GridPrazos"_s);
    grade_->setHorizontalHeaderLabels(TPesquisaCondPag::Titulos());
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Starts in the state that Mostrar keeps later: while the grid is hidden, the data panel is
    // visible.
    grade_->setHidden(true);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);
    geral->addStretch();

    auto* botoes = new QHBoxLayout;
    const QPair<const char*, QString> operacoes[] = {
        {"BtInc", u"&Inclusão"_s},      {"BtAlt", u"&Alteração"_s},   {"BtExc", u"&Exclusão"_s},
        {"BtCons", u"&Consulta"_s},     {"BtPesq", u"&Pesquisa"_s},   {"BtLista", u"&Lista"_s},
        {"BtAnterior", u"A&nterior"_s}, {"BtProximo", u"P&róximo"_s}, {"BtOk", u"&OK"_s},
        {"BtCancelar", u"Cance&lar"_s}, {"BtVoltar", u"&Voltar"_s},   {"btnVideoTrei", u"Vídeo"_s},
        {"BtSair", u"&Sair"_s},
    };
    for (const auto& [nome, legenda] : operacoes) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        controles_.Registrar(b);
        botoes->addWidget(b);
    }
    for (const char* b : {"BtVoltar", "BtAnterior", "BtProximo"})
        controles_.Controle(QString::fromLatin1(b))->setHidden(true);
    geral->addLayout(botoes);

    status_ = new QLabel(this);
    status_->setObjectName(u"BarraStatus"_s);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    geral->addWidget(status_);

    for (const char* c : kMaiusculasCadCdPra) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(c)));
        // textEdited fires for typing and not for setText, so the handler does not call itself,
        // and text set by the program keeps its case. setText sends the cursor to the end, so its
        // position is saved and restored; otherwise typing in the middle of a word would jump to
        // the end.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toUpper());
            e->setCursorPosition(cursor);
        });
    }
    static_cast<QLineEdit*>(controles_.Controle(u"CodPrazo"_s))->setMaxLength(3);
    static_cast<QLineEdit*>(controles_.Controle(u"Descricao"_s))->setMaxLength(20);
    auto* descPriVenc = static_cast<QLineEdit*>(controles_.Controle(u"DescPriVenc"_s));
    descPriVenc->setMaxLength(15);
    descPriVenc->setToolTip(u"Descrição do Primeiro Vencimento (Opcional)"_s);
}

// ------------------------------------------------------------ the topics' widgets

void TCadCdPra::ligarIntegracao()
{
    // Passo is a pointer to a member function, which lets one lambda serve all five fields.
    // textChanged also fires when the program sets the text, so a value written through
    // DefinirTexto runs the same step as typing does.
    const auto mudanca = [this](const char* Campo, void (TIntegracaoCondPag::*Passo)()) {
        connect(static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(Campo))), &QLineEdit::textChanged,
                this, [this, Passo] {
                    if (integracao_)
                        protegido([this, Passo] { (integracao_->*Passo)(); });
                });
    };
    mudanca("CodForma", &TIntegracaoCondPag::CodFormaChange);
    mudanca("CodBanco", &TIntegracaoCondPag::CodBancoChange);
    mudanca("CodAgen", &TIntegracaoCondPag::CodAgenChange);
    mudanca("Conta", &TIntegracaoCondPag::ContaChange);
    mudanca("ContaCxa", &TIntegracaoCondPag::ContaCxaChange);
    // activated fires only for a choice made by the user, so an index set by the program does not
    // run the click step. This differs from the edits above, whose steps run in both cases.
    const auto escolha = [this](const char* Lista, void (TIntegracaoCondPag::*Passo)()) {
        connect(static_cast<QComboBox*>(controles_.Controle(QString::fromLatin1(Lista))), &QComboBox::activated,
                this, [this, Passo] {
                    if (integracao_)
                        protegido([this, Passo] { (integracao_->*Passo)(); });
                });
    };
    escolha("MostraForma", &TIntegracaoCondPag::MostraFormaClick);
    escolha("MostraBanco", &TIntegracaoCondPag::MostraBancoClick);
    escolha("MostraAgencia", &TIntegracaoCondPag::MostraAgenciaClick);
    escolha("MostraConta", &TIntegracaoCondPag::MostraContaClick);
    escolha("MostraCx", &TIntegracaoCondPag::MostraCxClick);
    auto* tipos = static_cast<TRadioGroup*>(controles_.Controle(u"rgTipoIntegracao"_s));
    connect(tipos, &TRadioGroup::escolhaMudou, this, [this] {
        if (integracao_)
            protegido([this] { integracao_->rgTipoIntegracaoClick(); });
    });
}

void TCadCdPra::ligarPesquisa()
{
    // The same pattern as in ligarIntegracao, with the search topic as the target. The pointer is
    // tested at each click, so a button does nothing while no search topic is linked.
    const auto botao = [this](const char* Nome, void (TPesquisaCondPag::*Passo)()) {
        connect(static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(Nome))), &QPushButton::clicked,
                this, [this, Passo] {
                    if (pesquisa_)
                        protegido([this, Passo] { (pesquisa_->*Passo)(); });
                });
    };
    botao("BtPesq", &TPesquisaCondPag::BtPesqClick);
    botao("BtVoltar", &TPesquisaCondPag::BtVoltarClick);
    botao("BtProximo", &TPesquisaCondPag::BtProximoClick);
    botao("BtAnterior", &TPesquisaCondPag::BtAnteriorClick);
    botao("BtLista", &TPesquisaCondPag::BtListaClick);
    botao("btnVideoTrei", &TPesquisaCondPag::btnVideoTreiClick);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (pesquisa_)
            protegido([this] { pesquisa_->GridPrazosDblClick(); });
    });
}

// ------------------------------------------------------------ events

void TCadCdPra::protegido(const std::function<void()>& Acao)
{
    // Qt does not support exceptions that leave a slot, so handlers run their steps through here.
    // A std::exception ends the rest of Acao and becomes an error message, then control returns
    // normally. Callers that expect a result must therefore give it a starting value, as
    // eventFilter does with tratada.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Turns a focus change into the exit step of the control left and the entry step of the control
// reached. It does nothing without the integration topic, or when the focus goes to another window
// or to no widget at all.
void TCadCdPra::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // Only moves within the window count.
    if (emSaida_ || !integracao_ || !Depois || !isAncestorOf(Depois))
        return;
    // Empty when the focus comes from outside this window; no exit step matches then, but the
    // entry steps can still run.
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = controles_.NomeDe(Depois, this);
    // Widgets that resolve to the same name count as one control, so moving between them is not an
    // exit.
    if (antes == depois)
        return;
    // An exit step may open a message or move the focus, which calls this method again before the
    // step is done. The flag makes those nested calls return at once.
    emSaida_ = true;
    protegido([&] {
        // The engine's exits come before those of the integration topic. If one throws, protegido
        // abandons what follows, so neither the remaining exit nor any entry step runs.
        saidaMotor(antes);
        TIntegracaoCondPag& i = *integracao_;
        if (antes == u"CodForma"_s || antes == u"MostraForma"_s)
            i.CodFormaExit();
        else if (antes == u"CodBanco"_s)
            i.CodBancoExit();
        else if (antes == u"CodAgen"_s)
            i.CodAgenExit();
        else if (antes == u"Conta"_s)
            i.ContaExit();
        else if (antes == u"ContaCxa"_s)
            i.ContaCxaExit();
        else if (antes == u"DiasCompensacao"_s)
            i.DiasCompensacaoExit();
        // The focus is read again because an exit step may have moved it. If focus was going from
        // CodBanco to MostraBanco and CodBancoExit sends it back, MostraBancoEnter must not run.
        const QString agora = controles_.NomeDe(focusWidget(), this);
        if (agora == u"MostraForma"_s)
            i.MostraFormaEnter();
        else if (agora == u"MostraBanco"_s)
            i.MostraBancoEnter();
        else if (agora == u"MostraAgencia"_s)
            i.MostraAgenciaEnter();
        else if (agora == u"MostraConta"_s)
            i.MostraContaEnter();
        else if (agora == u"MostraCx"_s)
            i.MostraCxEnter();
    });
    // Reached even after a failed step, since protegido catches std::exception. Left set, the flag
    // would switch off all later exits and entries.
    emSaida_ = false;
}

// Returning true swallows the event. Key presses are offered first to the engine's filter, then to
// the search grid, and what neither takes goes on to the base class.
bool TCadCdPra::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && teclaMotor(Objeto, static_cast<QKeyEvent*>(Evento)))
        return true;
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress && pesquisa_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        const int codigo = CodigoTecla(tecla);
        // Stays false if the step fails, so the key is then treated as not handled and goes on to
        // the checks below.
        bool tratada = false;
        protegido([&] { tratada = pesquisa_->GridPrazosKeyDown(codigo); });
        if (tratada)
            return true;
        // A character typed in the grid: the type-ahead over the
        // descriptions.
        const QString texto = tecla->text();
        // Arrows and function keys carry no text, and Enter carries a control character, so they
        // go on to the base class, as Escape does. Returning true for the rest also keeps the
        // table's own keyboard search from acting on the same character.
        if (!texto.isEmpty() && texto.at(0).isPrint() && codigo != VK_ESCAPE) {
            protegido([&] { pesquisa_->GridPrazosKeyPress(texto.at(0)); });
            return true;
        }
    }
    // The widget test has to come before the cast, because a filter can receive events of objects
    // that are not widgets. The release is only announced to the search topic; the event itself
    // still goes on to the base class.
    if (Evento->type() == QEvent::KeyRelease && pesquisa_ && Objeto->isWidgetType() &&
        (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto))))
        pesquisa_->FormKeyUp();
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TCadCdPra::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Recorded before any handler runs, so a step started by this key already finds it in
    // UltimaTecla.
    UltimaTecla = tecla;
    if (pesquisa_) {
        bool tratada = false;
        // The search topic has the first say, and the base class sees only the keys it declines. A
        // failure counts as declined.
        protegido([&] { tratada = pesquisa_->FormKeyDown(tecla); });
        if (tratada)
            return true;
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

// ------------------------------------------------------------ the view

QString TCadCdPra::Texto(const QString& Controle) const
{
    // The edit's text includes the dots of its mask, so even an empty field would not read as
    // empty. Stripped to digits, "12.34.567" is returned as "1234567".
    if (Controle == u"ContaCxa"_s)
        return FSomenteNumeros(static_cast<QLineEdit*>(controles_.Controle(Controle))->text());
    return TVisaoPorControles<IVisaoCadCdPra>::Texto(Controle);
}

// The counterpart of Texto: the account is reduced to digits and the mask puts the dots back, so
// "1234567" and "12.34.567" end up the same on screen.
void TCadCdPra::DefinirTexto(const QString& Controle, const QString& Valor)
{
    if (Controle == u"ContaCxa"_s) {
        static_cast<QLineEdit*>(controles_.Controle(Controle))->setText(FSomenteNumeros(Valor));
        return;
    }
    TVisaoPorControles<IVisaoCadCdPra>::DefinirTexto(Controle, Valor);
}

// Other controls are simply shown or hidden. Showing or hiding GridPrazos anywhere but here would
// leave the data panel out of step with it.
void TCadCdPra::Mostrar(const QString& Controle, bool Sim)
{
    TVisaoPorControles<IVisaoCadCdPra>::Mostrar(Controle, Sim);
    // The grid stands in the data's place while it is up.
    if (Controle == u"GridPrazos"_s)
        dados_->setHidden(Sim);
}

QString TCadCdPra::Status() const
{
    return status_->text();
}

void TCadCdPra::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

void TCadCdPra::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}

int TCadCdPra::Indice(const QString& Controle) const
{
    // The notebook answers to the same call as the lists, with its page number in place of an
    // item's index.
    if (Controle == u"nbDadosFatu"_s)
        return caderno_->currentIndex();
    return controles_.Indice(Controle);
}

void TCadCdPra::DefinirIndice(const QString& Controle, int Indice)
{
    if (Controle == u"nbDadosFatu"_s) {
        // There are two pages, so an index such as -1 or 2 is ignored and the current page stays.
        if (Indice >= 0 && Indice < caderno_->count())
            caderno_->setCurrentIndex(Indice);
        return;
    }
    controles_.DefinirIndice(Controle, Indice);
}

void TCadCdPra::AbrirLista(const QString& Controle)
{
    // The cast gives null for a control that is not a combo box, and the call then does nothing.
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->showPopup();
}

QString TCadCdPra::ListaAberta() const
{
    // The base class tells whether a list is open, and the name comes from the control with the
    // focus. The result is empty when no list is open.
    return TFrmChildBasico::ListaAberta() ? controles_.NomeDe(focusWidget(), this) : QString();
}

void TCadCdPra::DefinirGrade(const QList<QStringList>& Linhas)
{
    TFuncoesTela::PreencherGradeLeitura(grade_, Linhas);
}

int TCadCdPra::LinhaGrade() const
{
    // Gives -1 when the grid has no current row, so callers must test it before using it as an
    // index.
    return grade_->currentRow();
}

void TCadCdPra::DefinirLinhaGrade(int Linha)
{
    // Column 0 is enough, since the grid selects whole rows.
    grade_->setCurrentCell(Linha, 0);
}

void TCadCdPra::Beep()
{
    QApplication::beep();
}

void TCadCdPra::Fechar()
{
    // Both the window base and the view interface offer Fechar; this override sends a call made
    // through the view to the window's own closing. Without the qualifier it would call itself
    // without end.
    TFrmChildBasico::Fechar();
}

QString TCadCdPra::NivelAcesso() const
{
    // A window no menu item names: the administrators get every right, the
    // others what their access table keeps under its name.
    return FNivelAcessoNomeForm(QString::fromLatin1(kNomeForm));
}
