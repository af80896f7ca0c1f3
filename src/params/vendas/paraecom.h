#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// A branch's settings of the integration with an online shop: one PARAECOM
// row, found by CODEMPRESAECOM (the table has no key). Maintained by the
// product line's integration module; this system only reads it. One
// property per column, in the table's order, each named after its column.
// A non-empty Codparaecom means the branch has e-commerce parameters;
// Tipointegracao 2 is the integration without an images folder.
//
// A new object holds empty texts and 0: what a branch without a row
// answers (Tipointegracao 0, not the column's default 1).
class TParaecom {
    Q_GADGET
    MOVANTA_COLUNA(QString, Prodpaifilho, {})
    MOVANTA_COLUNA(QString, Utilizaecom, {})
    MOVANTA_COLUNA(QString, Filialsincronizacao, {})
    MOVANTA_COLUNA(QString, Codoperdentroestado, {})
    MOVANTA_COLUNA(QString, Codoperforaestado, {})
    MOVANTA_COLUNA(QString, Caminhoravepedido, {})
    MOVANTA_COLUNA(QString, Grupoprodnsincronizar, {})
    MOVANTA_COLUNA(QString, Codparaecom, {})
    MOVANTA_COLUNA(int, Minutoscadastro, 0)
    MOVANTA_COLUNA(int, Minutosmov, 0)
    MOVANTA_COLUNA(int, Qtderegistros, 0)
    MOVANTA_COLUNA(int, Qtdemantidos, 0)
    MOVANTA_COLUNA(int, Ativasincronizacao, 0)
    MOVANTA_COLUNA(QString, Codempresaecom, {})
    MOVANTA_COLUNA(QString, Codvendendecom, {})
    MOVANTA_COLUNA(QString, Codtransportadoracorreios, {})
    MOVANTA_COLUNA(int, Qtdediasentrega, 0)
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, Agencia, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Codtvenda, {})
    MOVANTA_COLUNA(QString, Diretorioimagens, {})
    MOVANTA_COLUNA_F(QString, Usuario, {}, "nova")
    MOVANTA_COLUNA_F(int, Quantidademinimaestoque, 0, "nova")
    MOVANTA_COLUNA_F(QString, Dimensaoum, {}, "nova")
    MOVANTA_COLUNA_F(QString, Dimensaodois, {}, "nova")
    MOVANTA_COLUNA_F(int, Vendeprodutosemestoquepromocao, 0, "nova")
    MOVANTA_COLUNA_F(int, Tipointegracao, 0, "nova")
    MOVANTA_COLUNA_F(QString, Verificasku, {}, "nova")
    MOVANTA_COLUNA_F(QString, Camposku, {}, "nova")
    MOVANTA_COLUNA_F(int, Enviadows, 0, "nova")
    MOVANTA_COLUNA_F(QString, CodCarteira, {}, "nova")
    MOVANTA_COLUNA_F(QString, ContaCaixa, {}, "nova")
};

// Reads a branch's PARAECOM row on the connection given (not owned), in
// whatever transaction the caller holds there.
class TParaecomDAO : public TDaoParametros<TParaecom> {
public:
    explicit TParaecomDAO(TSQLConnection* Conexao);

    // The first row of the branch as a new object (the caller owns it); a
    // branch without a row gets a new empty object (empty Codempresaecom),
    // never nullptr. Usuario to ContaCaixa are read only when the database
    // has them; a missing older column fails the load with the data set's
    // error.
    std::unique_ptr<TParaecom> Busca(const QString& Codempresa);
};
