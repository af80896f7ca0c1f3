#include "model/estoque/screens/dev_ent_seriais.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/estoque/seriais_documento_bo.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColunaSerial = 0;
constexpr int kColunaGarantia = 1;

}  // namespace

TFDevEntSeriais::TFDevEntSeriais(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FDevEntSeriais"));
    setWindowTitle(QStringLiteral("Devolução / Entrada de Seriais"));

    const auto caixa = [this](const char* Nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        e->setEnabled(false);
        return e;
    };
    EPedido = caixa("EPedido");
    EProduto = caixa("EProduto");
    EQuant = new TNumEdit(this);
    EQuant->setObjectName(QStringLiteral("EQuant"));
    EQuant->SetDecimals(0);
    EQuant->setEnabled(false);

    SgSeriais = new QTableWidget(1, 3, this);
    SgSeriais->setObjectName(QStringLiteral("SgSeriais"));
    SgSeriais->setHorizontalHeaderLabels({QStringLiteral("Número Serial"), QStringLiteral("Dt Garantia"), QString()});
    SgSeriais->setColumnWidth(kColunaSerial, 248);
    SgSeriais->setColumnWidth(kColunaGarantia, 114);
    SgSeriais->setColumnHidden(2, true);
    SgSeriais->verticalHeader()->setDefaultSectionSize(20);
    SgSeriais->verticalHeader()->hide();
    SgSeriais->setTabKeyNavigation(false);
    SgSeriais->setSelectionMode(QAbstractItemView::SingleSelection);

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setToolTip(QStringLiteral("Cancelar"));
    for (QPushButton* b : {BtOk, BtCancel})
        b->setAutoDefault(false);
    connect(BtOk, &QPushButton::clicked, this, &TFDevEntSeriais::BtOkClick);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* dados = new QHBoxLayout;
    dados->addWidget(new QLabel(QStringLiteral("Pedido"), this));
    dados->addWidget(EPedido);
    dados->addWidget(new QLabel(QStringLiteral("Produto"), this));
    dados->addWidget(EProduto, 1);
    dados->addWidget(new QLabel(QStringLiteral("Quantidade"), this));
    dados->addWidget(EQuant);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(SgSeriais, 1);
    layout->addLayout(botoes);
    setFixedSize(460, 360);
    PCentralizaForm(this);
}

TFDevEntSeriais::~TFDevEntSeriais() = default;

QString TFDevEntSeriais::celula(int Linha, int Coluna) const
{
    return TextoCelula(SgSeriais, Linha, Coluna);
}

void TFDevEntSeriais::definirCelula(int Linha, int Coluna, const QString& Texto)
{
    DefinirTextoCelula(SgSeriais, Linha, Coluna, Texto);
}

void TFDevEntSeriais::selecionarCelula(int Linha, int Coluna)
{
    SgSeriais->setCurrentCell(Linha, Coluna);
    PFocaControle(SgSeriais);
}

bool TFDevEntSeriais::FValidaDataGarantia(int Linha)
{
    const auto data = TSeriaisDocumentoBO::DataGarantia(celula(Linha, kColunaGarantia));
    if (!data) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Data Inválida !"));
        selecionarCelula(Linha, kColunaGarantia);
        return false;
    }
    if (!data->isEmpty())
        definirCelula(Linha, kColunaGarantia, *data);
    return true;
}

bool TFDevEntSeriais::podeFechar()
{
    QStringList seriais;
    for (int l = 0; l < SgSeriais->rowCount(); ++l)
        seriais << celula(l, kColunaSerial);
    // A serial given twice, and two empty rows alike, stops OK.
    const auto repetida = TSeriaisDocumentoBO::RecusaRepetida(seriais);
    if (repetida.Linha >= 0) {
        TMessageUtil::MostrarAlerta(repetida.Mensagem);
        selecionarCelula(repetida.Linha, kColunaSerial);
        return false;
    }
    for (int l = 0; l < SgSeriais->rowCount(); ++l) {
        if (!FValidaDataGarantia(l))
            return false;
    }
    if (tipo_ != QLatin1String("D"))
        return true;
    if (VariosPedidos) {
        TDevolucaoBO* devolucao = TDevolucaoBO::getInstancia();
        const auto fora = TSeriaisDocumentoBO::RecusaForaDaOrigem(
            seriais, [&](const QString& Serial) { return devolucao->SerialVendidoNaNota(codProduto_, Serial); });
        if (fora.Linha < 0)
            return true;
        TMessageUtil::MostrarAlerta(fora.Mensagem);
        return false;
    }
    TSeriaisDocumentoBO bo(conexao_);
    const QStringList saidas = bo.SeriesSaidaDocumento(codEmpresa_, codProduto_, codOrigem_);
    const auto fora = TSeriaisDocumentoBO::RecusaForaDaOrigem(seriais, [&](const QString& Serial) {
        return saidas.contains(Serial)
            || bo.SerieNoPedidoImportado(codEmpresa_, tipoPedidoOrigem_, codOrigem_, codProduto_, Serial);
    });
    if (fora.Linha < 0)
        return true;
    TMessageUtil::MostrarAlerta(fora.Mensagem);
    selecionarCelula(fora.Linha, kColunaSerial);
    return false;
}

