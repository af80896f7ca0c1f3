/*
 * Builds the seller register window and answers, control by control, what is asked of it through
 * the view interface. The build helpers create each widget under a fixed name and register it in
 * controles_; from then on fields are reached by that name and not by pointer, apart from the
 * grid, the status labels and the level spin box. The constructor first builds the widgets, then
 * sets limits, masks, focus order and button states, and only then runs criarMotor and
 * ligarEventos. The view methods translate between plain text or indexes and the Qt widgets, with
 * special handling for masked edits and radio groups. The last methods open the related screens
 * and dialogs and bring their results back. Names in the tables at the top must match the names
 * used while building, since many lookups are cast without a check.
 */
#include "registers/partners/screens/cd_vende.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_texto.h"
#include "registers/partners/cad_com_meta.h"
#include "registers/partners/comissaonivel_dao.h"
#include "registers/partners/screens/cad_com_meta.h"
#include "registers/partners/screens/cad_meta_vend.h"
#include "registers/partners/screens/filtra_vendedor.h"
#include "registers/partners/screens/network_marketing.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/pesq_fornece.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shown by AbrirEtiquetas when no opener for the label screen has been registered.
const QString kRotinaNaoImplementadaCdVende = u"Rotina não implementada!"_s;

// The lunch-break times, whose text keeps its blanks and literals
// ("12:  :  ") so that the checks see what was typed.
bool ehHorarioCdVende(const QString& Controle)
{
    return Controle == u"HoraIni"_s || Controle == u"HoraFim"_s;
}

// The fields typed in upper case and in lower case.
const char* const kMaiusculasCdVende[] = {"Nome",       "Endereco", "Bairro", "Estado",  "CodTipoPes",
                                          "InscEst",    "RG",       "Vendedor"};
const char* const kMinusculasCdVende[] = {"EMail"};

// The greatest length of each edit.
const QPair<const char*, int> kTamanhosCdVende[] = {
    {"CodVendedor", 4},   {"Nome", 40},         {"Endereco", 50},     {"Bairro", 30},
    {"CodCidade", 5},     {"Estado", 2},        {"Telefone", 14},     {"EMail", 60},
    {"CodPraca", 4},      {"CodTipoPes", 1},    {"CGCCPF", 18},       {"InscEst", 15},
    {"RG", 15},           {"Senha", 8},         {"SenhaFarmPop", 8},  {"CodSupervisor", 4},
    {"CodEmpresa", 2},    {"CodFornec", 6},     {"CodBarras", 13},    {"CodVendedorResponsavel", 4},
    {"LinksForcaVendaPrepostos", 4},            {"CodPracaPesq", 4},  {"Vendedor", 40},
};

// The order the focus goes through the data panel: row by row, left to
// right, then the routes.
const char* const kOrdemFocoCdVende[] = {
    "CodVendedor", "Desativado", "ckMudaPrecoPDV", "TipoVendedor", "Nome", "CodTipoPes", "MostraTipoPes", "CGCCPF",
    "InscEst", "RG", "Endereco", "Bairro", "Estado", "Cep", "btnCep", "CodCidade", "MostraCidade", "BtIncluiCidade",
    "Telefone", "EMail", "CodPraca", "MostraPraca", "BtIncluiPraca", "Comissao", "HoraIni", "HoraFim", "CodEmpresa",
    "MostraEmpresa", "CodSupervisor", "MostraSupervisor", "CodVendedorResponsavel", "MostraVendedorResponsavel",
    "Senha", "SenhaFarmPop", "LinksForcaVendaPrepostos", "CodBarras", "CBPrecoVendedor", "CodFornec", "MostraFornec",
    "btnImportar", "Nivel", "btnComissao"};

// The route pairs: the suffix of their names and their caption.
const QPair<const char*, const char*> kRotasCdVende[] = {
    {"", "Rota 1"}, {"2", "Rota 2"}, {"3", "Rota 3"}, {"4", "Rota 4"}, {"5", "Rota 5"},
    {"6", "Rota 6"}, {"7", "Rota 7"}, {"8", "Rota 8"}, {"9", "Rota 9"}, {"0", "Rota 10"},
};

// Only a label given a name is registered, so only those can be found later, for instance by
// DestacarRotulo. A plain caption is left to its parent widget and stays out of controles_.
QLabel* rotuloCdVende(QWidget* Dono, TControlesNomeados& Controles, const QString& Texto, const QString& Nome = {})
{
    auto* l = new QLabel(Texto, Dono);
    if (!Nome.isEmpty()) {
        l->setObjectName(Nome);
        Controles.Registrar(l);
    }
    return l;
}

// Returns the widget with its own type, so a call can be used directly inside a layout list or go
// on to type-specific setup. A width of 0 leaves the size to the layout.
template <class W>
W* controleCdVende(W* Widget, TControlesNomeados& Controles, const QString& Nome, int Largura = 0)
{
    // The name has to be set before Registrar, which receives nothing but the widget and so has no
    // other source for it.
    Widget->setObjectName(Nome);
    if (Largura > 0)
        Widget->setFixedWidth(Largura);
    Controles.Registrar(Widget);
    return Widget;
}

