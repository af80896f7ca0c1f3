/*
 * Shows the invoices sharing a number and returns the index of the one taken. Registrar publishes
 * an adapter under IEscolhaNotaMesmoNumero, whose Escolher calls Executar; that runs the dialog
 * modally and turns its outcome into an optional index. OK, a double click and Enter in the grid
 * all end in BtOKClick, which stores the current row in escolhida_ and accepts. The index is valid
 * for the very list passed in, because the rows keep its order.
 */
#include "invoicing/dialogs/searches/screens/notas_mesmo_num.h"

#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Lets code that knows just the interface open this dialog without depending on the window class.
class TEscolhaNotaMesmoNumeroTela : public IEscolhaNotaMesmoNumero {
public:
    std::optional<int> Escolher(const QList<TNotaMesmoNumero>& Notas) override
    {
        return TNotasMesmoNum::Executar(Notas);
    }
};

// The item is created without an owner; the caller must give it to a table, which then deletes it.
QTableWidgetItem* celulaNotaMesmoNum(const QString& Texto, bool Direita = false)
{
    auto* c = new QTableWidgetItem(Texto);
    if (Direita)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

}  // namespace

TNotasMesmoNum::TNotasMesmoNum(const QList<TNotaMesmoNumero>& Notas, QWidget* Dono) : QDialog(Dono)
{
    setObjectName(QStringLiteral("NotasMesmoNum"));
    setWindowTitle(QStringLiteral("Relação de notas fiscais de mesmo número"));
    setFixedSize(760, 300);

    const QStringList titulos = {QStringLiteral("Filial"),       QStringLiteral("Fornecedor"),
                                 QStringLiteral("Numero NF"),    QStringLiteral("Série"),
                                 QStringLiteral("Modelo"),       QStringLiteral("Espécie"),
                                 QStringLiteral("Data Emissão"), QStringLiteral("Data Entrada"),
                                 QStringLiteral("Total Nf")};
    // Row i shows Notas.at(i). Sorting the grid would break this, since the row number is returned
    // as the index in the list.
    DbGridNotas = new QTableWidget(Notas.size(), titulos.size(), this);
    DbGridNotas->setObjectName(QStringLiteral("DbGridNotas"));
    DbGridNotas->setGeometry(8, 8, 744, 248);
    DbGridNotas->setHorizontalHeaderLabels(titulos);
    // The header of the total is aligned right to match its amounts.
    DbGridNotas->horizontalHeaderItem(8)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbGridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGridNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGridNotas->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGridNotas->verticalHeader()->hide();
    for (int i = 0; i < Notas.size(); ++i) {
        const TNotaMesmoNumero& n = Notas.at(i);
        DbGridNotas->setItem(i, 0, celulaNotaMesmoNum(n.CodEmpresa));
        DbGridNotas->setItem(i, 1, celulaNotaMesmoNum(n.Fornecedor));
        DbGridNotas->setItem(i, 2, celulaNotaMesmoNum(n.NumeroNFOriginal));
        DbGridNotas->setItem(i, 3, celulaNotaMesmoNum(n.Serie));
        DbGridNotas->setItem(i, 4, celulaNotaMesmoNum(n.Modelo));
        DbGridNotas->setItem(i, 5, celulaNotaMesmoNum(n.EspecieNF));
        DbGridNotas->setItem(i, 6, celulaNotaMesmoNum(formatoBR::data(n.DtEmissao.date())));
        DbGridNotas->setItem(i, 7, celulaNotaMesmoNum(formatoBR::data(n.DtEntrada.date())));
        DbGridNotas->setItem(i, 8, celulaNotaMesmoNum(formatoBR::numero(n.TotalNF, 2), true));
    }
    // A current row lets OK and Enter work at once. An empty list has none, and BtOKClick then
    // does nothing.
    if (!Notas.isEmpty())
        DbGridNotas->setCurrentCell(0, 0);
    DbGridNotas->installEventFilter(this);

    BtOK = new QPushButton(QStringLiteral("Ok"), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setGeometry(300, 264, 75, 25);
    BtCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setGeometry(385, 264, 75, 25);
    // With no automatic default button, Enter takes a row through eventFilter alone.
    BtOK->setAutoDefault(false);
    BtCancelar->setAutoDefault(false);

    connect(BtOK, &QPushButton::clicked, this, [this] { BtOKClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DbGridNotas, &QTableWidget::cellDoubleClicked, this, [this] { BtOKClick(); });
}

void TNotasMesmoNum::Registrar()
{
    // Being static, the object outlives this call, so the registered pointer stays valid; calling
    // again registers the same object.
    static TEscolhaNotaMesmoNumeroTela escolha;
    Registro<IEscolhaNotaMesmoNumero>::registrar(&escolha);
}

std::optional<int> TNotasMesmoNum::Executar(const QList<TNotaMesmoNumero>& Notas)
{
    TNotasMesmoNum dialogo(Notas);
    // Both a cancelled dialog and a missing row become "none", so callers do not see -1.
    if (dialogoModal::executar(dialogo) != QDialog::Accepted || dialogo.Escolhida() < 0)
        return std::nullopt;
    return dialogo.Escolhida();
}

void TNotasMesmoNum::BtOKClick()
{
    const int linha = DbGridNotas->currentRow();
    // Without a current row the dialog stays open, and Cancelar or Escape is the way out.
    if (linha < 0)
        return;
    escolhida_ = linha;
    accept();
}

void TNotasMesmoNum::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The focus starts in the grid, where the arrows choose a row and Enter takes it.
    DbGridNotas->setFocus();
}

bool TNotasMesmoNum::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == DbGridNotas && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtOKClick();
            // The key is consumed here, so it does not go on to the grid after the dialog has been
            // accepted.
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
