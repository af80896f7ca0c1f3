/*
 * Works out a product's cost and sale price on a dialog where most percentages stand beside their
 * amounts. A static table links each number edit to a field of the calculation, to the settings
 * column that permits changing it and to its partner. The first show loads the last entry invoice
 * and the settings; the parameters button fills PrecoCustoVenda. Leaving an edit stores its value
 * there, derives the percentage if the amount was typed, recalculates and shows everything again.
 * Confirming copies the screen and the choices made into PrecoCustoVenda, which outlives the modal
 * run for the caller.
 */
#include "model/produto/precos/screens/calcula_custo_venda_view.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/produto/precos/calcula_custo_venda_bo.h"
#include "model/produto/precos/configuracao_calculo_manual_dao.h"
#include "model/produto/comum/screens/botao_tela.h"

#include <QCheckBox>
#include <cmath>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tela_calculo_custo_venda {

// How a value typed into a value edit gives its pair's percentage.
enum class Derivacao { Nenhuma, ReducaoCompra, BaseCompra, PrecoCompra, ReducaoVenda, IcmsRecolher, PrecoVenda };
// What SaiEdit and the key filter do with an edit: a Valor can give its partner's percentage, a
// Percentual takes control back from its Valor, and a Total is read-only and never stored on
// leaving.
enum class Papel { PrecoCompra, Markup, Percentual, Valor, Total };

}  // namespace tela_calculo_custo_venda

using tela_calculo_custo_venda::Derivacao;
using tela_calculo_custo_venda::Papel;

namespace {

// Dynamic property of the number edits: 1 on a Valor edit whose typed amount governs the pair, 0
// while the percentage does.
const char* const kTag = "Tag";

// Four decimals, the same precision numero gives the edits, so a derived percentage matches what
// the screen can show.
double arred4(double Valor)
{
    return TFuncoes::Arredondar(4, Valor);
}

double dividir(double Dividendo, double Divisor)
{
    return TFuncoes::Dividir(Dividendo, Divisor);
}

// The name must be spelt as the property is declared: the compiler does not check it, and an
// unknown one gives index -1.
QMetaProperty propriedadeDe(const char* Campo)
{
    const QMetaObject& classe = TPrecoCustoVendaCalculado::staticMetaObject;
    return classe.property(classe.indexOfProperty(Campo));
}

double lerCampo(const TPrecoCustoVendaCalculado& p, const char* Campo)
{
    return propriedadeDe(Campo).readOnGadget(&p).toDouble();
}

void gravarCampo(TPrecoCustoVendaCalculado& p, const char* Campo, double Valor)
{
    propriedadeDe(Campo).writeOnGadget(&p, Valor);
}

}  // namespace

// A number edit of the screen: the calculation's field it shows, the
// settings' column that lets the user change it and, for the members of a
// pair, the other member.
struct TfrmCalculaCustoVenda::Campo {
    // Object name of the edit, the key by which campoDe finds the entry.
    const char* edit;
    // Property of TPrecoCustoVendaCalculado that the edit shows and writes.
    const char* campo;
    // Property of TConfiguracaoCalculoManual; null when no setting governs the edit, and
    // HabilitaCampos then leaves it alone.
    const char* altera;
    Papel papel;
    // Object name of the partner. Both members of a pair name each other: SaiEdit goes from amount
    // to percentage, the key filter from percentage to amount.
    const char* par = nullptr;
    // Set on the amounts only, as it tells what the typed amount is a percentage of.
    Derivacao derivacao = Derivacao::Nenhuma;
};

