/*
 * Shows the invoices that share one number and returns the one the clerk picks. The two static
 * lookups give the search to TNotasMesmoNumBO and pass it escolher as the way to ask the clerk, so
 * the queries stay out of the window. escolher runs the dialog on a copy of the list, and a grid
 * row number serves directly as an index into that copy. Double click, Enter and Ok all meet in
 * escolhe, which stores the choice before accepting.
 */
#include "invoicing/dialogs/screens/f_notas_mesmo_num.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

TNotasMesmoNum::TNotasMesmoNum(const QList<TNotaMesmoNum>& Notas, QWidget* Dono) : QDialog(Dono), notas_(Notas)
{
    setObjectName(QStringLiteral("NotasMesmoNum"));
    setWindowTitle(QStringLiteral("Relação de notas fiscais de mesmo número"));
    setFixedSize(760, 300);
    DbGridNotas = new QTableWidget(this);
    DbGridNotas->setObjectName(QStringLiteral("DbGridNotas"));
    DbGridNotas->setGeometry(10, 10, 740, 240);
    DbGridNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGridNotas->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGridNotas->verticalHeader()->hide();
    // Enter has to be caught before the table handles the key itself; see eventFilter.
    DbGridNotas->installEventFilter(this);
    const QStringList titulos = {QStringLiteral("Filial"), QStringLiteral("Fornecedor"), QStringLiteral("Numero NF"),
                                 QStringLiteral("Série"), QStringLiteral("Modelo"), QStringLiteral("Espécie"),
                                 QStringLiteral("Data Emissão"), QStringLiteral("Data Entrada"), QStringLiteral("Total Nf")};
    DbGridNotas->setColumnCount(int(titulos.size()));
    DbGridNotas->setHorizontalHeaderLabels(titulos);
    DbGridNotas->horizontalHeaderItem(8)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbGridNotas->setRowCount(int(Notas.size()));
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    const QString data = QStringLiteral("dd/MM/yyyy");
    // Rows are added in list order and sorting is not switched on, so row i remains notas_[i].
    // escolhe depends on this, and sorting the grid would make it return the wrong invoice.
    for (int i = 0; i < Notas.size(); ++i) {
        const TNotaMesmoNum& n = Notas[i];
        // The order must follow titulos column by column. The total is written the Brazilian way:
        // 1234.5 becomes 1.234,50.
        const QStringList valores = {n.CodEmpresa, n.Fornecedor.trimmed(), n.NumeroNfOriginal, n.Serie, n.Modelo,
                                     n.EspecieNf, n.DtEmissao.toString(data), n.DtEntrada.toString(data),
                                     local.toString(n.TotalNf, 'f', 2)};
        for (int c = 0; c < valores.size(); ++c)
            DbGridNotas->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    // Starting on the first row lets Enter or Ok choose at once, without a click first.
    if (!Notas.isEmpty())
        DbGridNotas->setCurrentCell(0, 0);
    BtOK = new QPushButton(QStringLiteral("Ok"), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setGeometry(290, 262, 80, 25);
    BtCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setGeometry(390, 262, 80, 25);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    BtOK->setAutoDefault(false);
    BtCancelar->setAutoDefault(false);
    connect(DbGridNotas, &QTableWidget::cellDoubleClicked, this, &TNotasMesmoNum::escolhe);
    connect(BtOK, &QPushButton::clicked, this, &TNotasMesmoNum::escolhe);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TNotasMesmoNum::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TNotasMesmoNum::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == DbGridNotas && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            escolhe();
            // Returning true ends the key press here, so neither the table nor the dialog acts on
            // the same Enter after the choice.
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void TNotasMesmoNum::escolhe()
{
    const int linha = DbGridNotas->currentRow();
    // With an empty list the current row is -1, so Ok does nothing and the dialog stays open until
    // it is cancelled.
    if (linha < 0 || linha >= notas_.size())
        return;
    escolhida_ = notas_[linha];
    accept();
}

std::optional<TNotaMesmoNum> TNotasMesmoNum::escolher(const QList<TNotaMesmoNum>& Notas)
{
    TNotasMesmoNum dialogo(Notas);
    // Cancelling gives nullopt. An accepted dialog has a choice, because escolhe is what accepts
    // it and it sets escolhida_ first.
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Escolhida();
}

QString TNotasMesmoNum::PSelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec,
                                                 const QString& CodEmpresa)
{
    return TNotasMesmoNumBO(TConexao::get()->GetConexao())
        .SelecionaNotaFornecedor(Numero, CodFornec, CodEmpresa, &TNotasMesmoNum::escolher);
}

void TNotasMesmoNum::PSelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroEntrada,
                                    QString& CodFornec)
{
    TNotasMesmoNumBO(TConexao::get()->GetConexao())
        .SelecionaNota(Numero, CodEmpresa, NumeroEntrada, CodFornec, &TNotasMesmoNum::escolher);
}
