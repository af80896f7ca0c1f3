/*
 * Lets the clerk tick one IPI situation and hands back its code. SelecionarCstIpi reads the
 * entries first, opens the dialog only if there are some, and cuts the code from the ticked text
 * after an OK. The list items hold the choice themselves; the signal handlers and marcaSomente
 * make check boxes behave like radio buttons that may also all be off.
 */
#include "invoicing/dialogs/taxes/screens/frm_sel_cst_ipi.h"

#include "core/funcoes/excecao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/taxes/sel_cst_ipi_bo.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives the class name that closes the error texts below; an exception that is not an EMovanta is
// reported as plain "Exception".
QString nomeClasseSelCstIpi(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QLatin1String(m->ClassName());
    return u"Exception"_s;
}

}  // namespace

TfrmSelCstIpi::TfrmSelCstIpi(const QStringList& Entradas, QWidget* Dono) : QDialog(Dono)
{
    setObjectName(u"frmSelCstIpi"_s);
    setWindowTitle(u"Seleção de CST IPI"_s);
    resize(420, 300);
    auto* l = new QVBoxLayout(this);
    chkListCstIpi = new QListWidget(this);
    chkListCstIpi->setObjectName(u"chkListCstIpi"_s);
    // The items are filled before itemChanged is connected, so setting their first state does not
    // run the handler.
    for (const QString& e : Entradas) {
        auto* item = new QListWidgetItem(e, chkListCstIpi);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    l->addWidget(chkListCstIpi);
    auto* botoes = new QHBoxLayout;
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    botoes->addStretch();
    for (QPushButton* b : {btnOk, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    l->addLayout(botoes);
    // A tick (by click or space) clears every other one.
    connect(chkListCstIpi, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        // An untick is ignored here, which lets the clerk clear the choice and leave no entry
        // ticked.
        if (Item->checkState() == Qt::Checked)
            marcaSomente(chkListCstIpi->row(Item));
    });
    connect(chkListCstIpi, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) {
        if (Item->checkState() == Qt::Checked)
            marcaSomente(chkListCstIpi->row(Item));
    });
    // OK with nothing ticked ends as a rejection, the same as Cancel, so an accepted dialog has an
    // entry to read.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Marcada().isEmpty() ? Rejected : Accepted); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelCstIpi::marcaSomente(int Linha)
{
    // Each setCheckState below would emit itemChanged and enter the handler again while the loop
    // runs. Only the widget's own signals are held back, so the view still repaints, and they
    // resume when the blocker goes out of scope.
    const QSignalBlocker bloqueio(chkListCstIpi);
    for (int i = 0; i < chkListCstIpi->count(); ++i)
        if (i != Linha)
            chkListCstIpi->item(i)->setCheckState(Qt::Unchecked);
}

QString TfrmSelCstIpi::Marcada() const
{
    QString marcada;
    for (int i = 0; i < chkListCstIpi->count(); ++i)
        if (chkListCstIpi->item(i)->checkState() == Qt::Checked)
            marcada = chkListCstIpi->item(i)->text();
    return marcada;
}

void TfrmSelCstIpi::SelecionarCstIpi(TSQLConnection* Conexao, QString& CstIpi)
{
    // Cleared before anything can fail or return, so a cancel, an empty register or an exception
    // does not leave the caller's former code in place.
    CstIpi.clear();
    QStringList entradas;
    // Reading and showing have a try block each, so the error text tells a failed query from a
    // failure in the dialog.
    try {
        entradas = TSelCstIpiBO::Entradas(Conexao);
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao consultar os CST IPI cadastrados. \r"_s + MensagemDe(e) + u"\r"_s
                        + nomeClasseSelCstIpi(e));
    }
    if (entradas.isEmpty())
        return;
    try {
        TfrmSelCstIpi dialogo(entradas);
        if (dialogoModal::executar(dialogo) == QDialog::Accepted)
            CstIpi = TSelCstIpiBO::CodigoDaEntrada(dialogo.Marcada());
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao consultar os CST IPI cadastrados.\r"_s + MensagemDe(e) + u"\r"_s
                        + nomeClasseSelCstIpi(e));
    }
}

QString TfrmSelCstIpi::SelecionarCstIpi(TSQLConnection* Conexao)
{
    // Same selection for callers that want the code as a value; an empty string covers both a
    // cancel and an empty register.
    QString cst;
    SelecionarCstIpi(Conexao, cst);
    return cst;
}

void TfrmSelCstIpi::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}
