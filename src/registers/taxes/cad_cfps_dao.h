#pragma once

#include "core/db/dao_tabela.h"
#include "registers/taxes/cfps.h"

#include <memory>

class TCustomConnection;

// Reads and writes the service fiscal codes, table CFPS, on the connection
// given (not owned), in whatever transaction it runs. Every database error is
// raised again as an Exception with the same message.
class TCadCFPS : public db::TDaoModelo<TCFPS> {
public:
    explicit TCadCFPS(TCustomConnection* Conexao);

    // The first row whose code or whose description equals the text; a
    // code with empty fields when none does.
    std::unique_ptr<TCFPS> Retornar(const QString& Texto);
    // Every row by code; nullptr when the table is empty.
    std::unique_ptr<TListaCFPS> RetornarLista();

    void Incluir(const TCFPS& Item);
    // The description of the row with the item's code.
    void Alterar(const TCFPS& Item);
    void Excluir(const TCFPS& Item);
};
