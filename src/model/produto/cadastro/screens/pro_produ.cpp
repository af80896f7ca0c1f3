/*
 * Builds a product selection screen, turns its fields into one filter, and shows the matching rows
 * in a grid or prints them. The constructor reads the parameters, loads the lists and ends in
 * PCamposLimpa, which is also the way back from a result. Enter checks the focused field through
 * ValidaCampo or a date check. BtOkClick checks both dates, fills empty ranges, stores the query's
 * answer in resultado_ and builds the grid, and Consulta then decides between display and imprime.
 * While processando_ is set, the window refuses to close and is not cleared on activation.
 */
#include "model/produto/cadastro/screens/pro_produ.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "model/produto/tabelas/screens/frame_marcas.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "rotinas/impressao/configura_impressao.h"
#include "shell/colunas/screens/config_vendas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Key of this screen's column set. Restoring the order, reading the columns and configuring them
// must all use the same key, or the user would configure one set and the query would read another.
const QString kNomeFormSelecao = QStringLiteral("FPROPRODU");
// Bounds used when a date is left empty, wide enough to act as an open range. They are written as
// dd/MM/yyyy because the date checks parse them with that format.
const QString kDataInicial = QStringLiteral("01/01/1950");
const QString kDataFinal = QStringLiteral("01/01/2099");

QLineEdit* campoSelecao(QWidget* Pai, const char* Nome, int Tamanho, bool Maiusculas = true)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    if (Maiusculas)
        cadastroClassico::Maiusculas(e);
    return e;
}

QComboBox* listaSelecao(QWidget* Pai, const char* Nome)
{
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

// The buttons are direct children of the group, created in the order of Itens. radioMarcado and
// marcaRadio depend on this to treat a button's position as its value. No button is checked here;
// PCamposLimpa marks the first.
QGroupBox* grupoRadios(QWidget* Pai, const char* Nome, const QString& Titulo, const QStringList& Itens)
{
    auto* g = new QGroupBox(Titulo, Pai);
    g->setObjectName(QLatin1String(Nome));
    auto* l = new QHBoxLayout(g);
    for (const QString& t : Itens) {
        auto* r = new QRadioButton(t, g);
        l->addWidget(r);
    }
    return g;
}

// Returns the position of the checked button, so "Ref. fabric." in RGFiltroPor gives 2. With none
// checked the answer is 0, the same as for the first choice.
int radioMarcado(const QGroupBox* Grupo)
{
    const auto radios = Grupo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < radios.size(); ++i)
        if (radios.at(i)->isChecked())
            return i;
    return 0;
}

// Indice must be a valid position, since at() does no range check. Checking one button unchecks
// its siblings, because radio buttons with the same parent are exclusive.
void marcaRadio(QGroupBox* Grupo, int Indice)
{
    Grupo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).at(Indice)->setChecked(true);
}

}  // namespace

