// The customer register's window, tab by tab: every control by the name
// its engine knows it by.
#include "registers/customers/screens/cad_clie.h"

#include "core/interface/pesquisa/screens/grade_pesquisa.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the customer window's widgets and registers them in controles_, the name table through
// which the rest of the window reaches them. montarTela runs first and calls the other builders.
// pagina and grupo make a named container and hand back its layout, and TLinhaControles fills that
// layout one row at a time. A control can be fetched with Controle once its row is built, so
// hiding, hints, length limits and list items come after the row that creates them. The names are
// a contract: renaming a control here breaks whoever asks for it by the old name.
constexpr int kCodigo = 60;
// These widths are shared across tabs: kUf, kCidade and kCep size the main address, the billing,
// delivery and NF-e groups and the rural producer's address. Changing one therefore shifts several
// pages at once.
constexpr int kUf = 32;
constexpr int kCidade = 56;
constexpr int kCep = 80;
constexpr int kNumero = 50;
constexpr int kLookup = 200;

}  // namespace

// Makes a tab page and returns its layout through the Layout reference, so the caller can pass a
// null pointer and add rows straight away. The page has no parent yet. addTab in montarTela gives
// it one and takes ownership, and a page that is never added would leak. The object name is set
// before Registrar because Registrar is handed nothing but the widget.
QWidget* TFCadClie::pagina(const QString& Nome, QVBoxLayout*& Layout)
{
    auto* p = new QWidget;
    p->setObjectName(Nome);
    Layout = new QVBoxLayout(p);
    Layout->setSpacing(3);
    Layout->setContentsMargins(6, 6, 6, 6);
    controles_.Registrar(p);
    return p;
}

// Makes a titled box inside Dono and returns its layout the way pagina does. Being a child of Dono
// settles ownership but not position: the caller must still add the box to a layout, or it stays
// unmanaged in Dono's top left corner.
QGroupBox* TFCadClie::grupo(QWidget* Dono, const QString& Nome, const QString& Titulo, QVBoxLayout*& Layout)
{
    auto* g = new QGroupBox(Titulo, Dono);
    g->setObjectName(Nome);
    Layout = new QVBoxLayout(g);
    Layout->setSpacing(3);
    Layout->setContentsMargins(6, 4, 6, 4);
    controles_.Registrar(g);
    return g;
}

// Must run once, before anything uses abas_, gridCliente_ or status_, which are null until then.
// Qt accepts a single top-level layout per widget, so a second call would not get its layout
// installed. Widgets appear from top to bottom in the order they are added to geral: search bar,
// customer header, tabs or search list, buttons, status bar.
void TFCadClie::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(3);
    geral->setContentsMargins(4, 4, 4, 4);
    montarBarraPesquisa(geral);

    // The header: the shown customer's code and name above the tabs.
    auto* cabecalho = new QLabel(this);
    cabecalho->setObjectName(u"PNomeCliente"_s);
    cabecalho->setFrameShape(QFrame::Panel);
    cabecalho->setFrameShadow(QFrame::Sunken);
    cabecalho->setAlignment(Qt::AlignCenter);
    // font() gives a read-only reference, so the bold flag is set on a copy that is then put back.
    // This keeps the label's family and size.
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    controles_.Registrar(cabecalho);
    geral->addWidget(cabecalho);

    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"PageCliente"_s);
    controles_.Registrar(abas_);
    // The tab order is the order of these calls, and the caption is the text by which a tab is
    // recognised: abaAnterior_ starts as "Dados Iniciais", the first caption here. A caption
    // changed here must change wherever tabs are named by it.
    abas_->addTab(montarDadosIniciais(), u"Dados Iniciais"_s);
    abas_->addTab(montarComplementares(), u"Complementares"_s);
    abas_->addTab(montarCobrancaEntregaNfe(), u"Cobrança/Entrega/NF-e"_s);
    abas_->addTab(montarCamposPessoais(), u"Campos Pessoais"_s);
    abas_->addTab(montarContatos(), u"Contatos"_s);
    abas_->addTab(montarProdutorRural(), u"Produtor Rural"_s);
    abas_->addTab(montarCartoes(), u"Cartões"_s);
    abas_->addTab(montarHistorico(), u"Histórico"_s);
    abas_->addTab(montarDadosOftalmologicos(), u"Dados Oftalmológicos"_s);
    // The tab is hidden by position, count() - 1, so this must directly follow the addTab of
    // "Dados Oftalmológicos". A tab added between the two lines would be hidden in its place. The
    // page and its controls still exist while hidden and can be filled.
    abas_->setTabVisible(abas_->count() - 1, false);
    geral->addWidget(abas_, 1);

    // The search list takes the tabs' place while it is open.
    gridCliente_ = new TGradePesquisa(this);
    gridCliente_->setObjectName(u"GridCliente"_s);
    controles_.Registrar(gridCliente_);
    // The list has the same stretch factor, 1, as the tabs. Whichever of the two is visible gets
    // the free height; with both visible they would share it equally.
    geral->addWidget(gridCliente_, 1);

    montarBotoes(geral);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(u"StatusBar"_s);
    barra->setSizeGripEnabled(false);
    // The index doubles as the stretch factor: panel 0 gets 0 and stays near its 120 minimum,
    // while panel 1 gets 1 and takes the rest of the bar, with at least 400. The index is also the
    // panel number used by the window's status methods, so the order must stay.
    for (int i = 0; i < 2; ++i) {
        status_[i] = new QLabel(barra);
        status_[i]->setObjectName(i == 0 ? u"StatusPainel0"_s : u"StatusPainel1"_s);
        status_[i]->setMinimumWidth(i == 0 ? 120 : 400);
        controles_.Registrar(status_[i]);
        barra->addWidget(status_[i], i);
    }
    geral->addWidget(barra);
}