void TFDevEntSeriais::BtOkClick()
{
    confirmarEdicao();
    if (podeFechar())
        accept();
}

bool TFDevEntSeriais::editando() const
{
    QWidget* foco = QApplication::focusWidget();
    return foco && foco != SgSeriais && SgSeriais->isAncestorOf(foco);
}

void TFDevEntSeriais::confirmarEdicao()
{
    PConfirmaEdicaoGrade(SgSeriais);
}

void TFDevEntSeriais::excluirLinha()
{
    if (!TMessageUtil::Confirmar(QStringLiteral("Confirma Exclusão do Serial ?")))
        return;
    const int linha = std::max(0, SgSeriais->currentRow());
    if (SgSeriais->rowCount() == 1) {
        definirCelula(0, kColunaSerial, {});
        definirCelula(0, kColunaGarantia, {});
        return;
    }
    SgSeriais->removeRow(linha);
    SgSeriais->setCurrentCell(std::max(0, linha - 1), SgSeriais->currentColumn() < 0 ? 0 : SgSeriais->currentColumn());
}

bool TFDevEntSeriais::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    const bool naGrade = foco && (foco == SgSeriais || SgSeriais->isAncestorOf(foco));
    const int tecla = Evento->key();
    if (naGrade && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        UltimaTecla = VK_RETURN;
        confirmarEdicao();
        const int linha = SgSeriais->currentRow();
        if (SgSeriais->currentColumn() == kColunaSerial) {
            SgSeriais->setCurrentCell(linha, kColunaGarantia);
        } else if (FValidaDataGarantia(linha) && linha + 1 < SgSeriais->rowCount()) {
            SgSeriais->setCurrentCell(linha + 1, kColunaSerial);
        }
        return true;
    }
    if (naGrade && tecla == Qt::Key_Delete) {
        if (!editando() && BtOk->isEnabled())
            excluirLinha();
        return !editando();
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TFDevEntSeriais::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
}

bool TFDevEntSeriais::FInformaSeriais(TClientDataSet& SeriaisSel, const QString& CodEmpresa,
                                      const QString& /*TipoNaoUsado*/, const QString& CodPedido,
                                      const QString& CodProduto, const QString& Tipo, int Quantidade,
                                      const QString& CodOrigem, const QString& TipoPedidoOrigem, bool SomenteLeitura)
{
    if (!SeriaisSel.Active()) {
        if (SeriaisSel.FieldCount() == 0) {
            SeriaisSel.AddField(QStringLiteral("serial"));
            SeriaisSel.AddField(QStringLiteral("garantia"));
        }
        SeriaisSel.CreateDataSet();
    }
    if (Quantidade == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a quantidade de itens do produto !"));
        return false;
    }
    const auto produto = TSeriaisDocumentoBO(conexao_).Produto(CodProduto);
    if (!produto || produto->GetControleserie() != QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Esse produto não possui controle de série!"));
        return false;
    }
    codEmpresa_ = CodEmpresa;
    codPedido_ = CodPedido;
    codProduto_ = CodProduto;
    tipo_ = Tipo;
    codOrigem_ = CodOrigem;
    tipoPedidoOrigem_ = TipoPedidoOrigem;
    EProduto->setText(CodProduto + QStringLiteral(" - ") + produto->GetDescricao());
    EPedido->setText(CodPedido);
    EQuant->SetValue(Quantidade);

    edicao_ = true;
    if (Tipo == QLatin1String("D")) {
        setWindowTitle(QStringLiteral("Devolução de Seriais"));
        const auto paranf = TParametrosBO::getInstancia()->BuscaParanf();
        if (paranf && paranf->GetUsaDevolucaoPorItem())
            edicao_ = false;
    } else {
        setWindowTitle(QStringLiteral("Entrada de Seriais"));
    }
    const int linhas = std::max(SeriaisSel.RecordCount(), Quantidade);
    SgSeriais->setRowCount(std::max(1, linhas));
    int l = 0;
    for (SeriaisSel.First(); !SeriaisSel.Eof(); SeriaisSel.Next(), ++l) {
        definirCelula(l, kColunaSerial, SeriaisSel.FieldByName(QStringLiteral("serial")).AsString());
        definirCelula(l, kColunaGarantia, SeriaisSel.FieldByName(QStringLiteral("garantia")).AsString());
    }
    for (; l < SgSeriais->rowCount(); ++l) {
        definirCelula(l, kColunaSerial, {});
        definirCelula(l, kColunaGarantia, {});
    }
    if (SomenteLeitura) {
        BtOk->setEnabled(false);
        edicao_ = false;
    }
    SgSeriais->setEditTriggers(edicao_ ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                             | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
    SgSeriais->setCurrentCell(0, kColunaSerial);

    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return false;
    SeriaisSel.Close();
    SeriaisSel.CreateDataSet();
    for (int r = 0; r < SgSeriais->rowCount(); ++r) {
        if (!celula(r, kColunaSerial).isEmpty())
            SeriaisSel.AppendRecord({celula(r, kColunaSerial), celula(r, kColunaGarantia)});
    }
    return true;
}
