/*
 * Searches products by text, order and filters, shows stock, photo, lots and purchases of the
 * current row, and leaves the chosen product in ResultadoPesqProduto(). The constructor builds the
 * widgets and restores the saved options; the first show runs ativar, which applies the parameters
 * and builds the columns. PPesquisaProd gathers the options into one query and fills cdsProduto_,
 * whose cursor moves refresh the details. Similares and Voltar switch between the normal list and
 * one product's similars. closeEvent copies the current row unless UltimaTecla is VK_ESCAPE, then
 * saves the options.
 */
#include "shell/pesquisa/screens/pesq_produto.h"

#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/gerais/parapesq.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "shell/pesquisa/consultas_pesquisa_produto_composicao.h"
#include "shell/pesquisa/conf_pesquisa_bo.h"
#include "shell/pesquisa/consultas_pesquisa_produto.h"
#include "shell/pesquisa/estoques_pesquisa_produto.h"
#include "shell/pesquisa/opcoes_pesquisa_produto.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "shell/pesquisa/screens/frm_local_produto.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

// The static lives as long as the program, so TextoPesqProd outlives the dialog and the next
// constructor puts it back in the search field.
TResultadoPesqProduto& ResultadoPesqProduto()
{
    static TResultadoPesqProduto r;
    return r;
}

namespace {

const QString kSecao = QStringLiteral("FPesqProduto");
// The "Procurar por" choices as the settings file stores them; NCM (8) is
// never stored.
const char kLetras[] = "NRFCOESD";

QString arquivoConfiguracao()
{
    return plataforma::arquivoNaPasta(QStringLiteral("Quenvar.ini"));
}

// Asks for the instance at each use instead of keeping the pointer, because closeEvent destroys
// it.
TParametrosBO* parametrosPesquisa()
{
    return TParametrosBO::getInstancia(TFrmBasico::ConexaoPrincipal());
}

// Stock as the labels show it.
QString textoEstoque(double Estoque)
{
    return formatoBR::numero(Estoque, 2, false);
}

// An empty read-only table that selects whole rows. Pai owns it; the number of titles fixes the
// number of columns, which preencherLista respects.
QTableWidget* novaLista(QWidget* Pai, const char* Nome, const QStringList& Titulos)
{
    auto* t = new QTableWidget(0, static_cast<int>(Titulos.size()), Pai);
    t->setObjectName(QLatin1String(Nome));
    t->setHorizontalHeaderLabels(Titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

void preencherLista(QTableWidget* Lista, const QList<QStringList>& Linhas)
{
    // Dropping to zero rows first deletes the old items, so a shorter new row leaves no cell of
    // the previous product behind. The table owns the items set below, and cells beyond its
    // columns are ignored.
    Lista->setRowCount(0);
    Lista->setRowCount(static_cast<int>(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < Linhas.at(l).size() && c < Lista->columnCount(); ++c)
            Lista->setItem(l, c, new QTableWidgetItem(Linhas.at(l).at(c)));
}

// An invalid date and the zero date both show as an empty cell.
QString textoData(const QDateTime& Data)
{
    return Data.isValid() && !datas::ehDataZero(Data) ? formatoBR::data(Data.date()) : QString();
}

// Index for the Sim/Não/Ambos groups: "0" and "1" are taken as they are, and anything else, such
// as an empty or damaged setting, becomes 2, "Ambos".
int lerTresEstados(const QString& Valor)
{
    if (Valor == QLatin1String("0"))
        return 0;
    if (Valor == QLatin1String("1"))
        return 1;
    return 2;
}

}  // namespace

TFPesqProduto::TFPesqProduto(QWidget* Pai) : TFrmBasico(Pai), dados_(std::make_unique<TConsultasPesquisaProduto>(ConexaoPrincipal()))
{
    setObjectName(QStringLiteral("FPesqProduto"));
    setWindowTitle(QStringLiteral("Pesquisa de Produtos"));
    auto& r = ResultadoPesqProduto();
    // Cleared at once, so that leaving with Esc, which copies nothing, does not hand back the
    // product of an earlier search. TextoPesqProd is kept, since it refills the field below.
    r.CodProdPesq.clear();
    r.DescProdPesq.clear();
    r.Desc2ProdPesq.clear();
    cdsProduto_ = new TClientDataSet(this);
    criarTela();
    edtPesquisa_->setText(r.TextoPesqProd);
    const auto paracad = parametrosPesquisa()->RetornaParacad();
    vinculoCodigoFilial_ = opcoesPesquisaProduto::VinculoCodigoFilial(ConexaoPrincipal());
    if (paracad && !paracad->GetCampolivreprod1().isEmpty()) {
        const QString t = paracad->GetCampolivreprod1();
        // The first free field, when it has a caption, becomes an eighth sort option with index 7.
        // A caption "COR DO ITEM" is shown as "Cor do item".
        rgOrdenar_->AdicionarItem(t.left(1).toUpper() + t.mid(1).toLower());
    }
    // Has to follow the optional eighth item: the saved sort index is checked against the number
    // of options, and 7 would otherwise be turned into 0.
    lerConfiguracao();
    cbAplicacao_->addItem(QStringLiteral("<TODOS>"), QStringLiteral("000000"));
    for (const auto& [codigo, nome] : dados_->Aplicacoes())
        cbAplicacao_->addItem(nome, codigo);
    edtCodAplic_->setText(QStringLiteral("000000"));
}

// Defined here because deleting dados_ needs the complete TConsultasPesquisaProduto, which this
// file includes.
TFPesqProduto::~TFPesqProduto() = default;

// Builds and connects the widgets; their values come later, from lerConfiguracao and ativar. The
// order of the radio options matters, since their indexes go into the query and the settings file.
void TFPesqProduto::criarTela()
{
    resize(930, 476);
    auto* principal = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    principal->addLayout(topo);

    topo->addWidget(new QLabel(QStringLiteral("Digite parte ou  descrição/referência completa a ser pesquisada"), this), 0, 0);
    edtPesquisa_ = new QLineEdit(this);
    edtPesquisa_->setObjectName(QStringLiteral("edtPesquisa"));
    // setText does not emit textEdited, so the handler does not call itself. It does move the
    // cursor to the end, hence the saved position, which lets the user type in the middle of the
    // text. The photo goes because the text no longer matches it.
    connect(edtPesquisa_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtPesquisa_->cursorPosition();
        edtPesquisa_->setText(t.toUpper());
        edtPesquisa_->setCursorPosition(pos);
        limparFoto();
    });
    topo->addWidget(edtPesquisa_, 1, 0);
    topo->addWidget(new QLabel(QStringLiteral("Selecione a aplicação a ser pesquisada"), this), 2, 0);
    auto* aplicacao = new QHBoxLayout;
    edtCodAplic_ = new QLineEdit(this);
    edtCodAplic_->setObjectName(QStringLiteral("edtCodAplic"));
    edtCodAplic_->setMaxLength(6);
    // No validator: eventFilter refuses the characters that are not digits.
    edtCodAplic_->setValidator(nullptr);
    cbAplicacao_ = new QComboBox(this);
    cbAplicacao_->setObjectName(QStringLiteral("cbAplicacao"));
    aplicacao->addWidget(edtCodAplic_);
    aplicacao->addWidget(cbAplicacao_, 1);
    topo->addLayout(aplicacao, 3, 0);
    connect(edtCodAplic_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Compared in the six-character form that the list keeps as item data. While the code
        // typed so far matches no application, the list stays where it was.
        const int i = cbAplicacao_->findData(FStrZero(t, 6));
        if (i >= 0)
            cbAplicacao_->setCurrentIndex(i);
    });
    connect(cbAplicacao_, &QComboBox::activated, this,
            [this](int i) { edtCodAplic_->setText(cbAplicacao_->itemData(i).toString()); });

    rgOrdenar_ = new TRadioGroup(QStringLiteral("Ordernar por"),
                                 {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Descrição 2"),
                                  QStringLiteral("Descrição 3"), QStringLiteral("Referência"), QStringLiteral("Ref.Fabricante"),
                                  QStringLiteral("NCM")},
                                 1, this);
    rgOrdenar_->setObjectName(QStringLiteral("rgOrdenar"));
    rgProcurar_ = new TRadioGroup(QStringLiteral("Procurar por"),
                                  {QStringLiteral("Nome"), QStringLiteral("Referência"), QStringLiteral("Ref. Fabricante"),
                                   QStringLiteral("Contendo"), QStringLiteral("Referência do Fornecedor"),
                                   QStringLiteral("Descrição 2"), QStringLiteral("Descrição 3"),
                                   QStringLiteral("Contendo em todas as descrições"), QStringLiteral("NCM")},
                                  2, this);
    rgProcurar_->setObjectName(QStringLiteral("rgProcurar"));
    const QStringList simNao = {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Ambos")};
    rgBloqueados_ = new TRadioGroup(QStringLiteral(" Produtos bloqueados"), simNao, 1, this);
    rgBloqueados_->setObjectName(QStringLiteral("rgBloqueados"));
    rgAtivos_ = new TRadioGroup(QStringLiteral(" Produtos ativos"), simNao, 1, this);
    rgAtivos_->setObjectName(QStringLiteral("rgAtivos"));
    rgBloqueados_->SetItemIndex(2);
    rgAtivos_->SetItemIndex(2);
    // Both filters start hidden and on "Ambos"; ativar shows them when MostraInativos and
    // MostraFiltrosInativos are both set.
    rgBloqueados_->hide();
    rgAtivos_->hide();
    rgEstoque_ = new TRadioGroup(QStringLiteral(" Produtos com estoque "),
                                 {QStringLiteral("Todos"), QStringLiteral("Apenas positivo"), QStringLiteral("Apenas negativo"),
                                  QStringLiteral("Negativo e zerado"), QStringLiteral("Exceto zerados")},
                                 1, this);
    rgEstoque_->setObjectName(QStringLiteral("rgEstoque"));
    imgFoto_ = new QLabel(this);
    imgFoto_->setObjectName(QStringLiteral("imgFoto"));
    imgFoto_->setFixedSize(120, 120);
    auto* grupos = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(rgOrdenar_), static_cast<QWidget*>(rgProcurar_),
                       static_cast<QWidget*>(rgBloqueados_), static_cast<QWidget*>(rgAtivos_),
                       static_cast<QWidget*>(rgEstoque_), static_cast<QWidget*>(imgFoto_)})
        grupos->addWidget(w);
    topo->addLayout(grupos, 0, 1, 4, 1);