QLineEdit* campoCdVende(QWidget* Dono, TControlesNomeados& Controles, const QString& Nome, int Largura)
{
    return controleCdVende(new QLineEdit(Dono), Controles, Nome, Largura);
}

QComboBox* consultaCdVende(QWidget* Dono, TControlesNomeados& Controles, const QString& Nome, int Largura)
{
    auto* c = controleCdVende(new QComboBox(Dono), Controles, Nome, Largura);
    // The combo only offers its list; a code is typed in the edit that stands beside it.
    c->setEditable(false);
    return c;
}

QPushButton* botaoCdVende(QWidget* Dono, TControlesNomeados& Controles, const QString& Nome, const QString& Legenda,
                          int Largura = 0)
{
    auto* b = controleCdVende(new QPushButton(Legenda, Dono), Controles, Nome, Largura);
    // Inside a dialog an auto-default button is pressed by Enter; turning this off leaves that key
    // free for the form.
    b->setAutoDefault(false);
    return b;
}

// A row of widgets side by side in one cell of the data panel's grid.
QHBoxLayout* linhaCdVende(std::initializer_list<QWidget*> Widgets, bool Esticar = true)
{
    // The row is created without a parent. It gets its owner when the caller adds it to the grid,
    // so a row that is made must also be placed.
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    for (QWidget* w : Widgets)
        h->addWidget(w);
    // The stretch at the end takes the spare width and keeps the widgets packed to the left.
    if (Esticar)
        h->addStretch(1);
    return h;
}

}  // namespace