// Cadastro may be null. The supplier list then stays empty, the product search returns nothing,
// and a typed product code is refused because no description can be found for it.
TFProProdu::TFProProdu(ICadastroProdutoSelecao* Cadastro, QWidget* Pai) : TFrmChildBasico(Pai), cadastro_(Cadastro)
{
    setObjectName(QStringLiteral("FProProdu"));
    setWindowTitle(QStringLiteral("Seleção de Produtos"));
    auto* principal = new QVBoxLayout(this);
    gbSelecao = new QGroupBox(QStringLiteral("Seleção"), this);
    gbSelecao->setObjectName(QStringLiteral("gbSelecao"));
    auto* f = new QFormLayout(gbSelecao);
    QWidget* s = gbSelecao;

    auto* pesquisa = new QGroupBox(QStringLiteral("&Pesquisa"), s);
    pesquisa->setObjectName(QStringLiteral("RgPesquisa"));
    auto* lp = new QHBoxLayout(pesquisa);
    RbNumerica = new QRadioButton(QStringLiteral("&Numérica"), pesquisa);
    RbNumerica->setObjectName(QStringLiteral("RbNumerica"));
    RbAlfabetica = new QRadioButton(QStringLiteral("&Alfabética"), pesquisa);
    RbAlfabetica->setObjectName(QStringLiteral("RbAlfabetica"));
    lp->addWidget(RbNumerica);
    lp->addWidget(RbAlfabetica);
    f->addRow(pesquisa);

    ProdutoInic = campoSelecao(s, "ProdutoInic", 6);
    DescProdutoInic = new QLabel(s);
    ProdutoFim = campoSelecao(s, "ProdutoFim", 6);
    DescProdutoFim = new QLabel(s);
    edtDescProdIni = campoSelecao(s, "edtDescProdIni", 50, false);
    edtDescProdFim = campoSelecao(s, "edtDescProdFim", 50, false);
    f->addRow(QStringLiteral("Produto inicial"), ProdutoInic);
    f->addRow(QString(), DescProdutoInic);
    f->addRow(QStringLiteral("Produto final"), ProdutoFim);
    f->addRow(QString(), DescProdutoFim);
    f->addRow(QStringLiteral("Descrição inicial"), edtDescProdIni);
    f->addRow(QStringLiteral("Descrição final"), edtDescProdFim);

    PrincFornec = campoSelecao(s, "PrincFornec", 6);
    MostraFornec = listaSelecao(s, "MostraFornec");
    TipoProd = campoSelecao(s, "TipoProd", 2);
    MostraTipoProd = listaSelecao(s, "MostraTipoProd");
    // The code is stored as the item's data and only the name is displayed. Typing 04 in TipoProd
    // therefore selects "Produto Acabado" through findData.
    for (const auto& [codigo, nome] :
         QList<QPair<const char*, const char*>>{{"00", "Mercadoria para Revenda"}, {"01", "Matéria-Prima"},
                                                {"02", "Embalagem"}, {"03", "Produto em Processo"},
                                                {"04", "Produto Acabado"}, {"05", "Subproduto"},
                                                {"06", "Produto Intermediário"}, {"07", "Material de Uso e Consumo"},
                                                {"08", "Ativo Imobilizado"}, {"09", "Serviços"},
                                                {"10", "Outros insumos"}, {"99", "Outras"}})
        MostraTipoProd->addItem(QString::fromUtf8(nome), QLatin1String(codigo));
    MostraBloqueado = listaSelecao(s, "MostraBloqueado");
    // The text itself goes into the filter through currentText, so rewording an item changes the
    // value the query receives.
    MostraBloqueado->addItems({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")});
    Grupo = campoSelecao(s, "Grupo", 3);
    MostraGrupo = listaSelecao(s, "MostraGrupo");
    SubGrupo = campoSelecao(s, "SubGrupo", 3);
    MostraSubGrupo = listaSelecao(s, "MostraSubGrupo");
    CodFabric = campoSelecao(s, "CodFabric", 5);
    MostraFabric = listaSelecao(s, "MostraFabric");
    UnidEnt = campoSelecao(s, "UnidEnt", 6);
    UnidSaida = campoSelecao(s, "UnidSaida", 6);
    Embalagem = campoSelecao(s, "Embalagem", 15);
    // Its text is set further down, once usaLocal_ is known; the same flag picks the table behind
    // MostraLocal.
    lblLocal = new QLabel(s);
    CodLocal = campoSelecao(s, "CodLocal", 8);
    MostraLocal = listaSelecao(s, "MostraLocal");
    CodClassFiscal = campoSelecao(s, "CodClassFiscal", 4);
    MostraClassFiscal = listaSelecao(s, "MostraClassFiscal");
    FrameMarcas = new TFrameMarcas(s);
    FrameMarcas->setObjectName(QStringLiteral("FrameMarcas"));
    edtIni = campoSelecao(s, "edtIni", 10, false);
    edtFim = campoSelecao(s, "edtFim", 10, false);
    RbAlterado = new QCheckBox(QStringLiteral("Somente os alterados no período"), s);
    RbAlterado->setObjectName(QStringLiteral("RbAlterado"));
    Desativados = listaSelecao(s, "Desativados");
    // The position goes into the filter as Ativos: 0 for active, 1 for deactivated, 2 for both.
    // Reordering the items changes what is searched.
    Desativados->addItems({QStringLiteral("Somente Ativos"), QStringLiteral("Somente Desativados"), QStringLiteral("Todos")});
    // The position becomes FaixaPor in the filter. Position 0 means no range, and gbFaixa is
    // disabled for it.
    RGFiltroPor = grupoRadios(s, "RGFiltroPor", QStringLiteral(" Filtrar por faixa de: "),
                              {QStringLiteral("Nenhuma"), QStringLiteral("Referência"), QStringLiteral("Ref. fabric.")});
    gbFaixa = new QGroupBox(s);
    gbFaixa->setObjectName(QStringLiteral("gbFaixa"));
    auto* lf = new QHBoxLayout(gbFaixa);
    edtFaixaIni = campoSelecao(gbFaixa, "edtFaixaIni", 20);
    edtFaixaFim = campoSelecao(gbFaixa, "edtFaixaFim", 20);
    lf->addWidget(edtFaixaIni);
    lf->addWidget(edtFaixaFim);
    // The position of the checked button is passed on as Ordem, so a new ordering belongs at the
    // end unless the query's numbering changes with it.
    OrdemRel = grupoRadios(s, "OrdemRel", QStringLiteral("Ordenado por:"),
                           {QStringLiteral("&Cód. Produto"), QStringLiteral("&Desc. Produto"), QStringLiteral("R&eferência"),
                            QStringLiteral("&Ref.Fabricante")});
    const QList<QPair<QString, QPair<QWidget*, QWidget*>>> pares = {
        {QStringLiteral("Fornecedor"), {PrincFornec, MostraFornec}},
        {QStringLiteral("Tipo"), {TipoProd, MostraTipoProd}},
        {QStringLiteral("Grupo"), {Grupo, MostraGrupo}},
        {QStringLiteral("Subgrupo"), {SubGrupo, MostraSubGrupo}},
        {QStringLiteral("Fabricante"), {CodFabric, MostraFabric}},
        {QStringLiteral("Classificação fiscal"), {CodClassFiscal, MostraClassFiscal}}};
    for (const auto& p : pares) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(p.second.first);
        linha->addWidget(p.second.second, 1);
        f->addRow(p.first, linha);
    }
    f->addRow(QStringLiteral("Bloqueado"), MostraBloqueado);
    f->addRow(QStringLiteral("Unidade de entrada"), UnidEnt);
    f->addRow(QStringLiteral("Unidade de saída"), UnidSaida);
    f->addRow(QStringLiteral("Embalagem"), Embalagem);
    auto* linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(CodLocal);
    linhaLocal->addWidget(MostraLocal, 1);
    f->addRow(lblLocal, linhaLocal);
    f->addRow(QStringLiteral("Marca"), FrameMarcas);
    f->addRow(QStringLiteral("Cadastro de"), edtIni);
    f->addRow(QStringLiteral("até"), edtFim);
    f->addRow(RbAlterado);
    f->addRow(QStringLiteral("Situação"), Desativados);
    f->addRow(RGFiltroPor);
    f->addRow(gbFaixa);
    f->addRow(OrdemRel);
    principal->addWidget(gbSelecao, 1);

    // The grid shares the main layout with gbSelecao and stays hidden until a consult has rows;
    // the two then swap places.
    GridVendas = new QTableWidget(this);
    GridVendas->setObjectName(QStringLiteral("GridVendas"));
    GridVendas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVendas->hide();
    principal->addWidget(GridVendas, 1);

    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        // In a dialog an auto-default button is clicked by Enter. Turning this off leaves the key
        // to TeclaEnter, which checks the field first.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtOk = botao("BtOk", QStringLiteral("&Ok"));
    BtConfig = botao("BtConfig", QStringLiteral("Confi&gurar"));
    BtLimpar = botao("BtLimpar", QStringLiteral("&Limpar"));
    BtVoltar = botao("BtVoltar", QStringLiteral("&Voltar"));
    principal->addLayout(botoes);

    // An exception must not escape from a slot into Qt's event loop, so each button action runs
    // through here. Besides showing the error it undoes what BtOkClick may have left half done:
    // processando_ would keep the window from closing, and the wait cursor would stay on.
    // Restoring the cursor does nothing when none was set.
    const auto protegido = [this](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const std::exception& e) {
            processando_ = false;
            QApplication::restoreOverrideCursor();
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    };
    // The outer lambdas take protegido by copy, because it is a local of the constructor and the
    // connections outlive it.
    connect(BtOk, &QPushButton::clicked, this, [this, protegido] { protegido([this] { BtOkClick(); }); });
    connect(BtConfig, &QPushButton::clicked, this, [this, protegido] { protegido([this] { BtConfigClick(); }); });
    connect(BtLimpar, &QPushButton::clicked, this, [this, protegido] { protegido([this] { PCamposLimpa(); }); });
    connect(BtVoltar, &QPushButton::clicked, this, [this, protegido] { protegido([this] { BtVoltarClick(); }); });
    // One connection serves both modes: the two buttons are exclusive, so choosing RbAlfabetica
    // also toggles RbNumerica.
    connect(RbNumerica, &QRadioButton::toggled, this, [this] { mostraPesquisa(); });
    // clicked fires for the user's action and not for setChecked, so a reset does not raise this
    // alert.
    connect(RbAlterado, &QCheckBox::clicked, this, [](bool Marcado) {
        if (Marcado)
            TMessageUtil::MostrarAlerta(QStringLiteral("Essa opção ira buscar somente os produtos alterados!"));
    });
    // Positions 1 and 2 need range values and enable gbFaixa; position 0 disables it.
    for (QRadioButton* r : RGFiltroPor->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this] { gbFaixa->setEnabled(radioMarcado(RGFiltroPor) > 0); });
    // Each code field names the same row as its list.
    const QList<QPair<QLineEdit*, QComboBox*>> listas = {{PrincFornec, MostraFornec}, {TipoProd, MostraTipoProd},
                                                         {Grupo, MostraGrupo},         {SubGrupo, MostraSubGrupo},
                                                         {CodFabric, MostraFabric},    {CodLocal, MostraLocal},
                                                         {CodClassFiscal, MostraClassFiscal}};
    // textEdited and activated are emitted only for user actions, so updating one side from the
    // other does not start a loop. An unknown code gives index -1 and empties the selection:
    // typing 4 in TipoProd selects nothing until the code reads 04, which ValidaCampo also
    // produces on Enter.
    for (const auto& [campo, lista] : listas) {
        connect(campo, &QLineEdit::textEdited, lista,
                [lista](const QString& t) { lista->setCurrentIndex(lista->findData(t.trimmed())); });
        connect(lista, &QComboBox::activated, campo, [campo, lista](int i) { campo->setText(lista->itemData(i).toString()); });
    }
    // The description comes from ValidaCampo, so it is dropped once its code has been emptied.
    for (QLineEdit* e : {ProdutoInic, ProdutoFim})
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
            if (t.isEmpty())
                (e == ProdutoInic ? DescProdutoInic : DescProdutoFim)->clear();
        });

    // The parameters are read once, here, and kept for the life of the screen. This has to precede
    // carregaListas, which uses usaLocal_ to choose the location table.
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    usaLocal_ = TParametrosBO::getInstancia()->RetornaParatlm()->GetContestoquelocal() > 0;
    localPorEmpresa_ = paracad->GetLocalizaprodutoporempresa() == 1;
    prefixo_ = paracad->GetCodempresaprod().trimmed();
    // Only S, M and E are kept. Anything else, including an empty parameter, becomes N, so later
    // code has four values to deal with.
    if (prefixo_ != QLatin1String("S") && prefixo_ != QLatin1String("M") && prefixo_ != QLatin1String("E"))
        prefixo_ = QStringLiteral("N");
    lblLocal->setText(usaLocal_ ? QStringLiteral("Local") : QStringLiteral("Localização"));
    carregaListas();
    selecaoProdutos::PRestauraOrdemPadrao(ConexaoPrincipal(), kNomeFormSelecao);
    // Runs last because it needs the widgets built and the lists filled: it puts every list back
    // to its starting position and sets the access to BtConfig.
    PCamposLimpa();
}

