#pragma once

#include "core/db/generic_dao.h"
#include "model/produto/precos/preco_custo_venda_calculado.h"

#include <QString>
#include <memory>

// PRECOCUSTOVENDACALCULADO through the generic DAO, on the caller's
// connection (not owned), and the reads of the entry invoices that feed a
// calculation. Returned objects belong to the caller; failures carry the
// generic DAO's texts.
class TPrecoCustoVendaCalculadoDAO : public TGenericDAO {
public:
    explicit TPrecoCustoVendaCalculadoDAO(TSQLConnection* Conexao);

    // Inserts the whole calculation; its ID 0 is replaced by the database.
    bool Gravar(const TPrecoCustoVendaCalculado& Entidade);
    // The newest entry invoice of the branch with the product (by entry date,
    // then order number), with only its branch, number, entry date and
    // supplier filled; nullptr when the product was never bought there.
    std::unique_ptr<TPrecoCustoVendaCalculado> RetornaUltimaNFEntrada(const QString& CodProd,
                                                                      const QString& CodEmpresa);
    // The purchase data of the product's last typed line on that invoice:
    // the net unit price and, as percentages of it, the line's IPI, freight,
    // charges and tax substitution (the document's totals shared out by the
    // line's gross value where the line has no value of its own), the ICMS
    // base reduction and rate; nullptr when the invoice has no such line.
    // A line with no quantity or no net price raises "Floating point division by zero", and a
    // document with no goods value fails in the database, rather than
    // giving percentages that are no numbers.
    std::unique_ptr<TPrecoCustoVendaCalculado> RetornaDadosItemNF(const QString& CodProd, const QString& CodEmpresa,
                                                                  const QString& NumeroNF,
                                                                  const QString& CodFornecedor);
    // The product's newest calculation in the branch, or nullptr.
    std::unique_ptr<TPrecoCustoVendaCalculado> RetornaUltimoCalculo(const QString& CodProd,
                                                                    const QString& CodEmpresa);
};