// The order of the calls matters. ajustarCampos looks up by name the widgets that montarTela
// creates, and criarMotor and ligarEventos come last, when the controls exist with their masks and
// limits in place.
TFCdVende::TFCdVende(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadVende>(controles_, *this)
{
    setObjectName(QString::fromLatin1(kNomeForm));
    setWindowTitle(u"Cadastro de Vendedores"_s);
    // Closing the window also deletes it, so a pointer kept elsewhere must not be used after
    // Fechar unless it tracks the deletion, as QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    ajustarCampos();
    criarMotor();
    ligarEventos();
}

// montarPesquisa takes both the captions and the number of columns from this list, so the rows
// given to DefinirGrade must follow the same order. A new column goes here and into those rows
// together.
QStringList TFCdVende::TitulosGrade()
{
    return {u"NOME"_s,   u"Código"_s, u"CGCCPF"_s, u"Endereço"_s, u"BAIRRO"_s,
            u"Cód. Cidade"_s, u"ESTADO"_s, u"CEP"_s, u"TELEFONE"_s, u"Comissão"_s};
}

// ------------------------------------------------------------ building

QWidget* TFCdVende::montarRotas(QWidget* Dono)
{
    auto* rotas = controleCdVende(new QGroupBox(u"Rotas"_s, Dono), controles_, u"GbRotas"_s);
    auto* g = new QGridLayout(rotas);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    int i = 0;
    // The suffix, not the caption, forms the control names: Rota 1 gives CodRota and MostraRota
    // with no suffix, and Rota 10 gives CodRota0 and MostraRota0.
    for (const auto& [sufixo, legenda] : kRotasCdVende) {
        const QString s = QString::fromLatin1(sufixo);
        // Five routes go down each block, and a block is three columns wide (caption, code, list).
        // Rota 8 has i = 7, so it lands on row 2 and its block starts at column 3.
        const int linha = i % 5;
        const int coluna = (i / 5) * 3;
        g->addWidget(new QLabel(QString::fromLatin1(legenda), rotas), linha, coluna);
        g->addWidget(campoCdVende(rotas, controles_, u"CodRota"_s + s, 60), linha, coluna + 1);
        g->addWidget(consultaCdVende(rotas, controles_, u"MostraRota"_s + s, 300), linha, coluna + 2);
        ++i;
    }
    // Column 6 holds nothing. The blocks use columns 0 to 5, and the empty one absorbs the extra
    // width so that the fields are not pulled apart.
    g->setColumnStretch(6, 1);
    return rotas;
}

// Lays the fields on a grid of four columns, caption and content twice per row, with the routes
// box below it. Each cell holds a whole row layout, so several controls can share it. A control
// added here also needs its place in kOrdemFocoCdVende, and in kTamanhosCdVende if its length is
// limited.
QWidget* TFCdVende::montarDados()
{
    auto* p = new QFrame(this);
    controleCdVende(p, controles_, u"PainelDados"_s);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    v->addLayout(g);
    TControlesNomeados& c = controles_;
    const auto celula = [g](int Linha, int Coluna, QLayout* Conteudo) { g->addLayout(Conteudo, Linha, Coluna); };
    const auto rotulo = [g](int Linha, int Coluna, QLabel* Rotulo) { g->addWidget(Rotulo, Linha, Coluna); };

    // The code, the switches and the seller's type (the controls are made
    // in the order the focus goes through them: row by row, left to right).
    rotulo(0, 0, rotuloCdVende(p, c, u"Código"_s));
    celula(0, 1, linhaCdVende({campoCdVende(p, c, u"CodVendedor"_s, 60),
                                controleCdVende(new QCheckBox(u"Desativado"_s, p), c, u"Desativado"_s),
                                controleCdVende(new QCheckBox(u"Pode Mudar Preço"_s, p), c, u"ckMudaPrecoPDV"_s)}));
    auto* tipo = new TRadioGroup(u"Tipo Vendedor"_s,
                                 {u"Vendedor"_s, u"Atendente"_s, u"Colaboradores"_s, u"Supervisor"_s, u"Preposto"_s}, 5,
                                 p);
    controleCdVende(tipo, c, u"TipoVendedor"_s);
    // The column count must be stored before disporGrupo runs, because a group without an entry is
    // laid out in one column. Here five items in five columns make a single row.
    colunas_[tipo] = 5;
    disporGrupo(tipo);
    g->addWidget(tipo, 0, 2, 1, 2);

    rotulo(1, 0, rotuloCdVende(p, c, u"Nome"_s, u"lblNome"_s));
    celula(1, 1, linhaCdVende({campoCdVende(p, c, u"Nome"_s, 380)}));
    rotulo(1, 2, rotuloCdVende(p, c, u"Tipo Pessoa"_s, u"lblTpPessoa"_s));
    auto* tipoPessoa = consultaCdVende(p, c, u"MostraTipoPes"_s, 110);
    tipoPessoa->addItems({u"Física"_s, u"Jurídica"_s});
    // Adding items to an empty combo selects the first one. Index -1 undoes that, so the field
    // starts with no person type chosen.
    tipoPessoa->setCurrentIndex(-1);
    celula(1, 3, linhaCdVende({campoCdVende(p, c, u"CodTipoPes"_s, 30), tipoPessoa}));

    rotulo(2, 0, rotuloCdVende(p, c, u"CNPJ/CPF"_s, u"lblCnpjCpf"_s));
    celula(2, 1, linhaCdVende({campoCdVende(p, c, u"CGCCPF"_s, 160)}));
    rotulo(2, 2, rotuloCdVende(p, c, u"Inscrição Estadual"_s, u"lblInscEst"_s));
    auto* rg = campoCdVende(p, c, u"RG"_s, 140);
    // Accepts letters and digits only, so dots and dashes cannot be typed. An empty field still
    // passes.
    rg->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9A-Za-z]*"_s), rg));
    celula(2, 3, linhaCdVende({campoCdVende(p, c, u"InscEst"_s, 150), new QLabel(u"RG"_s, p), rg}));

    rotulo(3, 0, rotuloCdVende(p, c, u"Endereço"_s));
    celula(3, 1, linhaCdVende({campoCdVende(p, c, u"Endereco"_s, 380)}));
    rotulo(3, 2, rotuloCdVende(p, c, u"Bairro"_s, u"lblBairro"_s));
    celula(3, 3, linhaCdVende({campoCdVende(p, c, u"Bairro"_s, 260)}));

    rotulo(4, 0, rotuloCdVende(p, c, u"Estado"_s, u"lblEstado"_s));
    celula(4, 1, linhaCdVende({campoCdVende(p, c, u"Estado"_s, 40), new QLabel(u"CEP"_s, p),
                                campoCdVende(p, c, u"Cep"_s, 90), botaoCdVende(p, c, u"btnCep"_s, u"..."_s, 28)}));
    rotulo(4, 2, rotuloCdVende(p, c, u"Cidade"_s));
    celula(4, 3, linhaCdVende({campoCdVende(p, c, u"CodCidade"_s, 60), consultaCdVende(p, c, u"MostraCidade"_s, 260),
                                botaoCdVende(p, c, u"BtIncluiCidade"_s, u"+"_s, 28)}));

    rotulo(5, 0, rotuloCdVende(p, c, u"Telefone"_s));
    celula(5, 1, linhaCdVende({campoCdVende(p, c, u"Telefone"_s, 130), new QLabel(u"E-mail"_s, p),
                                campoCdVende(p, c, u"EMail"_s, 300)}));
    rotulo(5, 2, rotuloCdVende(p, c, u"Praça"_s));
    celula(5, 3, linhaCdVende({campoCdVende(p, c, u"CodPraca"_s, 60), consultaCdVende(p, c, u"MostraPraca"_s, 260),
                                botaoCdVende(p, c, u"BtIncluiPraca"_s, u"+"_s, 28)}));

    auto* comissao = controleCdVende(new TNumEdit(p), c, u"Comissao"_s, 80);
    // Two decimals fit the limit of six characters set in ajustarCampos: a full hundred with its
    // separator and decimals takes exactly six.
    comissao->SetDecimals(2);
    rotulo(6, 0, rotuloCdVende(p, c, u"Comissão"_s));
    celula(6, 1, linhaCdVende({comissao, new QLabel(u"Almoço das"_s, p), campoCdVende(p, c, u"HoraIni"_s, 80),
                                new QLabel(u"às"_s, p), campoCdVende(p, c, u"HoraFim"_s, 80)}));
    rotulo(6, 2, rotuloCdVende(p, c, u"Filial"_s));
    celula(6, 3, linhaCdVende({campoCdVende(p, c, u"CodEmpresa"_s, 40), consultaCdVende(p, c, u"MostraEmpresa"_s, 280)}));

    rotulo(7, 0, rotuloCdVende(p, c, u"Supervisor"_s, u"lblSupervisor"_s));
    celula(7, 1, linhaCdVende({campoCdVende(p, c, u"CodSupervisor"_s, 60),
                                consultaCdVende(p, c, u"MostraSupervisor"_s, 300)}));
    rotulo(7, 2, rotuloCdVende(p, c, u"Vendedor Responsável"_s, u"lblVendedorResponsavel"_s));
    celula(7, 3, linhaCdVende({campoCdVende(p, c, u"CodVendedorResponsavel"_s, 60),
                                consultaCdVende(p, c, u"MostraVendedorResponsavel"_s, 280)}));

    auto* senha = campoCdVende(p, c, u"Senha"_s, 100);
    // Password mode changes only what is drawn; the edit's text still holds what was typed.
    senha->setEchoMode(QLineEdit::Password);
    auto* senhaFarmPop = campoCdVende(p, c, u"SenhaFarmPop"_s, 100);
    senhaFarmPop->setEchoMode(QLineEdit::Password);
    rotulo(8, 0, rotuloCdVende(p, c, u"Senha"_s, u"lblSenha"_s));
    celula(8, 1, linhaCdVende({senha, rotuloCdVende(p, c, u"Senha Farmácia Popular"_s, u"lblSenhaFarmPop"_s),
                                senhaFarmPop}));
    rotulo(8, 2, rotuloCdVende(p, c, u"Links Força de Venda Prepostos"_s, u"lblLinksForcaVenda"_s));
    celula(8, 3, linhaCdVende({campoCdVende(p, c, u"LinksForcaVendaPrepostos"_s, 60)}));

    auto* preco = consultaCdVende(p, c, u"CBPrecoVendedor"_s, 130);
    preco->addItems({u"Preço 1"_s, u"Preço 2"_s, u"Preço 3"_s, u"Preço 4"_s, u"Preço Médio"_s, u"Preço Custo"_s});
    // As with the person type, this clears the first item that addItems selected, so no price is
    // preset.
    preco->setCurrentIndex(-1);
    rotulo(9, 0, rotuloCdVende(p, c, u"Código de Barras"_s));
    celula(9, 1, linhaCdVende({campoCdVende(p, c, u"CodBarras"_s, 140)}));
    rotulo(9, 2, rotuloCdVende(p, c, u"Preço do Vendedor:"_s, u"lblPrecoVendedor"_s));
    celula(9, 3, linhaCdVende({preco}));

    // The network marketing: the supplier and the commission levels.
    auto* mostraFornec = campoCdVende(p, c, u"MostraFornec"_s, 280);
    // Read-only blocks typing but not setText, so the supplier's name can still be filled in from
    // code.
    mostraFornec->setReadOnly(true);
    rotulo(10, 0, rotuloCdVende(p, c, u"Fornecedor"_s, u"lblFornecedor"_s));
    celula(10, 1, linhaCdVende({campoCdVende(p, c, u"CodFornec"_s, 70), mostraFornec,
                                 botaoCdVende(p, c, u"btnImportar"_s, u"Importar"_s)}));
    // The caption, the spin box and the button share one registered frame, so hiding or disabling
    // pnlNetworkMarketing acts on all of them at once.
    auto* rede = controleCdVende(new QFrame(p), c, u"pnlNetworkMarketing"_s);
    auto* hr = new QHBoxLayout(rede);
    hr->setContentsMargins(0, 0, 0, 0);
    nivel_ = controleCdVende(new QSpinBox(rede), c, u"Nivel"_s, 60);
    // The spin box forces whatever it is given into 1 to 10: setting 0 shows 1 and setting 12
    // shows 10. DefinirTexto and AbrirNiveisComissao both write through this limit.
    nivel_->setRange(1, 10);
    nivel_->setValue(1);
    hr->addWidget(new QLabel(u"Níveis:"_s, rede));
    hr->addWidget(nivel_);
    hr->addWidget(botaoCdVende(rede, c, u"btnComissao"_s, u"Comissão"_s));
    hr->addStretch(1);
    g->addWidget(rede, 10, 2, 1, 2);

    // The two content columns share the spare width equally, while the caption columns keep their
    // natural size.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addWidget(montarRotas(p));
    v->addStretch(1);
    return p;
}

