#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// The sale types (TIPOVENDA).
class TTipovendaDao : public db::TDaoModelo<TTipovenda> {
public:
    explicit TTipovendaDao(TCustomConnection* Conexao);

    // The sale type of that code (only an active one when asked), or nullptr.
    std::unique_ptr<TTipovenda> RetornaTipovenda(const QString& Codtvenda, bool SomenteAtivos = false);

    // VENDAAVISTA of the sale type as stored; empty when there is none.
    QString VendaAVista(const QString& CodTVenda);

    // "code - description" of the sale type; empty without one.
    QString RetornaCodigoEDescricao(const QString& Codtvenda);

    // Used by the entry form's header (TCabecalhoDigEmNf and its parts).
    // The sale types (only the active ones when asked), code and
    // description as stored, by description.
    QList<QPair<QString, QString>> ListaPorDescricao(bool SomenteAtivos);
    // Whether some sale type is active.
    bool ExisteAtivo();

    // The entry form's item values (invoicing/entryform/itementry).
    // USARPRECO and PERC_LUCRO_P1 of the sale type as stored, by column
    // name; empty without one.
    QVariantHash PrecoDoTipoVenda(const QString& Codtvenda);

    // The sale types register (registers/sales).
    // Every sale type in code order, and their codes.
    std::vector<std::unique_ptr<TTipovenda>> Lista();
    QStringList Codigos();
    // The highest code as stored; empty for an empty table.
    QString MaiorCodigo();
    // Writes every column the model holds (CODVENDEDOR only where the table
    // has it); Alterar leaves the code as it is and answers the rows
    // changed (0 when the type is gone).
    void Inserir(const TTipovenda& Tipo);
    int Alterar(const TTipovenda& Tipo);
    void Excluir(const QString& Codtvenda);
};
