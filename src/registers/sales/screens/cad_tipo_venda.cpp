/*
 * Maintains the sale types: code, description, discount or surcharge, commission, price used, and
 * the payment terms a type allows, on a tab of their own. The constructor builds the widgets and
 * hides the options the installation or branch does not use; the Opcao methods then switch modes,
 * clearing, filling or locking the fields. PMostraDados copies a stored type to the screen and
 * keeps it in tipo_, and PGrava starts from that copy when altering. The letter in Opcao decides
 * what Ok does: for "C" and "E" it checks the key alone, for "I" and "A" it runs the validations
 * and then saves. The terms list has to be loaded before its checks are set, since the marks live
 * in the list items themselves.
 */
#include "registers/sales/screens/cad_tipo_venda.h"

#include "core/conexao/conexao.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "params/dav/paramdav.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"
#include "registers/sales/screens/ajuste_tipo_venda.h"

#include <QCheckBox>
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
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <functional>

namespace {

// Shared by DefineClassico and vazioAvisa, so an empty table is announced with the same words in
// both.
const QString kSemTipoVenda = QStringLiteral("Não existe nenhum tipo de venda cadastrado.");

// The parent owns the field. Casas stays at 2 for discount, surcharge and commission, and is 3 for
// the profit percentages.
TNumEdit* campoNumero(QWidget* Pai, const char* Nome, int Casas = 2)
{
    auto* e = new TNumEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->SetDecimals(Casas);
    e->setFixedWidth(90);
    return e;
}

QCheckBox* caixa(QWidget* Pai, const char* Nome, const QString& Titulo)
{
    auto* c = new QCheckBox(Titulo, Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

// The buttons are appended to Botoes in the order of Itens, so a button's position there is the
// item number the rest of the screen works with. They exclude one another because they share the
// group box as parent. With 4 columns, item 5 lands in row 1, column 1.
QGroupBox* grupoRadio(QWidget* Pai, const char* Nome, const QString& Titulo, const QStringList& Itens, int Colunas,
                      QList<QRadioButton*>& Botoes)
{
    auto* g = new QGroupBox(Titulo, Pai);
    g->setObjectName(QLatin1String(Nome));
    auto* l = new QGridLayout(g);
    for (int i = 0; i < Itens.size(); ++i) {
        auto* r = new QRadioButton(Itens.at(i), g);
        r->setObjectName(QLatin1String(Nome) + QString::number(i));
        Botoes << r;
        l->addWidget(r, i / Colunas, i % Colunas);
    }
    return g;
}

// QString::number always writes a point, whatever the locale, hence the replacement: 7.5 becomes
// "7,50".
QString percentual(double Valor)
{
    return QString::number(Valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The movement date of the session, as the special prices' validity is
// compared with it.
QDateTime diaMovimento()
{
    QDate dia = QDate::fromString(ValoresLogin().DataMovimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A session date that is empty or not written as dd/MM/yyyy falls back to today, so the caller
    // always gets a usable day.
    if (!dia.isValid())
        dia = relogio::hoje();
    return QDateTime(dia, QTime(0, 0));
}

}  // namespace

// The key set receives a function rather than a list, so the codes are read through bo() when it
// asks for them and not frozen at construction.
TFCadTipoVenda::TFCadTipoVenda(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return bo().Codigos(); }), true, Pai)
{
    setObjectName(QStringLiteral("FCadTipoVenda"));
    setWindowTitle(QStringLiteral("Cadastro Tipo de Venda"));
    NomeiaBotoesCurtos();
    GridPesq->setObjectName(QStringLiteral("GridTVenda"));

    auto* area = new QVBoxLayout(AreaCampos);
    area->setContentsMargins(0, 0, 0, 0);
    PageControl = new QTabWidget(AreaCampos);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    area->addWidget(PageControl);
    tsTipoVenda = new QWidget(PageControl);
    tsTipoVenda->setObjectName(QStringLiteral("tsTipoVenda"));
    tsPrazos = new QWidget(PageControl);
    tsPrazos->setObjectName(QStringLiteral("tsPrazos"));
    PageControl->addTab(tsTipoVenda, QStringLiteral("Tipo de Venda"));
    PageControl->addTab(tsPrazos, QStringLiteral("Prazos"));

    // ---- first tab
    auto* g = new QGridLayout(tsTipoVenda);
    codVenda = new QLineEdit(tsTipoVenda);
    codVenda->setObjectName(QStringLiteral("codVenda"));
    codVenda->setMaxLength(4);
    codVenda->setFixedWidth(60);
    DescPerc = campoNumero(tsTipoVenda, "DescPerc");
    AcrescimoPerc = campoNumero(tsTipoVenda, "AcrescimoPerc");
    Descricao = new QLineEdit(tsTipoVenda);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(40);
    cadastroClassico::Maiusculas(Descricao);
    Comissao = campoNumero(tsTipoVenda, "Comissao");
    CkVendaVista = caixa(tsTipoVenda, "CkVendaVista", QStringLiteral("Venda a vista ( Orçamento, NF e PDV )"));
    CheckBrinde = caixa(tsTipoVenda, "CheckBrinde", QStringLiteral("Brinde"));
    chkTpAtivo = caixa(tsTipoVenda, "chkTpAtivo", QStringLiteral("Ativo"));
    lblVendedor = new QLabel(QStringLiteral("Vendedor"), tsTipoVenda);
    CodVendedor = new QLineEdit(tsTipoVenda);
    CodVendedor->setObjectName(QStringLiteral("CodVendedor"));
    CodVendedor->setMaxLength(4);
    CodVendedor->setFixedWidth(60);
    MostraVendedor = new QComboBox(tsTipoVenda);
    MostraVendedor->setObjectName(QStringLiteral("MostraVendedor"));
    MostraVendedor->setMinimumWidth(220);
    chkDesconsideraPromo =
        caixa(tsTipoVenda, "chkDesconsideraPromo", QStringLiteral("Desconsiderar preços promocionais ao orçar/vender"));
    gbDescontoProgressivo = new QGroupBox(QStringLiteral("Desconto Progressivo"), tsTipoVenda);
    gbDescontoProgressivo->setObjectName(QStringLiteral("gbDescontoProgressivo"));
    chkDescontoProgressivo = caixa(gbDescontoProgressivo, "chkDescontoProgressivo",
                                   QStringLiteral("Usar desconto progressivo por histórico de compras do cliente"));
    lblMesesConsiderados =
        new QLabel(QStringLiteral("Meses a considerar no cálculo da Média Mensal de Compras"), gbDescontoProgressivo);
    lblMesesConsiderados->setObjectName(QStringLiteral("lblMesesConsiderados"));
    edtMesesConsiderados = new QLineEdit(QStringLiteral("0"), gbDescontoProgressivo);
    edtMesesConsiderados->setObjectName(QStringLiteral("edtMesesConsiderados"));
    edtMesesConsiderados->setFixedWidth(60);
    edtMesesConsiderados->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edtMesesConsiderados));
    btnAjuda = new QPushButton(QStringLiteral("?"), gbDescontoProgressivo);
    btnAjuda->setObjectName(QStringLiteral("btnAjuda"));
    btnAjuda->setFixedWidth(28);
    {
        auto* l = new QGridLayout(gbDescontoProgressivo);
        l->addWidget(chkDescontoProgressivo, 0, 0, 1, 3);
        l->addWidget(lblMesesConsiderados, 1, 0);
        l->addWidget(edtMesesConsiderados, 1, 1);
        l->addWidget(btnAjuda, 1, 2);
    }
    // The labels come from ModosPreco(), and kItemNenhum, kItemCalculado and the number ItemPreco
    // returns are positions in this group. Reordering the labels without those constants would
    // change the meaning of a choice.
    GrpPreco = grupoRadio(tsTipoVenda, "GrpPreco", QStringLiteral("Usar preço"), tipoVenda::ModosPreco(), 4,
                          ItensPreco);
    gbPercLucro = new QGroupBox(
        QStringLiteral("Percentual de lucro sobre o preço de custo atual do produto para:"), tsTipoVenda);
    gbPercLucro->setObjectName(QStringLiteral("gbPercLucro"));
    {
        auto* l = new QHBoxLayout(gbPercLucro);
        Perc_Lucro_P1 = campoNumero(gbPercLucro, "Perc_Lucro_P1", 3);
        Perc_Lucro_P2 = campoNumero(gbPercLucro, "Perc_Lucro_P2", 3);
        Perc_Lucro_P3 = campoNumero(gbPercLucro, "Perc_Lucro_P3", 3);
        Perc_Lucro_P4 = campoNumero(gbPercLucro, "Perc_Lucro_P4", 3);
        int n = 1;
        for (TNumEdit* e : {Perc_Lucro_P1, Perc_Lucro_P2, Perc_Lucro_P3, Perc_Lucro_P4}) {
            l->addWidget(new QLabel(QStringLiteral("Preço ") + QString::number(n++), gbPercLucro));
            l->addWidget(e);
        }
        l->addStretch();
    }
    chkIncidePrecoPromocional =
        caixa(tsTipoVenda, "chkIncidePrecoPromocional",
              QStringLiteral("Desconto e acréscimo incidem nos preços promocionais (Pré-venda)"));
    // The positions are the stored values: 0 for none, 1 for discount, 2 for surcharge. PGrava
    // writes them as they are and FValidaMostraDescAcresc tests 1 and 2 directly.
    rdgMostraDescAcresc = grupoRadio(tsTipoVenda, "rdgMostraDescAcresc",
                                     QStringLiteral(" Mostra valor de desconto / acréscimo (Pré-venda) "),
                                     {QStringLiteral("Nenhum"), QStringLiteral("Desconto"), QStringLiteral("Acréscimo")},
                                     3, ItensMostra);

    // The label of a row uses linha as it stands and the field beside it advances it, so a new row
    // must add its label first and put the increment on its last widget.
    int linha = 0;
    g->addWidget(new QLabel(QStringLiteral("Código"), tsTipoVenda), linha, 0);
    {
        auto* l = new QHBoxLayout;
        l->addWidget(codVenda);
        l->addWidget(new QLabel(QStringLiteral("Desconto (%)"), tsTipoVenda));
        l->addWidget(DescPerc);
        l->addWidget(new QLabel(QStringLiteral("Acréscimo (%) "), tsTipoVenda));
        l->addWidget(AcrescimoPerc);
        l->addStretch();
        g->addLayout(l, linha++, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("Descrição"), tsTipoVenda), linha, 0);
    g->addWidget(Descricao, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Comissão "), tsTipoVenda), linha, 0);
    {
        auto* l = new QHBoxLayout;
        l->addWidget(Comissao);
        l->addWidget(CkVendaVista);
        l->addWidget(CheckBrinde);
        l->addWidget(chkTpAtivo);
        l->addStretch();
        g->addLayout(l, linha++, 1);
    }
    g->addWidget(lblVendedor, linha, 0);
    {
        auto* l = new QHBoxLayout;
        l->addWidget(CodVendedor);
        l->addWidget(MostraVendedor);
        l->addStretch();
        g->addLayout(l, linha++, 1);
    }
    g->addWidget(chkDesconsideraPromo, linha++, 0, 1, 2);
    g->addWidget(gbDescontoProgressivo, linha++, 0, 1, 2);
    g->addWidget(GrpPreco, linha++, 0, 1, 2);
    g->addWidget(gbPercLucro, linha++, 0, 1, 2);
    g->addWidget(chkIncidePrecoPromocional, linha++, 0, 1, 2);
    g->addWidget(rdgMostraDescAcresc, linha++, 0, 1, 2);
    g->setRowStretch(linha, 1);

    // ---- terms tab
    {
        auto* l = new QVBoxLayout(tsPrazos);
        pnlTpVenda = new QLabel(tsPrazos);
        pnlTpVenda->setObjectName(QStringLiteral("pnlTpVenda"));
        pnlTpVenda->setFrameShape(QFrame::Panel);
        clbPrazos = new QListWidget(tsPrazos);
        clbPrazos->setObjectName(QStringLiteral("clbPrazos"));
        // Two columns of terms.
        clbPrazos->setFlow(QListView::TopToBottom);
        clbPrazos->setWrapping(true);
        // With top-to-bottom flow and wrapping, the height decides where a column breaks; Adjust
        // lays the items out again when the window is resized.
        clbPrazos->setResizeMode(QListView::Adjust);
        clbPrazos->setProperty("Tag", 99);  // its items stay; only their checks are cleared
        cbValidaAdmCartao = caixa(tsPrazos, "cbValidaAdmCartao",
                                  QStringLiteral("Validar prazo vinculado à Administradora de Cartão/Convênio"));
        cbValidaFinanceira = caixa(tsPrazos, "cbValidaFinanceira", QStringLiteral("Validar prazo vinculado à Financeira"));
        l->addWidget(pnlTpVenda);
        l->addWidget(clbPrazos, 1);
        l->addWidget(cbValidaAdmCartao);
        l->addWidget(cbValidaFinanceira);
    }

    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), this);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    BarraStatus->addPermanentWidget(btnVideoTrei);

