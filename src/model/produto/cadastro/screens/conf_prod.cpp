/*
 * Screen for the product settings, which come from two parameter records, TParafat and TParacad,
 * read through TParametrosBO. The constructor builds the widgets and fills them from these
 * records; Ok corrects the decimals, copies the widgets into copies of both records and hands them
 * to TConfiguracaoProdutoBO to be saved together. The ISS rate sits apart from this: its own
 * button applies it at once, for the group and subgroup chosen, without waiting for Ok. Signal
 * handlers and the key overrides keep dependent controls consistent in between. Closing the screen
 * drops the shared parameter instance, and Configurar then tells the product register to reopen
 * its settings.
 */
#include "model/produto/cadastro/screens/conf_prod.h"

#include "access/cadastro_usuarios/screens/frm_permissao_usuarios.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/texto/preenchimento.h"
#include "model/produto/cadastro/configuracao_produto_bo.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/comum/screens/tratamento_tecla.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Serves both as the initial text of the search edit and as the mark eventFilter compares with, so
// that this prompt is cleared and typed text is not.
const QString kPesquisaConfProd = QStringLiteral("Localizar parâmetro...");

// Outer blanks are ignored, but the match is exact: "S " is on, while "s", "N" and an empty text
// are off.
bool marcadoConfProd(const QString& Valor)
{
    return Valor.trimmed() == QLatin1String("S");
}

// Inverse of marcadoConfProd. An empty or unknown stored text therefore becomes "N" once the
// settings are saved.
QString simNaoConfProd(bool Marcado)
{
    return Marcado ? QStringLiteral("S") : QStringLiteral("N");
}

// Pai owns the box. The object name repeats the member's name, so both have to be changed
// together.
QCheckBox* caixaConfProd(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

// The item count goes in as the third argument of TRadioGroup, where the price rule groups built
// in montaTela pass 1.
TRadioGroup* grupoConfProd(QWidget* Pai, const QString& Nome, const QString& Titulo, const QStringList& Itens)
{
    auto* g = new TRadioGroup(Titulo, Itens, static_cast<int>(Itens.size()), Pai);
    g->setObjectName(Nome);
    return g;
}

// The item of a price rule as stored: its number; any text that is not one
// of the items' numbers shows the last item ("Aceitar sem avisar").
int itemPrecoConfProd(const QString& Valor)
{
    bool ok = false;
    const int n = Valor.trimmed().toInt(&ok);
    // The ok test matters because toInt gives 0 for text that is not a number, and 0 is a real
    // item ("Obrigatório"). So "1" gives 1, while "", "x" and "7" give 2.
    return ok && n >= 0 && n <= 2 ? n : 2;
}

}  // namespace

TFConfProd::TFConfProd(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FConfProd"));
    setWindowTitle(QStringLiteral("Configurações de Produto"));
    // The widgets have to exist first, since FormCreate writes the stored values straight into
    // them.
    montaTela();
    FormCreate();
}

TFConfProd::~TFConfProd() = default;