void TFCadClie::montarBarraPesquisa(QVBoxLayout* Geral)
{
    TLinhaControles(this, controles_, Geral)
        .rotulo(u"Pesquisar por"_s, u"LbPesquisa"_s)
        .lista(u"cbTipoFiltro"_s, 140, false)
        .campo(u"EdtPesquisa"_s, 420)
        .botao(u"BtLocalizar"_s, u"&Localizar"_s)
        .botao(u"BtVoltar"_s, u"&Voltar"_s);
    // The position in this list is the filter's index: 0 is "Iniciado por", 4 is "CNPJ/CPF", 5 is
    // "Telefone/Cel". A new filter belongs at the end unless the code that reads the index changes
    // too. The items go in before the index is set, since index 0 does not exist in an empty list.
    controles_.DefinirItens(u"cbTipoFiltro"_s, {u"Iniciado por"_s, u"Contendo"_s, u"E-Mail"_s, u"Nome Fantasia"_s,
                                                 u"CNPJ/CPF"_s, u"Telefone/Cel"_s});
    controles_.DefinirIndice(u"cbTipoFiltro"_s, 0);
}

// Adds two rows of buttons to the layout it is given, with no click handling here. The "&" in a
// caption marks the letter used with Alt, so rewording a caption can also change a keyboard
// shortcut.
void TFCadClie::montarBotoes(QBoxLayout* Destino)
{
    TLinhaControles(this, controles_, Destino)
        .botao(u"BtInc"_s, u"&Inclusão"_s)
        .botao(u"BtAlt"_s, u"&Alteração"_s)
        .botao(u"BtExc"_s, u"&Exclusão"_s)
        .botao(u"BtCons"_s, u"&Consulta"_s)
        .botao(u"BtPesq"_s, u"&Pesquisa"_s)
        .botao(u"BtLista"_s, u"&Lista"_s)
        .botao(u"BtProcura"_s, u"P&rocura"_s)
        .botao(u"BtEtiquetas"_s, u"E&tiquetas"_s)
        .botao(u"BtAnterior"_s, u"A&nterior"_s)
        .botao(u"BtProximo"_s, u"&Próximo"_s)
        .botao(u"BtCancelar"_s, u"&Cancelar"_s)
        .botao(u"BtOk"_s, u"&OK"_s)
        .botao(u"BtImprimir"_s, u"&Imprimir"_s)
        .botao(u"BtSair"_s, u"&Sair"_s);
    TLinhaControles(this, controles_, Destino)
        .botao(u"btFichaCadastral"_s, u"&Ficha Cadastral "_s)
        .botao(u"btExportar"_s, u"E&xportar"_s)
        .botao(u"btImportar"_s, u"Im&portar"_s)
        .botao(u"btReceitas"_s, u"Recei&tas"_s)
        .botao(u"btCopiaDados"_s, u"Copia dados do cliente"_s)
        .botao(u"btContratoAbastec"_s, u"Contrato de Abastec."_s)
        .botao(u"btCadastroDigitais"_s, u"Cadastro de Digitais"_s)
        .botao(u"btConfigurarLogo"_s, u"Configurar logo para impressão."_s)
        .botao(u"btnVideoTrei"_s, u"Vídeo de Treinamento"_s);
    // The buttons are created and then hidden, so a lookup by name still finds them. Qt remembers
    // an explicit hide: showing the window does not bring them back, and they need a show of their
    // own.
    for (const QString& b : {u"btExportar"_s, u"btReceitas"_s})
        controles_.Controle(b)->hide();
}