    DefineCadastro(&conjunto_, codVenda, false, QStringLiteral("Tipo de Venda"));
    DefineClassico(Descricao, kSemTipoVenda, QStringLiteral("Código não cadastrado."), 1, QStringLiteral("AE"));
    // Esc at idle closes only while Consulta is enabled; the level is read
    // again when the user comes back to the idle window.
    variantes_.FechaSoComConsulta = true;
    variantes_.ReleNivelOcioso = true;

    // What the installation and the branch use.
    TCadastroTipoVendaBO tipos = bo();
    // These choices are read once, while the window is built. The flags are kept because hiding a
    // widget is not enough: PGrava asks brinde_ and vendedor_ again before it writes the matching
    // columns.
    brinde_ = tipos.UsaBrinde();
    CheckBrinde->setVisible(brinde_);
    vendedor_ = instalacao::VendedorNoTipoVenda() && tipos.TemVendedor();
    for (QWidget* w : std::initializer_list<QWidget*>{lblVendedor, CodVendedor, MostraVendedor})
        w->setVisible(vendedor_);
    // The trimmed code goes in as item data, which is what findData compares when a code is typed
    // or a type is shown.
    if (vendedor_)
        for (const auto& [codigo, nome] : tipos.Vendedores())
            MostraVendedor->addItem(nome.trimmed(), codigo.trimmed());
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const QString filial = ValoresLogin().FilialLogada;
    const int utilizaDav = parametros->RetornaParaDivEmp(filial, QStringLiteral("UTILIZADAV"))->GetCampoInteger();
    const auto dav = parametros->RetornaParamdav(filial);
    // The pre-sale options need UTILIZADAV equal to 1, a parameter record for the branch and its
    // sale type option at 1. The promotional price option asks only for a value other than 0, so
    // with UTILIZADAV at 2 it shows while the pre-sale ones stay hidden.
    preVenda_ = utilizaDav == 1 && dav && dav->GetUsaTipoVenda() == 1;
    chkIncidePrecoPromocional->setVisible(preVenda_);
    rdgMostraDescAcresc->setVisible(preVenda_);
    desconsideraPromo_ = utilizaDav != 0;
    chkDesconsideraPromo->setVisible(desconsideraPromo_);
    PCarregaPrazos();
    primeiraAba();