void TFConfProd::montaTela()
{
    auto* principal = new QVBoxLayout(this);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    gbCadastroProdutos = new QGroupBox(QStringLiteral("Cadastro de Produtos"));
    gbCadastroProdutos->setObjectName(QStringLiteral("gbCadastroProdutos"));
    // The group box was created without a parent; the scroll area takes ownership of it here.
    rolagem->setWidget(gbCadastroProdutos);
    principal->addWidget(rolagem, 1);
    QWidget* g = gbCadastroProdutos;
    auto* colunas = new QHBoxLayout(g);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);

    chkRepetirRef = caixaConfProd(g, "chkRepetirRef", QStringLiteral("Repetir Referência"));
    chkRepetirRefFabric =
        caixaConfProd(g, "chkRepetirRefFabric", QStringLiteral("Repetir Referência do Fabricante"));
    chkCalcTxLucro = caixaConfProd(g, "chkCalcTxLucro", QStringLiteral("Calcular Margem de Lucro"));
    chkCalcPrecoVenda =
        caixaConfProd(g, "chkCalcPrecoVenda", QStringLiteral("Calc. Preço de Venda no Cadastro Produtos"));
    chkUsarIcmLucroProduto =
        caixaConfProd(g, "chkUsarIcmLucroProduto", QStringLiteral("Usar ICMS sobre lucro (pauta)"));
    chkMensProd = caixaConfProd(
        g, "chkMensProd",
        QStringLiteral("Não Mostrar Código do Produto nas Mensagens Tributárias em Dados Adicionais"));
    chkAceitaCustoZero = caixaConfProd(g, "chkAceitaCustoZero", QStringLiteral("Aceita Produto com Custo Zero"));
    chkCustoAcumulativo = caixaConfProd(g, "chkCustoAcumulativo", QStringLiteral("Custo calculado Acumulado"));
    chkClonarReferencias = caixaConfProd(g, "chkClonarReferencias", QStringLiteral("Clonar referências"));
    chkIncluiFatorConversaoUm = caixaConfProd(
        g, "chkIncluiFatorConversaoUm",
        QStringLiteral("Incluir unidades com fator de conversão igual a 1 na tela 'Relação Produto x Unidade'"));
    chkCodMoedaDolar = caixaConfProd(g, "chkCodMoedaDolar", QStringLiteral("Utiliza Preços em Dólar"));
    chkTributacaoIcmsEmpresa =
        caixaConfProd(g, "chkTributacaoIcmsEmpresa", QStringLiteral("Tributação de ICMS por empresa"));
    chkPesquisaMostraFotoProd = caixaConfProd(g, "chkPesquisaMostraFotoProd",
                                              QStringLiteral("Exibir foto dos produtos na tela de pesquisa"));
    chkLocalizaProdutoPorEmpresa =
        caixaConfProd(g, "chkLocalizaProdutoPorEmpresa", QStringLiteral("Localização de produto por filial "));
    chkUsaConversaoPrecoEtq =
        caixaConfProd(g, "chkUsaConversaoPrecoEtq", QStringLiteral("Exibir conversão de preço para etiqueta"));

    // The first ten boxes go to the left column. The others created above are placed further down,
    // in the right column or inside a group box.
    for (QCheckBox* c : {chkRepetirRef, chkRepetirRefFabric, chkCalcTxLucro, chkCalcPrecoVenda,
                         chkUsarIcmLucroProduto, chkMensProd, chkAceitaCustoZero, chkCustoAcumulativo,
                         chkClonarReferencias, chkIncluiFatorConversaoUm})
        esquerda->addWidget(c);

    auto* numeros = new QFormLayout;
    edDecimaisPrecos = new TNumEdit(g);
    edDecimaisPrecos->setObjectName(QStringLiteral("edDecimaisPrecos"));
    edDecimaisPrecos->SetDecimals(0);
    // One character at most, so the largest value that can be typed is 9. What is still too high
    // (over 4 here, over 6 for the cost) is brought down by validaDecimais.
    edDecimaisPrecos->setMaxLength(1);
    edDecimaisPrecoCusto = new TNumEdit(g);
    edDecimaisPrecoCusto->setObjectName(QStringLiteral("edDecimaisPrecoCusto"));
    edDecimaisPrecoCusto->SetDecimals(0);
    edDecimaisPrecoCusto->setMaxLength(1);
    edNomeSegundaMoeda = new QLineEdit(g);
    edNomeSegundaMoeda->setObjectName(QStringLiteral("edNomeSegundaMoeda"));
    edNomeSegundaMoeda->setMaxLength(10);
    numeros->addRow(QStringLiteral("Decimais nos preços................................"), edDecimaisPrecos);
    numeros->addRow(QStringLiteral("Decimais nos preços de Custo................."), edDecimaisPrecoCusto);
    numeros->addRow(QStringLiteral("Rótulo Moeda Secundária"), edNomeSegundaMoeda);
    esquerda->addLayout(numeros);

    // The position of each text is the number stored for the rule: 0, 1 or 2. Reordering the list
    // would change the meaning of settings already saved.
    const QStringList regras{QStringLiteral("Obrigatório"), QStringLiteral("Aceitar e avisar se for 0 (zero)"),
                             QStringLiteral("Aceitar sem avisar")};
    for (int i = 0; i < 4; ++i) {
        rgPrecoProduto[i] = new TRadioGroup(QStringLiteral("Preço de Venda %1").arg(i + 1), regras, 1, g);
        rgPrecoProduto[i]->setObjectName(QStringLiteral("rgPrecoProduto%1").arg(i + 1));
        esquerda->addWidget(rgPrecoProduto[i]);
    }

    // Position 1 ("Avisa") is stored as 1 and position 0 as 0, so the order of the items is part
    // of the stored format.
    rgValidaSTSaida = grupoConfProd(g, QStringLiteral("rgValidaSTSaida"),
                                    QStringLiteral(" Valida ST de saída na gravação do produto "),
                                    {QStringLiteral("Bloqueia"), QStringLiteral("Avisa")});
    // "Sim" is item 0 and "Não" item 1, the reverse of the usual 0 for off. The code that loads,
    // saves and asks about this setting tests for index 0 to mean on.
    rgPrecoPorFilial = grupoConfProd(g, QStringLiteral("rgPrecoPorFilial"),
                                     QStringLiteral("Preço diferenciado por Filial"),
                                     {QStringLiteral("Sim"), QStringLiteral("Não")});
    // Items 0, 1 and 2 are stored as "N", "S" and "U"; preencheParacad and the kBases table in
    // lePreenchidos both rely on this order.
    rgCalcPvMedioCusto =
        grupoConfProd(g, QStringLiteral("rgCalcPvMedioCusto"), QStringLiteral("Ao Calcular Preço de Venda Usar"),
                      {QStringLiteral("Preço de Custo"), QStringLiteral("Preço Médio"),
                       QStringLiteral("Preço de Sugestão")});
    // The element type is spelled out because the list mixes check boxes and radio groups, from
    // which a plain braced list could not deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{chkCodMoedaDolar, rgCalcPvMedioCusto, rgValidaSTSaida,
                                                      rgPrecoPorFilial, chkTributacaoIcmsEmpresa})
        direita->addWidget(w);

    gbUltimasEntradas = new QGroupBox(QStringLiteral("Preços das últimas entradas (Dados Estatísticos)"), g);
    gbUltimasEntradas->setObjectName(QStringLiteral("gbUltimasEntradas"));
    chkDadosEstatisticosIpiNfEnt = caixaConfProd(gbUltimasEntradas, "chkDadosEstatisticosIpiNfEnt",
                                                 QStringLiteral("Acrescenta Impostos (IPI + ST)"));
    chkExibePrecoCustoUltimasEntradas = caixaConfProd(gbUltimasEntradas, "chkExibePrecoCustoUltimasEntradas",
                                                      QStringLiteral("Apresentar preço de custo"));
    btInfoUltimasEntradas = BotaoTela(gbUltimasEntradas, "btInfoUltimasEntradas", QStringLiteral("?"));
    auto* ultimas = new QHBoxLayout(gbUltimasEntradas);
    ultimas->addWidget(chkDadosEstatisticosIpiNfEnt);
    ultimas->addWidget(chkExibePrecoCustoUltimasEntradas);
    ultimas->addWidget(btInfoUltimasEntradas);
    direita->addWidget(gbUltimasEntradas);
    for (QCheckBox* c : {chkPesquisaMostraFotoProd, chkLocalizaProdutoPorEmpresa, chkUsaConversaoPrecoEtq})
        direita->addWidget(c);

    auto* iss = new QFormLayout;
    edAliqIss = new TNumEdit(g);
    edAliqIss->setObjectName(QStringLiteral("edAliqIss"));
    edAliqIss->SetDecimals(2);
    edGrupo = new QLineEdit(g);
    edGrupo->setObjectName(QStringLiteral("edGrupo"));
    // The same three characters as the width ValidaGrupo passes to FStrZero; the subgroup edit
    // below follows the same rule.
    edGrupo->setMaxLength(3);
    cbGrupo = new QComboBox(g);
    cbGrupo->setObjectName(QStringLiteral("cbGrupo"));
    edSubGrupo = new QLineEdit(g);
    edSubGrupo->setObjectName(QStringLiteral("edSubGrupo"));
    edSubGrupo->setMaxLength(3);
    cbSubGrupo = new QComboBox(g);
    cbSubGrupo->setObjectName(QStringLiteral("cbSubGrupo"));
    btAlteraAliquota = BotaoTela(g, "btAlteraAliquota", QStringLiteral("Altera Alíquota"));
    auto* linhaGrupo = new QHBoxLayout;
    linhaGrupo->addWidget(edGrupo);
    linhaGrupo->addWidget(cbGrupo, 1);
    auto* linhaSubGrupo = new QHBoxLayout;
    linhaSubGrupo->addWidget(edSubGrupo);
    linhaSubGrupo->addWidget(cbSubGrupo, 1);
    iss->addRow(QStringLiteral("Alíquota de ISS"), edAliqIss);
    iss->addRow(QStringLiteral("Grupo"), linhaGrupo);
    iss->addRow(QStringLiteral("Subgrupo"), linhaSubGrupo);
    iss->addRow(QString(), btAlteraAliquota);
    direita->addLayout(iss);
    btPermissoesAbaPreco = BotaoTela(g, "btPermissoesAbaPreco", QStringLiteral("Permissões aba Preço/Fornecedor"));
    direita->addWidget(btPermissoesAbaPreco);
    direita->addStretch(1);

    auto* barra = new QHBoxLayout;
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("&Sair"));
    BtOk = BotaoTela(this, "BtOk", QStringLiteral("&Ok"));
    edtPesquisaParametro = new QLineEdit(kPesquisaConfProd, this);
    edtPesquisaParametro->setObjectName(QStringLiteral("edtPesquisaParametro"));
    edtPesquisaParametro->setToolTip(QStringLiteral("Localizar parâmetro"));
    BtAnterior = BotaoTela(this, "BtAnterior", QStringLiteral("F2"));
    BtProximo = BotaoTela(this, "BtProximo", QStringLiteral("F3"));
    barra->addWidget(edtPesquisaParametro, 1);
    barra->addWidget(BtAnterior);
    barra->addWidget(BtProximo);
    barra->addStretch(1);
    barra->addWidget(BtOk);
    barra->addWidget(BtSair);
    principal->addLayout(barra);
    resize(900, 640);

    ConectaBotao(BtOk, this, [this] { BtOkClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
    ConectaBotao(btAlteraAliquota, this, [this] { btAlteraAliquotaClick(); });
    ConectaBotao(btPermissoesAbaPreco, this, [this] { btPermissoesAbaPrecoClick(); });
    connect(btInfoUltimasEntradas, &QPushButton::clicked, this, [this] { btInfoUltimasEntradasClick(); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { BtProximoClick(); });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { BtAnteriorClick(); });
    // toggled also fires when code changes the box, so the group follows the box however it
    // changes. It does not fire when the state stays the same, which is why preencheParafat sets
    // the enabled state itself.
    connect(chkCalcPrecoVenda, &QCheckBox::toggled, rgCalcPvMedioCusto, &QWidget::setEnabled);
    connect(rgPrecoPorFilial, &TRadioGroup::escolhaMudou, this, [this](int i) { precoPorFilialEscolhido(i); });
    // clicked, unlike toggled, is not emitted by setChecked. Loading the stored values therefore
    // shows no message here and does not run the exclusion rule of the two boxes below.
    connect(chkLocalizaProdutoPorEmpresa, &QCheckBox::clicked, this,
            [this](bool m) { localizacaoPorFilialMarcada(m); });
    connect(chkDadosEstatisticosIpiNfEnt, &QCheckBox::clicked, this,
            [this] { ultimasEntradasMarcada(chkDadosEstatisticosIpiNfEnt); });
    connect(chkExibePrecoCustoUltimasEntradas, &QCheckBox::clicked, this,
            [this] { ultimasEntradasMarcada(chkExibePrecoCustoUltimasEntradas); });
    // activated comes from a choice by the user, not from setCurrentIndex, so ValidaGrupo can move
    // the list without loading the subgroups a second time. The edit has to be filled first,
    // because carregaSubgrupos reads the group from it.
    connect(cbGrupo, &QComboBox::activated, this, [this](int i) {
        edGrupo->setText(cbGrupo->itemData(i).toString());
        carregaSubgrupos();
    });
    connect(cbSubGrupo, &QComboBox::activated, this,
            [this](int i) { edSubGrupo->setText(cbSubGrupo->itemData(i).toString()); });
    for (QWidget* w : std::initializer_list<QWidget*>{edAliqIss, edtPesquisaParametro, edDecimaisPrecos,
                                                      edDecimaisPrecoCusto})
        w->installEventFilter(this);
}

// ---------------------------------------------------------------- reading

void TFConfProd::FormCreate()
{
    // While this is on, precoPorFilialEscolhido returns at once, so filling the radio group cannot
    // bring up its confirmation.
    carregando_ = true;
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    parafat_ = parametros->BuscaParafat();
    // A record that could not be fetched is replaced by a default one, here and for paracad_
    // below. Both pointers are thus set from here on, and BtOkClick dereferences them without a
    // test.
    if (!parafat_)
        parafat_ = std::make_unique<TParafat>();
    paracad_ = parametros->BuscaParacad();
    if (!paracad_)
        paracad_ = std::make_unique<TParacad>();
    preencheParafat(*parafat_);
    preencheParacad(*paracad_);

    // The per-branch location is a choice only without grade control and
    // without stock per local.
    const auto paratlm = parametros->RetornaParatlm();
    const bool controleGrade = marcadoConfProd(parafat_->GetControlegrade());
    // A missing TParatlm counts as no stock per local. In that case grade control alone decides
    // whether the box can be changed.
    chkLocalizaProdutoPorEmpresa->setEnabled(!controleGrade && !(paratlm && paratlm->GetContestoquelocal() == 1));
    // This has to come after preencheParacad, which checks the box from the stored value. Under
    // grade control the box ends up off and is saved as 0; with stock per local alone it is just
    // disabled and keeps the loaded state.
    if (controleGrade)
        chkLocalizaProdutoPorEmpresa->setChecked(false);

    // No rate is read from the database: the edit starts at 0, and a refused change in
    // btAlteraAliquotaClick goes back to this value.
    aliquotaLida_ = 0;
    edAliqIss->SetValue(aliquotaLida_);
    cbGrupo->clear();
    // The blank first item stands for "no group". ValidaGrupo depends on it being at index 0, both
    // to reset the list and to tell a real group (index 1 or more) from none.
    cbGrupo->addItem(QString(), QString());
    for (const auto& [descricao, codigo] : TConfiguracaoProdutoBO(ConexaoPrincipal()).Grupos())
        cbGrupo->addItem(descricao, codigo);
    // The subgroup controls stay off until carregaSubgrupos finds subgroups for a chosen group.
    edSubGrupo->setEnabled(false);
    cbSubGrupo->setEnabled(false);
    carregando_ = false;
}

// Fills the controls backed by TParafat and records the per-branch price choice that later changes
// are compared with. The pairs of stored value and control state have to mirror those in
// lePreenchidos, otherwise saving an untouched screen would alter settings.
void TFConfProd::preencheParafat(const TParafat& p)
{
    chkRepetirRef->setChecked(marcadoConfProd(p.GetRepetirref()));
    chkRepetirRefFabric->setChecked(marcadoConfProd(p.GetRepetirreffabric()));
    chkCalcTxLucro->setChecked(marcadoConfProd(p.GetCalctxlucro()));
    chkCalcPrecoVenda->setChecked(marcadoConfProd(p.GetCalcprecovenda()));
    // Needed besides the toggled connection: a new box is unchecked, so loading "N" changes
    // nothing, emits nothing and would leave the group enabled.
    rgCalcPvMedioCusto->setEnabled(chkCalcPrecoVenda->isChecked());
    chkUsarIcmLucroProduto->setChecked(marcadoConfProd(p.GetUsaricmlucroproduto()));
    // Reversed on purpose of its caption, which says "Não Mostrar": a stored "N" checks the box.
    // Other texts leave it unchecked, and it is then saved as "S".
    chkMensProd->setChecked(p.GetMensprod().trimmed() == QLatin1String("N"));
    chkAceitaCustoZero->setChecked(marcadoConfProd(p.GetAceitacustozero()));
    edDecimaisPrecos->SetValue(p.GetDecimaisprecosproduto());
    edNomeSegundaMoeda->setText(p.GetNomesegundamoeda().trimmed());
    chkCustoAcumulativo->setChecked(marcadoConfProd(p.GetCustoacumulativo()));
    const QString precos[4] = {p.GetPrecoproduto1(), p.GetPrecoproduto2(), p.GetPrecoproduto3(),
                               p.GetPrecoproduto4()};
    for (int i = 0; i < 4; ++i)
        rgPrecoProduto[i]->SetItemIndex(itemPrecoConfProd(precos[i]));
    chkClonarReferencias->setChecked(p.GetClonarReferencias() == 1);
    rgValidaSTSaida->SetItemIndex(p.GetValidaSTSaidaGravacaoProduto() == 1 ? 1 : 0);
    // Turns the stored text into the item index: "S" gives 0 ("Sim"), anything else 1 ("Não").
    // precoPorFilialLido_ keeps the stored choice, precoPorFilialAtual_ the last one accepted on
    // screen.
    precoPorFilialLido_ = marcadoConfProd(p.GetPrecoporfilial()) ? 0 : 1;
    precoPorFilialAtual_ = precoPorFilialLido_;
    rgPrecoPorFilial->SetItemIndex(precoPorFilialLido_);
    chkIncluiFatorConversaoUm->setChecked(p.GetIncluiFatorConversaoUm() == 1);
}

void TFConfProd::preencheParacad(const TParacad& p)
{
    // "02" is the one code that checks the box. Any other code shows it unchecked and is saved as
    // "01".
    chkCodMoedaDolar->setChecked(p.GetCodmoedadolar().trimmed() == QLatin1String("02"));
    edDecimaisPrecoCusto->SetValue(p.GetDecimaisprecocusto());
    const QString base = p.GetCalcpvmediocusto().trimmed();
    // "N" selects the cost price and "S" the average price; any other text, empty included,
    // selects the suggested price and is saved as "U".
    rgCalcPvMedioCusto->SetItemIndex(base == QLatin1String("N") ? 0 : base == QLatin1String("S") ? 1 : 2);
    chkTributacaoIcmsEmpresa->setChecked(marcadoConfProd(p.GetTributacaoicmsempresa()));
    const bool impostos = marcadoConfProd(p.GetDadosestatisticosipinfent());
    const bool custo = p.GetExibePrecoCustoUltimasEntradas();
    // Both stored on: the cost wins, as the two exclude each other.
    chkExibePrecoCustoUltimasEntradas->setChecked(custo);
    // With both stored on, the cost box stays checked and enabled, while this one is unchecked and
    // disabled. The rule of ultimasEntradasMarcada is repeated here because setChecked does not
    // emit the clicked signal that runs it.
    chkDadosEstatisticosIpiNfEnt->setChecked(impostos && !custo);
    chkDadosEstatisticosIpiNfEnt->setEnabled(!custo);
    chkExibePrecoCustoUltimasEntradas->setEnabled(!chkDadosEstatisticosIpiNfEnt->isChecked());
    chkPesquisaMostraFotoProd->setChecked(marcadoConfProd(p.GetPesquisamostrafotoprod()));
    chkLocalizaProdutoPorEmpresa->setChecked(p.GetLocalizaprodutoporempresa() == 1);
    chkUsaConversaoPrecoEtq->setChecked(p.GetUsaConversaoPrecoEtq() == 1);
}

// ---------------------------------------------------------------- writing

void TFConfProd::lePreenchidos(TParafat& f, TParacad& c) const
{
    // Only the fields with a control on this screen are overwritten. The caller passes copies of
    // the loaded records, so the remaining fields go back to be saved with the values they were
    // read with.
    f.SetRepetirref(simNaoConfProd(chkRepetirRef->isChecked()));
    f.SetRepetirreffabric(simNaoConfProd(chkRepetirRefFabric->isChecked()));
    f.SetCalctxlucro(simNaoConfProd(chkCalcTxLucro->isChecked()));
    f.SetCalcprecovenda(simNaoConfProd(chkCalcPrecoVenda->isChecked()));
    f.SetUsaricmlucroproduto(simNaoConfProd(chkUsarIcmLucroProduto->isChecked()));
    // Reversed to match preencheParafat: checked means "N".
    f.SetMensprod(chkMensProd->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    f.SetAceitacustozero(simNaoConfProd(chkAceitaCustoZero->isChecked()));
    f.SetDecimaisprecosproduto(edDecimaisPrecos->Value());
    f.SetNomesegundamoeda(edNomeSegundaMoeda->text());
    f.SetPrecoporfilial(rgPrecoPorFilial->ItemIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    // The item index itself is the stored text, "0" to "2"; itemPrecoConfProd reads it back.
    f.SetPrecoproduto1(QString::number(rgPrecoProduto[0]->ItemIndex()));
    f.SetPrecoproduto2(QString::number(rgPrecoProduto[1]->ItemIndex()));
    f.SetPrecoproduto3(QString::number(rgPrecoProduto[2]->ItemIndex()));
    f.SetPrecoproduto4(QString::number(rgPrecoProduto[3]->ItemIndex()));
    f.SetCustoacumulativo(simNaoConfProd(chkCustoAcumulativo->isChecked()));
    f.SetClonarReferencias(chkClonarReferencias->isChecked() ? 1 : 0);
    f.SetIncluiFatorConversaoUm(chkIncluiFatorConversaoUm->isChecked() ? 1 : 0);
    f.SetValidaSTSaidaGravacaoProduto(rgValidaSTSaida->ItemIndex() == 1 ? 1 : 0);

    c.SetUsaConversaoPrecoEtq(chkUsaConversaoPrecoEtq->isChecked() ? 1 : 0);
    c.SetCodmoedadolar(chkCodMoedaDolar->isChecked() ? QStringLiteral("02") : QStringLiteral("01"));
    c.SetDecimaisprecocusto(static_cast<int>(edDecimaisPrecoCusto->Value()));
    c.SetTributacaoicmsempresa(simNaoConfProd(chkTributacaoIcmsEmpresa->isChecked()));
    c.SetDadosestatisticosipinfent(simNaoConfProd(chkDadosEstatisticosIpiNfEnt->isChecked()));
    static const char* const kBases[] = {"N", "S", "U"};
    const int base = rgCalcPvMedioCusto->ItemIndex();
    // An index outside the table, such as -1 for no selection, is saved as "U", in line with how
    // preencheParacad shows an unknown text.
    c.SetCalcpvmediocusto(QLatin1String(kBases[base >= 0 && base <= 2 ? base : 2]));
    c.SetPesquisamostrafotoprod(simNaoConfProd(chkPesquisaMostraFotoProd->isChecked()));
    c.SetLocalizaprodutoporempresa(chkLocalizaProdutoPorEmpresa->isChecked() ? 1 : 0);
    c.SetExibePrecoCustoUltimasEntradas(chkExibePrecoCustoUltimasEntradas->isChecked());
}

void TFConfProd::BtOkClick()
{
    // The limits are applied again because Ok can be clicked without Enter ever being pressed in
    // those edits. A value over the limit does not stop the save: 7 in the sale price decimals
    // gives a message, becomes 4 and is saved as 4.
    validaDecimais();
    // The work is done on copies, so a failed save leaves parafat_ and paracad_ as they were
    // loaded.
    TParafat parafat = *parafat_;
    TParacad paracad = *paracad_;
    lePreenchidos(parafat, paracad);
    // Compared with the stored choice and not with the last one clicked, so going to "Sim" and
    // back to "Não" counts as no change.
    const bool precoPorFilialMudou = rgPrecoPorFilial->ItemIndex() != precoPorFilialLido_;
    try {
        TConfiguracaoProdutoBO::GravaConfiguracao(parafat, paracad, precoPorFilialMudou,
                                                  rgPrecoPorFilial->ItemIndex() == 0);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // The screen stays open with everything that was entered, so the save can be tried again.
        return;
    }
    *parafat_ = parafat;
    *paracad_ = paracad;
    // The saved choice becomes the new reference, in step with the two records replaced just
    // above.
    precoPorFilialLido_ = rgPrecoPorFilial->ItemIndex();
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Alterações salvas com sucesso.\rAs mesmas terão efeito quando a rotina for reiniciada."));
    Fechar();
}

// ---------------------------------------------------------------- rules

void TFConfProd::precoPorFilialEscolhido(int Indice)
{
    // Skips changes made by code, an index of -1 for no selection, and a click on the item already
    // in force.
    if (carregando_ || Indice < 0 || Indice == precoPorFilialAtual_)
        return;
    // Confirmation is asked just when moving away from the stored choice. With "Não" (1) stored,
    // picking "Sim" (0) asks; after a yes, picking "Não" again matches the stored value and goes
    // through without a question.
    if (Indice != precoPorFilialLido_) {
        const bool confirmado = TMessageUtil::PerguntarPadraoNao(
            QStringLiteral("Ao ") + (Indice == 0 ? QStringLiteral("habilitar") : QStringLiteral("desabilitar"))
                + QStringLiteral(" o recurso 'Preço por filial' o sistema passa a buscar os preços dos produtos de "
                                 "acordo com o parâmetro.\r\r - 'NÃO': busca o preço de venda da tabela "
                                 "'PRODUTO'.\r - 'SIM': busca o preço de venda da tabela 'PRECOFILIAL'.\r\rDeseja "
                                 "continuar?"),
            QStringLiteral("Confirmação"));
        if (!confirmado) {
            // The flag keeps this handler from answering the change it makes itself.
            // precoPorFilialAtual_ still holds the choice before the click, so that is the one
            // restored.
            carregando_ = true;
            rgPrecoPorFilial->SetItemIndex(precoPorFilialAtual_);
            carregando_ = false;
            return;
        }
    }
    precoPorFilialAtual_ = Indice;
}

// Gives a warning when the box is turned on and changes nothing itself; the setting is written
// with the others by BtOkClick.
void TFConfProd::localizacaoPorFilialMarcada(bool Marcada)
{
    if (Marcada)
        TMessageUtil::MostrarInformacao(QStringLiteral("Ao configurar a localização de produto por filial as "
                                                       "localizações de cada produto deverão ser associadas "
                                                       "novamente."));
}

// Keeps the two boxes exclusive: checking one unchecks and disables the other, and unchecking it
// enables the other again without checking it. Marcada has to be one of these two boxes, as
// anything else is treated as the cost box.
void TFConfProd::ultimasEntradasMarcada(QCheckBox* Marcada)
{
    QCheckBox* outra =
        Marcada == chkDadosEstatisticosIpiNfEnt ? chkExibePrecoCustoUltimasEntradas : chkDadosEstatisticosIpiNfEnt;
    if (Marcada->isChecked())
        outra->setChecked(false);
    outra->setEnabled(!Marcada->isChecked());
}

// Brings too high a value down to the limit, 4 for sale prices and 6 for cost prices, instead of
// refusing it. Callers can therefore go on without testing a result; lower values are left as
// typed.
void TFConfProd::validaDecimais()
{
    if (edDecimaisPrecos->Value() > 4) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Número de casas decimais não pode ser superior a 4."));
        edDecimaisPrecos->SetValue(4);
    }
    if (edDecimaisPrecoCusto->Value() > 6) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Número de casas decimais não pode ser superior a 6."));
        edDecimaisPrecoCusto->SetValue(6);
    }
}

// ---------------------------------------------------------------- ISS

void TFConfProd::btAlteraAliquotaClick()
{
    // A refusal puts the starting rate back, while the chosen group and subgroup stay as they are.
    if (!TMessageUtil::Perguntar(QStringLiteral("Alterar a alíquota de ISS de todos os serviços?"))) {
        edAliqIss->SetValue(aliquotaLida_);
        return;
    }
    // Goes to the main database right away and does not depend on BtOkClick. The subgroup text
    // counts just while its edit is enabled, that is, when the group loaded last has subgroups;
    // otherwise an empty text is passed.
    TConfiguracaoProdutoBO(ConexaoPrincipal())
        .AlteraAliquotaIss(edAliqIss->Value(), edGrupo->text().trimmed(),
                           edSubGrupo->isEnabled() ? edSubGrupo->text().trimmed() : QString());
}

// Reloads the subgroup list for the code now in edGrupo, so that edit must hold the final code
// before the call. The previous subgroup is dropped first, since it belonged to the former group.
// With an empty group, or one without subgroups, both controls end up empty and disabled.
void TFConfProd::carregaSubgrupos()
{
    cbSubGrupo->clear();
    edSubGrupo->clear();
    const QString grupo = edGrupo->text().trimmed();
    if (!grupo.isEmpty()) {
        for (const auto& [descricao, codigo] : TConfiguracaoProdutoBO(ConexaoPrincipal()).Subgrupos(grupo))
            cbSubGrupo->addItem(descricao, codigo);
    }
    const bool temSubgrupos = cbSubGrupo->count() > 0;
    edSubGrupo->setEnabled(temSubgrupos);
    cbSubGrupo->setEnabled(temSubgrupos);
    if (temSubgrupos) {
        // Adding the first item to an empty list makes it current. This undoes that, so no
        // subgroup looks chosen before the user picks one.
        cbSubGrupo->setCurrentIndex(-1);
        // Focus moves here from within the load; TeclaEnter counts on this and does not advance
        // again.
        edSubGrupo->setFocus();
    }
}

// Accepts the typed group, or none, and brings the list and the subgroups in line with it. An
// unknown code is reported and cleared, the subgroups are emptied and the focus returns to the
// edit; false then tells TeclaEnter not to move on.
bool TFConfProd::ValidaGrupo()
{
    const QString digitado = edGrupo->text().trimmed();
    if (digitado.isEmpty()) {
        cbGrupo->setCurrentIndex(0);
        carregaSubgrupos();
        return true;
    }
    // The code is brought to the width 3 form before the search, and the same form is written back
    // to the edit, so edit and list data agree.
    const QString codigo = FStrZero(digitado, 3);
    const int i = cbGrupo->findData(codigo);
    // Both -1 (not found) and 0 (the blank item) count as no group.
    if (i <= 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Grupo não cadastrado!"));
        edGrupo->clear();
        cbGrupo->setCurrentIndex(0);
        carregaSubgrupos();
        edGrupo->setFocus();
        return false;
    }
    edGrupo->setText(codigo);
    cbGrupo->setCurrentIndex(i);
    carregaSubgrupos();
    return true;
}

// Same scheme as ValidaGrupo for the subgroup, where a blank is accepted as well. A refusal clears
// the edit but leaves the list's current item alone.
bool TFConfProd::ValidaSubGrupo()
{
    const QString digitado = edSubGrupo->text().trimmed();
    if (digitado.isEmpty())
        return true;
    const QString codigo = FStrZero(digitado, 3);
    const int i = cbSubGrupo->findData(codigo);
    // Unlike the group list, this one has no blank first item, so index 0 is a real subgroup and
    // just a negative index means not found.
    if (i < 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Subgrupo não cadastrado!"));
        edSubGrupo->clear();
        edSubGrupo->setFocus();
        return false;
    }
    edSubGrupo->setText(codigo);
    cbSubGrupo->setCurrentIndex(i);
    return true;
}

// ---------------------------------------------------------------- info, search

void TFConfProd::btInfoUltimasEntradasClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Este parâmetro também definirá qual valor será apresentado na coluna \"Penúltimo\" do tipo de relatório "
        "\"Espelho NF\" e a coluna \"Custo Ant.\" do tipo de relatório \"Remarcação preços\" emitidos através da "
        "\"Listagem de Notas\" da \"Entrada de Produtos\"."));
}