QWidget* TFCadClie::montarDadosIniciais()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"DadInic"_s, v);
    // Two names here are easily confused: "Ativo" is the label that reads "(Desativado)", while
    // "Desativado" is the check box. Code that looks up "Ativo" gets a label, not a state to read.
    TLinhaControles(p, controles_, v)
        .rotulo(u"Código"_s, u"lbCodCliente"_s)
        .campo(u"CodCliente"_s, 80)
        .rotulo(u"(Desativado)"_s, u"Ativo"_s)
        .caixa(u"CliBloqueado"_s, u"Bloqueado"_s)
        .caixa(u"Desativado"_s, u"Desativado"_s)
        .rotulo(u"Tipo Pessoa"_s, u"lbTipoPes"_s)
        .campo(u"CodTipoPes"_s, 24)
        .lista(u"MostraTipoPes"_s, 100, false)
        .rotulo(u"CNPJ/CPF"_s, u"lbCGCCPF"_s)
        .campo(u"CGCCPF"_s, 140)
        .botao(u"btnRecuperaCPFCNPJ"_s, u"Consultar CNPJ/CPF"_s)
        .rotulo(u"Cliente Desde"_s, u"lbDt_Cadastro"_s)
        .campo(u"Dt_Cadastro"_s, 80)
        .rotulo(u"Renovar em"_s, u"lbDt_ValCad"_s)
        .campo(u"Dt_ValCad"_s, 80);
    // Index 0 is FÍSICA and index 1 is JURÍDICA. Swapping them would change the meaning of any
    // index read from or set on this list.
    controles_.DefinirItens(u"MostraTipoPes"_s, {u"FÍSICA"_s, u"JURÍDICA"_s});
    TLinhaControles(p, controles_, v)
        .rotulo(u"Nome"_s, u"lbNome"_s)
        .campo(u"Nome"_s, 420)
        .rotulo(u"Nome Fantasia"_s, u"lbNomeFantasia"_s)
        .campo(u"NomeFantasia"_s, 360)
        .rotulo(u"Insc. Est."_s, u"lbInscEst"_s)
        .campo(u"InscEst"_s, 120);
    TLinhaControles(p, controles_, v)
        .rotulo(u"Insc. Mun."_s, u"lbInscMun"_s)
        .campo(u"InscMun"_s, 120)
        .rotulo(u"Doc. Estrangeiro"_s, u"lbDocEstrangeiro"_s)
        .campo(u"DocEstrangeiro"_s, 150)
        .rotulo(u"Tipo Cliente"_s, u"lbTipoCliente"_s)
        .campo(u"TipoCliente"_s, 24)
        .lista(u"MostraTipoCliente"_s, 220, false)
        .rotulo(u"Data Nascimento"_s, u"lbDt_Nascimento"_s)
        .campo(u"Dt_Nascimento"_s, 80);
    // The number at the start of each text equals its position: "6 - Opt. Crédito Presumido" is
    // the seventh item, index 6. Keep the sequence free of gaps so that the number shown and the
    // index stay the same.
    controles_.DefinirItens(u"MostraTipoCliente"_s,
                            {u"0 - Consumidor"_s, u"1 - ME"_s, u"2 - EPP"_s, u"3 - MPR"_s, u"4 - PRPP"_s, u"5 - PR"_s,
                             u"6 - Opt. Crédito Presumido"_s, u"7 - Iss Retido"_s, u"8 - Condomínio Edifício"_s});
    TLinhaControles(p, controles_, v)
        .rotulo(u"Cep"_s, u"lbCep"_s)
        .campo(u"Cep"_s, kCep)
        .botao(u"btCep"_s, u"..."_s, 26)
        .rotulo(u"Endereço"_s, u"lbEndereco"_s)
        .campo(u"Endereco"_s, 400)
        .rotulo(u"Número"_s, u"lbNumero"_s)
        .campo(u"edtNumero"_s, kNumero)
        .rotulo(u"Complemento"_s, u"lbComplemento"_s)
        .campo(u"edtComplemento"_s, 260)
        .caixa(u"chkEnderecoUnico"_s, u"Endereço único"_s);
    // City and country share one pattern: an edit for the code, a list beside it for the
    // description, and a "+" button. The Complementares tab repeats it, with the button left out
    // on some rows.
    TLinhaControles(p, controles_, v)
        .rotulo(u"Bairro"_s, u"lbBairro"_s)
        .campo(u"Bairro"_s, 220)
        .rotulo(u"Estado"_s, u"lbEstado"_s)
        .campo(u"Estado"_s, kUf)
        .rotulo(u"Cidade"_s, u"lbCidade"_s)
        .campo(u"CodCidade"_s, kCidade)
        .lista(u"MostraCidade"_s, 260)
        .botao(u"BtIncluiCidade"_s, u"+"_s, 24)
        .rotulo(u"País"_s, u"lbPais"_s)
        .campo(u"CodPais"_s, 50)
        .lista(u"MostraPais"_s, 180)
        .botao(u"BtIncluiPais"_s, u"+"_s, 24);
    TLinhaControles(p, controles_, v)
        .rotulo(u"Telefone"_s, u"lbFone"_s)
        .campo(u"Fone"_s, 120)
        .rotulo(u"Fax"_s, u"lbFax"_s)
        .campo(u"Fax"_s, 120)
        .rotulo(u"Operadora"_s, u"lbOpCel"_s)
        .campo(u"CodOpCel"_s, 36)
        .lista(u"MostraOpCel"_s, 150)
        .botao(u"btOperadora"_s, u"+"_s, 24)
        .rotulo(u"Celular"_s, u"lbCelular"_s)
        .campo(u"PrefixCelular"_s, 40)
        .campo(u"Celular"_s, 120)
        .rotulo(u"Contato"_s, u"lbContato"_s)
        .campo(u"Contato"_s, 250);
    // The hints can be set only now that the row above has created both controls. The hint asks
    // for the number without the "DDD", and the narrow PrefixCelular edit just before it is a
    // separate control, so code handling a mobile number has two edits to consider.
    controles_.Controle(u"Celular"_s)->setToolTip(u"Preencha o celular sem o \"DDD\"."_s);
    controles_.Controle(u"btOperadora"_s)->setToolTip(u"Inclui Operadora de Cel."_s);
    TLinhaControles(p, controles_, v)
        .rotulo(u"Limite de Crédito"_s, u"lbLimiteCredito"_s)
        .campo(u"LimiteCredito"_s, 110)
        .botao(u"BtIncluirFoto"_s, u"Foto"_s)
        .botao(u"btnLocaisEntrega"_s, u"Locais de Entrega"_s);
    // The label starts with empty text but has a name, so its content can be filled in later
    // through "Usuario". Until then the row shows nothing.
    TLinhaControles(p, controles_, v).rotulo({}, u"Usuario"_s);
    v->addStretch();
    return p;
}

