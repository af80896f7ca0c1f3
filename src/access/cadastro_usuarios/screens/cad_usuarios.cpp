#include "access/cadastro_usuarios/screens/cad_usuarios.h"

#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "access/menu/niveis_acesso_menu.h"
#include "access/cadastro_usuarios/screens/dlg_multi_selecao.h"
#include "access/cadastro_usuarios/screens/dlg_tp_oper_usua.h"
#include "access/cadastro_usuarios/screens/gera_cartao_identificacao_view.h"
#include "access/cadastro_usuarios/screens/importa_permissao.h"
#include "access/cadastro_usuarios/screens/selecao_avulso.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/cadastro_digitais.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/modo_offline.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/operacoes_usuario.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kNaoImplementada = QStringLiteral("Rotina não implementada!");
const QString kTabelaVazia = QStringLiteral("Não existe nenhum usuário cadastrado.");
const QString kAtivoAusente =
    QStringLiteral("Atualize a Base de dados.\rO Campo Ativo do Cadastro de usuários não foi criado.");
const QString kSemLeitor = QStringLiteral(
    "Não foi identificado um leitor digital instalado.\rPara maiores informações entre em contato com o suporte.");
// Shown in the password fields of a stored user: the stored form is a
// one-way hash, so the password itself cannot be shown.
const QString kSenhaGuardada = QString(8, QChar(0x2022));
// The order is shared by three places: grid columns 1 to 4, the flags array in mostraGrade and the
// choices of marcarTodos_. "Só Não Exclui" is index 2 here and as a choice, but column 3 in the
// grid. Reordering means changing them together.
const char* const kColunasNivel[] = {"Sem Acesso", "Acesso/Consulta", "Só Não Exclui", "Acesso Total"};

// The registered search may be empty, so BtPesqClick tests it before calling. The report printer
// below works the same way.
const Registro<TCadUsuarios::PesquisaUsuario>::Valor& pesquisaUsuario()
{
    return Registro<TCadUsuarios::PesquisaUsuario>::atual();
}

const Registro<TCadUsuarios::ImpressorRelatorio>::Valor& impressorRelatorio()
{
    return Registro<TCadUsuarios::ImpressorRelatorio>::atual();
}

QString sistema()
{
    return cadastroUsuarios::Sistema();
}

using camposUsuario::Marcas;
using camposUsuario::Numeros;
using camposUsuario::Textos;
using TMarca = camposUsuario::TMarca;
using TNumero = camposUsuario::TNumero;
using TTexto = camposUsuario::TTexto;
using ListaAutorizacao = camposUsuario::TListaAutorizacao;
// A reference bound during start-up, so the list returned has to outlive every use of the form.
const auto& kListas = camposUsuario::ListasAutorizacao();

}  // namespace

void TCadUsuarios::BtListaClick()
{
    if (!impressorRelatorio()) {
        TMessageUtil::MostrarInformacao(kNaoImplementada);
        return;
    }
    impressorRelatorio()(*this);
    show();
}

// The controls must exist before anything else runs, because check() and edit() look them up by
// name and their results are used without a null test. The settings then hide what the
// installation does not use, and the form ends idle with its fields closed.
TCadUsuarios::TCadUsuarios(IItemMenuAcesso* Menu, QWidget* Pai)
    : TFrmChildBasico(Pai), conexao_(TFrmBasico::ConexaoPrincipal()), menu_(Menu)
{
    setObjectName(QStringLiteral("CadUsuarios"));
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    criarControles();

    // Start: the settings that shape the screen.
    const cadastroUsuarios::TConfiguracao configuracao = cadastroUsuarios::Configuracao(conexao_);
    utilizaControleEntrega_ = configuracao.UtilizaControleEntrega;
    conferenciaOc_ = configuracao.ConferenciaOc;
    check("chkAlteraVoid")->setVisible(configuracao.RastreiaSerie);
    carregaLookup(vendedor_, cadastroUsuarios::TLookup::Vendedores);
    carregaLookup(empresa_, cadastroUsuarios::TLookup::Filiais);
    carregaLookup(comprador_, cadastroUsuarios::TLookup::Compradores);
    if (utilizaControleEntrega_)
        carregaLookup(perfilCE_, cadastroUsuarios::TLookup::PerfisCE);
    edit("CodPerfilCE")->setVisible(utilizaControleEntrega_);
    perfilCE_->setVisible(utilizaControleEntrega_);
    lbPerfilCE_->setVisible(utilizaControleEntrega_);
    exibePipedrive_ = configuracao.ExibePipedrive;
    check("chkUtilizaPipedrive")->setVisible(exibePipedrive_);
    check("chkExibeStatusStowbay")->setVisible(configuracao.ExibeStatusStowbay);

    // Candidates for replication start with a blank mark. Only those marked M receive the access
    // in gravaAcessos.
    for (const QString& u : configuracao.Replicaveis)
        permissao_.append({QStringLiteral(" "), u});

    // The captions that follow the branch's use of pre-sales.
    if (configuracao.PreVenda) {
        check("Tipo55")->setText(QStringLiteral("55- Pré-Venda"));
        check("ckAlteraDescProd")->setText(QStringLiteral("Altera descrição do produto no Orçamento/Pré-venda/NF"));
    }
    habilitaCampos(false);
    const QString logado = ValoresLogin().UsuarioLogado.trimmed().toUpper();
    const bool admin = logado == QLatin1String("ADMIN") || logado == QLatin1String("MESTRE");
    // habilitaCampos reads this property each time it opens the fields, so the branch code and its
    // look-up stay closed for anyone but ADMIN and MESTRE. Trimming and upper-casing the login
    // first makes " admin" count as ADMIN.
    edit("CodEmpresa")->setProperty("movantaSempreDesligado", !admin);
    botoesOcioso();
}

TCadUsuarios::~TCadUsuarios() = default;

QPushButton* TCadUsuarios::botao(const char* Nome, const QString& Caption)
{
    return FNovoBotao(this, Nome, Caption);
}

// Searches all descendants by object name and gives null when none matches. Callers dereference
// the result directly, so the names in the camposUsuario tables must be the ones criarControles
// assigned; check() and btn() follow the same rule.
QLineEdit* TCadUsuarios::edit(const char* Nome) const
{
    return findChild<QLineEdit*>(QLatin1String(Nome));
}

QCheckBox* TCadUsuarios::check(const char* Nome) const
{
    return findChild<QCheckBox*>(QLatin1String(Nome));
}

QPushButton* TCadUsuarios::btn(const char* Nome) const
{
    return findChild<QPushButton*>(QLatin1String(Nome));
}

