/*
 * Shows the carriers register and ties it to its engine, TMotorCadTrans. Clicks, edits, keys and
 * focus moves become calls on the engine or on its search, lookup and check objects, and the
 * engine answers through the view methods at the end, addressing controls by name. The controls
 * must exist before the engine, and the engine before the signals are connected. Most of these
 * calls pass through protegido, which turns an exception into an error box. The focus handler
 * keeps itself from running nested with emSaida_, and anterior_ remembers the last active window
 * to tell a return to this one.
 */
#include "registers/partners/screens/cad_trans.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/radio_group.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_texto.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/pesq_fornece.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// MostrarAba and AbaAtual know a tab by its caption, so a caption changed here must also change
// wherever the engine names that tab.
const QString kAbaGeralTela = u"Informações gerais"_s;
const QString kAbaObsTela = u"Observações"_s;

// The fields typed in upper case.
const char* const kMaiusculasCadTrans[] = {"CodTranspt", "Nome",       "Endereco", "Bairro",       "Estado",
                                           "TipoPessoa", "InscEst",    "InscMun",  "Contato",      "LocalAtuacao",
                                           "PlacaIni",   "EPesquisa"};
// montarTela casts every control named in these two case lists to QLineEdit without a check, so
// only names of line edits belong in them.
const char* const kMinusculasCadTrans[] = {"EMail", "HomePage"};
// The key filters of the fields.
const char* const kFiltradosCadTrans[] = {"Nome",    "Endereco", "Bairro",    "Contato",      "LocalAtuacao",
                                          "Estado",  "TipoPessoa", "InscEst", "InscMun",      "edtNumero",
                                          "CodEmFornece", "Fone", "Fax"};

}  // namespace

// Bases are constructed before members, so controles_ does not exist yet when the view base
// receives it; that base may do no more than keep the reference.
TFCadTrans::TFCadTrans(QWidget* Pai, IServicosCadTrans* Servicos)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadTrans>(controles_, *this)
{
    setObjectName(QString::fromLatin1(TMotorCadTrans::kNomeForm));
    setWindowTitle(QString::fromUtf8(TMotorCadTrans::kTitulo));
    // Closing destroys the window together with the engine it owns, so a pointer to it must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // Services passed in stay the caller's and must outlive the window, since the engine receives
    // them by reference. With none given, the window creates and owns a set.
    if (!Servicos) {
        servicosProprios_ = std::make_unique<TServicosCadTrans>();
        Servicos = servicosProprios_.get();
    }
    motor_ = std::make_unique<TMotorCadTrans>(*this, ConexaoPrincipal(), *Servicos);
    ligar();
    // Runs last, when the controls answer by name and the signals are connected, so texts it sets
    // already reach the change handlers. If it fails the user sees the error, but the window is
    // still constructed.
    protegido([this] { motor_->FormCreate(); });
}

// The connection to qApp must go before the members do. The QObject base would drop it only after
// motor_ and controles_ are gone, and a focus change while the child widgets are being destroyed
// would then reach focoMudou.
TFCadTrans::~TFCadTrans()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void TFCadTrans::Registrar()
{
    // The main window keeps one window of the item: a second opening brings
    // the open one forward.
    RegistrarTelaMenu(u"CadTrans"_s, [] { return new TFCadTrans; });
}

// ------------------------------------------------------------ building