// Lays out two columns of equal width with the remark below them. Four groups are built here and
// left hidden: accounts per branch, pre-sale operation type, tax settings, and allowed terms and
// forms. A layout gives hidden widgets no room, so the rows close up around them until one is
// shown.
QWidget* TFCadClie::montarComplementares()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"Complet"_s, v);
    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    v->addLayout(colunas);

    // Left: the registers the customer points at.
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Status"_s, u"lbStatus"_s)
        .campo(u"CodClasCli"_s, kCodigo)
        .lista(u"MostraStatus"_s, kLookup)
        .botao(u"BtIncluiStatus"_s, u"+"_s, 24);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Segmento"_s, u"lbSegmento"_s)
        .campo(u"CodSegmento"_s, kCodigo)
        .lista(u"MostraSegmento"_s, kLookup)
        .botao(u"BtIncluiSeg"_s, u"+"_s, 24);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Rota"_s, u"lbRota"_s)
        .campo(u"CodRota"_s, kCodigo)
        .lista(u"MostraRota"_s, kLookup);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Transportadora"_s, u"lbTransportadora"_s)
        .campo(u"CodTranspt"_s, kCodigo)
        .lista(u"MostraTransportadora"_s, kLookup)
        .botao(u"BtIncluiTransp"_s, u"+"_s, 24);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Vendedor"_s, u"lbVendedor"_s)
        .campo(u"CodVendend1"_s, kCodigo)
        .lista(u"MostraVendedor"_s, kLookup)
        .botao(u"BtIncluiVend"_s, u"+"_s, 24);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Vendedor 2 (Exclusivo Landix)"_s, u"lbVendedorLandix"_s)
        .campo(u"CodVendend2Landix"_s, kCodigo)
        .lista(u"MostraVendedorLandix"_s, kLookup);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Prazo de Pgto"_s, u"lbPrazo"_s)
        .campo(u"CodPrazo"_s, kCodigo)
        .lista(u"MostraPrazo"_s, kLookup)
        .botao(u"BtIncluiPrazo"_s, u"+"_s, 24);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Tipo Vd."_s, u"lbTVenda"_s)
        .campo(u"CodTVenda"_s, kCodigo)
        .lista(u"MostraTVenda"_s, kLookup);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Conta Contábil"_s, u"lbContaContabil"_s)
        .campo(u"CtCtBred"_s, kCodigo)
        .lista(u"MostraContaContabil"_s, kLookup)
        .botao(u"btListarContas"_s, u"F12 - Incluir Cta. nas Filiais"_s);
    controles_.Controle(u"btListarContas"_s)
        ->setToolTip(u"Abre a Lista p/ criar a conta contabil do Cliente p/ cada empresa."_s);
    controles_.Controle(u"BtIncluiStatus"_s)->setToolTip(u"Inclui Status"_s);
    TLinhaControles(p, controles_, esquerda)
        .rotulo(u"Fornecedor"_s, u"lbFornecedor"_s)
        .campo(u"CodFornec"_s, kCodigo)
        .campo(u"MostraFornecedor"_s, kLookup);
    // The supplier's name sits in an edit, not a list, and read-only stops typing while code can
    // still set the text. The cast is unchecked: it relies on campo creating a QLineEdit, as do
    // the other casts in these builders.
    static_cast<QLineEdit*>(controles_.Controle(u"MostraFornecedor"_s))->setReadOnly(true);
    // The e-mail panel carries the address as its hint in consultation.
    auto* painelEmail = new QWidget(p);
    // The panel exists to be addressed on its own. When the edit inside has no hint, Qt passes the
    // tooltip request up to the parent, so a hint placed on the panel also shows over the edit.
    // Its layout has zero margins to keep this row in line with its neighbours.
    painelEmail->setObjectName(u"PnlEmail"_s);
    controles_.Registrar(painelEmail);
    auto* ve = new QVBoxLayout(painelEmail);
    ve->setContentsMargins(0, 0, 0, 0);
    TLinhaControles(painelEmail, controles_, ve).rotulo(u"E-Mail"_s, u"lbEMail"_s).campo(u"EMail"_s, 380);
    esquerda->addWidget(painelEmail);
    TLinhaControles(p, controles_, esquerda).rotulo(u"Home Page"_s, u"lbHomePage"_s).campo(u"HomePage"_s, 300);

    // The accounts per branch, over the left column while open.
    QVBoxLayout* vc = nullptr;
    QGroupBox* contas = grupo(p, u"gbContas"_s, u"Lista de Contas p/ Filiais"_s, vc);
    // The grid starts with no rows, just the three columns. Columns 0 and 2 get fixed starting
    // widths and column 1, "Conta", keeps Qt's default. The height is capped at 110 because a
    // second table can open below it in the same group.
    gridContas_ = new QTableWidget(0, 3, contas);
    gridContas_->setObjectName(u"GridContas"_s);
    gridContas_->setHorizontalHeaderLabels({u"Filial"_s, u"Conta"_s, u"Descrição"_s});
    gridContas_->verticalHeader()->hide();
    gridContas_->setMaximumHeight(110);
    gridContas_->setColumnWidth(0, 160);
    gridContas_->setColumnWidth(2, 220);
    controles_.Registrar(gridContas_);
    vc->addWidget(gridContas_);
    auto* listaContas = new QTableWidget(0, 2, contas);
    listaContas->setObjectName(u"ListaContas"_s);
    listaContas->setHorizontalHeaderLabels({u"Conta"_s, u"Descrição"_s});
    listaContas->verticalHeader()->hide();
    // This table is for picking, not typing: editing is off and a click selects the whole row, so
    // account and description are chosen together.
    listaContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    listaContas->setMaximumHeight(110);
    // Hidden separately from its group. Showing gbContas does not reveal a child that was hidden
    // explicitly, so the group opens with the accounts grid alone and this list appears when it is
    // asked for.
    listaContas->hide();
    controles_.Registrar(listaContas);
    vc->addWidget(listaContas);
    TLinhaControles(contas, controles_, vc)
        .botao(u"btLimparContas"_s, u"Limpar Lista"_s)
        .botao(u"btFecharContas"_s, u"Fechar Lista de Contas"_s);
    esquerda->addWidget(contas);
    contas->hide();

    // Right: taxes, retentions and protest.
    TLinhaControles(p, controles_, direita)
        .caixa(u"ContribuinteICMS"_s, u"Contribuinte do ICMS"_s)
        .caixa(u"OptanteSimples"_s, u"Optante pelo \"Simples\""_s)
        .caixa(u"RetemPisConfis"_s, u"Retém Pis/Cofins"_s)
        .caixa(u"RetemIss"_s, u"Retém ISS"_s);
    TLinhaControles(p, controles_, direita)
        .caixa(u"ProtestarCliente"_s, u"Protestar Cliente"_s)
        .rotulo(u"Prazo Protesto"_s, u"lbPrazoProtesto"_s)
        .campo(u"PrazoProtesto"_s, 40)
        .rotulo(u"Inscrição SUFRAMA"_s, u"lblSUFRAMA"_s)
        .campo(u"edtSUFRAMA"_s, 100);
    TLinhaControles(p, controles_, direita)
        .rotulo(u"Alíquota IRRF Serviço"_s, u"lbAliqIRRFServc"_s)
        .campo(u"edtAliqIRRFServc"_s, 60)
        .rotulo(u"Alíquota IRRF Produto"_s, u"lbAliqIRRFProd"_s)
        .campo(u"edtAliqIRRFProd"_s, 60);
    TLinhaControles(p, controles_, direita)
        .rotulo(u"Carência Débito"_s, u"lbCarenciaDebitoPDV"_s)
        .campo(u"CarenciaDebitoPDV"_s, 50)
        .rotulo(u"Despesa Acessória NF"_s, u"lbDespesasAcessorias"_s)
        .campo(u"DespesasAcessorias"_s, 90)
        .botao(u"btGruposProduto"_s, u"G. Prod."_s);
    // The captions are hidden together with their edits, otherwise they would stand alone in the
    // row. Whoever shows one of these fields must show its caption too. The "G. Prod." button
    // shares the row and stays visible.
    for (const QString& c : {u"lbCarenciaDebitoPDV"_s, u"CarenciaDebitoPDV"_s, u"lbDespesasAcessorias"_s,
                             u"DespesasAcessorias"_s})
        controles_.Controle(c)->hide();
    QVBoxLayout* vt = nullptr;
    QGroupBox* tpo = grupo(p, u"grpTPOPadraoPrevenda"_s,
                           u"Tipo de operação padrão para cálculo de impostos na pré-venda/orçamento"_s, vt);
    TLinhaControles(tpo, controles_, vt)
        .campo(u"edtTPOPadraoPrevenda"_s, 50)
        .lista(u"cmbTPOPadraoPrevenda"_s, 360, false);
    direita->addWidget(tpo);
    tpo->hide();
    QVBoxLayout* vr = nullptr;
    QGroupBox* trib = grupo(p, u"gbConfigTributaria"_s, u"Configurações Tributárias"_s, vr);
    TLinhaControles(trib, controles_, vr).rotulo(u"Perfil"_s).lista(u"cmbCaracTrib"_s, 420, false);
    TLinhaControles(trib, controles_, vr)
        .rotulo(u"Regime"_s)
        .lista(u"cmbRegime"_s, 300, false)
        .rotulo(u"Detalhe"_s)
        .lista(u"cmbDetalhe"_s, 140, false);
    // Positions count here as well: in cmbRegime 0 is SIMPLES NACIONAL, 1 the case with excess and
    // 2 REGIME NORMAL; in cmbDetalhe 0 is blank, 1 LUCRO REAL and 2 LUCRO PRESUMIDO.
    controles_.DefinirItens(u"cmbRegime"_s, {u"SIMPLES NACIONAL"_s,
                                              u"SIMPLES NACIONAL COM EXCESSO SUBLIMITE DE RECEITA BRUTA"_s,
                                              u"REGIME NORMAL"_s});
    controles_.DefinirItens(u"cmbDetalhe"_s, {QString(), u"LUCRO REAL"_s, u"LUCRO PRESUMIDO"_s});
    // A Qt combo box selects its first item when it is filled from empty, so without this step the
    // regime would read SIMPLES NACIONAL before anyone chose it. Index -1 means no choice; in
    // cmbDetalhe that differs from index 0, its blank item, although both look empty.
    controles_.DefinirIndice(u"cmbRegime"_s, -1);
    controles_.DefinirIndice(u"cmbDetalhe"_s, -1);
    direita->addWidget(trib);
    trib->hide();

    // The allowed terms and forms.
    TLinhaControles(p, controles_, direita).botao(u"BtIncPrazoForma"_s, u"Co&nd. e Formas de Pag."_s);
    QVBoxLayout* vp = nullptr;
    QGroupBox* prazos = grupo(p, u"GbPrazoForma"_s, u"Inclusão de Prazos e Formas de Pagamento"_s, vp);
    auto* listas = new QHBoxLayout;
    checkListPr_ = new QListWidget(prazos);
    checkListPr_->setObjectName(u"CheckListPr"_s);
    checkListFr_ = new QListWidget(prazos);
    checkListFr_->setObjectName(u"CheckListFr"_s);
    // Both lists get the same treatment from one loop, with the title used as the caption above
    // the list and as its hint. The object names must be set before the loop, because Registrar is
    // called inside it.
    for (auto [l, titulo] : {std::pair{checkListPr_, u"Prazos de Pagamento Permitidos"_s},
                             std::pair{checkListFr_, u"Formas de Pagamento Permitidas"_s}}) {
        l->setMaximumHeight(110);
        l->setToolTip(titulo);
        controles_.Registrar(l);
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(titulo, prazos));
        coluna->addWidget(l);
        listas->addLayout(coluna);
    }
    vp->addLayout(listas);
    TLinhaControles(prazos, controles_, vp)
        .botao(u"BtLimpaPrFr"_s, u"Li&mpar"_s)
        .botao(u"BtConfPrFr"_s, u"Con&firmar"_s)
        .botao(u"BtCancelPrFr"_s, u"C&ancelar"_s);
    direita->addWidget(prazos);
    prazos->hide();
    // The stretches go in after the last row and group of both columns. They push the content to
    // the top, and a row added after them would drop to the bottom of its column.
    esquerda->addStretch();
    direita->addStretch();

    // The remark, across the tab; its hint shows while it has the focus.
    auto* linhaObs = new QHBoxLayout;
    linhaObs->addWidget(new QLabel(u"Observação"_s, p), 0, Qt::AlignTop);
    auto* obs = new QPlainTextEdit(p);
    obs->setObjectName(u"Observacao"_s);
    obs->setMinimumHeight(60);
    // By default the Tab key types a tab character in a multi-line edit. With this set it moves
    // the focus on, which is what the hint beside the field tells the user to press, since Enter
    // starts a new line here.
    obs->setTabChangesFocus(true);
    controles_.Registrar(obs);
    linhaObs->addWidget(obs, 1);
    auto* dica = new QLabel(u"Para sair \ndo campo \nTecle <TAB>."_s, p);
    dica->setObjectName(u"DicaLabel"_s);
    dica->hide();
    controles_.Registrar(dica);
    linhaObs->addWidget(dica, 0, Qt::AlignTop);
    // The remark's row has stretch 1 and the two columns above have 0, so extra height in the tab
    // goes to the remark.
    v->addLayout(linhaObs, 1);
    return p;
}