    auto* meio = new QHBoxLayout;
    grid_ = new TGradePesquisa(this);
    grid_->setObjectName(QStringLiteral("DbGridPesquisaProd"));
    grid_->setFont(QFont(QStringLiteral("Monospace")));
    grid_->DefinirDataSet(cdsProduto_);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { Finalizar(); });
    auto* configurar = new QAction(QStringLiteral("Configurar Pesquisa"), grid_);
    configurar->setObjectName(QStringLiteral("ConfigurarPesquisa"));
    connect(configurar, &QAction::triggered, this, &TFPesqProduto::ConfigurarPesquisa);
    grid_->addAction(configurar);
    // With this policy Qt builds the context menu from the grid's own actions, so adding the
    // action above is enough.
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    gridAplicacoes_ = new QListWidget(this);
    gridAplicacoes_->setObjectName(QStringLiteral("gridAplicacoes"));
    gridAplicacoes_->hide();
    meio->addWidget(grid_, 1);
    meio->addWidget(gridAplicacoes_);
    principal->addLayout(meio, 1);

    pnlInferior_ = new QWidget(this);
    pnlInferior_->setObjectName(QStringLiteral("pnlInferior"));
    auto* inferior = new QHBoxLayout(pnlInferior_);
    inferior->setContentsMargins(0, 0, 0, 0);
    grdEstoqueFiliais_ = novaLista(pnlInferior_, "grdEstoqueFiliais",
                                   {QStringLiteral("Filial"), QStringLiteral("Empresa"), QStringLiteral("Estoque"),
                                    QStringLiteral("Grade"), QStringLiteral("Produto")});
    grdLotes_ = novaLista(pnlInferior_, "grdLotes",
                          {QStringLiteral("Filial"), QStringLiteral("Lote"), QStringLiteral("Fabricação"),
                           QStringLiteral("Validade"), QStringLiteral("Quantidade"), QStringLiteral("Reservada"),
                           QStringLiteral("Disponível")});
    inferior->addWidget(grdEstoqueFiliais_);
    inferior->addWidget(grdLotes_, 1);
    grdEstoqueFiliais_->hide();
    grdLotes_->hide();
    pnlInferior_->setMaximumHeight(140);
    pnlInferior_->hide();
    principal->addWidget(pnlInferior_);

    // The purchased quantities float over the grid's right edge.
    pnlQtdComprada_ = new QGroupBox(QStringLiteral(" Quantidades compradas"), this);
    pnlQtdComprada_->setObjectName(QStringLiteral("pnlQtdComprada"));
    grdQtdComprada_ = novaLista(pnlQtdComprada_, "grdQtdComprada",
                                {QStringLiteral("Núm. OC"), QStringLiteral("Data Entrega"), QStringLiteral("Quantidade")});
    (new QVBoxLayout(pnlQtdComprada_))->addWidget(grdQtdComprada_);
    // No layout manages this panel, so it needs a size of its own. PMostraQtdComprada uses the
    // width of 300 to place it.
    pnlQtdComprada_->resize(300, 130);
    pnlQtdComprada_->hide();

    auto* botoes = new QHBoxLayout;
    lblEstoque_ = new QLabel(QStringLiteral("Estoque:"), this);
    lblValorEstoque_ = new QLabel(this);
    lblValorEstoque_->setObjectName(QStringLiteral("lblValorEstoque"));
    lblGrade_ = new QLabel(QStringLiteral("Grade:"), this);
    lblValorGrade_ = new QLabel(this);
    lblValorGrade_->setObjectName(QStringLiteral("lblValorGrade"));
    // These four show only while the grid has the focus; the focusChanged handler below switches
    // them together.
    for (QLabel* l : {lblEstoque_, lblValorEstoque_, lblGrade_, lblValorGrade_}) {
        l->hide();
        botoes->addWidget(l);
    }
    lblEstoqueSegundaFilial_ = new QLabel(this);
    lblEstoqueSegundaFilial_->setObjectName(QStringLiteral("lblEstoqueSegundaFilial"));
    lblEstoqueSegundaFilial_->hide();
    botoes->addWidget(lblEstoqueSegundaFilial_);
    auto* legenda = new QGroupBox(QStringLiteral(" Legenda "), this);
    auto* legendaLayout = new QHBoxLayout(legenda);
    for (const auto& t : {QStringLiteral("Promocional"), QStringLiteral("Similar"), QStringLiteral("Similar/Promocional")})
        legendaLayout->addWidget(new QLabel(t, legenda));
    lblLegendaBloqueado_ = new QLabel(QStringLiteral("Bloqueado/Desativado"), legenda);
    legendaLayout->addWidget(lblLegendaBloqueado_);
    botoes->addWidget(legenda);
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        // In a QDialog, Enter can press an auto-default button. Turning that off leaves the key to
        // TeclaEnter, which decides by the focused field.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    };
    botao(btLocalizacoes_, "btLocalizacoes", QStringLiteral("Visualizar localizações"));
    btLocalizacoes_->hide();
    connect(btLocalizacoes_, &QPushButton::clicked, this, &TFPesqProduto::visualizarLocalizacoes);
    botao(btVoltar_, "btVoltar", QStringLiteral("Voltar"));
    botao(btSimilares_, "btSimilares", QStringLiteral("Similares"));
    botao(btLimpar_, "btLimpar", QStringLiteral("Limpar"));
    botao(btFinalizar_, "btFinalizar", QStringLiteral("Finalizar"));
    botao(btSair_, "btSair", QStringLiteral("Sair"));
    btVoltar_->hide();
    btSimilares_->hide();
    connect(btVoltar_, &QPushButton::clicked, this, &TFPesqProduto::Voltar);
    connect(btSimilares_, &QPushButton::clicked, this, &TFPesqProduto::Similares);
    connect(btLimpar_, &QPushButton::clicked, this, &TFPesqProduto::Limpar);
    connect(btFinalizar_, &QPushButton::clicked, this, &TFPesqProduto::Finalizar);
    connect(btSair_, &QPushButton::clicked, this, &TFPesqProduto::Sair);
    principal->addLayout(botoes);
    principal->addWidget(new QLabel(
        QStringLiteral("Para configurar os campos que irão aparecer na pesquisa click com o botão direito do mouse na grid acima."),
        this));

    // Each move of the cursor refreshes the details and then the "Similares" button, whether it
    // comes from the keyboard, the mouse or a loop in this class.
    connect(cdsProduto_, &TClientDataSet::cursorMovido, this, [this] {
        PAtualizaDetalhes();
        PChecaBtProdSim();
    });
    // The signal covers the whole application, so focus going to another window also hides the
    // labels. Passing this as context ends the connection with the dialog. The stock text comes
    // from ultimoEstoque_, without another query.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* novo) {
        const bool naGrade = novo == grid_;
        if (naGrade)
            lblValorEstoque_->setText(textoEstoque(ultimoEstoque_));
        for (QLabel* l : {lblEstoque_, lblValorEstoque_, lblGrade_, lblValorGrade_})
            l->setVisible(naGrade);
        if (naGrade) {
            const auto paratlm = parametrosPesquisa()->RetornaParatlm();
            // Shown on entering the grid and not hidden on leaving it: a click takes the focus
            // away from the grid, and the button must still be there. Limpar hides it.
            btLocalizacoes_->setVisible(paratlm && paratlm->GetMultiplasLocalizacoesProduto() == 1);
        }
    });
    // The grid asks for the colour by row number, so painting does not move the data set's cursor.
    grid_->CorFundo = [this](int Linha) { return corLinha(Linha); };
    // Choosing Nome or Referência from the keyboard (an accelerator or the
    // side arrows) starts a new search.
    for (int i : {0, 1})
        connect(rgProcurar_->Botao(i), &QRadioButton::toggled, this, [this](bool marcado) {
            // After the key's own work, so the search field keeps the
            // focus that Limpar gives it.
            if (marcado && UltimaTecla != 0 && UltimaTecla != VK_UP && UltimaTecla != 40)
                QMetaObject::invokeMethod(this, &TFPesqProduto::Limpar, Qt::QueuedConnection);
        });
}

