/*
 * Checks the data module against real tables: removing what hangs on a deleted invoice, and
 * building a credit search from the filters that were filled.
 */
#include "sales/cancelform/dm_canc_fat.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_cancelform_dm_canc_fat_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using DmCancFat = TesteComConexao;

// The complement rows of the deleted invoice go; another series' row of the
// same number stays.
TEST_F(DmCancFat, ExclusaoDaNotaLevaSoOComplementoDaMesmaSerie)
{
    banco.executar(u"INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000010', '1')"_s);
    banco.executar(u"INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000010', '2')"_s);
    TDmCancFat(cn.get()).NFSaidCAfterDelete(u"01"_s, u"00000010"_s, u"1"_s);
    EXPECT_EQ(banco.valor(u"SELECT LIST(SERIE) FROM COMPLNF"_s).toString(), u"2"_s);
}

// The search adds a condition for a filled argument and refuses to run when none counts as a
// filter. A customer code alone does not count, so it throws.
TEST_F(DmCancFat, CreditosPeloDocumentoDeBaixaOuRecusaSemFiltro)
{
    banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                   "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA) VALUES ('01', '1', 'D1', '00000001', 'C', '0', 'B7')"_s);
    TDmCancFat dm(cn.get());
    try {
        dm.FLocalizaCreditos({}, {}, {}, u"00000001"_s, {}, {}, {});
        FAIL() << "procurou sem filtro";
    } catch (const EMovanta& e) {
        EXPECT_EQ(e.Message(), u"Erro ao chamar a função DmCancFat.FLocalizaCréditos:\rFiltro não informado."_s);
    }
    EXPECT_TRUE(dm.FLocalizaCreditos({}, {}, {}, {}, {}, {}, u"B7"_s));
    // Only the last argument was given, so the text has a single condition and the empty ones
    // leave no trace.
    EXPECT_EQ(dm.Creditos().SQL(),
              (QStringList{u"SELECT * FROM CREDITOS"_s, u"WHERE (DOCUMENTOBAIXA = :PDOCUMENTOBAIXA)"_s}));
    // The document D1 exists in branch 01 but belongs to customer 00000001, so with another
    // customer nothing is found.
    EXPECT_FALSE(dm.FLocalizaCreditos(u"01"_s, {}, u"D1"_s, u"00000002"_s, {}, {}, {}));
}

}  // namespace

}  // namespace teste_sales_cancelform_dm_canc_fat_test