// The permission screen is generic: the user field it works on and its title have to be set before
// it is run. It lives on the stack, which is enough because the modal call returns when the user
// is done.
void TFConfProd::btPermissoesAbaPrecoClick()
{
    TfrmPermissaoUsuarios tela(this);
    tela.CampoCadUsua = QStringLiteral("PermissaoAbaPreco");
    tela.TituloGroupBox = QStringLiteral("Usuários que terão acesso a aba \"Preço/Fornecedor\"");
    tela.ExibirBtnInfo = true;
    dialogoModal::executar(tela);
}

// Passes true as the search direction, where BtAnteriorClick passes false. The button, F3 and
// Enter in the search edit all come through here.
void TFConfProd::BtProximoClick()
{
    IPesquisaParametro::Pesquisar(this, edtPesquisaParametro->text(), true);
}

void TFConfProd::BtAnteriorClick()
{
    IPesquisaParametro::Pesquisar(this, edtPesquisaParametro->text(), false);
}

// ---------------------------------------------------------------- keys

bool TFConfProd::TeclaEnter(int& Tecla)
{
    // The focused control decides what Enter does. Where the key is used up here, Tecla is zeroed
    // and false returned; the other cases end in TFrmBasico.
    QWidget* foco = focusWidget();
    if (foco == edtPesquisaParametro) {
        Tecla = 0;
        BtProximoClick();
        return false;
    }
    // This test has to come before the validations below: they accept a blank code, so Enter would
    // move on instead of opening the list.
    if ((foco == edGrupo || foco == edSubGrupo) && static_cast<QLineEdit*>(foco)->text().trimmed().isEmpty()) {
        // No code typed: the list is offered instead.
        if (foco == edGrupo)
            ValidaGrupo();
        // By now ValidaGrupo has reset the group list to its blank item and emptied the subgroups,
        // so the list opens from a clean state.
        Tecla = 0;
        (foco == edGrupo ? cbGrupo : cbSubGrupo)->showPopup();
        return false;
    }
    bool aceito = true;
    if (foco == edGrupo)
        aceito = ValidaGrupo();
    else if (foco == edSubGrupo)
        aceito = ValidaSubGrupo();
    else if (foco == edDecimaisPrecos || foco == edDecimaisPrecoCusto)
        validaDecimais();
    // The validation has already put the focus back on the refused edit; passing Enter on could
    // move it away.
    if (!aceito) {
        Tecla = 0;
        return false;
    }
    // carregaSubgrupos enabled the subgroup edit and focused it, so the base handling would skip
    // past it. A group without subgroups falls through and advances as usual.
    if (foco == edGrupo && edSubGrupo->isEnabled()) {
        Tecla = 0;
        return false;  // the subgroup already has the focus
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// F2 searches backwards wherever the focus is, the same as BtAnterior. The key is zeroed and not
// passed to TFrmBasico.
bool TFConfProd::TeclaF2(int& Tecla)
{
    Tecla = 0;
    BtAnteriorClick();
    return false;
}

bool TFConfProd::TeclaF3(int& Tecla)
{
    Tecla = 0;
    BtProximoClick();
    return false;
}

// In an open or focused list the Up key changes the item, so the base class handling is bypassed
// there and Tecla is left unchanged.
bool TFConfProd::TeclaAcima(int& Tecla)
{
    if (focusWidget() == cbGrupo || focusWidget() == cbSubGrupo)
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

bool TFConfProd::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Clears the prompt on the first focus or click. Once another text has been typed the
    // comparison fails and it is kept; the event itself goes on to the base class in both cases.
    if (Objeto == edtPesquisaParametro
        && (Evento->type() == QEvent::FocusIn || Evento->type() == QEvent::MouseButtonPress)
        && edtPesquisaParametro->text() == kPesquisaConfProd)
        edtPesquisaParametro->clear();
    // Returning true swallows a key that FRecusaValor rejects, so it never reaches the rate edit.
    if (Objeto == edAliqIss && Evento->type() == QEvent::KeyPress
        && TTratamentoTecla::FRecusaValor(*static_cast<QKeyEvent*>(Evento)))
        return true;
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// A window can be shown more than once; registrado_ makes sure the routine is registered on the
// first showing alone.
void TFConfProd::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (!registrado_) {
        registrado_ = true;
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
}

void TFConfProd::closeEvent(QCloseEvent* Evento)
{
    // The search service may not be registered, hence the test. It is told to let go of this
    // screen while the screen still exists.
    if (IPesquisaParametro* p = Registro<IPesquisaParametro>::atual())
        p->Liberar(this);
    // Every screen reads the parameters again from now on.
    TParametrosBO::destruirInstancia();
    TFrmBasico::closeEvent(Evento);
}

// ---------------------------------------------------------------- opening

void TFConfProd::Configurar(ICadastroProdutoConfiguracao* Cadastro, QWidget* Pai)
{
    // The QPointer becomes null if the screen is destroyed while the dialog runs, and deleting
    // null does nothing, so the screen is not deleted twice.
    QPointer<TFConfProd> tela = new TFConfProd(Pai);
    dialogoModal::executar(*tela);
    delete tela.data();
    // Cadastro may be null when no register has to be told. The call comes last, after the screen
    // is gone, and is made whether the settings were saved or not.
    if (Cadastro)
        Cadastro->ReabreParafat();
}