// Builds three address groups of identical shape from a table, so a change to the rows in the loop
// reaches billing, delivery and NF-e together.
QWidget* TFCadClie::montarCobrancaEntregaNfe()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"CobEntNfe"_s, v);
    struct TGrupo {
        // The table rows fill these twelve strings by position. Two names swapped would still
        // compile and would only show up as a control answering to the wrong name.
        QString Nome, Titulo, Endereco, Numero, Complemento, Bairro, Estado, Cidade, Lookup, Cep, BotaoCep, Sufixo;
    };
    // The edits' names are spelled out because they follow no single pattern: the number is
    // "edtNumeroCob" for billing but "NumeroNfe" for NF-e, and the city list is "MostraCidadeEnt"
    // against "cmbMostraCidadeNfe". The captions are regular, so they are built from the suffix:
    // "lbCep" plus "Nfe" gives "lbCepNfe". The suffix also keeps them apart from the main address,
    // which uses the bare "lbCep".
    const TGrupo grupos[] = {
        {u"gbEnderecoCob"_s, u"Endereço de Cobrança"_s, u"EnderecoCob"_s, u"edtNumeroCob"_s, u"edtComplementoCob"_s,
         u"BairroCob"_s, u"EstadoCob"_s, u"CodCidadeCob"_s, u"MostraCidadeCob"_s, u"CepCob"_s, u"btCepCob"_s, u"Cob"_s},
        {u"gbEnderecoEnt"_s, u"Endereço de Entrega (Padrão)"_s, u"EnderecoEnt"_s, u"edtNumeroEnt"_s,
         u"edtComplementoEnt"_s, u"BairroEnt"_s, u"EstadoEnt"_s, u"CodCidadeEnt"_s, u"MostraCidadeEnt"_s, u"CepEnt"_s,
         u"btCepEnt"_s, u"Ent"_s},
        {u"grpEnderecoNfe"_s, u"Endereço Nota Fiscal Eletrônica"_s, u"EnderecoNfe"_s, u"NumeroNfe"_s,
         u"ComplementoNfe"_s, u"edtBairroNfe"_s, u"edtEstadoNfe"_s, u"edtCodCidadeNfe"_s, u"cmbMostraCidadeNfe"_s,
         u"edtCepNfe"_s, u"btCepNfe"_s, u"Nfe"_s},
    };
    for (const TGrupo& g : grupos) {
        QVBoxLayout* vg = nullptr;
        QGroupBox* caixa = grupo(p, g.Nome, g.Titulo, vg);
        TLinhaControles(caixa, controles_, vg)
            .rotulo(u"Cep"_s, u"lbCep"_s + g.Sufixo)
            .campo(g.Cep, kCep)
            .botao(g.BotaoCep, u"..."_s, 26)
            .rotulo(u"Endereço"_s, u"lbEndereco"_s + g.Sufixo)
            .campo(g.Endereco, 420)
            .rotulo(u"Número"_s, u"lbNumero"_s + g.Sufixo)
            .campo(g.Numero, kNumero)
            .rotulo(u"Complemento"_s, u"lbComplemento"_s + g.Sufixo)
            .campo(g.Complemento, 260);
        TLinhaControles(caixa, controles_, vg)
            .rotulo(u"Bairro"_s, u"lbBairro"_s + g.Sufixo)
            .campo(g.Bairro, 220)
            .rotulo(u"Estado"_s, u"lbEstado"_s + g.Sufixo)
            .campo(g.Estado, kUf)
            .rotulo(u"Cidade"_s, u"lbCidade"_s + g.Sufixo)
            .campo(g.Cidade, kCidade)
            .lista(g.Lookup, 300);
        v->addWidget(caixa);
    }
    // Of the three groups, billing alone has its complement limited here. The limit applies to
    // text set by code as well as typed text: a value longer than 15 characters is cut when placed
    // in the edit.
    static_cast<QLineEdit*>(controles_.Controle(u"edtComplementoCob"_s))->setMaxLength(15);
    v->addStretch();
    return p;
}