QWidget* TFCadTrans::montarGeral()
{
    // Has no parent at first; addTab in montarTela hands the page to the tab widget.
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    v->setSpacing(4);
    // Each of these short-lived builders lays out one row and puts its controls in controles_. The
    // names given here are the ones ligar, focoMudou and the engine look up, so a rename has to be
    // made in all those places.
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Código"_s, u"lblCodigo"_s)
        .campo(u"CodTranspt"_s, 60)
        .rotulo(u"Nome"_s)
        .campo(u"Nome"_s, 420);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Endereço"_s, u"lblEndereco"_s)
        .campo(u"Endereco"_s, 380)
        .rotulo(u"Número"_s)
        .campo(u"edtNumero"_s, 80)
        .rotulo(u"Bairro"_s)
        .campo(u"Bairro"_s, 220);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Estado"_s)
        .campo(u"Estado"_s, 40)
        .rotulo(u"Cidade"_s)
        .campo(u"CodCidade"_s, 60)
        .lista(u"MostraCidade"_s, 260, false)
        .botao(u"BtIncluiCidade"_s, u"+"_s, 28)
        .rotulo(u"CEP"_s)
        .campo(u"Cep"_s, 90)
        .botao(u"btnCep"_s, u"..."_s, 28);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Tipo Pessoa"_s, u"lblTipoPessoa"_s)
        .campo(u"TipoPessoa"_s, 30)
        .lista(u"MostraTipoPes"_s, 110, false)
        .rotulo(u"CNPJ/CPF"_s)
        .campo(u"CGCCPF"_s, 160)
        .botao(u"btnRecuperaCPFCNPJ"_s, u"..."_s, 28);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Inscrição Estadual"_s)
        .campo(u"InscEst"_s, 140)
        .rotulo(u"Inscrição Municipal"_s)
        .campo(u"InscMun"_s, 140);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Fone"_s)
        .campo(u"Fone"_s, 130)
        .rotulo(u"Fax"_s)
        .campo(u"Fax"_s, 130)
        .rotulo(u"Contato"_s)
        .campo(u"Contato"_s, 260);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"Local de atuação"_s)
        .campo(u"LocalAtuacao"_s, 380)
        .rotulo(u"Placa"_s)
        .campo(u"PlacaIni"_s, 80);
    TLinhaControles(pagina, controles_, v)
        .rotulo(u"E-mail"_s)
        .campo(u"EMail"_s, 330)
        .rotulo(u"Home page"_s)
        .campo(u"HomePage"_s, 280);
    TLinhaControles(pagina, controles_, v)
        .caixa(u"TransporteProprio"_s, u"Transporte próprio"_s)
        .caixa(u"CadFornecedor"_s, u"&Cad. em Fornecedor"_s)
        .campo(u"CodEmFornece"_s, 70)
        .campo(u"MostraFornec"_s, 300)
        .botao(u"BtObsFornecedor"_s, u"?"_s, 28);
    TLinhaControles(pagina, controles_, v)
        .caixa(u"chkIntegTranspt"_s, u"Integra transportadora para a loja virtual"_s);
    v->addStretch();
    return pagina;
}

