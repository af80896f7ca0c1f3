#pragma once

#include <QSet>

#include "core/db/dao_tabela.h"
#include "model/pedidos/dav/grava_log.h"

#include <QString>
#include <QStringList>
#include <memory>

// The fiscal-device DAV log records (ECF_REGISTROD2, D3, D4) and their
// mirror rows (ESPELHOECF_REGISTROD2, D3, D4), on the connection given (not
// owned), in whatever transaction it holds: each record statement runs
// before its mirror statement. Database errors reach the caller unchanged,
// except for the D2 update.
//
// A mirror row holds the MD5 digest of a labelled text of its record: one
// line per column, "NAME:value", each ended by carriage return and line
// feed, over the text's Windows-1252 bytes, as 32 upper-case hexadecimal
// digits. Dates are written "dd/mm/yyyy" and numbers the Brazilian way.
class TGravaLogDao : public db::TDaoModelo<TGravaLog> {
public:
    // The kinds of GerarMD5.
    enum : int { RegistroD2 = 0, RegistroD3 = 1, RegistroD4 = 2 };

    explicit TGravaLogDao(TCustomConnection* Conexao);

    bool ExisteD2(const TGravaLog& Log);
    bool InserirD2(const TGravaLog& Log);
    // Raises "Ocorreu um erro ao alterar o registro D2: " and the cause.
    bool AtualizarD2(const TGravaLog& Log);
    // The D3 record of the key (the DAV number taken as NUMDAV keeps it),
    // or nullptr.
    std::unique_ptr<TGravaLog> RetornarD3(const QString& Codempresa, const QString& Numdav, int Numitem);
    // The first D3 record of the product in the DAV, or nullptr.
    std::unique_ptr<TGravaLog> RetornarD3Produto(const QString& Codempresa, const QString& Numdav,
                                                 const QString& Codprod);
    // Whether the DAV has a D3 record of that item; inside a run
    // (TCacheExecucao) the DAV's items are read once and kept up to date by
    // the run's D3 writes through this class.
    bool ExisteD3(const QString& Codempresa, const QString& Numdav, int Numitem);
    bool InserirD3(const TGravaLog& Log);
    bool AtualizarD3(const TGravaLog& Log);
    bool ExcluirD3(const TGravaLog& Log);
    // Every D3 record of the record's DAV.
    bool ExcluirD3DoDAV(const TGravaLog& Log);
    // The record's ID is set to the one the table's trigger gave it.
    bool InserirD4(TGravaLog& Log);

    // The text of the record as kind Tipo lays it out, and its digest.
    static QStringList Layout(int Tipo, const TGravaLog& Log);
    static QString GerarMD5(int Tipo, const TGravaLog& Log);

private:
    // The items with D3 records of the DAV, kept for the run; nullptr
    // outside one.
    std::shared_ptr<QSet<int>> itensD3DaExecucao(const QString& Codempresa, const QString& Numdav);
    // Runs a statement of the DAO's own whose parameters are named after
    // the record's columns, and MD5 when given.
    void executar(const QString& Texto, const TGravaLog& Log, const QString& Md5 = {});
    std::unique_ptr<TGravaLog> lerD3(const TCondicaoSQL& Onde);
};
