/*
 * Shows and stores, for each component of the cost and sale prices, where its value comes from,
 * whether it may be changed and its default. One static table drives the screen: the constructor
 * builds the controls from it, and loading, checking, saving and clearing walk the same rows and
 * find each control by its object name. The settings are read and written by property name, made
 * from the row's prefix. FormShow fills the controls whenever the screen is shown; btnOkClick
 * checks the defaults, saves through GravaConfiguracao and closes.
 */
#include "model/produto/precos/screens/configuracao_calculo_manual_view.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/produto/precos/configuracao_calculo_manual_dao.h"
#include "model/produto/comum/screens/botao_tela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// One component's row: its controls and the settings' columns they show
// (prefix + "NFPARAM", "ALTERA" + prefix, prefix + "VLRDEFAULT").
struct TfrmConfigCalculoManual::Linha {
    // UTF-8 text with accents, so it is read with QString::fromUtf8; the control names are plain
    // ASCII.
    const char* titulo;
    // Picks the panel: true for the cost price, false for the sale price.
    bool custo;
    const char* dadoNF;  // nullptr: the component never comes from the invoice
    // Like the other control names, this becomes an object name that Controle is later asked for,
    // so it must be unique on the screen.
    const char* param;
    const char* altera;
    const char* padrao;
    // IPI, for example, leads to the properties IPINFPARAM, ALTERAIPI and IPIVLRDEFAULT.
    const char* prefixo;
};

namespace {

// Finds a property by name at run time. An unknown name gives index -1 and so an invalid
// QMetaProperty. The compiler cannot catch a misspelled prefix, so each one must match the
// properties of TConfiguracaoCalculoManual exactly.
QMetaProperty colunaConfiguracao(const QByteArray& Nome)
{
    const QMetaObject& classe = TConfiguracaoCalculoManual::staticMetaObject;
    return classe.property(classe.indexOfProperty(Nome.constData()));
}

}  // namespace

const std::vector<TfrmConfigCalculoManual::Linha>& TfrmConfigCalculoManual::linhas()
{
    // Built once, at the first call, and shared by all instances. The order here is the order of
    // the rows within each panel. A new entry is built, loaded, checked, saved and cleared with no
    // other change here, provided that its three properties exist.
    static const std::vector<Linha> l = {
        {"Preço Compra (R$)", true, "rbtPrecoCompraDadoNF", "rbtPrecoCompraParam", "chkAlteraPrecoCompra",
         "edtVlrPrecoCompra", "PRECOCOMPRA"},
        {"Redução ICMS", true, "rbtReducaoICMSDadoNF", "rbtReducaoICMSParam", "chkAlteraReducaoICMS",
         "edtReducaoICMS", "REDICMSCOMPRA"},
        {"ICMS Incluído no Preço", true, "rbtICMSIncPrecoDadoNF", "rbtICMSIncPrecoParam", "chkAlteraICMSIncPreco",
         "edtICMSIncluidoPreco", "ICMSINCLUSO"},
        {"Diferença ICMS", true, nullptr, "rbtDiferencaICMSParam", "chkAlteraDiferencaICMS", "edtDiferencaICMS",
         "DIFERENCAICMS"},
        {"Substituição Tributária", true, "rbtSubsTributariaDadoNF", "rbtSubsTributariaParam",
         "chkAlteraSubsTributaria", "edtSubsTributaria", "SUBSTRIBUTARIA"},
        {"IPI", true, "rbtIPIDadoNF", "rbtIPIParam", "chkAlteraIPI", "edtIPI", "IPI"},
        {"Frete", true, "rbtFreteDadoNF", "rbtFreteParam", "chkAlteraFrete", "edtFrete", "FRETE"},
        {"Seguro", true, nullptr, "rbtSeguroParam", "chkAlteraSeguro", "edtSeguro", "SEGURO"},
        {"Despesas Acessórias", true, nullptr, "rbtDespAcessoriasParam", "chkAlteraDespAcessorias",
         "edtDespesasAcessorias", "DESPESASACESSORIAS"},
        {"Outras Despesas", true, "rbtOutrasDespDadoNF", "rbtOutrasDespParam", "chkAlteraOutrasDesp",
         "edtOutrasDespesas", "OUTRASDESPESAS"},
        {"Markup", false, nullptr, "rbtMarkupParam", "chkAlteraMarkup", "edtMarkup", "MARKUP"},
        {"Redução ICMS", false, "rbtRedICMSVendaDadoNF", "rbtRedICMSVendaParam", "chkAlteraRedICMSVenda",
         "edtRedICMSVenda", "REDICMSVENDA"},
        {"ICMS a Recolher", false, nullptr, "rbtICMSRecolherParam", "chkAlteraICMSRecolher", "edtICMSRecolher",
         "ICMSRECOLHER"},
        {"Custo Variável", false, nullptr, "rbtCustoVariavelParam", "chkAlteraCustoVariavel", "edtCustoVariavel",
         "CUSTOVARIAVEL"},
        {"Custo Fixo", false, nullptr, "rbtCustoFixoParam", "chkAlteraCustoFixo", "edtCustoFixo", "CUSTOFIXO"},
        {"Bônus", false, nullptr, "rbtBonusParam", "chkAlteraBonus", "edtBonus", "BONUS"},
        {"Comissão", false, nullptr, "rbtComissaoParam", "chkAlteraComissao", "edtComissao", "COMISSAO"},
    };
    return l;
}

