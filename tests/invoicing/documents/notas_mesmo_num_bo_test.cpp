// The entry invoices of one supplier invoice number on a real database:
// stored with leading zeros or blanks around they still match, and the
// supplier-bound lookup keeps to its supplier.
#include "core/conexao/conexao.h"
#include "invoicing/documents/notas_mesmo_num_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_documents_notas_mesmo_num_bo_test {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class NotasDoNumero : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'ALFA')"));
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'BETA')"));
    }
    // Original goes in exactly as given, blanks and zeros included, because the way it is stored
    // is what the lookup has to cope with.
    void entrada(const QString& Fornec, const QString& Numero, const QString& Original,
                 const QString& Filial = QStringLiteral("01"))
    {
        banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, NUMERONFORIGINAL) "
                                      "VALUES ('%4', '%2', '%1', '1', '%3')")
                           .arg(Fornec, Numero, Original, Filial));
    }
    // Reduces the result to the invoice numbers, trimmed because the column may come back padded
    // with blanks.
    static QStringList numeros(const QList<TNotaMesmoNumero>& Notas)
    {
        QStringList r;
        for (const TNotaMesmoNumero& n : Notas)
            r << n.NumeroNF.trimmed();
        return r;
    }
};

TEST_F(NotasDoNumero, ZerosEBrancosComparadosCompletados)
{
    // The first three are one number in three spellings: 123, 0000000123 and 0123 between blanks.
    // 1230 must stay out, since completing with zeros is done on the left, and the fifth has the
    // right number but belongs to branch 02.
    entrada(QStringLiteral("000001"), QStringLiteral("000010"), QStringLiteral("123"));
    entrada(QStringLiteral("000001"), QStringLiteral("000011"), QStringLiteral("0000000123"));
    entrada(QStringLiteral("000002"), QStringLiteral("000012"), QStringLiteral("  0123 "));
    entrada(QStringLiteral("000002"), QStringLiteral("000013"), QStringLiteral("1230"));
    entrada(QStringLiteral("000002"), QStringLiteral("000014"), QStringLiteral("123"), QStringLiteral("02"));
    TNotasMesmoNumBO bo(TConexao::get()->GetConexao());
    // The comparison ignores order, so the query is free to return the three in any sequence.
    EXPECT_THAT(numeros(bo.NotasDoNumero(QStringLiteral("123"), QStringLiteral("01"))),
                UnorderedElementsAre(QStringLiteral("000010"), QStringLiteral("000011"), QStringLiteral("000012")));
    // The supplier is passed as 2 and still finds 000002, so its code is completed with zeros too;
    // 000010 and 000011 belong to 000001 and drop out.
    EXPECT_THAT(numeros(bo.NotasDoNumero(QStringLiteral("123"), QStringLiteral("01"), QStringLiteral("2"))),
                ElementsAre(QStringLiteral("000012")));
}

}  // namespace

}  // namespace teste_invoicing_documents_notas_mesmo_num_bo_test
