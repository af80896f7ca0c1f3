#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/notas/numeracao_nf.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"

#include <memory>

// The tables that number outgoing invoices, and two records that hang off
// an issued invoice (the ISS-base deduction and the ICMS-ST refund). No DAO
// here starts or ends a transaction; readers answer nullptr when no row
// matches. The database numbers SERIESNFMAQUINA and NUMERACAOSERIENFE rows
// itself: an Id written is never kept, nor read back.

class TSeriesnfmaquinaDao : public db::TDaoModelo<TSeriesnfmaquina> {
public:
    explicit TSeriesnfmaquinaDao(TCustomConnection* Conexao);

    std::unique_ptr<TColSeriesnfmaquina> Listar(const TCondicaoSQL& Filtro = {});
    // The workstation's row: the name compared exactly once trimmed, the
    // disk serial without regard to case.
    std::unique_ptr<TSeriesnfmaquina> Busca(const QString& Codempresa, const QString& Nomemaquina,
                                            const QString& SerialHD);
    bool Inserir(const TSeriesnfmaquina& Linha);
    bool Atualizar(const TSeriesnfmaquina& Linha);
};

class TNumeracaoserienfeDao : public db::TDaoModelo<TNumeracaoserienfe> {
public:
    explicit TNumeracaoserienfeDao(TCustomConnection* Conexao);

    std::unique_ptr<TNumeracaoserienfe> Busca(const QString& Codempresa, const QString& Serie);
    std::unique_ptr<TNumeracaoserienfe> BuscaPorFilial(const QString& Codempresa);
    bool Inserir(const TNumeracaoserienfe& Linha);
    bool Atualizar(const TNumeracaoserienfe& Linha);
    // Whether any series of the branch carries that electronic series.
    bool ExisteSerieEletronica(const QString& SerieEletronica, const QString& Codempresa);
};

class TNumernfDao : public db::TDaoModelo<TNumernf> {
public:
    explicit TNumernfDao(TCustomConnection* Conexao);
    std::unique_ptr<TNumernf> Busca(const QString& Codempresa);
};

class TNfsaidcdeducaobaseissDAO : public db::TDaoModelo<TNfsaidcdeducaobaseiss> {
public:
    explicit TNfsaidcdeducaobaseissDAO(TCustomConnection* Conexao);
    std::unique_ptr<TColNfsaidcdeducaobaseiss> RetornaLista(const TCondicaoSQL& Filtro = {});
    bool Inserir(const TNfsaidcdeducaobaseiss& Registro);
};

// The ICMS-ST refund header rows, each read with its items.
class TNfsaidcressarcimentostDao : public db::TDaoModelo<TNfsaidcressarcimentost> {
public:
    explicit TNfsaidcressarcimentostDao(TCustomConnection* Conexao);
    std::unique_ptr<TColNfsaidcressarcimentost> RetornaLista(const TCondicaoSQL& Filtro = {});
    std::unique_ptr<TNfsaidcressarcimentost> Retorna(const QString& CodEmpresa, const QString& NumNF,
                                                     const QString& Serie);
    // The header alone; its items are written by their own DAO.
    bool Inserir(const TNfsaidcressarcimentost& Registro);

private:
    void carregaItens(TNfsaidcressarcimentost& Registro);
};
