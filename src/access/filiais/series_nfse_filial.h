#pragma once

#include "core/funcoes/excecao.h"

#include <QString>
#include <QStringList>

class TCustomConnection;

// The RPS series a branch may use on its service invoices (one
// FILIAISSERIESERVICO row per series) and the RPS number generator of the
// branch ("GEN_NUMERONFSE" + code). The branch register writes them inside
// its save's transaction on the connection given (not owned), before the
// branch row.
class TSeriesNFSeFilial {
public:
    explicit TSeriesNFSeFilial(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The letters a series may be, in the order the series dialog lists
    // them (no D and no U).
    static const QStringList& Letras();
    static inline const QString kPrefixoGenerator = QStringLiteral("GEN_NUMERONFSE");

    // The branch's series that are letters of the list, in list order.
    QStringList Le(const QString& CodEmpresa);

    // Replaces the branch's series by those given (letters of the list, in
    // list order), then makes sure the branch's RPS generator exists: a new
    // branch whose code left a generator behind starts again from 0, an
    // altered one keeps its numbering. Raises ESeriesNFSeFilial with
    // "Problemas ao inserir a Séries de Serviço da Filial.\rMotivo: " and the
    // reason.
    void Grava(const QString& CodEmpresa, const QStringList& Series, bool Inclusao);

    // Whether the branch issues service invoices: the NFS-e parameters are
    // kept per branch and the branch's row has its environment set. Read
    // through the parameters layer.
    static bool FFilialUtilizaNFSe(const QString& CodEmpresa);

    // Every series of the branch as stored, for the issuing form's list.
    QStringList SeriesDaFilial(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};

// A failed write of the series: the save stops with this message alone.
class ESeriesNFSeFilial : public Exception {
public:
    using Exception::Exception;
};