TfrmConfigCalculoManual::TfrmConfigCalculoManual(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("frmConfigCalculoManual"));
    setWindowTitle(QStringLiteral("Configurações"));
    // Closing leaves the object alive, so its controls can still be read and its owner has to free
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* custo = new QGroupBox(QStringLiteral("Parâmetros do Preço de Custo"), this);
    auto* venda = new QGroupBox(QStringLiteral("Parâmetros do Preço de Venda"), this);
    auto* gradeCusto = new QGridLayout(custo);
    auto* gradeVenda = new QGridLayout(venda);
    for (QGroupBox* painel : {custo, venda}) {
        QGridLayout* grade = painel == custo ? gradeCusto : gradeVenda;
        int coluna = 0;
        for (const char* t : {"Usar", "Dado NF", "Parâm.", "Permitir Alterar", "Valor Padrão"})
            grade->addWidget(new QLabel(QString::fromUtf8(t), painel), 0, coluna++);
    }
    for (const Linha& l : linhas()) {
        QGroupBox* painel = l.custo ? custo : venda;
        QGridLayout* grade = l.custo ? gradeCusto : gradeVenda;
        // With the titles in row 0, rowCount is 1 for a panel's first component, 2 for the next
        // and so on. Each panel has its own grid, so the two count apart.
        const int linha = grade->rowCount();
        grade->addWidget(new QLabel(QString::fromUtf8(l.titulo), painel), linha, 0);
        // Each row's radios are a group of their own.
        auto* radios = new QWidget(painel);
        // Qt makes radio buttons with the same parent exclusive among themselves. Without this
        // widget in between, choosing a source in one row would clear the choice in the other rows
        // of the panel.
        auto* layoutRadios = new QHBoxLayout(radios);
        layoutRadios->setContentsMargins(0, 0, 0, 0);
        if (l.dadoNF) {
            auto* r = new QRadioButton(radios);
            r->setObjectName(QLatin1String(l.dadoNF));
            // This starting choice stays when no settings are stored, as FormShow then returns
            // early.
            r->setChecked(true);
            layoutRadios->addWidget(r);
        } else {
            // Fills the place of the absent button, so that the other one stays near its own
            // title.
            layoutRadios->addSpacing(20);
        }
        auto* param = new QRadioButton(radios);
        param->setObjectName(QLatin1String(l.param));
        if (!l.dadoNF) {
            // With a single source the button is fixed on, so GravaConfiguracao stores 1 for this
            // component.
            param->setChecked(true);
            param->setEnabled(false);
        }
        layoutRadios->addWidget(param);
        // The pair spans columns 1 and 2, under the titles Dado NF and Parâm.
        grade->addWidget(radios, linha, 1, 1, 2);
        auto* altera = new QCheckBox(painel);
        altera->setObjectName(QLatin1String(l.altera));
        grade->addWidget(altera, linha, 3);
        auto* padrao = new TNumEdit(painel);
        padrao->setObjectName(QLatin1String(l.padrao));
        padrao->SetDecimals(4);
        grade->addWidget(padrao, linha, 4);
        // The purchase price is an amount in money, so the limit of 100 does not apply to it;
        // btnOkClick makes the same exception.
        const bool percentual = qstrcmp(l.prefixo, "PRECOCOMPRA") != 0;
        if (percentual) {
            connect(padrao, &QLineEdit::editingFinished, this, [this, padrao] {
                // Qt sends editingFinished on Return and also on loss of focus. Only Return is
                // checked at once; btnOkClick checks these edits again before saving.
                if (UltimaTecla == VK_RETURN)
                    ValidaValor(padrao);
            });
        }
    }

    btnOk = BotaoTela(this, "btnOk", QStringLiteral("&Ok"));
    btnLimpar = BotaoTela(this, "btnLimpar", QStringLiteral("&Limpar"));
    btnSair = BotaoTela(this, "btnSair", QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnOk, btnLimpar, btnSair})
        botoes->addWidget(b);
    auto* paineis = new QHBoxLayout;
    paineis->addWidget(custo);
    paineis->addWidget(venda);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paineis);
    layout->addLayout(botoes);

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfrmConfigCalculoManual::~TfrmConfigCalculoManual() = default;