TFProProdu::~TFProProdu() = default;

// Each row holds the code at 0 and the name at 1; value() gives an empty string when a row is
// shorter. The code becomes the item's data in both forms. With ComCodigo the row {12, 3004} is
// shown as "12 - 3004", otherwise as "3004".
void TFProProdu::preencheLista(QComboBox* Lista, const QList<QStringList>& Linhas, bool ComCodigo)
{
    Lista->clear();
    for (const QStringList& l : Linhas)
        Lista->addItem(ComCodigo ? l.value(0) + QStringLiteral(" - ") + l.value(1) : l.value(1), l.value(0));
    // A combo box selects the first item added to it when empty. Without this reset the list would
    // show a choice while its code field is blank.
    Lista->setCurrentIndex(-1);
}

// Loads the lists that depend on no other field. Subgroups are left out, since they belong to a
// group: ValidaCampo loads them once a group has been accepted.
void TFProProdu::carregaListas()
{
    TSQLConnection* c = ConexaoPrincipal();
    QList<QStringList> fornecedores;
    if (cadastro_)
        for (const auto& [codigo, nome] : cadastro_->Fornecedores())
            fornecedores << QStringList{codigo, nome};
    preencheLista(MostraFornec, fornecedores, false);
    preencheLista(MostraGrupo, cadastroTabela::Chaves(c, QStringLiteral("GRUPROD"),
                                                      {QStringLiteral("CODGRUPO"), QStringLiteral("DESCRICAO")},
                                                      QStringLiteral("CODGRUPO")),
                  false);
    preencheLista(MostraFabric, cadastroTabela::Chaves(c, QStringLiteral("CADFABR"),
                                                       {QStringLiteral("CODFABRIC"), QStringLiteral("DESCRICAO")},
                                                       QStringLiteral("CODFABRIC")),
                  false);
    // The displayed text is CODNBM, which is not what the user types, so the code is put in front
    // of it. The rows are sorted by CODNBM for the same reason.
    preencheLista(MostraClassFiscal, cadastroTabela::Chaves(c, QStringLiteral("CLASFISC"),
                                                            {QStringLiteral("CODCLASFIS"), QStringLiteral("CODNBM")},
                                                            QStringLiteral("CODNBM")),
                  true);
    // Both tables are read with the same column names, so only the table name depends on
    // usaLocal_.
    preencheLista(MostraLocal, cadastroTabela::Chaves(c, usaLocal_ ? QStringLiteral("LOCALPROD") : QStringLiteral("LOCPROD"),
                                                      {QStringLiteral("CODLOCAL"), QStringLiteral("DESCRICAO")},
                                                      QStringLiteral("CODLOCAL")),
                  false);
    FrameMarcas->Carrega();
}

