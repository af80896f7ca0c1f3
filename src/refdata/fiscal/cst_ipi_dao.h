#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/fiscal/cst_ipi.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class TCustomConnection;

// Reads CST_IPI on the connection given (not owned). Absence gives nullptr;
// database errors reach the caller unchanged.
class TCst_ipiDaoImpl : public db::TDaoModelo<TCst_ipi> {
public:
    explicit TCst_ipiDaoImpl(TCustomConnection* Conexao);

    // Every code, or nullptr when the table is empty.
    std::unique_ptr<TColCst_ipi> Lista();
    // The code's row, or nullptr.
    std::unique_ptr<TCst_ipi> Busca(const QString& Codigo);
    // Every code with its description, in code order.
    QList<QPair<QString, QString>> CodigosEDescricoes();
};

// The check of an IPI CST typed in a box, when the box is left: an empty
// text passes; otherwise the text becomes the code zero-filled to two
// digits and must be in the IPI CST register, else the text is emptied and
// the answer is the refusal "Código de CST IPI não cadastrado." (empty when
// the code passes). The screen shows it and puts the focus on its box.
QString FRecusaCSTIPI(TCustomConnection* Conexao, QString& Texto);