void TFCadTrans::montarTela()
{
    resize(960, 560);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);
    geral->setSpacing(4);

    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"PageControl1"_s);
    controles_.Registrar(abas_);
    abas_->addTab(montarGeral(), kAbaGeralTela);
    // The memo sits on a page of its own: the named controls take a page's
    // text for its tab's caption.
    auto* paginaObs = new QWidget;
    auto* layoutObs = new QVBoxLayout(paginaObs);
    layoutObs->setContentsMargins(0, 0, 0, 0);
    auto* obs = new QPlainTextEdit(paginaObs);
    obs->setObjectName(u"MeObservacoes"_s);
    controles_.Registrar(obs);
    layoutObs->addWidget(obs);
    abas_->addTab(paginaObs, kAbaObsTela);
    geral->addWidget(abas_, 1);

    // The search line and its grid, hidden until Pesquisa.
    auto* linhaPesquisa = new QHBoxLayout;
    auto* rotulo = new QLabel(u"Pesquisa"_s, this);
    rotulo->setObjectName(u"LPesquisa"_s);
    controles_.Registrar(rotulo);
    auto* texto = new QLineEdit(this);
    texto->setObjectName(u"EPesquisa"_s);
    controles_.Registrar(texto);
    auto* botao = new QPushButton(u"Pesquisar"_s, this);
    botao->setObjectName(u"Btpesquisa"_s);
    botao->setAutoDefault(false);
    controles_.Registrar(botao);
    auto* conteudo = new TRadioGroup(u"Conteúdo"_s, {u"Inicial"_s, u"Contido"_s}, 2, this);
    conteudo->setObjectName(u"RGConteudo"_s);
    conteudo->SetItemIndex(0);
    controles_.Registrar(conteudo);
    linhaPesquisa->addWidget(rotulo);
    linhaPesquisa->addWidget(texto, 1);
    linhaPesquisa->addWidget(botao);
    linhaPesquisa->addWidget(conteudo);
    geral->addLayout(linhaPesquisa);
    // The column count and the captions come from the same Titulos list, so they can't drift
    // apart.
    grade_ = new QTableWidget(0, int(TPesquisaCadTransportadoras::Titulos().size()), this);
    grade_->setObjectName(u"GridTrans"_s);
    grade_->setHorizontalHeaderLabels(TPesquisaCadTransportadoras::Titulos());
    // Cells are never edited in place, which leaves Enter and Delete free for the actions
    // eventFilter gives them.
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);

    auto* botoes = new QHBoxLayout;
    // The order here is the order on screen. ligar finds the buttons by these names, and a button
    // added here does nothing until it is connected there.
    const QPair<const char*, QString> operacoes[] = {
        {"BtInc", u"&Inclusão"_s},       {"BtAlt", u"&Alteração"_s},  {"BtExc", u"&Exclusão"_s},
        {"BtCons", u"&Consulta"_s},      {"BtPesq", u"&Pesquisa"_s},  {"BtLista", u"&Lista"_s},
        {"BtAnterior", u"A&nterior"_s},  {"BtProximo", u"P&róximo"_s}, {"BtOk", u"&OK"_s},
        {"BtCancelar", u"Cance&lar"_s},  {"BtVoltar", u"&Voltar"_s},  {"btnVideoTrei", u"Vídeo"_s},
        {"BtSair", u"&Sair"_s},
    };
    for (const auto& [nome, legenda] : operacoes) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        controles_.Registrar(b);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);

    auto* barra = new QHBoxLayout;
    // Panel 0 keeps its natural width, at least 140, and panel 1 takes the rest of the row.
    // DefinirStatus and Status use the same two indexes.
    for (int i = 0; i < 2; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setObjectName(i == 0 ? u"BarraStatus"_s : u"BarraStatusDica"_s);
        status_[i]->setFrameShape(QFrame::Panel);
        status_[i]->setFrameShadow(QFrame::Sunken);
        barra->addWidget(status_[i], i == 0 ? 0 : 1);
    }
    status_[0]->setMinimumWidth(140);
    geral->addLayout(barra);

    for (const char* c : kMaiusculasCadTrans) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(c)));
        // textEdited fires for the user's typing but not for setText, so the conversion neither
        // calls itself nor touches values the engine puts in. setText sends the cursor to the end,
        // so its place is restored: typing b between A and C gives ABC with the cursor at 2, not
        // 3.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toUpper());
            e->setCursorPosition(cursor);
        });
    }
    for (const char* c : kMinusculasCadTrans) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(c)));
        // Same scheme as the upper case fields, restoring the cursor after the text is replaced.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toLower());
            e->setCursorPosition(cursor);
        });
    }
    for (const char* c : kFiltradosCadTrans)
        controles_.Controle(QString::fromLatin1(c))->installEventFilter(this);
    grade_->installEventFilter(this);
    // Cep is absent because DefinirMascara governs its length. CGCCPF gets 18, the length of a
    // CNPJ with its punctuation, and DefinirMascara never takes it below that while no mask is
    // set.
    const QPair<const char*, int> tamanhos[] = {
        {"CodTranspt", 4}, {"Nome", 35},   {"Endereco", 50}, {"edtNumero", 10}, {"Bairro", 30},
        {"Estado", 2},     {"CodCidade", 5}, {"TipoPessoa", 1}, {"InscEst", 15}, {"InscMun", 15},
        {"Fone", 14},      {"Fax", 14},    {"Contato", 30},  {"LocalAtuacao", 50}, {"EMail", 100},
        {"PlacaIni", 7},   {"CodEmFornece", 6}, {"CGCCPF", 18},
    };
    for (const auto& [nome, maximo] : tamanhos)
        static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(nome)))->setMaxLength(maximo);
    static_cast<QLineEdit*>(controles_.Controle(u"MostraFornec"_s))->setReadOnly(true);
    controles_.Controle(u"BtIncluiCidade"_s)->setToolTip(u"Inclui cidade"_s);
    controles_.Controle(u"btnCep"_s)->setToolTip(u"Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."_s);
    controles_.Controle(u"btnRecuperaCPFCNPJ"_s)->setToolTip(u"Procurar dados de CNPJ/CPF na Receita Federal"_s);
}

