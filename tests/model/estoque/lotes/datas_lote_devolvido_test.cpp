// The dates a returned lot takes: from the lot movement of the origin
// document, else from the lot's stock row, a sale return's only from a row
// whose balance holds the quantity.
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "support/banco_teste.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace teste_model_estoque_lotes_datas_lote_devolvido_test {

using namespace Qt::StringLiterals;

TEST(DatasLoteDevolvido, MovimentoDoDocumentoEEstoqueComSaldo)
{
    BancoDeTeste banco;
    const auto cn = banco.novaConexao();
    banco.executar("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, ID_ITEM, "
                   "DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '51', '00000007', '000001', 'L1', 2, 1, '2024-01-10', "
                   "NULL)");
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
                   "QTDEBAIXADA, DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '01', '0001', '1', '000001', 'L2', 5, 4, "
                   "'2024-02-01', '2025-02-01')");

    QVariant fabricacao, validade;
    TMvlotesDao movimentos(cn.get());
    ASSERT_TRUE(movimentos.DatasDoLoteMovimentado(u"01"_s, u"000001"_s, u"00000007"_s, u"51"_s, u"L1"_s, fabricacao,
                                                  validade));
    EXPECT_EQ(fabricacao.toDateTime().date(), QDate(2024, 1, 10));
    EXPECT_TRUE(validade.isNull());
    // another kind of movement or lot is not the origin's
    QVariant nada;
    EXPECT_FALSE(movimentos.DatasDoLoteMovimentado(u"01"_s, u"000001"_s, u"00000007"_s, u"06"_s, u"L1"_s, nada, nada));
    EXPECT_FALSE(movimentos.DatasDoLoteMovimentado(u"01"_s, u"000001"_s, u"00000007"_s, u"51"_s, u"L2"_s, nada, nada));
    EXPECT_FALSE(nada.isValid());

    TLotesDaoImpl lotes(cn.get());
    struct Caso {
        std::optional<double> Saldo;
        bool Acha;
    };
    for (const Caso& c : {Caso{std::nullopt, true}, Caso{1.0, true}, Caso{1.5, false}}) {
        QVariant f, v;
        EXPECT_EQ(lotes.DatasDoLoteEmEstoque(u"01"_s, u"000001"_s, u"L2"_s, c.Saldo, f, v), c.Acha);
        EXPECT_EQ(f.isValid(), c.Acha);
        if (c.Acha) {
            EXPECT_EQ(v.toDateTime().date(), QDate(2025, 2, 1));
        }
    }
}

}  // namespace teste_model_estoque_lotes_datas_lote_devolvido_test
