#pragma once

#include "registers/operations/cfop_tipooper_tipoproduto.h"

#include <QString>
#include <memory>

class TSQLConnection;

// The entry CFOP choices of an operation type per product type, read,
// deleted and written as a whole. Each operation works on the connection
// given, or on the business layer's shared one (TConexao) when none is, and
// so inside the transaction that connection runs: the register's OK has its
// save's open. A failure is raised again as its message + carriage return +
// its class name.
class TConversaoCFOPEntradaController {
public:
    static TConversaoCFOPEntradaController* getInstancia();
    static TConversaoCFOPEntradaController* get() { return getInstancia(); }
    static void destruirInstancia();

    // The stored choices of the type, by product type; nullptr for a blank
    // code or when there is none.
    std::unique_ptr<TColCFOPTpOperacaoTpProduto> RetornarConversoes(const QString& CodOper,
                                                                    TSQLConnection* Conexao = nullptr);
    // Deletes every choice of the type; false for a blank code.
    bool ExcluirConversoes(const QString& CodOper, TSQLConnection* Conexao = nullptr);
    // Writes every item (inserted or updated by operation and product type).
    bool GravarConversoes(const TColCFOPTpOperacaoTpProduto& Lista, TSQLConnection* Conexao = nullptr);

private:
    TConversaoCFOPEntradaController() = default;
};