void TFCadTrans::ligar()
{
    // Holds the buttons whose step is a plain method of the engine itself; those that go to one of
    // its helper objects or elsewhere use the lambda further down.
    const QPair<const char*, void (TMotorCadTrans::*)()> botoes[] = {
        {"BtInc", &TMotorCadTrans::BtIncClick},         {"BtAlt", &TMotorCadTrans::BtAltClick},
        {"BtExc", &TMotorCadTrans::BtExcClick},         {"BtCons", &TMotorCadTrans::BtConsClick},
        {"BtOk", &TMotorCadTrans::BtOkClick},           {"BtCancelar", &TMotorCadTrans::BtCancelarClick},
        {"BtSair", &TMotorCadTrans::BtSairClick},       {"BtProximo", &TMotorCadTrans::BtProximoClick},
        {"BtAnterior", &TMotorCadTrans::BtAnteriorClick},
    };
    // The name and the step are copied into the slot, because this table is local and is gone by
    // the time a button is clicked.
    for (const auto& [nome, passo] : botoes)
        connect(static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(nome))), &QPushButton::clicked, this,
                [this, passo] { protegido([this, passo] { ((*motor_).*passo)(); }); });
    // Casts to QAbstractButton instead of QPushButton because CadFornecedor, made with caixa,
    // comes through here too. The action is captured by value, as the parameter ends with the
    // call.
    const auto botao = [this](const char* Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(QString::fromLatin1(Nome))),
                &QAbstractButton::clicked, this, [this, Acao] { protegido(Acao); });
    };
    botao("BtPesq", [this] { motor_->Pesquisa().BtPesqClick(); });
    botao("Btpesquisa", [this] { motor_->Pesquisa().BtpesquisaClick(); });
    botao("BtVoltar", [this] { motor_->Pesquisa().BtVoltarClick(); });
    botao("BtLista", [this] { motor_->Pesquisa().BtListaClick(); });
    botao("btnCep", [this] { motor_->Buscas().btnCepClick(); });
    botao("btnRecuperaCPFCNPJ", [this] { motor_->Buscas().btnRecuperaCPFCNPJClick(); });
    botao("BtObsFornecedor", [] { TChecagensCadTrans::BtObsFornecedorClick(); });
    botao("BtIncluiCidade", [this] { AbrirCadastroCidades(); });
    // clicked is not emitted by setChecked, so the engine can tick or clear the box without
    // setting off this step.
    botao("CadFornecedor", [this] { motor_->Checagens().CadFornecedorClick(); });
    botao("btnVideoTrei", [this] { servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), u"CADTRANS"_s); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->Pesquisa().GridTransDblClick(); }); });
    auto* tipo = static_cast<QLineEdit*>(controles_.Controle(u"TipoPessoa"_s));
    // textChanged also fires when the program sets the text, so the person type's dependents
    // follow a loaded record as well as typing.
    connect(tipo, &QLineEdit::textChanged, this, [this] { protegido([this] { motor_->Checagens().TipoPessoaChange(); }); });
    auto* listaTipo = static_cast<QComboBox*>(controles_.Controle(u"MostraTipoPes"_s));
    // activated comes only from a choice by the user; an index set through DefinirIndice does not
    // come back as a choice.
    connect(listaTipo, &QComboBox::activated, this,
            [this](int Indice) { protegido([this, Indice] { motor_->Checagens().MostraTipoPesClick(Indice); }); });
    auto* listaCidade = static_cast<QComboBox*>(controles_.Controle(u"MostraCidade"_s));
    connect(listaCidade, &QComboBox::activated, this,
            [this](int Indice) { protegido([this, Indice] { motor_->Checagens().MostraCidadeCloseUp(Indice); }); });
    auto* cidade = static_cast<QLineEdit*>(controles_.Controle(u"CodCidade"_s));
    // Uses textEdited, so only typing searches for the city; a code written by the program does
    // not start another lookup.
    connect(cidade, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->Checagens().PosicionaCidade(); }); });
    auto* fornecedor = static_cast<QLineEdit*>(controles_.Controle(u"CodEmFornece"_s));
    connect(fornecedor, &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->Checagens().CodEmForneceChange(); }); });
    // This one signal serves both the leaving and the entering of fields. It reports focus moves
    // in the whole application, hence the tests at the top of focoMudou and the disconnect in the
    // destructor.
    connect(qApp, &QApplication::focusChanged, this, &TFCadTrans::focoMudou);
}

// ------------------------------------------------------------ events