QWidget* TFCdVende::montarPesquisa()
{
    auto* p = controleCdVende(new QFrame(this), controles_, u"PainelPesquisa"_s);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(u"Vendedor:"_s, p));
    topo->addWidget(campoCdVende(p, controles_, u"Vendedor"_s, 300));
    auto* tipo = new TRadioGroup(u"Tipo Vendedor"_s,
                                 {u"Todos"_s, u"Vendedor"_s, u"Atendente"_s, u"Colaboradores"_s, u"Supervisor"_s,
                                  u"Preposto"_s},
                                 3, p);
    controleCdVende(tipo, controles_, u"rgrTipoVend"_s);
    colunas_[tipo] = 3;
    disporGrupo(tipo);
    tipo->SetItemIndex(0);
    topo->addWidget(tipo);
    topo->addWidget(new QLabel(u"Praça:"_s, p));
    topo->addWidget(campoCdVende(p, controles_, u"CodPracaPesq"_s, 60));
    topo->addWidget(consultaCdVende(p, controles_, u"MostraPracaPesq"_s, 220));
    topo->addWidget(botaoCdVende(p, controles_, u"btnPesquisar"_s, u"&Pesquisa"_s));
    topo->addStretch(1);
    v->addLayout(topo);
    const QStringList titulos = TitulosGrade();
    grade_ = controleCdVende(new QTableWidget(0, int(titulos.size()), p), controles_, u"GridVendedor"_s);
    grade_->setHorizontalHeaderLabels(titulos);
    // The grid is for reading and choosing: cells cannot be edited, and a click selects one whole
    // row.
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    v->addWidget(grade_, 1);
    // The search panel sits in the same vertical layout as the data panel. A hidden widget takes
    // no room there, so the data panel has the whole area at the start.
    p->hide();
    return p;
}