void TCadUsuarios::criarControles()
{
    // The register is taller and wider than a small main window: its fields
    // scroll, the button row stays in sight.
    auto* externo = new QVBoxLayout(this);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget(rolagem);
    auto* layout = new QVBoxLayout(conteudo);
    rolagem->setWidget(conteudo);
    externo->addWidget(rolagem, 1);
    auto* dados = new QGridLayout;
    layout->addLayout(dados);
    int linha = 0;
    // Adds a label and its field to the grid, two pairs per row, and advances linha. With linha at
    // 5 the label lands in row 2, column 2 and the field in column 3. A Tamanho of 0 leaves the
    // field's length at Qt's default.
    auto campo = [&](const char* Nome, const QString& Caption, int Tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        if (Tamanho > 0)
            e->setMaxLength(Tamanho);
        auto* l = new QLabel(Caption, this);
        l->setBuddy(e);
        // A long caption wraps rather than widen its column past the screen.
        l->setWordWrap(true);
        dados->addWidget(l, linha / 2, (linha % 2) * 2);
        dados->addWidget(e, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
        return e;
    };
    QLineEdit* usuario = campo("Usuario", QStringLiteral("Usuário"), 10);
    QLineEdit* senhaEd = campo("Senha", QStringLiteral("Senha"), 8);
    senhaEd->setEchoMode(QLineEdit::Password);
    QLineEdit* reSenha = campo("ReSenha", QStringLiteral("Redigite a Senha"), 8);
    reSenha->setEchoMode(QLineEdit::Password);
    // campo returns only the field, so its label is fetched back from the grid. linha has already
    // moved on, hence linha - 1. The label is kept because it is shown and hidden together with
    // the field.
    lbReSenha_ = qobject_cast<QLabel*>(dados->itemAtPosition((linha - 1) / 2, ((linha - 1) % 2) * 2)->widget());
    reSenha->hide();
    lbReSenha_->hide();
    // textEdited fires for typing but not for setText, so writing the upper-case text back does
    // not call this handler again. setText moves the cursor to the end, so its position is put
    // back for someone editing in the middle.
    for (QLineEdit* e : {usuario, senhaEd, reSenha})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
    for (const TTexto& t : Textos())
        campo(t.Nome, QString::fromUtf8(t.Caption), t.Tamanho);
    // Puts a code field and its combo in one cell and keeps them in step. Picking an item writes
    // its code; typing selects the item whose code equals the padded text, so 12 in a field of
    // size 4 looks for 0012. No match gives index -1, which leaves the combo without a selection.
    // The signals used are raised by the user only, so the two sides do not trigger each other.
    auto lookup = [&](const char* Nome, const QString& Caption, const char* NomeCombo, int Tamanho) {
        QLineEdit* e = campo(Nome, Caption, Tamanho);
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(NomeCombo));
        dados->addWidget(c, (linha - 1) / 2, ((linha - 1) % 2) * 2 + 1);
        dados->removeWidget(e);
        auto* par = new QHBoxLayout;
        par->addWidget(e, 1);
        par->addWidget(c, 3);
        dados->addLayout(par, (linha - 1) / 2, ((linha - 1) % 2) * 2 + 1);
        connect(c, &QComboBox::activated, this, [e, c](int i) { e->setText(c->itemData(i).toString()); });
        connect(e, &QLineEdit::textEdited, this, [e, c] {
            const int i = c->findData(camposUsuario::CodigoCompleto(e->text(), e->maxLength() > 0 ? e->maxLength() : 4));
            c->setCurrentIndex(i);
        });
        return c;
    };
    vendedor_ = lookup("CodVendedor", QStringLiteral("Vendedor"), "MostraVendedor", 4);
    empresa_ = lookup("CodEmpresa", QStringLiteral("Empresa "), "MostraEmpresa", 2);
    comprador_ = lookup("CodComprador", QStringLiteral("Comprador"), "MostraComprador", 3);
    // The popup's view is kept so that eventFilter can recognise it and note the key that closed
    // the list.
    vistaComprador_ = comprador_->view();
    vistaComprador_->installEventFilter(this);
    // Connected after the look-up's own handler. Qt calls slots in connection order, so the code
    // is already in the field when compradorEscolhido moves the focus.
    connect(comprador_, &QComboBox::activated, this, &TCadUsuarios::compradorEscolhido);
    perfilCE_ = lookup("CodPerfilCE", QStringLiteral("Perfil Entregas"), "MostraPerfilCE", 2);
    lbPerfilCE_ = qobject_cast<QLabel*>(dados->itemAtPosition((linha - 1) / 2, ((linha - 1) % 2) * 2)->widget());
    // textChanged also fires for setText and clear, so loading or clearing a user passes here as
    // well. While including or altering, an empty branch ticks the other-branches box and locks
    // it; with a branch filled in, the box is open to choice.
    connect(edit("CodEmpresa"), &QLineEdit::textChanged, this, [this](const QString& t) {
        QCheckBox* c = check("chkImpOutrasFiliais");
        const bool edicao = modo_ == QLatin1String("I") || modo_ == QLatin1String("A");
        if (t.trimmed().isEmpty() && edicao)
            c->setChecked(true);
        c->setEnabled(edicao && !t.trimmed().isEmpty());
    });
    for (const TNumero& n : Numeros())
        campo(n.Nome, QString::fromUtf8(n.Caption), 0);

    mudarData_ = new TRadioGroup(QStringLiteral("Pode Mudar Data?"), {QStringLiteral("S&im"), QStringLiteral("&Não")},
                                 2, this);
    mudarData_->setObjectName(QStringLiteral("MudarData"));
    dados->addWidget(mudarData_, linha / 2 + 1, 0, 1, 2);
    auto* tipos = new QGroupBox(QStringLiteral("Tipos de pedidos que podem ser cancelados"), this);
    tipos->setObjectName(QStringLiteral("GbTipos"));
    auto* lt = new QHBoxLayout(tipos);
    for (auto [nome, caption] : {std::pair{"Tipo51", "51- NF"}, std::pair{"Tipo55", "55- PDV"}}) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), tipos);
        c->setObjectName(QLatin1String(nome));
        lt->addWidget(c);
    }
    dados->addWidget(tipos, linha / 2 + 1, 2, 1, 2);

    auto* marcasBox = new QGroupBox(this);
    marcasBox->setObjectName(QStringLiteral("GbMarcas"));
    auto* lm = new QGridLayout(marcasBox);
    // Two columns: the long captions of three side by side are wider than
    // the main window of a small desktop.
    constexpr int kColunasMarcas = 2;
    int i = 0;
    for (const TMarca& m : Marcas()) {
        auto* c = new QCheckBox(QString::fromUtf8(m.Caption), marcasBox);
        c->setObjectName(QLatin1String(m.Nome));
        lm->addWidget(c, i / kColunasMarcas, i % kColunasMarcas);
        ++i;
    }
    layout->addWidget(marcasBox);
    // toggled also fires when code sets the box, so a loaded user shows or hides the direct
    // authorisation without further calls. The handler does not run for the initial state, which
    // is why the box is hidden explicitly below.
    connect(check("CBAutorizaSolicitacao"), &QCheckBox::toggled, this, [this](bool v) {
        check("CBAutorizacaoDireta")->setVisible(v);
        check("CBAutorizacaoDireta")->setEnabled(v && (modo_ == QLatin1String("I") || modo_ == QLatin1String("A")));
    });
    check("CBAutorizacaoDireta")->hide();
    // clicked, unlike toggled, comes only from the user. The many setChecked calls on this box
    // therefore do not rewrite the client line of the grid.
    connect(check("ChkAlteraExcluiCliente"), &QCheckBox::clicked, this, &TCadUsuarios::ChkAlteraExcluiClienteClick);

    // Authorisations.
    autorizacoes_ = new QGroupBox(QStringLiteral(" Autorizações "), this);
    autorizacoes_->setObjectName(QStringLiteral("GbAutorizacoes"));
    // The buttons in two rows: in one they are wider than a small desktop.
    auto* la = new QGridLayout(autorizacoes_);
    // Half of all the buttons, rounded up. The 4 counts the fixed buttons added after the lists: 7
    // lists would make 11 buttons and 6 columns, in rows of 6 and 5. A fifth fixed button needs
    // this number raised, or a third row may appear.
    const int colunasAutorizacoes = (static_cast<int>(kListas.size()) + 4 + 1) / 2;
    int botaoAutorizacao = 0;
    auto adicionarAutorizacao = [&](QPushButton* b) {
        la->addWidget(b, botaoAutorizacao / colunasAutorizacoes, botaoAutorizacao % colunasAutorizacoes);
        ++botaoAutorizacao;
    };
    for (const ListaAutorizacao& l : kListas) {
        QPushButton* b = botao(l.Botao, QString::fromUtf8(l.Caption));
        b->setToolTip(QString::fromUtf8(l.Hint));
        adicionarAutorizacao(b);
        const QString nome = QLatin1String(l.Botao);
        connect(b, &QPushButton::clicked, this, [this, nome] { SelecionaLista(nome); });
    }
    QPushButton* precos = botao("BtAutorPreco", QStringLiteral("Seleção Preços PDV"));
    precos->setToolTip(QStringLiteral("Seleção de Preços PDV"));
    QPushButton* tiposOper = botao("BtAtivaTpOperUsua", QStringLiteral("Tipos de Operação"));
    tiposOper->setToolTip(QStringLiteral("Tipos de Operação"));
    QPushButton* digitais = botao("BtCadDigitais", QStringLiteral("Cadastro de Digitais"));
    QPushButton* cartao = botao("btnCartaoIdentificacao", QStringLiteral("Cartão de identificação"));
    for (QPushButton* b : {precos, tiposOper, digitais, cartao})
        adicionarAutorizacao(b);
    connect(cartao, &QPushButton::clicked, this, &TCadUsuarios::btnCartaoIdentificacaoClick);
    connect(precos, &QPushButton::clicked, this, &TCadUsuarios::BtAutorPrecoClick);
    connect(tiposOper, &QPushButton::clicked, this, &TCadUsuarios::BtAtivaTpOperUsuaClick);
    connect(digitais, &QPushButton::clicked, this, &TCadUsuarios::BtCadDigitaisClick);
    layout->addWidget(autorizacoes_);

    // Rights.
    auto* acessos = new QHBoxLayout;
    tipoAcesso_ = new TRadioGroup(QStringLiteral("Acesso"),
                                  {QStringLiteral("&Total"), QStringLiteral("Total ao M&ódulo"),
                                   QStringLiteral("&Personalizado")},
                                  1, this);
    tipoAcesso_->setObjectName(QStringLiteral("TipoAcesso"));
    // Runs for the user's choice; defineTipoAcesso blocks this signal and calls the handler
    // itself.
    connect(tipoAcesso_, &TRadioGroup::escolhaMudou, this, [this](int) { TipoAcessoClick(); });
    acessos->addWidget(tipoAcesso_);
    QPushButton* importar = botao("BtImportar", QStringLiteral("&Importar &Acessos"));
    importar->setToolTip(QStringLiteral("Importa configurações de acesso de outro usuário"));
    QPushButton* replicar = botao("BtAcesso", QStringLiteral("&Replicar Acessos"));
    connect(importar, &QPushButton::clicked, this, &TCadUsuarios::BtImportarClick);
    connect(replicar, &QPushButton::clicked, this, &TCadUsuarios::BtAcessoClick);
    auto* botoesAcesso = new QVBoxLayout;
    botoesAcesso->addWidget(importar);
    botoesAcesso->addWidget(replicar);
    acessos->addLayout(botoesAcesso);

    painelFiltro_ = new QWidget(this);
    painelFiltro_->setObjectName(QStringLiteral("PnlFiltro"));
    auto* lf = new QHBoxLayout(painelFiltro_);
    auto* filtro = new QLineEdit(painelFiltro_);
    filtro->setObjectName(QStringLiteral("edtFiltrar"));
    lf->addWidget(new QLabel(QStringLiteral("Filtrar"), painelFiltro_));
    lf->addWidget(filtro);
    // setText raises textChanged again, and that second pass, with the text already in upper case,
    // takes the else branch. The grid is thus filtered once per change.
    connect(filtro, &QLineEdit::textChanged, this, [filtro, this](const QString& t) {
        if (t != t.toUpper())
            filtro->setText(t.toUpper());
        else
            edtFiltrarChange();
    });
    QStringList itens;
    for (const char* c : kColunasNivel)
        itens << QString::fromUtf8(c);
    marcarTodos_ = new TRadioGroup(QStringLiteral("Marcar Todos"), itens, 4, painelFiltro_);
    marcarTodos_->setObjectName(QStringLiteral("rgpMarcarTodos"));
    // No level is chosen at first, and btnAplicarPermissaoClick does nothing while the index is
    // negative.
    marcarTodos_->SetItemIndex(-1);
    lf->addWidget(marcarTodos_);
    QPushButton* aplicar = botao("btnAplicarPermissao", QStringLiteral("Aplicar"));
    // botao creates the button on the form. Moving it into the panel makes it follow the panel
    // when that is hidden or disabled, and btn() still finds it, since the search goes through
    // nested children.
    aplicar->setParent(painelFiltro_);
    lf->addWidget(aplicar);
    connect(aplicar, &QPushButton::clicked, this, &TCadUsuarios::btnAplicarPermissaoClick);
    layout->addLayout(acessos);
    layout->addWidget(painelFiltro_);

    grade_ = new QTableWidget(0, 5, this);
    grade_->setObjectName(QStringLiteral("grdAcessos"));
    grade_->setHorizontalHeaderLabels(QStringList{QStringLiteral("Opção")} + itens);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->hide();
    grade_->setColumnWidth(0, 300);
    grade_->installEventFilter(this);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, &TCadUsuarios::EditaCelula);
    layout->addWidget(grade_, 1);

    // Bottom buttons.
    auto* rodape = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    const std::pair<const char*, const char*> botoes[] = {
        {"BtInc", "&Inclusão"}, {"BtAlt", "&Alteração"}, {"BtExc", "&Exclusão"}, {"btnConsultar", "&Consultar"},
        {"BtLista", "&Lista"},  {"BtPesq", "&Pesquisar"}, {"BtOk", "&Ok"},       {"BtCancelar", "&Cancelar"},
        {"BtSair", "&Sair"},
    };
    for (auto [nome, caption] : botoes)
        rodape->addWidget(botao(nome, QString::fromUtf8(caption)));
    QPushButton* video = botao("btnVideoTrei", QStringLiteral("?"));
    video->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    rodape->addWidget(video);
    rodape->addWidget(status_, 1);
    externo->addLayout(rodape);
    // Opens as large as its fields ask, up to what a small main window holds.
    rolagem->setMinimumSize((conteudo->sizeHint() + QSize(20, 0)).boundedTo(QSize(960, 500)));
    QPushButton* infoCanc = botao("btnInfoCancFatAposPrazo", QStringLiteral("i"));
    QPushButton* infoFiliais = botao("btnInfImpOutrasFiliais", QStringLiteral("i"));
    // i now holds the number of check boxes, so this row lies below the last of them: with 31
    // boxes the last is in row 15 and the buttons go to row 16.
    lm->addWidget(infoCanc, i / kColunasMarcas + 1, 0);
    lm->addWidget(infoFiliais, i / kColunasMarcas + 1, 1);

    connect(btn("BtInc"), &QPushButton::clicked, this, &TCadUsuarios::BtIncClick);
    connect(btn("BtAlt"), &QPushButton::clicked, this, &TCadUsuarios::BtAltClick);
    connect(btn("BtExc"), &QPushButton::clicked, this, &TCadUsuarios::BtExcClick);
    connect(btn("btnConsultar"), &QPushButton::clicked, this, &TCadUsuarios::btnConsultarClick);
    connect(btn("BtPesq"), &QPushButton::clicked, this, &TCadUsuarios::BtPesqClick);
    connect(btn("BtOk"), &QPushButton::clicked, this, &TCadUsuarios::BtOkClick);
    connect(btn("BtCancelar"), &QPushButton::clicked, this, &TCadUsuarios::BtCancelarClick);
    connect(btn("BtSair"), &QPushButton::clicked, this, &TFrmBasico::Fechar);
    connect(btn("BtLista"), &QPushButton::clicked, this, &TCadUsuarios::BtListaClick);
    // Both reading the address and opening it are inside the try, so a failure in either ends as
    // an alert and the form stays usable.
    connect(video, &QPushButton::clicked, this, [this] {
        QString url;
        try {
            PRetornaVideoTreinamento(conexao_, QStringLiteral("CADUSUA"), url);
            servicosDesktop::abrirUrl(url);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar abrir a URL do vídeo\r")
                                        + MensagemDe(e));
        }
    });
    connect(infoCanc, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "Movanta Orvel e Movanta Pello:\rPrazo definido em \"Cadastro > Parâmetros > Faturamento > aba Outros\"."
            "\r\rKXE Faturamento (Quenvar):\rPrazo definido em \"Cadastro > Parâmetros > Locais > aba Outros\"."));
    });
    connect(infoFiliais, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "Com esse parâmetro marcado, o usuário poderá gerar relatórios de outras filiais nas seguintes rotinas:"
            "\r- Relatório de Vendas Por Produto Analítico\r- Relatório de Vendas Por Grupo\r- Relatório de Curva "
            "ABC de Produtos por Vendas\r- Relatório de Totalização de Vendas Por Horário."));
    });
}

