#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnfce.h"

#include <QVariant>
#include <memory>

class TSQLConnection;

// The NFC-e complements (COMPLNFCE), read by branch, number and series.
class TComplnfceDao : public db::TDaoModelo<TComplnfce> {
public:
    explicit TComplnfceDao(TSQLConnection* Conexao);

    // The series is looked up in its stored form ("1" finds "01") and read
    // back in its numeric form; nullptr when there is no complement.
    std::unique_ptr<TComplnfce> RetornaComplemento(const QString& CodEmpresa, const QString& NumNFCe,
                                                   const QString& Serie);

    // CHAVEACESSO of the NFC-e's complement as stored, the series as given
    // (first value: an invalid QVariant when there is no row).
    QVariant ChaveAcessoCupom(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie);

    // The synchronisation marks: the column (SINCEMISSAO or
    // SINCCANCELAMENTO) set to 1 on the row whose series is one of the two
    // given (bound as given); respectively set to the situation, with the
    // error, on the row of that very series. In the caller's transaction.
    void MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie,
                            const QString& OutraSerie, const QString& Coluna);
    void GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie,
                                    const QString& Coluna, int Situacao, const QString& Erro);

    // The access key (trimmed) of the row of that number and series (bound
    // as given); empty without one.
    QString RetornaChaveAcesso(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie);
};
