#pragma once

#include "core/screens/frm_basico.h"

class QPushButton;
class QTableView;
class TClientDataSet;
class TCondicaoPagamento;

// "Detalhamento de Parcelas": the installments a payment condition would
// generate, listed read-only before the payment is confirmed. Esc in the
// grid or "&Voltar" closes it.
class TfrmDetalhamentoParcelas : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmDetalhamentoParcelas(TClientDataSet* Parcelas, QWidget* Pai = nullptr);

    // Works out the installments of Condicao and shows them modally; nothing
    // when there are none or the preparation fails. Never raises.
    static void MostrarParcelas(TCondicaoPagamento& Condicao);
    static void Registrar();

    QTableView* dbgParcelas;
    QPushButton* btnVoltar;
};