TfrmCalculaCustoVenda::TfrmCalculaCustoVenda(TServicosCalculoCustoVenda Servicos, QWidget* Pai)
    : TFrmBasico(Pai), servicos_(std::move(Servicos))
{
    setObjectName(QStringLiteral("frmCalculaCustoVenda"));
    setWindowTitle(QStringLiteral("Calcula Preço de Custo/Venda"));
    // The register takes the calculation after the dialog closes, and frees it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto texto = [this](const char* Nome, bool SomenteLeitura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        e->setReadOnly(SomenteLeitura);
        return e;
    };
    edtCodProduto = texto("edtCodProduto", true);
    edtDescricaoProduto = texto("edtDescricaoProduto", true);

    grpDados = new QGroupBox(QStringLiteral("Dados e Parâmetros a utilizar nos Cálculos"), this);
    chkUsarDadosUltimaNF = new QCheckBox(QStringLiteral("Usar Dados da Última Nota Fiscal de Entrada"), grpDados);
    chkUsarDadosUltimaNF->setObjectName(QStringLiteral("chkUsarDadosUltimaNF"));
    // The starting choice; FormShow unticks it when the product has no entry invoice.
    chkUsarDadosUltimaNF->setChecked(true);
    edtNumeroNF = texto("edtNumeroNF", true);
    edtCodFornecedor = texto("edtCodFornecedor", true);
    edtNomeFornecedor = texto("edtNomeFornecedor", true);
    edtDataEntrada = texto("edtDataEntrada", true);
    edtDataEntrada->setInputMask(QStringLiteral("99/99/9999;_"));
    rgpParametros = new QGroupBox(QStringLiteral("Usar Parâmetros"), grpDados);
    rgpParametros->setObjectName(QStringLiteral("rgpParametros"));
    rbtUltimoCalculo = new QRadioButton(QStringLiteral("Último Cálculo"), rgpParametros);
    rbtUltimoCalculo->setChecked(true);
    rbtPadrao = new QRadioButton(QStringLiteral("Padrão"), rgpParametros);
    auto* parametros = new QVBoxLayout(rgpParametros);
    parametros->addWidget(rbtUltimoCalculo);
    parametros->addWidget(rbtPadrao);
    btnOkParametros = new QPushButton(QStringLiteral("&Ok"), grpDados);
    btnOkParametros->setObjectName(QStringLiteral("btnOkParametros"));
    btnConfiguracoes = new QToolButton(grpDados);
    btnConfiguracoes->setObjectName(QStringLiteral("btnConfiguracoes"));
    auto* dados = new QGridLayout(grpDados);
    dados->addWidget(chkUsarDadosUltimaNF, 0, 0, 1, 4);
    dados->addWidget(edtNumeroNF, 1, 0);
    dados->addWidget(edtDataEntrada, 1, 1);
    dados->addWidget(edtCodFornecedor, 1, 2);
    dados->addWidget(edtNomeFornecedor, 1, 3);
    dados->addWidget(rgpParametros, 0, 4, 2, 1);
    dados->addWidget(btnOkParametros, 0, 5);
    dados->addWidget(btnConfiguracoes, 1, 5);

    pnlCusto = new QGroupBox(QStringLiteral("CUSTO"), this);
    pnlCusto->setObjectName(QStringLiteral("pnlCusto"));
    pnlVEnda = new QGroupBox(QStringLiteral("VENDA"), this);
    pnlVEnda->setObjectName(QStringLiteral("pnlVEnda"));
    auto* custo = new QGridLayout(pnlCusto);
    auto* venda = new QGridLayout(pnlVEnda);
    struct Linha {
        QGroupBox* painel;
        QGridLayout* grade;
        const char* rotulo;
        const char* primeiro;
        const char* segundo;
    };
    // The rows of both panels, from top to bottom. A null name leaves that column empty, as for
    // the totals that have no percentage.
    const Linha linhas[] = {
        {pnlCusto, custo, "Preço Compra (R$)", "edtPrecoCompra", nullptr},
        {pnlCusto, custo, "Redução % / Base ICMS", "edtPercReducaoBaseICMS", "edtVlrRedBaseICMSCompra"},
        {pnlCusto, custo, "ICMS Incluído no Preço", "edtPercICMSIncluidoPreco", "edtVlrICMSIncluidoPreco"},
        {pnlCusto, custo, "Diferença ICMS", "edtPercDiferencaICMS", "edtVlrDiferencaICMS"},
        {pnlCusto, custo, "Substituição Tributária", "edtPercSubsTributaria", "edtVlrSubsTributaria"},
        {pnlCusto, custo, "IPI", "edtPercIPI", "edtVlrIPI"},
        {pnlCusto, custo, "Frete", "edtPercFrete", "edtVlrFrete"},
        {pnlCusto, custo, "Seguro", "edtPercSeguro", "edtVlrSeguro"},
        {pnlCusto, custo, "Despesas Acessórias", "edtPercDespesasAcessorias", "edtVlrDespesasAcessorias"},
        {pnlCusto, custo, "Outras Despesas", "edtPercOutrasDespesas", "edtVlrOutrasDespesas"},
        {pnlCusto, custo, "Preço de Custo Total", nullptr, "edtPrecoCustoTotal"},
        {pnlVEnda, venda, "Markup/Preço Venda", "edtPercMarkup", "edtVlrPrecoVenda"},
        {pnlVEnda, venda, "Redução % / Base ICMS", "edtPercReducaoBaseICMSVenda", "edtVlrRedBaseICMSVenda"},
        {pnlVEnda, venda, "ICMS a Recolher", "edtPercICMSRecolher", "edtVlrICMSRecolher"},
        {pnlVEnda, venda, "Custo Variável", "edtPercCustoVariavel", "edtVlrCustoVariavel"},
        {pnlVEnda, venda, "Custo Fixo", "edtPercCustoFixo", "edtVlrCustoFixo"},
        {pnlVEnda, venda, "Bônus", "edtPercBonus", "edtVlrBonus"},
        {pnlVEnda, venda, "Comissão", "edtPercComissao", "edtVlrComissao"},
        {pnlVEnda, venda, "Preço de Custo Operacional", nullptr, "edtVlrPrecoCustoOperacional"},
        {pnlVEnda, venda, "Lucro Operacional", "edtPercLucroOperacional", "edtVlrLucroOperacional"},
    };
    for (const Linha& l : linhas) {
        // An empty grid already counts one row, so each panel starts at row 1 and grows by one row
        // per entry.
        const int linha = l.grade->rowCount();
        l.grade->addWidget(new QLabel(QString::fromUtf8(l.rotulo), l.painel), linha, 0);
        for (int coluna = 1; coluna <= 2; ++coluna) {
            const char* nome = coluna == 1 ? l.primeiro : l.segundo;
            if (!nome)
                continue;
            TNumEdit* e = numero(l.painel, nome);
            // The names in the rows above all have an entry in camposTela, so this is not null. A
            // new row needs its entry there too, or the next line would read through a null
            // pointer.
            const Campo* c = campoDe(e);
            // Totals come out of the calculation, so they can be read and copied but not typed.
            e->setReadOnly(c->papel == Papel::Total);
            l.grade->addWidget(e, linha, coluna);
        }
    }

    chkGravaDadosCalculo = new QCheckBox(QStringLiteral("Gravar dados de cálculo do produto"), this);
    chkGravaDadosCalculo->setObjectName(QStringLiteral("chkGravaDadosCalculo"));
    chkAtualizPrecoCusto = new QCheckBox(QStringLiteral("Atualizar Preço de Custo"), this);
    chkAtualizPrecoCusto->setObjectName(QStringLiteral("chkAtualizPrecoCusto"));
    chkAtualizaPrecoVenda = new QCheckBox(QStringLiteral("Atualizar Preço de Venda"), this);
    chkAtualizaPrecoVenda->setObjectName(QStringLiteral("chkAtualizaPrecoVenda"));
    for (QCheckBox* c : {chkGravaDadosCalculo, chkAtualizPrecoCusto, chkAtualizaPrecoVenda})
        c->setChecked(true);
    btnOk = BotaoTela(this, "btnOk", QStringLiteral("&Confirmar"));
    btnLimpar = BotaoTela(this, "btnLimpar", QStringLiteral("&Limpar"));
    btnSair = BotaoTela(this, "btnSair", QStringLiteral("&Sair"));

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(edtCodProduto);
    cabecalho->addWidget(edtDescricaoProduto, 1);
    auto* paineis = new QHBoxLayout;
    paineis->addWidget(pnlCusto);
    paineis->addWidget(pnlVEnda);
    auto* rodape = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkGravaDadosCalculo, chkAtualizPrecoCusto,
                                                      chkAtualizaPrecoVenda})
        rodape->addWidget(w);
    rodape->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnOk, btnLimpar, btnSair})
        rodape->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addWidget(grpDados);
    layout->addLayout(paineis);
    layout->addLayout(rodape);

    connect(btnOkParametros, &QPushButton::clicked, this, [this] { btnOkParametrosClick(); });
    connect(btnConfiguracoes, &QToolButton::clicked, this, [this] { btnConfiguracoesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

TfrmCalculaCustoVenda::~TfrmCalculaCustoVenda() = default;

// Hands out the static table and its length. Entries are found by name, so their order does not
// matter, but each name may appear only once, since the search stops at the first match.
const TfrmCalculaCustoVenda::Campo* TfrmCalculaCustoVenda::camposTela(size_t& Quantidade)
{
    using C = Campo;
    static const C campos[] = {
        {"edtPrecoCompra", "PRECOCOMPRA", "ALTERAPRECOCOMPRA", Papel::PrecoCompra},
        {"edtPercReducaoBaseICMS", "PERCREDBASEICMSCOMPRA", "ALTERAREDICMSCOMPRA", Papel::Percentual,
         "edtVlrRedBaseICMSCompra"},
        {"edtVlrRedBaseICMSCompra", "VLRBASEICMSCOMPRA", "ALTERAREDICMSCOMPRA", Papel::Valor,
         "edtPercReducaoBaseICMS", Derivacao::ReducaoCompra},
        {"edtPercICMSIncluidoPreco", "PERCICMSINCLUIDOPRECO", "ALTERAICMSINCLUSO", Papel::Percentual,
         "edtVlrICMSIncluidoPreco"},
        {"edtVlrICMSIncluidoPreco", "VLRICMSINCLUIDOPRECO", "ALTERAICMSINCLUSO", Papel::Valor,
         "edtPercICMSIncluidoPreco", Derivacao::BaseCompra},
        {"edtPercDiferencaICMS", "PERCDIFERENCAICMS", "ALTERADIFERENCAICMS", Papel::Percentual,
         "edtVlrDiferencaICMS"},
        {"edtVlrDiferencaICMS", "VLRDIFERENCAICMS", "ALTERADIFERENCAICMS", Papel::Valor, "edtPercDiferencaICMS",
         Derivacao::BaseCompra},
        {"edtPercSubsTributaria", "PERCSUBSTTRIBUTARIA", "ALTERASUBSTRIBUTARIA", Papel::Percentual,
         "edtVlrSubsTributaria"},
        {"edtVlrSubsTributaria", "VLRSUBSTTRIBUTARIA", "ALTERASUBSTRIBUTARIA", Papel::Valor,
         "edtPercSubsTributaria", Derivacao::BaseCompra},
        {"edtPercIPI", "PERCIPI", "ALTERAIPI", Papel::Percentual, "edtVlrIPI"},
        {"edtVlrIPI", "VLRIPI", "ALTERAIPI", Papel::Valor, "edtPercIPI", Derivacao::PrecoCompra},
        {"edtPercFrete", "PERCFRETE", "ALTERAFRETE", Papel::Percentual, "edtVlrFrete"},
        {"edtVlrFrete", "VLRFRETE", "ALTERAFRETE", Papel::Valor, "edtPercFrete", Derivacao::PrecoCompra},
        {"edtPercSeguro", "PERCSEGURO", "ALTERASEGURO", Papel::Percentual, "edtVlrSeguro"},
        {"edtVlrSeguro", "VLRSEGURO", "ALTERASEGURO", Papel::Valor, "edtPercSeguro", Derivacao::PrecoCompra},
        {"edtPercDespesasAcessorias", "PERCDESPESASACESSORIAS", "ALTERADESPESASACESSORIAS", Papel::Percentual,
         "edtVlrDespesasAcessorias"},
        {"edtVlrDespesasAcessorias", "VLRDESPESASACESSORIAS", "ALTERADESPESASACESSORIAS", Papel::Valor,
         "edtPercDespesasAcessorias", Derivacao::PrecoCompra},
        {"edtPercOutrasDespesas", "PERCOUTRASDESPESAS", "ALTERAOUTRASDESPESAS", Papel::Percentual,
         "edtVlrOutrasDespesas"},
        {"edtVlrOutrasDespesas", "VLROUTRASDESPESAS", "ALTERAOUTRASDESPESAS", Papel::Valor, "edtPercOutrasDespesas",
         Derivacao::PrecoCompra},
        {"edtPrecoCustoTotal", "PRECOCUSTO", nullptr, Papel::Total},
        {"edtPercMarkup", "PERCMARKUP", "ALTERAMARKUP", Papel::Markup},
        {"edtVlrPrecoVenda", "PRECOVENDA", nullptr, Papel::Total},
        {"edtPercReducaoBaseICMSVenda", "PERCREDBASEICMSVENDA", "ALTERAREDICMSVENDA", Papel::Percentual,
         "edtVlrRedBaseICMSVenda"},
        {"edtVlrRedBaseICMSVenda", "VLRBASEICMSVENDA", "ALTERAREDICMSVENDA", Papel::Valor,
         "edtPercReducaoBaseICMSVenda", Derivacao::ReducaoVenda},
        {"edtPercICMSRecolher", "PERCICMSRECOLHER", "ALTERAICMSRECOLHER", Papel::Percentual, "edtVlrICMSRecolher"},
        {"edtVlrICMSRecolher", "VLRICMSRECOLHER", "ALTERAICMSRECOLHER", Papel::Valor, "edtPercICMSRecolher",
         Derivacao::IcmsRecolher},
        {"edtPercCustoVariavel", "PERCCUSTOVARIAVEL", "ALTERACUSTOVARIAVEL", Papel::Percentual,
         "edtVlrCustoVariavel"},
        {"edtVlrCustoVariavel", "VLRCUSTOVARIAVEL", "ALTERACUSTOVARIAVEL", Papel::Valor, "edtPercCustoVariavel",
         Derivacao::PrecoVenda},
        {"edtPercCustoFixo", "PERCCUSTOFIXO", "ALTERACUSTOFIXO", Papel::Percentual, "edtVlrCustoFixo"},
        {"edtVlrCustoFixo", "VLRCUSTOFIXO", "ALTERACUSTOFIXO", Papel::Valor, "edtPercCustoFixo",
         Derivacao::PrecoVenda},
        {"edtPercBonus", "PERCBONUS", "ALTERABONUS", Papel::Percentual, "edtVlrBonus"},
        {"edtVlrBonus", "VLRBONUS", "ALTERABONUS", Papel::Valor, "edtPercBonus", Derivacao::PrecoVenda},
        {"edtPercComissao", "PERCCOMISSAO", "ALTERACOMISSAO", Papel::Percentual, "edtVlrComissao"},
        {"edtVlrComissao", "VLRCOMISSAO", "ALTERACOMISSAO", Papel::Valor, "edtPercComissao", Derivacao::PrecoVenda},
        {"edtVlrPrecoCustoOperacional", "PRECOCUSTOOPERACIONAL", nullptr, Papel::Total},
        {"edtPercLucroOperacional", "PERCLUCROOPERACIONAL", nullptr, Papel::Total},
        {"edtVlrLucroOperacional", "VLRLUCROOPERACIONAL", nullptr, Papel::Total},
    };
    Quantidade = std::size(campos);
    return campos;
}

// Searches the table by object name; null for an edit that is not in it.
const TfrmCalculaCustoVenda::Campo* TfrmCalculaCustoVenda::campoDe(const TNumEdit* Edit) const
{
    size_t n = 0;
    const Campo* campos = camposTela(n);
    const QString nome = Edit->objectName();
    for (size_t i = 0; i < n; ++i) {
        if (nome == QLatin1String(campos[i].edit))
            return &campos[i];
    }
    return nullptr;
}

// Creates an edit and hooks it into the screen: the key filter watches what is typed, leaving it
// runs SaiEdit, and edits_ puts it within reach of the loops that show, clear, enable and collect.
TNumEdit* TfrmCalculaCustoVenda::numero(QWidget* Pai, const char* Nome, bool SomenteLeitura)
{
    auto* e = new TNumEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->SetDecimals(4);
    e->setReadOnly(SomenteLeitura);
    // Percentages govern until an amount is typed.
    e->setProperty(kTag, 0);
    e->installEventFilter(this);
    // Qt sends this signal on Enter or when the focus leaves, not when code sets the text, so
    // MostraValores can refill the edits without coming back into SaiEdit.
    connect(e, &QLineEdit::editingFinished, this, [this, e] { SaiEdit(e); });
    edits_.push_back(e);
    return e;
}

// Finds an edit by object name among those numero made, or returns nullptr.
TNumEdit* TfrmCalculaCustoVenda::Edit(const QString& Nome) const
{
    for (TNumEdit* e : edits_) {
        if (e->objectName() == Nome)
            return e;
    }
    return nullptr;
}

int TfrmCalculaCustoVenda::Tag(const TNumEdit* Edit)
{
    return Edit->property(kTag).toInt();
}

int TfrmCalculaCustoVenda::Executa()
{
    return dialogoModal::executar(*this);
}

void TfrmCalculaCustoVenda::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A window can receive more than one show event; loading again would overwrite the invoice
    // data and repeat the warning.
    if (!ativado_) {
        ativado_ = true;
        FormShow();
        // Must follow FormShow, since the warning depends on the invoice number and the settings
        // loaded there.
        AvisaPrecoCompra();
    }
}

// Fills the heading and the last entry invoice of the product, then applies the settings.
void TfrmCalculaCustoVenda::FormShow()
{
    edtCodProduto->setText(CodProd.trimmed());
    edtDescricaoProduto->setText(DescricaoProduto);
    const auto nota = TCalculaCustoVendaBO::get()->RetornaUltimaNFEntrada(edtCodProduto->text());
    if (nota) {
        edtNumeroNF->setText(nota->GetNUMERONF());
        edtDataEntrada->setText(nota->GetDATAENTRADANF().toString(QStringLiteral("dd/MM/yyyy")));
        edtCodFornecedor->setText(nota->GetCODFORNECEDORNF());
        // The service is optional; without it the supplier's name stays blank.
        edtNomeFornecedor->setText(servicos_.NomeFornecedor ? servicos_.NomeFornecedor(nota->GetCODFORNECEDORNF())
                                                            : QString());
    } else {
        // No invoice, so there is no data to take from one.
        chkUsarDadosUltimaNF->setChecked(false);
    }
    // Comes last because the settings have the final word on the invoice box and may tick it
    // again.
    HabilitaCampos();
}

// Reads the settings afresh and enables each edit by its own column. Without settings nothing
// changes, and btnOkParametrosClick asks for them later.
void TfrmCalculaCustoVenda::HabilitaCampos()
{
    configuracao_ = TConfiguracaoCalculoManualController::get()->Retornar();
    if (!configuracao_)
        return;
    const QMetaObject& classe = TConfiguracaoCalculoManual::staticMetaObject;
    for (TNumEdit* e : edits_) {
        const Campo* c = campoDe(e);
        // Totals without a settings column stay as the constructor left them.
        if (!c->altera)
            continue;
        const int altera =
            classe.property(classe.indexOfProperty(c->altera)).readOnGadget(configuracao_.get()).toInt();
        // Only the value 1 permits the change; 0 or another number disables the edit. Both members
        // of a pair share one column, so they are enabled together.
        e->setEnabled(altera == 1);
    }
    ConfiguraUltimaNF();
}

// Ticks and locks the invoice box when the user may not type the purchase price and the settings
// take it from the invoice, as the invoice is then the only source of the price.
void TfrmCalculaCustoVenda::ConfiguraUltimaNF()
{
    // Unlocks first, so that a box locked under earlier settings is free again once they change.
    chkUsarDadosUltimaNF->setEnabled(true);
    if (configuracao_ && configuracao_->GetALTERAPRECOCOMPRA() == 0 && configuracao_->GetPRECOCOMPRANFPARAM() == 0) {
        chkUsarDadosUltimaNF->setChecked(true);
        chkUsarDadosUltimaNF->setEnabled(false);
    }
}

// Warns only when the settings take the price from the invoice and the product has none; the text
// depends on whether the price can be typed instead.
void TfrmCalculaCustoVenda::AvisaPrecoCompra()
{
    if (!configuracao_ || configuracao_->GetPRECOCOMPRANFPARAM() != 0 || !edtNumeroNF->text().trimmed().isEmpty())
        return;
    if (configuracao_->GetALTERAPRECOCOMPRA() == 1)
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O sistema está configurado para buscar o preço de compra da NF, e não há \rnota de "
                           "entrada para o produto, o preço deverá ser informado manualmente."));
    else
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O sistema está configurado para:\r   - buscar o preço de compra da NF; \r   - não "
                           "permitir alterar o preço;\rNão foi localizado nota de entrada para o produto, por "
                           "isso não será possível definir \ro preço de compra para calcular o custo."));
}

