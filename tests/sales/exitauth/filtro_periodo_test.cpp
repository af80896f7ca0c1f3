/*
 * Checks the validators of the search filter, which return nothing for an accepted value and a
 * message for a refused one. They also rewrite the text passed to them: blank dates become the
 * limits of the period and short codes are padded with zeros.
 */
#include "sales/exitauth/filtro_periodo.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_exitauth_filtro_periodo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class FiltroPeriodo : public TesteComConexao {};

TEST_F(FiltroPeriodo, DatasVaziasDaoOPeriodoInteiroEOFimNaoAntecedeOInicio)
{
    const TFiltroPeriodo filtro(cn.get());
    // What a date mask leaves when nothing is typed; it counts as empty, just like the null text
    // below.
    QString ini = u"  /  /    "_s;
    QString fim;
    EXPECT_FALSE(filtro.FValidaDataInicial(ini));
    // The start is validated first because the end is compared with it, and by now it holds
    // 01/01/1950.
    EXPECT_FALSE(filtro.FValidaDataFinal(fim, ini));
    EXPECT_EQ(ini, u"01/01/1950"_s);
    EXPECT_EQ(fim, u"01/01/2099"_s);

    ini = u"10/12/2026"_s;
    fim = u"09/12/2026"_s;
    EXPECT_EQ(filtro.FValidaDataFinal(fim, ini), u"A data final não  pode ser menor que a data inicial!"_s);
    // A refused end date is also cleared.
    EXPECT_TRUE(fim.isEmpty());
    QString errada = u"31/02/2026"_s;
    EXPECT_EQ(filtro.FValidaDataInicial(errada), u"Data inválida!"_s);
}

TEST_F(FiltroPeriodo, CodigosPreenchidosComZerosEProcurados)
{
    // The stored widths differ, so each validator pads to its own: 7 becomes 007, 12 becomes 00012
    // and 3 becomes 003.
    banco.executar(u"INSERT INTO SETOR (CODSETOR, DESCRICAO) VALUES ('007', 'EXPEDICAO')"_s);
    banco.executar(u"INSERT INTO REQUISITANTES (CODREQUISITANTES, DESCRICAO) VALUES ('00012', 'OBRA')"_s);
    banco.executar(u"INSERT INTO COMPRADOR (CODCOMPRADOR, NOME) VALUES ('003', 'ANA')"_s);
    const TFiltroPeriodo filtro(cn.get());
    QString setor = u"AB"_s;
    EXPECT_EQ(filtro.FValidaSetor(setor), u"Código de setor inválido!"_s);
    setor = u"7"_s;
    EXPECT_FALSE(filtro.FValidaSetor(setor));
    EXPECT_EQ(setor, u"007"_s);
    setor = u"8"_s;
    EXPECT_EQ(filtro.FValidaSetor(setor), u"Setor não encontrado!"_s);
    QString req = u"12"_s;
    EXPECT_FALSE(filtro.FValidaRequisitante(req));
    req = u"13"_s;
    EXPECT_EQ(filtro.FValidaRequisitante(req), u"Requisitante não localizado!"_s);
    QString nome;
    QString comprador = u"3"_s;
    // The optional second argument receives the name of the buyer found.
    EXPECT_FALSE(filtro.FValidaComprador(comprador, &nome));
    EXPECT_EQ(nome, u"ANA"_s);
    QString vendedor = u"4"_s;
    EXPECT_EQ(filtro.FValidaVendedor(vendedor), u"Vendedor não encontrado!"_s);
}

}  // namespace

}  // namespace teste_sales_exitauth_filtro_periodo_test
