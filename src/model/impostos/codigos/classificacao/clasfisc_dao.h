#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"

#include <QStringList>
#include <memory>
#include <optional>

class TCustomConnection;

// Reads and writes the fiscal classifications, CLASFISC, on the connection
// given (not owned), inside whatever transaction it has. Readers pass
// database errors on unchanged; a missing row is nullptr.
class TClasfiscDao : public db::TDaoModelo<TClasfisc> {
public:
    explicit TClasfiscDao(TCustomConnection* Conexao);

    // Every classification, ordered by NCM; nullptr when there is none.
    std::unique_ptr<TColClasfisc> RetornarLista();
    // The classification of that code, or nullptr.
    // Inside a run (an open TCacheExecucao) read once for the run.
    std::unique_ptr<TClasfisc> RetornarClasfisc(const QString& CodClasfis);
    // Inserts every column. Raises "Ocorreu um erro ao tentar inserir os
    // dados da TClasfiscDao.\rMotivo: " and the reason.
    bool Inserir(const TClasfisc& Clasfisc);
    // The next free classification code, four characters: the generator's
    // next value zero-padded, skipping values whose code already exists.
    QString GerarCodigo();
    // Whether the code, zero-padded to four characters, is registered.
    bool ExisteCodigo(const QString& CodClasfis);
    // The code of the first classification of that NCM; empty when none.
    QString RetornarCodigoPorNCM(const QString& CodigoNcm);
    // The first classification of that NCM, without trailing blanks; empty
    // without one.
    QString PrimeiroCodigoPorNCM(const QString& CodigoNcm);
    // The greatest code, without trailing blanks; the statement's text,
    // for messages that name it.
    QString MaiorCodigo();
    static QString SqlMaiorCodigo();
    // A classification of that code whose NBM and NCM are the NCM given,
    // without IPI.
    void InsereComNCM(const QString& CodClasfis, const QString& CodigoNcm);


    // CODIGONCM of the classification, as stored; none without it.
    std::optional<QString> RetornaCodigoNcm(const QString& CodClasfis);

    // Every code, trimmed, in code order.
    QStringList Codigos();
    // Every classification in code order (an empty list when none).
    std::unique_ptr<TColClasfisc> ListaPorCodigo();
    // The code an inclusion shows before saving: the generator's value plus
    // one, zero-padded to four; while a classification has it the generator
    // is advanced past it. The code saved is still drawn by GerarCodigo.
    QString CodigoPrevisto();
    // Writes the columns the register edits (NBM, IPI rate, NCM, PIS/COFINS
    // withholding, DCTF codes) of the row of that code; the others are kept.
    void Alterar(const TClasfisc& Clasfisc);
    void Excluir(const QString& CodClasfis);
};