void TfrmCalculaCustoVenda::btnConfiguracoesClick()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool autorizado = false;
    {
        // The destructor gives the cursor back even when the authorisation throws. The block ends
        // before the settings open, so they appear with the normal cursor.
        struct Cursor {
            ~Cursor() { QGuiApplication::restoreOverrideCursor(); }
        } cursor;
        // A missing service counts as a refusal.
        autorizado = servicos_.AutorizarSupervisor && servicos_.AutorizarSupervisor();
    }
    if (autorizado && servicos_.AbrirConfiguracoes)
        servicos_.AbrirConfiguracoes();
    // Applies the settings again in case they were changed; after a refusal this just reloads the
    // same ones.
    HabilitaCampos();
}

// Runs a new calculation with the chosen parameters, replacing the one on the screen. Without
// settings it opens them and stops, so the button has to be pressed again afterwards.
void TfrmCalculaCustoVenda::btnOkParametrosClick()
{
    // The settings may have been created since the screen was shown, so they are looked up once
    // more before giving up.
    if (!configuracao_)
        configuracao_ = TConfiguracaoCalculoManualController::get()->Retornar();
    if (!configuracao_) {
        TMessageUtil::MostrarAlerta(QStringLiteral("É necessário realizar a configuração padrão."));
        btnConfiguracoesClick();
        return;
    }
    LimpaValores();
    PrecoCustoVenda = TCalculaCustoVendaBO::get()->Calcular(
        edtCodProduto->text(), edtNumeroNF->text(), edtCodFornecedor->text(), chkUsarDadosUltimaNF->isChecked(),
        rbtUltimoCalculo->isChecked(), rbtPadrao->isChecked());
    MostraValores();
    // Set last, because LimpaValores puts the flag back to false on the way here.
    alterado_ = true;
}

