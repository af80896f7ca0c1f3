/*
 * Lets the user choose one product among those that share a reference. Executa loads the grid with
 * AbreReferencias and shows the dialog only when ReferenciaRepetida finds more than one match; a
 * double click or Enter on the grid accepts. RetornaCodigo then gives the code of the current row,
 * relying on aberto_ and confirmado_ to tell a real choice from a cancelled one.
 */
#include "model/produto/cadastro/screens/pesq_referencia.h"

#include "core/screens/dialogo_modal.h"
#include "model/produto/selecao/referencias_produto.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

TFPesqReferencia::TFPesqReferencia(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FPesqReferencia"));
    setWindowTitle(QStringLiteral(" Referência "));
    // The caller frees the dialog and reads the choice after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(775, 279);
    // The product code must stay in column 0, where Executa and RetornaCodigo read it.
    DBGridRef = new QTableWidget(0, 11, this);
    DBGridRef->setObjectName(QStringLiteral("DBGridRef"));
    DBGridRef->setHorizontalHeaderLabels({QStringLiteral("Cod. Prod"), QStringLiteral("Referência"),
                                          QStringLiteral("Descrição"), QStringLiteral("Unid. Saida"),
                                          QStringLiteral("Preço"), QStringLiteral("Marca"), QStringLiteral("Fabricante"),
                                          QStringLiteral("Ref. Fabricante"), QStringLiteral("Estoque"),
                                          QStringLiteral("Cod. Local"), QStringLiteral("Grade")});
    DBGridRef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRef->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridRef->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGridRef);
    connect(DBGridRef, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
}

bool TFPesqReferencia::ReferenciaRepetida(const QString& Codempresa, const QString& Referencia)
{
    return referenciasProduto::Contar(ConexaoPrincipal(), Codempresa, Referencia) > 1;
}

void TFPesqReferencia::AbreReferencias(const QString& Codempresa, const QString& Referencia)
{
    const QList<TLinhaReferencia> linhas = referenciasProduto::Listar(ConexaoPrincipal(), Codempresa, Referencia);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    DBGridRef->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaReferencia& l = linhas[i];
        // The price has two decimals and no thousands separator: 1234.5 is formatted as 1.234,50
        // and shown as 1234,50.
        const QStringList celulas{l.Codprod,       l.Referencia,     l.Descricao,
                                  l.UnidadeSaida,  br.toString(l.Preco, 'f', 2).remove(br.groupSeparator()),
                                  l.Marca,         l.Fabricante,     l.RefFabricante,
                                  br.toString(l.Estoque), l.CodLocal, QString::number(l.Grade)};
        for (int c = 0; c < celulas.size(); ++c)
            DBGridRef->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    // Selecting the row also makes it current, so Enter straight after opening returns the first
    // product.
    if (!linhas.isEmpty())
        DBGridRef->selectRow(0);
    aberto_ = true;
}

void TFPesqReferencia::Executa(const QString& Codempresa, QString& Codprod)
{
    // Codprod comes in as the reference and goes out as the code, so the reference is copied
    // before it can be overwritten. On cancel Codprod still holds the reference.
    const QString referencia = Codprod;
    AbreReferencias(Codempresa, referencia);
    if (ReferenciaRepetida(Codempresa, referencia)) {
        confirmado_ = dialogoModal::executar(*this) == QDialog::Accepted;
        if (confirmado_)
            RetornaCodigo(Codprod);
    } else {
        // With one match its code is taken without asking, and with none the result is empty.
        // confirmado_ is not set here, so the code must be taken from Codprod and not from a later
        // RetornaCodigo.
        Codprod = DBGridRef->rowCount() > 0 ? DBGridRef->item(0, 0)->text() : QString();
    }
}

void TFPesqReferencia::RetornaCodigo(QString& Codprod)
{
    const int linha = DBGridRef->currentRow();
    // Empties Codprod unless the list was loaded, the dialog accepted and a row is current;
    // callers test for the blank to detect a cancel.
    Codprod = (aberto_ && confirmado_ && linha >= 0) ? DBGridRef->item(linha, 0)->text() : QString();
}

bool TFPesqReferencia::TeclaEnter(int& Tecla)
{
    // Enter chooses only while the grid has the focus; the key is zeroed and reported as handled,
    // and elsewhere the base class decides.
    if (focusWidget() == DBGridRef) {
        Tecla = 0;
        accept();
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}