    // The Ok of this register: its own checks and save.
    disconnect(BtOk, &QPushButton::clicked, this, nullptr);
    // The click connections to this window are cut just before; without that, one click would run
    // the inherited handling as well as this one. The exception is caught here because it must not
    // travel out of a slot into Qt's event loop.
    connect(BtOk, &QPushButton::clicked, this, [this] {
        try {
            BtOkClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    // The same guard for the other slots that may throw. It is captured by copy, so the
    // connections do not depend on this local variable.
    const auto protegido = [](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    };
    // Runs whenever the user checks or unchecks a term. The methods that load or mark the list
    // block its signals, so this reacts to the user and not to the loading.
    connect(clbPrazos, &QListWidget::itemChanged, this, [this] { clbPrazosClick(); });
    // Tab 1 is the terms tab, by the order of the addTab calls. Reloading on entry lets the list
    // follow the current mode, since PCarregaPrazos asks for its terms according to Opcao.
    connect(PageControl, &QTabWidget::currentChanged, this, [this, protegido](int Aba) {
        if (Aba == 1)
            protegido([this] {
                // The checks on screen are kept across the reload.
                recarregaPrazos();
                // Taken from the fields and not from the stored type, so during an inclusion the
                // label already shows the proposed code and the description typed so far.
                pnlTpVenda->setText(QStringLiteral(" ") + codVenda->text() + QStringLiteral(" - ") + Descricao->text());
            });
    });
    // PMostraDados also changes this box while a type is only being consulted. Leaving when the
    // box is disabled keeps the months field from opening in that case; PCamposEnabled sets it
    // when editing really starts.
    connect(chkDescontoProgressivo, &QCheckBox::toggled, this, [this](bool Ligado) {
        if (!chkDescontoProgressivo->isEnabled())
            return;
        edtMesesConsiderados->setEnabled(Ligado);
        lblMesesConsiderados->setEnabled(Ligado);
    });
    connect(edtMesesConsiderados, &QLineEdit::textChanged, this, [this] { edtMesesConsideradosChange(); });
    connect(btnAjuda, &QPushButton::clicked, this, [this, protegido] { protegido([this] { btnAjudaClick(); }); });
    connect(btnVideoTrei, &QPushButton::clicked, this, [this] { btnVideoTreiClick(); });
    // Choosing another button makes two signals, one for the button going off and one for the
    // button going on. Only the second is acted on, when the group already has its new choice.
    for (QRadioButton* r : ItensPreco)
        connect(r, &QRadioButton::toggled, this, [this](bool Ligado) {
            if (Ligado)
                PHabilitaPercentualLucro();
        });
    // textEdited answers to typing alone, so a code set by PMostraDados does not pass through
    // here. The lookup uses the same FStrZero form that CodVendedorExit2 writes back; a code not
    // found gives -1 and leaves the combo without a selection.
    connect(CodVendedor, &QLineEdit::textEdited, this, [this] {
        MostraVendedor->setCurrentIndex(MostraVendedor->findData(FStrZero(CodVendedor->text(), 4)));
    });
    // activated fires on a user's choice and not on setCurrentIndex. With currentIndexChanged, the
    // lookup done while a code is typed would come back here and overwrite the text under the
    // cursor.
    connect(MostraVendedor, &QComboBox::activated, this, [this] {
        CodVendedor->setText(FStrZero(MostraVendedor->currentData().toString(), 4));
    });
}

TFCadTipoVenda::~TFCadTipoVenda() = default;

// A new object on each call, over the connection current at that moment; nothing of it is kept
// between operations.
TCadastroTipoVendaBO TFCadTipoVenda::bo() const
{
    return TCadastroTipoVendaBO(dbMovanta::atual());
}

// True means there is no type to work on: the callers leave at once and do not enter their mode.
bool TFCadTipoVenda::vazioAvisa()
{
    return VazioAvisa(kSemTipoVenda);
}

void TFCadTipoVenda::primeiraAba()
{
    PageControl->setCurrentIndex(0);
}

// Gives -1 when no button is checked, so a caller must not use the result as an index without
// testing it.
int TFCadTipoVenda::ItemPreco() const
{
    for (int i = 0; i < ItensPreco.size(); ++i)
        if (ItensPreco.at(i)->isChecked())
            return i;
    return -1;
}

// Checking one button unchecks the others. A number outside the group changes nothing, unlike in
// DefineItemMostra.
void TFCadTipoVenda::DefineItemPreco(int Item)
{
    if (Item >= 0 && Item < ItensPreco.size())
        ItensPreco.at(Item)->setChecked(true);
}

// No button checked counts as 0, the "Nenhum" item, so the result can be stored directly.
int TFCadTipoVenda::ItemMostra() const
{
    for (int i = 0; i < ItensMostra.size(); ++i)
        if (ItensMostra.at(i)->isChecked())
            return i;
    return 0;
}

void TFCadTipoVenda::DefineItemMostra(int Item)
{
    // Any number outside the group selects item 0. A stored 7 would therefore appear as "Nenhum",
    // and the next save of that type would write 0.
    ItensMostra.at(Item >= 0 && Item < ItensMostra.size() ? Item : 0)->setChecked(true);
}

// ---------------------------------------------------------------- fields

void TFCadTipoVenda::PCamposLimpa()
{
    // The general clearing comes first; the lines after it put in the starting values that are not
    // simply blank, such as the kItemNenhum price and "0" months. Changing the order could let the
    // clearing undo them.
    LimpaCampos(AreaCampos);
    DefineItemPreco(tipoVenda::kItemNenhum);
    for (TNumEdit* e : {Perc_Lucro_P1, Perc_Lucro_P2, Perc_Lucro_P3, Perc_Lucro_P4})
        e->SetValue(0);
    DefineItemMostra(0);
    edtMesesConsiderados->setText(QStringLiteral("0"));
    edtMesesConsiderados->setEnabled(false);
    lblMesesConsiderados->setEnabled(false);
    MostraVendedor->setCurrentIndex(-1);
    PLimpaPrazos();
}

void TFCadTipoVenda::PCamposEnabled()
{
    // Everything is opened first and then narrowed by the lines below, so this call has to stay at
    // the top. OpcaoInclusao and OpcaoAlteracao close codVenda again after calling this method, as
    // the key is not edited there.
    PCamposEnabled(AreaCampos, true);
    clbPrazos->setEnabled(true);
    chkDesconsideraPromo->setEnabled(desconsideraPromo_);
    edtMesesConsiderados->setEnabled(chkDescontoProgressivo->isChecked());
    lblMesesConsiderados->setEnabled(chkDescontoProgressivo->isChecked());
    PHabilitaPercentualLucro();
    // Must follow the enabling of clbPrazos, because the two validation boxes copy its enabled
    // state.
    validacoesPrazos();
}

void TFCadTipoVenda::PCamposNaoEnabled()
{
    PCamposEnabled(AreaCampos, false);
    clbPrazos->setEnabled(false);
    lblMesesConsiderados->setEnabled(false);
}

void TFCadTipoVenda::PHabilitaPercentualLucro()
{
    // The test on GrpPreco covers an alteration whose code has not been accepted yet: Opcao is
    // already "A", but the fields are still locked. The test on Opcao covers consultation, where
    // PMostraDados may select the calculated price and so trigger this method.
    const bool edita = (Opcao == QLatin1String("I") || Opcao == QLatin1String("A")) && GrpPreco->isEnabled();
    const bool liga = edita && ItemPreco() == tipoVenda::kItemCalculado;
    for (TNumEdit* e : {Perc_Lucro_P1, Perc_Lucro_P2, Perc_Lucro_P3, Perc_Lucro_P4})
        e->setEnabled(liga);
    gbPercLucro->setEnabled(liga);
}

void TFCadTipoVenda::validacoesPrazos(bool Inclusao)
{
    // Without any checked term both validations are forced on and locked. Unchecking the last term
    // therefore checks both boxes again, even if the user had turned one off. Once a term is
    // checked the boxes keep their state and merely become editable, provided the list itself is.
    if (Inclusao || !FExistePrazoMarcado()) {
        cbValidaAdmCartao->setChecked(true);
        cbValidaFinanceira->setChecked(true);
        cbValidaAdmCartao->setEnabled(false);
        cbValidaFinanceira->setEnabled(false);
        return;
    }
    cbValidaAdmCartao->setEnabled(clbPrazos->isEnabled());
    cbValidaFinanceira->setEnabled(clbPrazos->isEnabled());
}

void TFCadTipoVenda::PProximoCod()
{
    // The field receives whatever code came back, and the notice appears only when no code could
    // be proposed and a reason was given.
    const TProximoCodigo proposto = CodigoProposto();
    codVenda->setText(proposto.Codigo);
    Descricao->clear();
    // An inclusion keeps the proposed code locked; in other modes the user has to be able to type
    // it.
    if (Opcao != QLatin1String("I"))
        codVenda->setEnabled(true);
    if (!proposto.Proposto() && !proposto.Aviso.isEmpty())
        TMessageUtil::MostrarAlerta(proposto.Aviso);
    // Focus goes to the first field that can take it: discount, then surcharge, then description.
    // A field on a hidden tab is not visible, so callers show the first tab before this.
    if (DescPerc->isVisible() && DescPerc->isEnabled())
        DescPerc->setFocus();
    else if (AcrescimoPerc->isVisible() && AcrescimoPerc->isEnabled())
        AcrescimoPerc->setFocus();
    else
        apresentadorQt::focarSePuder(Descricao);
}

// ---------------------------------------------------------------- terms

void TFCadTipoVenda::PCarregaPrazos()
{
    // Tells Prazos() whether a type is being edited or merely shown. Opcao must already hold the
    // intended mode when the list is loaded.
    const bool edicao = Opcao == QLatin1String("I") || Opcao == QLatin1String("A");
    // Building an item changes its flags and check state, and either change would call
    // clbPrazosClick. With nothing checked yet, that would force both validation boxes on and lose
    // what they held.
    const QSignalBlocker bloqueio(clbPrazos);
    clbPrazos->clear();
    for (const auto& p : bo().Prazos(edicao)) {
        // The other methods read the code back from the first three characters of this text, so
        // p.Codigo has to fill three positions: "030 - ..." gives back "030". Changing the layout
        // here means changing each left(3) as well.
        auto* item = new QListWidgetItem(p.Codigo + QStringLiteral(" - ") + p.Descricao, clbPrazos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TFCadTipoVenda::recarregaPrazos()
{
    // The marks are remembered by code and not by row, since the new list may have other terms or
    // another order. A checked term absent from the new list loses its mark: with 001 and 005
    // checked and only 001 offered, PrazosMarcados then returns 001 alone.
    const QStringList marcados = PrazosMarcados();
    PCarregaPrazos();
    // The blocker inside PCarregaPrazos ended with that call, so a new one is needed. As a result
    // validacoesPrazos does not run here; a caller that needs it must call it, as PCamposEnabled
    // does.
    const QSignalBlocker bloqueio(clbPrazos);
    for (int i = 0; i < clbPrazos->count(); ++i)
        if (marcados.contains(clbPrazos->item(i)->text().left(3).trimmed()))
            clbPrazos->item(i)->setCheckState(Qt::Checked);
}

void TFCadTipoVenda::PLimpaPrazos()
{
    // The items remain and only their checks go. The label is cleared too, which is why
    // PMostraPrazos writes it after calling this.
    const QSignalBlocker bloqueio(clbPrazos);
    for (int i = 0; i < clbPrazos->count(); ++i)
        clbPrazos->item(i)->setCheckState(Qt::Unchecked);
    clbPrazos->setCurrentRow(-1);
    pnlTpVenda->clear();
}

void TFCadTipoVenda::PMostraPrazos()
{
    // Old marks are removed first, otherwise the terms of the type shown before would add to those
    // of this one. The code is read from codVenda, so that field must be filled beforehand; an
    // allowed term that is not in the loaded list cannot be marked.
    PLimpaPrazos();
    const QStringList permitidos = bo().PrazosDoTipo(codVenda->text().trimmed());
    const QSignalBlocker bloqueio(clbPrazos);
    for (int i = 0; i < clbPrazos->count(); ++i)
        if (permitidos.contains(clbPrazos->item(i)->text().left(3).trimmed()))
            clbPrazos->item(i)->setCheckState(Qt::Checked);
    clbPrazos->setCurrentRow(-1);
    pnlTpVenda->setText(QStringLiteral(" ") + codVenda->text() + QStringLiteral(" - ") + Descricao->text());
}

bool TFCadTipoVenda::FExistePrazoMarcado() const
{
    for (int i = 0; i < clbPrazos->count(); ++i)
        if (clbPrazos->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// Returns trimmed codes in the order of the list; an empty result means no term is checked, which
// PGrava treats as a case of its own.
QStringList TFCadTipoVenda::PrazosMarcados() const
{
    QStringList r;
    for (int i = 0; i < clbPrazos->count(); ++i)
        if (clbPrazos->item(i)->checkState() == Qt::Checked)
            r << clbPrazos->item(i)->text().left(3).trimmed();
    return r;
}

void TFCadTipoVenda::clbPrazosClick()
{
    validacoesPrazos();
}

// ---------------------------------------------------------------- modes

void TFCadTipoVenda::mostraCamposPesquisa(bool Mostrar)
{
    // True restores the normal window and false is the state used while the search grid is open.
    cadastroClassico::MostraModos(*this, Mostrar);
    BtSair->setVisible(Mostrar);
    btnVideoTrei->setVisible(Mostrar);
}

void TFCadTipoVenda::OpcaoInicial()
{
    // Drops the type last shown, so a later save cannot take over columns from it.
    tipo_.reset();
    TCadastroClassico::OpcaoInicial();
    mostraCamposPesquisa(true);
    PCamposLimpa();
    PCamposNaoEnabled();
    btnVideoTrei->setEnabled(true);
    primeiraAba();
}

void TFCadTipoVenda::OpcaoInclusao()
{
    // Ends browsing, so that Esc follows the normal path in PodeFechar and not the return from a
    // shown type.
    navegando_ = false;
    tipo_.reset();
    primeiraAba();
    PCarregaPrazos();
    TFrmCadastroBasico::OpcaoInclusao();
    // Clearing precedes enabling because PCamposEnabled derives the months field and the profit
    // percentages from the current checks. The lines that follow depend on both: they lock the key
    // and set the starting values of a new type, which is active.
    PCamposLimpa();
    PCamposEnabled();
    codVenda->setEnabled(false);
    chkTpAtivo->setChecked(true);
    chkDesconsideraPromo->setChecked(false);
    // Passing true forces both validations on without looking at the list, as a new type starts
    // without terms.
    validacoesPrazos(true);
    btnVideoTrei->setEnabled(false);
    // Comes last because it places the focus, which needs the fields already enabled and the first
    // tab showing.
    PProximoCod();
}

void TFCadTipoVenda::OpcaoAlteracao()
{
    // The empty-table warning is considered only when no type is on screen, since a type being
    // shown already proves there is one.
    if (!RegistroSelecionado && vazioAvisa())
        return;
    // Copied before the inherited call, so the choice between the two paths below does not depend
    // on what that call does to RegistroSelecionado.
    const bool exibido = RegistroSelecionado;
    primeiraAba();
    TFrmCadastroBasico::OpcaoAlteracao();
    btnVideoTrei->setEnabled(false);
    if (exibido) {
        // The row shown stays; the list offers only the terms in use.
        recarregaPrazos();
        PCamposEnabled();
        codVenda->setEnabled(false);
        // Moving to a neighbouring type during the edit would replace the fields being changed.
        BtAnterior->setEnabled(false);
        BtProximo->setEnabled(false);
        apresentadorQt::focarSePuder(Descricao);
        return;
    }
    // With no type on screen only the key is opened. The remaining fields stay locked until
    // AbreAlteracao opens them.
    PCarregaPrazos();
    PCamposLimpa();
    PCamposNaoEnabled();
    codVenda->setEnabled(true);
    apresentadorQt::focarSePuder(codVenda);
}

void TFCadTipoVenda::OpcaoExclusao()
{
    // A type already on screen is deleted from there, without asking for its code again; PExclui
    // still checks its use and asks for confirmation. Otherwise the user types the code and Ok
    // continues through ValidaCodigo.
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        SegueExclusao(PExclui());
        return;
    }
    if (vazioAvisa())
        return;
    primeiraAba();
    TFrmCadastroBasico::OpcaoExclusao();
    PCamposLimpa();
    btnVideoTrei->setEnabled(false);
}

void TFCadTipoVenda::OpcaoConsulta()
{
    if (vazioAvisa())
        return;
    primeiraAba();
    PCarregaPrazos();
    TFrmCadastroBasico::OpcaoConsulta();
    PCamposLimpa();
    btnVideoTrei->setEnabled(false);
}

void TFCadTipoVenda::OpcaoPesquisa()
{
    if (vazioAvisa())
        return;
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    // Makes Esc in the grid return to the idle window, through PodeFechar.
    navegando_ = true;
    CheckBrinde->setChecked(false);
    QList<QStringList> linhas;
    // The order of the cells must match the titles passed to PreencherGrade and the column numbers
    // aligned afterwards.
    for (const auto& t : bo().Lista())
        linhas << QStringList{t->GetCodtvenda().trimmed(),
                              t->GetDescricao().trimmed(),
                              tipoVenda::TipoPreco(t->GetUsarpreco()),
                              percentual(t->GetComissaovlr()),
                              percentual(t->GetDescperc()),
                              percentual(t->GetAcrescimoperc()),
                              t->GetVendaavista().trimmed(),
                              t->GetBrinde().trimmed()};
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {QStringLiteral("Código"), QStringLiteral("Descrição"),
                                      QStringLiteral("Preço Usado"), QStringLiteral("Comissão"),
                                      QStringLiteral("Desconto"), QStringLiteral("Acréscimo"),
                                      QStringLiteral("Venda avista"), QStringLiteral("Brinde")},
                                     linhas);
    for (int i = 0; i < modeloPesquisa_->rowCount(); ++i) {
        modeloPesquisa_->item(i, 2)->setTextAlignment(Qt::AlignCenter);
        // Columns 3 to 5 are commission, discount and surcharge. They share two decimals, so
        // aligning them to the right brings the commas under one another.
        for (int c = 3; c <= 5; ++c)
            modeloPesquisa_->item(i, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    mostraCamposPesquisa(false);
    BtVoltar->show();
    BtCancelar->setEnabled(false);
    GridPesq->setFocus();
}

void TFCadTipoVenda::OpcaoLista()
{
    if (vazioAvisa())
        return;
    TFrmCadastroBasico::OpcaoLista();
}

void TFCadTipoVenda::ExibeConsulta()
{
    busca_.clear();
    // The terms must be in the list before PMostraDados, which marks the allowed ones and cannot
    // add any.
    PCarregaPrazos();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    mostraCamposPesquisa(true);
    // Locking comes after the data is shown, so whatever filling the fields may have enabled is
    // closed again.
    PCamposNaoEnabled();
    codVenda->setEnabled(false);
    btnVideoTrei->setEnabled(false);
    // Browsing keeps no operation.
    Opcao.clear();
    navegando_ = true;
}

// Returning false keeps the window open. Browsing is tested first because ExibeConsulta leaves
// Opcao empty, a state the second test could also match. That second test takes an unfinished
// state with Consulta disabled back to idle; anything else is left to the inherited rule.
bool TFCadTipoVenda::PodeFechar(int& Tecla)
{
    if (navegando_) {
        // Esc while a type is shown or the grid is open: back to idle.
        BtCancelarClick();
        return false;
    }
    if (Opcao.isEmpty() && !BtConsulta->isEnabled()) {
        OpcaoInicial();
        return false;
    }
    return TCadastroClassico::PodeFechar(Tecla);
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCadTipoVenda::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    // The code field is on the first tab, so that tab is shown before the check can complain about
    // it.
    primeiraAba();
    return bo().ConfereCodigo(Digitado, Inclusao);
}

QString TFCadTipoVenda::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroTipoVendaBO::CodigoCompleto(Digitado);
}

TProximoCodigo TFCadTipoVenda::CodigoProposto()
{
    return bo().ProximoCodigo();
}

void TFCadTipoVenda::AbreAlteracao()
{
    // The terms of the type stay checked; the list offers those in use.
    recarregaPrazos();
    // Called after the reload so that validacoesPrazos, inside it, judges by the checks that
    // survived.
    PCamposEnabled();
    TCadastroClassico::AbreAlteracao();
}

// A disabled field is accepted as it is; text made only of spaces counts as blank.
bool TFCadTipoVenda::DescricaoExit2()
{
    if (!Descricao->isEnabled() || !Descricao->text().trimmed().isEmpty())
        return true;
    // The tab is changed before the alert, so the field handed to it is on the visible page. The
    // other checks follow the same order.
    primeiraAba();
    TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não pode ficar em branco."), Descricao);
    return false;
}

// Limpar is the field that gives way when both are filled; the limit of 100 is tested on the other
// one, the field that stays. Leaving the discount passes AcrescimoPerc, so a discount of 99,99 is
// accepted and one of 100 is refused.
bool TFCadTipoVenda::FValidaDescontoAcrescimo(TNumEdit* Limpar)
{
    if (Limpar == AcrescimoPerc && DescPerc->Value() >= 100) {
        primeiraAba();
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor do desconto não pode ser maior ou igual a 100%."), DescPerc);
        return false;
    }
    if (Limpar == DescPerc && AcrescimoPerc->Value() >= 100) {
        primeiraAba();
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor do acréscimo não pode ser maior ou igual a 100%."),
                                    AcrescimoPerc);
        return false;
    }
    // Both being filled is settled here, not refused. With a surcharge of 3 stored and a discount
    // of 5 just typed, the surcharge becomes 0, the user is told, and the result is still true.
    if (DescPerc->Value() > 0 && AcrescimoPerc->Value() > 0) {
        Limpar->SetValue(0);
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\r")
            + (Limpar == AcrescimoPerc ? QStringLiteral("O acréscimo será desconsiderado.")
                                       : QStringLiteral("O desconto será desconsiderado.")));
    }
    return true;
}

namespace {
std::array<double, 4> lucros(const TFCadTipoVenda& T)
{
    return {T.Perc_Lucro_P1->Value(), T.Perc_Lucro_P2->Value(), T.Perc_Lucro_P3->Value(), T.Perc_Lucro_P4->Value()};
}
}  // namespace

// SemLucroCalculado decides on the chosen price item and the four percentages; true from it means
// the save must stop, so the result is inverted here.
bool TFCadTipoVenda::FValidaPrecoCalculado()
{
    if (!tipoVenda::SemLucroCalculado(ItemPreco(), lucros(*this)))
        return true;
    primeiraAba();
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Se o tipo de preço a ser utilizado é “Calculado”, então o percentual de lucro sobre o preço de "
                       "custo dos produtos deve ser informado para pelo menos um tipo de preço (1, 2, 3, ou 4)."),
        Perc_Lucro_P1);
    return false;
}

// Works like FValidaPrecoCalculado, with the discount as an extra input, and points the user to
// the discount and not to the percentages.
bool TFCadTipoVenda::FValidaDescontoLucro()
{
    if (!tipoVenda::DescontoAcimaDoLucro(ItemPreco(), lucros(*this), DescPerc->Value()))
        return true;
    primeiraAba();
    TMessageUtil::MostrarAlerta(QStringLiteral("O percentual de desconto não pode ser maior do que o menor dos "
                                               "percentuais de lucro calculados."),
                                DescPerc);
    return false;
}

// A chosen option whose value is zero is corrected to "Nenhum" with a notice and the save goes on;
// only a value in the opposite field refuses it. The correction changes the screen, so PGrava
// reads the new choice from ItemMostra.
bool TFCadTipoVenda::FValidaMostraDescAcresc()
{
    const QString nenhum = QStringLiteral("\rO parâmetro \"Mostra valor de desconto / acréscimo (Pré-venda)\" será "
                                          "marcado como nenhum.");
    const int mostra = ItemMostra();
    const double desconto = DescPerc->Value();
    const double acrescimo = AcrescimoPerc->Value();
    if (mostra == 1) {
        if (desconto == 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Valor de desconto está zerado.") + nenhum);
            DefineItemMostra(0);
            return true;
        }
        if (acrescimo != 0) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Não é permitido informar valor de desconto para tipo de venda com acréscimo."),
                rdgMostraDescAcresc);
            return false;
        }
    } else if (mostra == 2) {
        if (acrescimo == 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Valor de acréscimo está zerado.") + nenhum);
            DefineItemMostra(0);
            return true;
        }
        if (desconto != 0) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Não é permitido informar valor de acréscimo para tipo de venda com desconto."),
                rdgMostraDescAcresc);
            return false;
        }
    }
    return true;
}