void TFCadTrans::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Runs the exit step of the field left, then the entry step of the field that ends up with the
// focus. A check may itself move the focus or open a message, and emSaida_ makes the nested
// signals return at once instead of starting further checks.
void TFCadTrans::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // Only moves within the window count: a box of the register's own that
    // takes the focus for a moment leaves nothing.
    if (emSaida_ || !motor_ || !Depois || !isAncestorOf(Depois))
        return;
    // Coming from outside the window gives an empty name: no exit step matches, while the entry
    // step can still run.
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = controles_.NomeDe(Depois, this);
    emSaida_ = true;
    protegido([&] {
        TChecagensCadTrans& c = motor_->Checagens();
        TBuscasCadTrans& b = motor_->Buscas();
        // Branches that test enter() are skipped when it is false; CodTranspt, Estado, the city
        // pair, Cep, Fone and Fax run however the focus left. The city code and its list count as
        // one field: from CodCidade to MostraCidade nothing runs, from CodCidade to Cep the city
        // is checked.
        if (antes == u"CodTranspt"_s)
            motor_->CodTransptExit();
        else if (antes == u"Nome"_s && enter())
            c.NomeExit2();
        else if (antes == u"Endereco"_s && enter())
            c.EnderecoExit2();
        else if (antes == u"Bairro"_s && enter())
            c.FValidaBairro();
        else if (antes == u"Contato"_s && enter())
            c.FValidaContato();
        else if (antes == u"LocalAtuacao"_s && enter())
            c.FValidaLocalAtuacao();
        else if (antes == u"Estado"_s)
            c.EstadoExit2();
        else if ((antes == u"CodCidade"_s && depois != u"MostraCidade"_s) ||
                 (antes == u"MostraCidade"_s && depois != u"CodCidade"_s))
            c.CodCidadeExit();
        else if ((antes == u"TipoPessoa"_s || antes == u"MostraTipoPes"_s) && enter())
            c.TipoPessoaExit2();
        else if (antes == u"CGCCPF"_s && enter())
            c.CGCCPFExit2();
        else if ((antes == u"InscEst"_s || antes == u"InscMun"_s) && enter())
            c.InscEstExit2();
        else if (antes == u"EMail"_s && enter())
            c.FValidaEmail();
        else if (antes == u"PlacaIni"_s && enter())
            c.FValidaPlaca();
        else if (antes == u"CodEmFornece"_s && enter())
            c.CodEmForneceExit2();
        else if (antes == u"Cep"_s)
            b.CepExit();
        else if (antes == u"Fone"_s || antes == u"Fax"_s)
            c.FoneExit(antes);
        // The focus is read again because the exit step may have moved it. If leaving Nome for Cep
        // ends with the focus back in Nome, CepEnter must not run.
        const QString agora = controles_.NomeDe(focusWidget(), this);
        // Going between the city code and its list is not an entry either. The argument tells
        // CodCidadeEnter whether the list, not the code, has the focus.
        if ((agora == u"CodCidade"_s || agora == u"MostraCidade"_s) && antes != u"CodCidade"_s &&
            antes != u"MostraCidade"_s)
            c.CodCidadeEnter(agora == u"MostraCidade"_s);
        else if (agora == u"Cep"_s && antes != u"Cep"_s)
            b.CepEnter();
        else if ((agora == u"Fone"_s || agora == u"Fax"_s) && antes != agora)
            c.FoneEnter(agora);
    });
    // Must stay outside the protected action, so that a failed check cannot leave the handler
    // blocked for good.
    emSaida_ = false;
}