void TFCdVende::montarBotoes(QLayout* Destino)
{
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(3);
    const QPair<const char*, QString> lista[] = {
        {"BtInc", u"&Inclusão"_s},   {"BtAlt", u"&Alteração"_s},    {"BtExc", u"&Exclusão"_s},
        {"BtCons", u"&Consulta"_s},  {"BtPesq", u"&Pesquisa"_s},    {"BtLista", u"&Lista"_s},
        {"BtEtiqueta", u"Etiqueta"_s}, {"btMeta", u"Metas"_s},      {"BtAnterior", u"Anterior"_s},
        {"BtProximo", u"Próximo"_s}, {"BtOk", u"&Ok"_s},            {"BtCancelar", u"&Cancelar"_s},
        {"BtVoltar", u"Voltar"_s},   {"btnVideoTrei", u"Vídeo"_s},  {"BtSair", u"&Sair"_s},
    };
    for (const auto& [nome, legenda] : lista)
        botoes->addWidget(botaoCdVende(this, controles_, QString::fromLatin1(nome), legenda));
    botoes->addStretch(1);
    // The cast is not checked: the layout handed in must be a QBoxLayout. montarTela passes its
    // QVBoxLayout.
    static_cast<QBoxLayout*>(Destino)->addLayout(botoes);
}

void TFCdVende::montarTela()
{
    resize(1180, 580);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);
    geral->setSpacing(4);
    geral->addWidget(montarDados(), 1);
    geral->addWidget(montarPesquisa(), 1);
    montarBotoes(geral);

    auto* barra = new QHBoxLayout;
    // The two status labels are kept in status_ and not registered in controles_, so Status and
    // DefinirStatus reach them by index. The first keeps a small width of its own and the second
    // stretches over the rest.
    for (int i = 0; i < 2; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setObjectName(i == 0 ? u"BarraStatus"_s : u"BarraStatusDica"_s);
        status_[i]->setFrameShape(QFrame::Panel);
        status_[i]->setFrameShadow(QFrame::Sunken);
        barra->addWidget(status_[i], i == 0 ? 0 : 1);
    }
    status_[0]->setMinimumWidth(140);
    geral->addLayout(barra);
}