// Copies the calculation to the screen. It does not touch the tags, so an amount typed earlier
// goes on governing its pair.
void TfrmCalculaCustoVenda::MostraValores()
{
    if (!PrecoCustoVenda)
        return;
    // A price that would show as zero in four decimals clears everything, the calculation's
    // figures included, so the other figures stay only once there is a purchase price.
    if (std::abs(PrecoCustoVenda->GetPRECOCOMPRA()) < 0.0001) {
        LimpaValores();
        return;
    }
    // With tax substitution there is no ICMS to collect on the sale, so both members of that pair
    // show zero whatever the calculation holds.
    const bool substituicao = PrecoCustoVenda->GetPERCSUBSTTRIBUTARIA() != 0;
    for (TNumEdit* e : edits_) {
        const Campo* c = campoDe(e);
        // The amount is recognised by its derivation and the percentage by its partner's name.
        const bool icmsRecolher = c->derivacao == Derivacao::IcmsRecolher
                                  || (c->par && qstrcmp(c->par, "edtVlrICMSRecolher") == 0);
        e->SetValue(substituicao && icmsRecolher ? 0 : lerCampo(*PrecoCustoVenda, c->campo));
    }
}

void TfrmCalculaCustoVenda::LimpaValores()
{
    if (PrecoCustoVenda) {
        // Every figure, from the purchase price to the operating profit.
        const QMetaObject& classe = TPrecoCustoVendaCalculado::staticMetaObject;
        // Goes by position, so it relies on the order in which the class declares its properties.
        // One declared between these two is zeroed as well and must accept a double; one outside
        // the range keeps its value.
        const int primeiro = classe.indexOfProperty("PRECOCOMPRA");
        const int ultimo = classe.indexOfProperty("VLRLUCROOPERACIONAL");
        for (int i = primeiro; i <= ultimo; ++i)
            classe.property(i).writeOnGadget(PrecoCustoVenda.get(), 0.0);
    }
    for (TNumEdit* e : edits_)
        e->clear();
    // Nothing is left to lose, so leaving or clearing does not ask for confirmation.
    alterado_ = false;
}