// Restores the options from the settings file. Each index is checked before use, because the file
// can be edited or come from a setup with other options; a value that does not fit falls back to a
// default.
void TFPesqProduto::lerConfiguracao()
{
    const TIniFile ini(arquivoConfiguracao());
    const QString letra = ini.ReadString(kSecao, QStringLiteral("ProcurarProdutoPor"));
    // The position in kLetras is the option's index: "C" gives 3, "Contendo". The size test is
    // needed because indexOf finds an empty string at 0 and a longer text such as "RF" at 1; both
    // count as unknown and select "Nome".
    const int procurar = letra.size() == 1 ? QString::fromLatin1(kLetras).indexOf(letra) : -1;
    rgProcurar_->SetItemIndex(procurar < 0 ? 0 : procurar);
    const int ordenar = ini.ReadString(kSecao, QStringLiteral("Ordenar"), QStringLiteral("0")).toInt();
    rgOrdenar_->SetItemIndex(ordenar >= 0 && ordenar < rgOrdenar_->Count() ? ordenar : 0);
    const int estoque = ini.ReadInteger(kSecao, QStringLiteral("Estoque"), 0);
    rgEstoque_->SetItemIndex(estoque >= 0 && estoque < rgEstoque_->Count() ? estoque : 0);
    rgBloqueados_->SetItemIndex(lerTresEstados(ini.ReadString(kSecao, QStringLiteral("ProdutosBloqueados"), QStringLiteral("2"))));
    rgAtivos_->SetItemIndex(lerTresEstados(ini.ReadString(kSecao, QStringLiteral("ProdutosAtivos"), QStringLiteral("2"))));
    resize(ini.ReadInteger(kSecao, QStringLiteral("Width"), 930), ini.ReadInteger(kSecao, QStringLiteral("Height"), 476));
    mostraSegundaFilial_ = ini.ReadString(kSecao, QStringLiteral("EstoqueSegundaFilial"), QStringLiteral("N")) == QLatin1String("S");
}

