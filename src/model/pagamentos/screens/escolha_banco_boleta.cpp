/*
 * Lets the user pick the bank account that a run of slips is collected through. FEscolheConta
 * drives it: carregarContas fills the grid according to Origem, the dialog runs modally, and the
 * six cells of the chosen row plus the typed portfolio are copied to the caller's variables.
 * Origem must therefore be set before FEscolheConta is called. With nothing to list, the dialog is
 * not shown at all.
 */
#include "model/pagamentos/screens/escolha_banco_boleta.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/boleto/leiautes_boleto.h"
#include "params/parametros_bo.h"
#include "params/financeiro/paramrem.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is the grid's column order: it has to match the header labels in the constructor and
// the cell numbers 0 to 5 read in FEscolheConta.
const char* const kColunasContaBoleto[] = {"CODBANCO", "AGENCIA", "CONTA", "VARIACAOCARTEIRA", "NOCONVENIO", "MODELO"};

}  // namespace

TfEscolhaBancoBoleta::TfEscolhaBancoBoleta(TSQLConnection* Conexao, QWidget* Pai) : QDialog(Pai), conexao_(Conexao)
{
    setObjectName(QStringLiteral("fEscolhaBancoBoleta"));
    setWindowTitle(QStringLiteral("Emissão de Boleto"));
    GrdContas = new QTableWidget(0, 6, this);
    GrdContas->setObjectName(QStringLiteral("GrdContas"));
    GrdContas->setHorizontalHeaderLabels({QStringLiteral("Banco"), QStringLiteral("Agência"), QStringLiteral("Conta"),
                                          QStringLiteral("Variação"), QStringLiteral("Convênio"),
                                          QStringLiteral("Modelo")});
    GrdContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdContas->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdContas->verticalHeader()->hide();
    EdCarteira = new QLineEdit(this);
    EdCarteira->setObjectName(QStringLiteral("EdCarteira"));
    EdCarteira->setMaxLength(3);
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    auto* carteira = new QHBoxLayout;
    carteira->addWidget(new QLabel(QStringLiteral("Carteira:"), this));
    carteira->addWidget(EdCarteira);
    carteira->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GrdContas);
    layout->addLayout(carteira);
    layout->addLayout(botoes);
    // OK without a current row does nothing, and the dialog stays open until a row is picked or it
    // is cancelled.
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (GrdContas->currentRow() >= 0)
            accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfEscolhaBancoBoleta::~TfEscolhaBancoBoleta() = default;

// Refills the grid from nothing and returns its row count; 0 tells FEscolheConta that there is
// nothing to choose from.
int TfEscolhaBancoBoleta::carregarContas()
{
    GrdContas->setRowCount(0);
    if (Origem == 1) {
        for (const QString& banco : FBancosComLeiauteBoleto(conexao_)) {
            const int linha = GrdContas->rowCount();
            GrdContas->insertRow(linha);
            // A bank has just its code and model "0" here, but the four empty texts still get
            // cells, because FEscolheConta reads the text of all six without a null test.
            const QString valores[] = {banco, QString(), QString(), QString(), QString(), QStringLiteral("0")};
            for (int c = 0; c < 6; ++c)
                GrdContas->setItem(linha, c, new QTableWidgetItem(valores[c]));
        }
        // Selecting the first row makes it current, so OK works at once without a click in the
        // grid.
        if (GrdContas->rowCount() > 0)
            GrdContas->selectRow(0);
        return GrdContas->rowCount();
    }
    // With any Origem other than 1, the accounts come from the parameters of the logged branch.
    const auto contas = TParametrosBO::NovaInstancia(conexao_)->ListaParamrem(ValoresLogin().FilialLogada);
    for (const auto& conta : contas) {
        const int linha = GrdContas->rowCount();
        GrdContas->insertRow(linha);
        for (int c = 0; c < 6; ++c)
            GrdContas->setItem(linha, c, new QTableWidgetItem(conta->Valor(QLatin1String(kColunasContaBoleto[c]))));
    }
    if (GrdContas->rowCount() > 0)
        GrdContas->selectRow(0);
    return GrdContas->rowCount();
}

// The output variables are written just before true is returned; on false they keep what the
// caller had in them.
bool TfEscolhaBancoBoleta::FEscolheConta(QString& CodBanco, QString& Agencia, QString& Conta,
                                         QString& VariacaoCarteira, QString& NoConvenio, QString& Carteira,
                                         QString& Modelo, int Modo)
{
    if (carregarContas() == 0) {
        // For the bank list the hint is shown whatever Modo is. For the branch's accounts the
        // warning appears in Modo 0, while another Modo returns false silently, leaving it to the
        // caller to tell the user.
        if (Origem == 1)
            TMessageUtil::MostrarInformacao(
                QStringLiteral("- Utilize a opção do módulo Contas a Receber para cadastrar os parâmetros: \r"
                               "  (Cadastros - Bancos/Agências/Contas - Boletas). \r"
                               "- Verificar se o banco definido no cadastro de parâmetros está correto. \r"
                               "- A boleta não será impressa."));
        else if (Modo == 0)
            TMessageUtil::MostrarAlerta(QStringLiteral("Os parâmetros de cobrança da filial não foram cadastrados.\r"
                                                       "- A boleta não será impressa."));
        return false;
    }
    // The row is tested again after the dialog closes, since item() for row -1 would give a null
    // cell to the lambda below.
    if (dialogoModal::executar(*this) != QDialog::Accepted || GrdContas->currentRow() < 0)
        return false;
    const int linha = GrdContas->currentRow();
    const auto celula = [this, linha](int c) { return GrdContas->item(linha, c)->text(); };
    CodBanco = celula(0);
    Agencia = celula(1);
    Conta = celula(2);
    VariacaoCarteira = celula(3);
    NoConvenio = celula(4);
    Modelo = celula(5);
    // Trimmed before the cut, so leading spaces do not use up any of the 3 characters.
    Carteira = EdCarteira->text().trimmed().left(3);
    return true;
}
