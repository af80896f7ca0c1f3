/*
 * Builds and runs the form where a product's store data is found, edited, listed and saved. The
 * form holds widgets and flow, while motor_ keeps the loaded product, the listing and the database
 * work. A code reaches CodProdExit2, which loads the product, settles Opcao ("I" insert, "A"
 * change, "C" consult, "E" delete) and has MostraProduto fill fields and tables. Ok runs the
 * ...Exit2 checks again through ValidaDados, then hands the form itself to motor_; LeCampos,
 * LeCaracteristicas and LeSKUs copy the screen into the records they receive. CodProd being
 * disabled is the shared sign that a product is open.
 */
#include "registers/ecommerce/screens/cad_produto_ecom.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/texto/preenchimento.h"
#include "params/parametros_bo.h"
#include "params/vendas/param_ecommerce.h"
#include "printing/print_fast.h"
#include "registers/ecommerce/screens/frame_edicao_html.h"
#include "registers/ecommerce/screens/gerenciador_grid_caracte_grupo.h"
#include "registers/ecommerce/screens/gerenciador_grid_sku.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/screens/filtro_fabr.h"
#include "shell/pesquisa/screens/filtro_gr.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one slot for the open form, shared by the constructor, the destructor and Instancia. A
// QPointer turns null by itself when its object is destroyed, so a closed form is not reached
// through it.
QPointer<TFCadProdutoECom>& cadProdEcomInstancia()
{
    static QPointer<TFCadProdutoECom> instancia;
    return instancia;
}

// The parent owns the field. Tamanho is the limit in characters; for the code fields it equals the
// width the checks zero-fill to.
QLineEdit* cadProdEcomEdit(QWidget* Pai, const char* Nome, int Tamanho, bool Maiusculas)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    e->setMaxLength(Tamanho);
    if (Maiusculas)
        TFuncoesTela::ManterMaiusculas(e);
    return e;
}

// Decimais 0 is used for the coded and counted fields, 2 for prices, weights and measures.
TNumEdit* cadProdEcomNumero(QWidget* Pai, const char* Nome, int Decimais)
{
    auto* n = new TNumEdit(Pai);
    n->setObjectName(QString::fromLatin1(Nome));
    n->SetDecimals(Decimais);
    return n;
}

QPushButton* cadProdEcomBotao(QWidget* Pai, const char* Nome, const QString& Caption)
{
    auto* b = new QPushButton(Caption, Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    // In a dialog Qt lets Enter press an auto-default button; on this form Enter belongs to the
    // field checks of TeclaEnter.
    b->setAutoDefault(false);
    return b;
}

// addTab moves the page into the tab widget's inner stack, so the page's grandparent is the
// QTabWidget. paginaDe counts on these two levels.
QWidget* cadProdEcomPagina(QTabWidget* Paginas, const char* Nome, const QString& Titulo)
{
    auto* p = new QWidget(Paginas);
    p->setObjectName(QString::fromLatin1(Nome));
    Paginas->addTab(p, Titulo);
    return p;
}

// The filter prompt of the search and the list: the text typed, none when
// cancelled.
std::optional<QString> cadProdEcomPedeFiltro(QWidget* Pai)
{
    // The dialog lives on the stack and owns its children, so they go with it on either way out.
    QDialog d(Pai);
    d.setObjectName(u"Filtragem"_s);
    d.setWindowTitle(u"Filtragem"_s);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(u"Informe um trecho da descrição ou título do produto que deseja pesquisar."_s, &d));
    auto* texto = new QLineEdit(&d);
    texto->setObjectName(u"Valor"_s);
    l->addWidget(texto);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(botoes);
    if (dialogoModal::executar(d) != QDialog::Accepted)
        return std::nullopt;
    // Ok with nothing typed gives an empty string, which is a filter like another; FiltraListagem
    // treats nullopt alone as a cancel.
    return texto->text();
}

}  // namespace