// Item 0 is a blank entry with an empty code. limpaCampos selects it to show no choice, and
// codigoValido accepts only indexes above 0, so the blank must stay first.
void TCadUsuarios::carregaLookup(QComboBox* Combo, cadastroUsuarios::TLookup Qual)
{
    Combo->clear();
    Combo->addItem(QString(), QString());
    for (const auto& item : cadastroUsuarios::Lookup(conexao_, Qual))
        Combo->addItem(item.Descricao, item.Codigo);
}

// The cast is needed because FNivelAcesso takes a non-const form, while this method is called as a
// query.
QString TCadUsuarios::nivelForm() const
{
    QString nivel;
    FNivelAcesso(const_cast<TCadUsuarios*>(this), nivel);
    return nivel;
}

// Level 1 leaves only searching and consulting, level 2 also allows everything but deletion, and
// other levels open all the entry buttons. The offline test comes after the levels, so it takes
// the three writing buttons away whatever the level gave.
void TCadUsuarios::botoesOcioso()
{
    const QString nivel = nivelForm();
    const bool n1 = nivel == QLatin1String("1");
    const bool n2 = nivel == QLatin1String("2");
    btn("BtInc")->setEnabled(!n1);
    btn("BtAlt")->setEnabled(!n1);
    btn("BtExc")->setEnabled(!n1 && !n2);
    btn("BtLista")->setEnabled(!n1);
    btn("BtPesq")->setEnabled(true);
    btn("btnConsultar")->setEnabled(true);
    btn("BtOk")->setEnabled(false);
    btn("BtCancelar")->setEnabled(false);
    if (!n1 && !n2)
        status_->clear();
    if (modoOffline::ativo()) {
        btn("BtInc")->setEnabled(false);
        btn("BtAlt")->setEnabled(false);
        btn("BtExc")->setEnabled(false);
    }
    // The constructor also gets here before the form is visible; showEvent calls again, and then
    // the focus can be set.
    if (btn("BtInc")->isEnabled() && isVisible())
        btn("BtInc")->setFocus();
}

// Opens or closes all fields together and then applies the exceptions, so the order matters: the
// loop over Marcas opens every box and the lines after it close some again. modo_, the access type
// and the branch text are read here, so callers set them first.
void TCadUsuarios::habilitaCampos(bool Habilitar)
{
    const bool edicao = Habilitar;
    edit("Usuario")->setEnabled(edicao);
    edit("Senha")->setEnabled(edicao);
    if (!edicao) {
        edit("ReSenha")->hide();
        lbReSenha_->hide();
    }
    edit("ReSenha")->setEnabled(edicao);
    for (const TTexto& t : Textos())
        edit(t.Nome)->setEnabled(edicao);
    for (const TNumero& n : Numeros())
        edit(n.Nome)->setEnabled(edicao);
    const bool podeFilial = !edit("CodEmpresa")->property("movantaSempreDesligado").toBool();
    for (const char* c : {"CodVendedor", "CodComprador", "CodPerfilCE"})
        edit(c)->setEnabled(edicao);
    for (QComboBox* c : {vendedor_, comprador_, perfilCE_})
        c->setEnabled(edicao);
    edit("CodEmpresa")->setEnabled(edicao && podeFilial);
    empresa_->setEnabled(edicao && podeFilial);
    mudarData_->setEnabled(edicao);
    findChild<QGroupBox*>(QStringLiteral("GbTipos"))->setEnabled(edicao);
    for (const TMarca& m : Marcas())
        check(m.Nome)->setEnabled(edicao);
    // Stays closed here in every case. atualizaCheckCliente opens it once the user is known to
    // have client access, which is why UsuarioExit calls it after this method.
    check("ChkAlteraExcluiCliente")->setEnabled(false);
    check("chbAprovaConfOc")->setEnabled(edicao && conferenciaOc_);
    check("chkUtilizaPipedrive")->setEnabled(edicao && exibePipedrive_);
    check("CBAutorizacaoDireta")->setEnabled(edicao && check("CBAutorizaSolicitacao")->isChecked());
    check("chkImpOutrasFiliais")->setEnabled(edicao && !edit("CodEmpresa")->text().trimmed().isEmpty());
    tipoAcesso_->setEnabled(edicao);
    grade_->setEnabled(edicao);
    painelFiltro_->setEnabled(edicao);
    for (const ListaAutorizacao& l : kListas)
        btn(l.Botao)->setEnabled(edicao);
    for (const char* b : {"BtAutorPreco", "BtAtivaTpOperUsua", "BtCadDigitais", "btnInfoCancFatAposPrazo",
                          "btnInfImpOutrasFiliais", "BtAcesso"})
        btn(b)->setEnabled(edicao);
    btn("BtImportar")->setEnabled(edicao && tipoAcesso_->ItemIndex() == acessosUsuario::AcessoTotalModulo);
    btn("btnCartaoIdentificacao")->setEnabled(edicao && podeGerarCartao());
    // Tests the mode, not the argument: a deletion also calls this method with true, and the bulk
    // marking tools must stay closed then.
    const bool edita = modo_ == QLatin1String("I") || modo_ == QLatin1String("A");
    marcarTodos_->setEnabled(edita);
    btn("btnAplicarPermissao")->setEnabled(edita);
}