bool TFCadTipoVenda::CodVendedorExit2()
{
    if (!vendedor_)
        return true;
    // The seller is optional. A blank code rebuilds the combo from the table and leaves it without
    // a selection, so no name remains beside an empty code.
    if (CodVendedor->text().trimmed().isEmpty()) {
        const QSignalBlocker bloqueio(MostraVendedor);
        MostraVendedor->clear();
        for (const auto& [codigo, nome] : bo().Vendedores())
            MostraVendedor->addItem(nome.trimmed(), codigo.trimmed());
        MostraVendedor->setCurrentIndex(-1);
        return true;
    }
    // The code is normalised and written back before it is looked up, because NomeVendedor and
    // findData have to receive the same form.
    const QString codigo = FStrZero(CodVendedor->text(), 4);
    CodVendedor->setText(codigo);
    if (!bo().NomeVendedor(codigo)) {
        CodVendedor->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do Vendedor não cadastrado."), CodVendedor);
        return false;
    }
    MostraVendedor->setCurrentIndex(MostraVendedor->findData(codigo));
    return true;
}

bool TFCadTipoVenda::FValidaDados()
{
    // The chain stops at the first refusal, and its order matters because some checks change
    // fields. With discount 5, surcharge 3 and "Desconto" displayed, the first discount check sets
    // the discount to 0, the second finds no conflict, and FValidaMostraDescAcresc then moves the
    // option to "Nenhum".
    return ValidaCodigo() && DescricaoExit2() && FValidaDescontoAcrescimo(DescPerc)
           && FValidaDescontoAcrescimo(AcrescimoPerc) && FValidaPrecoCalculado() && FValidaDescontoLucro()
           && FValidaMostraDescAcresc();
}