// The order matters: motor_ exists before the pages, because the characteristics table takes its
// data module, and comSKU_ is read before montaECommerce, which decides by it whether the SKU page
// becomes a tab.
TFCadProdutoECom::TFCadProdutoECom(QWidget* Pai)
    : TFrmCadastroBasico(Pai), motor_(std::make_unique<TCadProdutoEComTela>(ConexaoPrincipal()))
{
    setObjectName(NomeForm());
    setWindowTitle(u"Cadastro de Dados de Produtos para E-Commerce"_s);
    // A form built later takes the slot over from an earlier one; the destructor allows for that.
    cadProdEcomInstancia() = this;
    if (TParametrosBO* parametros = TParametrosBO::getInstancia(ConexaoPrincipal()))
        comSKU_ = parametros->RetornaParamECommerce()->ProdPaiFilho;

    auto* area = new QVBoxLayout(AreaCampos);
    area->setContentsMargins(0, 0, 0, 0);
    pgcPrincipal = new QTabWidget(AreaCampos);
    pgcPrincipal->setObjectName(u"pgcPrincipal"_s);
    area->addWidget(pgcPrincipal);
    montaDadosIniciais();
    montaECommerce();

    // CodProd is created by montaDadosIniciais, so the key field can be registered only after the
    // pages are built.
    DefineCadastro(nullptr, CodProd, true, u"Produto"_s);
    // Ok saves in one transaction and tells what was written.
    BtOk->disconnect();
    // Exceptions may not leave a slot and cross Qt's event loop, so a failed save ends here as a
    // message. What was typed stays on the form, since the reset in BtOkProdutoClick comes after
    // the save.
    connect(BtOk, &QPushButton::clicked, this, [this] {
        try {
            BtOkProdutoClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    // The grid shows motor_'s own listing, so filtering that listing changes what the grid has to
    // show, and grid row 0 is record 1.
    GridPesq->setModel(new ModeloClientDataSet(&motor_->Listagem(), this));
    resize(980, 600);
}

// The slot is cleared only when it still points to this form: if another form has registered
// since, that one stays reachable.
TFCadProdutoECom::~TFCadProdutoECom()
{
    if (cadProdEcomInstancia() == this)
        cadProdEcomInstancia() = nullptr;
}

// Null while no form is open; callers must test it.
TFCadProdutoECom* TFCadProdutoECom::Instancia()
{
    return cadProdEcomInstancia().data();
}

// Reuses the open form if there is one, else asks the menu's opener for it, else creates a window
// of its own. AbreProduto then decides whether the product may replace what the form is showing.
void TFCadProdutoECom::AbreCadastroProdutoECom(const QString& CodProd)
{
    if (!Instancia()) {
        // As a child window of the main window when there is one.
        if (TelaForm(NomeForm()) && Registro<AbridorTelaForm>::atual())
            AbrirTelaForm(NomeForm());
    }
    // Tested again because the opener may not have been tried, or may have left no form behind.
    // The fallback window has no parent, so WA_DeleteOnClose is what frees it.
    if (!Instancia()) {
        auto* tela = new TFCadProdutoECom;
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->show();
    }
    TFCadProdutoECom* tela = Instancia();
    if (!tela)
        return;
    tela->show();
    tela->raise();
    // Lets the queued events of the window just shown run before the load, which moves the focus
    // and may open message boxes.
    QApplication::processEvents();
    tela->AbreProduto(CodProd);
}

// ---------------------------------------------------------------- layout

void TFCadProdutoECom::montaDadosIniciais()
{
    tshDadosIniciais = cadProdEcomPagina(pgcPrincipal, "tshDadosIniciais", u"Dados Iniciais"_s);
    QWidget* p = tshDadosIniciais;
    auto* g = new QGridLayout(p);
    // The lengths of the code fields are the widths used by FStrZero in the checks: 6 for the
    // product, 3 for group and subgroup, 5 for the manufacturer. Changing one requires changing
    // the other.
    CodProd = cadProdEcomEdit(p, "CodProd", 6, true);
    Desativado = new QCheckBox(u"Desativado"_s, p);
    Desativado->setObjectName(u"Desativado"_s);
    DesativadoEcom = new QCheckBox(u"Desativado E-Commerce"_s, p);
    DesativadoEcom->setObjectName(u"DesativadoEcom"_s);
    RefFabricante = cadProdEcomEdit(p, "RefFabricante", 20, true);
    CodGrupo = cadProdEcomEdit(p, "CodGrupo", 3, false);
    MostraGrupo = cadProdEcomEdit(p, "MostraGrupo", 60, false);
    MostraGrupo->setReadOnly(true);
    BtIncluiGrupo = cadProdEcomBotao(p, "BtIncluiGrupo", u"Inclui Grupo"_s);
    CodSubGrupo = cadProdEcomEdit(p, "CodSubGrupo", 3, false);
    MostraSubGrupo = new QComboBox(p);
    MostraSubGrupo->setObjectName(u"MostraSubGrupo"_s);
    BtIncluiSubGrupo = cadProdEcomBotao(p, "BtIncluiSubGrupo", u"Inclui Sub-Grupo"_s);
    CodFabric = cadProdEcomEdit(p, "CodFabric", 5, false);
    MostraFabricante = cadProdEcomEdit(p, "MostraFabricante", 60, false);
    BtIncluiFabric = cadProdEcomBotao(p, "BtIncluiFabric", u"Inclui Fabricante"_s);
    auto* precos = new QGroupBox(u"Preços"_s, p);
    precos->setObjectName(u"gbPrecos"_s);
    auto* gp = new QGridLayout(precos);
    PrecoPor = cadProdEcomNumero(precos, "PrecoPor", 2);
    PrecoCheio = cadProdEcomNumero(precos, "PrecoCheio", 2);
    gp->addWidget(new QLabel(u"Preço Por"_s, precos), 0, 0);
    gp->addWidget(PrecoPor, 0, 1);
    gp->addWidget(new QLabel(u"Preço Cheio"_s, precos), 1, 0);
    gp->addWidget(PrecoCheio, 1, 1);

    // l is the current grid row; it advances in the call that places the last widget of a row, so
    // a widget added to a row must go before that call.
    int l = 0;
    g->addWidget(new QLabel(u"Código"_s, p), l, 0);
    g->addWidget(CodProd, l, 1);
    g->addWidget(Desativado, l, 2);
    g->addWidget(DesativadoEcom, l++, 3);
    g->addWidget(new QLabel(u"Ref. Fabricante"_s, p), l, 0);
    g->addWidget(RefFabricante, l++, 1, 1, 2);
    g->addWidget(new QLabel(u"Grupo"_s, p), l, 0);
    g->addWidget(CodGrupo, l, 1);
    g->addWidget(MostraGrupo, l, 2);
    g->addWidget(BtIncluiGrupo, l++, 3);
    g->addWidget(new QLabel(u"Subgrupo"_s, p), l, 0);
    g->addWidget(CodSubGrupo, l, 1);
    g->addWidget(MostraSubGrupo, l, 2);
    g->addWidget(BtIncluiSubGrupo, l++, 3);
    g->addWidget(new QLabel(u"Fabricante"_s, p), l, 0);
    g->addWidget(CodFabric, l, 1);
    g->addWidget(MostraFabricante, l, 2);
    g->addWidget(BtIncluiFabric, l++, 3);
    g->addWidget(precos, l++, 0, 1, 3);
    // l is now one past the last used row; giving that empty row the stretch keeps the fields
    // together at the top.
    g->setRowStretch(l, 1);
    g->setColumnStretch(2, 1);

    connect(BtIncluiGrupo, &QPushButton::clicked, this, [this] { abreCadastro(u"FCdGrupo"_s); });
    connect(BtIncluiSubGrupo, &QPushButton::clicked, this, [this] { abreCadastro(u"FCdProSG"_s); });
    connect(BtIncluiFabric, &QPushButton::clicked, this, [this] { abreCadastro(u"FCdFabri"_s); });
    // clicked fires for the user's action and not for setChecked, so loading a product or syncing
    // from the SKU table does not bring up the warning of DesativadoClick.
    connect(Desativado, &QCheckBox::clicked, this, [this] { DesativadoClick(); });
    // textChanged also fires when code writes the field, so BuscaGrupo refreshes the subgroups
    // through here too. Without a group no subgroup can stand, so its code is cleared.
    connect(CodGrupo, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty()) {
            MostraGrupo->clear();
            CodSubGrupo->clear();
        } else {
            reabreSubgrupos();
        }
    });
    // Shows the subgroup for the code as it is typed: "7" is looked up as "007". findData answers
    // -1 for an unknown code, which leaves the list without a selection; the refusal itself waits
    // for CodSubGrupoExit2.
    connect(CodSubGrupo, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (carregandoSubgrupos_)
            return;
        const QString codigo = t.trimmed().isEmpty() ? QString() : FStrZero(t.trimmed(), 3);
        MostraSubGrupo->setCurrentIndex(codigo.isEmpty() ? -1 : MostraSubGrupo->findData(codigo));
    });
    // activated is sent for a choice by the user and not by setCurrentIndex, so the code and the
    // list can update each other without going round in circles.
    connect(MostraSubGrupo, &QComboBox::activated, this, [this](int i) {
        CodSubGrupo->setText(MostraSubGrupo->itemData(i).toString());
    });
    // Only clearing is handled while typing; the name for a typed code is looked up in
    // CodFabricExit2.
    connect(CodFabric, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty())
            MostraFabricante->clear();
    });
    // The product's own SKU row follows its reference and price.
    connect(RefFabricante, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (comSKU_)
            gerSKU_->SetReferenciaProduto(t);
    });
    connect(PrecoPor, &QLineEdit::textChanged, this, [this] {
        if (comSKU_)
            gerSKU_->SetPrecoProduto(PrecoPor->Value());
    });
}