// Clears the controls and the members that mirror a loaded row. The grid's filter text is kept, as
// it belongs to the view and not to the user.
void TCadUsuarios::limpaCampos()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->objectName() != QLatin1String("edtFiltrar"))
            e->clear();
    for (QComboBox* c : {vendedor_, empresa_, comprador_, perfilCE_})
        c->setCurrentIndex(0);
    // The other-branches box is left out because clearing CodEmpresa just above may have ticked it
    // through the textChanged handler. Unticking it here would undo the rule that an include
    // without a branch has it on.
    for (const TMarca& m : Marcas())
        if (QLatin1String(m.Nome) != QLatin1String("chkImpOutrasFiliais"))
            check(m.Nome)->setChecked(false);
    check("Tipo51")->setChecked(false);
    check("Tipo55")->setChecked(false);
    mudarData_->SetItemIndex(1);
    for (const ListaAutorizacao& l : kListas)
        listas_.remove(QLatin1String(l.Coluna));
    for (QString& d : digitais_)
        d.clear();
    senhaGuardada_ = false;
    hashGuardado_.clear();
    // With both codes equal, confirmaAbandono sees no newly made card.
    codigoCartao_ = 0;
    codigoCartaoCarregado_ = 0;
    linhas_.clear();
    linhasVisiveis_.clear();
    grade_->setRowCount(0);
}

// Reads the controls, changes the values NovoUsuario sets and writes everything back, so what it
// does not set keeps the state limpaCampos left.
void TCadUsuarios::valoresNovoUsuario()
{
    TCamposUsuario campos = leCampos();
    camposUsuario::NovoUsuario(campos);
    escreveCampos(campos);
}

// Sets the mode before any control changes, since the handlers they trigger look at modo_. The six
// entry buttons close so that no second operation can start over this one. BtOk is not opened
// here: BtIncClick does so at once, an alteration only when a user is loaded.
void TCadUsuarios::entraModo(const QString& Modo)
{
    modo_ = Modo;
    btn("BtCancelar")->setEnabled(true);
    for (const char* b : {"BtInc", "BtAlt", "BtExc", "btnConsultar", "BtLista", "BtPesq"})
        btn(b)->setEnabled(false);
    tipoAcesso_->setEnabled(Modo != QLatin1String("E"));
}

void TCadUsuarios::BtIncClick()
{
    entraModo(QStringLiteral("I"));
    status_->setText(QStringLiteral("Inclusão"));
    limpaCampos();
    // limpaCampos removes the columns named in kListas; the price selection is emptied by its own
    // key so that a previous user's prices do not pass to the new one.
    listas_.insert(QStringLiteral("PRECOSAALTERAR"), QString());
    btn("BtOk")->setEnabled(true);
    valoresNovoUsuario();
    defineTipoAcesso(acessosUsuario::AcessoPersonalizado);
    habilitaCampos(true);
    edit("Usuario")->setFocus();
}

// Works in two ways. With a user on screen from a search or consultation, the row is read again
// and editing starts at once. Otherwise the form is cleared and waits for a login, and UsuarioExit
// loads the user when Enter is pressed.
void TCadUsuarios::BtAltClick()
{
    if (cadastroUsuarios::TabelaVazia(conexao_)) {
        TMessageUtil::MostrarAlerta(kTabelaVazia);
        return;
    }
    if (edit("Usuario")->text().trimmed() == QLatin1String("ADMIN")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Usuário ADMIN não pode ser alterado nem excluído."));
        return;
    }
    const bool mostrado = encontrado_;
    entraModo(QStringLiteral("A"));
    status_->setText(QStringLiteral("Alteração"));
    if (mostrado) {
        habilitaCampos(true);
        // UsuarioExit returns at once for a disabled field, so the login must be open for the row
        // to be read again. It is closed afterwards because the save finds its row by this login.
        edit("Usuario")->setEnabled(true);
        UsuarioExit();
        edit("Usuario")->setEnabled(false);
        btn("BtOk")->setEnabled(true);
        edit("Senha")->setFocus();
    } else {
        limpaCampos();
        edit("Usuario")->setEnabled(true);
        edit("Usuario")->setFocus();
    }
}

// Deletion acts on the user already on screen, so there is no step of typing a login: after the
// checks it goes straight to fluxoExclusao, which either returns to idle or leaves the user shown
// in mode E.
void TCadUsuarios::BtExcClick()
{
    const QString usuario = edit("Usuario")->text().trimmed();
    if (usuario.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione um usuário antes de excluir."));
        return;
    }
    if (cadastroUsuarios::TabelaVazia(conexao_)) {
        TMessageUtil::MostrarAlerta(kTabelaVazia);
        return;
    }
    if (usuario == QLatin1String("ADMIN")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Usuário ADMIN não pode ser alterado/excluído."));
        return;
    }
    entraModo(QStringLiteral("E"));
    status_->setText(QStringLiteral("Exclusão"));
    fluxoExclusao();
}

// Only prepares an empty login field. Enter on it makes UsuarioExit read the row and pass to
// mostraEncontrado, which turns mode C into P.
void TCadUsuarios::btnConsultarClick()
{
    entraModo(QStringLiteral("C"));
    limpaCampos();
    edit("Usuario")->setEnabled(true);
    edit("Usuario")->setFocus();
}

void TCadUsuarios::BtPesqClick()
{
    if (cadastroUsuarios::TabelaVazia(conexao_)) {
        TMessageUtil::MostrarAlerta(kTabelaVazia);
        return;
    }
    if (!pesquisaUsuario()) {
        TMessageUtil::MostrarInformacao(kNaoImplementada);
        return;
    }
    const QString login = pesquisaUsuario()(this).trimmed();
    // An empty login skips the read, and both that and a login without a row end in the idle
    // state.
    const auto linha = login.isEmpty() ? std::nullopt : cadastroUsuarios::LeUsuario(conexao_, login);
    if (!linha) {
        voltaOcioso();
        return;
    }
    // The old user has to be cleared first: escreveCampos skips names the row does not bring, and
    // the lists are merged by key, so values of the previous user could remain.
    limpaCampos();
    mostraUsuario(*linha);
    mostraEncontrado();
}

// Shows a user read only and offers what may follow. Mode P is set before the access type, so that
// TipoAcessoClick finds no editing mode and keeps the marking tools closed.
void TCadUsuarios::mostraEncontrado()
{
    modo_ = QStringLiteral("P");
    encontrado_ = true;
    habilitaCampos(false);
    try {
        // The type is worked out again from the stored access. If that fails, the personalised
        // layout is used, so the user is still shown.
        defineTipoAcesso(acessosUsuario::FTipoAcesso(conexao_, edit("Usuario")->text().trimmed(), sistema()));
    } catch (const std::exception&) {
        defineTipoAcesso(acessosUsuario::AcessoPersonalizado);
    }
    tipoAcesso_->setEnabled(false);
    // Set after defineTipoAcesso, which unticks this box for the total access types.
    check("ChkAlteraExcluiCliente")->setChecked(naoAlteraCliente_);
    grade_->setEnabled(true);  // shown, read only
    const QString nivel = nivelForm();
    const bool offline = modoOffline::ativo();
    for (const char* b : {"BtInc", "BtPesq", "btnConsultar", "BtLista"})
        btn(b)->setEnabled(false);
    // Altering needs level 2 or 3 and deleting needs 3, both only online. A level outside these
    // opens neither button.
    btn("BtAlt")->setEnabled(!offline && (nivel == QLatin1String("2") || nivel == QLatin1String("3")));
    btn("BtExc")->setEnabled(!offline && nivel == QLatin1String("3"));
    btn("BtCancelar")->setEnabled(true);
    btn("BtOk")->setEnabled(false);
}

