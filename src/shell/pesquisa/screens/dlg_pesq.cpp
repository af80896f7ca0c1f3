/*
 * Shows the rows of a caller's query in a modal grid and returns one column of the row picked.
 * Pesquisa drives it all: it loads cds_, builds the grid columns, moves to the caller's present
 * value and then runs the dialog. The current record of cds_ at acceptance is the answer. An
 * instance serves one call and must be created with new, because Pesquisa schedules its deletion.
 */
#include "shell/pesquisa/screens/dlg_pesq.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/rotinas_tela.h"
#include "shell/dialogos/screens/botoes_dialogo.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFDlgPesq::TFDlgPesq(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FDlgPesq"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(560, 400);
    cds_ = new TClientDataSet(this);
    auto* layout = new QVBoxLayout(this);
    DbGridPesq = new TGradePesquisa(this);
    DbGridPesq->setObjectName(QStringLiteral("DbGridPesq"));
    DbGridPesq->DefinirDataSet(cds_);
    connect(DbGridPesq, &QAbstractItemView::doubleClicked, this, [this] {
        if (cds_->Active())
            accept();
    });
    layout->addWidget(DbGridPesq, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = PNovoBotaoLinha(this, botoes, "BtOk", QStringLiteral("&Ok"));
    BtCancelar = PNovoBotaoLinha(this, botoes, "BtCancelar", QStringLiteral("&Cancelar"));
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFDlgPesq::Pesquisa(TCustomConnection* Conexao, const QString& Titulo, QString& Resultado, const QString& CodComp,
                         const QString& Atual, const QString& Campo, const QString& Sql)
{
    setWindowTitle(Titulo);
    // Turns null if the dialog is destroyed during the modal run; members may be touched
    // afterwards only while it is set.
    QPointer<TFDlgPesq> eu(this);
    try {
        TCondicaoSQL consulta(Sql);
        if (!CodComp.isEmpty())
            consulta.Parametros.append({QStringLiteral("PCodComp"), CodComp});
        PCopiaConsultaDataSet(Conexao, consulta, *cds_);
        // The columns are taken from the loaded fields, so the query has to run first.
        DbGridPesq->DefinirColunas(FColunasDoDataSet(cds_));
        if (!Atual.isEmpty())
            cds_->Locate(Campo, {Atual});
        PCentralizaForm(this);
        // Resultado is assigned only here: after a cancel or with no rows it keeps what the caller
        // passed in.
        if (dialogoModal::executar(*this) == QDialog::Accepted && eu && cds_->Active() && !cds_->IsEmpty())
            Resultado = cds_->FieldByName(Campo).AsString().trimmed();
    } catch (...) {
        // Deletion is deferred because this method is still running on the object; the failure
        // then goes on to the caller.
        if (eu)
            deleteLater();
        throw;
    }
    if (eu)
        deleteLater();
}

void TFDlgPesq::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    DbGridPesq->setFocus();
}

bool TFDlgPesq::TeclaEnter(int& Tecla)
{
    if (focusWidget() == DbGridPesq && cds_->Active()) {
        Tecla = 0;
        accept();
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFDlgPesq::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    reject();
    return true;
}
