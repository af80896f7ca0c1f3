#pragma once

#include "core/db/dao_tabela.h"
#include "registers/taxes/registro_0205.h"

#include <QDate>
#include <QString>

class TCustomConnection;

// The description history REGISTRO_0205's one writer, on the connection
// given (not owned), in whatever transaction the connection holds.
class TRegistro_0205Dao : public db::TDaoModelo<TRegistro_0205> {
public:
    explicit TRegistro_0205Dao(TCustomConnection* Conexao);

    // Inserts the record (its ID drawn by the database). True when a row
    // was written; a failure raises "Ocorreu um erro ao tentar inserir os
    // dados da TRegistro_0205Dao." + CR + "Motivo: " + the database's text.
    bool Inserir(const TRegistro_0205& Registro);

    // The day the product's current description began: the latest end of
    // its history, else its registration day, else its first stock
    // movement, else the first stock movement of the database; a null date
    // when none of them is known. Raises "Ocorreu um erro ao tentar retornar
    // a data da última alteração do Produto." + CR + "Motivo: " + the cause.
    QDate RetornaDataUltimaAlteracao(const QString& CodProd);

    // Moves to Data the end of the product's rows that end between DataIni
    // and DataFim (both included); true when a row changed. A failure raises
    // "Ocorreu um erro ao tentar atualizar os dados da TRegistro_0205Dao."
    // + CR + "Motivo: " + the database's text.
    bool AtualizarDataFim(const QString& CodProd, const QDate& Data, const QDate& DataIni, const QDate& DataFim);
};