// The branch is read from the login at each call, while the prefix and the location rule are those
// stored by the constructor.
TOpcoesSelecaoProdutos TFProProdu::opcoes() const
{
    TOpcoesSelecaoProdutos o;
    o.PrefixoCodigo = prefixo_;
    o.Filial = ValoresLogin().FilialLogada;
    o.LocalPorEmpresa = localPorEmpresa_;
    return o;
}

// Shows the range fields of the chosen mode and empties both pairs. Filtro copies both pairs
// whatever the mode, so a hidden field must not keep an old value.
void TFProProdu::mostraPesquisa()
{
    const bool numerica = RbNumerica->isChecked();
    for (QLineEdit* e : {ProdutoInic, ProdutoFim, edtDescProdIni, edtDescProdFim})
        e->clear();
    DescProdutoInic->clear();
    DescProdutoFim->clear();
    for (QWidget* w : {static_cast<QWidget*>(ProdutoInic), static_cast<QWidget*>(ProdutoFim),
                       static_cast<QWidget*>(DescProdutoInic), static_cast<QWidget*>(DescProdutoFim)})
        w->setVisible(numerica);
    edtDescProdIni->setVisible(!numerica);
    edtDescProdFim->setVisible(!numerica);
}

// Returns the screen to its initial state. It serves the constructor, BtLimpar, a search without
// rows, the end of printing, leaving the grid and coming back to the window, so whatever a run
// changes has to be undone here.
void TFProProdu::PCamposLimpa()
{
    // The search is recursive, so it also empties the range fields inside gbFaixa.
    for (QLineEdit* e : gbSelecao->findChildren<QLineEdit*>())
        e->clear();
    for (QComboBox* c : {MostraFornec, MostraTipoProd, MostraGrupo, MostraSubGrupo, MostraFabric, MostraLocal,
                         MostraClassFiscal})
        c->setCurrentIndex(-1);
    // Subgroups have no meaning without a group, so both fields stay disabled until ValidaCampo
    // accepts one.
    MostraSubGrupo->clear();
    SubGrupo->setEnabled(false);
    MostraSubGrupo->setEnabled(false);
    MostraBloqueado->setCurrentIndex(0);
    Desativados->setCurrentIndex(0);
    RbAlterado->setChecked(false);
    marcaRadio(RGFiltroPor, 0);
    gbFaixa->setEnabled(false);
    marcaRadio(OrdemRel, 0);
    RbNumerica->setChecked(true);
    // setChecked emits toggled only when the state changes. If RbNumerica was already checked the
    // signal does not come, hence the direct call.
    mostraPesquisa();
    GridVendas->clear();
    // clear() removes items and headers but keeps the table's dimensions, so the counts are zeroed
    // separately.
    GridVendas->setRowCount(0);
    GridVendas->setColumnCount(0);
    GridVendas->hide();
    gbSelecao->show();
    for (QWidget* w : {static_cast<QWidget*>(OrdemRel), static_cast<QWidget*>(RGFiltroPor), static_cast<QWidget*>(gbFaixa)})
        w->show();
    resultado_ = {};
    processando_ = false;
    BtOk->setEnabled(true);
    // The columns are the whole installation's: configuring them takes the
    // full access level on this screen.
    QString nivel;
    FNivelAcesso(this, nivel);
    BtConfig->setEnabled(nivel == QLatin1String("3"));
    apresentadorQt::focarSePuder(RbNumerica);
}