// Joins what the controls show with what only members hold: lists, fingerprints, card code and the
// stored hash. It serves both the save and valoresNovoUsuario.
TCamposUsuario TCadUsuarios::leCampos() const
{
    TCamposUsuario c;
    c.Modo = modo_;
    c.Usuario = edit("Usuario")->text().trimmed();
    c.Senha = edit("Senha")->text();
    // The password counts as kept only when a row was loaded and the field still holds the eight
    // placeholder characters. Any edit makes the text a new password.
    c.SenhaMantida = senhaGuardada_ && c.Senha == kSenhaGuardada;
    c.HashGuardado = hashGuardado_;
    for (const TTexto& t : Textos())
        c.Textos.insert(QLatin1String(t.Nome), edit(t.Nome)->text());
    for (const TNumero& n : Numeros())
        c.Textos.insert(QLatin1String(n.Nome), edit(n.Nome)->text());
    for (const auto& codigo : camposUsuario::Codigos())
        c.Textos.insert(QLatin1String(codigo.Nome), edit(codigo.Nome)->text());
    for (const TMarca& m : Marcas())
        c.Marcas.insert(QLatin1String(m.Nome), check(m.Nome)->isChecked());
    c.MudarData = mudarData_->ItemIndex();
    c.Tipo51 = check("Tipo51")->isChecked();
    c.Tipo55 = check("Tipo55")->isChecked();
    for (auto i = listas_.cbegin(); i != listas_.cend(); ++i)
        c.Listas.insert(i.key(), i.value());
    c.Digitais = {digitais_[0], digitais_[1], digitais_[2]};
    c.CodigoCartao = codigoCartao_;
    // Taken from the value BtOkClick fixed at its start and not from the radio group.
    // escreveCampos ignores it, so its age does not matter to valoresNovoUsuario.
    c.TipoAcesso = tipoGravacao_;
    c.NaoAlteraCliente = naoAlteraCliente_;
    return c;
}

// The texts (codes first, as their look-ups follow them) before the check
// boxes, which a branch code changes.
void TCadUsuarios::escreveCampos(const TCamposUsuario& Campos)
{
    for (const auto& codigo : camposUsuario::Codigos()) {
        const QString nome = QLatin1String(codigo.Nome);
        // A missing name means leave the control alone, unlike an empty text, which clears it.
        if (!Campos.Textos.contains(nome))
            continue;
        const QString texto = Campos.Textos.value(nome);
        edit(codigo.Nome)->setText(texto);
        QComboBox* lista = nome == QLatin1String("CodVendedor")    ? vendedor_
                           : nome == QLatin1String("CodEmpresa")   ? empresa_
                           : nome == QLatin1String("CodComprador") ? comprador_
                                                                   : perfilCE_;
        // findData gives -1 for an unknown code. The maximum turns that into item 0, so the combo
        // shows blank while the field keeps the code.
        lista->setCurrentIndex(std::max(0, lista->findData(texto)));
    }
    for (const TTexto& t : Textos())
        if (Campos.Textos.contains(QLatin1String(t.Nome)))
            edit(t.Nome)->setText(Campos.Textos.value(QLatin1String(t.Nome)));
    for (const TNumero& n : Numeros())
        if (Campos.Textos.contains(QLatin1String(n.Nome)))
            edit(n.Nome)->setText(Campos.Textos.value(QLatin1String(n.Nome)));
    for (const TMarca& m : Marcas())
        if (Campos.Marcas.contains(QLatin1String(m.Nome)))
            check(m.Nome)->setChecked(Campos.Marcas.value(QLatin1String(m.Nome)));
    mudarData_->SetItemIndex(Campos.MudarData);
}

// Expects cleared fields. The login goes in first because defineTipoAcesso, at the end, builds the
// grid for the login it finds in the control.
void TCadUsuarios::mostraUsuario(const QVariantMap& Linha)
{
    TCamposUsuario campos;
    camposUsuario::CamposDaLinha(Linha, campos);
    edit("Usuario")->setText(campos.Usuario);
    hashGuardado_ = campos.HashGuardado;
    // From here the placeholder in both password fields stands for the stored hash, so a user can
    // be altered without typing the password again.
    senhaGuardada_ = true;
    edit("Senha")->setText(kSenhaGuardada);
    edit("ReSenha")->setText(kSenhaGuardada);
    if (!Linha.contains(QStringLiteral("ATIVO")))
        TMessageUtil::MostrarInformacao(kAtivoAusente, nullptr, QStringLiteral("Informação "));
    escreveCampos(campos);
    check("Tipo51")->setChecked(campos.Tipo51);
    check("Tipo55")->setChecked(campos.Tipo55);
    for (auto i = campos.Listas.cbegin(); i != campos.Listas.cend(); ++i)
        listas_.insert(i.key(), i.value());
    // value(i) gives an empty string when the list is shorter than three.
    for (int i = 0; i < 3; ++i)
        digitais_[i] = campos.Digitais.value(i);
    codigoCartao_ = campos.CodigoCartao;
    // Remembers the code as loaded. A later difference tells confirmaAbandono that a card was made
    // but not saved.
    codigoCartaoCarregado_ = codigoCartao_;
    naoAlteraCliente_ = campos.NaoAlteraCliente;
    defineTipoAcesso(campos.TipoAcesso);
}

// Checks the login for the current mode and, when a row comes with the result, loads it. Returns
// false only when the check refuses the login. A disabled field passes at once, which lets
// BtOkClick call this again on a user already loaded without reading the row over the edits.
bool TCadUsuarios::UsuarioExit()
{
    QLineEdit* campo = edit("Usuario");
    if (!campo->isEnabled())
        return true;
    const QString usuario = campo->text().trimmed();
    if (!usuario.isEmpty())
        campo->setText(usuario);
    const cadastroUsuarios::TChecagemUsuario checagem = cadastroUsuarios::FValidaUsuario(conexao_, modo_, usuario);
    if (!checagem.Passou) {
        TMessageUtil::MostrarAlerta(checagem.Mensagem, campo);
        if (checagem.LimpaLogin)
            for (const char* nome : {"Usuario", "Senha", "ReSenha"})
                edit(nome)->clear();
        return false;
    }
    const auto& linha = checagem.Linha;
    // With no row there is nothing to load, and the typed data stays as it is.
    if (!linha)
        return true;
    if (modo_ == QLatin1String("A") || modo_ == QLatin1String("E") || modo_ == QLatin1String("C")) {
        limpaCampos();
        mostraUsuario(*linha);
        if (modo_ == QLatin1String("C")) {
            mostraEncontrado();
            return true;
        }
        // Opens everything and then closes the login again, since it identifies the row being
        // altered or deleted.
        habilitaCampos(true);
        edit("Usuario")->setEnabled(false);
    }
    if (modo_ == QLatin1String("A")) {
        btn("BtOk")->setEnabled(true);
        // Has to follow habilitaCampos, which closes the client box. The type comes before the
        // tick because TipoAcessoClick may clear it, and the import button is opened last, as an
        // alteration allows importing with any access type.
        defineTipoAcesso(acessosUsuario::FTipoAcesso(conexao_, usuario, sistema()));
        atualizaCheckCliente();
        check("ChkAlteraExcluiCliente")->setChecked(naoAlteraCliente_);
        btn("BtImportar")->setEnabled(true);
        edit("Senha")->setFocus();
    }
    if (modo_ == QLatin1String("E"))
        fluxoExclusao();
    return true;
}

// On success it opens the confirmation field and moves to it. BtOkClick must therefore call this
// before ReSenhaExit, which passes at once on a disabled field: in the other order the two
// passwords would not be compared.
bool TCadUsuarios::SenhaExit()
{
    QLineEdit* campo = edit("Senha");
    if (!campo->isEnabled())
        return true;
    const bool guardada = senhaGuardada_ && campo->text() == kSenhaGuardada;
    const cadastroUsuarios::TChecagemUsuario checagem = cadastroUsuarios::FValidaSenha(
        conexao_, edit("Usuario")->text().trimmed(), campo->text(), guardada);
    if (!checagem.Passou) {
        TMessageUtil::MostrarAlerta(checagem.Mensagem, campo);
        if (checagem.LimpaLogin)
            campo->clear();
        return false;
    }
    edit("ReSenha")->show();
    lbReSenha_->show();
    edit("ReSenha")->setEnabled(true);
    // Each accepted password starts a new count of failed confirmations.
    errosSenha_ = 0;
    edit("ReSenha")->setFocus();
    return true;
}

// Has three outcomes. A match hides the confirmation again; Redigita empties it for another try;
// the remaining case goes back to the password field with the confirmation hidden, and SenhaExit
// has to show it again.
bool TCadUsuarios::ReSenhaExit()
{
    QLineEdit* campo = edit("ReSenha");
    if (!campo->isEnabled())
        return true;
    const cadastroUsuarios::TReSenha conferencia =
        cadastroUsuarios::FValidaReSenha(edit("Senha")->text(), campo->text(), errosSenha_);
    if (conferencia == cadastroUsuarios::TReSenha::Confere) {
        campo->hide();
        lbReSenha_->hide();
        campo->setEnabled(false);
        return true;
    }
    if (conferencia == cadastroUsuarios::TReSenha::Redigita) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Senhas incompatíveis."), campo);
        campo->clear();
        campo->setFocus();
        return false;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Senhas incompatíveis. Por favor tente de novo."), edit("Senha"));
    edit("Senha")->setFocus();
    campo->hide();
    lbReSenha_->hide();
    campo->setEnabled(false);
    return false;
}

// Only a negative value is refused here. The field is emptied and takes the focus, so the caller
// has just to stop on false.
bool TCadUsuarios::numeroValido(QLineEdit* Campo)
{
    if (cadastroUsuarios::FValorNegativo(Campo->text())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor negativo inválido."), Campo);
        Campo->clear();
        Campo->setFocus();
        return false;
    }
    return true;
}