QWidget* TFCadClie::montarCamposPessoais()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"CampPes"_s, v);
    // Both arrays are read with i - 1, so entry 0 belongs to field 1 and they need ten entries
    // each. The first gives the edit's width on screen, the second the number of characters it
    // accepts.
    const int larguras[] = {200, 200, 420, 420, 320, 320, 320, 320, 320, 320};
    const int tamanhos[] = {20, 20, 60, 60, 40, 40, 40, 40, 40, 40};
    // Two fields share a row: n takes 1, 3, 5, 7 and 9, and the inner loop adds n and n + 1. With
    // n = 3 the row holds EdCampoLivre3 and EdCampoLivre4, both 420 wide and limited to 60
    // characters. The row builder is a named variable so that both passes of the inner loop add to
    // the same row.
    for (int n = 1; n <= 10; n += 2) {
        TLinhaControles linha(p, controles_, v);
        for (int i = n; i <= n + 1; ++i) {
            linha.rotulo(u"Campo Livre %1"_s.arg(i), u"CampoLivre%1"_s.arg(i));
            linha.campo(u"EdCampoLivre%1"_s.arg(i), larguras[i - 1]);
            static_cast<QLineEdit*>(controles_.Controle(u"EdCampoLivre%1"_s.arg(i)))->setMaxLength(tamanhos[i - 1]);
            // The minimum width makes short captions take equal room, so the edits line up from
            // row to row. A caption wider than 110 pushes its own edit to the right.
            static_cast<QLabel*>(controles_.Controle(u"CampoLivre%1"_s.arg(i)))->setMinimumWidth(110);
        }
    }
    v->addStretch();
    return p;
}