// Copies the fields as they stand, without checking or completing codes. BtOkClick calls it only
// after the dates have passed and the empty ranges have been filled.
TFiltroSelecaoProdutos TFProProdu::Filtro() const
{
    TFiltroSelecaoProdutos f;
    f.Alfabetica = RbAlfabetica->isChecked();
    f.ProdutoInic = ProdutoInic->text().trimmed();
    f.ProdutoFim = ProdutoFim->text().trimmed();
    f.DescProdIni = edtDescProdIni->text();
    f.DescProdFim = edtDescProdFim->text();
    f.PrincFornec = PrincFornec->text();
    f.TipoProd = TipoProd->text();
    f.Bloqueado = MostraBloqueado->currentText();
    f.Grupo = Grupo->text();
    f.SubGrupo = SubGrupo->text();
    f.CodFabric = CodFabric->text();
    f.UnidEnt = UnidEnt->text();
    f.UnidSaida = UnidSaida->text();
    f.Embalagem = Embalagem->text();
    f.CodLocal = CodLocal->text();
    f.CodClassFiscal = CodClassFiscal->text();
    // An empty or non-numeric brand code becomes 0.
    f.IdMarca = FrameMarcas->edtCodMarca->text().trimmed().toInt();
    f.DataIni = edtIni->text().trimmed().isEmpty() ? kDataInicial : edtIni->text().trimmed();
    f.DataFim = edtFim->text().trimmed().isEmpty() ? kDataFinal : edtFim->text().trimmed();
    f.Alterados = RbAlterado->isChecked();
    // A list without a selection has index -1, which is raised to 0, "Somente Ativos".
    f.Ativos = qMax(0, Desativados->currentIndex());
    f.FaixaPor = radioMarcado(RGFiltroPor);
    f.FaixaIni = edtFaixaIni->text();
    f.FaixaFim = edtFaixaFim->text();
    f.Ordem = radioMarcado(OrdemRel);
    return f;
}

// ---------------------------------------------------------------- checks

namespace {
// Always returns false, so a check can empty the field, warn and refuse in a single return
// statement.
bool recusaCampo(QLineEdit* Campo, const QString& Texto)
{
    Campo->clear();
    TMessageUtil::MostrarAlerta(Texto, Campo);
    return false;
}
}  // namespace

