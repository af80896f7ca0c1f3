/*
 * Lists the installments of a payment condition in a small modal dialog. MostrarParcelas is the
 * way in: it works them out on the main connection, builds the form on the stack over the
 * calculator's data set and runs it until it is closed. Registrar puts that function in a
 * registry, through which it can be called without naming this form. The model class changes only
 * the look of titles and cells; the values come from its base class.
 */
#include "sales/payment_forms/screens/frm_detalhamento_parcelas.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "sales/payment_forms/detalhamento_parcelas.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// More rows than this, and the grid scrolls.
constexpr int kLinhasSemRolagem = 12;

// The column titles in bold, "Parcelas" centred and "Valor" to the right.
class ModeloParcelas : public ModeloClientDataSet {
public:
    using ModeloClientDataSet::ModeloClientDataSet;
    QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel) const override
    {
        if (Orientacao == Qt::Horizontal && Papel == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        // Titles and cells follow the same rule by column (0 centred, 2 right, the others left),
        // so a change here has to be repeated in data.
        if (Orientacao == Qt::Horizontal && Papel == Qt::TextAlignmentRole)
            return Secao == 0 ? int(Qt::AlignCenter) : Secao == 2 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                  : int(Qt::AlignLeft | Qt::AlignVCenter);
        return ModeloClientDataSet::headerData(Secao, Orientacao, Papel);
    }
    QVariant data(const QModelIndex& Indice, int Papel) const override
    {
        if (Papel == Qt::TextAlignmentRole)
            return Indice.column() == 0 ? int(Qt::AlignCenter) : Indice.column() == 2
                                                                     ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                     : int(Qt::AlignLeft | Qt::AlignVCenter);
        return ModeloClientDataSet::data(Indice, Papel);
    }
};

}  // namespace

TfrmDetalhamentoParcelas::TfrmDetalhamentoParcelas(TClientDataSet* Parcelas, QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"frmDetalhamentoParcelas"_s);
    setWindowTitle(u"Detalhamento de Parcelas"_s);
    auto* geral = new QVBoxLayout(this);
    dbgParcelas = new QTableView(this);
    dbgParcelas->setObjectName(u"dbgParcelas"_s);
    dbgParcelas->setModel(new ModeloParcelas(Parcelas, dbgParcelas));
    dbgParcelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgParcelas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgParcelas->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgParcelas->verticalHeader()->hide();
    dbgParcelas->setColumnWidth(0, 55);
    dbgParcelas->setColumnWidth(1, 130);
    dbgParcelas->setColumnWidth(2, 91);
    dbgParcelas->horizontalHeader()->setStretchLastSection(true);
    // Decided once, from the count at construction: 12 rows show no bar, 13 show it permanently.
    dbgParcelas->setVerticalScrollBarPolicy(Parcelas->RecordCount() > kLinhasSemRolagem ? Qt::ScrollBarAlwaysOn
                                                                                          : Qt::ScrollBarAlwaysOff);
    dbgParcelas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the titles and 12 rows at 24 pixels each: 24 + 12 * 24 = 312.
    dbgParcelas->setMinimumSize(300, 24 + kLinhasSemRolagem * 24);
    if (Parcelas->RecordCount() > 0)
        dbgParcelas->setCurrentIndex(dbgParcelas->model()->index(0, 0));
    geral->addWidget(dbgParcelas);
    btnVoltar = new QPushButton(u"&Voltar"_s, this);
    btnVoltar->setObjectName(u"btnVoltar"_s);
    geral->addWidget(btnVoltar, 0, Qt::AlignRight);
    connect(btnVoltar, &QPushButton::clicked, this, &TFrmBasico::Fechar);
}

void TfrmDetalhamentoParcelas::MostrarParcelas(TCondicaoPagamento& Condicao)
{
    // The try spans the form as well as the calculation, so an error while the window is built or
    // shown is dropped too.
    try {
        TDetalhamentoParcelas detalhe(ConexaoPrincipal());
        if (!detalhe.Calcular(Condicao))
            return;
        // The form reads the data set that belongs to detalhe. Declared after it, the form is
        // destroyed first and never outlives its rows; keep this order.
        TfrmDetalhamentoParcelas tela(&detalhe.cdsParcelas());
        // The form is a local object, so closing it must not delete it.
        tela.setAttribute(Qt::WA_DeleteOnClose, false);
        dialogoModal::executar(tela);
    } catch (const std::exception&) {
        // Nothing is shown: the caller goes on without the detail.
    }
}

void TfrmDetalhamentoParcelas::Registrar()
{
    Registro<TDialogoDetalhamentoParcelas>::registrar(&TfrmDetalhamentoParcelas::MostrarParcelas);
}