// Needs an existing calculation: SaiEdit creates one first and btnOkClick returns early without
// one.
void TfrmCalculaCustoVenda::Recalcula()
{
    TCalculaCustoVendaBO::get()->Recalcular(*PrecoCustoVenda);
    MostraValores();
}

// Lets the user type figures without pressing the parameters button first; the calculation then
// starts from an empty object.
void TfrmCalculaCustoVenda::garantirCalculo()
{
    if (!PrecoCustoVenda)
        PrecoCustoVenda = std::make_unique<TPrecoCustoVendaCalculado>();
}

// Takes an edit into the calculation when it is left. The amount is stored before its percentage
// is derived, as some of the formulas read it back from the calculation.
void TfrmCalculaCustoVenda::SaiEdit(TNumEdit* Edit)
{
    const Campo* c = campoDe(Edit);
    // While the dialog closes, the focus leaves the current edit and would start another
    // calculation; fechando_ prevents that.
    if (!c || c->papel == Papel::Total || fechando_)
        return;
    garantirCalculo();
    TPrecoCustoVendaCalculado& p = *PrecoCustoVenda;
    const double valor = Edit->Value();
    gravarCampo(p, c->campo, valor);
    // Only a typed amount changes its percentage. Merely passing through an amount whose tag is 0
    // keeps the percentage as it was.
    if (c->papel == Papel::Valor && Tag(Edit) == 1) {
        const char* percentual = campoDe(this->Edit(QLatin1String(c->par)))->campo;
        // Starts from the stored percentage, so a case that assigns nothing leaves it unchanged.
        double derivado = lerCampo(p, percentual);
        switch (c->derivacao) {
        case Derivacao::ReducaoCompra:
            // The reduction is what the base lacks to reach the price: a base of 80 on a price of
            // 100 gives 100 - 80 = 20.
            derivado = arred4(100 - dividir(p.GetVLRBASEICMSCOMPRA() * 100, p.GetPRECOCOMPRA()));
            break;
        case Derivacao::BaseCompra:
            // Share of the purchase ICMS base: 18 on a base of 150 gives 12.
            derivado = arred4(dividir(valor * 100, p.GetVLRBASEICMSCOMPRA()));
            break;
        case Derivacao::PrecoCompra:
            // Share of the purchase price, for charges such as freight: 5 on a price of 200 gives
            // 2.5.
            derivado = arred4(dividir(valor * 100, p.GetPRECOCOMPRA()));
            break;
        case Derivacao::ReducaoVenda:
            // The same reduction as in the purchase, measured on the sale price: a base of 150 on
            // a price of 200 gives 25.
            derivado = arred4(100 - dividir(p.GetVLRBASEICMSVENDA() * 100, p.GetPRECOVENDA()));
            break;
        case Derivacao::IcmsRecolher:
            // Zero under tax substitution. Otherwise the ICMS in the purchase price and the ICMS
            // difference are added back before dividing by the sale base: (10 + 20 + 6) * 100 /
            // 200 = 18. An amount of zero or less keeps the stored percentage.
            if (p.GetPERCSUBSTTRIBUTARIA() != 0)
                derivado = 0;
            else if (valor > 0)
                derivado = arred4(dividir(
                    (p.GetVLRICMSRECOLHER() + p.GetVLRICMSINCLUIDOPRECO() + p.GetVLRDIFERENCAICMS()) * 100,
                    p.GetVLRBASEICMSVENDA()));
            break;
        case Derivacao::PrecoVenda:
            // Share of the sale price as it stood before this change, since Recalcula has not run
            // yet: 4 on 160 gives 2.5.
            derivado = arred4(dividir(valor * 100, p.GetPRECOVENDA()));
            break;
        case Derivacao::Nenhuma:
            break;
        }
        // Goes in before Recalcula, which works on the calculation object and not on the edits.
        gravarCampo(p, percentual, derivado);
    }
    Recalcula();
}