// Checks one field and writes its completed code back. True lets Enter go on; false makes
// TeclaEnter swallow the key. Fields with nothing to check, such as UnidEnt or Embalagem, fall
// through to the final true.
bool TFProProdu::ValidaCampo(QLineEdit* Campo)
{
    const QString texto = Campo->text().trimmed();
    if (Campo == ProdutoInic || Campo == ProdutoFim) {
        QLabel* descricao = Campo == ProdutoInic ? DescProdutoInic : DescProdutoFim;
        QString codigo = texto;
        // Enter on an empty product field opens the product search. Leaving it without a choice
        // refuses the key silently, since there is nothing to warn about.
        if (codigo.isEmpty()) {
            codigo = cadastro_ ? cadastro_->PesquisaProduto() : QString();
            if (codigo.isEmpty())
                return false;
        } else {
            // The typed code is filled to six positions before the prefix rule is applied, so 123
            // enters it as 000123. A code from the search is used as returned.
            codigo = selecaoProdutos::CodigoComPrefixo(FStrZero(codigo, 6), opcoes());
        }
        Campo->setText(codigo);
        const QString nome = cadastro_ ? cadastro_->DescricaoProduto(codigo) : QString();
        if (nome.isEmpty()) {
            descricao->clear();
            return recusaCampo(Campo, QStringLiteral("Produto não cadastrado!"));
        }
        descricao->setText(nome);
        // The codes are compared as text, which matches numeric order only at equal width: 000099
        // sorts before 000100, while 99 would sort after it. Equal codes are accepted and give a
        // range of one product.
        if (Campo == ProdutoFim && !ProdutoInic->text().trimmed().isEmpty() && codigo < ProdutoInic->text().trimmed()) {
            descricao->clear();
            return recusaCampo(Campo, QStringLiteral("Produto final não pode ser menor que o inicial!"));
        }
        return true;
    }
    // One row per code field. A largura of 0 means the code is not filled with zeros; a null aviso
    // means the message is chosen further down, because it depends on usaLocal_.
    struct Codigo {
        QLineEdit* campo;
        QComboBox* lista;
        int largura;
        const char* aviso;
    };
    const QList<Codigo> codigos = {{PrincFornec, MostraFornec, 6, "Fornecedor não cadastrado!"},
                                   {TipoProd, MostraTipoProd, 2, "Tipo de produto inválido!"},
                                   {Grupo, MostraGrupo, 3, "Grupo não cadastrado!"},
                                   {SubGrupo, MostraSubGrupo, 3, "Subgrupo não cadastrado!"},
                                   {CodFabric, MostraFabric, 5, "Fabricante não cadastrado!"},
                                   {CodLocal, MostraLocal, 0, nullptr},
                                   {CodClassFiscal, MostraClassFiscal, 4, "Classificação fiscal não cadastrada!"}};
    for (const Codigo& c : codigos) {
        if (c.campo != Campo)
            continue;
        // An empty code is valid and means no filter on that field. Emptying the group also takes
        // the subgroup with it, as a subgroup is only looked up within a group.
        if (texto.isEmpty()) {
            if (Campo == Grupo) {
                SubGrupo->clear();
                MostraSubGrupo->clear();
                SubGrupo->setEnabled(false);
                MostraSubGrupo->setEnabled(false);
            }
            return true;
        }
        bool numero = false;
        texto.toLongLong(&numero);
        QString codigo = texto;
        // Fiscal classes may contain letters and are filled only when numeric: 12 becomes 0012,
        // but A1 stays as typed. The other codes with a width are always filled, and CodLocal
        // never is.
        if (c.largura > 0 && (numero || Campo != CodClassFiscal))
            codigo = FStrZero(texto, c.largura);
        Campo->setText(codigo);
        const int i = c.lista->findData(codigo);
        if (i < 0) {
            // With no locations loaded there is nothing to compare with, so any typed location is
            // accepted.
            if (Campo == CodLocal && c.lista->count() == 0)
                return true;
            c.lista->setCurrentIndex(-1);
            if (Campo == CodLocal)
                return recusaCampo(Campo, usaLocal_ ? QStringLiteral("Local não cadastrado!")
                                                    : QStringLiteral("Localização não cadastrada!"));
            return recusaCampo(Campo, QString::fromUtf8(c.aviso));
        }
        c.lista->setCurrentIndex(i);
        if (Campo == Grupo) {
            QList<QStringList> subgrupos;
            // The whole table is read and filtered here against the completed group code;
            // comparing with the raw text would miss group 005 when the user typed 5.
            for (const QStringList& l : cadastroTabela::Chaves(ConexaoPrincipal(), QStringLiteral("SUBGRUP"),
                                                               {QStringLiteral("CODGRUPO"), QStringLiteral("CODSUBGRUPO"),
                                                                QStringLiteral("DESCRICAO")},
                                                               QStringLiteral("CODGRUPO, CODSUBGRUPO")))
                if (l.at(0) == codigo)
                    subgrupos << QStringList{l.at(1), l.at(2)};
            preencheLista(MostraSubGrupo, subgrupos, false);
            // The old subgroup may not exist in the new group, so it is dropped. This also happens
            // when the same group is confirmed again.
            SubGrupo->clear();
            SubGrupo->setEnabled(true);
            MostraSubGrupo->setEnabled(true);
        }
        return true;
    }
    return true;
}