// Sees the keys of the grid and of the fields in kFiltradosCadTrans before those widgets do;
// returning true keeps the key from them.
bool TFCadTrans::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && motor_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (Objeto == grade_) {
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                protegido([this] { motor_->Pesquisa().GridTransEnter(); });
                return true;
            }
            if (tecla->key() == Qt::Key_Delete) {
                protegido([this] { motor_->Pesquisa().GridTransDelete(); });
                return true;
            }
        } else if (auto* w = qobject_cast<QWidget*>(Objeto); w && !tecla->text().isEmpty()) {
            // Characters below the blank, such as Backspace (8) or Enter (13), skip the filter and
            // keep working. For the others only a null answer matters, and it drops the key.
            const QChar c = tecla->text().at(0);
            if (c.unicode() >= u' ' && TChecagensCadTrans::FiltroTecla(controles_.NomeDe(w, this), c).isNull())
                return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFCadTrans::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Stored before anything can return, so it holds this key even if the engine goes on to handle
    // it.
    UltimaTecla = tecla;
    if (!motor_)
        return TFrmChildBasico::FormKeyDown(Evento);
    QWidget* foco = focusWidget();
    const QString nome = foco ? controles_.NomeDe(foco, this) : QString();
    // The focus may sit on a widget inside the grid, so its descendants count as the grid.
    const bool naGrade = foco && (foco == grade_ || grade_->isAncestorOf(foco));
    const bool noMemo = nome == u"MeObservacoes"_s;
    TMotorCadTrans::TContextoTecla contexto;
    auto* cidades = static_cast<QComboBox*>(controles_.Controle(u"MostraCidade"_s));
    auto* tipos = static_cast<QComboBox*>(controles_.Controle(u"MostraTipoPes"_s));
    // ListaAberta alone does not say which list is open; the focus tells the city list from the
    // person type list.
    contexto.ListaCidadeAberta = ListaAberta() && foco == cidades;
    contexto.ListaTipoAberta = ListaAberta() && foco == tipos;
    // isHidden reflects whether the grid itself was hidden, while isVisible would also be false
    // whenever the window around it is not on screen.
    contexto.GradeVisivel = !grade_->isHidden();
    bool tratada = false;
    protegido([&] { tratada = motor_->FormKeyDown(tecla, contexto); });
    if (tratada)
        return true;
    // In the grid and the memo Enter and Up have uses of their own, such as changing row or
    // breaking a line, so the base's handling of them is passed over.
    if ((naGrade || noMemo) && (tecla == VK_RETURN || tecla == VK_UP))
        return false;
    return TFrmChildBasico::FormKeyDown(Evento);
}

void TFCadTrans::keyReleaseEvent(QKeyEvent* Evento)
{
    if (motor_)
        motor_->FormKeyUp();
    TFrmChildBasico::keyReleaseEvent(Evento);
}

// FormShow and FormActivate run, in this order, each time the window is shown, not just the first.
void TFCadTrans::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    protegido([this] {
        motor_->FormShow();
        motor_->FormActivate();
    });
    // The window has its MDI frame only after it was placed in the area, so this connection can't
    // be made in the constructor. ligadoArea_ keeps later shows from connecting again, which would
    // run FormActivate several times per return.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !ligadoArea_) {
        // Starting with this window itself means its first activation does not count as a return.
        // From here to another window and back, anterior_ holds the other one and FormActivate
        // runs.
        anterior_ = sub;
        ligadoArea_ = true;
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* Ativa) {
                // Coming back from another window of the program.
                if (Ativa == sub && anterior_ && anterior_ != sub)
                    protegido([this] { motor_->FormActivate(); });
                // Updated on every change, null included: Qt sends null when no window of the area
                // is active, and the next activation then does not count as a return.
                anterior_ = Ativa;
            });
    }
}

void TFCadTrans::closeEvent(QCloseEvent* Evento)
{
    // The engine gets its closing step before the base handles the event, while the window and its
    // controls are still whole.
    if (motor_)
        motor_->FormClose();
    TFrmChildBasico::closeEvent(Evento);
}

// ------------------------------------------------------------ the view

QString TFCadTrans::Texto(const QString& Controle) const
{
    if (Controle == u"CGCCPF"_s || Controle == u"Cep"_s) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(Controle));
        if (e->inputMask().isEmpty())
            return e->text();
        // A mask's empty positions are not text; a mask without literals
        // gives the digits alone.
        if (FSomenteNumeros(e->text()).isEmpty())
            return QString();
        // With the literals kept a CEP reads 12345-678, without them 12345678. A control
        // DefinirMascara never set counts as without.
        return comLiterais_.value(Controle) ? e->text() : FSomenteNumeros(e->text());
    }
    return TVisaoPorControles<IVisaoCadTrans>::Texto(Controle);
}

// An unknown caption raises an error instead of leaving the wrong page in front unnoticed.
void TFCadTrans::MostrarAba(const QString& Aba)
{
    for (int i = 0; i < abas_->count(); ++i)
        if (abas_->tabText(i) == Aba) {
            abas_->setCurrentIndex(i);
            return;
        }
    throw EMovanta(u"O formulário não tem a aba "_s + Aba + u"."_s);
}