void TFCadProdutoECom::montaECommerce()
{
    tshECommerce = cadProdEcomPagina(pgcPrincipal, "tshECommerce", u"E-Commerce"_s);
    auto* le = new QVBoxLayout(tshECommerce);
    pgcECommerce = new QTabWidget(tshECommerce);
    pgcECommerce->setObjectName(u"pgcECommerce"_s);
    le->addWidget(pgcECommerce);

    // Presentation
    tshDadosApresentacao = cadProdEcomPagina(pgcECommerce, "tshDadosApresentacao", u"Dados Apresentação"_s);
    QWidget* a = tshDadosApresentacao;
    auto* ga = new QGridLayout(a);
    TituloProd = cadProdEcomEdit(a, "TituloProd", 128, true);
    Modelo = cadProdEcomEdit(a, "Modelo", 50, true);
    URLVideo = cadProdEcomEdit(a, "URLVideo", 400, false);
    // The four fields come in as references to pointers, because the lambda creates the widgets
    // and must store them in the form's members.
    auto medidas = [this](QWidget* Pai, const QString& Titulo, const char* Nome, TNumEdit*& Peso, TNumEdit*& Altura,
                          TNumEdit*& Largura, TNumEdit*& Profundidade, const char* Sufixo) {
        auto* box = new QGroupBox(Titulo, Pai);
        box->setObjectName(QString::fromLatin1(Nome));
        auto* g = new QGridLayout(box);
        const QString s = QString::fromLatin1(Sufixo);
        // The name is base plus suffix: "Peso" and "EmbalagemProd" give "PesoEmbalagemProd". The
        // temporary byte array lives until the call ends, which suffices because the callee copies
        // the text.
        Peso = cadProdEcomNumero(box, (u"Peso"_s + s).toLatin1().constData(), 2);
        Altura = cadProdEcomNumero(box, (u"Altura"_s + s).toLatin1().constData(), 2);
        Largura = cadProdEcomNumero(box, (u"Largura"_s + s).toLatin1().constData(), 2);
        Profundidade = cadProdEcomNumero(box, (u"Profundidade"_s + s).toLatin1().constData(), 2);
        int c = 0;
        for (auto [rotulo, campo] : {std::pair{u"Peso"_s, Peso}, std::pair{u"Altura"_s, Altura},
                                     std::pair{u"Largura"_s, Largura}, std::pair{u"Profundidade"_s, Profundidade}}) {
            g->addWidget(new QLabel(rotulo, box), 0, c);
            // c moves on here, after the label above has used the same column.
            g->addWidget(campo, 1, c++);
        }
        return box;
    };
    QGroupBox* produto = medidas(a, u"Produto"_s, "gbProduto", PesoProd, AlturaProd, LarguraProd, ProfundidadeProd,
                                 "Prod");
    QGroupBox* embalagem = medidas(a, u"Embalagem"_s, "gbEmbalagem", PesoEmbalagemProd, AlturaEmbalagemProd,
                                   LarguraEmbalagemProd, ProfundidadeEmbalagemProd, "EmbalagemProd");
    // The stored numbers start at 1 and the list's indexes at 0: 1 is "Produto" and 4 is "Vale
    // Presente". The order of the items is therefore part of the data's meaning.
    TipoProdWeb = cadProdEcomNumero(a, "TipoProdWeb", 0);
    MostraTipoProdWeb = new QComboBox(a);
    MostraTipoProdWeb->setObjectName(u"MostraTipoProdWeb"_s);
    MostraTipoProdWeb->addItems({u"Produto"_s, u"Brinde"_s, u"Produto Grátis"_s, u"Vale Presente"_s});
    // Numbered the same way: 1 is "Sim", 2 is "Não".
    Presente = cadProdEcomNumero(a, "Presente", 0);
    MostraPresente = new QComboBox(a);
    MostraPresente->setObjectName(u"MostraPresente"_s);
    MostraPresente->addItems({u"Sim"_s, u"Não"_s});
    DiasEntregaProd = cadProdEcomNumero(a, "DiasEntregaProd", 0);
    QtdeMaxPorVenda = cadProdEcomNumero(a, "QtdeMaxPorVenda", 0);
    btExcluiNoECommerce = cadProdEcomBotao(a, "btExcluiNoECommerce", u"Excluir Produto no E-Commerce"_s);

    int l = 0;
    ga->addWidget(new QLabel(u"Título"_s, a), l, 0);
    ga->addWidget(TituloProd, l++, 1, 1, 3);
    ga->addWidget(new QLabel(u"Modelo"_s, a), l, 0);
    ga->addWidget(Modelo, l++, 1, 1, 3);
    ga->addWidget(new QLabel(u"URL Vídeo"_s, a), l, 0);
    ga->addWidget(URLVideo, l++, 1, 1, 3);
    ga->addWidget(produto, l, 0, 1, 2);
    ga->addWidget(embalagem, l++, 2, 1, 2);
    ga->addWidget(new QLabel(u"Tipo de produto e-commerce"_s, a), l, 0);
    ga->addWidget(TipoProdWeb, l, 1);
    ga->addWidget(MostraTipoProdWeb, l++, 2);
    ga->addWidget(new QLabel(u"Produto para presente"_s, a), l, 0);
    ga->addWidget(Presente, l, 1);
    ga->addWidget(MostraPresente, l++, 2);
    ga->addWidget(new QLabel(u"Quantidade de dias para entrega"_s, a), l, 0);
    ga->addWidget(DiasEntregaProd, l++, 1);
    ga->addWidget(new QLabel(u"Quantidade máxima para venda por pedido"_s, a), l, 0);
    ga->addWidget(QtdeMaxPorVenda, l++, 1);
    ga->addWidget(btExcluiNoECommerce, l++, 3);
    ga->setRowStretch(l, 1);

    // Typing 3 selects index 2, "Produto Grátis"; a blank or 0 gives -1, no selection. Values out
    // of range are refused later, in TipoProdWebExit2.
    connect(TipoProdWeb, &QLineEdit::textChanged, this, [this] {
        MostraTipoProdWeb->setCurrentIndex(static_cast<int>(std::trunc(TipoProdWeb->Value())) - 1);
    });
    // SetValue comes back through the handler above, which selects the index already chosen, and
    // the exchange ends there.
    connect(MostraTipoProdWeb, &QComboBox::activated, this, [this](int i) { TipoProdWeb->SetValue(i + 1); });
    connect(Presente, &QLineEdit::textChanged, this, [this] {
        MostraPresente->setCurrentIndex(static_cast<int>(std::trunc(Presente->Value())) - 1);
    });
    connect(MostraPresente, &QComboBox::activated, this, [this](int i) { Presente->SetValue(i + 1); });
    connect(btExcluiNoECommerce, &QPushButton::clicked, this, [this] {
        try {
            btExcluiNoECommerceClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });

    // Texts
    tshTextosECommerce = cadProdEcomPagina(pgcECommerce, "tshTextosECommerce", u"Textos E-Commerce"_s);
    auto* lt = new QVBoxLayout(tshTextosECommerce);
    Splitter = new QSplitter(Qt::Vertical, tshTextosECommerce);
    Splitter->setObjectName(u"Splitter"_s);
    DescricaoECom = new TFrameEdicaoHtml(Splitter);
    DescricaoECom->setObjectName(u"DescricaoECom"_s);
    DescricaoECom->Titulo = u"Descrição"_s;
    CaracteECom = new TFrameEdicaoHtml(Splitter);
    CaracteECom->setObjectName(u"CaracteECom"_s);
    CaracteECom->Titulo = u"Características"_s;
    Splitter->addWidget(DescricaoECom);
    Splitter->addWidget(CaracteECom);
    lt->addWidget(Splitter);

    // Characteristics
    tshCaracteristicasGrupo = cadProdEcomPagina(pgcECommerce, "tshCaracteristicasGrupo", u"Características Grupo"_s);
    auto* lc = new QVBoxLayout(tshCaracteristicasGrupo);
    // Five columns, as in TRegrasGradeCaracteGrupo: the narrow column 0 is the fixed one and the
    // data starts at 1.
    GridCaracteGrupo = new QTableWidget(100, 5, tshCaracteristicasGrupo);
    GridCaracteGrupo->setObjectName(u"GridCaracteGrupo"_s);
    const int largurasCaracte[] = {10, 64, 269, 287, 64};
    for (int c = 0; c < 5; ++c)
        GridCaracteGrupo->setColumnWidth(c, largurasCaracte[c]);
    lblHintCaracteristica = new QLabel(tshCaracteristicasGrupo);
    lblHintCaracteristica->setObjectName(u"lblHintCaracteristica"_s);
    lblHintCaracteristica->setWordWrap(true);
    lc->addWidget(GridCaracteGrupo, 1);
    lc->addWidget(lblHintCaracteristica);
    // The manager is given the table and motor_'s data module as plain pointers, so both must
    // exist by now.
    gerCaracte_ = std::make_unique<TGerenciadorGridCaracteGrupo>(GridCaracteGrupo, &motor_->DmCaracteGrupo());
    // Columns 3 and 4 are the value and the active mark. The hint is cleared first, so moving to
    // another column leaves no outdated help.
    connect(GridCaracteGrupo, &QTableWidget::currentCellChanged, this, [this](int, int Col) {
        lblHintCaracteristica->clear();
        if (Col == 3)
            lblHintCaracteristica->setText(
                u"ESPAÇO ou qualquer letra: entra em modo de edição.  ENTER: confirma e valida a seleção atual.\r"
                "TAB, quando as opções estiverem visíveis: vai para a próxima célula sem validar."_s);
        else if (Col == 4)
            lblHintCaracteristica->setText(u"ESPAÇO ou DUPLO CLIQUE para ativar/desativar\rENTER valida a linha "
                                           "corrente e vai para a próxima; se for a última linha, inclui uma nova."_s);
    });
    connect(pgcECommerce, &QTabWidget::currentChanged, this, [this] { lblHintCaracteristica->clear(); });

    // SKUs
    tshSKU = new QWidget(pgcECommerce);
    tshSKU->setObjectName(u"tshSKU"_s);
    auto* ls = new QVBoxLayout(tshSKU);
    // Seventeen columns, matching TRegrasGradeSKU::QuantidadeColunas.
    GridSKU = new QTableWidget(1, 17, tshSKU);
    GridSKU->setObjectName(u"GridSKU"_s);
    const int largurasSKU[] = {10, 43, 57, 57, 128, 64};
    // The array covers columns 0 to 5, up to the price; the characteristics (6 to 15) and the
    // status (16) get 200.
    for (int c = 0; c < 17; ++c)
        GridSKU->setColumnWidth(c, c < 6 ? largurasSKU[c] : 200);
    auto* barra = new QHBoxLayout;
    auto botaoSKU = [this](const char* Nome, const QString& Dica, const QString& Texto) {
        auto* b = new QToolButton(tshSKU);
        b->setObjectName(QString::fromLatin1(Nome));
        b->setToolTip(Dica);
        b->setText(Texto);
        return b;
    };
    btInclusaoSKU = botaoSKU("btInclusaoSKU", u"Inclusão SKU"_s, u"+"_s);
    btAlteracaoSKU = botaoSKU("btAlteracaoSKU", u"Alteração SKU"_s, u"*"_s);
    btExclusaoSKU = botaoSKU("btExclusaoSKU", u"Exclusão SKU"_s, u"-"_s);
    btOKSKU = cadProdEcomBotao(tshSKU, "btOKSKU", u"O&k"_s);
    btCancelarSKU = cadProdEcomBotao(tshSKU, "btCancelarSKU", u"C&ancelar"_s);
    for (QWidget* b : std::initializer_list<QWidget*>{btInclusaoSKU, btAlteracaoSKU, btExclusaoSKU, btOKSKU,
                                                      btCancelarSKU})
        barra->addWidget(b);
    barra->addStretch(1);
    ls->addWidget(GridSKU, 1);
    ls->addLayout(barra);
    gerSKU_ = std::make_unique<TGerenciadorGridSKU>(GridSKU);
    // Wraps a table action so that the buttons are refreshed after it, since an action may start
    // or end the editing of a row. Acao is captured by copy because the returned lambda outlives
    // this call.
    auto acao = [this](const std::function<void()>& Acao) {
        return [this, Acao] {
            Acao();
            HabilitaBotoesSKU();
        };
    };
    connect(btInclusaoSKU, &QToolButton::clicked, this, acao([this] { gerSKU_->AcaoIncluir(); }));
    connect(btAlteracaoSKU, &QToolButton::clicked, this, acao([this] { gerSKU_->AcaoAlterar(-1); }));
    connect(btExclusaoSKU, &QToolButton::clicked, this, acao([this] { gerSKU_->AcaoExcluir(-1); }));
    connect(btOKSKU, &QPushButton::clicked, this, acao([this] { gerSKU_->AcaoConfirmar(); }));
    connect(btCancelarSKU, &QPushButton::clicked, this, acao([this] { gerSKU_->AcaoCancelar(); }));
    // Changing cell can change whether a row is being edited, which btOKSKU and btCancelarSKU
    // depend on.
    connect(GridSKU, &QTableWidget::currentCellChanged, this, [this] { HabilitaBotoesSKU(); });
    // Leaving the SKU table brings the product's own row back to the fields.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) {
        // Antes is null when the focus comes from outside the application, and then nothing was
        // left. The cell editor is a descendant of the table, so it counts as the table.
        if (!comSKU_ || !Antes || !GridSKU->isAncestorOf(Antes) && Antes != GridSKU)
            return;
        // Going from the table to its own editor or back is not leaving. A null Depois, as when
        // the window loses activation, does count as leaving.
        if (Depois && (Depois == GridSKU || GridSKU->isAncestorOf(Depois)))
            return;
        HabilitaBotoesSKU();
        // These writes fire the textChanged handlers, which set the same values in the SKU row
        // again; harmless repetition, but a handler that altered the value would change the table.
        RefFabricante->setText(gerSKU_->ReferenciaProduto());
        PrecoPor->SetValue(gerSKU_->PrecoProduto());
        Desativado->setChecked(!gerSKU_->AtivoProduto());
    });
    // Without SKUs the page is a plain child of the tab widget; it must be hidden or it would be
    // drawn over the other pages.
    if (comSKU_)
        pgcECommerce->addTab(tshSKU, u"SKU"_s);
    else
        tshSKU->hide();
}

