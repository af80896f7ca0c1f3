#pragma once

#include "core/db/dao_tabela.h"
#include "registers/taxes/processoreferenciado.h"

#include <memory>

class TCustomConnection;

// The referenced processes table's one writer, on the connection given (not
// owned), one statement per call. A failed write is raised as "Ocorreu um
// erro ao tentar inserir / atualizar / apagar os dados da
// TProcessoreferenciadoDAO." + CR + "Motivo: " + the database's text.
class TProcessoreferenciadoDAO : public db::TDaoModelo<TProcessoreferenciado> {
public:
    explicit TProcessoreferenciadoDAO(TCustomConnection* Conexao);

    // Every column of the rows that meet the condition (none: every row), by
    // register and date; nullptr when no row matches.
    std::unique_ptr<TColProcessoreferenciado> RetornarLista(const TCondicaoSQL& Condicao = {});
    // The first process of the register whose number, upper-cased, equals
    // the number given upper-cased and trimmed; nullptr when none.
    std::unique_ptr<TProcessoreferenciado> RetornarPorNumero(const QString& NumReg, const QString& NumProc);

    // Every column, the ID as carried (0 lets the database draw it).
    void Inserir(const TProcessoreferenciado& Processo);
    // Number, section, court, nature, description and date of the row of
    // the process's register and ID.
    void Atualizar(const TProcessoreferenciado& Processo);
    void Excluir(const QString& NumReg, int Id);
    // True when a branch names the process for its C111 register, or an
    // invoice or a coupon closing that excludes the ICMS from the PIS/COFINS
    // base references it (the operation types are the parameters' own, see
    // TCadastroProcessoReferenciadoBO::EmUso).
    bool EmUso(int Id);
};
