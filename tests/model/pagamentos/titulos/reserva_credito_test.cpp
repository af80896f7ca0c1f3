// The credits a customer can still use in a sale, with their uses.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/reserva_credito.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_titulos_reserva_credito_test {

namespace {

class ReservaCredito : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')");
    }
    // The shared connection instance is dropped after each test, so the next one does not start
    // with a connection left from this one.
    void TearDown() override { TConexao::destruirInstancia(); }

    // A credit row ("C") or a use of it ("M") of customer 00000007.
    void credito(const char* Filial, const char* Registro, const char* Documento, const char* Baixa, double Valor,
                 double Usado = 0, const char* Cliente = "00000007")
    {
        // Baixa decides the kind of row: a use carries type 55 and the document that consumed the
        // credit, and an empty Baixa writes "0" and "00000000". The first arg call fills %1 to %6
        // at once, so the two amounts must follow in this order to land in %7 and %8.
        banco.executar(QStringLiteral(
                           "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                           "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, VALORAPROVEITADO, CODEMPRESAORIGEM) "
                           "VALUES ('%1', '01', '%2', '%3', '%4', '%5', '%6', %7, %8, '%1')")
                           .arg(QLatin1String(Filial), QLatin1String(Documento), QLatin1String(Cliente),
                                QLatin1String(Registro), QLatin1String(*Baixa ? "55" : "0"),
                                QLatin1String(*Baixa ? Baixa : "00000000"))
                           .arg(Valor)
                           .arg(Usado));
    }

    // The settings are held in a single instance once read. Destroying it after the update makes
    // the next read see the new value.
    void usarTodasFiliais(const char* Valor)
    {
        banco.executar(QStringLiteral("UPDATE PARATLM SET USARCREDITOTODASFILIAIS = '%1'").arg(QLatin1String(Valor)));
        TParametrosBO::destruirInstancia();
    }

    std::unique_ptr<TSQLConnection> cn;
};

// Branch and document are joined, as in "01/00000010", so that a credit of another branch can be
// told apart. A null list gives an empty result.
QStringList documentos(const TColCreditos* Lista)
{
    QStringList d;
    if (Lista)
        for (const TCreditos* c : Lista->Itens())
            d << c->CodEmpresa() + QLatin1Char('/') + c->GetDocumento();
    d.sort();
    return d;
}

}  // namespace

TEST_F(ReservaCredito, CreditosComSaldoEMovimentos)
{
    ConexaoDosParametros parametros;
    // Of the 100, 30 is used, so 70 remains and the credit is still listed. Its two M rows must
    // come attached to it and not as credits of their own.
    credito("01", "C", "00000010", "", 100, 30);
    credito("01", "M", "00000010", "00000042", 30);
    // A use with value 0 is still attached, which is why two movements are expected below.
    credito("01", "M", "00000010", "00000043", 0);
    credito("01", "C", "00000011", "", 50);       // no use yet
    credito("01", "C", "00000012", "", 40, 40);   // spent
    credito("02", "C", "00000013", "", 25);       // another branch
    credito("01", "C", "00000014", "", 60, 0, "00000008");  // another customer

    // An empty setting acts like "N" and keeps to the branch asked for; "S" adds the credit of
    // branch 02. Document 00000012 is missing from every case because 40 - 40 leaves nothing to
    // use.
    const struct {
        const char* todasFiliais;
        QStringList esperados;
    } casos[] = {
        {"N", {"01/00000010", "01/00000011"}},
        {"", {"01/00000010", "01/00000011"}},
        {"S", {"01/00000010", "01/00000011", "02/00000013"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.todasFiliais);
        usarTodasFiliais(caso.todasFiliais);
        TReservaCredito reserva(cn.get());
        auto creditos = reserva.RetornarCreditos(QStringLiteral("01"), QStringLiteral("00000007"));
        ASSERT_TRUE(creditos);
        EXPECT_EQ(documentos(creditos.get()), caso.esperados);
        for (const TCreditos* c : creditos->Itens()) {
            if (c->GetDocumento() == QLatin1String("00000010")) {
                ASSERT_TRUE(c->Movimentos);
                EXPECT_EQ(c->Movimentos->Count(), 2);
                for (const TCreditos* m : c->Movimentos->Itens())
                    EXPECT_EQ(m->GetTiporegistro(), QStringLiteral("M"));
            } else {
                // A credit without uses holds a null Movimentos, not an empty list, so callers
                // must test it before walking through it.
                EXPECT_FALSE(c->Movimentos);
            }
        }
    }
    // The setting is still "S" from the last round, so even across the branches a customer without
    // credits gives null.
    TReservaCredito reserva(cn.get());
    EXPECT_FALSE(reserva.RetornarCreditos(QStringLiteral("01"), QStringLiteral("00000099")));
}

}  // namespace teste_model_pagamentos_titulos_reserva_credito_test