QString TFCadTrans::AbaAtual() const
{
    return abas_->tabText(abas_->currentIndex());
}

QString TFCadTrans::Status(int Painel) const
{
    // An index out of range falls on the nearest panel: -1 reads panel 0 and 5 reads panel 1.
    return status_[qBound(0, Painel, 1)]->text();
}

void TFCadTrans::DefinirStatus(int Painel, const QString& Texto, bool Negrito)
{
    QLabel* l = status_[qBound(0, Painel, 1)];
    QFont fonte = l->font();
    fonte.setBold(Negrito);
    l->setFont(fonte);
    l->setText(Texto);
}

void TFCadTrans::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}

int TFCadTrans::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCadTrans::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

// A control that is not a combo box is passed over without an error.
void TFCadTrans::AbrirLista(const QString& Controle)
{
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->showPopup();
}

// Takes a mask in up to three parts split by semicolons. From 99999-999;1;_ the first part becomes
// the Qt mask 00000-000;_ and the 1 makes Texto return the literals; the third part is not read,
// as the blank is always the underscore.
void TFCadTrans::DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo)
{
    auto* e = static_cast<QLineEdit*>(controles_.Controle(Controle));
    // Taken before the mask changes, so the digits can be laid out again under the new one.
    const QString digitos = FSomenteNumeros(e->text());
    const QStringList partes = Mascara.split(u';');
    comLiterais_[Controle] = partes.value(1) == u"1"_s;
    // The form's masks take digits where the layout shows "9".
    QString mascara = partes.value(0);
    // In a Qt mask 9 demands a digit and 0 merely allows one, so a field filled halfway still
    // counts as acceptable input.
    mascara.replace(u'9', u'0');
    const QString nova = mascara.isEmpty() ? QString() : mascara + u";_"_s;
    // Setting the mask again would rewrite the text, so an equal one is left alone. After a change
    // the digits go back in and the mask adds its punctuation: 12345678 shows as 12345-678. With
    // the mask removed and no digits, the field's own text stays.
    if (e->inputMask() != nova) {
        e->setInputMask(nova);
        e->setText(digitos.isEmpty() && nova.isEmpty() ? e->text() : digitos);
    }
    // A mask fixes the length by itself. Without one the limit is at least 18: a Maximo of 0 or 14
    // gives 18, and 20 gives 20.
    if (nova.isEmpty())
        e->setMaxLength(Maximo > 0 ? qMax(Maximo, 18) : 18);
}

void TFCadTrans::DefinirGrade(const QList<QStringList>& Linhas)
{
    TFuncoesTela::PreencherGradeLeitura(grade_, Linhas);
}

// Qt returns -1 when the grid has no current row, so callers must allow for that.
int TFCadTrans::LinhaGrade() const
{
    return grade_->currentRow();
}

void TFCadTrans::DefinirLinhaGrade(int Linha)
{
    grade_->setCurrentCell(Linha, 0);
}

void TFCadTrans::Beep()
{
    QApplication::beep();
}

// The qualified name reaches the window's own closing; a bare Fechar() would call this override
// again without end.
void TFCadTrans::Fechar()
{
    TFrmChildBasico::Fechar();
}

void TFCadTrans::CursorEspera(bool Sim)
{
    TFuncoesTela::CursorEspera(Sim);
}

QString TFCadTrans::NivelAcesso() const
{
    return QString::number(sessaoAtual::nivelAcesso(QString::fromLatin1(TMotorCadTrans::kNomeForm)));
}

void TFCadTrans::AbrirCadastroCidades()
{
    ::AbrirTelaMenu(u"Cidades1"_s);
}

// The search leaves its choice in a shared result, which is emptied first so that an earlier
// supplier is not taken when the user leaves without choosing. On false Codigo and Nome stay as
// the caller passed them.
bool TFCadTrans::PesquisarFornecedor(QString& Codigo, QString& Nome)
{
    ResultadoPesqFornece() = {};
    TFPesqFornece::Pesquisar(this);
    const TResultadoPesqFornece& r = ResultadoPesqFornece();
    if (r.CodFornecPesq.isEmpty())
        return false;
    Codigo = r.CodFornecPesq;
    Nome = r.NomeFornecPesq;
    return true;
}