// The grid is created without columns or rows, since its layout depends on whether NF-e or NFS-e
// is in use; MontarGradeContatos receives the titles later. Code that runs before then must not
// expect any cell to exist.
QWidget* TFCadClie::montarContatos()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"TabContatos"_s, v);
    gridContatos_ = new QTableWidget(p);
    gridContatos_->setObjectName(u"GridContatos"_s);
    gridContatos_->verticalHeader()->hide();
    // The row height comes from the vertical header even though that header is hidden, so rows
    // added later are 19 high.
    gridContatos_->verticalHeader()->setDefaultSectionSize(19);
    gridContatos_->horizontalHeader()->setStretchLastSection(false);
    controles_.Registrar(gridContatos_);
    v->addWidget(gridContatos_, 1);
    return p;
}

// The producer's address is nested in two named containers, the titled box gbEndProdutor and the
// plain grpEnderecoPR inside it. Disabling or hiding the inner one affects the address fields and
// leaves the box itself alone. The property's data is in a separate group and is not affected by
// either.
QWidget* TFCadClie::montarProdutorRural()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"ProdutorRural"_s, v);
    TLinhaControles(p, controles_, v).caixa(u"ckRevendedor"_s, u"Revendedor de agrotóxicos"_s);
    QVBoxLayout* vg = nullptr;
    QGroupBox* endereco = grupo(p, u"gbEndProdutor"_s, u"Endereço Residencial do Produtor"_s, vg);
    auto* quadro = new QWidget(endereco);
    quadro->setObjectName(u"grpEnderecoPR"_s);
    controles_.Registrar(quadro);
    auto* vq = new QVBoxLayout(quadro);
    vq->setContentsMargins(0, 0, 0, 0);
    TLinhaControles(quadro, controles_, vq)
        .rotulo(u"Endereço"_s, u"lbEnderecoPR"_s)
        .campo(u"EnderecoPR"_s, 420)
        .rotulo(u"Bairro"_s, u"lbBairroPR"_s)
        .campo(u"BairroPR"_s, 220);
    TLinhaControles(quadro, controles_, vq)
        .rotulo(u"Estado"_s, u"lbEstadoPR"_s)
        .campo(u"EstadoPR"_s, kUf)
        .rotulo(u"Cidade"_s, u"lbCidadePR"_s)
        .campo(u"CodCidadePR"_s, kCidade)
        .lista(u"MostraCidadePR"_s, 300)
        .rotulo(u"Cep"_s, u"lbCEPPR"_s)
        .campo(u"CEPPR"_s, kCep);
    vg->addWidget(quadro);
    v->addWidget(endereco);
    QVBoxLayout* vp = nullptr;
    QGroupBox* propriedade = grupo(p, u"grpPropriedadeRural"_s, u"Dados da Propriedade Rural"_s, vp);
    TLinhaControles(propriedade, controles_, vp)
        .rotulo(u"Nome"_s, u"lbNomeProp"_s)
        .campo(u"NomeProp"_s, 420)
        .rotulo(u"Estado"_s, u"lbEstadoProp"_s)
        .campo(u"EstadoProp"_s, kUf)
        .rotulo(u"Cidade"_s, u"lbCidadeProp"_s)
        .campo(u"CodCidadeProp"_s, kCidade)
        .lista(u"MostraCidadeProp"_s, 300);
    v->addWidget(propriedade);
    v->addStretch();
    return p;
}