// Applies what depends on the finished set of controls. Every name in the length and case tables
// must belong to a registered QLineEdit, because the casts here do not verify it.
void TFCdVende::ajustarCampos()
{
    for (const auto& [nome, maximo] : kTamanhosCdVende)
        static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(nome)))->setMaxLength(maximo);
    for (const auto& [sufixo, legenda] : kRotasCdVende)
        static_cast<QLineEdit*>(controles_.Controle(u"CodRota"_s + QString::fromLatin1(sufixo)))->setMaxLength(5);
    static_cast<QLineEdit*>(controles_.Controle(u"Comissao"_s))->setMaxLength(6);
    // The "0" in the second part makes Texto return the postal code without its dash. The two
    // times below have no second part, so their separators are kept. The lengths passed here take
    // effect only on a field without a mask.
    DefinirMascara(u"Cep"_s, u"99999-999;0;_"_s, 9);
    DefinirMascara(u"HoraIni"_s, u"99:99:99"_s, 8);
    DefinirMascara(u"HoraFim"_s, u"99:99:99"_s, 8);
    QStringList ordem;
    for (const char* n : kOrdemFocoCdVende)
        ordem << QString::fromLatin1(n);
    for (const auto& [sufixo, legenda] : kRotasCdVende)
        ordem << u"CodRota"_s + QString::fromLatin1(sufixo) << u"MostraRota"_s + QString::fromLatin1(sufixo);
    // setTabOrder links two widgets at a time, so the chain is built from each neighbouring pair.
    // The route controls were appended just above, code before list, and therefore come last.
    for (int i = 1; i < ordem.size(); ++i) {
        QWidget* antes = controles_.Controle(ordem[i - 1]);
        QWidget* depois = controles_.Controle(ordem[i]);
        // A radio group takes the focus through its chosen item.
        if (auto* r = qobject_cast<TRadioGroup*>(antes))
            antes = r->Botao(r->Count() - 1);
        // Entering a group goes to its first button, just as leaving it starts from the last one,
        // so the chain does not break at the group.
        if (auto* r = qobject_cast<TRadioGroup*>(depois))
            depois = r->Botao(0);
        setTabOrder(antes, depois);
    }
    for (const char* n : kMaiusculasCdVende) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
        // textEdited fires for the user's typing and not for setText, so rewriting the text here
        // does not call the handler again. For the same reason, text set from code is not
        // converted.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            // setText moves the cursor to the end. Saving and restoring the position lets the user
            // correct a letter in the middle of a word.
            const int cursor = e->cursorPosition();
            e->setText(Texto.toUpper());
            e->setCursorPosition(cursor);
        });
    }
    for (const char* n : kMinusculasCdVende) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toLower());
            e->setCursorPosition(cursor);
        });
    }
    const QPair<const char*, QString> dicas[] = {
        {"BtIncluiCidade", u"Inclui cidade"_s},
        {"BtIncluiPraca", u"Inclui Praça"_s},
        {"btnCep", u"Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."_s},
        {"btnComissao", u"Informar valores ou percentuais de comissionamento"_s},
        {"btnImportar", u"Importar dados do Fornecedor"_s},
        {"btnVideoTrei", u"Conheça o funcionamento desta rotina"_s},
    };
    for (const auto& [nome, dica] : dicas)
        controles_.Controle(QString::fromLatin1(nome))->setToolTip(dica);
    // The pattern's buttons at start: the modes, OK and Cancelar off until
    // the access level is applied; Voltar only while the search is up.
    for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista", "BtOk", "BtCancelar",
                          "BtAnterior", "BtProximo", "BtVoltar"})
        controles_.Controle(QString::fromLatin1(b))->setEnabled(false);
    controles_.Controle(u"BtVoltar"_s)->hide();
}

// Gives null when the control is not a radio group. Itens and DefinirItens then fall back to the
// general handling, while HabilitarItem and DefinirColunas raise an error.
TRadioGroup* TFCdVende::grupo(const QString& Controle) const
{
    return qobject_cast<TRadioGroup*>(controles_.Controle(Controle));
}

// Must run again after any change to the visible items or to the column count. The group's layout
// has to be a QGridLayout, since the cast is not checked.
void TFCdVende::disporGrupo(TRadioGroup* Grupo)
{
    // The items fill the columns top to bottom, as many rows as the columns
    // need; items taken off the list stay hidden at the end.
    auto* g = static_cast<QGridLayout*>(Grupo->layout());
    QList<QRadioButton*> visiveis;
    for (int i = 0; i < Grupo->Count(); ++i) {
        // This only takes the button out of the grid; it remains a child of the group and is
        // placed again below if it is not hidden. isHidden is used because it reports an explicit
        // hide, whereas isVisible is false for every button until the window is shown.
        g->removeWidget(Grupo->Botao(i));
        if (!Grupo->Botao(i)->isHidden())
            visiveis << Grupo->Botao(i);
    }
    const int colunas = qMax(1, colunas_.value(Grupo, 1));
    // Rounds the division up. Five visible items in three columns give (5 + 2) / 3 = 2 rows,
    // placed as 2, 2 and 1. Four items also give 2 rows and so fill only two of the three columns.
    // The minimum of 1 covers an empty list.
    const int linhas = qMax(1, int((visiveis.size() + colunas - 1) / colunas));
    for (int i = 0; i < visiveis.size(); ++i)
        g->addWidget(visiveis[i], i % linhas, i / linhas);
}

// ------------------------------------------------------------ the view

QString TFCdVende::Texto(const QString& Controle) const
{
    if (Controle == u"Nivel"_s)
        return QString::number(nivel_->value());
    // These fields may carry an input mask, so their text depends on it. Without a mask they
    // return exactly what was typed.
    if (Controle == u"CGCCPF"_s || Controle == u"Cep"_s || ehHorarioCdVende(Controle)) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(Controle));
        if (e->inputMask().isEmpty())
            return e->text();
        // displayText keeps the blank positions, while text drops them: a time with only the hour
        // filled would come back as "12::".
        if (ehHorarioCdVende(Controle))
            return e->displayText();
        // A mask's empty positions are not text; a mask without literals
        // gives the digits alone.
        if (FSomenteNumeros(e->text()).isEmpty())
            return QString();
        // For the postal code the stored flag is false, so "12345-678" is returned as "12345678".
        // A mask that keeps its literals returns the text with them.
        return comLiterais_.value(Controle) ? e->text() : FSomenteNumeros(e->text());
    }
    return TVisaoPorControles<IVisaoCadVende>::Texto(Controle);
}

