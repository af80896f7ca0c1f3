#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/caixa/lancctb.h"

// Writes ledger entry lines (LANCCTB) on the connection it is given (not
// owned), in whatever transaction that connection holds. The caller chooses
// the numbers and handles the failures; nothing is read here.
class TLancctbDao : public db::TDaoModelo<TLancctb> {
public:
    explicit TLancctbDao(TCustomConnection* Conexao);

    // Every column of the line, the empty apportionment flag and a missing
    // date (30/12/1899) included. True, or raises "Ocorreu um erro ao tentar
    // inserir os dados da TLancctbDao." + carriage return + "Motivo: " + the
    // cause.
    bool Inserir(const TLancctb& Lancctb);

    // Deletes the lines of that accounting order number, of any branch (the
    // billing cancellation).
    void ExcluiDaOrdem(const QString& NumOrd);
};