// Builds two equal card groups whose names end in the card's number: with n = 2 the controls are
// CartaoCredito2, Bandeira2, VencCartao2 and LimiteCartao2.
QWidget* TFCadClie::montarCartoes()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"Cartoes"_s, v);
    for (int n = 1; n <= 2; ++n) {
        QVBoxLayout* vg = nullptr;
        QGroupBox* g = grupo(p, u"gbCartao%1"_s.arg(n), u"Cartão de Crédito %1"_s.arg(n), vg);
        TLinhaControles(g, controles_, vg)
            .rotulo(u"Cartão"_s)
            .campo(u"CartaoCredito%1"_s.arg(n), 60)
            .rotulo(u"Bandeira"_s)
            .campo(u"Bandeira%1"_s.arg(n), 150)
            .rotulo(u"Venc."_s)
            .campo(u"VencCartao%1"_s.arg(n), 36)
            .rotulo(u"Limite"_s)
            .campo(u"LimiteCartao%1"_s.arg(n), 100);
        // The card edit accepts four characters, so it cannot hold a full card number. The brand
        // takes 15 and the due field 2, while the credit limit gets no length limit here. Longer
        // text set by code is cut to these sizes too.
        static_cast<QLineEdit*>(controles_.Controle(u"CartaoCredito%1"_s.arg(n)))->setMaxLength(4);
        static_cast<QLineEdit*>(controles_.Controle(u"Bandeira%1"_s.arg(n)))->setMaxLength(15);
        static_cast<QLineEdit*>(controles_.Controle(u"VencCartao%1"_s.arg(n)))->setMaxLength(2);
        v->addWidget(g);
    }
    v->addStretch();
    return p;
}