void TFCdVende::DefinirTexto(const QString& Controle, const QString& Valor)
{
    // Text that is not a number converts to 0, which the spin box raises to its minimum of 1.
    if (Controle == u"Nivel"_s)
        nivel_->setValue(Valor.trimmed().toInt());
    else
        TVisaoPorControles<IVisaoCadVende>::DefinirTexto(Controle, Valor);
}

QStringList TFCdVende::Itens(const QString& Controle) const
{
    if (TRadioGroup* r = grupo(Controle)) {
        QStringList itens;
        // Hidden buttons are leftovers of a longer list that DefinirItens keeps for reuse, so they
        // do not count as items.
        for (int i = 0; i < r->Count(); ++i)
            if (!r->Botao(i)->isHidden())
                itens << r->Botao(i)->text();
        return itens;
    }
    return TVisaoPorControles<IVisaoCadVende>::Itens(Controle);
}

QString TFCdVende::Status(int Painel) const
{
    // An index outside the two panels is brought to the nearest one: -1 reads the first and 5
    // reads the second.
    return status_[qBound(0, Painel, 1)]->text();
}

void TFCdVende::DefinirStatus(int Painel, const QString& Texto, bool Negrito)
{
    QLabel* l = status_[qBound(0, Painel, 1)];
    // Works on a copy of the label's own font, so only the weight changes.
    QFont fonte = l->font();
    fonte.setBold(Negrito);
    l->setFont(fonte);
    l->setText(Texto);
}

void TFCdVende::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    TRadioGroup* r = grupo(Controle);
    if (!r) {
        controles_.DefinirItens(Controle, Itens);
        return;
    }
    // Clears the choice first, since the buttons are about to get new captions and the old
    // selection would end up standing for another item.
    r->SetItemIndex(-1);
    for (int i = 0; i < Itens.size(); ++i) {
        if (i < r->Count())
            r->Botao(i)->setText(Itens[i]);
        else
            r->AdicionarItem(Itens[i]);
        // A button hidden by an earlier, shorter list has to be shown again when it is reused.
        r->Botao(i)->setHidden(false);
    }
    // Surplus buttons are hidden and not deleted. A group of five given three items hides buttons
    // 3 and 4, and a later list of five brings them back. Count() therefore includes hidden
    // buttons.
    for (int i = int(Itens.size()); i < r->Count(); ++i)
        r->Botao(i)->setHidden(true);
    disporGrupo(r);
}

int TFCdVende::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCdVende::DefinirIndice(const QString& Controle, int Indice)
{
    controles_.DefinirIndice(Controle, Indice);
}

void TFCdVende::HabilitarItem(const QString& Controle, int Indice, bool Sim)
{
    TRadioGroup* r = grupo(Controle);
    if (!r)
        throw EMovanta(u"O controle "_s + Controle + u" não é um grupo de opções."_s);
    // The index is the button's position in the group. If there is no button at that index, the
    // call does nothing.
    if (QRadioButton* b = r->Botao(Indice))
        b->setEnabled(Sim);
}

void TFCdVende::DefinirColunas(const QString& Controle, int Colunas)
{
    TRadioGroup* r = grupo(Controle);
    if (!r)
        throw EMovanta(u"O controle "_s + Controle + u" não é um grupo de opções."_s);
    // The count is kept for the group, so a later DefinirItens lays its new list out in the same
    // number of columns. Values below 1 become 1.
    colunas_[r] = qMax(1, Colunas);
    disporGrupo(r);
}

void TFCdVende::AbrirLista(const QString& Controle)
{
    // A control that is not a combo is passed over without an error.
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->showPopup();
}

QString TFCdVende::ListaAberta() const
{
    // Searches all combos below the form, including those in nested panels, and returns the name
    // of the first whose list is showing. The result is empty when none is open.
    for (QComboBox* combo : findChildren<QComboBox*>())
        if (combo->view() && combo->view()->isVisible())
            return controles_.NomeDe(combo, this);
    return QString();
}