// Completes the start date, writes it back to the field and checks it against the end date. An
// empty field takes kDataInicial, so after a true result edtIni holds a full, valid date.
bool TFProProdu::ValidaDataInicial()
{
    QString t = FCompletaData(edtIni->text().trimmed());
    if (edtIni->text().trimmed().isEmpty())
        t = kDataInicial;
    // The parse also rejects days that do not exist, such as 31/02/2024.
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        edtIni->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Data inválida!"), edtIni);
        return false;
    }
    edtIni->setText(t);
    const QDate fim = QDate::fromString(edtFim->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    // An end date that is empty or not yet complete does not parse and is ignored here. Equal
    // dates pass and give a period of one day.
    if (fim.isValid() && d > fim) {
        edtIni->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("A data inicial não pode ser maior que a final!"), edtIni);
        return false;
    }
    return true;
}

// Counterpart of ValidaDataInicial for the end date, with kDataFinal for an empty field. On
// conflict it empties the end date and leaves the start date alone.
bool TFProProdu::ValidaDataFinal()
{
    QString t = FCompletaData(edtFim->text().trimmed());
    if (edtFim->text().trimmed().isEmpty())
        t = kDataFinal;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        edtFim->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Data inválida!"), edtFim);
        return false;
    }
    edtFim->setText(t);
    const QDate ini = QDate::fromString(edtIni->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (ini.isValid() && d < ini) {
        edtFim->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Data final não pode ser menor que a inicial!"), edtFim);
        return false;
    }
    return true;
}