bool TFCadTipoVenda::TeclaEnter(int& Tecla)
{
    // Enter runs the check of the field being left. Fields without a check here go straight to the
    // inherited handling.
    QWidget* foco = focusWidget();
    bool aceito = true;
    try {
        if (foco == Descricao)
            aceito = DescricaoExit2();
        else if (foco == DescPerc)
            aceito = FValidaDescontoAcrescimo(AcrescimoPerc);
        else if (foco == AcrescimoPerc)
            aceito = FValidaDescontoAcrescimo(DescPerc);
        else if (foco == CodVendedor)
            aceito = CodVendedorExit2();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // A check that could not be completed counts as refused, so the focus does not move on.
        aceito = false;
    }
    if (!aceito) {
        // Zeroing the key and returning true consumes the Enter, which keeps the user in the
        // refused field.
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

void TFCadTipoVenda::edtMesesConsideradosChange()
{
    const QString texto = edtMesesConsiderados->text();
    if (texto.isEmpty())
        return;  // the field being cleared or typed anew
    const QString dentro = tipoVenda::MesesNoIntervalo(texto);
    // setText fires textChanged and enters this method again. The comparison above ends it, as
    // text already within the range comes back unchanged.
    if (dentro != texto)
        edtMesesConsiderados->setText(dentro);
}

// ---------------------------------------------------------------- data

void TFCadTipoVenda::PMostraDados()
{
    // The type is read again by the current key of the set, not taken from a list loaded earlier.
    // If it is not found, tipo_ becomes empty and the fields keep what they showed.
    tipo_ = bo().Retorna(conjunto_.Atual(0));
    if (!tipo_)
        return;
    const TTipovenda& t = *tipo_;
    codVenda->setText(t.GetCodtvenda().trimmed());
    Descricao->setText(t.GetDescricao().trimmed());
    DescPerc->SetValue(t.GetDescperc());
    AcrescimoPerc->SetValue(t.GetAcrescimoperc());
    Comissao->SetValue(t.GetComissaovlr());
    // A value no item stores leaves the group as it was.
    DefineItemPreco(tipoVenda::ItemDoUsarPreco(t.GetUsarpreco()));
    Perc_Lucro_P1->SetValue(t.GetPerc_lucro_p1());
    Perc_Lucro_P2->SetValue(t.GetPerc_lucro_p2());
    Perc_Lucro_P3->SetValue(t.GetPerc_lucro_p3());
    Perc_Lucro_P4->SetValue(t.GetPerc_lucro_p4());
    CkVendaVista->setChecked(t.GetVendaavista().trimmed() == QLatin1String("S"));
    CheckBrinde->setChecked(t.GetBrinde().trimmed() == QLatin1String("S"));
    chkIncidePrecoPromocional->setChecked(t.GetIncidePrecoPromocional() == 1);
    DefineItemMostra(t.GetMostraDescontoAcrescimo());
    chkTpAtivo->setChecked(t.GetAtivo() == 1);
    chkDesconsideraPromo->setChecked(t.GetDesconsidera_Preco_Promocional() == 1);
    chkDescontoProgressivo->setChecked(t.GetUsaDescontoProgressivo());
    edtMesesConsiderados->setText(QString::number(t.GetMesesDescontoProgressivo()));
    // Anything but "N" counts as validating, so an empty column checks the box. This is the
    // reverse of the "S" columns above, where an empty value leaves the box unchecked.
    cbValidaAdmCartao->setChecked(t.GetValidaprazoconvenio().trimmed() != QLatin1String("N"));
    cbValidaFinanceira->setChecked(t.GetValidaprazofinanceira().trimmed() != QLatin1String("N"));
    if (vendedor_) {
        CodVendedor->setText(t.GetCodvendedor().trimmed());
        MostraVendedor->setCurrentIndex(MostraVendedor->findData(t.GetCodvendedor().trimmed()));
    }
    // Comes last because it reads codVenda and Descricao, filled above, for the query and for the
    // label.
    PMostraPrazos();
}

bool TFCadTipoVenda::PVerificaVinculosDesativacao(const QString& Codigo, TCadastroTipoVendaBO::TReligacao& Religacao)
{
    TCadastroTipoVendaBO tipos = bo();
    // The day is stored along with the links, so Grava works with the same date the links were
    // searched by, even if the clock passes midnight while the dialog is open.
    Religacao.Dia = diaMovimento();
    try {
        Religacao.Vinculos = tipos.VinculosDesativacao(Codigo, Religacao.Dia);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    // Without linked records there is nothing to redirect and the dialog is skipped.
    if (!Religacao.Vinculos.Algum())
        return true;
    // PMostraAjusteDesativacao: the dialog closed by its box keeps the type
    // as it was, so no special price is left carrying a type without a code.
    TFAjusteTipoVenda dialogo(tipos.TiposOferecidos(Codigo), Religacao.Vinculos.Precos, this);
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return false;
    // The chosen codes are only collected here; they reach the database through Grava, together
    // with the type itself.
    Religacao.ParaClientes = dialogo.CodigoClientes();
    Religacao.ParaPrecos = dialogo.CodigoPrecos();
    return true;
}

bool TFCadTipoVenda::PGrava()
{
    const bool inclusao = Opcao == QLatin1String("I");
    const QString codigo = codVenda->text().trimmed();
    // An alteration keeps the columns this screen does not show.
    TTipovenda t = !inclusao && tipo_ ? *tipo_ : TTipovenda{};
    t.SetCodtvenda(codigo);
    t.SetDescricao(Descricao->text().trimmed());
    t.SetDescperc(DescPerc->Value());
    t.SetAcrescimoperc(AcrescimoPerc->Value());
    t.SetComissaovlr(Comissao->Value());
    t.SetUsarpreco(tipoVenda::UsarPrecoDoItem(ItemPreco()));
    // The percentages belong to the calculated price alone. If 30 was typed in price 1 and another
    // price was then chosen, 0 is stored.
    const bool calculado = ItemPreco() == tipoVenda::kItemCalculado;
    t.SetPerc_lucro_p1(calculado ? Perc_Lucro_P1->Value() : 0);
    t.SetPerc_lucro_p2(calculado ? Perc_Lucro_P2->Value() : 0);
    t.SetPerc_lucro_p3(calculado ? Perc_Lucro_P3->Value() : 0);
    t.SetPerc_lucro_p4(calculado ? Perc_Lucro_P4->Value() : 0);
    t.SetVendaavista(CkVendaVista->isChecked() ? QStringLiteral("S") : QString());
    // Three values are possible: "S" or "N" where gifts are in use, and empty where they are not.
    // The cash sale column above has no "N"; unchecked is stored as empty.
    t.SetBrinde(brinde_ ? (CheckBrinde->isChecked() ? QStringLiteral("S") : QStringLiteral("N")) : QString());
    t.SetIncidePrecoPromocional(chkIncidePrecoPromocional->isChecked() ? 1 : 0);
    t.SetAtivo(chkTpAtivo->isChecked() ? 1 : 0);
    t.SetDesconsidera_Preco_Promocional(chkDesconsideraPromo->isChecked() ? 1 : 0);
    const QStringList prazos = PrazosMarcados();
    // A type that allows no term validates both.
    const auto valida = [&](QCheckBox* Caixa) {
        return prazos.isEmpty() || Caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    };
    t.SetValidaprazoconvenio(valida(cbValidaAdmCartao));
    t.SetValidaprazofinanceira(valida(cbValidaFinanceira));
    t.SetMostraDescontoAcrescimo(ItemMostra());
    t.SetUsaDescontoProgressivo(chkDescontoProgressivo->isChecked());
    // With the progressive discount off, 0 is stored even if the months field still shows a
    // number.
    t.SetMesesDescontoProgressivo(chkDescontoProgressivo->isChecked() ? edtMesesConsiderados->text().toInt() : 0);
    // Where the seller is not used the column is left alone, so an alteration keeps the seller
    // already stored in the copied type.
    if (vendedor_)
        t.SetCodvendedor(CodVendedor->text().trimmed());

    TCadastroTipoVendaBO::TReligacao religacao;
    // True for any alteration saved with the active box off, including a type that was already
    // inactive, so the links are searched again in that case.
    const bool desativa = !inclusao && !chkTpAtivo->isChecked();
    // Settled before anything is written: giving up in the dialog leaves the stored type
    // untouched.
    if (desativa && !PVerificaVinculosDesativacao(codigo, religacao))
        return false;
    try {
        // The null pointer tells Grava that there are no links to redirect; the address of the
        // local is enough because it outlives the call.
        bo().Grava(t, inclusao, prazos, desativa ? &religacao : nullptr);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta((inclusao ? QStringLiteral("Erro ao incluir o tipo de venda.")
                                              : QStringLiteral("Erro ao alterar o tipo de venda."))
                                    + QStringLiteral("\rMotivo: ") + MensagemDe(e));
        // BtOkClick stops on false, so the screen stays in its mode with the typed values and the
        // user can try again.
        return false;
    }
    return true;
}

void TFCadTipoVenda::BtOkClick()
{
    if (Opcao == QLatin1String("C") || Opcao == QLatin1String("E")) {
        // The key's check consults or deletes the type of the key.
        ValidaCodigo();
        return;
    }
    if (!FValidaDados())
        return;
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    // Only a completed save goes on to PExecutaOpcao; a failed or abandoned one leaves the fields
    // as they are.
    if (!PGrava())
        return;
    PExecutaOpcao();
    primeiraAba();
}

bool TFCadTipoVenda::PExclui()
{
    const QString codigo = codVenda->text().trimmed();
    TCadastroTipoVendaBO tipos = bo();
    // Use is checked before the question, so the user is not asked to confirm a deletion that
    // cannot happen. The text returned is both the answer and the message: empty means the type
    // may go.
    const QString uso = tipos.UsoQueImpedeExclusao(codigo);
    if (!uso.isEmpty()) {
        TMessageUtil::MostrarAlerta(uso);
        BtCancelarClick();
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão?")))
        return false;
    // False covers a type in use, a refused confirmation and a failed deletion alike; the messages
    // have been shown by then, so the caller needs only the result.
    try {
        tipos.Exclui(codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao excluir o tipo de venda.\rMotivo: ") + MensagemDe(e));
        return false;
    }
    return true;
}

void TFCadTipoVenda::btnAjudaClick()
{
    // The help panel is supplied through a registered function, looked up at each click, so this
    // screen does not depend on the code that draws it.
    const auto& informativo = Registro<InformativoAjuda>::atual();
    if (!informativo)
        registroDetalhe::naoImplementada();
    informativo(this, QStringLiteral("Informativo do Desconto Progressivo"), 100, 550,
                {QStringLiteral("O menu de Cadastro de Desconto Progressivo está disponível em:"),
                 QStringLiteral(" \"Cadastros > Tipo de Venda > Desconto Progressivo\"."), QString()});
    apresentadorQt::focarSePuder(edtMesesConsiderados);
}

void TFCadTipoVenda::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADVENDA"));
}

// ---------------------------------------------------------------- list

void TFCadTipoVenda::CabecalhoLista(TPrintFast& Motor)
{
    // The numbers in the column text are print positions, 0 for the code and 30 for the
    // description. ImprimeLista repeats them, so both must change together.
    cadastroClassico::CabecalhoLista(Motor, 90, QStringLiteral("Relatório Cadastro Tipo de Venda"),
                                     QStringLiteral("Código,000;Descrição,030"));
}

void TFCadTipoVenda::ImprimeLista()
{
    // The rows come from the same Lista() that fills the search grid, read again at printing time.
    for (const auto& t : bo().Lista()) {
        PFRel->ImprimeTexto(QString(), t->GetCodtvenda(), 0, false);
        PFRel->ImprimeTexto(QString(), t->GetDescricao(), 30, true);
    }
}