// ---------------------------------------------------------------- the way in

void TFCadProdutoECom::AbreProduto(const QString& Codigo)
{
    // CodProdExit2 disables CodProd once a product is loaded for insert or change, so this state
    // means there may be unsaved input that opening another product would discard.
    if ((Opcao == u"A"_s || Opcao == u"I"_s) && !CodProd->isEnabled()) {
        TMessageUtil::MostrarAlerta(u"Já há um produto aberto no momento."_s);
        return;
    }
    BtCancelarClick();
    // Opening without a code means starting a new insert, if the user may do so.
    if (Codigo.trimmed().isEmpty()) {
        if (PermiteIncluir())
            BtIncluirClick();
        return;
    }
    // Loaded here just to learn whether the product has store data, which picks the option below;
    // a failure leaves the form cancelled, with nothing opened.
    try {
        motor_->Carrega(Codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao buscar o produto:\r%1"_s.arg(MensagemDe(e)));
        return;
    }
    // Without the right to change, the product opens for consultation, an option that CodProdExit2
    // does not switch to insert or change.
    if (!AcessoAlteracao())
        Opcao = u"C"_s;
    else
        Opcao = motor_->ProdutoECom().TemDadosECommerce ? u"A"_s : u"I"_s;
    RegistroSelecionado = false;
    PExecutaOpcao();
    // Written after PExecutaOpcao, so the option's start cannot affect it, and then treated as if
    // the user had entered it.
    CodProd->setText(Codigo);
    CodProdExit2();
}

// ---------------------------------------------------------------- checks

bool TFCadProdutoECom::recusa(QWidget* Campo, const QString& Mensagem)
{
    // The page is brought up before the focus is set, since a widget on a hidden page cannot take
    // it. The constant false lets a check end with "return recusa(...)".
    TMessageUtil::MostrarAlerta(Mensagem);
    paginaDe(Campo);
    apresentadorQt::focarSePuder(Campo);
    return false;
}

// Climbs from the field to the window and selects the page at each level of tabs. For PesoProd it
// selects tshDadosApresentacao in pgcECommerce, then tshECommerce in pgcPrincipal.
void TFCadProdutoECom::paginaDe(QWidget* Campo)
{
    for (QWidget* w = Campo; w; w = w->parentWidget()) {
        // A page sits in the tab widget's inner stack, hence the parent's parent; indexOf rejects
        // widgets at that depth that are not pages.
        if (auto* paginas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (paginas->indexOf(w) >= 0)
                paginas->setCurrentWidget(w);
    }
}

// Leaving the code by other means than Enter passes without loading, so the user can go on to
// search by reference.
bool TFCadProdutoECom::CodigoExit()
{
    if (!UltimaTeclaEnter())
        return true;
    return CodProdExit2();
}

// The way in for a product, whatever the option. It loops because insert and change can turn into
// each other once the product is known; the second pass finds the option and the data in agreement
// and goes on. True means the code was accepted, or the deletion was carried out.
bool TFCadProdutoECom::CodProdExit2()
{
    for (;;) {
        QString codigo = CodProd->text().trimmed();
        if (codigo.isEmpty() && CodProd->isEnabled()) {
            // The search leaves its answer in a shared result; resetting it first makes a
            // cancelled search read as blank instead of as an earlier choice.
            ResultadoPesqProduto() = TResultadoPesqProduto();
            auto* pesquisa = new TFPesqProduto(this);
            dialogoModal::executar(*pesquisa);
            codigo = ResultadoPesqProduto().CodProdPesq.trimmed();
            if (codigo.isEmpty()) {
                UltimaTecla = 0;
                CodProd->clear();
                return recusa(CodProd, u"Código do produto não pode ficar em banco."_s);
            }
        }
        codigo = FStrZero(codigo, 6);
        CodProd->setText(codigo);
        // A disabled code means the product is already open. ValidaDados calls this method on
        // saving, and loading again at this point would overwrite what the user typed.
        if (!CodProd->isEnabled())
            return true;
        try {
            motor_->Carrega(codigo);
        } catch (const std::exception& e) {
            CodProd->clear();
            return recusa(CodProd, u"Erro ao buscar o produto:\r%1"_s.arg(MensagemDe(e)));
        }
        const bool temDados = motor_->ProdutoECom().TemDadosECommerce;
        // Inserting a product that already has store data becomes a change. PExecutaOpcao starts
        // the new option, and the code is written again after it so that the next pass has
        // something to load.
        if (Opcao == u"I"_s && temDados) {
            TMessageUtil::MostrarInformacao(u"Este produto já possui dados de E-Commerce. Será feita uma alteração."_s);
            Opcao = u"A"_s;
            PExecutaOpcao();
            CodProd->setText(codigo);
            continue;
        }
        // The reverse case: with no store data yet there is nothing to change, so it becomes an
        // insert.
        if (Opcao == u"A"_s && !temDados) {
            TMessageUtil::MostrarInformacao(u"Este produto não possui dados de E-Commerce. Será feita uma inclusão."_s);
            Opcao = u"I"_s;
            PExecutaOpcao();
            CodProd->setText(codigo);
            continue;
        }
        // From here the form holds a loaded record; OpcaoExclusao reads this flag to delete at
        // once instead of asking for a code.
        RegistroSelecionado = true;
        MostraPaginasIniciais();
        MostraProduto();
        if (Opcao == u"I"_s || Opcao == u"A"_s) {
            // PCamposEnabled goes first because it sets everything alike and turns
            // btExcluiNoECommerce off; the lines after it lock the code and give that button its
            // permission back.
            PCamposEnabled(this, true);
            CodProd->setEnabled(false);
            btExcluiNoECommerce->setEnabled(PermiteExcluir());
            BtOk->setEnabled(true);
        } else {
            PCamposEnabled(this, false);
            // Consulting or deleting needs stored data; without it the form goes back to its
            // start.
            if (!temDados) {
                TMessageUtil::MostrarAlerta(u"Este produto não possui dados de E-Commerce."_s);
                BtCancelarClick();
                return false;
            }
            // With the delete option, entering the code is what triggers the deletion; the product
            // is shown before it.
            if (Opcao == u"E"_s) {
                ExcluiRegistro();
                BtCancelarClick();
                return true;
            }
            // A consulted product can be taken on to change or deletion by those with the right,
            // but Ok stays off as there is nothing to save.
            BtAlterar->setEnabled(PermiteAlterar());
            BtExcluir->setEnabled(PermiteExcluir());
            btExcluiNoECommerce->setEnabled(PermiteExcluir());
            BtOk->setEnabled(false);
        }
        apresentadorQt::focarSePuder(RefFabricante);
        return true;
    }
}

// The reference has two roles. With a product open it only has to be filled; with the code still
// free it is a search key, and the product found is opened through CodProdExit2.
bool TFCadProdutoECom::RefFabricanteExit2()
{
    const QString referencia = RefFabricante->text().trimmed();
    RefFabricante->setText(referencia);
    if (referencia.isEmpty()) {
        RefFabricante->clear();
        return recusa(RefFabricante, u"Referência de fabricante não pode ficar em branco."_s);
    }
    if (!CodProd->isEnabled())
        return true;
    const QString codigo = motor_->DmProdutoECommerce().RetornaCodigoPorReferencia(referencia);
    if (codigo.isEmpty()) {
        RefFabricante->clear();
        return recusa(RefFabricante, u"Não foi encontrado nenhum produto com esta Referência de Fabricante."_s);
    }
    CodProd->setText(codigo);
    return CodProdExit2();
}

// An unknown code leaves CodGrupo blank, and CodGrupoExit2 takes that blank as the failure. The
// description is written after the code, because a blank code clears it through the textChanged
// handler.
void TFCadProdutoECom::BuscaGrupo(const QString& Codigo)
{
    const auto descricao = motor_->DescricaoGrupo(Codigo);
    CodGrupo->setText(descricao ? Codigo : QString());
    MostraGrupo->setText(descricao.value_or(QString()));
}

// Refills the list with descriptions as text and codes as item data, then selects the one matching
// CodSubGrupo. The flag keeps that field's handler from acting on a half-filled list.
void TFCadProdutoECom::reabreSubgrupos()
{
    carregandoSubgrupos_ = true;
    MostraSubGrupo->clear();
    const QString grupo = CodGrupo->text().trimmed();
    if (!grupo.isEmpty())
        for (const auto& [codigo, descricao] : motor_->SubgruposDoGrupo(FStrZero(grupo, 3)))
            MostraSubGrupo->addItem(descricao, codigo);
    carregandoSubgrupos_ = false;
    const QString sub = CodSubGrupo->text().trimmed();
    // Set explicitly even for a blank code: Qt selects the first item added to an empty list,
    // which would show a subgroup nobody chose.
    MostraSubGrupo->setCurrentIndex(sub.isEmpty() ? -1 : MostraSubGrupo->findData(FStrZero(sub, 3)));
}

// A blank group passes unless it is left with Enter, which opens the search. The answer is then
// false, so the focus stays and the next Enter checks the code picked.
bool TFCadProdutoECom::CodGrupoExit2()
{
    const QString digitado = CodGrupo->text().trimmed();
    if (digitado.isEmpty()) {
        if (!UltimaTeclaEnter())
            return true;
        QString codigo;
        QString descricao;
        TFFiltroGr::Localiza(motor_->Conexao(), codigo, descricao);
        CodGrupo->setText(codigo);
        MostraGrupo->setText(descricao);
        return false;
    }
    const QString codigo = FStrZero(digitado, 3);
    BuscaGrupo(codigo);
    if (CodGrupo->text().isEmpty())
        return recusa(CodGrupo, u"Não existem grupos cadastrados com esse código."_s);
    reabreSubgrupos();
    // Reloads the characteristics only for a different group, since this also runs on saving and a
    // reload replaces the values typed in the table. With "012" loaded, typing "12" is filled to
    // "012", compares equal and leaves the table alone.
    if (codigo != grupoAnterior_) {
        motor_->CarregaCaracteristicasDoGrupo(codigo, CodProd->text());
        gerCaracte_->CodGrupo = codigo;
        gerCaracte_->CarregaGrid(motor_->ListaCaracteristicas());
        grupoAnterior_ = codigo;
    }
    return true;
}

// The subgroup is optional, but a filled one must belong to the group: it is looked up in the list
// just reloaded for that group.
bool TFCadProdutoECom::CodSubGrupoExit2()
{
    if (!CodSubGrupo->isEnabled() || CodSubGrupo->text().trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(CodSubGrupo->text().trimmed(), 3);
    CodSubGrupo->setText(codigo);
    reabreSubgrupos();
    if (MostraSubGrupo->findData(codigo) < 0) {
        CodSubGrupo->clear();
        return recusa(CodSubGrupo, u"Subgrupo não cadastrado para grupo."_s);
    }
    return true;
}

void TFCadProdutoECom::BuscaFabricante(const QString& Codigo)
{
    MostraFabricante->setText(motor_->DescricaoFabricante(Codigo).trimmed());
}

// Unlike the group, the manufacturer is mandatory. A blank left with Enter opens the search and
// keeps the focus for confirmation; a blank found otherwise is refused.
bool TFCadProdutoECom::CodFabricExit2()
{
    if (!CodFabric->isEnabled())
        return true;
    const QString digitado = CodFabric->text().trimmed();
    if (digitado.isEmpty()) {
        if (UltimaTeclaEnter()) {
            QString codigo;
            QString descricao;
            TFFiltroFabr::Localiza(codigo, descricao);
            CodFabric->setText(codigo);
            MostraFabricante->setText(descricao);
            return false;
        }
        CodFabric->clear();
        MostraFabricante->clear();
        return recusa(CodFabric, u"Fabricante não pode ficar em branco!"_s);
    }
    const QString codigo = FStrZero(digitado, 5);
    if (!motor_->ExisteFabricante(codigo)) {
        CodFabric->clear();
        MostraFabricante->clear();
        return recusa(CodFabric, u"Fabricante não cadastrado!"_s);
    }
    CodFabric->setText(codigo);
    BuscaFabricante(codigo);
    return true;
}

// Compares with PrecoCheio as it stands now, so ValidaDados checks PrecoCheio first.
bool TFCadProdutoECom::PrecoPorExit2()
{
    const QString falha = TCadProdutoEComTela::ChecaPrecoPor(PrecoPor->Value(), PrecoCheio->Value());
    if (falha.isEmpty())
        return true;
    PrecoPor->clear();
    return recusa(PrecoPor, falha);
}

bool TFCadProdutoECom::PrecoCheioExit2()
{
    const QString falha = TCadProdutoEComTela::ChecaPrecoCheio(PrecoCheio->Value());
    if (falha.isEmpty())
        return true;
    // A refused full price falls back to the selling price, which makes the two equal.
    PrecoCheio->SetValue(PrecoPor->Value());
    return recusa(PrecoCheio, falha);
}

bool TFCadProdutoECom::TipoProdWebExit2()
{
    const QString falha = TCadProdutoEComTela::ChecaTipoProdWeb(TipoProdWeb->Value());
    if (falha.isEmpty())
        return true;
    // Goes back to 1, "Produto", and the list follows through textChanged.
    TipoProdWeb->SetValue(1);
    return recusa(TipoProdWeb, falha);
}

bool TFCadProdutoECom::PresenteExit2()
{
    const QString falha = TCadProdutoEComTela::ChecaPresente(Presente->Value());
    if (falha.isEmpty())
        return true;
    // Goes back to 2, "Não".
    Presente->SetValue(2);
    return recusa(Presente, falha);
}

// The product's weight has a rule of its own, ChecaPeso; the packaging's weight goes through
// ValidaNaoNegativo with the other measures.
bool TFCadProdutoECom::PesoProdExit2()
{
    const QString falha = TCadProdutoEComTela::ChecaPeso(PesoProd->Value());
    if (falha.isEmpty())
        return true;
    PesoProd->clear();
    return recusa(PesoProd, falha);
}

// Nome is the field's name as the user should read it in the warning.
bool TFCadProdutoECom::ValidaNaoNegativo(TNumEdit* Campo, const QString& Nome)
{
    const QString falha = TCadProdutoEComTela::ChecaNaoNegativo(Nome, Campo->Value());
    if (falha.isEmpty())
        return true;
    Campo->clear();
    return recusa(Campo, falha);
}

bool TFCadProdutoECom::ValidaDados()
{
    // The chain stops at the first refusal, so one warning is shown and the focus stays on its
    // field. CodProdExit2 comes first because, with the code still free, it loads the product the
    // other checks work on.
    if (!CodProdExit2() || !RefFabricanteExit2() || !CodGrupoExit2() || !CodSubGrupoExit2() || !CodFabricExit2()
        || !PrecoCheioExit2() || !PrecoPorExit2() || !TipoProdWebExit2() || !PresenteExit2() || !PesoProdExit2())
        return false;
    const std::pair<TNumEdit*, QString> medidas[] = {
        {AlturaProd, u"Altura do produto"_s},
        {LarguraProd, u"Largura do produto"_s},
        {ProfundidadeProd, u"Profundidade do produto"_s},
        {PesoEmbalagemProd, u"Peso da embalagem"_s},
        {AlturaEmbalagemProd, u"Altura da embalagem"_s},
        {LarguraEmbalagemProd, u"Largura da embalagem"_s},
        {ProfundidadeEmbalagemProd, u"Profundidade da embalagem"_s},
        {DiasEntregaProd, u"Quantidade de dias para entrega"_s},
        {QtdeMaxPorVenda, u"Quantidade máxima para venda por pedido"_s}};
    for (const auto& [campo, nome] : medidas)
        if (!ValidaNaoNegativo(campo, nome))
            return false;
    // The tables come last. Their page is raised before the focus is set, and the SKU table counts
    // only when SKUs are in use.
    if (!gerCaracte_->ValidaGrid()) {
        paginaDe(GridCaracteGrupo);
        GridCaracteGrupo->setFocus();
        return false;
    }
    if (comSKU_ && !gerSKU_->ValidaGrid()) {
        paginaDe(GridSKU);
        GridSKU->setFocus();
        return false;
    }
    return true;
}

bool TFCadProdutoECom::TeclaEnter(int& Tecla)
{
    // A validated field left with Enter runs its check; a refusal keeps the
    // focus where the check put it.
    QWidget* foco = focusWidget();
    // Stays empty for fields without a check, and Enter then goes straight to the base form.
    std::function<bool()> checa;
    if (foco == RefFabricante)
        checa = [this] { return RefFabricanteExit2(); };
    else if (foco == CodGrupo)
        checa = [this] { return CodGrupoExit2(); };
    else if (foco == CodSubGrupo)
        checa = [this] { return CodSubGrupoExit2(); };
    else if (foco == CodFabric)
        checa = [this] { return CodFabricExit2(); };
    else if (foco == PrecoPor)
        checa = [this] { return PrecoPorExit2(); };
    else if (foco == PrecoCheio)
        checa = [this] {
            // PrecoCheio ends the first page, so passing its check moves on to the title on the
            // next one. Answering false stops the base from moving the focus once more.
            if (!PrecoCheioExit2())
                return false;
            pgcPrincipal->setCurrentWidget(tshECommerce);
            pgcECommerce->setCurrentWidget(tshDadosApresentacao);
            apresentadorQt::focarSePuder(TituloProd);
            return false;  // the focus was placed
        };
    else if (foco == TipoProdWeb)
        checa = [this] { return TipoProdWebExit2(); };
    else if (foco == Presente)
        checa = [this] { return PresenteExit2(); };
    else if (foco == PesoProd)
        checa = [this] { return PesoProdExit2(); };
    if (checa) {
        // Starts as false, so a check that throws counts as a refusal.
        bool passou = false;
        try {
            passou = checa();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
        // A check may pass and still have moved the focus, as when a reference opens a product. In
        // both cases the key is consumed, or the base would move on from the wrong field.
        if (!passou || focusWidget() != foco) {
            Tecla = 0;
            return true;
        }
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TFCadProdutoECom::PodeFechar(int& Tecla)
{
    // Esc in a table's cell editor only leaves the editor.
    QWidget* foco = focusWidget();
    // A focus strictly inside a table is its cell editor. Focus goes back to the table and closing
    // is refused, so a second Esc reaches the base form.
    for (QTableWidget* grade : {GridSKU, GridCaracteGrupo})
        if (foco && foco != grade && grade->isAncestorOf(foco)) {
            grade->setFocus();
            return false;
        }
    return TFrmCadastroBasico::PodeFechar(Tecla);
}

// ---------------------------------------------------------------- record and form

void TFCadProdutoECom::MostraProduto()
{
    // Copies the loaded record to the screen; LeCampos is its reverse, and a field added to one
    // must be added to the other.
    const TProdutoECom& p = motor_->ProdutoECom();
    const TProdutoEComReferencia& r = p.DadosReferencia;
    CodProd->setText(r.CodProd);
    // The record keeps "active" and the form shows "disabled", so both boxes are inverted here and
    // again in LeCampos.
    Desativado->setChecked(!r.Ativo);
    DesativadoEcom->setChecked(!r.AtivoECom);
    RefFabricante->setText(r.RefFabricante);
    BuscaGrupo(r.CodGrupo.trimmed());
    // Takes the group just shown as the known one, so CodGrupoExit2 does not reload the
    // characteristics while it is unchanged. It is read from the field because BuscaGrupo blanks
    // an unregistered code.
    grupoAnterior_ = CodGrupo->text();
    CodSubGrupo->setText(r.CodSubGrupo.trimmed());
    // Comes after the subgroup's code is written, since it selects the list's entry from that
    // field.
    reabreSubgrupos();
    CodFabric->setText(r.CodFabricante.trimmed());
    BuscaFabricante(r.CodFabricante.trimmed());
    PrecoPor->SetValue(r.PrecoPor);
    PrecoCheio->SetValue(r.PrecoCheio);
    TituloProd->setText(p.TituloProd);
    Modelo->setText(p.Modelo);
    URLVideo->setText(p.URLVideo);
    PesoProd->SetValue(p.PesoProd);
    AlturaProd->SetValue(p.AlturaProd);
    LarguraProd->SetValue(p.LarguraProd);
    ProfundidadeProd->SetValue(p.ProfundidadeProd);
    PesoEmbalagemProd->SetValue(p.PesoEmbalagemProd);
    AlturaEmbalagemProd->SetValue(p.AlturaEmbalagemProd);
    LarguraEmbalagemProd->SetValue(p.LarguraEmbalagemProd);
    ProfundidadeEmbalagemProd->SetValue(p.ProfundidadeEmbalagemProd);
    TipoProdWeb->SetValue(static_cast<int>(p.TipoProdWeb));
    Presente->SetValue(static_cast<int>(p.Presente));
    DiasEntregaProd->SetValue(p.DiasEntregaProd);
    QtdeMaxPorVenda->SetValue(p.QtdeMaxPorVenda);
    DescricaoECom->SetTexto(p.DescricaoECom);
    CaracteECom->SetTexto(p.CaracteECom);

    // The manager gets product and group before it loads, and the group is the one that survived
    // BuscaGrupo.
    motor_->CarregaCaracteristicasDoProduto(r.CodProd);
    gerCaracte_->CodProd = r.CodProd;
    gerCaracte_->CodGrupo = CodGrupo->text();
    gerCaracte_->CarregaGrid(motor_->ListaCaracteristicas());
    // The SKU table is loaded last, and SetCodProd goes before CarregaGrid so the product's own
    // row is known. Writing the reference and price above already reached this table through their
    // handlers; the load replaces that.
    if (comSKU_) {
        motor_->CarregaFamilia();
        gerSKU_->SetCodProd(r.CodProd);
        gerSKU_->CarregaGrid(motor_->SKUsFamilia());
    }
}

// Reads the plain fields and the two texts; the characteristics and the SKUs have their own
// methods below. It checks nothing, so ValidaDados must have passed.
void TFCadProdutoECom::LeCampos(TProdutoECom& p)
{
    TProdutoEComReferencia& r = p.DadosReferencia;
    r.CodProd = CodProd->text().trimmed();
    r.Ativo = !Desativado->isChecked();
    r.AtivoECom = !DesativadoEcom->isChecked();
    r.RefFabricante = RefFabricante->text().trimmed();
    r.CodGrupo = CodGrupo->text().trimmed();
    r.CodSubGrupo = CodSubGrupo->text().trimmed();
    r.CodFabricante = CodFabric->text().trimmed();
    r.PrecoPor = PrecoPor->Value();
    r.PrecoCheio = PrecoCheio->Value();
    p.TituloProd = TituloProd->text();
    p.Modelo = Modelo->text();
    p.URLVideo = URLVideo->text();
    p.PesoProd = PesoProd->Value();
    p.AlturaProd = AlturaProd->Value();
    p.LarguraProd = LarguraProd->Value();
    p.ProfundidadeProd = ProfundidadeProd->Value();
    p.PesoEmbalagemProd = PesoEmbalagemProd->Value();
    p.AlturaEmbalagemProd = AlturaEmbalagemProd->Value();
    p.LarguraEmbalagemProd = LarguraEmbalagemProd->Value();
    p.ProfundidadeEmbalagemProd = ProfundidadeEmbalagemProd->Value();
    p.TipoProdWeb = TCadProdutoEComTela::TipoProdWebDe(TipoProdWeb->Value());
    p.Presente = TCadProdutoEComTela::PresenteDe(Presente->Value());
    // The record keeps whole numbers, so a fraction is cut and not rounded: 2.7 would become 2.
    p.DiasEntregaProd = static_cast<int>(std::trunc(DiasEntregaProd->Value()));
    p.QtdeMaxPorVenda = static_cast<int>(std::trunc(QtdeMaxPorVenda->Value()));
    p.DescricaoECom = DescricaoECom->Texto();
    p.CaracteECom = CaracteECom->Texto();
}

void TFCadProdutoECom::LeCaracteristicas(const QString& Codigo, const QString& Grupo, TListaEComDadoCaracteGrupo& Lista)
{
    // LeGrid takes no product or group, so the manager's own fields are set first to the ones the
    // entries must belong to.
    gerCaracte_->CodProd = Codigo;
    gerCaracte_->CodGrupo = Grupo;
    gerCaracte_->LeGrid(Lista);
}

void TFCadProdutoECom::LeSKUs(TListaInformacaoSKU& Lista)
{
    gerSKU_->LeGrid(Lista);
}

// ---------------------------------------------------------------- operations

void TFCadProdutoECom::MostraPaginasIniciais()
{
    pgcPrincipal->setCurrentWidget(tshDadosIniciais);
    pgcECommerce->setCurrentWidget(tshDadosApresentacao);
}

void TFCadProdutoECom::LiberaReferencia()
{
    // While no product is open the reference is another way to find one, through
    // RefFabricanteExit2, so it must accept input. With the code locked the field is left as it
    // is.
    if (CodProd->isEnabled())
        RefFabricante->setEnabled(true);
}

void TFCadProdutoECom::FocaProximoCampo()
{
    MostraPaginasIniciais();
    apresentadorQt::focarSePuder(RefFabricante);
}

void TFCadProdutoECom::LimpaCampos(QObject* Componente)
{
    // The tables are emptied through their managers, whatever Componente is. There is no null
    // test, so this must not run before the pages are built.
    TFrmCadastroBasico::LimpaCampos(Componente);
    gerCaracte_->LimpaGrid();
    gerSKU_->LimpaGrid();
}

void TFCadProdutoECom::OpcaoInclusao()
{
    // The first pages are raised before the base starts the option, so a field that gets the focus
    // is on a visible page. The sibling options keep the same order.
    MostraPaginasIniciais();
    TFrmCadastroBasico::OpcaoInclusao();
    LiberaReferencia();
}

void TFCadProdutoECom::OpcaoAlteracao()
{
    MostraPaginasIniciais();
    TFrmCadastroBasico::OpcaoAlteracao();
    LiberaReferencia();
}

void TFCadProdutoECom::OpcaoConsulta()
{
    MostraPaginasIniciais();
    TFrmCadastroBasico::OpcaoConsulta();
    LiberaReferencia();
}

void TFCadProdutoECom::OpcaoExclusao()
{
    MostraPaginasIniciais();
    // With a record on screen the deletion is immediate. Otherwise the base starts the option and
    // CodProdExit2 deletes when a code is entered.
    if (RegistroSelecionado) {
        ExcluiRegistro();
        BtCancelarClick();
    } else {
        TFrmCadastroBasico::OpcaoExclusao();
    }
    LiberaReferencia();
}

bool TFCadProdutoECom::FiltraListagem()
{
    const std::optional<QString> filtro = cadProdEcomPedeFiltro(this);
    if (!filtro) {
        // Close and CreateDataSet leave the listing open but empty, so a cancelled filter does not
        // keep the results of an earlier one.
        motor_->Listagem().Close();
        motor_->Listagem().CreateDataSet();
        BtCancelarClick();
        return false;
    }
    motor_->FiltraListagem(*filtro);
    return true;
}

// A cancelled filter has already reset the form in FiltraListagem, so nothing is left to do; an
// empty result gets a warning instead of an empty grid.
void TFCadProdutoECom::OpcaoPesquisa()
{
    if (!FiltraListagem())
        return;
    if (motor_->Listagem().IsEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não há dados para serem listados."_s);
        return;
    }
    TFrmCadastroBasico::OpcaoPesquisa();
    // The search grid shows the titled columns only: the group, subgroup
    // and manufacturer codes stay in the listing for the report.
    for (int i = 0; i < motor_->Listagem().FieldCount(); ++i)
        GridPesq->setColumnHidden(i, motor_->Listagem().Fields(i).DisplayLabel.isEmpty());
    GridPesq->selectRow(0);
}

// Opens the listing's current record. It calls the base version by name because this class's
// SelecionaPesquisa first moves the listing to the grid's row, which would undo the step just made
// by RegistroProximo or RegistroAnterior.
void TFCadProdutoECom::SelecionaListagem()
{
    CodProd->setText(motor_->Listagem().FieldByName(u"CodProd"_s).AsString().trimmed());
    TFrmCadastroBasico::SelecionaPesquisa();
}

void TFCadProdutoECom::SelecionaPesquisa()
{
    const QModelIndex linha = GridPesq->currentIndex();
    // Grid rows count from 0 and records from 1: row 4 is record 5. Without a current row the
    // listing stays where it is.
    if (linha.isValid())
        motor_->Listagem().SetRecNo(linha.row() + 1);
    SelecionaListagem();
}

void TFCadProdutoECom::RegistroProximo()
{
    TClientDataSet& l = motor_->Listagem();
    if (l.IsEmpty())
        return;
    // Eof turns true on stepping past the last record, and the listing then wraps to the first;
    // RegistroAnterior wraps the other way with Bof.
    l.Next();
    if (l.Eof())
        l.First();
    SelecionaListagem();
}

void TFCadProdutoECom::RegistroAnterior()
{
    TClientDataSet& l = motor_->Listagem();
    if (l.IsEmpty())
        return;
    l.Prior();
    if (l.Bof())
        l.Last();
    SelecionaListagem();
}

void TFCadProdutoECom::PCamposEnabled(QObject* Componente, bool Liga)
{
    // The base goes first and the lines below correct it. Both descriptions stay disabled even
    // when Liga is true, because they are filled by looking up the codes.
    TFrmCadastroBasico::PCamposEnabled(Componente, Liga);
    for (QPushButton* b : {BtIncluiGrupo, BtIncluiSubGrupo, BtIncluiFabric})
        b->setEnabled(Liga);
    MostraGrupo->setEnabled(false);
    MostraFabricante->setEnabled(false);
    DescricaoECom->SetEnabled(Liga);
    CaracteECom->SetEnabled(Liga);
    gerCaracte_->SetEditavel(Liga);
    gerSKU_->SetEditavel(Liga);
    // Turned off in both directions; CodProdExit2 turns it on again, by permission, once a product
    // is open.
    btExcluiNoECommerce->setEnabled(false);
    HabilitaBotoesSKU();
}

void TFCadProdutoECom::HabilitaBotoesSKU()
{
    // Ok and Cancel of the table make sense only while a row is being edited, and a table that may
    // not be edited has no such row to ask about.
    const bool pode = gerSKU_->PodeEditar();
    const bool editando = pode && gerSKU_->LinhaEmEdicao();
    for (QToolButton* b : {btInclusaoSKU, btAlteracaoSKU, btExclusaoSKU})
        b->setEnabled(pode);
    btOKSKU->setEnabled(editando);
    btCancelarSKU->setEnabled(editando);
}

void TFCadProdutoECom::PMostraDados()
{
    // Reads the stored record again, so unsaved input on the form is dropped.
    motor_->Carrega(CodProd->text().trimmed());
    MostraProduto();
}

void TFCadProdutoECom::PGravaDados()
{
    motor_->GravaDados(*this);
}

// Checks, saves, reports, then restarts the same option without a selected record, ready for
// another product. An exception from Salva skips the reset and reaches the button's handler.
void TFCadProdutoECom::BtOkProdutoClick()
{
    if (!ValidaDados())
        return;
    // Opcao tells the save whether this is an insert or a change, and the text it returns is what
    // the user is shown.
    const QString mensagem = motor_->Salva(*this, Opcao);
    TMessageUtil::MostrarInformacao(mensagem);
    RegistroSelecionado = false;
    PExecutaOpcao();
}

void TFCadProdutoECom::ExcluiRegistro()
{
    motor_->ExcluiRegistro(CodProd->text().trimmed());
}

void TFCadProdutoECom::btExcluiNoECommerceClick()
{
    // The form is cancelled only when the deletion reports success; otherwise the product stays
    // open.
    if (motor_->ExcluiNoECommerce(CodProd->text().trimmed()))
        BtCancelarClick();
}

void TFCadProdutoECom::DesativadoClick()
{
    const bool ativo = !Desativado->isChecked();
    // The product's SKU row is kept in step first. The warning below concerns products that
    // already have store data, so a new one ends early.
    gerSKU_->SetAtivoProduto(ativo);
    if (!motor_->ProdutoECom().TemDadosECommerce)
        return;
    const QString aviso = motor_->DmProdutoECommerce().MensagemAlteracaoAtivo(CodProd->text().trimmed(), ativo);
    if (!aviso.isEmpty())
        TMessageUtil::MostrarInformacao(aviso);
}

void TFCadProdutoECom::abreCadastro(const QString& Nome)
{
    AbrirTelaForm(Nome);
}

void TFCadProdutoECom::CabecalhoLista(TPrintFast& Motor)
{
    // The width, title and column header are set together, as they must match the lines
    // ImprimeLista prints.
    Motor.PageWidth = 160;
    Motor.HeaderData().Title1 = TCadProdutoEComTela::TituloLista();
    Motor.HeaderData().ColHeader1 = TCadProdutoEComTela::ColunasLista();
}

void TFCadProdutoECom::OpcaoLista()
{
    // The filter is asked before the print destination: a cancelled filter
    // prints nothing.
    if (!FiltraListagem())
        return;
    TFrmCadastroBasico::OpcaoLista();
}

void TFCadProdutoECom::ImprimeLista()
{
    // Without a print engine nothing is printed. The rows come from the listing that OpcaoLista
    // has filtered beforehand.
    if (PFRel)
        motor_->ImprimeLista(*PFRel);
}