// Pads the code, then demands that the look-up knows it: with a Tamanho of 4, 12 becomes 0012 and
// must be among the items. An empty field passes, since the codes are optional. On refusal the
// combo goes blank, and the text is cleared only for fields with Limpa, otherwise it stays for
// correction.
bool TCadUsuarios::codigoValido(QLineEdit* Campo)
{
    const QString nome = Campo->objectName();
    if (Campo->text().trimmed().isEmpty())
        return true;
    for (const auto& r : camposUsuario::Codigos()) {
        if (nome != QLatin1String(r.Nome))
            continue;
        QComboBox* lista = nome == QLatin1String("CodVendedor")    ? vendedor_
                           : nome == QLatin1String("CodEmpresa")   ? empresa_
                           : nome == QLatin1String("CodComprador") ? comprador_
                                                                   : perfilCE_;
        Campo->setText(camposUsuario::CodigoCompleto(Campo->text(), r.Tamanho));
        const int i = lista->findData(Campo->text());
        // Index 0 is the blank item and -1 is no match, so both count as unknown.
        if (i > 0) {
            lista->setCurrentIndex(i);
            return true;
        }
        const QString msg = QString::fromUtf8(r.Mensagem);
        if (r.Informacao)
            TMessageUtil::MostrarInformacao(msg, Campo);
        else
            TMessageUtil::MostrarAlerta(msg, Campo);
        if (r.Limpa)
            Campo->clear();
        lista->setCurrentIndex(0);
        Campo->setFocus();
        return false;
    }
    // TeclaEnter sends every field whose name starts with Cod; one that has no look-up ends here
    // and passes.
    return true;
}

// Blocks the group's signal and calls the handler directly, so it runs exactly once, even when the
// type set is the one already shown. Callers rely on this to rebuild the grid for another user of
// the same type.
void TCadUsuarios::defineTipoAcesso(int Tipo)
{
    const QSignalBlocker bloqueio(tipoAcesso_);
    tipoAcesso_->SetItemIndex(Tipo);
    TipoAcessoClick();
}

// Lays out the form for the access type. Total, or no choice, needs no grid; total to the module
// shows it without filter or marking; personalised opens all of it. Whenever the grid is shown,
// linhas_ is built again, so cell changes not yet saved are lost on a change of type.
void TCadUsuarios::TipoAcessoClick()
{
    const int tipo = tipoAcesso_->ItemIndex();
    const bool edita = modo_ == QLatin1String("I") || modo_ == QLatin1String("A");
    QCheckBox* cliente = check("ChkAlteraExcluiCliente");
    if (tipo == acessosUsuario::AcessoTotal || tipo < 0) {
        grade_->hide();
        grade_->setEnabled(false);
        painelFiltro_->hide();
        painelFiltro_->setEnabled(false);
        cliente->setEnabled(false);
        cliente->setChecked(false);
    } else {
        montaGrade();
        grade_->show();
        grade_->setEnabled(true);
        painelFiltro_->show();
        if (tipo == acessosUsuario::AcessoTotalModulo) {
            painelFiltro_->setEnabled(false);
            cliente->setEnabled(false);
            cliente->setChecked(false);
        } else {
            painelFiltro_->setEnabled(true);
            atualizaCheckCliente();
        }
        if (isVisible())
            grade_->setFocus();
    }
    marcarTodos_->setEnabled(edita);
    btn("btnAplicarPermissao")->setEnabled(edita);
    // An alteration may import with any type, an include only with total to the module. After an
    // import has been chosen the button is left as it is.
    if (edita && !importar_)
        btn("BtImportar")->setEnabled(tipo == acessosUsuario::AcessoTotalModulo || modo_ == QLatin1String("A"));
}

// Decides only whether the box is open, never its tick. Three things are needed: stored client
// access for the user, or for the source user during an import, an editing mode, and the
// personalised type. An empty login answers no without a query.
void TCadUsuarios::atualizaCheckCliente()
{
    QCheckBox* cliente = check("ChkAlteraExcluiCliente");
    const QString usuario = importar_ ? origemImportacao_ : edit("Usuario")->text().trimmed();
    const bool temLinha = !usuario.isEmpty() && acessosUsuario::TemAcessoClientes(conexao_, usuario);
    const bool edita = modo_ == QLatin1String("I") || modo_ == QLatin1String("A");
    cliente->setEnabled(temLinha && edita && tipoAcesso_->ItemIndex() == acessosUsuario::AcessoPersonalizado);
}

// During an import the grid shows the source user's access instead of that of the login on screen.
// An empty login, as in a new include, is passed on as it is.
void TCadUsuarios::montaGrade()
{
    const QString usuario = importar_ ? origemImportacao_ : edit("Usuario")->text().trimmed();
    linhas_ = acessosUsuario::LinhasDoUsuario(menu_, conexao_, usuario, sistema(),
                                              tipoAcesso_->ItemIndex() == acessosUsuario::AcessoTotalModulo);
    mostraGrade();
}

