// The code of a new supplier, drawn on a real database: one sequence of six
// digits, or the branch and its counter, codes beginning with "F" never
// counted, nothing drawn when the codes are typed.
#include "registers/partners/numeracao_fornecedor.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_partners_numeracao_fornecedor_test {

using namespace Qt::Literals::StringLiterals;

class NumeracaoFornecedor : public TesteComConexao {
protected:
    void fornecedores(const QStringList& Codigos)
    {
        for (const QString& c : Codigos)
            banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('%1', 'F %1')"_s.arg(c));
    }
    // The code drawn in a transaction that is committed.
    QString proximo(const char* CodFornecEmp, const char* Filial = "01")
    {
        QString cod;
        cn->ExecutarEmTransacao([&] {
            cod = TNumeracaoFornecedor(cn.get())
                      .ForneceAfterInsert(QLatin1String(CodFornecEmp), QLatin1String(Filial));
        });
        return cod;
    }
    QVariant contador(const char* Filial)
    {
        return banco.valor(u"SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = '%1'"_s.arg(QLatin1String(Filial)));
    }
};

TEST_F(NumeracaoFornecedor, UmaSequenciaDeSeisDigitos)
{
    struct Caso {
        QStringList codigos;
        const char* esperado;
    };
    const Caso casos[] = {
        {{u"000041"_s, u"F00099"_s, u"000007"_s}, "000042"},
        {{}, "000001"},
        {{u"F00099"_s}, "000001"},
        // The highest code is not a number: the sequence starts again.
        {{u"000041"_s, u"ABC123"_s}, "000001"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigos.join(u',').toStdString());
        banco.executar(u"DELETE FROM FORNECE"_s);
        fornecedores(caso.codigos);
        for (const char* emp : {"N", "", " "})
            EXPECT_EQ(proximo(emp), QLatin1String(caso.esperado)) << emp;
    }
    EXPECT_FALSE(contador("01").isValid());
}

TEST_F(NumeracaoFornecedor, PorFilialComSeuContador)
{
    struct Caso {
        int contador;  // -1: no NFORNECE row of the branch
        const char* esperado;
        int gravado;
    };
    const Caso casos[] = {
        {-1, "010008", 8},
        {12, "010013", 13},
        // A counter behind the highest code yields to it.
        {3, "010008", 8},
    };
    fornecedores({u"010007"_s, u"010002"_s, u"020050"_s, u"F10099"_s, u"000090"_s});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.contador);
        banco.executar(u"DELETE FROM NFORNECE"_s);
        if (caso.contador >= 0)
            banco.executar(u"INSERT INTO NFORNECE (CODEMPRESA, CODFORNEC) VALUES ('01', %1)"_s.arg(caso.contador));
        EXPECT_EQ(proximo("S"), QLatin1String(caso.esperado));
        EXPECT_EQ(contador("01").toInt(), caso.gravado);
    }
    // A branch without suppliers starts at 1; the other branches' counters
    // are left alone.
    EXPECT_EQ(proximo("S", "03"), u"030001"_s);
    EXPECT_EQ(contador("03").toInt(), 1);
    EXPECT_EQ(contador("01").toInt(), 8);
}

TEST_F(NumeracaoFornecedor, ODesfeitoDevolveONumero)
{
    fornecedores({u"010007"_s});
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        EXPECT_EQ(TNumeracaoFornecedor(cn.get()).ForneceAfterInsert(u"S"_s, u"01"_s), u"010008"_s);
        throw std::runtime_error("falha");
    }),
                 std::exception);
    EXPECT_FALSE(contador("01").isValid());
    EXPECT_EQ(proximo("S"), u"010008"_s);
}

TEST_F(NumeracaoFornecedor, CodigoDigitadoNaoTiraNumero)
{
    fornecedores({u"000041"_s});
    EXPECT_EQ(proximo("M"), QString());
    EXPECT_FALSE(contador("01").isValid());
}

}  // namespace teste_registers_partners_numeracao_fornecedor_test
