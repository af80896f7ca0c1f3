// The consignment reads of the item rules: the agent's movements narrowed
// by the filters given, and a lot's movements in one consignment.
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_consultas_itens_dig_em_nf_test {

using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

// Fixture whose rows are chosen so that each filter, if dropped, would change a result.
// Consignments 3 and 4 share branch, product and document with 1 and differ in SITUACAO or in the
// customer; 2 differs in branch and document. Movement ids start with the consignment's id, so 21
// belongs to consignment 2.
class ConsultasConsignacaoDigEmNf : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Two live consignments of the customer's product in two branches, a
        // settled one and one of another customer.
        consignacao(1, "01", "00000001", "00000050", "1");
        consignacao(2, "02", "00000001", "00000060", "1");
        consignacao(3, "01", "00000001", "00000050", "2");
        consignacao(4, "01", "00000002", "00000050", "1");
        // Consignment 1 has two movement types, each in a lot of its own, so the lot read can be
        // told apart from the read of the whole consignment.
        movimento(11, 1, "01", 5, "L1");
        movimento(12, 1, "02", 2, "L2");
        movimento(21, 2, "05", 7, "L1");
        movimento(31, 3, "01", 9, "L1");
        movimento(41, 4, "01", 4, "L1");
    }
    void consignacao(int Id, const char* Empresa, const char* Agente, const char* Documento, const char* Situacao)
    {
        banco.executar(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                                      "CODPROD, CODGRADE, DOCUMENTO, SITUACAO) VALUES (%1, '%2', 'C', '%3', '000010', "
                                      "'0000', '%4', '%5')")
                           .arg(Id)
                           .arg(QLatin1String(Empresa), QLatin1String(Agente), QLatin1String(Documento),
                                QLatin1String(Situacao)));
    }
    // Writes the movement and its lot row under the same IDMVCONSIGNACAO and with the same
    // quantity, so both reads have the same amounts to find.
    void movimento(int IdMov, int IdConsig, const char* Tipo, double Quantidade, const char* Lote)
    {
        banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, "
                                      "QUANTIDADE) VALUES (%1, %2, '%3', %4)")
                           .arg(IdMov)
                           .arg(IdConsig)
                           .arg(QLatin1String(Tipo))
                           .arg(Quantidade));
        banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES "
                                      "(%1, '%2', %3)")
                           .arg(IdMov)
                           .arg(QLatin1String(Lote))
                           .arg(Quantidade));
    }
    // Customer, product and grade are fixed here; a test varies the branch and the document, and
    // std::nullopt leaves that filter out.
    QList<QPair<QString, double>> doAgente(const std::optional<QString>& Empresa,
                                           const std::optional<QString>& Documento)
    {
        QList<QPair<QString, double>> r = TConsultasItensDigEmNf(cn.get()).MovimentosConsignadosDoAgente(
            QStringLiteral("C"), QStringLiteral("00000001"), QStringLiteral("000010"), QStringLiteral("0000"),
            Empresa, Documento);
        // The binding is a reference, so the trim changes the list itself; padding in the type
        // column would otherwise break the comparison with "01".
        for (auto& [tipo, quantidade] : r)
            tipo = tipo.trimmed();
        return r;
    }
};

TEST_F(ConsultasConsignacaoDigEmNf, MovimentosDoAgenteSoComOsFiltrosDados)
{
    // Without filters 5 and 2 come from consignment 1 and 7 from 2. The 9 of the settled
    // consignment and the 4 of the other customer must stay out.
    EXPECT_THAT(doAgente(std::nullopt, std::nullopt),
                UnorderedElementsAre(Pair(QStringLiteral("01"), 5.0), Pair(QStringLiteral("02"), 2.0),
                                     Pair(QStringLiteral("05"), 7.0)));
    EXPECT_THAT(doAgente(QStringLiteral("02"), std::nullopt), UnorderedElementsAre(Pair(QStringLiteral("05"), 7.0)));
    EXPECT_THAT(doAgente(std::nullopt, QStringLiteral("00000050")),
                UnorderedElementsAre(Pair(QStringLiteral("01"), 5.0), Pair(QStringLiteral("02"), 2.0)));
    // Branch 01 and document 00000060 both exist, but in different consignments, so an empty
    // result shows that the two filters are applied together.
    EXPECT_THAT(doAgente(QStringLiteral("01"), QStringLiteral("00000060")), IsEmpty());
}

TEST_F(ConsultasConsignacaoDigEmNf, MovimentosDoLoteNaConsignacao)
{
    TConsultasItensDigEmNf consultas(cn.get());
    auto lote = consultas.MovimentosDoLoteConsignado(1, QStringLiteral("L1"));
    // Lot L1 moves in all four consignments, so a single row shows that the id narrows the read.
    // ASSERT stops the test before first() is called on an empty list.
    ASSERT_EQ(lote.size(), 1);
    EXPECT_EQ(lote.first().first.trimmed(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(lote.first().second, 5.0);
    // L2 moved in consignment 1 alone; consignment 2 exists but has no movement of that lot.
    EXPECT_THAT(consultas.MovimentosDoLoteConsignado(2, QStringLiteral("L2")), IsEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_consultas_itens_dig_em_nf_test
