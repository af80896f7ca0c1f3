#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/movirec.h"

#include <memory>

class TForpgtoDao;
class TSQLConnection;

// The movements of the receivable documents (MOVIREC) on the connection
// given (not owned), in the caller's transaction: nothing here starts,
// commits or rolls back one. Reads give movements and lists the caller
// owns, nullptr when no row matches; read errors reach the caller
// unchanged, a failed delete raises "Ocorreu um erro ao tentar apagar os
// dados da TMovirecDao." + carriage return + "Motivo: " + the cause.
class TMovirecDao : public db::TDaoModelo<TMovirec> {
public:
    explicit TMovirecDao(TSQLConnection* Conexao);
    ~TMovirecDao() override;

    // Deletes every movement of the document.
    bool Excluir(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                 const QString& CodCliente);
    // The settlements (full or partial, not reversed) that match the
    // filter. By Tipo: 0 those made outside any liquidation, 1 those of a
    // receivables liquidation, 2 of a settlement by value, 3 of an
    // integrated settlement; any other, all.
    std::unique_ptr<TColMovirec> RetornarLiquidacoes(const TFiltroMovirec& Filtro, quint8 Tipo);
    // The first movement where the condition holds; a condition that
    // begins with WHERE goes as it is, any other gets WHERE in front.
    std::unique_ptr<TMovirec> RetornarPrimeiro(const TCondicaoSQL& Filtro = {});
    // What the movement's document still owed just before that movement:
    // its entry value plus the interest, less the discounts and the amounts
    // of the settlements numbered before it (reversed ones apart), to four
    // decimal places.
    double ValorEmAbertoAntes(const TMovirec& Movirec);

    // The current row of a query over MOVIREC (every held column and the
    // payment form present) as a new movement.
    std::unique_ptr<TMovirec> CriarMovirec(TSQLQuery& Query);
    // The conditions of the filter's filled fields, each opened by "AND".
    static TCondicaoSQL MontarFiltro(const TFiltroMovirec& Filtro);

private:
    std::unique_ptr<TMovirec> criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query);

    TSQLConnection* conexao_;
    std::unique_ptr<TForpgtoDao> formas_;
};