int TfrmConfigCalculoManual::Executa()
{
    return dialogoModal::executar(*this);
}

void TfrmConfigCalculoManual::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Loading at each show replaces values left unsaved in an earlier showing with the stored
    // ones, when there are any.
    FormShow();
}

void TfrmConfigCalculoManual::FormShow()
{
    // Without stored settings the controls stay as they are: on a new screen, invoice data where
    // the component has that button and the parameter elsewhere.
    const auto configuracao = TConfiguracaoCalculoManualController::get()->Retornar();
    if (!configuracao)
        return;
    for (const Linha& l : linhas()) {
        const QByteArray prefixo(l.prefixo);
        // 0 stands for invoice data and 1 for the parameter. With SEGURONFPARAM at 0 neither
        // branch runs, as that row has no invoice button, and its parameter button stays checked
        // from the constructor. The dadoNF test also keeps a null name away from Controle.
        const double origem = colunaConfiguracao(prefixo + "NFPARAM").readOnGadget(configuracao.get()).toDouble();
        if (l.dadoNF && origem == 0)
            Controle<QRadioButton>(l.dadoNF)->setChecked(true);
        else if (origem == 1)
            Controle<QRadioButton>(l.param)->setChecked(true);
        Controle<QCheckBox>(l.altera)->setChecked(
            colunaConfiguracao("ALTERA" + prefixo).readOnGadget(configuracao.get()).toInt() == 1);
        Controle<TNumEdit>(l.padrao)->SetValue(
            colunaConfiguracao(prefixo + "VLRDEFAULT").readOnGadget(configuracao.get()).toDouble());
    }
}

bool TfrmConfigCalculoManual::ValidaValor(TNumEdit* Edit)
{
    if (Edit->objectName() != QLatin1String("edtMarkup") && Edit->Value() > 100) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor não pode ser maior que 100."), Edit);
        return false;
    }
    if (Edit->Value() < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor deve ser maior que zero."), Edit);
        return false;
    }
    return true;
}

void TfrmConfigCalculoManual::btnOkClick()
{
    // The defaults are checked before anything is written, whatever key was pressed last. The
    // first bad one ends the method with the screen open and nothing saved.
    for (const Linha& l : linhas()) {
        if (qstrcmp(l.prefixo, "PRECOCOMPRA") != 0 && !ValidaValor(Controle<TNumEdit>(l.padrao)))
            return;
    }
    if (GravaConfiguracao())
        TMessageUtil::MostrarInformacao(QStringLiteral("Dados gravados com sucesso."));
    Fechar();
}

bool TfrmConfigCalculoManual::GravaConfiguracao()
{
    try {
        // Reading the stored settings again, and not starting from an empty object, keeps any
        // values this screen does not show. It also tells Gravar whether the settings already
        // existed.
        auto* controlador = TConfiguracaoCalculoManualController::get();
        auto configuracao = controlador->Retornar();
        const bool existia = configuracao != nullptr;
        if (!existia)
            configuracao = std::make_unique<TConfiguracaoCalculoManual>();
        // Mirrors FormShow: the same three properties per row, with 1 for a checked button or box
        // and 0 otherwise. The invoice button is not read, since an unchecked parameter button
        // already means invoice data.
        for (const Linha& l : linhas()) {
            const QByteArray prefixo(l.prefixo);
            colunaConfiguracao(prefixo + "NFPARAM")
                .writeOnGadget(configuracao.get(), Controle<QRadioButton>(l.param)->isChecked() ? 1 : 0);
            colunaConfiguracao("ALTERA" + prefixo)
                .writeOnGadget(configuracao.get(), Controle<QCheckBox>(l.altera)->isChecked() ? 1 : 0);
            colunaConfiguracao(prefixo + "VLRDEFAULT")
                .writeOnGadget(configuracao.get(), Controle<TNumEdit>(l.padrao)->Value());
        }
        return controlador->Gravar(*configuracao, existia);
    } catch (const std::exception&) {
        // The exception ends here: the user gets this message, and the false result keeps
        // btnOkClick from announcing success.
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao gravar dados."));
        return false;
    }
}

void TfrmConfigCalculoManual::btnLimparClick()
{
    // Changes only the controls; the stored settings stay until Ok is pressed. The source buttons
    // keep their choice, and the purchase price is cleared with the other defaults.
    for (const Linha& l : linhas()) {
        Controle<QCheckBox>(l.altera)->setChecked(false);
        Controle<TNumEdit>(l.padrao)->clear();
    }
}