// Takes a mask in up to three parts split by semicolons: the layout, whether literals stay in the
// text, and the blank character. An empty mask turns the field back into a plain edit.
void TFCdVende::DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo)
{
    auto* e = static_cast<QLineEdit*>(controles_.Controle(Controle));
    // The digits are read before the mask changes, because setting a mask alters the text of the
    // edit.
    const QString digitos = FSomenteNumeros(e->text());
    const QStringList partes = Mascara.split(u';');
    // A mask keeps its literals in the text unless its second part says "0".
    comLiterais_[Controle] = partes.value(1) != u"0"_s;
    // The form's masks take digits where the layout shows "9"; the blank
    // is the third part ("_"), or a space.
    QString mascara = partes.value(0);
    // In a Qt mask "9" demands a digit and "0" merely allows one, so the replacement lets a field
    // be left partly filled. "99999-999;0;_" becomes "00000-000;_".
    mascara.replace(u'9', u'0');
    const QString branco = partes.value(2).isEmpty() ? u" "_s : partes.value(2).left(1);
    const QString nova = mascara.isEmpty() ? QString() : mascara + u';' + branco;
    // Switching masks keeps the digits typed; an empty field stays empty
    // (no literals of the old mask left behind).
    if (e->inputMask() != nova) {
        // The mask goes in first so that setText passes the digits through it: "12345678" then
        // reads "12345-678".
        e->setInputMask(nova);
        e->setText(digitos);
    }
    // A mask fixes the length by itself, so Maximo matters only without one. Removing a mask also
    // drops the old limit, which is why it is set again after the change.
    if (nova.isEmpty() && Maximo > 0)
        e->setMaxLength(Maximo);
}

void TFCdVende::DestacarRotulo(const QString& Rotulo, bool Negrito)
{
    auto* l = qobject_cast<QLabel*>(controles_.Controle(Rotulo));
    if (!l)
        throw EMovanta(u"O controle "_s + Rotulo + u" não é um rótulo."_s);
    // Starts from the form's font and not the label's, so a label with a font of its own takes the
    // form's font here.
    QFont fonte = font();
    fonte.setBold(Negrito);
    l->setFont(fonte);
}

void TFCdVende::DefinirGrade(const QList<QStringList>& Linhas)
{
    TFuncoesTela::PreencherGradeLeitura(grade_, Linhas);
}

int TFCdVende::LinhaGrade() const
{
    // Gives -1 when no cell is current, so the caller must test for it before using the row.
    return grade_->currentRow();
}

void TFCdVende::DefinirLinhaGrade(int Linha)
{
    // The grid selects by rows, so making the first cell current selects the whole line.
    grade_->setCurrentCell(Linha, 0);
}

void TFCdVende::Beep()
{
    QApplication::beep();
}

void TFCdVende::Fechar()
{
    // The base class must be named here; a plain Fechar() would call this same method again
    // without end.
    TFrmChildBasico::Fechar();
}

void TFCdVende::CursorEspera(bool Sim)
{
    TFuncoesTela::CursorEspera(Sim);
}

QString TFCdVende::NivelAcesso() const
{
    // The access level is looked up by the form's name, the same constant used as object name.
    // Changing kNomeForm would also change which rights are read.
    return QString::number(sessaoAtual::nivelAcesso(QString::fromLatin1(kNomeForm)));
}

void TFCdVende::AbrirCadastroCidades()
{
    ::AbrirTelaMenu(u"Cidades1"_s);
}

// Opens the territories window by its form name, which must stay equal to TFCdPracTr::kAbridor.
// This keeps the seller form from including that screen's header.
void TFCdVende::AbrirCadastroPracas()
{
    ::AbrirTelaForm(u"CdPracTr"_s);
}

bool TFCdVende::PesquisarFornecedor(QString& Codigo)
{
    // The search leaves its answer in a shared result. Emptying it first ensures that leaving the
    // search without choosing yields an empty code and not the one from an earlier search. Codigo
    // is overwritten in either case, and false means that nothing was chosen.
    ResultadoPesqFornece() = {};
    TFPesqFornece::Pesquisar(this);
    Codigo = ResultadoPesqFornece().CodFornecPesq;
    return !Codigo.isEmpty();
}

void TFCdVende::AbrirNiveisComissao(int Niveis, const QString& CodVendedor)
{
    TCustomConnection* conexao = ConexaoPrincipal();
    {
        // The inner block destroys the dialog before the levels are counted again below.
        TFNetworkMarketing dialogo(this, conexao);
        dialogo.Executa(Niveis, CodVendedor);
    }
    // The levels the seller holds now, as the dialog left them.
    TComissaonivelDao niveis(conexao);
    // A seller without levels counts 0, which the spin box shows as 1, its minimum.
    nivel_->setValue(niveis.QuantidadeNiveis(CodVendedor));
}

void TFCdVende::AbrirComissaoPorMeta(const QString& CodVendedor, const QString& Nome)
{
    TFCadComMeta dialogo(this, ConexaoPrincipal());
    dialogo.Executa(TRecordVendedor{CodVendedor, Nome});
}

void TFCdVende::AbrirMetasPorMes(const QString& CodVendedor, const QString& Nome)
{
    TFrmCadMetaVend::Abrir(CodVendedor, Nome);
}

QString TFCdVende::FiltrarVendedores()
{
    return TFFiltraVendedor::Executar(this);
}

void TFCdVende::AbrirEtiquetas()
{
    // The label screen is reached through a registry, so this form does not depend on it directly.
    // The opener is tested before the call, because none may have been registered.
    if (const auto& abrir = Registro<AbridorEtiquetasVendedor>::atual())
        abrir();
    else
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementadaCdVende);
}
