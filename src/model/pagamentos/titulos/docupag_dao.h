#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/docupag.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TSQLQuery;
template <class T>
class TListaDe;

// The payable documents (DOCUPAG), read and written back in the caller's
// transaction. A failed write is raised as "Ocorreu um erro ao tentar
// atualizar os dados da TDocupagDao." + carriage return + "Motivo: " + the
// database's text.
class TDocupagDao : public db::TDaoModelo<TDocupag> {
public:
    explicit TDocupagDao(TCustomConnection* Conexao);

    // The document of that key with every column, or nullptr.
    std::unique_ptr<TDocupag> Retornar(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                       const QString& CodFornec);
    // The document of the current row of a query of DOCUPAG's columns.
    std::unique_ptr<TDocupag> CriarDocupag(TSQLQuery& Query);
    // Every column of the document's row set from the object, found by the
    // object's key; a key without a row writes nothing (no row is added).
    bool Atualizar(const TDocupag& Docupag);
    // Each document updated in list order, stopping at the first failure.
    bool AtualizarLista(const TListaDe<TDocupag>& Lista);

    // The discount and situation a purchase return leaves on the payable of
    // that key; the rows changed.
    int AbateDevolucao(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                       const QString& CodFornec, double ValorDesc, const QString& Situacao);


    // A payable written by the generation of a payment term's payables,
    // each column as the generation fills it; Dt_Entrada only when valid.
    struct TLinhaCondicao {
        QString CodDocto;
        QDateTime Dt_Vencimento;
        double ValorDocto = 0;
        QString Situacao;
        double ValorDesc = 0, ValorPago = 0;
        QString CodEmpresa, CodFornec, TipoDocto;
        QDateTime Dt_Emissao;
        QString CodOper, NumOrd, CodMoeda, ContaCxa, Historico, CentroCusto;
        int CodProj = 0;
        QString DoctoFornec;
        QDateTime Dt_Entrada;
    };
    // Inserts it (no interest, order 1); failures pass unchanged.
    void InserirDaCondicao(const TLinhaCondicao& Linha);

    // The first payable the condition selects, with every column, or nullptr
    // (the billing cancellation's look-up by the keys it is given).
    std::unique_ptr<TDocupag> RetornarPrimeiro(const TCondicaoSQL& Condicao);
};