void TCadUsuarios::mostraGrade()
{
    const QString filtro = edit("edtFiltrar")->text().trimmed().toUpper();
    linhasVisiveis_.clear();
    for (int i = 0; i < linhas_.size(); ++i)
        if (filtro.isEmpty() || linhas_[i].Extenso.toUpper().contains(filtro))
            linhasVisiveis_ << i;
    grade_->setRowCount(static_cast<int>(linhasVisiveis_.size()));
    for (int r = 0; r < linhasVisiveis_.size(); ++r) {
        const auto& l = linhas_[linhasVisiveis_[r]];
        // setItem takes ownership and deletes the item it replaces, so redrawing does not pile up
        // items.
        grade_->setItem(r, 0, new QTableWidgetItem(l.Extenso));
        const bool flags[] = {l.SemAcesso, l.Consulta, l.NaoExclui, l.AcessoTotal};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(flags[c] ? QStringLiteral("✔") : QString());
            item->setTextAlignment(Qt::AlignCenter);
            grade_->setItem(r, c + 1, item);
        }
    }
    grade_->setVerticalScrollBarPolicy(linhasVisiveis_.size() >= 3 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Reached by double click and by Enter on the grid. Column 0 is the caption, and the bounds also
// cover Enter with no current cell, where row and column are -1. With total to the module the
// levels are shown but cannot be changed.
void TCadUsuarios::EditaCelula(int Linha, int Coluna)
{
    const bool edita = modo_ == QLatin1String("I") || modo_ == QLatin1String("A");
    if (!edita
        || tipoAcesso_->ItemIndex() == acessosUsuario::AcessoTotalModulo || Coluna < 1 || Coluna > 4 || Linha < 0
        || Linha >= linhasVisiveis_.size())
        return;
    auto& l = linhas_[linhasVisiveis_[Linha]];
    acessosUsuario::AlternaNivel(l, Coluna);
    // The client line and the client box are tied. Choosing a level from column 2 on unticks an
    // open box, and a line left without access also closes it, since the restriction has no
    // meaning without access.
    if (l.Extenso == QLatin1String(acessosUsuario::ExtensoClientes)) {
        QCheckBox* cliente = check("ChkAlteraExcluiCliente");
        if (Coluna >= 2 && cliente->isEnabled())
            cliente->setChecked(false);
        if (tipoAcesso_->ItemIndex() == acessosUsuario::AcessoPersonalizado) {
            cliente->setEnabled(!l.SemAcesso);
            if (l.SemAcesso)
                cliente->setChecked(false);
        }
    }
    mostraGrade();
    grade_->setCurrentCell(Linha, Coluna);
}

void TCadUsuarios::edtFiltrarChange()
{
    mostraGrade();
}

// Gives the chosen level to the lines the filter shows, so filtering first limits the change to a
// group; hidden lines keep their level. The choice counts from 0 while EditaCelula works with
// columns from 1: "Acesso Total" is 3 here and 4 there.
void TCadUsuarios::btnAplicarPermissaoClick()
{
    const bool edita = modo_ == QLatin1String("I") || modo_ == QLatin1String("A");
    const int escolha = marcarTodos_->ItemIndex();
    if (!edita || tipoAcesso_->ItemIndex() != acessosUsuario::AcessoPersonalizado || escolha < 0)
        return;
    for (int i : linhasVisiveis_)
        acessosUsuario::DefineNivel(linhas_[i], escolha);
    mostraGrade();
}

// Carries the tick into the client line of linhas_, whether or not the filter shows it, and
// redraws so the levels follow.
void TCadUsuarios::ChkAlteraExcluiClienteClick()
{
    QCheckBox* cliente = check("ChkAlteraExcluiCliente");
    if (!cliente->isEnabled())
        return;
    for (auto& l : linhas_) {
        if (l.Extenso == QLatin1String(acessosUsuario::ExtensoClientes))
            acessosUsuario::DefineNaoAlteraCliente(l, cliente->isChecked());
    }
    mostraGrade();
}

// Finds the list by its button, opens the dialog with the codes chosen so far and stores the
// answer under the column's name. It stays in listas_ until leCampos hands it to the save, so
// abandoning the operation writes nothing.
void TCadUsuarios::SelecionaLista(const QString& NomeBotao)
{
    for (const ListaAutorizacao& l : kListas) {
        if (NomeBotao != QLatin1String(l.Botao))
            continue;
        const QString coluna = QLatin1String(l.Coluna);
        QString selecao;
        const parametros::TListaOperacoes origem = camposUsuario::OrigemDaLista(l);
        TFDlgMultiSelecao::PSelecionaCodigos(origem.Tabela, origem.Codigo, QStringLiteral("Descricao"), selecao,
                                             QLatin1String(l.Info), origem.Filtro, listas_.value(coluna),
                                             QString::fromUtf8(l.Titulo));
        listas_.insert(coluna, selecao);
    }
}

void TCadUsuarios::BtAutorPrecoClick()
{
    TFSelecaoAvulso dlg(this);
    QString resultado;
    dlg.PSelecionaPrecos(listas_.value(QStringLiteral("PRECOSAALTERAR")), resultado);
    listas_.insert(QStringLiteral("PRECOSAALTERAR"), resultado);
}

// The dialog is created on first use and kept until the operation ends, because BtOkClick asks
// this same object to write its types. The types are loaded again for the current login at each
// opening.
void TCadUsuarios::BtAtivaTpOperUsuaClick()
{
    if (!tiposOperacao_)
        tiposOperacao_ = new TFDlgTpOperUsua(this);
    tiposOperacao_->PCarregaTipos(edit("Usuario")->text().trimmed());
    dialogoModal::executar(*tiposOperacao_);
    // A hidden or closed grid cannot take the focus, so it goes to OK then.
    QWidget* proximo = grade_->isEnabled() && grade_->isVisible() ? static_cast<QWidget*>(grade_) : btn("BtOk");
    proximo->setFocus();
}

// Deleting a null pointer does nothing, so callers need not ask whether the dialog was ever
// opened. The next user then starts with a new one.
void TCadUsuarios::esquecerTiposOperacao()
{
    delete tiposOperacao_.data();
    tiposOperacao_.clear();
}

// Needs both a registered fingerprint service and a reader. The prints returned replace the three
// in memory and reach the table with the save of the user.
void TCadUsuarios::BtCadDigitaisClick()
{
    ICadastroDigitais* cadastro = Registro<ICadastroDigitais>::atual();
    if (!cadastro || !cadastro->LeitorDisponivel()) {
        TMessageUtil::MostrarInformacao(kSemLeitor);
        return;
    }
    const TDigitais atuais{digitais_[0], digitais_[1], digitais_[2]};
    const TDigitais novas = cadastro->Cadastra(this, edit("Usuario")->text().trimmed(), false, atuais);
    digitais_[0] = novas.Digital1;
    digitais_[1] = novas.Digital2;
    digitais_[2] = novas.Digital3;
}

// The source and the flag are set before the access type, because defineTipoAcesso rebuilds the
// grid and montaGrade takes the source user only when the flag is on. The type is then locked, so
// that it keeps matching the source.
void TCadUsuarios::BtImportarClick()
{
    TFImportaPermissao dlg(this, edit("Usuario")->text().trimmed());
    if (dialogoModal::executar(dlg) != QDialog::Accepted)
        return;
    origemImportacao_ = dlg.UsuarioOrigem;
    importar_ = true;
    defineTipoAcesso(acessosUsuario::FTipoAcesso(conexao_, origemImportacao_, sistema()));
    tipoAcesso_->setEnabled(false);
}

void TCadUsuarios::BtAcessoClick()
{
    TFrmPermUsua dlg(this, conexao_);
    dlg.PMostra(permissao_);
}

// gravaAcessos replicates only to users marked M, so D on all of them leaves nobody selected for
// the next operation.
void TCadUsuarios::resetaMarcas()
{
    for (auto& m : permissao_)
        m.Marcador = QStringLiteral("D");
}

// A table without the ATIVO column does not stop the save: the user is told, and ColunasGravacao
// leaves the column out.
bool TCadUsuarios::gravaUsuario()
{
    TCamposUsuario campos = leCampos();
    const bool temAtivo = cadastroUsuarios::TemColuna(conexao_, QStringLiteral("ATIVO"));
    if (!temAtivo)
        TMessageUtil::MostrarInformacao(kAtivoAusente, nullptr, QStringLiteral("Informação "));
    cadastroUsuarios::GravaUsuario(conexao_, campos.Usuario,
                                   camposUsuario::ColunasGravacao(campos, temAtivo, utilizaControleEntrega_));
    return true;
}

// Collects the access data from the whole form and hands it over in one call. linhas_ goes in
// complete, including lines the filter hides. The source's type is read only for an import, and
// replication to other users takes part only in an alteration.
void TCadUsuarios::gravaAcessos()
{
    acessosUsuario::TGravacaoAcessos d;
    d.Usuario = edit("Usuario")->text().trimmed();
    d.Sistema = sistema();
    d.Tipo = tipoGravacao_;
    d.Linhas = linhas_;
    d.NaoAlteraCliente = check("ChkAlteraExcluiCliente")->isChecked();
    d.Importar = importar_;
    if (importar_)
        d.TipoOrigem = acessosUsuario::FTipoAcesso(conexao_, origemImportacao_, d.Sistema);
    if (modo_ == QLatin1String("A"))
        for (const auto& m : permissao_)
            if (m.Marcador == QLatin1String("M"))
                d.Replicar << m.Usuario;
    d.Alfa = tipoGravacao_ == acessosUsuario::AcessoTotal ? QString::fromLatin1(TNiveisAcessoMenu::MarcadorAcessoTotal)
                                                          : QString();
    acessosUsuario::GravaAcessos(conexao_, d);
}

// Runs the checks in the order the fields depend on each other and stops at the first refusal,
// which has already shown its message. The user row is written before the access rows, and the
// pending operation types last.
void TCadUsuarios::BtOkClick()
{
    // Fixed once, so that the user row and the access rows are saved with the same type.
    tipoGravacao_ = tipoAcesso_->ItemIndex();
    UltimaTecla = 0;
    // The destructor ends the import on every way out of this method, including the early returns
    // and an exception.
    struct LimpaImportacao {
        TCadUsuarios* f;
        ~LimpaImportacao() { f->importar_ = false; }
    } limpaImportacao{this};
    if (!UsuarioExit() || !SenhaExit() || !ReSenhaExit())
        return;
    for (const TNumero& n : Numeros())
        if (!numeroValido(edit(n.Nome)))
            return;
    gravaUsuario();
    try {
        gravaAcessos();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // The user row is saved by now: a new OK must write it again rather
        // than find it "already registered".
        edit("Usuario")->setEnabled(false);
        return;
    }
    if (tiposOperacao_) {
        // The login is given only now, because the dialog may have been opened before the final
        // login was typed.
        tiposOperacao_->UsuarioTipos = edit("Usuario")->text().trimmed();
        tiposOperacao_->PGravaTipos();
        esquecerTiposOperacao();
    }
    const QString logado = ValoresLogin().UsuarioLogado.trimmed();
    if (!logado.isEmpty()) {
        try {
            // Sets the logged user again, as the rights just saved may be their own. A failure is
            // ignored because the save is already complete.
            TSessao::getInstancia()->DefineUsuario(logado);
        } catch (const std::exception&) {
            // no session on this screen's connection: nothing to reload
        }
    }
    // The mode is emptied before the clearing, so the branch handler no longer acts as in an edit.
    // The replication marks go too, as voltaOcioso does not touch them.
    modo_.clear();
    encontrado_ = false;
    habilitaCampos(false);
    limpaCampos();
    resetaMarcas();
    botoesOcioso();
}

// Reached from the delete button and from UsuarioExit in mode E. A user with movements is not
// deleted but may be deactivated instead; declining that, or declining the deletion, also returns
// to idle. Only a refusal or a failed deactivation leaves the user on screen.
void TCadUsuarios::fluxoExclusao()
{
    const QString usuario = edit("Usuario")->text().trimmed();
    switch (cadastroUsuarios::RecusaExclusao(conexao_, usuario)) {
    case cadastroUsuarios::TRecusaExclusao::Protegido:
        // a refusal leaves the user on screen in deletion mode: only Cancel goes back
        TMessageUtil::MostrarAlerta(QStringLiteral("Este usuário não pode ser apagado."));
        return;
    case cadastroUsuarios::TRecusaExclusao::Operador:
        TMessageUtil::MostrarAlerta(QStringLiteral("Este usuário está ligado a um operador."));
        return;
    case cadastroUsuarios::TRecusaExclusao::Movimentos:
        if (TMessageUtil::PerguntarPadraoNao(
                QStringLiteral("Usuário possui movimentos, não podendo assim ser excluído.\rDeseja colocá-lo em "
                               "situação 'Desativado'?"),
                QStringLiteral("Confirmação"))) {
            try {
                cadastroUsuarios::DesativaUsuario(conexao_, usuario);
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a alteração do usuário:\r")
                                            + MensagemDe(e));
                return;
            }
        }
        break;
    case cadastroUsuarios::TRecusaExclusao::Nenhuma:
        if (TMessageUtil::Confirmar(QStringLiteral("Confirma exclusão do usuário \"") + usuario
                                    + QStringLiteral("\"?")))
            cadastroUsuarios::ExcluiUsuario(conexao_, usuario);
        break;
    }
    voltaOcioso();
}

// The way back from any operation. The mode is emptied before limpaCampos because the branch
// handler would tick the other-branches box in an editing mode, and botoesOcioso comes last to
// reopen what entraModo closed.
void TCadUsuarios::voltaOcioso()
{
    encontrado_ = false;
    modo_.clear();
    habilitaCampos(false);
    limpaCampos();
    botoesOcioso();
}