// Does two jobs for the number edits: notes which member of a pair was typed last, and swallows
// keys that do not belong in a number. Other objects and events go straight to the base form.
bool TfrmCalculaCustoVenda::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        if (auto* e = qobject_cast<TNumEdit*>(Objeto); e && campoDe(e)) {
            const auto* tecla = static_cast<QKeyEvent*>(Evento);
            const QString texto = tecla->text();
            const bool digito = texto.size() == 1 && texto.at(0).isDigit();
            const bool apagar = tecla->key() == Qt::Key_Backspace;
            // A key that changes a member of a pair says which member
            // governs: the percentage, or the value typed.
            if (digito || apagar || texto == QLatin1String(".")) {
                const Campo* c = campoDe(e);
                if (c->papel == Papel::Percentual) {
                    // The mark sits on the amount, so typing a percentage has to clear it on the
                    // partner; otherwise the next visit to the amount would overwrite the
                    // percentage.
                    Edit(QLatin1String(c->par))->setProperty(kTag, 0);
                    alterado_ = true;
                } else if (c->papel == Papel::Valor) {
                    // From here on the amount governs, and SaiEdit derives the percentage from it.
                    e->setProperty(kTag, 1);
                    alterado_ = true;
                }
            }
            const bool decimalTeclado =
                (tecla->modifiers() & Qt::KeypadModifier) && (texto == QLatin1String(".") || texto == QLatin1String(","));
            // The empty text of arrows and function keys is tested first, because the last test
            // reads the first character. Control characters, such as those of Tab and the Ctrl
            // shortcuts, are not printable and pass.
            const bool aceito = texto.isEmpty() || digito || texto == QLatin1String(",") || apagar
                                || tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || decimalTeclado
                                || !texto.at(0).isPrint();
            if (!aceito)
                return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// Completes the calculation with product, branch, invoice, choices, user and time, and accepts the
// dialog. Storing it is not done here.
void TfrmCalculaCustoVenda::btnOkClick()
{
    // Nothing was calculated or typed, so the dialog closes without being accepted.
    if (!PrecoCustoVenda) {
        Fechar();
        return;
    }
    TPrecoCustoVendaCalculado& p = *PrecoCustoVenda;
    TSessao* sessao = TSessao::get();
    p.SetCODPROD(edtCodProduto->text().trimmed());
    p.SetCODEMPRESA(sessao->RetornaFilial()->GetCodempresa().trimmed());
    // The invoice fields are filled only when an invoice was found; otherwise they keep what the
    // calculation already has.
    if (!edtNumeroNF->text().trimmed().isEmpty()) {
        p.SetCODEMPRESANF(sessao->RetornaFilial()->GetCodempresa().trimmed());
        p.SetNUMERONF(edtNumeroNF->text().trimmed());
        p.SetCODFORNECEDORNF(edtCodFornecedor->text().trimmed());
        // Reads the date in the same day, month and year format in which FormShow wrote it.
        p.SetDATAENTRADANF(
            QDateTime(QDate::fromString(edtDataEntrada->text(), QStringLiteral("dd/MM/yyyy")), QTime(0, 0)));
    }
    p.SetUSOUDADOSULTIMANF(chkUsarDadosUltimaNF->isChecked() ? 1 : 0);
    p.SetUSOUDADOSULTIMOCALCULO(rbtUltimoCalculo->isChecked() ? 1 : 0);
    p.SetUSOUDADOSDEFAULT(rbtPadrao->isChecked() ? 1 : 0);
    // Takes the figures as shown, so under tax substitution the ICMS to collect is stored as the
    // zero on the screen.
    for (TNumEdit* e : edits_)
        gravarCampo(p, campoDe(e)->campo, e->Value());
    p.SetGRAVOUDADOSCALCULADOS(chkGravaDadosCalculo->isChecked() ? 1 : 0);
    p.SetATUALIZOUPRECOCUSTO(chkAtualizPrecoCusto->isChecked() ? 1 : 0);
    p.SetATUALIZOUPRECOVENDA(chkAtualizaPrecoVenda->isChecked() ? 1 : 0);
    p.SetUSUARIO(sessao->RetornaUsuario()->GetUsuario().trimmed());
    p.SetDATAREGISTRO(TSessao::RetornaDataHoraServidor());
    p.SetHORAREGISTRO(relogio::agora().time().toString(QStringLiteral("hh:mm:ss")));
    // Brings the totals in line with the figures just copied from the edits.
    Recalcula();
    // Set before accept, as closing takes the focus from the current edit and SaiEdit must no
    // longer change the accepted calculation.
    fechando_ = true;
    accept();
}

// Asks before unsaved figures are lost; true means go ahead. The question is skipped when nothing
// changed or the dialog was already accepted.
bool TfrmCalculaCustoVenda::PodeDescartar()
{
    if (!alterado_ || result() == QDialog::Accepted)
        return true;
    if (!TMessageUtil::Confirmar(QStringLiteral("Existem dados calculados que não foram salvos, ao continuar os "
                                                "valores serão descartados.\r\rDeseja continuar?")))
        return false;
    // Once the user agrees, a close event that follows finds nothing to protect and does not ask a
    // second time.
    alterado_ = false;
    return true;
}

// Clears the figures after the user agrees; product, invoice and parameter choices stay for a new
// calculation.
void TfrmCalculaCustoVenda::btnLimparClick()
{
    if (PodeDescartar())
        LimpaValores();
}

void TfrmCalculaCustoVenda::btnSairClick()
{
    if (PodeDescartar())
        Fechar();
}

bool TfrmCalculaCustoVenda::TeclaEsc(int& Tecla)
{
    // The key is used up whatever the answer, so Esc cannot close the dialog past the question.
    Tecla = 0;
    if (PodeDescartar())
        Fechar();
    return true;
}

// Closing by the window's own button asks the same question as btnSair; a refusal keeps the dialog
// open with its figures.
void TfrmCalculaCustoVenda::closeEvent(QCloseEvent* Evento)
{
    if (!PodeDescartar()) {
        Evento->ignore();
        return;
    }
    // Set only once the close is certain, since a dialog that stays open must go on recalculating.
    fechando_ = true;
    TFrmBasico::closeEvent(Evento);
}