bool TFProProdu::TeclaEnter(int& Tecla)
{
    auto* campo = qobject_cast<QLineEdit*>(focusWidget());
    // Only fields placed directly in gbSelecao are checked. The range fields have gbFaixa as
    // parent, so Enter in them goes straight to the base class.
    if (campo && campo->parentWidget() == gbSelecao) {
        bool aceito = true;
        try {
            if (campo == edtIni)
                aceito = ValidaDataInicial();
            else if (campo == edtFim)
                aceito = ValidaDataFinal();
            else
                aceito = ValidaCampo(campo);
        } catch (const std::exception& e) {
            // This path does not pass through the constructor's protegido, so a failure, for
            // example in loading the subgroups, is caught here and counts as a refusal.
            aceito = false;
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
        if (!aceito) {
            // The key is zeroed and reported as handled without calling the base class, which
            // therefore gets no chance to act on it.
            Tecla = 0;
            return true;
        }
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

// ---------------------------------------------------------------- run

void TFProProdu::BtOkClick()
{
    // Set before the first possible message: an alert deactivates the window, and its return must
    // not clear the filters. Every early exit has to lower the flag, directly or through
    // PCamposLimpa.
    processando_ = true;
    // The end date is not checked when the start date fails, so the user gets one message at a
    // time.
    if (!ValidaDataInicial() || !ValidaDataFinal()) {
        processando_ = false;
        return;
    }
    // Empty ranges take their defaults where the user sees them.
    if (RbNumerica->isChecked()) {
        if (ProdutoInic->text().trimmed().isEmpty())
            ProdutoInic->setText(QStringLiteral("000001"));
        if (ProdutoFim->text().trimmed().isEmpty())
            ProdutoFim->setText(QStringLiteral("999999"));
    } else {
        if (edtDescProdIni->text().isEmpty())
            edtDescProdIni->setText(QStringLiteral("0"));
        if (edtDescProdFim->text().isEmpty())
            edtDescProdFim->setText(QStringLiteral("Z"));
    }
    TSQLConnection* c = ConexaoPrincipal();
    const auto colunas = selecaoProdutos::FMontaColunasConsulta(c, kNomeFormSelecao, configurado_);
    // Without columns there is nothing to select, so the run stops before the query and the
    // filters are kept.
    if (colunas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem campos definidos para esta consulta!"));
        processando_ = false;
        return;
    }
    resultado_ = selecaoProdutos::Executa(c, Filtro(), opcoes(), colunas,
                                          selecaoProdutos::UsaColunaDeGrade(c, configurado_));
    if (resultado_.Registros == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foram encontrados dados para este relatório!"));
        // The reset also lowers processando_, which is why this exit does not do it itself.
        PCamposLimpa();
        return;
    }
    montaGrid();
    // PCamposLimpa shows these groups again.
    for (QWidget* w : {static_cast<QWidget*>(OrdemRel), static_cast<QWidget*>(RGFiltroPor), static_cast<QWidget*>(gbFaixa)})
        w->hide();
    // In consult mode the grid replaces the filters, and BtOk and BtConfig are disabled until
    // PCamposLimpa restores the screen through BtVoltar or an attempt to close.
    if (Consulta) {
        gbSelecao->hide();
        GridVendas->show();
        BtOk->setEnabled(false);
        BtConfig->setEnabled(false);
        GridVendas->setFocus();
        return;
    }
    // If imprime throws, the restore below is skipped and the constructor's protegido removes the
    // cursor instead.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    imprime();
    QApplication::restoreOverrideCursor();
    PCamposLimpa();
}

// Copies resultado_ into the grid. The counts are set first because widths, headers and items
// apply only to existing columns and rows. The table owns the items, and clear() deletes those of
// an earlier result.
void TFProProdu::montaGrid()
{
    const auto& r = resultado_;
    GridVendas->clear();
    GridVendas->setColumnCount(static_cast<int>(r.Colunas.size()));
    GridVendas->setRowCount(static_cast<int>(r.Linhas.size()));
    QStringList titulos;
    for (int j = 0; j < r.Colunas.size(); ++j) {
        titulos << r.Colunas.at(j).Titulo;
        // Tamanho is scaled by 8 pixels per unit, so a column of size 10 becomes 80 pixels wide.
        GridVendas->setColumnWidth(j, r.Colunas.at(j).Tamanho * 8);
    }
    GridVendas->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < r.Linhas.size(); ++i)
        for (int j = 0; j < r.Linhas.at(i).size(); ++j)
            GridVendas->setItem(i, j, new QTableWidgetItem(r.Linhas.at(i).at(j)));
}

// Prints resultado_ and not the grid. The destination is asked first: C gives up, V previews, and
// any other answer leaves Preview false.
void TFProProdu::imprime()
{
    const QString destino = TTelaImp::TelaImp()->Executar();
    if (destino == QLatin1String("C")) {
        PCamposLimpa();
        return;
    }
    TPrintFast motor;
    motor.Preview = destino == QLatin1String("V");
    motor.PageHeader = true;
    TSQLConnection* conexao = ConexaoPrincipal();
    TMotorImpressaoPrintFast adaptador(motor);
    selecaoProdutos::Cabecalho(motor, resultado_, cadastroClassico::NomeFilial(), ValoresSistema().TituloSistema);
    // The configuration is keyed by the first eight characters of the object name, here FProProd,
    // so renaming the form can change which settings are found. A refusal ends without printing,
    // and BtOkClick still resets the screen.
    if (!FConfiguraImpressaoSimples(adaptador, objectName().left(8), conexao))
        return;
    selecaoProdutos::Imprime(motor, resultado_);
    motor.NovaPagina();
    motor.FinalizaImpressao();
}

// configurado_ is set before the dialog opens and is not lowered by PCamposLimpa. Later searches
// on this screen therefore use the configured columns even if the user changes nothing in the
// dialog.
void TFProProdu::BtConfigClick()
{
    TSQLConnection* c = ConexaoPrincipal();
    selecaoProdutos::PRestauraOrdemPadrao(c, kNomeFormSelecao);
    // From now on the consult shows the chosen columns in their order.
    configurado_ = true;
    TFConfigVendas::Configurar(c, kNomeFormSelecao, this);
    apresentadorQt::focarSePuder(RbNumerica);
}

// Goes back one step at a time: from the grid to empty filters first, and out of the screen on the
// next click.
void TFProProdu::BtVoltarClick()
{
    if (GridVendas->isVisible()) {
        PCamposLimpa();
        return;
    }
    Fechar();
}

// Closing follows the same steps as BtVoltar: a visible grid turns the first attempt into a reset.
// With no grid visible, a run in progress refuses the close, because BtOkClick is still using the
// screen.
bool TFProProdu::PodeFechar(int& Tecla)
{
    if (GridVendas->isVisible()) {
        PCamposLimpa();
        return false;
    }
    if (processando_)
        return false;
    return TFrmChildBasico::PodeFechar(Tecla);
}

// On deactivation it records whether a modal dialog of the application took over, since by the
// time the window is active again that dialog may be gone.
bool TFProProdu::event(QEvent* Evento)
{
    // Coming back to the window clears the filters and any result shown.
    if (Evento->type() == QEvent::WindowDeactivate)
        saiuParaDialogo_ = QApplication::activeModalWidget() != nullptr;
    // Without the dialog test, closing an alert or the product search would wipe the filters being
    // filled in. The event still goes to the base class afterwards.
    if (Evento->type() == QEvent::WindowActivate && !saiuParaDialogo_ && !processando_)
        PCamposLimpa();
    return TFrmChildBasico::event(Evento);
}

// The base class decides first whether the close is accepted. SelecaoFechada is called only after
// that, so a refused close is not reported while the screen stays open.
void TFProProdu::closeEvent(QCloseEvent* Evento)
{
    TFrmChildBasico::closeEvent(Evento);
    if (Evento->isAccepted() && cadastro_)
        cadastro_->SelecaoFechada();
}