// Returns true when the operation may be dropped; outside include and alteration there is nothing
// to lose, so it does not ask. If the card code was loaded as 7 and is now 42, the question first
// warns about the card.
bool TCadUsuarios::confirmaAbandono()
{
    if (modo_ != QLatin1String("I") && modo_ != QLatin1String("A"))
        return true;
    QString pergunta = QStringLiteral("Deseja realmente abortar esta operação?");
    if (codigoCartao_ != codigoCartaoCarregado_ && btn("btnCartaoIdentificacao")->isEnabled())
        pergunta.prepend(QStringLiteral("O cartão de identificação do usuário foi gerado.\rSe a operação for abortada, "
                                        "esse dado poderá ser perdido.\r\r"));
    return TMessageUtil::PerguntarPadraoNao(pergunta, QStringLiteral("Confirmação"));
}

bool TCadUsuarios::podeGerarCartao() const
{
    return cadastroUsuarios::FPodeGerarCartao(modo_, edit("Usuario")->text().trimmed(), check("ckGerente")->isChecked());
}

void TCadUsuarios::btnCartaoIdentificacaoClick()
{
    TfrmGeraCartaoIdentificacao::GeraCartao(edit("Usuario")->text().trimmed(), codigoCartao_, this);
}

// Besides the fields, three things outlive limpaCampos and are dropped here: the replication
// marks, the operation types dialog and the import flag. Answering no leaves all of it as it was.
void TCadUsuarios::BtCancelarClick()
{
    if (!confirmaAbandono())
        return;
    resetaMarcas();
    esquecerTiposOperacao();
    importar_ = false;
    voltaOcioso();
}

// An empty text means the station may use the form. Otherwise the flag filled by the same call
// chooses the kind of message, and the form closes.
bool TCadUsuarios::VerificaEstacao()
{
    bool informacao = false;
    const QString recusa = cadastroUsuarios::FRecusaEstacao(conexao_, informacao);
    if (recusa.isEmpty())
        return true;
    if (informacao)
        TMessageUtil::MostrarInformacao(recusa);
    else
        TMessageUtil::MostrarAlerta(recusa);
    Fechar();
    return false;
}

// The function keys obey the button's enabled state, so they follow the same mode and level rules
// as a click. The key is consumed even when the button is closed; F3 to F6 and F8 work the same
// way.
bool TCadUsuarios::TeclaF2(int& Tecla)
{
    if (btn("BtInc")->isEnabled())
        BtIncClick();
    Tecla = 0;
    return true;
}

bool TCadUsuarios::TeclaF3(int& Tecla)
{
    if (btn("BtAlt")->isEnabled())
        BtAltClick();
    Tecla = 0;
    return true;
}

bool TCadUsuarios::TeclaF4(int& Tecla)
{
    if (btn("BtExc")->isEnabled())
        BtExcClick();
    Tecla = 0;
    return true;
}

bool TCadUsuarios::TeclaF5(int& Tecla)
{
    if (btn("btnConsultar")->isEnabled())
        btnConsultarClick();
    Tecla = 0;
    return true;
}

bool TCadUsuarios::TeclaF6(int& Tecla)
{
    if (btn("BtLista")->isEnabled())
        BtListaClick();
    Tecla = 0;
    return true;
}

bool TCadUsuarios::TeclaF8(int& Tecla)
{
    if (btn("BtPesq")->isEnabled())
        BtPesqClick();
    Tecla = 0;
    return true;
}

// On the grid, Enter changes the current level. Elsewhere it checks the field being left and then
// chooses where the focus goes: first the jumps of saltoDoFoco, then the special case of
// TempoOcioso, and last the base class. Without a focused widget the name is empty and no check
// runs.
bool TCadUsuarios::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == grade_) {
        EditaCelula(grade_->currentRow(), grade_->currentColumn());
        Tecla = 0;
        return true;
    }
    const QString nome = foco ? foco->objectName() : QString();
    bool segue = true;
    if (nome == QLatin1String("Usuario"))
        segue = UsuarioExit();
    else if (nome == QLatin1String("Senha"))
        segue = SenhaExit();
    else if (nome == QLatin1String("ReSenha"))
        segue = ReSenhaExit();
    else if (auto* e = qobject_cast<QLineEdit*>(foco)) {
        for (const TNumero& n : Numeros())
            if (nome == QLatin1String(n.Nome))
                segue = numeroValido(e);
        if (nome.startsWith(QLatin1String("Cod")))
            segue = codigoValido(e);
    }
    // The check has shown its message and placed the focus, so the key ends here.
    if (!segue) {
        Tecla = 0;
        return true;
    }
    if (saltoDoFoco(foco)) {
        Tecla = 0;
        return true;
    }
    if (nome == QLatin1String("TempoOcioso") && btn("btCodOpercAutorizados")->isEnabled()) {
        btn("btCodOpercAutorizados")->setFocus();
        Tecla = 0;
        return true;
    }
    // The checks moved the focus themselves.
    if (focusWidget() != foco) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

// With a list open the key is not consumed, so the list can close itself. In the idle state with
// inclusion allowed Esc closes the form; otherwise it goes back to idle.
bool TCadUsuarios::TeclaEsc(int& Tecla)
{
    if (ListaAberta())
        return true;
    Tecla = 0;
    if (btn("BtInc")->isEnabled() && modo_.isEmpty()) {
        Fechar();
        return true;
    }
    encontrado_ = false;
    modo_.clear();
    habilitaCampos(false);
    limpaCampos();
    botoesOcioso();
    return true;
}

// Always agrees, because the question about an unfinished edit is asked in closeEvent.
bool TCadUsuarios::PodeFechar(int&)
{
    return true;
}

void TCadUsuarios::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (modo_.isEmpty())
        botoesOcioso();
    // The station is checked once per form, although the form may be shown again after a report.
    // The timer delays it until the show event is over, since a refusal closes the form.
    if (!verificandoEstacao_) {
        verificandoEstacao_ = true;
        QTimer::singleShot(0, this, [this] { VerificaEstacao(); });
    }
}

// Ignoring the event keeps the form open when the user does not want to abandon the edit. The
// types dialog is released only once closing is certain.
void TCadUsuarios::closeEvent(QCloseEvent* Evento)
{
    if ((modo_ == QLatin1String("I") || modo_ == QLatin1String("A")) && !confirmaAbandono()) {
        Evento->ignore();
        return;
    }
    esquecerTiposOperacao();
    TFrmChildBasico::closeEvent(Evento);
}

// Returns true only when it moved the focus itself, so that TeclaEnter and compradorEscolhido know
// whether to go on with the normal order. A target that is closed or hidden is not used for the
// lists and the grid: the method then tries another or answers false.
bool TCadUsuarios::saltoDoFoco(QWidget* Foco)
{
    if (!Foco)
        return false;
    const auto gradeLivre = [this] { return grade_->isEnabled() && grade_->isVisible(); };
    const auto abreLista = [](QComboBox* Lista) {
        if (!Lista->isEnabled() || !Lista->isVisible())
            return false;
        Lista->setFocus();
        Lista->showPopup();
        return true;
    };
    // Reaching the seller's or the buyer's look-up, or leaving the branch
    // code empty, opens the look-up's list.
    if (Foco == edit("CodVendedor"))
        return abreLista(vendedor_);
    if (Foco == edit("CodComprador"))
        return abreLista(comprador_);
    if (Foco == edit("CodEmpresa") && edit("CodEmpresa")->text().trimmed().isEmpty())
        return abreLista(empresa_);
    QWidget* destino = nullptr;
    if (Foco == vendedor_) {
        if (gradeLivre())
            destino = grade_;
        else if (!edit("CodEmpresa")->isEnabled() && !edit("CodComprador")->isVisible())
            destino = btn("BtOk");
    } else if (Foco == empresa_) {
        if (!edit("CodComprador")->isVisible())
            destino = edit("PercDescMax");
    } else if (Foco == comprador_) {
        if (gradeLivre())
            destino = grade_;
    } else if (tipoAcesso_->isAncestorOf(Foco)) {
        destino = edit("Nome");
    }
    if (!destino)
        return false;
    destino->setFocus();
    return true;
}

void TCadUsuarios::compradorEscolhido()
{
    // A buyer picked from the list with the mouse moves on; Enter and Esc
    // leave the focus on the look-up.
    const int tecla = teclaListaComprador_;
    // The key is forgotten after one use, so an old Enter cannot make a later pick with the mouse
    // look like one from the keyboard.
    teclaListaComprador_ = 0;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape)
        return;
    // Without a grid to go to, the focus follows the normal order.
    if (!saltoDoFoco(comprador_))
        FocaProximo(true);
}

// Only notes the key and passes the event on, so the list behaves as usual. The grid is filtered
// through here too but is not recorded. Both event types tested are QKeyEvent in Qt, which the
// cast depends on.
bool TCadUsuarios::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Compared by address only: the list may be gone while the form closes.
    // The list takes Enter as the key is announced, before it is pressed.
    if ((Evento->type() == QEvent::KeyPress || Evento->type() == QEvent::ShortcutOverride) && Objeto == vistaComprador_)
        teclaListaComprador_ = static_cast<QKeyEvent*>(Evento)->key();
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}