void TFPesqProduto::salvarConfiguracao()
{
    TIniFile ini(arquivoConfiguracao());
    const int procurar = rgProcurar_->ItemIndex();
    // Index 8 lies past the eight letters, so with NCM selected nothing is written and the letter
    // saved before stays. The lower bound covers a group without a selection.
    if (procurar >= 0 && procurar < 8)
        ini.WriteString(kSecao, QStringLiteral("ProcurarProdutoPor"), QString(QLatin1Char(kLetras[procurar])));
    ini.WriteInteger(kSecao, QStringLiteral("Ordenar"), rgOrdenar_->ItemIndex());
    ini.WriteInteger(kSecao, QStringLiteral("Estoque"), rgEstoque_->ItemIndex());
    ini.WriteInteger(kSecao, QStringLiteral("ProdutosBloqueados"), rgBloqueados_->ItemIndex());
    ini.WriteInteger(kSecao, QStringLiteral("ProdutosAtivos"), rgAtivos_->ItemIndex());
    ini.WriteInteger(kSecao, QStringLiteral("Width"), width());
    ini.WriteInteger(kSecao, QStringLiteral("Height"), height());
    // Widths are kept by position: the key for the first column ends in 0, whichever field is
    // shown there. montarColunas reads the same keys.
    for (int i = 0; i < grid_->QuantidadeColunas(); ++i)
        ini.WriteInteger(QStringLiteral("DbGridPesquisaProd"), QStringLiteral("DbPesqProdCol%1").arg(i), grid_->columnWidth(i));
}

void TFPesqProduto::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Qt sends a show event each time the dialog appears again, so the flag limits ativar to the
    // first one.
    if (!ativado_) {
        ativado_ = true;
        ativar();
    }
}

