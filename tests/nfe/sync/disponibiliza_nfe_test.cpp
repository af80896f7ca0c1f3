/*
 * Exercises the two steps that put a document in the synchronisation queue. First come the setters
 * of the records, which throw a std::exception with a Portuguese message when they refuse a value.
 * Then comes the writer, which takes a filled record and sets the matching flag in COMPLNFE. The
 * setter test needs no database. The writer test runs on the connection of its fixture, stores a
 * row, queues a cancellation for it and reads both flags back.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/nfe_teste.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>
#include <functional>

// The synchronisation records' checks and the queue writer.

namespace teste_nfe_sync_disponibiliza_nfe_test {

namespace {

// An empty result means F ended without throwing, so the same comparison serves for accepted and
// refused values.
QString recusa(const std::function<void()>& F)
{
    try {
        F();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

TEST(DadosSincronizacao, ChecksOfTheRecords)
{
    TDadosNFe d;
    EXPECT_EQ(recusa([&] { d.SetCodEmpresa(QStringLiteral(" ")); }),
              QStringLiteral("O código da empresa da NF não pode ficar em branco!"));
    EXPECT_EQ(recusa([&] { d.SetNumNF(QStringLiteral("123")); }),
              QStringLiteral("O número da NF deve possuir 8 caracteres!"));
    // Every NF-e series is taken; a numeric one is kept as its integer.
    for (const char* s : {"1", "01", "10", "89", "90", "900", "A1"})
        EXPECT_EQ(recusa([&] { d.SetSerie(QString::fromLatin1(s)); }), QString()) << s;
    d.SetSerie(QStringLiteral("01"));
    EXPECT_EQ(d.GetSerie(), QStringLiteral("1"));
    // The series rule follows the type held at the moment of the call, so the type is set before
    // the series. 80 is refused here, while 90 and 900 passed above.
    d.TipoNFe = tpNFCe;
    for (const char* s : {"05", "80", "100"})
        EXPECT_EQ(recusa([&] { d.SetSerie(QString::fromLatin1(s)); }),
                  QStringLiteral("A série da NFC-e deve possuir 2 caracteres entre 10 e 79!"))
            << s;
    for (const char* s : {"10", "79"})
        EXPECT_EQ(recusa([&] { d.SetSerie(QString::fromLatin1(s)); }), QString()) << s;
    d.TipoNFe = tpNFSe;
    EXPECT_EQ(recusa([&] { d.SetChave({}); }), QStringLiteral("A chave da NFS-e não pode ficar em branco!"));
    EXPECT_EQ(recusa([&] { d.SetNumeroNFSe(QString(16, QLatin1Char('1'))); }),
              QStringLiteral("O número da NFS-e não pode conter mais de 15 caracteres!"));
    // A cancellation lifts the requirement: the empty key refused a few lines above is now taken,
    // and so is an empty XML.
    d.TipoSincNFe = tsCANCELAMENTO;
    EXPECT_EQ(recusa([&] { d.SetChave({}); d.SetXML({}); }), QString());
    TLoginSinc l;
    EXPECT_EQ(recusa([&] { l.SetCNPJ(QStringLiteral("123")); }),
              QStringLiteral("O CNPJ do emissor deve possuir 14 caracteres!"));
    EXPECT_EQ(recusa([&] { l.SetDataMov({}); }), QStringLiteral("A data de movimentação não pode ficar em branco!"));
}

class FilaSincronizacao : public TesteComConexao {};

TEST_F(FilaSincronizacao, MarksTheDocumentPendingUnderItsStoredSeries)
{
    // The row stores the series as 01, while SetSerie keeps 01 as 1. The update only reaches this
    // row if the writer matches the two forms.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', '01')");
    TDadosNFe d;
    d.TipoSincNFe = tsCANCELAMENTO;
    d.SetCodEmpresa(QStringLiteral("01"));
    d.SetNumNF(QStringLiteral("00000123"));
    d.SetSerie(QStringLiteral("01"));
    TClassDisponibilizaNFeWSQVD(cn.get()).AdicionaFilaSincronizacao(d, true);
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT SINCEMISSAO, SINCCANCELAMENTO FROM COMPLNFE");
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SINCEMISSAO")).AsInteger(), 0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SINCCANCELAMENTO")).AsInteger(), 1);
    q.Close();
    d.TipoNFe = tpNulo;
    EXPECT_NO_THROW(TClassDisponibilizaNFeWSQVD(cn.get()).AdicionaFilaSincronizacao(d, true));
    TDadosNFe vazio;
    // A record never filled fails on its company code. The writer puts its own sentence and two
    // carriage returns before the text of that check.
    EXPECT_EQ(recusa([&] { TClassDisponibilizaNFeWSQVD(cn.get()).AdicionaFilaSincronizacao(vazio, true); }),
              QStringLiteral("Ao adicionar a NF-e na fila de sincronização com o webservice, o seguinte erro foi "
                             "encontrado:\r\rO código da empresa da NF não pode ficar em branco!"));
}

}  // namespace

}  // namespace teste_nfe_sync_disponibiliza_nfe_test