// Runs at the first show rather than in the constructor, so flags and the table key set in between
// still count. The key is normalised before the local field is adjusted and the columns are built,
// since both depend on it.
void TFPesqProduto::ativar()
{
    TabelaPesquisa() = confPesquisa::NormalizaChaveProduto(TabelaPesquisa());
    tabela_ = TabelaPesquisa();
    const auto paratlm = parametrosPesquisa()->RetornaParatlm();
    try {
        // A failure here only gives a warning; the columns are still built and the search can be
        // used.
        confPesquisa::PAjustaCampoLocal(ConexaoPrincipal(), tabela_, paratlm ? paratlm->GetContestoquelocal() : 0);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    montarColunas();
    edtPesquisa_->setFocus();
    if (FVendeSomenteCodBarra()) {
        for (int i : {0, 2, 3, 4, 5, 6, 7})
            rgProcurar_->Botao(i)->setEnabled(false);
        // With sales by bar code only, the search is fixed on "Referência"; PPesquisaProd tests
        // this same index before it looks up the code.
        rgProcurar_->SetItemIndex(1);
    }
    const auto parafat = parametrosPesquisa()->RetornaParafat();
    const bool estoqueFiliais = FEstoqueTodasFiliais();
    const bool lotes = parafat && parafat->GetControlelote() == QLatin1String("S");
    grdEstoqueFiliais_->setVisible(estoqueFiliais);
    grdLotes_->setVisible(lotes);
    // The panel holds both tables, so it appears when at least one is wanted. Whether grdLotes_ is
    // hidden also tells PAtualizaDetalhes whether to query the lots.
    pnlInferior_->setVisible(estoqueFiliais || lotes);
    lblEstoqueSegundaFilial_->setVisible(mostraSegundaFilial_);
    const bool filtros = MostraInativos && MostraFiltrosInativos;
    rgBloqueados_->setVisible(filtros);
    rgAtivos_->setVisible(filtros);
    lblLegendaBloqueado_->setVisible(MostraInativos);
}

// Rebuilds the grid's columns from the configuration, then puts the saved widths and the custom
// titles on them. Used at the first show and after the configuration screen.
void TFPesqProduto::montarColunas()
{
    PMontaColunasPesquisaDbx(ConexaoPrincipal(), grid_);
    // The new layout may have gained or lost the purchased-quantity column, so the remembered
    // answer is dropped and PMostraQtdComprada looks again.
    temColunaQtdComprada_.reset();
    const TIniFile ini(arquivoConfiguracao());
    for (int i = 0; i < grid_->QuantidadeColunas(); ++i)
        grid_->Coluna(i).Largura = ini.ReadInteger(QStringLiteral("DbGridPesquisaProd"), QStringLiteral("DbPesqProdCol%1").arg(i), 80);
    if (const auto paracad = parametrosPesquisa()->RetornaParacad()) {
        const QHash<QString, QString> legendas = {{QStringLiteral("CampoLivreProd1"), paracad->GetCampolivreprod1()},
                                                  {QStringLiteral("CampoLivreProd2"), paracad->GetCampolivreprod2()},
                                                  {QStringLiteral("CampoLivreProd3"), paracad->GetCampolivreprod3()},
                                                  {QStringLiteral("CampoLivreProd4"), paracad->GetCampolivreprod4()}};
        try {
            PTitulosCamposLivres(grid_, legendas, QStringLiteral("Prod"));
        } catch (const std::exception&) {
            // A free field beyond the four the products have keeps its name.
        }
    }
    titulosPreco();
    // titulosPreco returns early without its parameters, so the widths and titles set above need
    // this refresh of their own.
    grid_->AtualizarColunas();
    // The decimals come from the configuration row of tabela_ and are applied after each search.
    // No row or a failed read means 0 decimals and does not stop the screen.
    try {
        const auto linha = confPesquisa::FBusca(ConexaoPrincipal(), tabela_);
        decimais_ = linha ? linha->GetDecimais() : 0;
    } catch (const std::exception&) {
        decimais_ = 0;
    }
}

void TFPesqProduto::ConfigurarPesquisa()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    // Unlike the supplier search, this one does not admit managers: the user has to be MESTRE or
    // ADMIN.
    if (usuario != QLatin1String("MESTRE") && usuario != QLatin1String("ADMIN")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa."));
        return;
    }
    TabelaPesquisa() = confPesquisa::NormalizaChaveProduto(TabelaPesquisa());
    tabela_ = TabelaPesquisa();
    try {
        TFConfPesq::Exibe();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // The open rows were fetched for the old configuration. They are closed and the columns
    // rebuilt even if the configuration screen failed, so grid and settings agree either way.
    cdsProduto_->Close();
    montarColunas();
    // The field is disabled while a product's similars are listed, and a disabled widget cannot
    // take the focus.
    if (edtPesquisa_->isEnabled())
        edtPesquisa_->setFocus();
}

// Replaces the titles of the four price columns with those from the parameters. A column that is
// not in the grid is skipped, and an empty title leaves the existing one.
void TFPesqProduto::titulosPreco()
{
    const auto parapdv = parametrosPesquisa()->RetornaParapdv();
    if (!parapdv)
        return;
    const std::pair<const char*, QString> titulos[] = {{"PRECO", parapdv->GetTitulopesqprodpreco()},
                                                   {"PRECO2", parapdv->GetTitulopesqprodpreco2()},
                                                   {"PRECO3", parapdv->GetTitulopesqprodpreco3()},
                                                   {"PRECO4", parapdv->GetTitulopesqprodpreco4()}};
    for (const auto& [campo, titulo] : titulos) {
        const int i = grid_->IndiceColuna(QLatin1String(campo));
        if (i >= 0 && !titulo.isEmpty())
            grid_->Coluna(i).Titulo = titulo;
    }
    grid_->AtualizarColunas();
}

// IgnoraSomenteCodBarra wins over the parameter; without parameters the answer is no.
bool TFPesqProduto::FVendeSomenteCodBarra() const
{
    if (IgnoraSomenteCodBarra)
        return false;
    const auto parapdv = parametrosPesquisa()->RetornaParapdv();
    return parapdv && parapdv->GetVendersomentecodbarra() == QLatin1String("S");
}

void TFPesqProduto::limparFoto()
{
    imgFoto_->clear();
}

bool TFPesqProduto::resultadoAberto() const
{
    return cdsProduto_->Active();
}

// A closed or empty result and a missing column all give an empty string, so callers need not
// check for these cases themselves.
QString TFPesqProduto::campoAtual(const QString& Campo) const
{
    if (!resultadoAberto() || cdsProduto_->IsEmpty())
        return {};
    TCampoMemoria* c = cdsProduto_->FindField(Campo);
    return c ? c->AsString() : QString();
}

// Runs the search and shows its first details. With ComSimilares the list is limited to the
// similars of codigoAntesSimilares_, which must be set beforehand; the bar code lookup is then
// skipped.
void TFPesqProduto::PPesquisaProd(bool ComSimilares)
{
    const int exibeBloq = opcoesPesquisaProduto::ExibeProdBloqDesativado(ConexaoPrincipal());
    const QString naoEncontrado = exibeBloq != 0
                                      ? QStringLiteral("Não existem produtos cadastrados com estas iniciais.")
                                      : QStringLiteral("Não existem produtos cadastrados com essas iniciais.\r"
                                                       "O produto procurado pode estar desativado/bloqueado.");
    auto& resultado = ResultadoPesqProduto();
    // The query below reads this value, so the product found by an earlier bar code must not
    // narrow a new search.
    resultado.ProdutoPesquisado.reset();
    if (!ComSimilares) {
        limparFoto();
        if (rgProcurar_->ItemIndex() == 1 && FVendeSomenteCodBarra()) {
            // Without a registered service the lookup is skipped and the text goes through the
            // ordinary search.
            if (auto* servicos = Registro<IServicosProdutoPesquisa>::atual()) {
                const QString texto = edtPesquisa_->text();
                auto codigo = servicos->PesquisaProduto(ConexaoPrincipal(), texto);
                // The typed text is tried first. If it finds nothing, the lookup is repeated with
                // the reference that ReferenciaAtual gives for it, when there is one.
                const QString atual = dados_->ReferenciaAtual(texto);
                if (!codigo && !atual.isEmpty())
                    codigo = servicos->PesquisaProduto(ConexaoPrincipal(), atual);
                if (!codigo) {
                    TMessageUtil::MostrarErro(exibeBloq != 0
                                                  ? QStringLiteral("Não existem produtos cadastrados com estas iniciais.")
                                                  : QStringLiteral("Não existem produtos cadastrados com estas iniciais.\r"
                                                                   "O produto procurado pode estar desativado/bloqueado."));
                    // Leaves before the query, so the rows already listed stay.
                    return;
                }
                resultado.ProdutoPesquisado = codigo;
            }
        }
    }

    TOpcoesPesquisaProduto o = opcoesPesquisaProduto::Opcoes(ConexaoPrincipal(), tabela_, vinculoCodigoFilial_);
    o.ProcurarPor = rgProcurar_->ItemIndex();
    o.OrdenarPor = rgOrdenar_->ItemIndex();
    o.Estoque = rgEstoque_->ItemIndex();
    o.Ativos = rgAtivos_->ItemIndex();
    o.Bloqueados = rgBloqueados_->ItemIndex();
    // isVisibleTo tells whether the group itself was hidden, without depending on the dialog being
    // on screen, as isVisible would.
    o.FiltrosVisiveis = rgAtivos_->isVisibleTo(this);
    o.Aplicacao = FStrZero(edtCodAplic_->text(), 6);
    o.Texto = edtPesquisa_->text();
    o.MostraInativos = MostraInativos;
    o.OcultaNaoVendaveis = OcultaNaoVendaveis;
    o.OcultaNaoVendaveisPDV = OcultaNaoVendaveisPDV;
    o.CodProdPesquisado = resultado.ProdutoPesquisado;
    if (ComSimilares)
        o.Similares = dados_->Similares(codigoAntesSimilares_);

    // Override cursors are stacked, so this one needs exactly one restore on each path: in the
    // catch, or after the columns are formatted. On failure the data set is closed, so no partial
    // list stays, and the error goes on to the caller.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        PCopiaConsultaDataSet(ConexaoPrincipal(), FComporPesquisaProduto(o, ConexaoPrincipal()), *cdsProduto_);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        cdsProduto_->Close();
        throw;
    }
    // Set before the test for an empty result, because that branch calls Limpar, which does its
    // full reset only when this is true.
    pesquisou_ = true;
    PDecimaisColunasGrid(grid_, decimais_);
    PLarguraColunasData(grid_);
    PAcertaCampoBlob(grid_);
    QApplication::restoreOverrideCursor();

    // Nothing found: the warning comes first, then Limpar empties the field and closes the result,
    // and the focus goes back to the text for another try.
    if (cdsProduto_->IsEmpty()) {
        limparFoto();
        TMessageUtil::MostrarAlerta(naoEncontrado);
        UltimaTecla = 0;
        Limpar();
        edtPesquisa_->setFocus();
        return;
    }
    grid_->setFocus();
    PAtualizaDetalhes();
    PChecaBtProdSim();
    if (!ComSimilares)
        titulosPreco();
}

// Background of one row. Inactive or blocked comes before the other states; after that, having
// similars and being promotional give three combinations of colour. An invalid QColor means the
// row has no colour of its own, and a column missing from the query counts as not set.
QColor TFPesqProduto::corLinha(int Linha)
{
    auto valor = [&](const char* Campo) {
        TCampoMemoria* c = cdsProduto_->FindField(QLatin1String(Campo));
        return c ? cdsProduto_->ValorNaLinha(Linha, c->Index()).toString() : QString();
    };
    if (valor("ATIVO") == QLatin1String("N") || valor("PRODBLOQUEADO") == QLatin1String("S"))
        return QColor(0xD3, 0xD3, 0xD3);
    const bool promocional = valor("PR") == QLatin1String("1");
    // Asked for each row that gets this far, hence the cache in FTemSimilar; without it, drawing
    // the grid would query the similars again and again.
    if (FTemSimilar(valor("CODPROD")))
        return promocional ? QColor(0xAE, 0xFF, 0xFF) : QColor(Qt::yellow);
    return promocional ? QColor(0xB8, 0xEA, 0xCC) : QColor();
}

void TFPesqProduto::visualizarLocalizacoes()
{
    const QString codigo = campoAtual(QStringLiteral("CODPROD"));
    try {
        TFrmLocalProduto::Exibe(ValoresLogin().FilialLogada, codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // Puts the cursor on the first row with the code that was current before the locations were
    // shown.
    for (cdsProduto_->First(); !cdsProduto_->Eof(); cdsProduto_->Next())
        if (campoAtual(QStringLiteral("CODPROD")) == codigo)
            break;
    grid_->setFocus();
}

// Refreshes everything shown about the current product: stock, grade, photo, applications,
// purchases, branches and lots. Returns at once without a row, so the cursor signal may arrive
// while the data set is closed or empty.
void TFPesqProduto::PAtualizaDetalhes()
{
    if (!resultadoAberto() || cdsProduto_->IsEmpty())
        return;
    const QString codigo = campoAtual(QStringLiteral("CODPROD"));
    // Also kept in ultimoEstoque_, so the label can be filled again when the grid regains the
    // focus.
    ultimoEstoque_ = dados_->EstoqueFilial(ValoresLogin().FilialLogada, codigo);
    lblValorEstoque_->setText(textoEstoque(ultimoEstoque_));
    if (mostraSegundaFilial_) {
        const auto segunda = estoquesPesquisaProduto::atual()->EstoqueSegundaFilial(ConexaoPrincipal(),
                                                                                    ValoresLogin().FilialLogada, codigo);
        lblEstoqueSegundaFilial_->setText(segunda ? textoEstoque(*segunda) : QString());
    }
    // Used when the query has no CODGRADE column. The first four characters serve as the grade
    // code for the branch stock below, so "0000 - Grade Padrão" gives "0000"; a label in another
    // form would break that call.
    QString rotulo = QStringLiteral("0000 - Grade Padrão");
    if (cdsProduto_->FindField(QStringLiteral("CODGRADE")))
        rotulo = dados_->RotuloGrade(codigo, campoAtual(QStringLiteral("CODGRADE")));
    lblValorGrade_->setText(rotulo);
    if (auto* servicos = Registro<IServicosProdutoPesquisa>::atual()) {
        const QImage foto = servicos->FotoProduto(ConexaoPrincipal(), codigo);
        // A product without a photo clears the image, or the previous product's would remain
        // beside it.
        if (foto.isNull())
            limparFoto();
        else
            imgFoto_->setPixmap(QPixmap::fromImage(foto).scaled(imgFoto_->size(), Qt::KeepAspectRatio));
    }
    PCompoeGridAplic(codigo);
    PMostraQtdComprada(codigo);
    if (FEstoqueTodasFiliais())
        PCarregaEstoqueFiliais(codigo, rotulo.left(4));
    // isHidden reflects the choice made in ativar, so the lots are not queried while their table
    // is switched off.
    if (!grdLotes_->isHidden())
        PCarregaLotes(codigo);
}

// Either of two separate parameters turns the branch stock on; one that could not be loaded counts
// as off.
bool TFPesqProduto::FEstoqueTodasFiliais() const
{
    const auto parapdv = parametrosPesquisa()->RetornaParapdv();
    const auto parapesq = parametrosPesquisa()->RetornaParapesq();
    return (parapdv && parapdv->GetEstoquetodasfiliais() == QLatin1String("S"))
           || (parapesq && parapesq->GetEstoquefiliais() == QLatin1String("S"));
}

void TFPesqProduto::PMostraQtdComprada(const QString& CodProd)
{
    // Hidden first, so each early return below leaves no purchases of the previous product on
    // screen.
    pnlQtdComprada_->hide();
    // Looked up once per column layout and remembered; montarColunas resets it. Without the column
    // in the grid, the purchases are not queried.
    if (!temColunaQtdComprada_)
        temColunaQtdComprada_ = grid_->IndiceColuna(QStringLiteral("QUANTIDADECOMPRADA")) >= 0;
    if (!*temColunaQtdComprada_)
        return;
    const auto compras =
        estoquesPesquisaProduto::atual()->QuantidadesCompradas(ConexaoPrincipal(), ValoresLogin().FilialLogada, CodProd);
    if (compras.isEmpty())
        return;
    QList<QStringList> linhas;
    for (const auto& c : compras)
        linhas << QStringList{c.GetNumerooc(), textoData(c.GetDtEntrega()), formatoBR::numero(c.GetQuantidade(), 2)};
    preencherLista(grdQtdComprada_, linhas);
    const QRect g = grid_->geometry();
    // Set against the grid's right edge, 16 pixels in and just below the header. With the grid at
    // left 10 and 900 wide, the panel starts at 10 + 900 - 300 - 16 = 594. It is worked out again
    // each time, so a resized window is taken into account.
    pnlQtdComprada_->move(g.left() + g.width() - pnlQtdComprada_->width() - 16, g.top() + grid_->horizontalHeader()->height());
    pnlQtdComprada_->show();
    // The panel and the grid are siblings that overlap, so it has to be brought to the front.
    pnlQtdComprada_->raise();
}

void TFPesqProduto::PCarregaEstoqueFiliais(const QString& CodProd, const QString& CodGrade)
{
    QList<QStringList> linhas;
    for (const auto& e : estoquesPesquisaProduto::atual()->EstoqueFiliais(ConexaoPrincipal(), CodProd, CodGrade))
        linhas << QStringList{e.GetCodempresa(), e.GetNomeempresa(), formatoBR::numero(e.GetEstoque(), 2), e.GetCodgrade(),
                              e.GetCodprod()};
    preencherLista(grdEstoqueFiliais_, linhas);
}

// Lists the lots of the logged branch, or passes no branch when GetEstoquefiliais is "S". The
// first column shows the branch of each row.
void TFPesqProduto::PCarregaLotes(const QString& CodProd)
{
    const auto parapesq = parametrosPesquisa()->RetornaParapesq();
    const bool todas = parapesq && parapesq->GetEstoquefiliais() == QLatin1String("S");
    QList<QStringList> linhas;
    for (const auto& l :
         estoquesPesquisaProduto::atual()->Lotes(ConexaoPrincipal(), todas ? QString() : ValoresLogin().FilialLogada, CodProd))
        linhas << QStringList{l.GetCodempresa(),
                              l.GetCodlote(),
                              textoData(l.GetDtFabricacao()),
                              textoData(l.GetDtValidade()),
                              formatoBR::numero(l.GetQuantidade(), 2),
                              formatoBR::numero(l.GetQtdereservada(), 2),
                              formatoBR::numero(l.GetDisponivel(), 2)};
    preencherLista(grdLotes_, linhas);
}

void TFPesqProduto::PCompoeGridAplic(const QString& CodProd)
{
    const QStringList aplicacoes = dados_->AplicacoesDoProduto(resultadoAberto() ? CodProd : QString());
    gridAplicacoes_->clear();
    gridAplicacoes_->addItems(aplicacoes);
    // A product without applications gives the list's space back to the grid.
    gridAplicacoes_->setVisible(!aplicacoes.isEmpty());
}

// Prepares the memo columns for display. It looks the fields up in the data set, so it runs after
// each load; columns without a matching field are passed over.
void TFPesqProduto::PAcertaCampoBlob(TGradePesquisa* Grid)
{
    TClientDataSet* ds = Grid->DataSet();
    if (!ds)
        return;
    for (int i = 0; i < Grid->QuantidadeColunas(); ++i) {
        TCampoMemoria* campo = ds->FindField(Grid->Coluna(i).Campo);
        if (!campo || Grid->Coluna(i).Campo.isEmpty() || campo->DataType != db::TipoCampo::Memo)
            continue;
        Grid->Coluna(i).Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        // The handler joins the text into one line, which a grid row needs. The test is on the
        // column's title, and other memo columns keep their own text.
        if (Grid->TituloColuna(i) == QLatin1String("OBSERVACAO"))
            campo->OnGetText = &TFPesqProduto::PAcertaBlobGetText;
    }
    Grid->AtualizarColunas();
}

// Joins the lines of a memo with spaces. "A\r\n B \n" splits into "A", " B " and an empty end; the
// end is dropped and the result is "A B " with its trailing space. "\r\n" comes first in the
// pattern so that it counts as one break, not two.
void TFPesqProduto::PAcertaBlobGetText(TCampoMemoria& Sender, QString& Text, bool)
{
    Text.clear();
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = Sender.AsString().split(quebra);
    // A final line break closes the last line; it opens no other.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (const QString& linha : linhas)
        Text += linha.trimmed() + QLatin1Char(' ');
}

// Climbs the parents because mouse events reach a table's inner viewport rather than the table
// itself. It stops at this dialog, and a null widget gives false.
bool TFPesqProduto::gradeDeDados(const QWidget* Controle) const
{
    for (const QWidget* w = Controle; w && w != this; w = w->parentWidget())
        if (w == grid_ || w == gridAplicacoes_ || w == grdEstoqueFiliais_ || w == grdLotes_ || w == grdQtdComprada_)
            return true;
    return false;
}

// Turns the wheel into arrow keys for the focused list, wherever the pointer is in the dialog.
// Returning true swallows the event, so the list does not scroll as well.
bool TFPesqProduto::PTrataRodaMouse(QObject* Objeto, QWheelEvent* Evento)
{
    QWidget* foco = focusWidget();
    if (gradeDeDados(foco)) {
        // Each notch is one row, as the arrow keys move it.
        rodaAcumulada_ += Evento->angleDelta().y();
        // Devices with fine steps send less than 120 at a time, so the rest is carried over: two
        // events of 90 make 180, which gives one Up and leaves 60. A delta of -240 gives two
        // Downs.
        while (std::abs(rodaAcumulada_) >= 120) {
            const bool paraBaixo = rodaAcumulada_ < 0;
            rodaAcumulada_ += paraBaixo ? 120 : -120;
            const int tecla = paraBaixo ? Qt::Key_Down : Qt::Key_Up;
            QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(foco, &pressionada);
            QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(foco, &solta);
        }
        return true;
    }
    // A grid without the focus does not scroll under the wheel.
    return gradeDeDados(static_cast<QWidget*>(Objeto));
}

bool TFPesqProduto::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The type is tested before the cast, since a filter can also receive objects that are not
    // widgets. Widgets outside this dialog are left alone.
    if (Evento->type() == QEvent::Wheel && Objeto->isWidgetType() && isAncestorOf(static_cast<QWidget*>(Objeto)))
        return PTrataRodaMouse(Objeto, static_cast<QWheelEvent*>(Evento));
    if (Objeto == edtCodAplic_ && Evento->type() == QEvent::KeyPress) {
        // The application code takes digits only (Backspace included).
        const QString texto = static_cast<QKeyEvent*>(Evento)->text();
        // A "7" passes and an "A" beeps and is dropped. Keys whose text is empty or a control
        // character, such as the arrows or Enter, are not printable and go through.
        if (texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isDigit()) {
            QApplication::beep();
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// Remembers the answer for each product code, so the similars are queried once per code while the
// dialog is open. closeEvent empties the cache.
bool TFPesqProduto::FTemSimilar(const QString& CodProd)
{
    if (!temSimilar_.contains(CodProd))
        temSimilar_.insert(CodProd, dados_->Similares(CodProd).isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    return temSimilar_.value(CodProd) == QLatin1String("S");
}

void TFPesqProduto::PChecaBtProdSim()
{
    // While "Voltar" is showing, the list already holds similars, so "Similares" is not offered
    // again.
    if (!resultadoAberto() || cdsProduto_->IsEmpty() || !btVoltar_->isHidden())
        return;
    btSimilares_->setVisible(FTemSimilar(campoAtual(QStringLiteral("CODPROD"))));
}

// Switches to the similars of the current product. The text and the code are saved before the
// field is overwritten and the search runs: PPesquisaProd needs the code, and Voltar needs both.
void TFPesqProduto::Similares()
{
    const QString codigo = campoAtual(QStringLiteral("CODPROD"));
    if (codigo.isEmpty())
        return;
    textoAntesSimilares_ = edtPesquisa_->text();
    codigoAntesSimilares_ = codigo;
    // The field now holds a caption, not something to search for, so it and the search type are
    // locked until Voltar or Limpar.
    edtPesquisa_->setEnabled(false);
    rgProcurar_->setEnabled(false);
    edtPesquisa_->setText(QStringLiteral("Similares do produto ") + codigo + QLatin1Char(' ')
                          + campoAtual(QStringLiteral("DESCRICAO")));
    btVoltar_->show();
    btSimilares_->hide();
    PPesquisaProd(true);
}

void TFPesqProduto::Voltar()
{
    edtPesquisa_->setEnabled(true);
    rgProcurar_->setEnabled(true);
    // Hidden before the search, because PChecaBtProdSim does nothing while this button is showing.
    btVoltar_->hide();
    edtPesquisa_->setText(textoAntesSimilares_);
    PPesquisaProd(false);
    // Goes back to the product whose similars were shown. If the repeated search no longer lists
    // it, the cursor returns to the first row instead of staying past the last.
    for (cdsProduto_->First(); !cdsProduto_->Eof(); cdsProduto_->Next())
        if (campoAtual(QStringLiteral("CODPROD")) == codigoAntesSimilares_)
            break;
    if (cdsProduto_->Eof())
        cdsProduto_->First();
    codigoAntesSimilares_.clear();
    btSimilares_->show();
}

void TFPesqProduto::Limpar()
{
    if (pesquisou_) {
        edtPesquisa_->setEnabled(true);
        rgProcurar_->setEnabled(true);
        btSimilares_->hide();
        btVoltar_->hide();
        limparFoto();
        cdsProduto_->Close();
        rgAtivos_->SetItemIndex(2);
        rgBloqueados_->SetItemIndex(2);
        rgEstoque_->SetItemIndex(0);
        edtPesquisa_->clear();
        edtPesquisa_->setFocus();
        btLocalizacoes_->hide();
    }
    // Nothing of the product that was listed stays beside the empty grid.
    grdEstoqueFiliais_->setRowCount(0);
    grdLotes_->setRowCount(0);
    pnlQtdComprada_->hide();
    lblEstoqueSegundaFilial_->clear();
    gridAplicacoes_->hide();
}

// Keeps the text for the next opening and closes; closeEvent then copies the current row.
void TFPesqProduto::Finalizar()
{
    ResultadoPesqProduto().TextoPesqProd = edtPesquisa_->text();
    close();
}

void TFPesqProduto::Sair()
{
    ResultadoPesqProduto().TextoPesqProd = edtPesquisa_->text();
    // Marks the close as a cancel, so closeEvent copies no product. It must be set before close().
    UltimaTecla = VK_ESCAPE;
    close();
}

// Enter depends on the focused field: it searches from the text, the application list or the stock
// filter, chooses in the grid, and goes from the application code to the next field. Setting Tecla
// to 0 marks the key as used.
bool TFPesqProduto::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtPesquisa_) {
        Tecla = 0;
        PPesquisaProd(false);
        return true;
    }
    if (foco == grid_) {
        Tecla = 0;
        Finalizar();
        return true;
    }
    if (foco == cbAplicacao_) {
        Tecla = 0;
        // Choosing with the arrows may not have updated the code field, and the search reads the
        // code from there.
        edtCodAplic_->setText(cbAplicacao_->currentData().toString());
        PPesquisaProd(false);
        grid_->setFocus();
        return true;
    }
    if (foco == edtCodAplic_) {
        Tecla = 0;
        if (edtCodAplic_->text().trimmed().isEmpty()) {
            // No code typed: the clerk picks the application from the list.
            cbAplicacao_->setFocus();
            cbAplicacao_->setCurrentIndex(0);
            cbAplicacao_->showPopup();
            return true;
        }
        const int i = cbAplicacao_->findData(FStrZero(edtCodAplic_->text(), 6));
        if (i >= 0)
            cbAplicacao_->setCurrentIndex(i);
        edtCodAplic_->setText(cbAplicacao_->currentData().toString());
        FocaProximo(true);
        return true;
    }
    if (foco && rgEstoque_->isAncestorOf(foco)) {
        Tecla = 0;
        // Without a text there is nothing to search for yet, so the user is sent to the field
        // first.
        if (edtPesquisa_->text().trimmed().isEmpty())
            edtPesquisa_->setFocus();
        else
            PPesquisaProd(false);
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// Esc leaves at once, even with a list open, and takes the same way out as Sair.
bool TFPesqProduto::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    ResultadoPesqProduto().TextoPesqProd = edtPesquisa_->text();
    UltimaTecla = VK_ESCAPE;
    close();
    return true;
}

void TFPesqProduto::closeEvent(QCloseEvent* Evento)
{
    auto& r = ResultadoPesqProduto();
    // Any close that is not marked as Esc counts as a choice if there is a row. Otherwise the code
    // and descriptions stay as the constructor cleared them.
    if (UltimaTecla != VK_ESCAPE && resultadoAberto() && !cdsProduto_->IsEmpty()) {
        r.CodProdPesq = campoAtual(QStringLiteral("CODPROD"));
        r.DescProdPesq = campoAtual(QStringLiteral("DESCRICAO"));
        r.Desc2ProdPesq = campoAtual(QStringLiteral("DESCRICAO2"));
        r.UnidadeProdPesq = campoAtual(QStringLiteral("UNIDADESAIDA"));
        r.ReferenciaProdPesq = campoAtual(QStringLiteral("REFERENCIA"));
        r.PrecoProdPesq = cdsProduto_->FieldByName(QStringLiteral("PRECO")).AsFloat();
        if (cdsProduto_->FindField(QStringLiteral("CODGRADE")))
            r.CodGradeProdPesq = campoAtual(QStringLiteral("CODGRADE"));
    }
    // Saved on each close, cancelled or not. The product's fields are copied above because the
    // data set is closed next.
    salvarConfiguracao();
    cdsProduto_->Close();
    // Similars and parameters may change before the dialog is used again, so neither the cached
    // answers nor the shared parameter object is kept beyond this close.
    temSimilar_.clear();
    TParametrosBO::destruirInstancia();
    TFrmBasico::closeEvent(Evento);
}
